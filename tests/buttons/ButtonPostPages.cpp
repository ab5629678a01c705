// Writes pages for ButtonPostCheck.js, which serves them to headless Chromium and records what
// the browser posts. Each case is one order button, once plain and once scrambled, on a page
// that submits it as soon as it is parsed:
//   <case>-plain.html, <case>-scrambled.html  the pages, in Windows-1252 like the markup
//   <case>.expect                             one line per field: name, a tab, the value's bytes
//                                             in hexadecimal, as the browser must post them
// The form of <case>-<kind>.html posts to /post/<case>-<kind>/cgi-bin/webscr on the page's own
// server.
#include "buttons/CartMarkup.h"
#include "buttons/CodeScrambler.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::string hexOf(const std::string& bytes)
{
    std::string hex;
    for (unsigned char byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        hex += pair;
    }
    return hex;
}

// The page of one button, which submits it once parsed. The cart's form posts into a window of
// its own name; the name gets the page's as a suffix, because all pages are loaded at once and
// a second post into the same window would cancel the first.
std::string page(const std::string& button, const std::string& id)
{
    return "<!DOCTYPE html><html><head><title>order button</title></head><body>" + button
        + "<script>const form = document.forms[0]; if (form.target) form.target += '-" + id
        + "'; form.submit();</script></body></html>";
}

// An Email that tries to close its attribute and add a second "business" field.
const std::string Hostile
    = R"(me@x.com"><input type="hidden" name="business" value="other@evil.example)";
// A name that a browser would read as "Tom" and the copyright sign if it stood raw.
const std::string Entity = "Tom&copy";
// Windows-1252: the euro sign, an en dash, the trade mark sign and typographic quotes.
const std::string Letters = "\x80 \x96 \x99 \x93quotes\x94";
// Every byte from 0x80 to 0x9F, the 27 letters and the 5 bytes without one, then a price.
const std::string ControlRange = [] {
    std::string bytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        bytes += static_cast<char>(b);
    return bytes + "5,00";
}();

struct Case
{
    std::string name;
    std::function<std::string(std::string_view base)> build;
    std::vector<std::pair<std::string, std::string>> fields; // posted as typed
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());

    const std::vector<Case> cases = {
        {"single",
            [](std::string_view base) {
                buttons::SingleItemPage p;
                p.email = Hostile;
                p.name = Entity;
                p.number = Letters;
                p.price = ControlRange;
                return buttons::BuildSingleItemMarkup(p, base);
            },
            {{"business", Hostile}, {"item_name", Entity}, {"item_number", Letters},
                {"amount", ControlRange}}},
        {"subscription",
            [](std::string_view base) {
                buttons::SubscriptionPage p;
                p.email = Hostile;
                p.name = Entity;
                p.number = Letters;
                p.regularAmount = ControlRange;
                return buttons::BuildSubscriptionMarkup(p, base);
            },
            {{"business", Hostile}, {"item_name", Entity}, {"item_number", Letters},
                {"a3", ControlRange}}},
        {"cart",
            [](std::string_view base) {
                buttons::CartPage p;
                p.email = Hostile;
                p.name = Entity;
                p.number = Letters;
                p.price = ControlRange;
                return buttons::BuildCartMarkup(p, base);
            },
            {{"business", Hostile}, {"item_name", Entity}, {"item_number", Letters},
                {"amount", ControlRange}}},
    };

    buttons::CodeScrambler scrambler;
    for (const Case& c : cases) {
        std::string expect;
        for (const auto& [name, value] : c.fields)
            expect += name + "\t" + hexOf(value) + "\n";
        const std::string plain = page(c.build("/post/" + c.name + "-plain"), c.name + "-plain");
        const std::string scrambled = page(
            scrambler.scramble(c.build("/post/" + c.name + "-scrambled")), c.name + "-scrambled");
        if (!writeFile(folder / (c.name + ".expect"), expect)
            || !writeFile(folder / (c.name + "-plain.html"), plain)
            || !writeFile(folder / (c.name + "-scrambled.html"), scrambled)) {
            std::cerr << "cannot write " << (folder / c.name) << "\n";
            return 1;
        }
    }
    std::cout << cases.size() << " cases written to " << folder << "\n";
    return 0;
}
