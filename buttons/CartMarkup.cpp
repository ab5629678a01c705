/*
 * Builds the HTML form of an add-to-cart button and the address of the buyer's cart.
 * BuildCartMarkup first works out the pieces that depend on a choice in the page, such as picture
 * address, shipping, note title and price, and then joins them with the fixed text in one list.
 * The order of that list is the order of the inputs in the form.
 */
#include "buttons/CartMarkup.h"

#include "buttons/ButtonMoney.h"
#include "buttons/ImageCatalogue.h"
#include "buttons/MarkupPieces.h"

namespace buttons {

std::string BuildCartMarkup(
    const CartPage& page, std::string_view serviceBaseUrl, const NumberConventions& conventions)
{
    using namespace detail;
    // image, currency and price are named locals so that their text outlives the joining of the
    // pieces below.
    const std::string image = imageAddress(cartImages(), page.image, page.ownUrl, serviceBaseUrl);

    // "no_shipping" is a negative: collecting the shipping details sends 0.
    const std::string_view shipping = page.shipping
        ? "<input type=\"hidden\" name=\"no_shipping\" value=\"0\">"
        : "<input type=\"hidden\" name=\"no_shipping\" value=\"1\">";
    // With the note switched off, a title still stored in the page is held back; the cn input is
    // written all the same, with an empty value.
    const std::string_view noteTitle = page.includeNote ? std::string_view(page.noteTitle) : "";

    // The amounts in the service's form, read as the seller wrote them.
    const CurrencyInput currency(page.currency);
    // Takes the page's own code, not a resolved currency: amountToWrite applies the default
    // itself, and an amount it cannot read comes back as typed.
    const std::string price = amountToWrite(page.price, page.currency, conventions);

    // One line per piece of the markup, in order.
    // clang-format off
    return joinPieces({
        "<form target=\"quorvin\" action=\"", value(serviceBaseUrl),
            "/cgi-bin/webscr\" method=\"post\"> "
            "<input type=\"hidden\" name=\"cmd\" value=\"_cart\">",
        "<input type=\"hidden\" name=\"business\" value=\"", value(page.email), ValueEnd,
        "<input type=\"hidden\" name=\"item_name\" value=\"", value(page.name), ValueEnd,
        "<input type=\"hidden\" name=\"item_number\" value=\"", value(page.number), ValueEnd,
        "<input type=\"hidden\" name=\"amount\" value=\"", value(price), "\"> ",
        currency.start, value(currency.code), currency.end,
        "<input type=\"hidden\" name=\"return\" value=\"", value(page.success), ValueEnd,
        "<input type=\"hidden\" name=\"cancel_return\" value=\"", value(page.cancelled), ValueEnd,
        ImageInputStart, value(image), ImageInputEnd,
        shipping,
        "<input type=\"hidden\" name=\"cn\" value=\"", value(noteTitle), ValueEnd,
        backgroundInput(page.background == Background::Black),
        "<input type=\"hidden\" name=\"add\" value=\"1\"></form>",
    });
    // clang-format on
}

// The address goes in front and the e-mail last, with nothing encoded, so the result is plain
// address text and not yet an attribute value.
std::string ViewCartLink(std::string_view email, std::string_view serviceBaseUrl)
{
    return detail::joinPieces(
        {serviceBaseUrl, "/cgi-bin/webscr?cmd=_cart&display=1&business=", email});
}

} // namespace buttons
