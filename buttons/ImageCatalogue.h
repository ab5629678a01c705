#pragma once

#include "buttons/ImageChoice.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace buttons {

// One choice of a page's "Website Button" group.
struct ImageEntry
{
    std::string_view control;   // the radio button's name
    std::string_view imagePath; // appended to the service's base address; empty for the own image
    bool ownImage = false;      // the picture is the address typed into the page's OwnURL field
};

// A page's choices in the order in which they are tested when a button is built. That order is
// also the order of the codes in a button file: the entry at index i has code i + 1.
using ImageCatalogue = std::span<const ImageEntry>;

ImageCatalogue singleItemImages();
ImageCatalogue subscriptionImages();
ImageCatalogue cartImages();

// The catalogue of the page a record is for.
struct SingleItemPage;
struct SubscriptionPage;
struct CartPage;
inline ImageCatalogue imagesOf(const SingleItemPage&)
{
    return singleItemImages();
}
inline ImageCatalogue imagesOf(const SubscriptionPage&)
{
    return subscriptionImages();
}
inline ImageCatalogue imagesOf(const CartPage&)
{
    return cartImages();
}

// Index of the entry whose control is the choice, or nothing when the page has no such choice.
std::optional<std::size_t> indexOf(ImageCatalogue catalogue, const ImageChoice& choice);

// The image address of a choice: the base address and the preset's path, or the own address as
// typed. A choice the catalogue does not hold gives the empty text.
std::string imageAddress(ImageCatalogue catalogue, const ImageChoice& choice,
    std::string_view ownUrl, std::string_view serviceBaseUrl);

} // namespace buttons
