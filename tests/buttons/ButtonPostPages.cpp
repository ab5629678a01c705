// Writes pages for ButtonPostCheck.js (see PostCheckCase.h). Each case is one order button, once
// plain and once scrambled, on a page that submits it as soon as it is parsed. The form of
// <case>-<kind>.html posts to /post/<case>-<kind>/cgi-bin/webscr on the page's own server.
#include "tests/buttons/PostCheckCase.h"

#include "buttons/CartMarkup.h"
#include "buttons/CodeScrambler.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace post_check;

// The page of one button, which submits it once parsed. The cart's form posts into a window of
// its own name; the name gets the page's as a suffix, because all pages are loaded at once and
// a second post into the same window would cancel the first.
std::string page(const std::string& button, const std::string& id)
{
    return "<!DOCTYPE html><html><head><title>order button</title></head><body>" + button
        + "<script>const form = document.forms[0]; if (form.target) form.target += '-" + id
        + "'; form.submit();</script></body></html>";
}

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
    post_check::Fields fields;
    std::string window; // the form's target, empty when it posts in its own frame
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
                {"amount", ControlRange}},
            ""},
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
                {"a3", ControlRange}},
            ""},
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
                {"amount", ControlRange}},
            CartWindow},
    };

    buttons::CodeScrambler scrambler;
    for (const Case& c : cases) {
        const std::string plain = page(c.build("/post/" + c.name + "-plain"), c.name + "-plain");
        const std::string scrambled = page(
            scrambler.scramble(c.build("/post/" + c.name + "-scrambled")), c.name + "-scrambled");
        if (!post_check::writeCase(folder, c.name, c.fields, c.window, plain, scrambled)) {
            std::cerr << "cannot write " << (folder / c.name) << "\n";
            return 1;
        }
    }
    std::cout << cases.size() << " cases written to " << folder << "\n";
    return 0;
}
