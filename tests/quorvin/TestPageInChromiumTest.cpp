// The test page that "Test" writes for an encrypted button, loaded by a real browser: headless
// Chromium runs the page's script and must put the span-wrapped form into the page.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/ChromiumDom.h"

#include "buttons/SingleItemMarkup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace generator_ui;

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
        dom = chromiumDom(desktop.callsOf("open")[0].args.value(0), failure);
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
