// quorvin's windows with the keyboard alone, and as a screen reader hears them: every control
// Tab reaches has a name of its own, and every command can be reached with Tab and run with a
// key.
#include "tests/generator_ui/GeneratorWindowsFixture.h"
#include "tests/support/KeyboardAudit.h"

#include <Settings.h>

#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>

#include <functional>

namespace {

using generator_ui::THelpForm;
using generator_ui::TResultForm;

class KeyboardTest : public GeneratorWindowsTest
{
protected:
    QString testPage() const { return tempDir.path() + QStringLiteral("/quorvin.html"); }

    // Shows the window as its command does and gives it the keyboard; for the modal windows
    // the fake desktop's showing ends when `whileShown` returns.
    void showAndRun(QWidget* window, const std::function<void()>& whileShown)
    {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog) {
            ASSERT_TRUE(activate(window));
            whileShown();
            return;
        }
        bool ran = false;
        desktop.whileModal.push_back([&](QWidget* shown) {
            ASSERT_TRUE(activate(shown));
            whileShown();
            ran = true;
        });
        desktop.showModal(dialog);
        EXPECT_TRUE(ran);
    }
};

// Names of the focus stops of one window, each non-empty and none repeated.
void expectNamedAndUnique(const std::string& window, const std::vector<QWidget*>& stops)
{
    QMap<QString, QString> owners; // name -> object name
    QSet<QWidget*> seen;
    for (QWidget* stop : stops) {
        if (seen.contains(stop))
            continue;
        seen.insert(stop);
        const QString name = spokenName(stop);
        const std::string who = window + ": " + stop->metaObject()->className() + " "
            + stop->objectName().toStdString();
        EXPECT_FALSE(name.trimmed().isEmpty()) << who << " has no name";
        EXPECT_FALSE(owners.contains(name)) << who << " and " << owners.value(name).toStdString()
                                            << " are both called \"" << name.toStdString() << "\"";
        owners.insert(name, stop->objectName());
    }
}

TEST_F(KeyboardTest, EveryFocusStopOfTheSecondaryWindowsHasANameOfItsOwn)
{
    resultForm().setCodeText("<form></form>");
    const struct
    {
        QWidget* window;
        QWidget* start;
        std::vector<QWidget*> mustReach;
    } windows[] = {
        {&resultForm(), resultForm().ResultBox,
            {resultForm().ResultBox, resultForm().Button1, resultForm().Button2,
                resultForm().CloseButton}},
        {&helpForm(), helpForm().RichEdit1, {helpForm().RichEdit1, helpForm().Button1}},
        {&form2(), form2().Button1, {form2().Button1}},
    };
    for (const auto& w : windows) {
        const std::string title = w.window->windowTitle().toStdString();
        showAndRun(w.window, [&] {
            const std::vector<QWidget*> chain = focusChain(w.start);
            ASSERT_TRUE(chain.back()) << "Tab does not come round in " << title;
            expectNamedAndUnique(title, chain);
            for (QWidget* control : w.mustReach)
                EXPECT_NE(std::find(chain.begin(), chain.end(), control), chain.end())
                    << title << ": Tab never reaches " << control->objectName().toStdString();
            w.window->hide();
        });
    }
    EXPECT_EQ(spokenName(resultForm().ResultBox), "Generated code");
    EXPECT_EQ(spokenName(helpForm().RichEdit1), "Help text");
    EXPECT_EQ(spokenName(form2().Memo1), "Resale rights offer");
}

TEST_F(KeyboardTest, ResultWindowCopiesTestsAndClosesFromTheKeyboard)
{
    resultForm().setCodeText("<form>code</form>");
    showAndRun(&resultForm(), [&] {
        TResultForm& result = resultForm();
        result.ResultBox->setFocus(Qt::TabFocusReason);

        ASSERT_TRUE(tabTo(result.Button1));
        QTest::keyClick(result.Button1, Qt::Key_Space); // "Copy All"
        EXPECT_EQ(desktop.clipboard, "<form>code</form>");
        EXPECT_EQ(QApplication::focusWidget(), result.ResultBox);

        ASSERT_TRUE(tabTo(result.Button2));
        QTest::keyClick(result.Button2, Qt::Key_Return); // "Test"
        ASSERT_EQ(desktop.callsOf("open").size(), 1u);
        EXPECT_TRUE(QFile::exists(testPage()));

        ASSERT_TRUE(tabTo(result.CloseButton));
        QTest::keyClick(result.CloseButton, Qt::Key_Return); // "Close"
        EXPECT_FALSE(result.isVisible());
    });
    EXPECT_FALSE(QFile::exists(testPage()));
    EXPECT_TRUE(desktop.callsOf("showError").empty());
}

// Escape closes each secondary window from wherever the focus is, with the clean-up of its
// close box: the result window deletes its test page.
TEST_F(KeyboardTest, EscapeClosesTheResultHelpAndPromotionalWindows)
{
    resultForm().setCodeText("<form>code</form>");
    showAndRun(&resultForm(), [&] {
        QTest::mouseClick(resultForm().Button2, Qt::LeftButton); // writes the test page
        ASSERT_TRUE(QFile::exists(testPage()));
        resultForm().ResultBox->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(resultForm().isVisible());
    });
    EXPECT_FALSE(QFile::exists(testPage()));

    showAndRun(&helpForm(), [&] {
        helpForm().RichEdit1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(helpForm().isVisible());
    });

    form2().showInFront();
    showAndRun(&form2(), [&] {
        form2().Button1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(form2().isVisible());
    });
    EXPECT_TRUE(desktop.callsOf("open").size() == 1u); // only the result window's test
}

// The help window closes on Return wherever the focus is, also while the text is being read,
// and on Space once Tab has reached its button.
TEST_F(KeyboardTest, HelpClosesOnReturnFromItsTextAndFromItsButton)
{
    const struct
    {
        const char* how;
        std::function<QWidget*(THelpForm&)> focus;
        Qt::Key key;
    } cases[] = {
        {"Return in the text", [](THelpForm& h) -> QWidget* { return h.RichEdit1; },
            Qt::Key_Return},
        {"Enter in the text", [](THelpForm& h) -> QWidget* { return h.RichEdit1; }, Qt::Key_Enter},
        {"Return on OK", [](THelpForm& h) -> QWidget* { return h.Button1; }, Qt::Key_Return},
        {"Space on OK", [](THelpForm& h) -> QWidget* { return h.Button1; }, Qt::Key_Space},
    };
    for (const auto& c : cases) {
        showAndRun(&helpForm(), [&] {
            helpForm().RichEdit1->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(tabTo(c.focus(helpForm()))) << c.how;
            QTest::keyClick(QApplication::focusWidget(), c.key);
            EXPECT_FALSE(helpForm().isVisible()) << c.how;
        });
    }
}

TEST_F(KeyboardTest, PromotionalWindowOpensTheOfferFromTheKeyboardAndStaysOpen)
{
    form2().showInFront();
    showAndRun(&form2(), [&] {
        ASSERT_TRUE(tabTo(form2().Button1));
        QTest::keyClick(form2().Button1, Qt::Key_Return);
    });
    const auto opened = desktop.callsOf("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.value(0).toStdString(), settings::ResaleOfferUrl);
    EXPECT_TRUE(form2().isVisible());
}

} // namespace
