/*
 * Produces the HTML of an index page in three parts: a fixed start with the styles, one block per
 * button, and a fixed end. For a block, std::visit picks the details overload for the record's
 * page type, which returns labelled lines, and buttonIndexEntry turns these into a heading and a
 * list. The functions share no state, so the caller must join the parts in order: start, entries,
 * end.
 */
#include "buttons/ButtonIndex.h"

#include "buttons/PeriodUnit.h"
#include "table/CellValues.h"
#include "text/HtmlText.h"

#include <variant>
#include <vector>

namespace buttons {

namespace {

// "1.00 for 7 Day(s)", "9.99 every 1 Month(s)": what of it the record has.
std::string terms(
    std::string_view amount, std::string_view joint, std::string_view length, PeriodUnit unit)
{
    // Nothing at all gives an empty text, which drops the line from the index. A partly filled
    // period stays visible with its gaps named: length 7 in days without an amount gives "(no
    // amount) for 7 Day(s)".
    if (amount.empty() && length.empty() && periodUnitText(unit).empty())
        return {};
    std::string text = amount.empty() ? std::string("(no amount)") : std::string(amount);
    text += joint;
    text += length.empty() ? std::string_view("(no length)") : length;
    if (!periodUnitText(unit).empty()) {
        text += ' ';
        text += periodUnitText(unit);
    }
    return text;
}

// The record's lines for the index, as (label, value) pairs; empty values are left out.
struct Detail
{
    const char* label;
    std::string value;
};

// The first line carries the kind of button in its label and has no value; buttonIndexEntry relies
// on it being there, so every overload must start with one. The price is shown as typed, while the
// button's markup may carry it in the money reader's form.
std::vector<Detail> details(const SingleItemPage& page)
{
    return {{"Single item", {}}, {"Number", page.number}, {"Price", page.price}};
}

std::vector<Detail> details(const CartPage& page)
{
    return {{"Cart", {}}, {"Number", page.number}, {"Price", page.price}};
}

std::vector<Detail> details(const SubscriptionPage& page)
{
    std::vector<Detail> lines = {{"Subscription", {}}, {"Number", page.number},
        {"Trial 1", terms(page.trial1Amount, " for ", page.trial1Length, page.trial1Unit)},
        {"Trial 2", terms(page.trial2Amount, " for ", page.trial2Length, page.trial2Unit)},
        {"Regular", terms(page.regularAmount, " every ", page.regularLength, page.regularUnit)}};
    // A count that is asked for but empty gets a placeholder, since an empty value would be left
    // out and the limit would go unseen.
    if (page.stopAfter)
        lines.push_back({"Payments", page.paymentCount.empty() ? "(no count)" : page.paymentCount});
    return lines;
}

} // namespace

std::string buttonIndexStart()
{
    return "<!DOCTYPE html>\r\n"
           "<html>\r\n"
           "<head>\r\n"
           "<meta charset=\"windows-1252\">\r\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
           "<title>Buttons</title>\r\n"
           "<style>\r\n"
           "body { font: 16px/1.4 sans-serif; color: #222; background: #fff; margin: 0 auto;"
           " padding: 0 12px; max-width: 40em; }\r\n"
           ".button { border-bottom: 1px solid #ccc; padding: 12px 0; overflow-wrap: anywhere; "
           "}\r\n"
           ".button h2 { font-size: 1.2em; margin: 0 0 4px; }\r\n"
           ".kind { color: #555; font-size: 0.9em; text-transform: uppercase; }\r\n"
           "dl { display: grid; grid-template-columns: max-content 1fr; gap: 0 12px; margin: 4px "
           "0; }\r\n"
           "dt { color: #555; } dd { margin: 0; }\r\n"
           "img { max-width: 100%; }\r\n"
           "</style>\r\n"
           "</head>\r\n"
           "<body>\r\n"
           "<h1>Buttons</h1>\r\n";
}

std::string buttonIndexEntry(
    const ButtonPage& page, std::string_view fileStem, std::string_view markup)
{
    const std::string stem(fileStem);
    const std::vector<Detail> lines
        = std::visit([](const auto& record) { return details(record); }, page);
    // fileStem goes unchanged into the id and the links, while the item's name passes through
    // htmlText. The b in front keeps the id from starting with a digit when the stem is a number:
    // stem 12 gives b12.
    std::string entry = "<div class=\"button\" id=\"b" + stem + "\">\r\n<p class=\"kind\">"
        + lines.front().label + "</p>\r\n<h2>" + text::htmlText(itemName(page))
        + "</h2>\r\n<dl>\r\n";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].value.empty())
            entry += std::string("<dt>") + lines[i].label + "</dt><dd>"
                + text::htmlText(lines[i].value) + "</dd>\r\n";
    }
    entry += "</dl>\r\n";
    // The markup must not pass through htmlText, or the page would show the button's code instead
    // of a working button.
    entry += markup;
    entry += "\r\n<p><a href=\"" + stem + ".html\">" + stem + ".html</a> &middot; <a href=\"" + stem
        + ".cvn\">" + stem + ".cvn</a></p>\r\n</div>\r\n";
    return entry;
}

std::string buttonIndexEnd()
{
    return "</body>\r\n"
           "</html>\r\n";
}

} // namespace buttons
