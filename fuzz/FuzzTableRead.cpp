// Feeds arbitrary bytes to the table reader as a file, and its records to both programs' row
// readers. Reading must always end with a verdict: records on lines that only grow, then either
// the end or an error with a line; every row is either a record or at least one named fault; and
// an accepted button, saved as a button file and loaded again, must come back equal.

#include "buttonfile/ButtonFile.h"
#include "buttonfile/ButtonTable.h"
#include "listing/AdTable.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template<typename Page, typename Load> void checkRoundTrip(const Page& page, Load load)
{
    const auto loaded = load(buttonfile::saveButtonFile(page), Page::startUp());
    check(loaded.accepted() && loaded.page == page);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream scan(bytes);
    const table::TableFormat format = table::detectFormat(scan);

    std::istringstream in(bytes);
    table::TableReader reader(in, format);
    table::Row row;
    if (!reader.next(row)) {
        // A table that cannot be read at all (UTF-16) is a fault of the whole file, line 0.
        check(!reader.error() || reader.error()->line >= 1
            || (format.unreadable && *reader.error() == *format.unreadable));
        return 0;
    }
    // A first row that names none of a table's columns refuses every row with its one fault.
    auto refusesEveryRow = [](const table::Faults& faults) {
        for (const table::RowError& fault : faults.listed()) {
            if (fault.column.empty() && fault.why.starts_with("the first row must name"))
                return true;
        }
        return false;
    };
    table::Faults errors;
    const buttonfile::ButtonTable buttons(row, errors);
    const bool buttonsRefused = refusesEveryRow(errors);
    table::Faults pageHeaderErrors;
    const adpage::AdTable pages(row, pageHeaderErrors);
    const bool pagesRefused = refusesEveryRow(pageHeaderErrors);
    std::size_t lastLine = row.line;
    while (reader.next(row)) {
        check(row.line > lastLine);
        lastLine = row.line;
        for (const table::Cell& cell : row.cells)
            check(format.encoding == table::Encoding::Utf8 || cell.problem.empty());

        std::size_t before = errors.count();
        const auto button = buttons.read(row, errors);
        check(button.has_value() != (errors.count() > before) || (!button && buttonsRefused));
        if (button) {
            if (const auto* page = std::get_if<buttons::SingleItemPage>(&*button))
                checkRoundTrip(*page, buttonfile::loadPage<buttons::SingleItemPage>);
            if (const auto* page = std::get_if<buttons::SubscriptionPage>(&*button))
                checkRoundTrip(*page, buttonfile::loadPage<buttons::SubscriptionPage>);
            if (const auto* page = std::get_if<buttons::CartPage>(&*button))
                checkRoundTrip(*page, buttonfile::loadPage<buttons::CartPage>);
        }
        before = errors.count();
        const auto settings = pages.read(row, errors);
        check(settings.has_value() != (errors.count() > before) || (!settings && pagesRefused));
        for (const table::RowError& error : errors.listed())
            check(error.line <= row.line);
        errors = {};
    }
    if (reader.error())
        check(reader.error()->line >= 1);
    return 0;
}
