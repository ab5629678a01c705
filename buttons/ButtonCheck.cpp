/*
 * Checks a button's record field by field and collects what the seller should know as findings,
 * without changing the record or stopping at the first one. checkButton builds one Checker and
 * lets std::visit pick the check overload for the record's page type. That overload calls the
 * small per-field methods, which append to the shared findings list, so the order of the calls is
 * the order of the findings. Amounts are read in the currency kept in currency_, so a check
 * overload stores the page's currency before it calls amount.
 */
#include "buttons/ButtonCheck.h"

#include "buttons/ButtonMoney.h"
#include "buttons/ImageCatalogue.h"
#include "buttons/MoneyReader.h"
#include "text/Ascii.h"

#include <algorithm>
#include <cctype>

namespace buttons {
namespace {

constexpr std::size_t LongestNoteTitle = 40;

bool isEmailShaped(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view host = text.substr(at + 1);
    const std::size_t dot = host.rfind('.');
    // Without the cast, bytes from 0x80 up, such as accented letters, would be negative where char
    // is signed and would count as blanks.
    const bool blank = std::any_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return !blank && dot != std::string_view::npos && dot > 0 && dot + 2 <= host.size();
}

bool startsWith(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != start[i])
            return false;
    }
    return true;
}

class Checker
{
public:
    Checker(const NumberConventions& conventions, std::string_view localeCurrency)
        : conventions_(conventions)
        , localeCurrency_(localeCurrency)
    { }

    std::vector<ButtonFinding> findings;

    void add(std::string kind, std::string_view field, std::string text)
    {
        findings.push_back({std::move(kind), std::string(field), std::move(text)});
    }

    void email(std::string_view field, const std::string& value)
    {
        if (value.empty())
            add("email-missing", field,
                "The quorvin e-mail address is empty: the payments have nowhere to go");
        else if (!isEmailShaped(value))
            add("email-shape", field,
                "\"" + value + "\" is not an e-mail address: write it as name@example.com");
    }

    void name(std::string_view field, const std::string& value)
    {
        if (value.empty())
            add("name-missing", field, "The name is empty: the buyer sees no name at checkout");
    }

    // `needed`: an empty amount is a finding too. An amount the money reader reads is written
    // in the service's form by the builders; one it cannot read goes into the button as typed.
    void amount(std::string_view field, const std::string& value, bool needed)
    {
        if (value.empty()) {
            if (needed)
                add("amount-missing", field, "The price is empty: the buyer can pay any amount");
            return;
        }
        // An empty or unknown code falls back to the service's default currency, the same fallback
        // amountToWrite uses, so an amount refused here is one that amountToWrite leaves as typed.
        const AmountReading reading = readAmount(value, buttonCurrency(currency_), conventions_);
        if (!reading.read())
            add("amount-format", field, reading.refusal);
    }

    // The button's currency: one the service does not take, or none where the seller's locale
    // pays in another currency than the service's default.
    void currency(const std::string& code)
    {
        if (!code.empty()) {
            if (!findCurrency(code))
                add("currency-unknown", "Currency",
                    "\"" + code
                        + "\" is no currency the service takes: choose one from the list, such "
                          "as EUR");
            return;
        }
        const Currency& charged = serviceDefaultCurrency();
        // local stays null when findCurrency does not know the locale's code; the finding then
        // shows the bare code in place of a name. With a locale currency of EUR and a default of
        // USD the finding is added, with USD it is not.
        const Currency* local = localeCurrency_.empty() ? nullptr : findCurrency(localeCurrency_);
        const bool elsewhere = !localeCurrency_.empty() && localeCurrency_ != charged.code;
        if (elsewhere)
            add("currency-missing", "Currency",
                "No currency is chosen: the buyer will be charged in " + std::string(charged.name)
                    + " (" + std::string(charged.code) + "), not in "
                    + (local ? std::string(local->name) + " (" + localeCurrency_ + ")"
                             : localeCurrency_)
                    + "; choose the currency of your prices");
    }

    // An empty length passes, because the calling check decides whether one is needed. Every
    // character must be a digit, so -3, 1.5 and a length with a blank are all reported.
    void length(std::string_view field, const std::string& value)
    {
        if (!value.empty() && !std::all_of(value.begin(), value.end(), text::isDigit))
            add("length-format", field,
                "\"" + value + "\" is not a number of units: write a whole number, such as 3");
    }

    void address(std::string_view field, const std::string& value)
    {
        if (value.empty())
            return;
        // The two prefixes cannot both match, since they differ at the fifth character, so an
        // address gets at most one finding.
        if (startsWith(value, "http://"))
            add("plain-http", field,
                "\"" + value + "\" uses plain http://: the buyer's browser warns; use https://");
        else if (!startsWith(value, "https://"))
            add("address-scheme", field,
                "\"" + value + "\" is not a web address: write it with https://");
    }

    template<class Page> void picture(const Page& page)
    {
        const auto at = indexOf(imagesOf(page), page.image);
        // A picture that is not in the page's catalogue, or is not the seller's own, ends the
        // check here, so an ownUrl left over from an earlier choice is not judged.
        if (!at || !imagesOf(page)[*at].ownImage)
            return;
        if (page.ownUrl.empty())
            add("image-missing", "OwnURL",
                "Your own picture is chosen but its address is empty: the button shows no picture");
        else
            address("OwnURL", page.ownUrl);
    }

    template<class Page> void note(const Page& page)
    {
        // A title of 40 passes and one of 41 is reported; while the note is switched off its title
        // does not matter.
        if (page.includeNote && page.noteTitle.size() > LongestNoteTitle)
            add("note-title-long", "NoteTitle",
                "The note's title has " + std::to_string(page.noteTitle.size())
                    + " characters: the service shows at most " + std::to_string(LongestNoteTitle));
    }

    // The single-item and the cart button: one item with its price.
    template<class Page> void check(const Page& page)
    {
        // Must come before the call of amount, which reads currency_ to choose the currency it
        // reads in.
        currency_ = page.currency;
        email("Email", page.email);
        name("Name", page.name);
        amount("Price", page.price, true);
        address("Success", page.success);
        address("Cancelled", page.cancelled);
        picture(page);
        note(page);
        currency(page.currency);
    }

    // Being no template, this overload wins over the one above for a SubscriptionPage. The regular
    // amount is passed as not needed because the regular-terms finding already covers an empty
    // one.
    void check(const SubscriptionPage& page)
    {
        currency_ = page.currency;
        email("Email", page.email);
        name("Name", page.name);
        trial("Trial1", page.trial1Amount, page.trial1Length, page.trial1Unit);
        trial("Trial2", page.trial2Amount, page.trial2Length, page.trial2Unit);
        amount("RegularAmount", page.regularAmount, false);
        length("RegularLength", page.regularLength);
        // One finding covers the whole cycle however many parts are missing, and its field is the
        // first missing one in the order amount, length, unit.
        if (page.regularAmount.empty() || page.regularLength.empty()
            || periodUnitText(page.regularUnit).empty())
            add("regular-terms",
                page.regularAmount.empty()       ? "RegularAmount"
                    : page.regularLength.empty() ? "RegularLength"
                                                 : "RegularUnit",
                "The billing cycle needs its amount, its length and its unit: the service "
                "refuses a subscription without them");
        address("Success", page.success);
        address("Cancelled", page.cancelled);
        picture(page);
        currency(page.currency);
    }

    // prefix is joined with the part's name to give the field, so Trial1 becomes Trial1Length.
    // When both length and unit are missing, the single trial-terms finding names the length. An
    // empty amount gives no such finding, whatever the length and unit hold.
    void trial(const std::string& prefix, const std::string& amountText,
        const std::string& lengthText, PeriodUnit unit)
    {
        amount(prefix + "Amount", amountText, false);
        length(prefix + "Length", lengthText);
        if (!amountText.empty() && (lengthText.empty() || periodUnitText(unit).empty()))
            add("trial-terms", prefix + (lengthText.empty() ? "Length" : "Unit"),
                "The trial has an amount but no length or unit: the service refuses it");
    }

private:
    NumberConventions conventions_;
    std::string localeCurrency_;
    std::string currency_;
};

} // namespace

std::vector<ButtonFinding> checkButton(
    const ButtonPage& page, const NumberConventions& conventions, std::string_view localeCurrency)
{
    Checker checker(conventions, localeCurrency);
    // The lambda is compiled for each page type in ButtonPage, so a type added there must fit the
    // template check or get an overload of its own.
    std::visit([&checker](const auto& record) { checker.check(record); }, page);
    return checker.findings;
}

std::string describeFinding(const ButtonFinding& finding)
{
    return finding.kind + ": " + finding.text;
}

} // namespace buttons
