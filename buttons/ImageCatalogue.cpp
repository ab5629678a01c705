/*
 * Keeps one fixed table of button pictures for each of three kinds of page and turns a selected
 * radio button into the address of its picture. A caller takes a page's catalogue and passes it
 * with the choice to imageAddress, which finds the row through indexOf and then uses either the
 * seller's own address or the base address with the row's path.
 */
#include "buttons/ImageCatalogue.h"

#include <array>

namespace buttons {
namespace {

// Rows are found by control name, but their position is what a button file stores, so inserting or
// moving a row changes the meaning of stored codes.
constexpr std::array<ImageEntry, 9> SingleItem{{
    {"RadioButton1", "/images/x-click-but23.gif"},
    {"RadioButton2", "/images/x-click-but02.gif"},
    {"RadioButton3", "/images/x-click-but03.gif"},
    {"RadioButton4", "/images/x-click-but01.gif"},
    {"RadioButton5", "/images/x-click-but9.gif"},
    {"RadioButton6", "/images/x-click-butcc.gif"},
    {"RadioButton7", "/images/x-click-but5.gif"},
    {"RadioButton8", "/images/x-click-but6.gif"},
    {"RadioButton9", {}, true},
}};

// Position and control number differ here: RadioButton18 stands at index 5 and so has code 6,
// ahead of RadioButton16 with code 7.
constexpr std::array<ImageEntry, 11> Subscription{{
    {"RadioButton11", "/images/x-click-butcc-subscribe.gif"},
    {"RadioButton12", "/images/x-click-butcc.gif"},
    {"RadioButton13", "/images/x-click-but20.gif"},
    {"RadioButton14", "/images/x-click-but06.gif"},
    {"RadioButton15", "/images/x-click-but30.gif"},
    {"RadioButton18", "/images/x-click-but31.gif"},
    {"RadioButton16", "/images/x-click-but24.gif"},
    {"RadioButton17", "/images/x-click-but28.gif"},
    {"RadioButton21", "/images/x-click-but29.gif"},
    {"RadioButton22", "/images/x-click-but12.gif"},
    {"RadioButton10", {}, true},
}};

constexpr std::array<ImageEntry, 6> Cart{{
    {"RadioButton24", "/images/x-click-but22.gif"},
    {"RadioButton25", "/images/sc-but-03.gif"},
    {"RadioButton26", "/images/sc-but-01.gif"},
    {"RadioButton27", "/images/x-click-but10.gif"},
    {"RadioButton31", "/images/sc-but-02.gif"},
    {"RadioButton23", {}, true},
}};

} // namespace

// The span points into a table that lasts for the whole run, so it may be kept.
ImageCatalogue singleItemImages()
{
    return SingleItem;
}
ImageCatalogue subscriptionImages()
{
    return Subscription;
}
ImageCatalogue cartImages()
{
    return Cart;
}

// Compares control names exactly; a choice made on another page is not found, even if both pages
// offer the same picture.
std::optional<std::size_t> indexOf(ImageCatalogue catalogue, const ImageChoice& choice)
{
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].control == choice.control)
            return i;
    }
    return std::nullopt;
}

std::string imageAddress(ImageCatalogue catalogue, const ImageChoice& choice,
    std::string_view ownUrl, std::string_view serviceBaseUrl)
{
    const auto at = indexOf(catalogue, choice);
    if (!at)
        return {};
    const ImageEntry& entry = catalogue[*at];
    // The own-image row has no path, so it must be handled before the base address is used.
    if (entry.ownImage)
        return std::string(ownUrl);
    // Nothing is put between the two parts: the paths begin with a slash, so a base address ending
    // in one would give two.
    std::string address(serviceBaseUrl);
    address += entry.imagePath;
    return address;
}

} // namespace buttons
