// The main window "Velmora": start-up, the links list, the colour swatches, "Browse", the keyboard
// order and "Exit".
#include "tests/tessaly/DesignerTestSupport.h"

#include "listing/Placeholders.h"
#include "platform/Placement.h"
#include "tessaly/ColorSwatch.h"
#include "tessaly/SkyButton.h"
#include "tessaly/StarterTemplates.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using adpage::AdSettings;

TEST_F(DesignerTest, StartsOnSettingsWithEverythingEmptyAndTheSourceWindowHidden)
{
    EXPECT_TRUE(form1().isVisible());
    EXPECT_EQ(form1().windowTitle(), "Velmora");
    EXPECT_EQ(form1().size(), QSize(401, 371));
    // Centred on the fake's 1024 x 768 screen by its outer size, frame included (the offscreen
    // platform draws a frame of 2 pixels each side): not by its client size, which would give
    // 312,199.
    EXPECT_EQ(form1().frameGeometry().size(), QSize(405, 375));
    EXPECT_EQ(form1().pos(), QPoint(310, 197));
    EXPECT_EQ(form1().pos(), platform::centredTopLeft({1024, 768}, form1().frameGeometry().size()));
    EXPECT_EQ(form1().PageControl1->currentWidget(), form1().TabSheet1);
    EXPECT_EQ(form1().PageControl1->tabText(0), "Settings");
    EXPECT_EQ(form1().PageControl1->tabText(1), "Settings 2");

    // Every field empty, both check boxes unticked, no links, no colour texts.
    EXPECT_EQ(form1().readAdSettings(), AdSettings{});
    EXPECT_TRUE(form1().Edit7->text().isEmpty());
    EXPECT_TRUE(form1().ComboBox1->currentText().isEmpty());
    for (const adpage::ColorSwatch* swatch : {form1().Shape1, form1().Shape2, form1().Shape3})
        EXPECT_EQ(swatch->color(), QColor(Qt::white)) << swatch->objectName().toStdString();

    EXPECT_FALSE(form2().isVisible());
    EXPECT_EQ(form2().windowTitle(), "Source Code");
    EXPECT_EQ(form2().frameGeometry().topLeft(), QPoint(219, 170));
    EXPECT_TRUE(form2().Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(desktop.calls.empty());
}

TEST_F(DesignerTest, SourceWindowResizesWhileItsControlsKeepTheirPlaces)
{
    form2().ShowSource("<p>page</p>");
    form2().resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(form2().size(), QSize(900, 600));
    EXPECT_EQ(form2().Memo1->geometry(), QRect(8, 8, 681, 321));
    EXPECT_EQ(form2().CHButton1->geometry(), QRect(232, 344, 99, 25));
    EXPECT_EQ(form2().CHButton2->geometry(), QRect(368, 344, 97, 25));
}

TEST_F(DesignerTest, AddAppendsTheEntryFieldUnlessItIsEmptyAndAlwaysEmptiesIt)
{
    form1().PageControl1->setCurrentWidget(form1().TabSheet2);
    const QStringList typed{"http://pics.example/1.jpg", "http://pics.example/2.jpg", "", "  ",
        "http://pics.example/1.jpg"};
    for (const QString& text : typed) {
        QTest::keyClicks(form1().Edit7, text);
        QTest::mouseClick(form1().SpeedButton3, Qt::LeftButton);
        EXPECT_TRUE(form1().Edit7->text().isEmpty()) << text.toStdString();
    }
    // Spaces count as a link, the same link may come twice, nothing is sorted.
    EXPECT_EQ(items(*form1().ComboBox1),
        QStringList({"http://pics.example/1.jpg", "http://pics.example/2.jpg", "  ",
            "http://pics.example/1.jpg"}));
    // Adding selects nothing, so that "Delete" cannot remove a link the user did not choose.
    EXPECT_EQ(form1().ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(form1().ComboBox1->currentText().isEmpty());
    EXPECT_EQ(form1().readAdSettings().pictureLinks,
        (std::vector<std::string>{"http://pics.example/1.jpg", "http://pics.example/2.jpg", "  ",
            "http://pics.example/1.jpg"}));
}

TEST_F(DesignerTest, DeleteRemovesTheSelectedLinkOnly)
{
    form1().PageControl1->setCurrentWidget(form1().TabSheet2);
    for (const char* link : {"first", "second", "third"}) {
        form1().Edit7->setText(QString::fromLatin1(link));
        QTest::mouseClick(form1().SpeedButton3, Qt::LeftButton);
    }

    QTest::mouseClick(form1().SpeedButton4, Qt::LeftButton); // nothing selected
    EXPECT_EQ(items(*form1().ComboBox1), QStringList({"first", "second", "third"}));

    form1().ComboBox1->setCurrentIndex(1);
    QTest::mouseClick(form1().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(items(*form1().ComboBox1), QStringList({"first", "third"}));

    // The removed link's neighbour is not selected in its place: a second press removes nothing.
    QTest::mouseClick(form1().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(items(*form1().ComboBox1), QStringList({"first", "third"}));
    EXPECT_TRUE(desktop.calls.empty());
}

TEST_F(DesignerTest, SwatchesPresetTheDialogToTheirOwnColourAndSetTheirColourText)
{
    form1().PageControl1->setCurrentWidget(form1().TabSheet2);
    desktop.colorAnswers = {QColor(255, 0, 0), QColor(255, 0, 0), QColor(18, 52, 86)};

    QTest::mouseClick(form1().Shape1, Qt::LeftButton);
    EXPECT_EQ(form1().Shape1->color(), QColor(255, 0, 0));
    EXPECT_EQ(form1().readAdSettings().backgroundColor, "#FF0000");

    // The text colour swatch has not been used: its dialog opens on white, not on red.
    QTest::mouseClick(form1().Shape2, Qt::LeftButton);
    EXPECT_EQ(form1().Shape2->color(), QColor(255, 0, 0));

    QTest::mouseClick(form1().Shape3, Qt::LeftButton);
    EXPECT_EQ(form1().Shape3->color(), QColor(18, 52, 86));

    const auto dialogs = desktop.callsOf("chooseColor");
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].args, QStringList{"#ffffff"});
    EXPECT_EQ(dialogs[1].args, QStringList{"#ffffff"});
    EXPECT_EQ(dialogs[2].args, QStringList{"#ffffff"});
    EXPECT_EQ(dialogs[1].parent, &form1());

    const AdSettings settings = form1().readAdSettings();
    EXPECT_EQ(settings.backgroundColor, "#FF0000");
    EXPECT_EQ(settings.textColor, "#FF0000");
    EXPECT_EQ(settings.linkColor, "#123456"); // red, green, blue in that order

    // A second use starts from the swatch's current colour.
    desktop.colorAnswers = {QColor(0, 0, 255)};
    QTest::mouseClick(form1().Shape1, Qt::LeftButton);
    EXPECT_EQ(desktop.callsOf("chooseColor").back().args, QStringList{"#ff0000"});
    EXPECT_EQ(form1().readAdSettings().backgroundColor, "#0000FF");
}

TEST_F(DesignerTest, CancelledColourDialogKeepsTheSwatchButSetsItsColourText)
{
    form1().PageControl1->setCurrentWidget(form1().TabSheet2);
    QTest::mouseClick(form1().Shape3, Qt::LeftButton); // the fake answers Cancel
    EXPECT_EQ(form1().Shape3->color(), QColor(Qt::white));
    EXPECT_EQ(form1().readAdSettings().linkColor, "#FFFFFF");

    desktop.colorAnswers = {QColor(0, 128, 0), std::nullopt};
    QTest::mouseClick(form1().Shape1, Qt::LeftButton);
    QTest::mouseClick(form1().Shape1, Qt::LeftButton);
    EXPECT_EQ(form1().Shape1->color(), QColor(0, 128, 0));
    EXPECT_EQ(form1().readAdSettings().backgroundColor, "#008000");
    EXPECT_TRUE(form1().readAdSettings().textColor.empty()); // Shape2 was never pressed
}

TEST_F(DesignerTest, AnyMouseButtonOpensTheColourDialog)
{
    form1().PageControl1->setCurrentWidget(form1().TabSheet2);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        desktop.colorAnswers = {QColor(1, 2, 3)};
        QTest::mousePress(form1().Shape2, button);
        QTest::mouseRelease(form1().Shape2, button);
        EXPECT_EQ(form1().readAdSettings().textColor, "#010203") << button;
        form1().Shape2->setColor(Qt::white);
    }
    EXPECT_EQ(desktop.callsOf("chooseColor").size(), 3u);
}

struct BrowseCase
{
    const char* what;
    std::optional<QString> answer;
    QString expected;
};

void PrintTo(const BrowseCase& c, std::ostream* out)
{
    *out << c.what;
}

class BrowseTest : public DesignerTest, public ::testing::WithParamInterface<BrowseCase>
{
};

TEST_P(BrowseTest, ChosenPathReplacesTheTemplatePathAndCancelKeepsIt)
{
    form1().PageControl1->setCurrentWidget(form1().TabSheet2);
    form1().Edit5->setText("/typed/before.html");
    desktop.openAnswers = {GetParam().answer};
    QTest::mouseClick(form1().SpeedButton1, Qt::LeftButton);

    const auto dialogs = desktop.callsOf("openFileName");
    ASSERT_EQ(dialogs.size(), 1u);
    // No title of its own, HTML files first, no default extension; before any template was chosen
    // with it, it opens among the starter templates.
    EXPECT_EQ(dialogs[0].args,
        QStringList({"", "HTML files (*.html *.htm);;All files (*)", "",
            adpage::starterTemplatesFolder() + "/"}));
    EXPECT_FALSE(adpage::starterTemplatesFolder().isEmpty());
    EXPECT_EQ(form1().Edit5->text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, BrowseTest,
    ::testing::Values(BrowseCase{"Chosen", QString("/home/seller/templates/shop page.htm"),
                          "/home/seller/templates/shop page.htm"},
        BrowseCase{"Cancelled", std::nullopt, "/typed/before.html"}),
    [](const auto& info) { return std::string(info.param.what); });

// Where the keyboard focus goes when Tab is pressed from `first`, as many times as `expected` has
// widgets.
std::vector<QWidget*> tabSequence(QWidget* first, std::size_t count)
{
    first->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> seen;
    for (std::size_t i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // An editable list takes the focus in its own field.
        if (focus && focus->parentWidget() && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        seen.push_back(focus);
    }
    return seen;
}

TEST_F(DesignerTest, TabWalksThePageInItsOrderThenItsButtonsAndSwatchesThenBuildAndExit)
{
    form1().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));

    auto& f = form1();
    EXPECT_EQ(tabSequence(f.Edit1, 6),
        (std::vector<QWidget*>{f.Memo2, f.Edit2, f.Edit3, f.Edit4, f.CHButton1, f.CHButton2}));

    f.PageControl1->setCurrentWidget(f.TabSheet2);
    // The flat buttons and the swatches follow the fields, top to bottom, so the fields keep
    // their order.
    EXPECT_EQ(tabSequence(f.Edit5, 16),
        (std::vector<QWidget*>{f.Edit6, f.CheckBox1, f.ComboBox1, f.Edit7, f.Edit8, f.CheckBox2,
            f.Edit9, f.SpeedButton4, f.SpeedButton3, f.Shape1, f.Shape2, f.Shape3, f.SpeedButton1,
            f.TableButton, f.CHButton1, f.CHButton2}));

    // The description field takes Enter as a line break, and Tab moves on.
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    f.Memo2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Memo2, "one");
    QTest::keyClick(f.Memo2, Qt::Key_Return);
    QTest::keyClicks(f.Memo2, "two");
    QTest::keyClick(f.Memo2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Edit2);
    EXPECT_EQ(f.readAdSettings().description, "one\r\ntwo");
}

TEST_F(DesignerTest, TypedTextReachesTheSettingsAsTyped)
{
    typeText(form1().Edit1, QString::fromUtf8("Caf\u00e9 \u20ac5 \u4e2d"));
    const std::string name = form1().readAdSettings().itemName;
    // Every character, as UTF-8: the filler writes it in the page's encoding.
    EXPECT_EQ(name, "Caf\u00e9 \u20ac5 \u4e2d");
}

TEST_F(DesignerTest, ExitEndsTheProgramAlsoWhileTheSourceWindowIsOpen)
{
    form2().ShowSource("<html></html>");
    ASSERT_TRUE(form2().isVisible());
    bool timedOut = false;
    QTimer::singleShot(
        0, &form1(), [this] { QTest::mouseClick(form1().CHButton2, Qt::LeftButton); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    QCoreApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(form1().isVisible());
}

} // namespace

// A seller writing a template finds the placeholders where they look: on the template field.
TEST_F(DesignerTest, TemplateFieldToolTipListsThePlaceholdersAndWhatEachBecomes)
{
    const QString tip = form1().Edit5->toolTip();
    for (const adpage::PlaceholderText& placeholder : adpage::Placeholders) {
        SCOPED_TRACE(std::string(placeholder.text));
        EXPECT_TRUE(tip.contains(
            QString::fromLatin1(placeholder.text.data(), qsizetype(placeholder.text.size()))));
        EXPECT_TRUE(tip.contains(
            QString::fromLatin1(placeholder.becomes.data(), qsizetype(placeholder.becomes.size()))
                .toHtmlEscaped()));
    }
}
