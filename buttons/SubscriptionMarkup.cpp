/*
 * Builds the subscription form in two steps: the derived texts (image address, unit letters,
 * payment limit, amounts) are worked out first, then joined with the fixed markup and the page's
 * own texts in one ordered list. Optional parts keep their place in that list as empty pieces, so
 * the order never depends on the page. The cancel link is a separate join that needs no page.
 */
#include "buttons/SubscriptionMarkup.h"

#include "buttons/ButtonMoney.h"
#include "buttons/ImageCatalogue.h"
#include "buttons/MarkupPieces.h"
#include "buttons/PeriodUnitCode.h"

namespace buttons {

std::string BuildSubscriptionMarkup(const SubscriptionPage& page, std::string_view serviceBaseUrl,
    const NumberConventions& conventions)
{
    using namespace detail;
    const std::string image
        = imageAddress(subscriptionImages(), page.image, page.ownUrl, serviceBaseUrl);
    // The selection becomes its item text, then its letter: Weeks (2) gives "Week(s)", then "W".
    // Blank and None both end as empty text, and the unit's input is still written, with an empty
    // value.
    const std::string trial1Unit = PeriodUnitCode(periodUnitText(page.trial1Unit));
    const std::string trial2Unit = PeriodUnitCode(periodUnitText(page.trial2Unit));
    const std::string regularUnit = PeriodUnitCode(periodUnitText(page.regularUnit));

    // The payment limit is left out entirely unless it is asked for.
    const std::string_view stopBefore = page.stopAfter
        ? "<input type=\"hidden\" name=\"sra\" value=\"1\"><input type=\"hidden\" name=\"srt\" "
          "value=\""
        : "";
    // The explicit view matters: a std::string and "" would otherwise meet in a temporary string,
    // leaving the view dangling after this line. With stopAfter off, a count of "12" still on the
    // page is not written.
    const std::string_view paymentCount = page.stopAfter ? std::string_view(page.paymentCount) : "";
    const std::string_view stopAfter = page.stopAfter ? ValueEnd : "";

    // The amounts in the service's form, read as the seller wrote them.
    const CurrencyInput currency(page.currency);
    // All three amounts share the page's one currency and the same conventions, so a text that
    // reads two ways, such as "1,234", is treated alike in each.
    const std::string trial1Amount = amountToWrite(page.trial1Amount, page.currency, conventions);
    const std::string trial2Amount = amountToWrite(page.trial2Amount, page.currency, conventions);
    const std::string regularAmount = amountToWrite(page.regularAmount, page.currency, conventions);

    // One line per piece of the markup, in order.
    // clang-format off
    return joinPieces({
        "<form action=\"", value(serviceBaseUrl),
            "/cgi-bin/webscr\" method=\"post\"> <input type=\"hidden\" name=\"cmd\" "
            "value=\"_xclick-subscriptions\"><input type=\"hidden\" name=\"no_note\" value=\"1\">",
        "<input type=\"hidden\" name=\"business\" value=\"", value(page.email), ValueEnd,
        "<input type=\"hidden\" name=\"item_name\" value=\"", value(page.name), ValueEnd,
        "<input type=\"hidden\" name=\"item_number\" value=\"", value(page.number), ValueEnd,
        "<input type=\"hidden\" name=\"return\" value=\"", value(page.success), ValueEnd,
        "<input type=\"hidden\" name=\"cancel_return\" value=\"", value(page.cancelled), ValueEnd,
        ImageInputStart, value(image), ImageInputEnd,
        "<input type=\"hidden\" name=\"a1\" value=\"", value(trial1Amount), ValueEnd,
        "<input type=\"hidden\" name=\"p1\" value=\"", value(page.trial1Length), ValueEnd,
        "<input type=\"hidden\" name=\"t1\" value=\"", value(trial1Unit), ValueEnd,
        "<input type=\"hidden\" name=\"a2\" value=\"", value(trial2Amount), ValueEnd,
        "<input type=\"hidden\" name=\"p2\" value=\"", value(page.trial2Length), ValueEnd,
        "<input type=\"hidden\" name=\"t2\" value=\"", value(trial2Unit), ValueEnd,
        "<input type=\"hidden\" name=\"a3\" value=\"", value(regularAmount), ValueEnd,
        "<input type=\"hidden\" name=\"p3\" value=\"", value(page.regularLength), ValueEnd,
        "<input type=\"hidden\" name=\"t3\" value=\"", value(regularUnit), ValueEnd,
        currency.start, value(currency.code), currency.end,
        stopBefore, value(paymentCount), stopAfter,
        backgroundInput(page.background == Background::Black),
        "<input type=\"hidden\" name=\"src\" value=\"1\"></form>",
    });
    // clang-format on
}

std::string CancelSubscriptionLink(std::string_view email, std::string_view serviceBaseUrl)
{
    // The path brings its own leading slash, so the base address must end without one. The e-mail
    // stays last because it is the value of alias.
    return detail::joinPieces({serviceBaseUrl, "/cgi-bin/webscr?cmd=_subscr-find&alias=", email});
}

} // namespace buttons
