// Writes pages for tests/buttons/ButtonPostCheck.js from buttons that the quorvin program's batch
// command made: a table with one item of each kind, each once plain and once encrypted, goes
// through "quorvin batch"; each button it wrote is put on a page that submits it as soon as it
// is parsed, a Windows-1252 page and a UTF-8 page as most shops have today. The form must be
// addressed to the payment service; the page then sends it to the check's own server instead
// (/post/<page>/cgi-bin/webscr), and sends a form addressed anywhere else to an address the check
// does not accept. The files are those of tests/buttons/PostCheckCase.h. usage: batch_post_pages
// QUORVIN FOLDER
#include "tests/buttons/PostCheckCase.h"

#include <Settings.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using namespace post_check;

// post_check::Letters as the table holds them, in UTF-8.
const std::string LettersUtf8 = "\u20AC \u2013 \u2122 \u201Cquotes\u201D";
// A seller's item in a UTF-8 shop page: a dash and a pound sign, which its button must post as the
// page's UTF-8 though the button is made from Windows-1252 text.
const std::string ShopName = "Hand-thrown mug \u2014 sage green, \u00A312";

struct Case
{
    std::string name;
    bool utf8Page;   // pasted into a UTF-8 page, with the shop's name; else into a Windows-1252 one
    std::string row; // the table's columns after Encrypt, separated by semicolons
    std::string amountField;
    std::string amount;
    std::string window; // the form's target, empty when it posts in its own frame
    std::string currency{};
};

// The table is a German spreadsheet's export, separated by semicolons, and the batch runs under
// LANG=de_DE.UTF-8 (see CMakeLists.txt): "4,99" in euros posts as the service reads it.
const std::vector<Case> Cases = {
    {"tablesingle", false, "single;19.95;;;;", "amount", "19.95", ""},
    {"tablesubscription", false, "subscription;;9.99;1;M;", "a3", "9.99", ""},
    {"tablecart", false, "cart;19.95;;;;", "amount", "19.95", CartWindow},
    {"shopsingle", true, "single;19.95;;;;", "amount", "19.95", ""},
    {"shopsubscription", true, "subscription;;9.99;1;M;", "a3", "9.99", ""},
    {"shopcart", true, "cart;19.95;;;;", "amount", "19.95", CartWindow},
    {"eurosingle", false, "single;4,99;;;;EUR", "amount", "4.99", "", "EUR"},
    {"eurosubscription", true, "subscription;;9,99 \u20AC;1;M;eur", "a3", "9.99", "", "EUR"},
};

std::string csvQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int run(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0
        || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The button the batch wrote for row `number`: the one file NNN-<name>.html.
std::string buttonOf(const fs::path& made, int number)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d-", number);
    for (const auto& entry : fs::directory_iterator(made)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) == 0 && entry.path().extension() == ".html")
            return readAll(entry.path());
    }
    return {};
}

std::string page(const std::string& button, const std::string& id, bool utf8)
{
    const std::string service = std::string(settings::ServiceBaseUrl) + "/cgi-bin/webscr";
    return "<!DOCTYPE html><html><head>" + std::string(utf8 ? "<meta charset=\"utf-8\">" : "")
        + "<title>order button</title></head><body>" + button
        + "<script>const form = document.forms[0];\nform.action = form.getAttribute('action') === '"
        + service + "' ? '/post/" + id + "/cgi-bin/webscr' : '/not-the-service/" + id
        + "';\nif (form.target) form.target += '-" + id
        + "';\nform.submit();</script></body></html>";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " QUORVIN FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[2];
    fs::remove_all(folder);
    fs::create_directories(folder);

    std::string table = "Email;Name;Number;Encrypt;Kind;Price;RegularAmount;RegularLength;"
                        "RegularUnit;Currency\r\n";
    for (const Case& c : Cases) {
        for (const char* encrypt : {"no", "yes"})
            table += csvQuoted(Hostile) + ';' + csvQuoted(c.utf8Page ? ShopName : Entity) + ';'
                + LettersUtf8 + ';' + encrypt + ';' + c.row + "\r\n";
    }
    const fs::path made = folder / "made";
    if (!writeFile(folder / "items.csv", table)
        || run({argv[1], "batch", (folder / "items.csv").string(), "-o", made.string()}) != 0) {
        std::cerr << "quorvin batch failed on " << (folder / "items.csv").string() << '\n';
        return 1;
    }

    int number = 0;
    for (const Case& c : Cases) {
        std::string pages[2]; // plain, scrambled: the table's rows in that order
        for (const int k : {0, 1}) {
            const std::string button = buttonOf(made, ++number);
            if (button.empty()) {
                std::cerr << "no button for row " << number << " in " << made.string() << '\n';
                return 1;
            }
            pages[k] = page(button, c.name + (k == 0 ? "-plain" : "-scrambled"), c.utf8Page);
        }
        // What was typed, in the bytes of the page's encoding.
        Fields typed = c.utf8Page ? Fields{{"business", Hostile}, {"item_name", ShopName},
                           {"item_number", LettersUtf8}, {c.amountField, c.amount}}
                                  : Fields{{"business", Hostile}, {"item_name", Entity},
                                      {"item_number", Letters}, {c.amountField, c.amount}};
        if (!c.currency.empty())
            typed.push_back({"currency_code", c.currency});
        if (!writeCase(folder, c.name, typed, c.window, pages[0], pages[1],
                c.utf8Page ? "utf-8" : "windows-1252")) {
            std::cerr << "cannot write " << (folder / c.name).string() << '\n';
            return 1;
        }
    }
    return 0;
}
