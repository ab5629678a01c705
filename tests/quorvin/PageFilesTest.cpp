// Save and Load on the three pages, through real files in a temporary folder, with the scripted
// desktop answering the dialogs.

#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/FilledPages.h"

#include "buttonfile/ButtonFile.h"
#include "platform/Files.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <utility>

#include <sys/stat.h>

using namespace generator_ui;

using buttons::CartPage;
using buttons::SingleItemPage;
using buttons::SubscriptionPage;

namespace {

// The two dialogs word their filters differently over the same two patterns, and the tests compare
// each text letter for letter, so the constants are not interchangeable.
const QString SaveFilter = QStringLiteral("Corvane Generator Files (*.cvn *.qvn)");
const QString OpenFilter = QStringLiteral("Quorvin Generator Files (*.cvn *.qvn)");

// The three pages' records at one moment.
struct Pages
{
    SingleItemPage single;
    SubscriptionPage subscription;
    CartPage cart;

    static Pages of(const TMainForm& form)
    {
        return {form.TabSheet1->readPage(), form.TabSheet2->readPage(), form.TabSheet3->readPage()};
    }
    void writeTo(TMainForm& form) const
    {
        form.TabSheet1->writePage(single);
        form.TabSheet2->writePage(subscription);
        form.TabSheet3->writePage(cart);
    }
    // Compares the three records with their own operators, so a difference in any one page makes
    // the whole unequal. This is how the tests notice that a page they did not touch has changed.
    friend bool operator==(const Pages&, const Pages&) = default;
};

// This set and pagesB have to differ in every field: the tests write one over the other, and a
// field equal in both would hide a value that was not restored or was wrongly overwritten.
Pages pagesA()
{
    return {filled::singleItemA(), filled::subscriptionA(), filled::cartA()};
}
Pages pagesB()
{
    return {filled::singleItemB(), filled::subscriptionB(), filled::cartB()};
}

// One page as the tests drive it: its tab, its buttons and the file layout of its record.
struct PageUnderTest
{
    const char* name;
    // The widgets are looked up through functions of the form, not stored as pointers, because the
    // table outlives the windows: they are created anew during the run.
    QWidget* (*tab)(TMainForm&);
    QPushButton* (*save)(TMainForm&);
    QPushButton* (*load)(TMainForm&);
    std::string (*fileOf)(const Pages&);          // the bytes of the page's file for its record
    void (*take)(Pages& into, const Pages& from); // copies this page's record
};

// Tests also pick rows by index: 0 is the single item, 1 the subscription, 2 the cart. The lambdas
// capture nothing, which lets them convert to plain function pointers. The tab lambdas state their
// return type because that conversion needs exactly QWidget* and not the page's own class.
const PageUnderTest pages[] = {
    {"single item", [](TMainForm& f) -> QWidget* { return f.TabSheet1; },
        [](TMainForm& f) { return f.TabSheet1->SaveButton; },
        [](TMainForm& f) { return f.TabSheet1->LoadButton; },
        [](const Pages& p) { return buttonfile::savePage(p.single); },
        [](Pages& into, const Pages& from) { into.single = from.single; }},
    {"subscription", [](TMainForm& f) -> QWidget* { return f.TabSheet2; },
        [](TMainForm& f) { return f.TabSheet2->Button1; },
        [](TMainForm& f) { return f.TabSheet2->Button2; },
        [](const Pages& p) { return buttonfile::savePage(p.subscription); },
        [](Pages& into, const Pages& from) { into.subscription = from.subscription; }},
    {"cart", [](TMainForm& f) -> QWidget* { return f.TabSheet3; },
        [](TMainForm& f) { return f.TabSheet3->Button7; },
        [](TMainForm& f) { return f.TabSheet3->Button8; },
        [](const Pages& p) { return buttonfile::savePage(p.cart); },
        [](Pages& into, const Pages& from) { into.cart = from.cart; }},
};

// Adds a temporary folder, raw access to its files, and save and load helpers that press a page's
// real buttons with the dialog's answer already queued. The test framework builds a new object for
// each test, so no test sees another's files.
class PageFilesTest : public GeneratorWindowsTest
{
protected:
    QString path(const char* name) const { return files.filePath(QString::fromLatin1(name)); }

    // Opens the file without text mode, so carriage returns are compared too. A file that cannot
    // be opened gives the marker "<missing>", which a failed comparison then prints, instead of
    // looking like an empty file.
    static std::string bytesOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }

    // Returns void because the ASSERT macros need it. A failure in here marks the test as failed
    // but leaves only this helper, so the calling test runs on.
    static void writeBytes(const QString& path, const std::string& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    // Brings the page's tab to the front first, so that the button belongs to the visible page
    // when it is clicked.
    void click(const PageUnderTest& page, QPushButton* (*button)(TMainForm&))
    {
        mainForm().PageControl1->setCurrentWidget(page.tab(mainForm()));
        QTest::mouseClick(button(mainForm()), Qt::LeftButton);
    }

    // The answer is queued before the click because the dialog asks for it during the click.
    // nullopt stands for a cancelled dialog.
    void save(const PageUnderTest& page, std::optional<QString> answer)
    {
        desktop.saveAnswers.push_back(std::move(answer));
        click(page, page.save);
    }

    // Works as save does, but with the queue of the open dialog; the two kinds of answers are kept
    // apart.
    void load(const PageUnderTest& page, std::optional<QString> answer)
    {
        desktop.openAnswers.push_back(std::move(answer));
        click(page, page.load);
    }

    QTemporaryDir folder;
    // Initialised from folder, and members are initialised in the order of their declaration, so
    // it has to stay below it.
    QDir files{folder.path()};
};

// Every line gets its own CR LF, the last one included, so an empty line costs two bytes and the
// file ends with a line break.
std::string crlf(std::initializer_list<const char*> lines)
{
    std::string bytes;
    for (const char* line : lines)
        bytes += std::string(line) + "\r\n";
    return bytes;
}

} // namespace

// Pins the file layout byte by byte with literals instead of calling savePage, so a change of the
// format shows up here even when saving and loading still agree with each other.
TEST_F(PageFilesTest, SavingEachPageAtStartUpWritesItsFileExactly)
{
    const std::string single = crlf({"", "", "", "", "", "", "1", "", "0", "0", "0", "", "1", "0"});
    const std::string subscription = crlf({".subscription", "", "", "", "", "", "0", "", "", "0",
        "", "", "0", "0", "", "1", "", "", "1", "", "0"});
    const std::string cart
        = crlf({".cart", "", "", "", "", "", "", "1", "", "0", "0", "", "1", "0"});
    // Guards the literals above against miscounted lines. The single item has 14 lines, which make
    // 28 bytes of line ends, plus six digits: 34. The subscription has 21 lines, so 42 bytes, plus
    // 13 for its first line and seven digits: 62.
    ASSERT_EQ(single.size(), 34u);
    ASSERT_EQ(subscription.size(), 62u);
    ASSERT_EQ(cart.size(), 38u);

    save(pages[0], path("single.cvn"));
    save(pages[1], path("subscription.cvn"));
    save(pages[2], path("cart.qvn"));
    EXPECT_EQ(bytesOf(path("single.cvn")), single);
    EXPECT_EQ(bytesOf(path("subscription.cvn")), subscription);
    EXPECT_EQ(bytesOf(path("cart.qvn")), cart);

    // After Clear the unit lines are "-1": three bytes more.
    QTest::mouseClick(mainForm().TabSheet2->Button6, Qt::LeftButton);
    save(pages[1], path("cleared.cvn"));
    const std::string cleared = crlf({".subscription", "", "", "", "", "", "-1", "", "", "-1", "",
        "", "-1", "0", "", "1", "", "", "1", "", "0"});
    EXPECT_EQ(cleared.size(), 65u);
    EXPECT_EQ(bytesOf(path("cleared.cvn")), cleared);

    // Each file restores exactly its state of the unit lists.
    load(pages[1], path("subscription.cvn"));
    for (QComboBox* list : {mainForm().TabSheet2->ComboBox1, mainForm().TabSheet2->ComboBox2,
             mainForm().TabSheet2->ComboBox3})
        EXPECT_EQ(list->currentIndex(), 0);
    load(pages[1], path("cleared.cvn"));
    for (QComboBox* list : {mainForm().TabSheet2->ComboBox1, mainForm().TabSheet2->ComboBox2,
             mainForm().TabSheet2->ComboBox3})
        EXPECT_EQ(list->currentIndex(), -1);

    const auto saves = desktop.callsOf("saveFileName");
    // Four saves were made, and the two loads are not among them because they are recorded under
    // another name.
    ASSERT_EQ(saves.size(), 4u);
    EXPECT_EQ(saves[0].args, (QStringList{"", SaveFilter, "cvn", ""}));
    EXPECT_EQ(saves[0].parent, &mainForm());
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    EXPECT_TRUE(desktop.callsOf("message").empty());
}

TEST_F(PageFilesTest, LoadRestoresEveryFieldOfItsPageAndLeavesTheOtherTwo)
{
    for (const PageUnderTest& page : pages) {
        SCOPED_TRACE(page.name);
        const QString file = path("round-trip.cvn");
        // All three pages are filled, not just the one being saved, so that the byte comparison
        // would notice a record taken from the wrong page.
        pagesA().writeTo(mainForm());
        save(page, file);
        EXPECT_EQ(bytesOf(file), page.fileOf(pagesA()));

        // Every field of every page changed; the file brings back its own page alone.
        pagesB().writeTo(mainForm());
        resultForm().setCodeText(QStringLiteral("earlier code"));
        load(page, file);
        // The expected state is set B everywhere except on the page under test, which gets its
        // record from set A. Comparing all three pages at once proves both the restoring and the
        // leaving alone.
        Pages expected = pagesB();
        page.take(expected, pagesA());
        EXPECT_TRUE(Pages::of(mainForm()) == expected);
        EXPECT_EQ(resultForm().codeText(), "earlier code");
    }
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    EXPECT_TRUE(desktop.callsOf("message").empty());
    EXPECT_EQ(modalShowings("ResultForm"), 0);
}

TEST_F(PageFilesTest, AFileOfAnotherPageIsRefusedWithItsMessageAndThePageStaysAsItWas)
{
    const QString subscriptionMessage = QStringLiteral(
        "This file appears to be a subscription button.  Please load it in the subscription "
        "generator.");
    const QString cartMessage = QStringLiteral(
        "This file appears to be a shopping cart button.  Please load it in the shopping cart "
        "generator.");
    const QString singleItemMessage = QStringLiteral(
        "This file appears to be a single item button.  Please load it in the single item "
        "generator.");
    struct Case
    {
        const PageUnderTest& page;
        const PageUnderTest& fileOf;
        QString message;
    };
    // Each of the three pages is paired with the files of the other two. The message follows from
    // the kind of the file, not from the page that loads it, so each text appears twice.
    const Case cases[] = {
        {pages[0], pages[1], subscriptionMessage},
        {pages[0], pages[2], cartMessage},
        {pages[1], pages[2], cartMessage},
        {pages[1], pages[0], singleItemMessage},
        {pages[2], pages[1], subscriptionMessage},
        {pages[2], pages[0], singleItemMessage},
    };
    desktop.title = QStringLiteral("Quorvin");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page.name) + " loading a " + c.fileOf.name + " file");
        // The file holds set A while the pages show set B, so even a partly loaded file would make
        // the comparison with B below fail.
        writeBytes(path("other.cvn"), c.fileOf.fileOf(pagesA()));
        pagesB().writeTo(mainForm());
        // Drops the calls of earlier rounds, so that the single message counted below belongs to
        // this load.
        desktop.calls.clear();

        load(c.page, path("other.cvn"));

        const auto messages = desktop.callsOf("message");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].args, (QStringList{c.message, "Quorvin", "0"})); // no icon
        EXPECT_EQ(messages[0].parent, &mainForm());
        EXPECT_TRUE(Pages::of(mainForm()) == pagesB());
        EXPECT_TRUE(desktop.callsOf("showError").empty());
    }
}

TEST_F(PageFilesTest, CancelledDialogsWriteNothingAndChangeNothing)
{
    pagesA().writeTo(mainForm());
    // A file already in the folder lets the test see two things: that no new file appears, and
    // that the existing one keeps its bytes.
    writeBytes(path("existing.cvn"), "untouched");
    for (const PageUnderTest& page : pages) {
        SCOPED_TRACE(page.name);
        save(page, std::nullopt);
        load(page, std::nullopt);
    }
    EXPECT_EQ(files.entryList(QDir::Files), QStringList{"existing.cvn"});
    EXPECT_EQ(bytesOf(path("existing.cvn")), "untouched");
    EXPECT_TRUE(Pages::of(mainForm()) == pagesA());
    EXPECT_EQ(desktop.callsOf("saveFileName").size(), 3u);
    EXPECT_EQ(desktop.callsOf("openFileName").size(), 3u);
    // Three save dialogs and three open dialogs make up the whole record.
    EXPECT_EQ(desktop.calls.size(), 6u); // no message, no error
}

// Each dialog has its own memory, shared by the three pages: once missing.cvn has been chosen for
// Open, Save still offers second.cvn. A path counts as chosen when the dialog returns it, even if
// the file is then refused or cannot be read. Each list below holds the offers in the order of the
// clicks.
TEST_F(PageFilesTest, EachDialogOffersThePathLastChosenInItWhicheverPageUsedIt)
{
    save(pages[0], path("first.cvn"));
    save(pages[2], std::nullopt); // cancelling keeps the last choice
    save(pages[1], path("second.cvn"));
    load(pages[1], path("first.cvn")); // a single-item file: refused, but the path was chosen
    load(pages[0], path("first.cvn"));
    load(pages[2], path("missing.cvn")); // cannot be read, but was chosen
    save(pages[2], std::nullopt);
    load(pages[0], std::nullopt);

    QStringList offeredBySave;
    for (const auto& call : desktop.callsOf("saveFileName")) {
        // The arguments at 1 and 2 are the filter and the default extension, the same for every
        // page; the one at 3 is the path offered, which changes from call to call.
        EXPECT_EQ(call.args.mid(1, 2), (QStringList{SaveFilter, "cvn"}));
        offeredBySave << call.args.at(3);
    }
    QStringList offeredByOpen;
    for (const auto& call : desktop.callsOf("openFileName")) {
        EXPECT_EQ(call.args.mid(1, 2), (QStringList{OpenFilter, "cvn"}));
        offeredByOpen << call.args.at(3);
    }
    EXPECT_EQ(
        offeredBySave, (QStringList{"", path("first.cvn"), path("first.cvn"), path("second.cvn")}));
    EXPECT_EQ(offeredByOpen,
        (QStringList{"", path("first.cvn"), path("first.cvn"), path("missing.cvn")}));
}

// Save offers a file named after the item with its letters as typed; only what a file name or a
// shell cannot take is replaced.
TEST_F(PageFilesTest, SaveOffersANameThatKeepsTheItemsLetters)
{
    // A run of unusable characters gives one hyphen and none is left at the end. In the third case
    // the colon, blank and asterisk between "c" and "what" become a single "-", and the closing
    // ">" leaves nothing before ".cvn". In the second the dash, the curly quotes and the blanks go
    // the same way while the accented letters stay.
    const struct
    {
        QString typed;
        QString offered;
    } cases[] = {
        {QStringLiteral("Gro\u00DFe Salatsch\u00FCssel"),
            QStringLiteral("Gro\u00DFe-Salatsch\u00FCssel.cvn")},
        {QStringLiteral("Caf\u00E9 cr\u00E8me \u2014 \u201Cdeluxe\u201D"),
            QStringLiteral("Caf\u00E9-cr\u00E8me-deluxe.cvn")},
        {QStringLiteral("a/b\\c: *what?* $HOME `x` |y| <z>"),
            QStringLiteral("a-b-c-what-HOME-x-y-z.cvn")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        desktop.calls.clear();
        mainForm().TabSheet1->Name->setText(c.typed);
        // Cancelling creates no file and leaves no chosen path behind that the next round might be
        // offered in place of the item's name.
        save(pages[0], std::nullopt);
        const auto asked = desktop.callsOf("saveFileName");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].args.at(3), c.offered);
    }
}

TEST_F(PageFilesTest, FileErrorsAreShownInTheErrorBoxAndChangeNothing)
{
    pagesA().writeTo(mainForm());
    for (const PageUnderTest& page : pages) {
        SCOPED_TRACE(page.name);
        desktop.calls.clear();
        load(page, path("missing.cvn"));
        // The folder in this path does not exist, so creating the file fails. The load comes
        // first, which fixes the order of the two errors checked below.
        save(page, path("no-such-folder/new.cvn"));

        const auto errors = desktop.callsOf("showError");
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0].args,
            QStringList{"Cannot open file " + path("missing.cvn") + ": No such file or directory"});
        EXPECT_EQ(
            errors[1].args, QStringList{"Cannot create file " + path("no-such-folder/new.cvn")});
        EXPECT_TRUE(desktop.callsOf("message").empty());
        EXPECT_TRUE(Pages::of(mainForm()) == pagesA());
    }
    // Neither failed save may leave anything behind, so folders are listed along with files:
    // creating the absent folder would be noticed too.
    EXPECT_TRUE(files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PageFilesTest, SavingOverAnExistingFileReplacesItWithoutAsking)
{
    // The old file is far longer than the 38 bytes of a cart page at start-up, so any of its bytes
    // surviving behind the new content would make the comparison fail.
    writeBytes(path("old.cvn"), std::string(500, 'x'));
    save(pages[2], path("old.cvn"));
    EXPECT_EQ(bytesOf(path("old.cvn")), buttonfile::savePage(CartPage::startUp()));
    // The one recorded call is the save dialog itself, which leaves no room for a question about
    // overwriting.
    EXPECT_EQ(desktop.calls.size(), 1u);
}

// quorvin FILE: the file goes onto the page its first line names, which comes to the front; the
// other pages stay as they start.
TEST_F(PageFilesTest, AFileOpenedAtStartUpGoesOntoThePageItNamesInFront)
{
    for (const PageUnderTest& page : pages) {
        SCOPED_TRACE(page.name);
        // New windows on the same desktop stand for the next run of the program, so every round
        // starts from fresh pages instead of those the previous round has filled.
        windows = std::make_unique<GeneratorWindows>(desktop);
        windows->showMainWindow();
        const Pages startUp = Pages::of(mainForm()); // with what the last run remembered
        writeBytes(path("opened.cvn"), page.fileOf(pagesA()));

        mainForm().openFile(path("opened.cvn"));

        EXPECT_EQ(mainForm().PageControl1->currentWidget(), page.tab(mainForm()));
        // Built from the state read before openFile, so that only the page named by the file may
        // differ from it.
        Pages expected = startUp;
        page.take(expected, pagesA());
        EXPECT_TRUE(Pages::of(mainForm()) == expected);
    }
    EXPECT_TRUE(desktop.callsOf("showError").empty());
    EXPECT_TRUE(desktop.callsOf("message").empty());
}

// openFile is called directly, without a dialog, on four paths that fail for different reasons.
// Each must give exactly one error box, and the first page must stay in front with every page
// unchanged.
TEST_F(PageFilesTest, AFileOpenedAtStartUpThatCannotBeReadShowsTheErrorBoxAndChangesNothing)
{
    const Pages startUp = Pages::of(mainForm());
    // A folder with a button file's extension shows that the name does not decide what is
    // accepted.
    QDir(folder.path()).mkdir(QStringLiteral("folder.cvn"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.cvn")).constData(), 0600), 0);
    // One byte over the limit, the smallest size that has to be refused.
    writeBytes(path("huge.cvn"), std::string(platform::ButtonFileMaxBytes + 1, '.'));
    // The error box says why; a pipe nobody writes to is refused at once, not waited on.
    const std::pair<const char*, const char*> cases[] = {
        {"missing.cvn", "No such file or directory"},
        {"folder.cvn", "Is a directory"},
        {"pipe.cvn", "not a regular file"},
        {"huge.cvn", "larger than 1000000 bytes, too large for this program"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        desktop.calls.clear();
        mainForm().openFile(path(name));

        const auto errors = desktop.callsOf("showError");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].args,
            QStringList{"Cannot open file " + path(name) + ": " + QString::fromLatin1(reason)});
        EXPECT_EQ(errors[0].parent, &mainForm());
        EXPECT_EQ(mainForm().PageControl1->currentWidget(), mainForm().TabSheet1);
        EXPECT_TRUE(Pages::of(mainForm()) == startUp);
        EXPECT_TRUE(mainForm().isVisible());
    }
}

// A file picked by mistake (a shopping list) is not a button file: the seller is asked before any
// of it reaches a page, and No leaves every page, and what is remembered, as it was.
TEST_F(PageFilesTest, AFileNotShapedAsAButtonFileIsLoadedOnlyWhenTheSellerSaysSo)
{
    writeBytes(path("list.txt"), "Shopping list\r\nMilk\r\nBread\r\n");
    desktop.title = QStringLiteral("Quorvin");
    pagesA().writeTo(mainForm());
    // The counts in the question come from the files: the list has three lines, and a saved single
    // item has the 14 lines spelled out in the start-up test.
    const QString question = QStringLiteral(
        "\"list.txt\" does not look like a button file: it has 3 lines where a single-item button "
        "file has 14.\n\nLoad it all the same?");

    load(pages[0], path("list.txt")); // and No
    // No page has been picked here, unlike with Load. That the question is the same shows that a
    // file whose first line names no page is measured as a single-item file.
    mainForm().openFile(path("list.txt"));
    const auto asked = desktop.callsOf("ask");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].args, (QStringList{question, "Quorvin"}));
    EXPECT_EQ(asked[0].parent, &mainForm());
    EXPECT_EQ(asked[1].args, asked[0].args);
    EXPECT_TRUE(Pages::of(mainForm()) == pagesA());

    // Up to here no answer was queued, which counted as No; this one Yes serves the next load.
    desktop.askAnswers = {true};
    load(pages[0], path("list.txt"));
    // The e-mail address is the first line of a single-item file, so once the seller agrees, the
    // first line of the list lands in that field.
    EXPECT_EQ(mainForm().TabSheet1->readPage().email, "Shopping list");

    // A file that Save wrote is loaded without a question.
    desktop.calls.clear();
    writeBytes(path("saved.cvn"), buttonfile::savePage(filled::singleItemB()));
    load(pages[0], path("saved.cvn"));
    EXPECT_TRUE(desktop.callsOf("ask").empty());
    // Set B differs from what the list put on the page, so this proves that the saved file was
    // really loaded and not just left without a question.
    EXPECT_EQ(mainForm().TabSheet1->readPage(), filled::singleItemB());
}
