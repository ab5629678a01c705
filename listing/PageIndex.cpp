/*
 * Builds an HTML index as strings that form a whole document only when joined in order: the start,
 * the entries, the end. The start leaves its html and body elements open for the end to close,
 * while an entry closes every element it opens. Nothing is remembered between calls, so the caller
 * decides the order of the entries. Names, links and findings go through text::htmlText before
 * they join the markup.
 */
#include "listing/PageIndex.h"

#include "table/CellValues.h"
#include "text/HtmlText.h"

namespace adpage {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view start)
{
    // Keeps text[i] below in range; an empty link also ends here.
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != start[i])
            return false;
    }
    return true;
}

// Only a picture the browser fetches from the web is shown: an index never runs or opens what a
// table's cell names otherwise.
bool isPictureAddress(std::string_view link)
{
    return startsWithNoCase(link, "https://") || startsWithNoCase(link, "http://");
}

} // namespace

std::string pageIndexStart()
{
    // The classes page, findings and clean are those pageIndexEntry writes, so a rename has to be
    // made in both.
    return "<!DOCTYPE html>\r\n"
           "<html>\r\n"
           "<head>\r\n"
           "<meta charset=\"utf-8\">\r\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
           "<title>Pages</title>\r\n"
           "<style>\r\n"
           "body { font: 16px/1.4 sans-serif; color: #222; background: #fff; margin: 0 auto;"
           " padding: 0 12px; max-width: 40em; }\r\n"
           ".page { border-bottom: 1px solid #ccc; padding: 12px 0; overflow-wrap: anywhere; }\r\n"
           ".page h2 { font-size: 1.2em; margin: 0 0 4px; }\r\n"
           ".page img { display: block; max-width: 100%; max-height: 240px; margin: 4px 0; }\r\n"
           ".findings { color: #8a4b00; margin: 4px 0; padding-left: 1.2em; }\r\n"
           ".clean { color: #2a6a2a; margin: 4px 0; }\r\n"
           "</style>\r\n"
           "</head>\r\n"
           "<body>\r\n"
           "<h1>Pages</h1>\r\n";
}

std::string pageIndexEntry(
    const AdSettings& settings, std::string_view fileName, std::span<const std::string> findings)
{
    const std::string file = text::htmlText(fileName);
    // Without the substitute, a nameless item's heading link would have no text to click.
    const std::string name
        = settings.itemName.empty() ? std::string("(no name)") : text::htmlText(settings.itemName);
    std::string entry
        = "<div class=\"page\">\r\n<h2><a href=\"" + file + "\">" + name + "</a></h2>\r\n";
    // The emptiness test comes first because front() on an empty vector is undefined. Later links
    // are not tried when the first is no web address.
    if (!settings.pictureLinks.empty() && isPictureAddress(settings.pictureLinks.front())) {
        entry += "<img src=\"" + text::htmlText(settings.pictureLinks.front()) + "\" alt=\""
            + text::htmlText(settings.itemName) + "\" loading=\"lazy\">\r\n";
    }
    entry += "<p><a href=\"" + file + "\">" + file + "</a></p>\r\n";
    if (findings.empty()) {
        entry += "<p class=\"clean\">The page check found nothing.</p>\r\n";
    } else {
        entry += "<ul class=\"findings\">\r\n";
        for (const std::string& finding : findings)
            entry += "<li>" + text::htmlText(finding) + "</li>\r\n";
        entry += "</ul>\r\n";
    }
    return entry + "</div>\r\n";
}

std::string pageIndexEnd()
{
    return "</body>\r\n"
           "</html>\r\n";
}

} // namespace adpage
