#pragma once

// The files of one case of ButtonPostCheck.js, which serves the pages to headless Chromium and
// records what the browser posts:
//   <case>-plain.html, <case>-scrambled.html  the pages, in Windows-1252 like the markup unless
//                                             <case>.charset names another encoding; each
//                                             submits its button to /post/<case>-<kind>/...
//   <case>.charset                            the encoding the pages are served in
//   <case>.expect                             one line per field: name, a tab, the value's bytes
//                                             in hexadecimal, as the browser must post them (in
//                                             the pages' encoding)
//   <case>.window                             the window the form names as its target, empty
//                                             when the form posts in the frame it stands in
// and the values the cases type, which a button must post exactly as typed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace post_check {

// An Email that tries to close its attribute and add a second "business" field.
inline const std::string Hostile
    = R"(me@x.com"><input type="hidden" name="business" value="other@evil.example)";
// A name that a browser would read as "Tom" and the copyright sign if it stood raw.
inline const std::string Entity = "Tom&copy";
// Windows-1252: the euro sign, an en dash, the trade mark sign and typographic quotes.
inline const std::string Letters = "\x80 \x96 \x99 \x93quotes\x94";

// The window the cart's form posts into, which keeps the service's pages together in the
// browser. The single-item and subscription forms name none.
inline const std::string CartWindow = "quorvin";

using Fields = std::vector<std::pair<std::string, std::string>>; // name, bytes posted as typed

inline bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

inline std::string hexOf(const std::string& bytes)
{
    std::string hex;
    for (unsigned char byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        hex += pair;
    }
    return hex;
}

// Writes the case's four files into the folder; false when one cannot be written.
inline bool writeCase(const std::filesystem::path& folder, const std::string& name,
    const Fields& fields, const std::string& window, const std::string& plainPage,
    const std::string& scrambledPage, const std::string& charset = "windows-1252")
{
    std::string expect;
    for (const auto& [field, value] : fields)
        expect += field + "\t" + hexOf(value) + "\n";
    return writeFile(folder / (name + ".expect"), expect)
        && writeFile(folder / (name + ".window"), window)
        && writeFile(folder / (name + ".charset"), charset)
        && writeFile(folder / (name + "-plain.html"), plainPage)
        && writeFile(folder / (name + "-scrambled.html"), scrambledPage);
}

} // namespace post_check
