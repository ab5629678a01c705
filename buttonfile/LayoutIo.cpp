/*
 * Each reader here consumes exactly one line, even when its text matches nothing, so the fields
 * after it stay aligned.
 */
#include "buttonfile/LayoutIo.h"

#include "buttonfile/UnitPosition.h"

namespace buttonfile {

void LayoutReader::operator()(buttons::PeriodUnit& value)
{
    value = readUnitPosition(nextLine());
}

void LayoutReader::operator()(buttons::ImageChoice& value)
{
    const std::string_view line = nextLine();
    for (std::size_t i = 0; i < catalogue_.size(); ++i) {
        // Compared as text: "3" selects catalogue_[2], but "03" matches nothing.
        if (line == std::to_string(i + 1)) {
            value.control = std::string(catalogue_[i].control);
            return;
        }
    }
}

} // namespace buttonfile
