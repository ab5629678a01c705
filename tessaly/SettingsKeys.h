#pragma once

#include <QLatin1String>
#include <QString>

#include <string_view>

// Every key tessaly keeps in its settings file, and nothing else is stored:
//
//   Page/NAME                                  the ad's remembered fields (those its field table
//                                              marks Remembered), by the field's name
//   Page/NAMEOn                                beside a remembered line that ticks a check box:
//                                              whether the box is ticked
//   Item/NAME                                  the item being written: the ad's other fields, by
//                                              the field's name, so that closing loses nothing
//   Item/NAMEOn                                beside an item's line that ticks a check box
//   Template                                   the template's path
//   Folders/Browse                             the folder of the template last chosen with Browse
//   Folders/SaveAs                             the folder "Save As..." last saved a page into
//   PageTable/folder, PageTable/tableFolder    the table window's output folder and the folder of
//                                              the table last chosen
namespace adpage::settings_keys {

// A field's key: "Page/Email".
inline QString fieldKey(std::string_view field)
{
    return QStringLiteral("Page/") + QString::fromLatin1(field.data(), qsizetype(field.size()));
}
// The key of the check box a field's line ticks: "Page/ImageOn".
inline QString switchKey(std::string_view field)
{
    return fieldKey(field) + QLatin1String("On");
}

// A field of the item being written: "Item/Name", and "Item/BackgroundImageOn" for its check box.
inline QString itemKey(std::string_view field)
{
    return QStringLiteral("Item/") + QString::fromLatin1(field.data(), qsizetype(field.size()));
}
inline QString itemSwitchKey(std::string_view field)
{
    return itemKey(field) + QLatin1String("On");
}

inline constexpr QLatin1String Template{"Template"};
inline constexpr QLatin1String BrowseFolder{"Folders/Browse"};
inline constexpr QLatin1String SaveAsFolder{"Folders/SaveAs"};

inline constexpr QLatin1String TableOutputFolder{"PageTable/folder"};
inline constexpr QLatin1String TableFolder{"PageTable/tableFolder"};

} // namespace adpage::settings_keys
