// The test page that "Test" writes for an encrypted button, loaded by a real browser: headless
// Chromium runs the page's script and must put the span-wrapped form into the page.

#include "tests/generator_ui/GeneratorWindowsFixture.h"

#include "buttons/SingleItemMarkup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace generator_ui;

namespace {

// The page's document after its scripts ran, as Chromium serialises it; or the failure.
QString domOf(const QString& page, QString& failure)
{
    QTemporaryDir profile; // a fresh profile: nothing read from or left in the user's own
    QProcess chromium;
    chromium.setProgram(QStringLiteral(CHROMIUM_EXECUTABLE));
    chromium.setArguments({"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-quic", "--user-data-dir=" + profile.path(), "--dump-dom",
        QUrl::fromLocalFile(page).toString()});
    chromium.start();
    if (!chromium.waitForStarted(30000)) {
        failure = "cannot start " CHROMIUM_EXECUTABLE ": " + chromium.errorString();
        return {};
    }
    if (!chromium.waitForFinished(120000) || chromium.exitCode() != 0) {
        failure = "chromium failed: " + QString::fromLocal8Bit(chromium.readAllStandardError());
        chromium.kill();
        return {};
    }
    return QString::fromUtf8(chromium.readAllStandardOutput());
}

} // namespace

TEST_F(GeneratorWindowsTest, EncryptedTestPageShowsTheSpanWrappedFormInChromium)
{
    TMainForm& form = mainForm();
    QTest::keyClicks(form.TabSheet1->Email, QStringLiteral("sales@example.com"));
    QTest::keyClicks(form.TabSheet1->Name, QStringLiteral("Garden Gnome"));
    QTest::keyClicks(form.TabSheet1->Number, QStringLiteral("GN-12"));
    QTest::keyClicks(form.TabSheet1->Price, QStringLiteral("19.95"));
    QTest::mouseClick(form.TabSheet1->Multiple, Qt::LeftButton);
    QTest::mouseClick(form.TabSheet1->Encrypt, Qt::LeftButton);
    const std::string markup = buttons::BuildSingleItemMarkup(form.TabSheet1->readPage());

    QString dom;
    QString failure;
    desktop.whileModal.push_back([&](QWidget*) {
        QTest::mouseClick(resultForm().Button2, Qt::LeftButton); // "Test"
        ASSERT_EQ(desktop.callsOf("open").size(), 1u);
        dom = domOf(desktop.callsOf("open")[0].args.value(0), failure);
    });
    QTest::mouseClick(form.TabSheet1->MakeButton, Qt::LeftButton);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    // The page source holds none of the button's details; the document the script wrote does.
    EXPECT_EQ(resultForm().codeText().indexOf(QStringLiteral("sales@example.com")), -1);
    const QRegularExpression wrapped(
        QStringLiteral(R"(<span oncontextmenu="return false;" ondragstart="return false"[^>]*>)"
                       R"(<form action="[^"]*/cgi-bin/webscr" method="post">.*</form></span>)"));
    EXPECT_TRUE(wrapped.match(dom).hasMatch()) << dom.toStdString();

    // Every input of the markup stands in the document as it was built.
    const QRegularExpression input(QStringLiteral("<input [^>]*>"));
    const QString plain = QString::fromStdString(markup);
    int inputs = 0;
    for (auto it = input.globalMatch(plain); it.hasNext(); ++inputs) {
        const QString element = it.next().captured();
        EXPECT_TRUE(dom.contains(element)) << element.toStdString();
    }
    EXPECT_EQ(inputs, 12);
}
