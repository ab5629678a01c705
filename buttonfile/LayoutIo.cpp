#include "buttonfile/LayoutIo.h"

#include "buttonfile/UnitPosition.h"

namespace buttonfile {

void LayoutReader::unit(buttons::PeriodUnit& value)
{
    value = readUnitPosition(nextLine());
}

void LayoutReader::image(buttons::ImageCatalogue catalogue, buttons::ImageChoice& value)
{
    const std::string_view line = nextLine();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (line == std::to_string(i + 1)) {
            value.control = std::string(catalogue[i].control);
            return;
        }
    }
}

} // namespace buttonfile
