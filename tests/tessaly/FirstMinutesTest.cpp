// A seller's first minutes with tessaly, and the item being written kept across restarts: the
// window starts on a starter template, says where a template is chosen, keeps quiet about what a
// starter template leaves out by design, and offers the item's name when the page is saved.

#include "tessaly/DesignerForm.h"
#include "tessaly/SkyButton.h"
#include "tessaly/SourceCodeForm.h"
#include "tessaly/StarterTemplates.h"
#include "tests/tessaly/DesignerTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Drives the main window as a seller would: each test fills its fields, clicks the build button,
// then reads the findings list, the written page or the calls recorded by the fake desktop. The
// temporary folder is what survives a restart, so whatever comes back after one must have been
// stored between the two runs. The fixture's helpers wrap those steps, and the tests call form1()
// again after a restart instead of keeping a reference to the old window.
class FirstMinutesTest : public DesignerTest
{
protected:
    void restart()
    {
        form1().close();
        start(folder.path());
    }

    void build() { QTest::mouseClick(form1().CHButton1, Qt::LeftButton); }

    QStringList findings() const
    {
        // Kept in list order; the tests join the texts with line breaks so that one search covers
        // them all.
        QStringList texts;
        for (int i = 0; i < windows->form2.FindingsList->count(); ++i)
            texts << windows->form2.FindingsList->item(i)->text();
        return texts;
    }

    QString starter(const char* name) const
    {
        // The template field shows its path with the platform's own separators, so the expected
        // text has to be converted in the same way.
        return QDir::toNativeSeparators(
            adpage::starterTemplatesFolder() + QLatin1Char('/') + QLatin1String(name));
    }
};

TEST_F(FirstMinutesTest, AFirstStartBuildsOnAStarterTemplateWithoutWarningOfTheEmailItLeavesOut)
{
    // With an empty folder starter() would give just "/classic.html", so the comparison below
    // would mean nothing.
    ASSERT_FALSE(adpage::starterTemplatesFolder().isEmpty());
    EXPECT_EQ(form1().Edit5->text(), starter("classic.html"));

    typeText(form1().Edit1, QStringLiteral("Desk lamp"));
    typeText(form1().Edit4, QStringLiteral("shop@example.com"));
    build();
    ASSERT_TRUE(output().has_value());
    EXPECT_FALSE(findings().join('\n').contains(QStringLiteral("%email%")))
        << findings().join('\n').toStdString();

    // A template of the seller's own without %email% is warned of.
    form1().Edit5->setText(writeFile(QStringLiteral("own.html"), "<p>%name%</p>"));
    // The e-mail address typed above is still in its field, so only the change of template can
    // bring the warning.
    build();
    EXPECT_TRUE(findings().join('\n').contains(QStringLiteral("The template has no %email%")))
        << findings().join('\n').toStdString();
}

TEST_F(FirstMinutesTest, BuildPageWithoutATemplateSaysWhereOneIsChosen)
{
    // A first start has already filled in the starter template, so the field must be emptied to
    // get this case.
    form1().Edit5->clear();
    build();
    const auto messages = desktop.callsOf(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].args.value(0),
        QStringLiteral("You must select a template\n\nChoose one with \"Browse\" beside \"Path to "
                       "Template:\" on the \"Settings 2\" page."));
    EXPECT_EQ(messages[0].args.value(1), QStringLiteral("Error"));
    EXPECT_EQ(form1().PageControl1->currentWidget(), form1().TabSheet2);
    EXPECT_FALSE(output().has_value());
}

TEST_F(FirstMinutesTest, TheItemBeingWrittenComesBackAfterARestart)
{
    adpage::TForm1& f = form1();
    // The text mixes a character outside Latin-1, a line break, a percent sign and, in one link, a
    // comma, which a stored form could easily mistake for its own syntax.
    typeText(f.Edit1, QStringLiteral("Desk lamp \u2615"));
    f.Memo2->setPlainText(QStringLiteral("Brass.\nWorks well, 100%."));
    for (const QString& link :
        {QStringLiteral("https://shop.example.com/a.jpg"), QStringLiteral("b, c.jpg")}) {
        f.Edit7->setText(link);
        QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    }
    f.CheckBox1->setChecked(true);
    f.Edit6->setText(QStringLiteral("https://shop.example.com/back.png"));
    // A copy of its own, since the window it was read from is closed before the comparison.
    const adpage::AdSettings typed = f.readAdSettings();

    restart();
    EXPECT_EQ(form1().readAdSettings(), typed);

    // Cleared, it stays cleared.
    form1().Edit1->clear();
    form1().Memo2->clear();
    restart();
    EXPECT_EQ(form1().readAdSettings().itemName, "");
    EXPECT_EQ(form1().readAdSettings().description, "");
    // The links were not cleared, so they must outlive the second restart: emptying two fields
    // does not discard the rest.
    EXPECT_EQ(form1().readAdSettings().pictureLinks, typed.pictureLinks);
}

TEST_F(FirstMinutesTest, SaveAsOffersTheItemsNameInTheFolderLastSavedInto)
{
    QTemporaryDir shop;
    typeText(form1().Edit1, QStringLiteral("Gro\u00dfe Salatsch\u00fcssel"));
    build();
    // Takes the latest save dialog, so it may be called only after a click on "Save As"; with no
    // call recorded, back() would have nothing to return.
    const auto offered
        = [this] { return desktop.callsOf(QStringLiteral("saveFileName")).back().args.value(3); };
    // First beside the written page, then in the folder chosen, also after a restart.
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    // The space becomes a hyphen while the letters outside ASCII stay as they are.
    EXPECT_EQ(offered(), folder.path() + QStringLiteral("/Gro\u00dfe-Salatsch\u00fcssel.html"));
    desktop.saveAnswers = {shop.filePath(QStringLiteral("bowl.html"))};
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(shop.filePath(QStringLiteral("bowl.html"))));
    restart();
    form1().Edit1->setText(QStringLiteral("Lamp"));
    build();
    QTest::mouseClick(form2().SaveAsButton, Qt::LeftButton);
    // Only the folder of bowl.html is remembered; the file name follows the new item, "Lamp".
    EXPECT_EQ(offered(), shop.path() + QStringLiteral("/Lamp.html"));
}

} // namespace
