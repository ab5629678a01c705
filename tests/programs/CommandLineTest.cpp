// Both programs' command lines, run as processes without any display: no DISPLAY, no
// WAYLAND_DISPLAY and no QT_QPA_PLATFORM. A program that started its window system here would
// abort, and one that opened a window would not end, so an answer with the expected status
// shows that help, version and errors come without a window.

#include <Settings.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct ProcessResult
{
    int status = -1;
    QString out;
    QString err;
};

ProcessResult runWithoutDisplay(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.closeWriteChannel(); // standard input is empty
    ProcessResult run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

struct Case
{
    const char* program;
    QStringList arguments;
    int status;
    QString outContains; // empty: standard output stays empty
    QString errContains; // empty: standard error stays empty
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.program << ' ' << c.arguments.join(QLatin1Char(' ')).toStdString();
}

const QString Version = QString::fromUtf8(settings::Version);

class ProgramCommandLine : public testing::TestWithParam<Case>
{
};

TEST_P(ProgramCommandLine, AnswersWithoutAWindow)
{
    const Case& c = GetParam();
    const QString program = QString::fromUtf8(c.program);
    const ProcessResult run = runWithoutDisplay(program, c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    if (c.outContains.isEmpty())
        EXPECT_EQ(run.out, QString());
    else
        EXPECT_TRUE(run.out.contains(c.outContains)) << run.out.toStdString();
    if (c.errContains.isEmpty())
        EXPECT_EQ(run.err, QString());
    else
        EXPECT_TRUE(run.err.contains(c.errContains)) << run.err.toStdString();
}

const QString Hint = QStringLiteral("--help' for more information.");

INSTANTIATE_TEST_SUITE_P(Cases, ProgramCommandLine,
    testing::Values(
        // Help names the usage, the file argument and the options.
        Case{
            QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("[options] [FILE]"), {}},
        Case{QUORVIN_PROGRAM, {QStringLiteral("-h")}, 0, QStringLiteral("--version"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("ebay.html"), {}},
        // ... and ends with every command and its example.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0,
            QStringLiteral("Example: quorvin batch items.csv -o buttons"), {}},
        Case{QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0,
            QStringLiteral("Example: quorvin make lamp.cvn -o lamp.html"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("tessaly fill"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("tessaly batch"), {}},
        // The help of the batches states how long a record of a table may be.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("at most 1 MB"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("at most 1 MB"), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("tessaly check"), {}},
        // ... and the kinds of the page check's findings.
        Case{TESSALY_PROGRAM, {QStringLiteral("--help")}, 0, QStringLiteral("  off-site-link  "),
            {}},
        // tessaly check reads a page from standard input (here none: a clean empty page) and
        // needs no window either.
        Case{TESSALY_PROGRAM, {QStringLiteral("check"), QStringLiteral("-")}, 0, {}, {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("check")}, 2, {},
            QStringLiteral("tessaly: check takes one page or more")},
        Case{TESSALY_PROGRAM, {QStringLiteral("check"), QStringLiteral("/no/such/page.html")}, 1,
            {}, QStringLiteral("tessaly: Cannot open file /no/such/page.html")},
        // The version is the project's.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--version")}, 0,
            QStringLiteral("quorvin %1\n").arg(Version), {}},
        Case{TESSALY_PROGRAM, {QStringLiteral("-v")}, 0,
            QStringLiteral("tessaly %1\n").arg(Version), {}},
        // Qt's own options are not wrong here.
        Case{QUORVIN_PROGRAM,
            {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
            0, QStringLiteral("quorvin %1\n").arg(Version), {}},
        // A wrong command line: named on standard error, status 2.
        Case{QUORVIN_PROGRAM, {QStringLiteral("--bogus")}, 2, {},
            QStringLiteral("quorvin: Unknown option 'bogus'.\nTry 'quorvin ") + Hint},
        Case{TESSALY_PROGRAM, {QStringLiteral("-x")}, 2, {},
            QStringLiteral("tessaly: Unknown option 'x'.\nTry 'tessaly ") + Hint},
        Case{QUORVIN_PROGRAM, {QStringLiteral("-style")}, 2, {},
            QStringLiteral("Missing value after '-style'")},
        Case{QUORVIN_PROGRAM, {QStringLiteral("a.cvn"), QStringLiteral("b.cvn")}, 2, {},
            QStringLiteral("one button file at a time, not 2")},
        Case{TESSALY_PROGRAM, {QStringLiteral("page.html")}, 2, {},
            QStringLiteral("unexpected argument 'page.html'")}));

// The arguments as bytes, exactly as a shell hands them over: names that are not UTF-8 cannot be
// given through QProcess, which converts its arguments from text.
struct RawRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Standard output goes to `output` when given (/dev/full for a full disk).
RawRun runRaw(
    const char* program, const std::vector<std::string>& arguments, const std::string& output = {})
{
    static const QTemporaryDir streams;
    const std::string out = output.empty() ? streams.filePath("out").toStdString() : output;
    const std::string err = streams.filePath("err").toStdString();
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::execv(program, argv.data());
        ::_exit(127);
    }
    RawRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.out = output.empty() ? contentsOf(out) : std::string();
    run.err = contentsOf(err);
    return run;
}

bool exists(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// File names are bytes: one that is not UTF-8 is read, and written, under exactly its own name,
// and two names that differ only there stay two files.
TEST(ProgramFileNames, KeepTheBytesOfNamesThatAreNotUtf8)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/caf\xE9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    writeBytes(folder + "/lamp\xFD.cvn", ".cart\r\nshop@example.com\r\nLamp\r\n");
    const RawRun made = runRaw(
        QUORVIN_PROGRAM, {"make", folder + "/lamp\xFD.cvn", "-o", folder + "/lamp\xFD.html"});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_NE(contentsOf(folder + "/lamp\xFD.html").find("Lamp"), std::string::npos);

    writeBytes(folder + "/items\xFD.csv", "Name\nLamp\n");
    for (const std::string& out : {folder + "/out\xFD", folder + "/out\xFE"}) {
        const RawRun batch
            = runRaw(QUORVIN_PROGRAM, {"batch", folder + "/items\xFD.csv", "-o", out});
        EXPECT_EQ(batch.status, 0) << batch.err;
        EXPECT_TRUE(exists(out + "/001-Lamp.html"));
    }
    EXPECT_FALSE(exists(folder + "/out\xEF\xBF\xBD")); // U+FFFD, the name a decoder would make

    writeBytes(folder + "/page\xFD.html", "<h1>%name%</h1>");
    const RawRun filled = runRaw(TESSALY_PROGRAM,
        {"fill", folder + "/page\xFD.html", "--name", "Caf\xE9", "-o", folder + "/lamp\xFE.html"});
    EXPECT_EQ(filled.status, 0) << filled.err;
    // A value that is not UTF-8 is taken as the page's own 8-bit text.
    EXPECT_EQ(contentsOf(folder + "/lamp\xFE.html"), "<h1>Caf\xE9</h1>");
}

// A file name or a table's text in a message cannot put control characters on the terminal (an
// escape sequence, a NUL): they, and bytes that are not UTF-8, are shown escaped.
TEST(ProgramMessages, ShowControlCharactersEscaped)
{
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const RawRun missing = runRaw(QUORVIN_PROGRAM, {"make", base + "/\x1B[2Jx\xFD\n.cvn"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
        "quorvin: Cannot open file " + base
            + "/\\x1B[2Jx\\xFD\\x0A.cvn: No such file or directory\n");

    constexpr char Table[] = "Kind,Na\x1B]0;me\x07\nsingle\x81,x\na\0b,y\n";
    writeBytes(base + "/t\x07.csv", std::string(Table, sizeof Table - 1));
    const RawRun table = runRaw(QUORVIN_PROGRAM, {"batch", base + "/t\x07.csv", "-o", base + "/o"});
    EXPECT_EQ(table.status, 1);
    const std::string name = base + "/t\\x07.csv";
    EXPECT_EQ(table.err,
        name
            + ":1: column Na\\x1B]0;me\\x07: no such column: The columns are "
              "Kind, Email, Name, Number, Price, Success, Cancelled, Image, Shipping, Multiple, "
              "IncludeNote, NoteTitle, Background, Encrypt, Currency, Trial1Amount, Trial1Length, "
              "Trial1Unit, Trial2Amount, Trial2Length, Trial2Unit, RegularAmount, RegularLength, "
              "RegularUnit, StopAfter, PaymentCount.\n"
            + name
            + ":2: column Kind: \"single\\u0081\" is no kind of button: write single, "
              "subscription or cart\n"
            + name
            + ":3: column Kind: \"a\\x00b\" is no kind of button: write single, subscription or "
              "cart\n");
    EXPECT_EQ(table.err.find('\0'), std::string::npos);

    // A wrong command line quotes what was given, escaped as well.
    const RawRun wrong = runRaw(TESSALY_PROGRAM, {"page\x1B[2J\xFD.html"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.starts_with("tessaly: unexpected argument 'page\\x1B[2J\\xFD.html'\n"))
        << wrong.err;
    const RawRun unknown = runRaw(QUORVIN_PROGRAM, {"make", "x.cvn", "--\x1B[2J"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.starts_with("quorvin: Unknown option '\\x1B[2J'.\n")) << unknown.err;
}

// What a command writes to standard output must arrive: --help and --version into a full disk
// fail.
TEST(ProgramOutput, FailsWhenStandardOutputCannotBeWritten)
{
    const std::vector<std::pair<const char*, std::vector<std::string>>> runs = {
        {QUORVIN_PROGRAM, {"--help"}},
        {QUORVIN_PROGRAM, {"--version"}},
        {QUORVIN_PROGRAM, {"make", "--help"}},
        {TESSALY_PROGRAM, {"--help"}},
        {TESSALY_PROGRAM, {"fill", "--help"}},
    };
    for (const auto& [program, arguments] : runs) {
        SCOPED_TRACE(std::string(program) + " " + arguments.front());
        const RawRun run = runRaw(program, arguments, "/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(": cannot write to standard output"), std::string::npos) << run.err;
    }
}

// Qt's own options (-platform NAME, ...) may stand before a command, as before the window.
TEST(ProgramCommandLine, TakesQtOptionsBeforeACommand)
{
    const std::string corpus = QUORVIN_SOURCE_DIR "/fuzz/corpus/buttonfile/cart-full.cvn";
    const RawRun plain = runRaw(QUORVIN_PROGRAM, {"make", corpus});
    const RawRun withQt
        = runRaw(QUORVIN_PROGRAM, {"-platform", "offscreen", "-reverse", "make", corpus});
    EXPECT_EQ(withQt.status, 0) << withQt.err;
    EXPECT_EQ(withQt.out, plain.out);
    EXPECT_FALSE(plain.out.empty());

    QTemporaryDir dir;
    const std::string page = dir.filePath("page.html").toStdString();
    writeBytes(page, "<h1>%name%</h1>");
    const RawRun filled
        = runRaw(TESSALY_PROGRAM, {"-style=fusion", "fill", page, "--name", "Lamp", "-o", "-"});
    EXPECT_EQ(filled.status, 0) << filled.err;
    EXPECT_EQ(filled.out, "<h1>Lamp</h1>");
}

} // namespace
