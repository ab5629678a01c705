#include "buttons/ButtonIndex.h"

namespace buttons {

std::string htmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string buttonIndexStart()
{
    return "<!DOCTYPE html>\r\n"
           "<html>\r\n"
           "<head>\r\n"
           "<meta charset=\"windows-1252\">\r\n"
           "<title>Buttons</title>\r\n"
           "</head>\r\n"
           "<body>\r\n";
}

std::string buttonIndexEntry(
    std::string_view name, std::string_view fileStem, std::string_view markup)
{
    const std::string stem(fileStem);
    std::string entry = "<div class=\"button\" id=\"b" + stem + "\">\r\n<h2>" + htmlText(name)
        + "</h2>\r\n<p><a href=\"" + stem + ".html\">" + stem + ".html</a></p>\r\n";
    entry += markup;
    entry += "\r\n</div>\r\n";
    return entry;
}

std::string buttonIndexEnd()
{
    return "</body>\r\n"
           "</html>\r\n";
}

} // namespace buttons
