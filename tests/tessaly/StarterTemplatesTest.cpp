// The starter templates that come with tessaly, as a seller meets them: found beside the program,
// filled with ordinary values they draw nothing from the page check, and in headless Chromium at a
// phone's width they do not scroll sideways, scale their pictures and keep their text readable.
// Preview's page of two frames shows the written page in both.

#include "tessaly/StarterTemplates.h"
#include "listing/TemplateFill.h"
#include "pagecheck/PageCheck.h"
#include "platform/Files.h"
#include "tessaly/PreviewPage.h"
#include "tests/support/ChromiumDom.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// What a seller fills in, with the characters of today's pages.
adpage::AdSettings ordinaryValues(const std::vector<std::string>& pictures)
{
    adpage::AdSettings settings;
    settings.itemName = "Brass desk lamp \xE2\x80\x94 1950s";
    settings.description = "A heavy brass lamp with its original shade.\r\nWorks well; "
                           "new cable fitted in 2023. Bulb not included.";
    settings.shippingInfo = "\xC2\xA3"
                            "4.50, tracked, within two days";
    settings.condition = "Used: light wear on the base";
    settings.pictureLinks = pictures;
    settings.otherAuctionsUrl = "https://www.ebay.co.uk/usr/brass-and-glass";
    settings.backgroundColor = "#F4F1EA";
    settings.textColor = "#202020";
    settings.linkColor = "#0B4F9C";
    return settings;
}

QStringList starterTemplates()
{
    const QDir folder(adpage::starterTemplatesFolder());
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.html")}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}

// Reads each frame of the page once everything has loaded, into #result: for each, its width,
// how wide its document is, and what breaks the rules of a page for phones and for the desktop:
// small text, a word broken across two lines, pictures that do not load, stick out or have no
// alternative text, a picker that offers a picture that is not there, and a coloured box around a
// picture that shows as a band where the picture does not fill it.
constexpr char MeasureFrames[] = R"(
const shown = e => e.getClientRects().length > 0;
window.onload = () => {
  const results = [...document.querySelectorAll('iframe')].map(frame => {
    const doc = frame.contentDocument;
    if (!doc)
      return {error: 'the frame cannot be read'};
    const small = [...doc.body.querySelectorAll('*')]
      .filter(e => [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim() !== ''))
      .filter(e => parseFloat(getComputedStyle(e).fontSize) < 14)
      .map(e => e.localName + ': ' + e.textContent.trim().slice(0, 30));
    const broken = [];
    const walker = doc.createTreeWalker(doc.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (const word of node.textContent.matchAll(/\S+/g)) {
        const range = doc.createRange();
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        const lines = new Set([...range.getClientRects()].map(r => Math.round(r.top)));
        if (lines.size > 1)
          broken.push(word[0]);
      }
    }
    const pictures = [...doc.images].filter(i => i.getAttribute('src'));
    const onPage = pictures.filter(shown);
    const transparent = 'rgba(0, 0, 0, 0)';
    let band = 0;
    for (const picture of onPage) {
      const height = picture.getBoundingClientRect().height;
      for (let box = picture.parentElement; box && box !== doc.body; box = box.parentElement) {
        if (box.textContent.trim() === '' && getComputedStyle(box).backgroundColor !== transparent)
          band = Math.max(band, box.getBoundingClientRect().height - height);
      }
    }
    const picks = [...doc.querySelectorAll('a[href^="#"]')].filter(shown);
    return {
      width: frame.contentWindow.innerWidth,
      scrollWidth: doc.documentElement.scrollWidth,
      title: doc.title,
      small: small,
      broken: broken,
      unloaded: pictures.filter(i => i.naturalWidth === 0).length,
      shownPictures: onPage.length,
      widest: Math.max(0, ...onPage.map(i => i.getBoundingClientRect().width)),
      withoutAlt: [...doc.images].filter(i => !i.hasAttribute('alt')).length,
      band: band,
      picks: picks.map(a => a.textContent.trim()),
      deadPicks: picks.filter(a => {
        const target = doc.getElementById(a.getAttribute('href').slice(1));
        return !target || !shown(target);
      }).map(a => a.textContent.trim()),
    };
  });
  document.getElementById('result').setAttribute('data-results',
    encodeURIComponent(JSON.stringify(results)));
};
)";

// Loads the harness page in Chromium and gives what MeasureFrames wrote.
QJsonArray measure(const QString& harness, QString& failure)
{
    const QString dom
        = chromiumDom(harness, failure, {QStringLiteral("--allow-file-access-from-files")});
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("data-results=\"([^\"]*)\"")).match(dom);
    if (!match.hasMatch()) {
        if (failure.isEmpty())
            failure = QStringLiteral("no results in ") + dom;
        return {};
    }
    return QJsonDocument::fromJson(QUrl::fromPercentEncoding(match.captured(1).toUtf8()).toUtf8())
        .array();
}

void writeText(const QString& path, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    platform::writeFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
}

QString harnessPage(const QStringList& frames, int width)
{
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                                  "<body><div id=\"result\"></div>");
    for (const QString& frame : frames) {
        html += QStringLiteral("<iframe style=\"width:%1px;height:640px;border:0\" src=\"%2\">"
                               "</iframe>")
                    .arg(width)
                    .arg(QUrl::fromLocalFile(frame).toString(QUrl::FullyEncoded).toHtmlEscaped());
    }
    return html + "<script>" + QString::fromLatin1(MeasureFrames) + "</script></body></html>";
}

} // namespace

TEST(StarterTemplates, AreUtf8AndDrawNoFindingWhenFilledWithOrdinaryValues)
{
    const QStringList templates = starterTemplates();
    ASSERT_GE(templates.size(), 3) << adpage::starterTemplatesFolder().toStdString();
    const std::vector<std::string> pictures = {"https://i.ebayimg.com/images/g/a/s-l1600.jpg",
        "https://i.ebayimg.com/images/g/b/s-l1600.jpg",
        "https://i.ebayimg.com/images/g/c/s-l1600.jpg",
        "https://i.ebayimg.com/images/g/d/s-l1600.jpg"};
    for (const QString& path : templates) {
        SCOPED_TRACE(path.toStdString());
        const std::string templateBytes = platform::readFile(path);
        EXPECT_EQ(adpage::pageEncoding(templateBytes).kind, adpage::PageEncoding::Kind::Utf8);
        // As many picture places as a seller gives links: the gallery has four.
        const std::size_t places = [&] {
            std::size_t count = 0;
            for (std::size_t at = templateBytes.find("%picture%"); at != std::string::npos;
                 at = templateBytes.find("%picture%", at + 1))
                ++count;
            return count;
        }();
        ASSERT_GE(places, 1u);
        const adpage::AdSettings settings = ordinaryValues(
            std::vector<std::string>(pictures.begin(), pictures.begin() + long(places)));
        const adpage::PageValues values = adpage::pageValues(templateBytes, settings);
        const std::string page = adpage::fillPage(templateBytes, values);
        for (const adpage::Finding& finding :
            adpage::checkPage(templateBytes, values.settings, page))
            ADD_FAILURE() << adpage::findingLine("page", finding);
        EXPECT_NE(page.find("\xC2\xA3"
                            "4.50"),
            std::string::npos);
    }
}

// Every starter template with one to four pictures, landscape and portrait in turn as a camera
// gives them, at a phone's width and at a desktop's: nothing scrolls sideways, no word breaks,
// the picture places left without a link are gone and so are the picker's numbers for them, and
// no box shows as a band beside a picture that is not as tall as the others.
TEST(StarterTemplates, LookRightOnAPhoneAndADesktopWithOneToFourPictures)
{
    const QStringList templates = starterTemplates();
    ASSERT_GE(templates.size(), 3);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> pictures;
    for (int i = 1; i <= 4; ++i) {
        const bool landscape = i % 2 == 1;
        QImage picture(landscape ? 1600 : 1200, landscape ? 1200 : 1600, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 60, 160, 200));
        const QString name = QStringLiteral("picture-%1.png").arg(i);
        ASSERT_TRUE(picture.save(dir.filePath(name)));
        pictures.push_back(name.toStdString());
    }
    struct Page
    {
        QString templatePath;
        std::size_t pictures;
        std::size_t places;
    };
    std::vector<Page> cases;
    QStringList pages;
    for (const QString& path : templates) {
        const std::string templateBytes = platform::readFile(path);
        std::size_t places = 0;
        for (std::size_t at = templateBytes.find("%picture%"); at != std::string::npos;
             at = templateBytes.find("%picture%", at + 1))
            ++places;
        for (std::size_t count = 1; count <= pictures.size(); ++count) {
            const std::string page = adpage::fillTemplate(templateBytes,
                ordinaryValues(std::vector<std::string>(
                    pictures.begin(), pictures.begin() + std::ptrdiff_t(count))));
            const QString written = dir.filePath(
                QStringLiteral("%1-%2.html").arg(QFileInfo(path).baseName()).arg(count));
            platform::writeFileAtomically(written, page);
            pages << written;
            cases.push_back({path, count, places});
        }
    }
    for (const int width : {360, 1024}) {
        const QString harness = dir.filePath(QStringLiteral("harness-%1.html").arg(width));
        writeText(harness, harnessPage(pages, width));
        QString failure;
        const QJsonArray results = measure(harness, failure);
        ASSERT_EQ(results.size(), pages.size()) << failure.toStdString();
        for (qsizetype i = 0; i < results.size(); ++i) {
            const Page& c = cases.at(std::size_t(i));
            SCOPED_TRACE(c.templatePath.toStdString() + ", " + std::to_string(c.pictures)
                + " pictures, " + std::to_string(width) + " px");
            const QJsonObject result = results.at(i).toObject();
            ASSERT_FALSE(result.contains("error")) << result["error"].toString().toStdString();
            EXPECT_EQ(result["width"].toInt(), width);
            EXPECT_LE(result["scrollWidth"].toInt(), width);
            EXPECT_EQ(result["title"].toString(), QStringLiteral("Brass desk lamp \u2014 1950s"));
            EXPECT_TRUE(result["small"].toArray().isEmpty())
                << QJsonDocument(result["small"].toArray()).toJson().toStdString();
            EXPECT_TRUE(result["broken"].toArray().isEmpty())
                << QJsonDocument(result["broken"].toArray()).toJson().toStdString();
            EXPECT_EQ(result["unloaded"].toInt(), 0);
            EXPECT_EQ(result["withoutAlt"].toInt(), 0);
            const std::size_t shown = std::min(c.pictures, c.places);
            EXPECT_EQ(std::size_t(result["shownPictures"].toInt()), shown);
            EXPECT_GT(result["widest"].toDouble(), 0);
            EXPECT_LE(result["widest"].toDouble(), width);
            EXPECT_LE(result["band"].toDouble(), 1.0);
            // A picker is for more than one picture, one number for each.
            QJsonArray numbers;
            for (std::size_t n = 1; shown > 1 && n <= shown; ++n)
                numbers.append(QString::number(n));
            EXPECT_EQ(result["picks"].toArray(), numbers)
                << QJsonDocument(result["picks"].toArray()).toJson().toStdString();
            EXPECT_TRUE(result["deadPicks"].toArray().isEmpty());
        }
    }
}

TEST(PreviewPage, ShowsThePageInAFrameAtEachWidth)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("output folder"));
    // The written page where tessaly writes it, the preview page in the temporary folder.
    const QString page = dir.filePath("output folder/ebay.html");
    writeText(page,
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Lamp \u2615"
                       "</title></head><body><p>\u00A32.70</p></body></html>"));
    const QString preview = dir.filePath("tessaly-preview.html");
    writeText(preview, adpage::previewPage(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)));
    const QString previewText = [&] {
        QFile file(preview);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    EXPECT_TRUE(previewText.contains(QStringLiteral("Phone: 360 px wide")));
    EXPECT_TRUE(previewText.contains(QStringLiteral("Desktop: 1024 px wide")));

    // A harness reads the frames of the preview page, which sits in a frame of its own.
    const QString harness = dir.filePath("harness.html");
    writeText(harness,
        QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body><div id="result"></div><iframe style="width:1500px;height:800px" src="%1"></iframe>
<script>
window.onload = () => {
  const preview = document.querySelector('iframe').contentDocument;
  const results = [...preview.querySelectorAll('iframe')].map(frame => ({
    caption: frame.parentElement.querySelector('figcaption').textContent,
    width: frame.contentWindow.innerWidth,
    title: frame.contentDocument.title,
    text: frame.contentDocument.body.textContent,
  }));
  document.getElementById('result').setAttribute('data-results',
    encodeURIComponent(JSON.stringify(results)));
};
</script></body></html>)")
            .arg(QUrl::fromLocalFile(preview).toString(QUrl::FullyEncoded)));
    QString failure;
    const QJsonArray frames = measure(harness, failure);
    ASSERT_EQ(frames.size(), 2) << failure.toStdString();
    const struct
    {
        const char* caption;
        int width;
    } expected[] = {{"Phone: 360 px wide", 360}, {"Desktop: 1024 px wide", 1024}};
    for (qsizetype i = 0; i < 2; ++i) {
        const QJsonObject frame = frames.at(i).toObject();
        EXPECT_EQ(frame["caption"].toString(), QString::fromLatin1(expected[i].caption));
        EXPECT_EQ(frame["width"].toInt(), expected[i].width);
        EXPECT_EQ(frame["title"].toString(), QStringLiteral("Lamp \u2615"));
        EXPECT_EQ(frame["text"].toString(), QStringLiteral("\u00A32.70"));
    }
}
