// quorvin's commands against the window: make gives what Make Button shows for a button file,
// batch writes for each row exactly what the builders and Save give for its record, and a table
// with faults writes nothing and names every fault.

#include "platform/Files.h"
#include "tests/quorvin/GeneratorWindowsFixture.h"
#include "tests/support/InChild.h"

#include "buttonfile/ButtonFile.h"
#include "buttonfile/ButtonTable.h"
#include "buttons/ButtonPage.h"
#include "buttons/CartMarkup.h"
#include "buttons/CodeScrambler.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"
#include "platform/Text.h"
#include "quorvin/Commands.h"
#include "quorvin/ResultForm.h"
#include "tests/support/TranslatedWindows.h"
#include "text/HtmlText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

Outcome run(const QStringList& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status
        = generator_ui::commands::runCommand(QStringList{"quorvin"} + arguments, out, err);
    return {status, out.str(), err.str()};
}

const QString Corpus = QStringLiteral(QUORVIN_SOURCE_DIR "/fuzz/corpus/buttonfile/");

} // namespace

// The window loads the file on the page the file belongs to and makes the button; make must give
// the same bytes. Every file starts a fresh window, as every make starts a fresh run.
TEST_F(GeneratorWindowsTest, MakeGivesWhatMakeButtonShowsForTheFile)
{
    struct
    {
        const char* file;
        int tab;
        const char* load;
        const char* make;
    } cases[] = {
        {"single-full.cvn", 0, "LoadButton", "MakeButton"},
        {"single-startup.cvn", 0, "LoadButton", "MakeButton"},
        {"headerless.cvn", 0, "LoadButton", "MakeButton"},
        {"subscription-full.cvn", 1, "Button2", "Button5"},
        {"subscription-odd-units.cvn", 1, "Button2", "Button5"},
        {"cart-full.cvn", 2, "Button8", "Button9"},
        {"cart-lf.cvn", 2, "Button8", "Button9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        windows = std::make_unique<generator_ui::GeneratorWindows>(desktop);
        windows->showMainWindow();
        mainForm().findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(c.tab);
        desktop.openAnswers.push_back(Corpus + c.file);
        desktop.askAnswers = {true}; // a file not shaped as Save writes it: load it all the same
        mainForm().findChild<QPushButton*>(QString::fromLatin1(c.load))->click();
        mainForm().findChild<QPushButton*>(QString::fromLatin1(c.make))->click();
        const std::string shown = platform::toWindows1252(resultForm().codeText());

        const Outcome made = run({"make", Corpus + c.file});
        EXPECT_EQ(made.status, 0) << made.err;
        EXPECT_EQ(made.out, shown);
    }
}

// "-o -" is standard output, as for other programs: no file of that name is made.
TEST(MakeCommand, WritesToStandardOutputForADash)
{
    const Outcome made = run({"make", Corpus + "cart-full.cvn", "-o", "-"});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, run({"make", Corpus + "cart-full.cvn"}).out);
    EXPECT_FALSE(QFileInfo::exists("-"));
}

// A file that cannot be a button file (a table given by mistake) still makes what Load would make
// of it, as before, with a warning on standard error; a button file makes no warning.
TEST(MakeCommand, WarnsOfAFileThatCannotBeAButtonFile)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("items.csv");
    const std::string bytes = "Kind,Name,Price\r\nsingle,Lamp,1.00\r\n";
    platform::writeFileAtomically(table, bytes);
    const Outcome made = run({"make", table});
    EXPECT_EQ(made.status, 0);
    EXPECT_EQ(made.out, buttons::buttonMarkup(buttonfile::loadButtonFile(bytes)));
    // The warning comes first; the button check's findings on what was read follow it.
    const std::string warning = "quorvin: warning: " + table.toStdString()
        + " does not look like a button file: it has 2 lines where a single-item button file has "
          "14\n";
    EXPECT_EQ(made.err.substr(0, warning.size()), warning);
    EXPECT_EQ(
        run({"make", Corpus + "subscription-full.cvn"}).err.find("warning:"), std::string::npos);
}

TEST(MakeCommand, EncryptsOnRequestAndWritesTheFile)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("lamp.html");
    const Outcome made = run({"make", Corpus + "single-startup.cvn", "--encrypt", "-o", out});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(made.out.empty());
    EXPECT_EQ(platform::readFile(out),
        buttons::CodeScrambler().scramble(
            buttons::BuildSingleItemMarkup(buttons::SingleItemPage::startUp())));
}

TEST(QuorvinCommandLine, WrongCommandLinesAndFilesGetTheirStatus)
{
    QTemporaryDir dir;
    {
        QFile huge(dir.filePath("huge.cvn"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_EQ(huge.write(QByteArray(1'000'001, '.')), 1'000'001);
    }
    struct
    {
        QStringList arguments;
        int status;
        const char* message;
        const char* language = "en"; // the catalogue loaded; English without one
    } cases[] = {
        {{"make"}, 2,
            "quorvin: make takes one button file\nTry 'quorvin --help' for more information.\n"},
        // In German the message is German; the options it names stay as they are.
        {{"make"}, 2,
            "quorvin: make nimmt eine Button-Datei\nWeitere Informationen mit 'quorvin --help'.\n",
            "de"},
        {{"make", "a.cvn", "--buttons", "b"}, 2, "quorvin: nur reconcile nimmt --buttons\n", "de"},
        {{"reconcile", "r.csv", "--strict"}, 2,
            "quorvin: reconcile schreibt keinen Button und nimmt kein --strict\n", "de"},
        {{"reconcile", "r.csv"}, 2, "quorvin: reconcile braucht die Buttons: --buttons PATH...\n",
            "de"},
        {{"reconcile", "--buttons", "b"}, 2, "quorvin: reconcile needs a payment report\n"},
        {{"make", "a.cvn", "b.cvn"}, 2, "quorvin: make takes one button file"},
        {{"make", "a.cvn", "--shiny"}, 2, "quorvin: Unknown option 'shiny'."},
        {{"batch", "t.csv"}, 2, "quorvin: batch needs the output folder: -o DIR"},
        {{"batch", "t.csv", "-o", "a", "-o", "b"}, 2, "quorvin: -o given more than once"},
        {{"make", dir.filePath("missing.cvn")}, 1, "quorvin: Cannot open file "},
        {{"make", dir.path()}, 1, "quorvin: Cannot open file "},
        // The window's limit: a file over 1,000,000 bytes is no button file.
        {{"make", dir.filePath("huge.cvn")}, 1, "quorvin: Cannot open file "},
        {{"batch", dir.filePath("missing.csv"), "-o", dir.filePath("out")}, 1,
            "quorvin: Cannot open file "},
        // An empty path names no file, and standard output is no folder.
        {{"make", "a.cvn", "-o", ""}, 2, "quorvin: -o given an empty path\nTry 'quorvin --help'"},
        {{"batch", "t.csv", "-o", ""}, 2, "quorvin: -o given an empty path\n"},
        {{"batch", "t.csv", "-o", "-"}, 2,
            "quorvin: batch writes into a folder, not to standard output: -o DIR\n"},
        // Every option is given once at most.
        {{"make", "a.cvn", "--encrypt", "--encrypt"}, 2, "quorvin: --encrypt given more than once"},
        {{"batch", "t.csv", "-o", "a", "--encrypt", "-encrypt"}, 2,
            "quorvin: --encrypt given more than once"},
        // Only a batch has anything to report and keep quiet.
        {{"make", "a.cvn", "-q"}, 2, "quorvin: only batch takes -q\n"},
    };
    for (const auto& c : cases) {
        std::optional<translated_windows::Installed> language;
        if (std::string_view(c.language) != "en")
            language.emplace(translated_windows::catalogue("quorvin", c.language));
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.starts_with(c.message)) << result.err;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out")));
}

// -o that names a file, or a folder that may not be written, gets the system's reason. As root,
// who may write anywhere, the command runs as an ordinary user.
TEST(BatchCommand, NamesWhyItsFolderCannotBeMade)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString table = dir.filePath("t.csv");
    platform::writeFileAtomically(table, "Name\nLamp\n");
    platform::writeFileAtomically(dir.filePath("plain"), "");
    ASSERT_TRUE(QDir().mkdir(dir.filePath("ro")));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("ro")).constData(), 0555), 0);
    const struct
    {
        QString folder;
        int error;
    } cases[] = {
        {dir.filePath("plain"), ENOTDIR},
        {dir.filePath("plain/sub"), ENOTDIR},
        {dir.filePath("ro/new/out"), EACCES},
    };
    for (const auto& c : cases) {
        const std::string said = inChild([&] {
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return std::string("cannot become an ordinary user");
            const Outcome result = run({"batch", table, "-o", c.folder});
            return std::to_string(result.status) + " " + result.err;
        });
        EXPECT_EQ(said,
            "1 quorvin: Cannot create folder " + c.folder.toStdString() + ": "
                + platform::systemReason(c.error).toStdString() + "\n");
    }
}

namespace {

// A table of every kind of row, in Windows-1252 (8-bit letters), with quoting that only a real
// CSV reader gets right, and the records the window would hold for its rows.
const std::string GoodTable
    = "Kind,Name,Email,Price,Image,Shipping,Encrypt,Trial1Amount,Trial1Length,Trial1Unit,"
      "RegularAmount,RegularLength,RegularUnit,StopAfter,PaymentCount,Background,Currency\r\n"
      "single,\"Caf\xE9 \"\"Deluxe\"\", large\",s@example.com,19.95 \x80,7,yes,,,,,,,,,,,eur\r\n"
      "cart,Lamp shade,s@example.com,4.50,https://example.com/shade.png,,yes,,,,,,,,,Black,\r\n"
      "subscription,Club <gold>,s@example.com,,2,,,1.00,7,D,9.99,1,Month(s),yes,12,,\r\n"
      "single,Second & last,s@example.com,1,,,true,,,,,,,,,,\r\n";

buttons::SingleItemPage firstRow()
{
    buttons::SingleItemPage page;
    page.name = "Caf\xE9 \"Deluxe\", large";
    page.email = "s@example.com";
    page.price = "19.95 \x80";
    page.currency = "EUR";
    page.image.control = "RadioButton7";
    page.shipping = true;
    return page;
}

buttons::CartPage secondRow()
{
    buttons::CartPage page;
    page.name = "Lamp shade";
    page.email = "s@example.com";
    page.price = "4.50";
    page.image.control = "RadioButton23";
    page.ownUrl = "https://example.com/shade.png";
    page.encrypt = true;
    page.background = buttons::Background::Black;
    return page;
}

buttons::SubscriptionPage thirdRow()
{
    buttons::SubscriptionPage page;
    page.name = "Club <gold>";
    page.email = "s@example.com";
    page.image.control = "RadioButton12";
    page.trial1Amount = "1.00";
    page.trial1Length = "7";
    page.trial1Unit = buttons::PeriodUnit::Days;
    page.regularAmount = "9.99";
    page.regularLength = "1";
    page.regularUnit = buttons::PeriodUnit::Months;
    page.stopAfter = true;
    page.paymentCount = "12";
    return page;
}

buttons::SingleItemPage fourthRow()
{
    buttons::SingleItemPage page;
    page.name = "Second & last";
    page.email = "s@example.com";
    page.price = "1";
    page.encrypt = true;
    return page;
}

} // namespace

TEST(BatchCommand, WritesWhatTheBuildersAndSaveGiveForEveryRow)
{
    QTemporaryDir dir;
    platform::writeFileAtomically(dir.filePath("items.csv"), GoodTable);
    const QString out = dir.filePath("out/buttons"); // created with its parent
    const Outcome result = run({"batch", dir.filePath("items.csv"), "-o", out});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "4 buttons written to " + out.toStdString() + "\n");
    // The price with a euro sign is read in the row's currency: no finding, and the button
    // carries 19.95 as the builders write it, the button file the price as the table has it.
    EXPECT_EQ(result.err, "");

    // The encrypted rows are scrambled in table order by one scrambler, as in one window's run.
    buttons::CodeScrambler scrambler;
    const std::string second
        = scrambler.scramble(text::asciiMarkup(buttons::BuildCartMarkup(secondRow())));
    const std::string fourth
        = scrambler.scramble(text::asciiMarkup(buttons::BuildSingleItemMarkup(fourthRow())));
    const struct
    {
        const char* stem;
        std::string markup;
        std::string file;
    } expected[] = {
        {"001-Caf\u00E9-Deluxe-large",
            text::asciiMarkup(buttons::BuildSingleItemMarkup(firstRow())),
            buttonfile::savePage(firstRow())},
        {"002-Lamp-shade", second, buttonfile::savePage(secondRow())},
        {"003-Club-gold", text::asciiMarkup(buttons::BuildSubscriptionMarkup(thirdRow())),
            buttonfile::savePage(thirdRow())},
        {"004-Second-last", fourth, buttonfile::savePage(fourthRow())},
    };
    QStringList names;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.stem);
        EXPECT_EQ(platform::readFile(QDir(out).filePath(QString(e.stem) + ".html")), e.markup);
        EXPECT_EQ(platform::readFile(QDir(out).filePath(QString(e.stem) + ".cvn")), e.file);
        names << QString(e.stem) + ".cvn" << QString(e.stem) + ".html";
    }
    names << "index.html";
    names.sort();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), names);

    // The page of all buttons declares its character set and holds every button as made, under
    // its name written as text.
    const std::string index = platform::readFile(QDir(out).filePath("index.html"));
    EXPECT_NE(index.find("<meta charset=\"windows-1252\">"), std::string::npos);
    for (const auto& e : expected)
        EXPECT_NE(index.find(e.markup), std::string::npos) << e.stem;
    EXPECT_NE(index.find("<h2>Caf\xE9 &quot;Deluxe&quot;, large</h2>"), std::string::npos);
    EXPECT_NE(index.find("<h2>Club &lt;gold&gt;</h2>"), std::string::npos);
}

// The button check's findings are listed per row, with the column of the field; --strict makes
// them faults of the table, so that nothing is written; a table without findings is written
// under --strict too.
TEST(BatchCommand, ListsTheButtonCheckPerRowAndStrictRefusesTheTable)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("t.csv");
    platform::writeFileAtomically(table,
        "Kind,Name,E-mail,Price\n"
        "single,Lamp,shop@example.com,\"4,99\"\n"
        "cart,Shade,shop@example.com,4.50\n"
        "single,,anna at example,1\n");
    const std::string name = table.toStdString();
    const std::vector<std::string> findings = {
        name
            + ":4: column Email: email-shape: \"anna at example\" is not an e-mail address: "
              "write it as name@example.com",
        name
            + ":4: column Name: name-missing: The name is empty: the buyer sees no name at "
              "checkout",
    };
    auto lines = [](const std::string& text) {
        std::vector<std::string> split;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            split.push_back(line);
        return split;
    };

    const QString advised = dir.filePath("advised");
    const Outcome written = run({"batch", table, "-o", advised});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(lines(written.err), findings);
    EXPECT_EQ(QDir(advised).entryList(QDir::Files).size(), 7);

    const QString strict = dir.filePath("strict");
    const Outcome refused = run({"batch", table, "-o", strict, "--strict"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(lines(refused.err), findings);
    EXPECT_FALSE(QDir(strict).exists());

    platform::writeFileAtomically(table, "Kind,Name,Email,Price\nsingle,Lamp,s@example.com,4.99\n");
    const Outcome clean = run({"batch", table, "-o", strict, "--strict"});
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.err, "");
    EXPECT_TRUE(QFile::exists(QDir(strict).filePath("001-Lamp.html")));
}

TEST(MakeCommand, StrictTakesTheButtonCheckAsErrors)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("startup.html");
    // A new page has no e-mail address and no name.
    const Outcome refused = run({"make", Corpus + "single-startup.cvn", "--strict", "-o", out});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(": email-missing: "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("quorvin: --strict: no button made\n"), std::string::npos);
    EXPECT_FALSE(QFile::exists(out));
    const Outcome made = run({"make", Corpus + "single-startup.cvn", "-o", out});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.err.find(": email-missing: "), std::string::npos) << made.err;
    EXPECT_TRUE(QFile::exists(out));
}

TEST(BatchCommand, EncryptOptionScramblesEveryButtonAndMarksItsFile)
{
    QTemporaryDir dir;
    platform::writeFileAtomically(dir.filePath("t.csv"), "Name,Kind\nA,single\nB,cart\n");
    // -q keeps the batch from saying what it wrote.
    const Outcome quiet
        = run({"batch", dir.filePath("t.csv"), "-o", dir.path(), "--encrypt", "-q"});
    ASSERT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "");
    buttons::SingleItemPage a;
    a.name = "A";
    a.encrypt = true;
    buttons::CartPage b;
    b.name = "B";
    b.encrypt = true;
    buttons::CodeScrambler scrambler;
    EXPECT_EQ(platform::readFile(dir.filePath("001-A.html")),
        scrambler.scramble(buttons::BuildSingleItemMarkup(a)));
    EXPECT_EQ(platform::readFile(dir.filePath("002-B.html")),
        scrambler.scramble(buttons::BuildCartMarkup(b)));
    EXPECT_EQ(platform::readFile(dir.filePath("002-B.cvn")), buttonfile::savePage(b));
}

TEST(BatchCommand, ATableWithFaultsWritesNothingAndNamesEveryFault)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("bad.csv");
    platform::writeFileAtomically(table,
        "Kind,Name,Image,Shipping,RegularUnit,Multiple\n"
        "single,Good one,1,yes,,\n"
        "gift,Odd,,,,\n"
        "single,Lamp,10,maybe,,\n"
        "cart,Shade,2,,,yes\n"
        "subscription,\"Club\n\xE2\x98\x95\",3,,Fortnight,\n"
        "single,Fine again,https://example.com/a.png,no,,\n");
    // An existing folder with a file of a name the batch would write: both stay as they were.
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    platform::writeFileAtomically(QDir(out).filePath("001-Good-one.html"), "old");

    const Outcome result = run({"batch", table, "-o", out});
    EXPECT_EQ(result.status, 1);
    const std::string name = table.toStdString();
    EXPECT_EQ(result.err,
        name
            + ":3: column Kind: \"gift\" is no kind of button: write single, subscription or cart\n"
            + name
            + ":4: column Image: \"10\" is neither an image of this kind of button (1 to 8) "
              "nor an http:// or https:// address\n"
            + name
            + ":4: column Shipping: \"maybe\" is no flag: write yes or no (or 1/0, true/false)\n"
            + name + ":5: column Multiple: a cart button has no such field; leave it empty\n" + name
            + ":6: column Name: the character \"\xE2\x98\x95\" (U+2615) cannot go into a "
              "button, which holds only Western European letters and signs: leave it out or "
              "write it in words\n"
            + name
            + ":6: column RegularUnit: \"Fortnight\" is no unit: write Day(s), Week(s), "
              "Month(s), Year(s) or D, W, M, Y\n");
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{"001-Good-one.html"});
    EXPECT_EQ(platform::readFile(QDir(out).filePath("001-Good-one.html")), "old");

    // A fault of the quoting stops the reading there; the faults before it are still listed.
    platform::writeFileAtomically(table, "Kind,Name\nsingle,ok\nshelf,x\nsingle,\"open\n");
    const Outcome quoting = run({"batch", table, "-o", dir.filePath("never")});
    EXPECT_EQ(quoting.status, 1);
    EXPECT_EQ(quoting.err,
        name
            + ":3: column Kind: \"shelf\" is no kind of button: write single, subscription or "
              "cart\n"
            + name + ":4: a quoted value is not closed: its closing quote is missing\n");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("never")));

    platform::writeFileAtomically(table, "");
    EXPECT_EQ(run({"batch", table, "-o", out}).err,
        name + ":1: the table is empty: its first row must name the columns\n");
}

// A table whose every row has a fault: the first hundred are listed, the rest counted, and
// nothing is written.
TEST(BatchCommand, ListsTheFirstHundredFaultsAndCountsTheRest)
{
    QTemporaryDir dir;
    std::string bytes = "Kind,Name,Price\n";
    for (int row = 0; row < 300; ++row)
        bytes += "lamp,Lamp " + std::to_string(row) + ",1.00\n";
    platform::writeFileAtomically(dir.filePath("lamps.csv"), bytes);
    const QString out = dir.filePath("out");
    const Outcome result = run({"batch", dir.filePath("lamps.csv"), "-o", out});
    EXPECT_EQ(result.status, 1);
    const std::string name = dir.filePath("lamps.csv").toStdString();
    const std::string fault
        = ": column Kind: \"lamp\" is no kind of button: write single, subscription or cart\n";
    EXPECT_TRUE(result.err.starts_with(name + ":2" + fault)) << result.err.substr(0, 300);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 101);
    EXPECT_TRUE(
        result.err.ends_with(name + ":101" + fault + "\xE2\x80\xA6 and 200 more in 200 rows\n"))
        << result.err.substr(result.err.size() - std::min<std::size_t>(result.err.size(), 300));
    EXPECT_FALSE(QFileInfo::exists(out));
}

// A spreadsheet's title row above the header is said once, with what the first row must be,
// not as a fault for every value below it.
TEST(BatchCommand, SaysOnceThatTheFirstRowMustNameTheColumns)
{
    QTemporaryDir dir;
    std::string bytes = "My shop's items,,\nKind,Name,Price\n";
    for (int row = 0; row < 300; ++row)
        bytes += "single,Lamp " + std::to_string(row) + ",1.00\n";
    platform::writeFileAtomically(dir.filePath("titled.csv"), bytes);
    const QString out = dir.filePath("out");
    const Outcome result = run({"batch", dir.filePath("titled.csv"), "-o", out});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
        dir.filePath("titled.csv").toStdString()
            + ":1: the first row must name the columns, and this one names none of them: delete "
              "any title rows above the column names. The columns are Kind, Email, Name, Number, "
              "Price, Success, Cancelled, Image, Shipping, Multiple, IncludeNote, NoteTitle, "
              "Background, Encrypt, Currency, Trial1Amount, Trial1Length, Trial1Unit, "
              "Trial2Amount, "
              "Trial2Length, Trial2Unit, RegularAmount, RegularLength, RegularUnit, StopAfter, "
              "PaymentCount.\n");
    EXPECT_FALSE(QFileInfo::exists(out));
}

// An unknown column, as a seller writing in another language names one, is listed with the
// columns there are and the one it most likely means.
TEST(BatchCommand, AnUnknownColumnIsListedWithTheColumnsAndTheNearestOne)
{
    QTemporaryDir dir;
    platform::writeFileAtomically(
        dir.filePath("preis.csv"), std::string("Kind,Name,Preis\nsingle,Lamp,4.99\n"));
    const Outcome result = run({"batch", dir.filePath("preis.csv"), "-o", dir.filePath("out")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
        dir.filePath("preis.csv").toStdString()
            + ":1: column Preis: no such column: did you mean Price? The columns are Kind, Email, "
              "Name, Number, Price, Success, Cancelled, Image, Shipping, Multiple, IncludeNote, "
              "NoteTitle, Background, Encrypt, Currency, Trial1Amount, Trial1Length, Trial1Unit, "
              "Trial2Amount, Trial2Length, Trial2Unit, RegularAmount, RegularLength, RegularUnit, "
              "StopAfter, PaymentCount.\n");
}

// The program itself: the commands run without a display, with the statuses and streams a script
// relies on.
TEST(QuorvinProgram, RunsCommandsWithoutAWindow)
{
    QTemporaryDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    const auto start = [&](const QStringList& arguments) {
        program.start(QStringLiteral(QUORVIN_EXECUTABLE), arguments);
        EXPECT_TRUE(program.waitForFinished(30000));
        return program.exitCode();
    };

    EXPECT_EQ(start({"make", Corpus + "cart-full.cvn"}), 0);
    const Outcome made = run({"make", Corpus + "cart-full.cvn"});
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), made.out);

    EXPECT_EQ(start({"make", "--help"}), 0);
    const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_TRUE(help.contains("quorvin make FILE.cvn") && help.contains("Example: quorvin batch"));

    EXPECT_EQ(start({"batch"}), 2);
    EXPECT_TRUE(program.readAllStandardError().startsWith("quorvin: batch takes one table"));
    EXPECT_EQ(start({"make", dir.filePath("none.cvn")}), 1);
}

// Tables as a spreadsheet program saved them (spreadsheet/export.sh made them from items.fods):
// UTF-8 with semicolons, the same with a byte-order mark, and Windows-1252 with commas. All three
// give the same buttons.
TEST(BatchCommand, ReadsSpreadsheetExportsInEveryEncoding)
{
    const QString exports = QStringLiteral(QUORVIN_SOURCE_DIR "/tests/quorvin/spreadsheet/");
    QTemporaryDir dir;
    const std::string utf8 = platform::readFile(exports + "items-utf8-semicolon.csv");
    ASSERT_NE(utf8.find(';'), std::string::npos);
    platform::writeFileAtomically(dir.filePath("bom.csv"), "\xEF\xBB\xBF" + utf8);

    buttons::SingleItemPage first;
    first.name = "Caf\xE9 \"Deluxe\"; large, 20 \x80";
    first.price = "19,95";
    first.image.control = "RadioButton3";
    first.shipping = true;
    buttons::CartPage second;
    second.name = "Lampenschirm gro\xDF";
    second.price = "4.50";
    second.image.control = "RadioButton23";
    second.ownUrl = "https://example.com/shade.png";

    for (const QString& table : {exports + "items-utf8-semicolon.csv", dir.filePath("bom.csv"),
             exports + "items-windows-1252.csv"}) {
        SCOPED_TRACE(table.toStdString());
        const QString out = dir.filePath(QFileInfo(table).baseName());
        const Outcome result = run({"batch", table, "-o", out});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(QDir(out).entryList(QDir::Files),
            (QStringList{"001-Caf\u00E9-Deluxe-large-20-\u20AC.cvn",
                "001-Caf\u00E9-Deluxe-large-20-\u20AC.html", "002-Lampenschirm-gro\u00DF.cvn",
                "002-Lampenschirm-gro\u00DF.html", "index.html"}));
        EXPECT_EQ(
            platform::readFile(out + QStringLiteral("/001-Caf\u00E9-Deluxe-large-20-\u20AC.html")),
            text::asciiMarkup(buttons::BuildSingleItemMarkup(first)));
        EXPECT_EQ(
            platform::readFile(out + QStringLiteral("/001-Caf\u00E9-Deluxe-large-20-\u20AC.cvn")),
            buttonfile::savePage(first));
        EXPECT_EQ(platform::readFile(out + QStringLiteral("/002-Lampenschirm-gro\u00DF.html")),
            text::asciiMarkup(buttons::BuildCartMarkup(second)));
        EXPECT_EQ(platform::readFile(out + QStringLiteral("/002-Lampenschirm-gro\u00DF.cvn")),
            buttonfile::savePage(second));
    }
}

namespace {

// Sets the locale variables the commands read for the life of the object.
class LocaleEnvironment
{
public:
    explicit LocaleEnvironment(const char* lang)
    {
        for (const char* name : Names) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        qputenv("LANG", lang);
    }
    ~LocaleEnvironment()
    {
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

private:
    static constexpr const char* Names[] = {"LC_ALL", "LC_NUMERIC", "LC_MONETARY", "LANG"};
    struct Saved
    {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

} // namespace

// A German spreadsheet's export, semicolons and decimal commas: under de_DE "4,99" in euros is
// written 4.99 with its currency, and "4.999" is 4999.00; under en_US "4,999" is 4999.00. An
// amount that cannot be read, or a currency the service does not take, is a fault of the table:
// nothing is written and the batch fails, where it once wrote unpayable buttons and said so.
TEST(BatchCommand, ReadsAmountsByTheLocaleAndRefusesATableWithAnUnreadableOne)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("preise.csv");
    platform::writeFileAtomically(table,
        "Kind;Name;Email;Price;Currency\n"
        "single;Lampe;shop@example.com;4,99;EUR\n"
        "cart;Schirm;shop@example.com;4.999;eur\n");
    // The markup from its amount to the input after the currency.
    const auto amountAndCurrency = [](const QString& file) {
        const std::string markup = platform::readFile(file);
        const std::size_t from = markup.find("name=\"amount\"");
        const std::size_t to = markup.find("name=\"return\"");
        return from < to && to != std::string::npos ? markup.substr(from, to - from + 13) : markup;
    };
    {
        const LocaleEnvironment german("de_DE.UTF-8");
        const Outcome made = run({"batch", table, "-o", dir.filePath("de")});
        ASSERT_EQ(made.status, 0) << made.err;
        EXPECT_EQ(made.err, "");
        EXPECT_EQ(amountAndCurrency(dir.filePath("de/001-Lampe.html")),
            "name=\"amount\" value=\"4.99\"> <input type=\"hidden\" name=\"currency_code\" "
            "value=\"EUR\"><input type=\"hidden\" name=\"return\"");
        EXPECT_EQ(amountAndCurrency(dir.filePath("de/002-Schirm.html")),
            "name=\"amount\" value=\"4999.00\"> <input type=\"hidden\" name=\"currency_code\" "
            "value=\"EUR\"><input type=\"hidden\" name=\"return\"");
    }
    {
        const LocaleEnvironment american("en_US.UTF-8");
        const Outcome refused = run({"batch", table, "-o", dir.filePath("us")});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err,
            table.toStdString()
                + ":3: column Price: \"4.999\" has 3 decimals: Euro amounts have at most 2\n");
        EXPECT_FALSE(QDir(dir.filePath("us")).exists());
    }
    platform::writeFileAtomically(table,
        "Kind;Name;Email;Price;Currency\n"
        "single;Lampe;shop@example.com;1,234;\n"
        "single;Teller;shop@example.com;1500,50;JPY\n"
        "single;Becher;shop@example.com;2;Taler\n");
    const LocaleEnvironment plain("C");
    const Outcome refused = run({"batch", table, "-o", dir.filePath("c")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
        table.toStdString()
            + ":2: column Price: \"1,234\" is 1234 where \",\" groups thousands and 1.234 where it "
              "marks decimals: write the amount without grouping, with a point before its "
              "decimals\n"
            + table.toStdString()
            + ":3: column Price: \"1500,50\" has decimals: Japanese Yen amounts have none\n"
            + table.toStdString()
            + ":4: column Currency: \"Taler\" is no currency the service takes: write its ISO "
              "code, such as EUR\n");
    EXPECT_FALSE(QDir(dir.filePath("c")).exists());
}

namespace {

std::string sourceFile(const char* path)
{
    return platform::readFile(QStringLiteral(QUORVIN_SOURCE_DIR "/") + QString::fromLatin1(path));
}

} // namespace

// In English (the tests install the English catalogue, as the program does in an English locale)
// --help is the text it has always been, byte for byte.
TEST(QuorvinHelp, InEnglishIsTheTextItWas)
{
    const std::string expected = sourceFile("tests/quorvin/help-en.txt");
    EXPECT_EQ(generator_ui::commands::helpText().toStdString(), expected);
}

// In German the prose is German; command, option and column names, the finding kinds and the
// examples are as in English, and no column's help is left in English.
TEST(QuorvinHelp, InGermanKeepsTheNamesAndTheExamples)
{
    const translated_windows::Installed german(translated_windows::catalogue("quorvin", "de"));
    const Outcome help = run({"--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    for (const char* kept : {"Aufruf: quorvin [FILE.cvn]",
             "        quorvin batch TABLE.csv -o DIR [--encrypt] [--strict] [-q]",
             "Ohne Befehl öffnet quorvin sein Fenster.", "\nmake    Schreibt das Markup",
             "\nreconcile\n        Prüft die Zahlungen", "--strict", "-o OUT", "--buttons",
             "\"FILE: KIND: text\"", "\"REPORT:LINE: KIND: text\"",
             "Beispiel: quorvin make lamp.cvn -o lamp.html",
             "Beispiel: quorvin reconcile Download.CSV --buttons buttons/ items.csv",
             "\n          mit items.csv:\n            Kind,Name,Price,Email,Image\n",
             "          price-differs     der bezahlte Stückpreis",
             "          pending           die Zahlung ist noch nicht abgeschlossen",
             "          Trial1Unit     D/W/M/Y      die Einheit des ersten Probezeitraums "
             "(subscription)\n",
             "        Die Tabelle kann UTF-8 oder Windows-1252 sein",
             "die ersten 100 vollständig"}) {
        EXPECT_NE(help.out.find(kept), std::string::npos) << kept << " in\n" << help.out;
    }
    for (const char* english : {"Usage:", "Example:", "Without a command", "Writes the markup",
             "The table may be", "the item's name", "Exit status"}) {
        EXPECT_EQ(help.out.find(english), std::string::npos) << english << " in\n" << help.out;
    }
    std::vector<std::string> untranslated;
    buttonfile::ButtonTable::columnsHelp("", [&](std::string_view english) {
        if (generator_ui::commands::coreHelp(english).toStdString() == english)
            untranslated.emplace_back(english);
        return std::string(english);
    });
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);
}
