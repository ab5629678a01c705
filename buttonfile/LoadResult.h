#pragma once

#include <string_view>

namespace buttonfile {

// What Load made of a button file's first line: the file was accepted, or it was refused because
// it belongs to another page. A refused file leaves the page as it was.
enum class LoadVerdict {
    Accepted,
    SubscriptionFile, // a ".subscription" file on the single-item or cart page
    CartFile,         // a ".cart" file on the single-item or subscription page
    SingleItemFile,   // a file without the expected header on the subscription or cart page
};

// The texts of the refusal notices, shown in a message box with only an OK button, no icon,
// captioned with the program's title. Note the two blanks after the first sentence.
inline constexpr std::string_view SubscriptionFileMessage
    = "This file appears to be a subscription button.  Please load it in the subscription "
      "generator.";
inline constexpr std::string_view CartFileMessage
    = "This file appears to be a shopping cart button.  Please load it in the shopping cart "
      "generator.";
inline constexpr std::string_view SingleItemFileMessage
    = "This file appears to be a single item button.  Please load it in the single item "
      "generator.";

// The notice for a refusal; the empty text for an accepted file.
constexpr std::string_view messageFor(LoadVerdict verdict)
{
    switch (verdict) {
    case LoadVerdict::SubscriptionFile:
        return SubscriptionFileMessage;
    case LoadVerdict::CartFile:
        return CartFileMessage;
    case LoadVerdict::SingleItemFile:
        return SingleItemFileMessage;
    case LoadVerdict::Accepted:
        break;
    }
    return {};
}

// The outcome of loading a button file onto a page. When accepted, `page` is the page's new
// record, to be written to the page's controls; when refused, `page` is the current record
// unchanged and message() is the notice to show.
template<typename Page> struct LoadResult
{
    LoadVerdict verdict = LoadVerdict::Accepted;
    Page page;

    bool accepted() const { return verdict == LoadVerdict::Accepted; }
    std::string_view message() const { return messageFor(verdict); }
};

} // namespace buttonfile
