// tessaly's commands against the window: fill gives the page Build Page writes for the same
// values, batch gives for every row the page the filler gives for its settings, and a table with
// faults writes nothing and names every fault.

#include "platform/Files.h"
#include "tests/tessaly/DesignerTestSupport.h"

#include "listing/Placeholders.h"
#include "listing/TemplateFill.h"
#include "pagecheck/PageCheck.h"
#include "tessaly/ColorSwatch.h"
#include "tessaly/Commands.h"
#include "tessaly/SkyButton.h"
#include "tessaly/StarterTemplates.h"
#include "tests/support/TranslatedWindows.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTabWidget>
#include <QToolButton>

#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// What one call of a command leaves behind. The two streams are kept apart because the tests also
// check which of them a text goes to: fill writes its page to out and its findings to err, while
// check writes its findings to out.
struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// Runs a command inside the test's own process, so a translation catalogue the test has installed
// applies to it. The program's name goes in front of the arguments, as it would on a real command
// line. No input stream is passed here; a test that feeds standard input calls runCommand itself.
Outcome run(const QStringList& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = adpage::commands::runCommand(QStringList{"tessaly"} + arguments, out, err);
    return {status, out.str(), err.str()};
}

// Every placeholder, and line breaks of all three kinds.
const QByteArray Template = "<html>\n<head><title>%name%</title></head>\n%body%\n"
                            "<h1>%name%</h1>\r\n<p>%description%</p>\r"
                            "<p>Shipping: %shipping%, condition: %condition%, mail %email%</p>\n"
                            "%picture% %picture% %picture%\n<a href=\"%auction%\">More</a>\n"
                            "%image%\n</body></html>";

} // namespace

// The expected page comes from the window, not from a literal: the form is filled in and built
// first, then fill gets the same values as options and must give the same bytes. A value changed
// on one side has to be changed on the other, and in both calls of fill.
TEST_F(DesignerTest, FillGivesThePageBuildPageWrites)
{
    const QString templatePath = writeFile("shop.htm", Template);
    adpage::TForm1& f = form1();
    typeText(f.Edit1, QString::fromUtf8("Caf\u00e9 \u20ac5"));
    f.Memo2->setPlainText(QString::fromUtf8("Line one\nLine <b>two</b> \u00bd"));
    QTest::keyClicks(f.Edit2, "Free");
    QTest::keyClicks(f.Edit3, "New");
    QTest::keyClicks(f.Edit4, "me@example.com");
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    f.CheckBox1->setChecked(true);
    QTest::keyClicks(f.Edit6, "back.png");
    f.CheckBox2->setChecked(true);
    QTest::keyClicks(f.Edit9, "top.jpg");
    // Each link is typed and then added with the button. Edit7 must be ready for a new entry after
    // the click: if a.jpg stayed in front of the second link, the window's page would no longer
    // match the separate --picture a.jpg and --picture b.jpg below.
    for (const char* link : {"a.jpg", "b.jpg"}) {
        QTest::keyClicks(f.Edit7, link);
        QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    }
    QTest::keyClicks(f.Edit8, "http://auctions.example/?u=me&x=1");
    // The answers are queued before the clicks and pair up in order with Shape1, Shape2 and
    // Shape3, which the options below repeat as background, text and link colour. Bytes under 16,
    // such as 0x0f and 1, 2, 3, show that each part is written with two digits: #12AB0F, #010203.
    desktop.colorAnswers = {QColor(255, 0, 0), QColor(0x12, 0xab, 0x0f), QColor(1, 2, 3)};
    QTest::mouseClick(f.Shape1, Qt::LeftButton);
    QTest::mouseClick(f.Shape2, Qt::LeftButton);
    QTest::mouseClick(f.Shape3, Qt::LeftButton);
    f.Edit5->setText(templatePath);
    QTest::mouseClick(f.CHButton1, Qt::LeftButton);
    const std::optional<QByteArray> built = output();
    // An assertion that stops the test, since built is dereferenced in the comparisons below.
    ASSERT_TRUE(built);

    // The colours are given in mixed case, #ff0000 but #12AB0F, while the window works from QColor
    // values, so the page must not depend on the case typed. The template has three %picture%
    // places for two links, which also compares what becomes of a place left over.
    const Outcome filled
        = run({"fill", templatePath, "--name", QString::fromUtf8("Caf\u00e9 \u20ac5"),
            "--description", QString::fromUtf8("Line one\nLine <b>two</b> \u00bd"), "--shipping",
            "Free", "--condition", "New", "--email", "me@example.com", "--background-image",
            "back.png", "--image", "top.jpg", "--picture", "a.jpg", "--picture", "b.jpg",
            "--auction", "http://auctions.example/?u=me&x=1", "--background-color", "#ff0000",
            "--text-color", "#12AB0F", "--link-color", "#010203"});
    EXPECT_EQ(filled.status, 0) << filled.err;
    EXPECT_EQ(filled.out, built->toStdString());

    // The same page into a file, with the description from a file (UTF-8, LF line breaks).
    const QString description = writeFile(
        "description.txt", QString::fromUtf8("Line one\nLine <b>two</b> \u00bd").toUtf8());
    // With -o the page goes to the file and standard output stays empty; the bytes in the file
    // must equal those the window built.
    const QString page = folder.filePath("page.html");
    const Outcome toFile = run({"fill", templatePath, "-o", page, "--name",
        QString::fromUtf8("Caf\u00e9 \u20ac5"), "--description-file", description, "--shipping",
        "Free", "--condition", "New", "--email", "me@example.com", "--background-image", "back.png",
        "--image", "top.jpg", "--picture", "a.jpg", "--picture", "b.jpg", "--auction",
        "http://auctions.example/?u=me&x=1", "--background-color", "#ff0000", "--text-color",
        "#12AB0F", "--link-color", "#010203"});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_TRUE(toFile.out.empty());
    EXPECT_EQ(platform::readFile(page), built->toStdString());
}

// Findings on a filled page are advice: they go to the error stream and leave the status at 0,
// unlike check, where a warning gives 1. Standard output therefore holds the page and nothing
// else, and can be piped on.
TEST_F(DesignerTest, FillPrintsWhatThePageCheckFindsAndStillSucceeds)
{
    const QString templatePath = writeFile("typo.htm", "<h1>%nmae%</h1>\n");
    // A name is given although the template has no place for it, which brings up the first
    // finding. That one concerns the page as a whole and has no line number; the misspelt
    // placeholder has one.
    const Outcome filled = run({"fill", templatePath, "--name", "Lamp"});
    EXPECT_EQ(filled.status, 0);
    // The unknown placeholder stays as it was written, and the template's lone LF comes out as CR
    // LF.
    EXPECT_EQ(filled.out, "<h1>%nmae%</h1>\r\n");
    // "-o -" is standard output too.
    EXPECT_EQ(run({"fill", templatePath, "--name", "Lamp", "-o", "-"}).out, filled.out);
    // A dash must not be taken for a file name, which would leave a file called "-" in the working
    // directory.
    EXPECT_FALSE(QFileInfo::exists("-"));
    EXPECT_EQ(filled.err,
        "-: placeholder-missing: The template has no %name%: the name of the item is not on the "
        "page\n"
        "-:1: placeholder-typo: %nmae% is not a placeholder and stays in the page as text: did "
        "you mean %name%? (template line 1)\n");

    // Into a file, the findings name it; the page's text is shown in the terminal's encoding.
    const QString withPicture
        = writeFile("picture.htm", "<h1>%nmae%</h1>\n<img src=\"%picture%\" alt=\"Lamp\">\n");
    const QString page = folder.filePath("typo.html");
    const Outcome toFile = run({"fill", withPicture, "-o", page, "--name", "Lamp", "--picture",
        QString::fromUtf8("http://pics.example/caf\u00e9.jpg")});
    EXPECT_EQ(toFile.status, 0);
    const std::string name = page.toStdString();
    EXPECT_EQ(toFile.err,
        name
            + ": placeholder-missing: The template has no %name%: the name of the item is not on "
              "the page\n"
            + name
            + ":1: placeholder-typo: %nmae% is not a placeholder and stays in the page as text: "
              "did you mean %name%? (template line 1)\n"
            + name
            + ":2: plain-http: The picture http://pics.example/caf\xC3\xA9.jpg uses plain http://: "
              "auction sites want https://\n");
}

// Three grades of result: a page without findings prints nothing and gives 0, notes are printed
// but still give 0, and a warning gives 1. The findings are what check is asked for, so they go to
// standard output.
TEST_F(DesignerTest, CheckPrintsTheFindingsOfEachPage)
{
    const QString clean = writeFile("clean.html", "<p>A fine lamp.</p>\n");
    const QString notes = writeFile("notes.html", "<p>A fine lamp.</p>\n<img src=\"lamp.jpg\">\n");
    const QString warnings = writeFile("warnings.html",
        "<p>Mail me: me@example.com</p>\r\n<a href=\"https://www.auction.example/me\">More</a>");
    EXPECT_EQ(run({"check", clean}).status, 0);
    EXPECT_EQ(run({"check", clean}).out, "");

    // The page without findings comes first and adds no line of its own; each printed line names
    // its page, so the output stays readable with several pages.
    const Outcome noted = run({"check", clean, notes});
    EXPECT_EQ(noted.status, 0); // notes do not count
    EXPECT_EQ(noted.out,
        notes.toStdString()
            + ":2: missing-alt: The picture lamp.jpg has no alt text: buyers who cannot see it "
              "learn nothing of it\n");
    EXPECT_EQ(noted.err, "");

    // The page with warnings comes first and the one with just a note last, so a status taken from
    // the last page alone would wrongly be 0. The findings follow the order of the arguments.
    const Outcome warned = run({"check", warnings, notes});
    EXPECT_EQ(warned.status, 1);
    EXPECT_EQ(warned.out,
        warnings.toStdString()
            + ":1: contact-details: The e-mail address me@example.com: auction sites do not allow "
              "contact details in a listing\n"
            + warnings.toStdString()
            + ":2: off-site-link: The link https://www.auction.example/me goes to "
              "www.auction.example: auction sites allow links only to their own pages, product "
              "videos and carriers\n"
            + notes.toStdString()
            + ":2: missing-alt: The picture lamp.jpg has no alt text: buyers who cannot see it "
              "learn nothing of it\n");

    // A page saved as Notepad's "Unicode" is read as a browser decodes it, on the lines it shows.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QString unicode = writeFile("unicode.html",
        utf16.encode(QStringLiteral(
            "<h1>Caf\u00E9</h1>\r\n<script>go()</script>\r\n"
            "<p>Call 030 1234567</p>\n<a href=\"https://caf\u00E9.example/\">x</a>")));
    const Outcome decoded = run({"check", unicode});
    EXPECT_EQ(decoded.status, 1);
    EXPECT_EQ(decoded.out,
        unicode.toStdString() + ":2: script: A script (<script>): auction sites remove scripts\n"
            + unicode.toStdString()
            + ":3: contact-details: The phone number 030 1234567: auction sites do not allow "
              "contact details in a listing\n"
            + unicode.toStdString()
            + ":4: off-site-link: The link https://caf\u00E9.example/ goes to caf\u00E9.example: "
              "auction sites allow links only to their own pages, product videos and carriers\n");

    // Given the auction site, its own pages are fine.
    const Outcome onSite = run({"check", "--auction", "https://auction.example/sch/me", warnings});
    EXPECT_EQ(onSite.status, 1);
    EXPECT_EQ(onSite.out,
        warnings.toStdString()
            + ":1: contact-details: The e-mail address me@example.com: auction sites do not allow "
              "contact details in a listing\n");
}

// Calls runCommand directly because it has to hand over an input stream, which run does not take.
// The unreadable page stands before the "-", so the script finding can appear only if check goes
// on after the failure.
TEST_F(DesignerTest, CheckReadsStandardInputAndGoesOnPastAPageItCannotRead)
{
    std::istringstream in("<script>x()</script>");
    std::ostringstream out;
    std::ostringstream err;
    const QString missing = folder.filePath("missing.html");
    const int status
        = adpage::commands::runCommand(QStringList{"tessaly", "check", missing, "-"}, out, err, in);
    EXPECT_EQ(status, 1);
    // Input from the stream is named "-" in the findings, with lines counted from 1 as in a file.
    EXPECT_EQ(out.str(), "-:1: script: A script (<script>): auction sites remove scripts\n");
    // Compared by its beginning, so that whatever follows the path is left open.
    EXPECT_TRUE(err.str().starts_with("tessaly: Cannot open file " + missing.toStdString()))
        << err.str();
}

// The two rows give different findings from the same template line. With an address filled in, the
// message quotes it and names %email% as its source; with an empty cell, a bare mailto: link
// remains and is reported as such. The findings are on the error stream and do not change the
// status.
TEST_F(DesignerTest, BatchPrintsTheFindingsOfEveryPage)
{
    const QString templatePath
        = writeFile("shop.htm", "<h1>%name%</h1>\n<a href=\"mailto:%email%\">Mail</a>\n");
    const QString table = writeFile("items.csv",
        "Name,Email\n"
        "Lamp,me@example.com\n"
        "Shade,\n");
    const QString out = folder.filePath("pages");
    const Outcome result = run({"batch", templatePath, table, "-o", out, "-q"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Without -q this stream would carry the line saying how many pages were written.
    EXPECT_EQ(result.out, ""); // -q: the findings, and no word of what was written
    EXPECT_EQ(result.err,
        QDir(out).filePath("001-Lamp.html").toStdString()
            + ":2: contact-details: The e-mail address me@example.com (from %email%): auction "
              "sites do not allow contact details in a listing\n"
            + QDir(out).filePath("002-Shade.html").toStdString()
            + ":2: contact-details: A mailto: link: auction sites do not allow contact details "
              "in a listing\n");
}

// Status 2 stands for a command line that is wrong in itself, 1 for a well-formed one whose value
// or file cannot be used, such as --text-color red or a template that does not exist.
TEST(TessalyCommandLine, WrongCommandLinesAndValuesGetTheirStatus)
{
    QTemporaryDir dir;
    // Creates an empty template, so that the rows naming it fail for the reason they are about and
    // not because the file cannot be opened.
    QFile(dir.filePath("t.html")).open(QIODevice::WriteOnly);
    const QString page = dir.filePath("t.html");
    // One row per command line. The rows with t.csv name a table that is never created, yet expect
    // status 2 and a message about the options: the command line is judged before the table is
    // opened. A new row without a language runs in English.
    struct
    {
        QStringList arguments;
        int status;
        // Compared with the start of the error text, so a row can stop early: "Cannot open file "
        // leaves out the path, which differs from run to run. A message ending in a line break
        // pins its last line completely.
        std::string message;
        const char* language = "en"; // the catalogue loaded; English without one
    } cases[] = {
        {{"fill"}, 2,
            "tessaly: fill takes one template\nTry 'tessaly --help' for more information.\n"},
        // In German the message is German; the options it names stay as they are.
        {{"fill"}, 2,
            "tessaly: fill nimmt eine Vorlage\nWeitere Informationen mit 'tessaly --help'.\n",
            "de"},
        {{"batch", page, "t.csv", "-o", "x", "--name", "a"}, 2,
            "tessaly: batch nimmt seine Werte aus der Tabelle, nicht --name\n", "de"},
        {{"check", page, "--name", "a"}, 2,
            "tessaly: check nimmt keine Werte außer --auction, nicht --name\n", "de"},
        {{"check", page, "--name", "a"}, 2,
            "tessaly: check takes no values but --auction, not --name\n"},
        {{"fill", page, "--description", "a", "--description-file", page}, 2,
            "tessaly: give --description or --description-file, not both"},
        {{"fill", page, "--name", "a", "--name", "b"}, 2, "tessaly: --name given more than once"},
        {{"fill", page, "--colour", "red"}, 2, "tessaly: Unknown option 'colour'."},
        {{"batch", page, "t.csv"}, 2, "tessaly: batch needs the output folder: -o DIR"},
        {{"batch", page, "t.csv", "-o", "x", "--name", "a"}, 2,
            "tessaly: batch takes its values from the table, not --name"},
        {{"batch", page, "t.csv", "-o", "x", "--description-file", page}, 2,
            "tessaly: batch takes its values from the table, not --description-file"},
        {{"fill", page, "--description-file", page, "--description-file", page}, 2,
            "tessaly: --description-file given more than once"},
        {{"fill", page, "-o", "a", "-o", "b"}, 2, "tessaly: -o given more than once"},
        {{"fill", page, "-q"}, 2, "tessaly: only batch takes -q\n"},
        {{"fill", page, "-o", ""}, 2, "tessaly: -o given an empty path"},
        {{"batch", page, "t.csv", "-o", "-"}, 2,
            "tessaly: batch writes into a folder, not to standard output: -o DIR"},
        {{"fill", page, "--text-color", "red"}, 1,
            "tessaly: --text-color: \"red\" is no colour: write #RRGGBB in hexadecimal digits\n"},
        {{"fill", dir.filePath("none.html")}, 1, "tessaly: Cannot open file "},
        {{"batch", page, dir.filePath("none.csv"), "-o", dir.filePath("out")}, 1,
            "tessaly: Cannot open file "},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a German catalogue lasts for one row; the English rows
        // that follow must not see it. It has to be in place before run is called, because the
        // message is made during the call.
        std::optional<translated_windows::Installed> language;
        if (std::string_view(c.language) != "en")
            language.emplace(translated_windows::catalogue("tessaly", c.language));
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.starts_with(c.message)) << result.err;
    }
    // The last row names this folder together with a table that cannot be opened: batch must fail
    // before it creates its output folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out")));
}

// The expected pages come from fillTemplate with settings written out by hand, so the test checks
// how cells turn into settings, not how the filler writes a page.
TEST_F(DesignerTest, BatchWritesThePageOfEveryRow)
{
    const QString templatePath = writeFile("shop.htm", Template);
    // Semicolons, a byte-order mark and CR LF, as a spreadsheet saves UTF-8.
    const QString table = writeFile("items.csv",
        "\xEF\xBB\xBFName;Description;Picture;BackgroundImage;LinkColor\r\n"
        "Lampe \xE2\x82\xAC;\"Sch\xC3\xB6n\r\nund gut\";a.jpg|b.jpg;bg.png;#00ff00\r\n"
        "Plain;;;;\r\n");
    const QString out = folder.filePath("pages");
    const Outcome result = run({"batch", templatePath, table, "-o", out});
    ASSERT_EQ(result.status, 0) << result.err;
    // The index is not counted: three files are in the folder, but the message speaks of 2 pages.
    EXPECT_EQ(result.out, "2 pages written to " + out.toStdString() + "\n");

    // What the first row has to turn into. The quoted cell keeps its CR LF inside the description,
    // and a.jpg|b.jpg is split at the bar into two links, in order.
    adpage::AdSettings first;
    first.itemName = "Lampe \u20AC";
    first.description = "Sch\u00F6n\r\nund gut";
    first.pictureLinks = {"a.jpg", "b.jpg"};
    // The table has no column for this switch; a filled BackgroundImage cell has to turn it on.
    first.useBackgroundImage = true;
    first.backgroundImage = "bg.png";
    // The cell says #00ff00, and the settings hold the colour in upper case.
    first.linkColor = "#00FF00";
    // The second row has a name and four empty cells. Empty cells must leave the settings at their
    // defaults, so nothing besides the name is set here.
    adpage::AdSettings second;
    second.itemName = "Plain";
    // File names start with the row's number in three digits. The space in the name becomes a
    // dash, and the euro sign is kept.
    EXPECT_EQ(platform::readFile(QDir(out).filePath("001-Lampe-\u20AC.html")),
        adpage::fillTemplate(Template.toStdString(), first));
    EXPECT_EQ(platform::readFile(QDir(out).filePath("002-Plain.html")),
        adpage::fillTemplate(Template.toStdString(), second));
    // The list is compared as a whole, so a stray extra file in the folder fails the test as well.
    EXPECT_EQ(QDir(out).entryList(QDir::Files),
        (QStringList{"001-Lampe-\u20AC.html", "002-Plain.html", "index.html"}));
}

// The index names each page as the seller wrote it (as text, never as markup), shows its first
// picture when that is a web address, links to it and lists what the check found in it.
TEST_F(DesignerTest, BatchIndexShowsEachPageWithItsPictureAndFindings)
{
    const QString templatePath = writeFile("shop.html",
        "<meta charset=\"utf-8\">\n<h1>%name%</h1>\n"
        "<img src=\"%picture%\" alt=\"\">\n<img src=\"%picture%\" alt=\"\">\n"
        "<p>%email%</p>");
    // The first name holds markup characters and a cup sign. In the file name, each run of
    // characters that cannot be kept becomes one dash: " <" and "> & " each shrink to "-", which
    // gives 001-Lamp-b-☕.html.
    const QString table = writeFile("items.csv",
        "Name,Picture,Email\n"
        "Lamp <b> & \xE2\x98\x95,https://example.com/a.jpg|https://example.com/b.jpg,\n"
        "Shade,shade.jpg|javascript:alert(1),me@example.com\n");
    const QString out = folder.filePath("pages");
    const Outcome result = run({"batch", templatePath, table, "-o", out, "-q"});
    ASSERT_EQ(result.status, 0) << result.err;

    const std::string index = platform::readFile(QDir(out).filePath("index.html"));
    EXPECT_TRUE(index.starts_with("<!DOCTYPE html>\r\n")) << index;
    EXPECT_NE(index.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Pieces are looked up instead of comparing the whole index, so other parts of it can change
    // freely. Within a piece, order and adjacency are fixed: the first allows one picture although
    // the row has two, and the second has the file link directly after the heading, with no
    // picture between them.
    for (const std::string part :
        {"<h2><a href=\"001-Lamp-b-\xE2\x98\x95.html\">Lamp &lt;b&gt; &amp; "
         "\xE2\x98\x95</a></h2>\r\n"
         "<img src=\"https://example.com/a.jpg\" alt=\"Lamp &lt;b&gt; &amp; \xE2\x98\x95\" "
         "loading=\"lazy\">\r\n"
         "<p><a href=\"001-Lamp-b-\xE2\x98\x95.html\">001-Lamp-b-\xE2\x98\x95.html</a></p>\r\n"
         "<p class=\"clean\">The page check found nothing.</p>\r\n",
            "<h2><a href=\"002-Shade.html\">Shade</a></h2>\r\n"
            "<p><a href=\"002-Shade.html\">002-Shade.html</a></p>\r\n<ul class=\"findings\">\r\n"
            "<li>4: javascript-address: ",
            "<li>5: contact-details: The e-mail address me@example.com (from %email%): auction "
            "sites do not allow contact details in a listing</li>\r\n",
            "</body>\r\n</html>\r\n"})
        EXPECT_NE(index.find(part), std::string::npos) << part << "\n---\n" << index;
    // No picture of the second page: its first address is no web address.
    EXPECT_EQ(index.find("<img src=\"shade.jpg"), std::string::npos) << index;
}

// The first data row has nothing wrong with it, and its page must still not be written: one fault
// anywhere in the table stops the whole batch.
TEST_F(DesignerTest, BatchWithAFaultyTableWritesNothing)
{
    const QString templatePath = writeFile("shop.htm", Template);
    const QString table = writeFile("items.csv",
        "Name,TextColor,Condition,Size\n"
        "Fine,#000000,,\n"
        "Odd,black,\"used\nwell\",\n");
    const QString out = folder.filePath("pages");
    const Outcome result = run({"batch", templatePath, table, "-o", out});
    EXPECT_EQ(result.status, 1);
    const std::string name = table.toStdString();
    // All three faults come out of one run, the header's first and then the row's in column order,
    // so a table can be put right in one go.
    EXPECT_EQ(result.err,
        name
            + ":1: column Size: no such column: The columns are Name, Description, Shipping, "
              "Condition, Email, Picture, Auction, BackgroundImage, Image, BackgroundColor, "
              "TextColor, LinkColor.\n"
            + name
            + ":3: column TextColor: \"black\" is no colour: write #RRGGBB in hexadecimal "
              "digits\n"
            + name + ":3: column Condition: a line break in a one-line field\n");
    // Even the output folder must be absent, which means the whole table is checked before
    // anything is created.
    EXPECT_FALSE(QFileInfo::exists(out));
}

// fill and batch write a page in its template's encoding, whatever the values come in: options,
// UTF-8 tables and Windows-1252 tables.
TEST_F(DesignerTest, FillAndBatchWriteThePageInItsTemplatesEncoding)
{
    const QByteArray utf8Template = "<meta charset=\"utf-8\"><title>%name%</title>"
                                    "<p>%shipping%</p><footer>\xC2\xA9</footer>";
    const QByteArray oldTemplate = "<title>%name%</title><p>%shipping%</p><footer>\xA9</footer>";
    const QString today = writeFile("today.html", utf8Template);
    const QString old = writeFile("old.html", oldTemplate);
    // The values are chosen for what Windows-1252 can hold: the pound sign is A3 and the long dash
    // 97, but the cup has no byte there.
    const QString shipping = QStringLiteral("\u00A32.70 \u2014 fast");
    const QString name = QStringLiteral("Teapot \u2615");

    const Outcome utf8Page = run({"fill", today, "--name", name, "--shipping", shipping});
    ASSERT_EQ(utf8Page.status, 0) << utf8Page.err;
    // The literal is broken off after \xA3 on purpose: a hex escape takes in all hex digits that
    // follow it, so the 2 of 2.70 would otherwise become part of the escape. The same split is
    // needed wherever this price appears as bytes.
    EXPECT_EQ(utf8Page.out,
        "<meta charset=\"utf-8\"><title>Teapot \xE2\x98\x95</title><p>\xC2\xA3"
        "2.70 \xE2\x80\x94 fast</p><footer>\xC2\xA9</footer>");
    const Outcome oldPage = run({"fill", old, "--name", name, "--shipping", shipping});
    ASSERT_EQ(oldPage.status, 0) << oldPage.err;
    // The cup, U+2615, is written as the character reference &#9749;, 0x2615 being 9749 in
    // decimal. The other characters become single bytes.
    EXPECT_EQ(oldPage.out,
        "<title>Teapot &#9749;</title><p>\xA3"
        "2.70 \x97 fast</p><footer>\xA9</footer>");

    // The same values from a UTF-8 table and from a Windows-1252 one.
    const QByteArray tables[] = {
        "Name,Shipping\nTeapot \xE2\x98\x95,\xC2\xA3"
        "2.70 \xE2\x80\x94 fast\n",
        "Name,Shipping\nTeapot &#9749;,\xA3"
        "2.70 \x97 fast\n",
    };
    // Two tables and two templates give four combinations. The Windows-1252 table has to spell the
    // cup as a reference, since its encoding has no byte for it.
    for (const QByteArray& table : tables) {
        SCOPED_TRACE(table.toStdString());
        const QString tablePath = writeFile("items.csv", table);
        for (const QString& templatePath : {today, old}) {
            const QString out = folder.filePath("pages");
            // Starts each round with no folder. A page left by an earlier round could have another
            // name and would then also match 001-*, and the count of one below would fail. In the
            // first round there is nothing to remove.
            QDir(out).removeRecursively();
            const Outcome batch = run({"batch", templatePath, tablePath, "-o", out});
            ASSERT_EQ(batch.status, 0) << batch.err;
            const QStringList pages = QDir(out).entryList({"001-*"}, QDir::Files);
            // Stops the test here if the page is missing, because at(0) needs a list that is not
            // empty.
            ASSERT_EQ(pages.size(), 1);
            const std::string written = platform::readFile(QDir(out).filePath(pages.at(0)));
            // The expected bytes are chosen by the template alone. The table's encoding plays no
            // part in the choice, and that is the rule under test.
            const bool utf8 = templatePath == today;
            EXPECT_NE(written.find(utf8 ? "\xC2\xA3"
                                          "2.70 \xE2\x80\x94 fast"
                                        : "\xA3"
                                          "2.70 \x97 fast"),
                std::string::npos)
                << written;
        }
    }
}

// --help, for the program and for fill, names the nine placeholders and what each becomes.
TEST(TessalyCommandLine, HelpListsThePlaceholders)
{
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"fill", "--help"}}) {
        const Outcome help = run(arguments);
        ASSERT_EQ(help.status, 0) << help.err;
        for (const adpage::PlaceholderText& placeholder : adpage::Placeholders) {
            // The two spaces in front are the indent of the list, so that a placeholder mentioned
            // in running text is less likely to be taken for its entry.
            const std::string line = "  " + std::string(placeholder.text);
            const std::size_t at = help.out.find(line);
            ASSERT_NE(at, std::string::npos) << line << " in\n" << help.out;
            // Cuts out the one help line, from its indent to the line break, so that the
            // explanation must stand beside its own placeholder and not just somewhere in the
            // help. The position has to be valid before this: substr throws when it starts at
            // npos.
            const std::string helpLine = help.out.substr(at, help.out.find('\n', at) - at);
            EXPECT_NE(helpLine.find(placeholder.becomes), std::string::npos) << helpLine;
        }
    }
}

// In English (the tests install the English catalogue, as the program does in an English locale)
// --help is the text it has always been, byte for byte.
TEST(TessalyHelp, InEnglishIsTheTextItWas)
{
    // The path is built from the source folder set at compile time, so the test does not depend on
    // the working directory.
    std::string expected
        = platform::readFile(QStringLiteral(QUORVIN_SOURCE_DIR "/tests/tessaly/help-en.txt"));
    const std::string folder = adpage::installedTemplatesFolder().toStdString();
    // The templates folder differs between machines, so the stored text has a mark in its place;
    // 11 is the length of @TEMPLATES@. One occurrence is replaced. If the mark were gone from the
    // file, replace would throw and the test would fail.
    expected.replace(expected.find("@TEMPLATES@"), 11, folder);
    EXPECT_EQ(adpage::commands::helpText().toStdString(), expected);
}

// In German the prose is German; command, option and column names, the placeholders, the
// finding kinds and the examples are as in English, and nothing the cores say is left in English.
TEST(TessalyHelp, InGermanKeepsTheNamesKindsAndExamples)
{
    // Stays installed until the end of the test, since both the help text and the coreHelp calls
    // further down depend on it.
    const translated_windows::Installed german(translated_windows::catalogue("tessaly", "de"));
    const Outcome help = run({"--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    // These pieces pin the layout as well as the words: indents, column gaps and the points where
    // examples are wrapped. A change to a translated sentence or to the wrapping has to be
    // repeated here.
    for (const char* kept : {"Aufruf: tessaly\n        tessaly fill TEMPLATE [-o PAGE] [options]",
             "Ohne Befehl öffnet tessaly sein Fenster.", "\nfill    Füllt die Vorlage",
             "\ncheck   Prüft Seiten", "\n          PAGE:LINE: KIND: text\n",
             "  %name%           der Name des Artikels\n",
             "          --background-color  #RRGGBB  die Hintergrundfarbe der Seite\n",
             "          BackgroundColor  #RRGGBB  die Hintergrundfarbe der Seite\n",
             "--picture           URL      die Adressen der Bilder",
             "Beispiel: tessaly fill template.html --name \"Desk lamp\" --picture\n"
             "                  https://example.com/lamp.jpg --text-color '#202020' -o lamp.html\n",
             "Beispiel: tessaly check listing.html --auction https://www.ebay.com/usr/me",
             "  picture-empty          Hinweis: weniger Bildlinks als %picture%-Stellen\n"}) {
        EXPECT_NE(help.out.find(kept), std::string::npos) << kept << " in\n" << help.out;
    }
    // Goes through allKinds instead of a fixed list, so a newly added kind is required in the help
    // without a change here. The line break and the spaces around the name make sure it heads an
    // entry.
    for (const adpage::Finding::Kind kind : adpage::allKinds()) {
        const std::string line = "\n  " + std::string(adpage::kindName(kind)) + "  ";
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
    for (const char* english : {"Usage:", "Example:", "Without a command", "A template is",
             "The table may be", "the item's name", "Exit status", "note:"}) {
        EXPECT_EQ(help.out.find(english), std::string::npos) << english << " in\n" << help.out;
    }
    // Collects the texts instead of stopping at the first, so that one failure names all that
    // still need a translation.
    std::vector<std::string_view> untranslated;
    // A text counts as untranslated when coreHelp gives it back unchanged. A translation that
    // happens to be spelled exactly like the English would therefore be reported too.
    auto look = [&](std::string_view english) {
        if (adpage::commands::coreHelp(english).toStdString() == english)
            untranslated.push_back(english);
    };
    for (const adpage::AdField& field : adpage::AdFields)
        look(field.help);
    for (const adpage::PlaceholderText& placeholder : adpage::Placeholders)
        look(placeholder.becomes);
    for (const adpage::Finding::Kind kind : adpage::allKinds())
        look(adpage::kindHelp(kind));
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);
}
