// The pages of ShownContactCases.h in headless Chromium: each page is loaded into a frame of its
// own, and a script of the test page gathers the text the browser shows a reader of it: the body's
// rendered text (innerText), the values of the form controls that show theirs, and the content of
// ::before and ::after. Where a row says the browser shows a contact detail together, it must, and
// the page check must name it; where a row is a near miss, the browser must not show it together
// and the check must find nothing.

#include "pagecheck/PageCheck.h"
#include "tests/pagecheck/ShownContactCases.h"
#include "tests/support/ChromiumDom.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Lists each frame's shown text when the page has loaded, into an attribute of #result: percent-
// escaped, so that the dumped page holds it as written.
constexpr char ShownTexts[] = R"(
const frames = rows.map(row => {
  const frame = document.createElement('iframe');
  frame.srcdoc = row;
  document.body.appendChild(frame);
  return frame;
});
const valueless = ['hidden', 'checkbox', 'radio', 'image', 'file', 'color', 'range', 'password'];
window.onload = () => {
  const texts = frames.map(frame => {
    const doc = frame.contentDocument;
    const parts = [doc.body.innerText];
    for (const control of doc.querySelectorAll('input, textarea')) {
      if (!valueless.includes(control.type))
        parts.push(control.value);
    }
    for (const element of doc.querySelectorAll('*')) {
      for (const pseudo of ['::before', '::after']) {
        const content = getComputedStyle(element, pseudo).content;
        if (content.startsWith('"'))
          parts.push(JSON.parse(content));
      }
    }
    return parts.join('\n');
  });
  document.getElementById('result').setAttribute('data-texts',
    encodeURIComponent(JSON.stringify(texts)));
};
)";

// The texts Chromium shows of the pages, in their order.
std::vector<std::string> shownInChromium(const std::vector<ShownContactCase>& cases)
{
    QJsonArray rows;
    for (const ShownContactCase& c : cases)
        rows.append(QString::fromUtf8(c.page.data(), qsizetype(c.page.size())));
    // "</script>" in a row must not end the test page's own script.
    QByteArray json = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    json.replace("</", "<\\/");

    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cases.html"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
               "<div id=\"result\"></div><script>const rows = "
        + json + ";" + ShownTexts + "</script></body></html>");
    file.close();

    QString failure;
    const QString dom = chromiumDom(path, failure);
    EXPECT_FALSE(dom.isEmpty()) << failure.toStdString();
    const QRegularExpressionMatch found
        = QRegularExpression(QStringLiteral("data-texts=\"([^\"]*)\"")).match(dom);
    EXPECT_TRUE(found.hasMatch()) << dom.toStdString();
    std::vector<std::string> texts;
    const QJsonArray array
        = QJsonDocument::fromJson(QUrl::fromPercentEncoding(found.captured(1).toLatin1()).toUtf8())
              .array();
    for (const auto& text : array)
        texts.push_back(text.toString().toStdString());
    return texts;
}

} // namespace

TEST(ContactDetailsInChromium, TheCheckNamesWhatChromiumShowsTogether)
{
    const std::vector<ShownContactCase>& cases = shownContactCases();
    const std::vector<std::string> texts = shownInChromium(cases);
    ASSERT_EQ(texts.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ShownContactCase& c = cases[i];
        SCOPED_TRACE(std::string(c.what) + "\n" + c.page);
        const bool shown = texts[i].find(c.shown) != std::string::npos;
        EXPECT_EQ(shown, !c.finding.empty()) << "Chromium shows: " << texts[i];

        std::vector<std::string> named;
        for (const adpage::Finding& finding : adpage::checkExistingPage(c.page)) {
            if (finding.kind == adpage::Finding::Kind::ContactDetails)
                named.push_back(finding.text);
        }
        if (c.finding.empty()) {
            EXPECT_TRUE(named.empty()) << named.front();
        } else if (named.size() != 1) {
            ADD_FAILURE() << "the check names " << named.size() << " contact details";
        } else {
            EXPECT_TRUE(named.front().starts_with(c.finding + ":")) << named.front();
        }
    }
}
