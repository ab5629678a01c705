/*
 * Checks report rows against the seller's buttons. The constructor builds two indexes over the
 * buttons, by item number and by folded name; check() sorts out the kinds of row, asks
 * candidates() for the buttons of a payment's item and compare() for what differs, then counts the
 * verdict in the tally. Buttons are named by their position in `buttons_`, and outcomes point into
 * it, so the list must stay unchanged and outlive them.
 */
#include "payments/PaymentMatcher.h"

#include "payments/ReportAmounts.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace payments {
namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// ASCII letters only: the bytes of other UTF-8 letters stay as they are, so those compare exactly,
// case included.
char foldedChar(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Names and addresses compare without ASCII case.
std::string folded(std::string_view text)
{
    std::string key(trimmed(text));
    std::transform(key.begin(), key.end(), key.begin(), foldedChar);
    return key;
}

// Whether two texts are the same folded, without making either.
bool sameFolded(std::string_view a, std::string_view b)
{
    a = trimmed(a);
    b = trimmed(b);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return foldedChar(x) == foldedChar(y); });
}

// "payment 5AB12 for "Desk lamp" (item 1001)": which payment a finding is about.
std::string paymentName(const ReportEntry& entry)
{
    std::string text = entry.kind == EntryKind::CartItem ? "cart item" : "payment";
    if (!entry.transactionId.empty())
        text += " " + entry.transactionId;
    if (!entry.itemTitle.empty())
        text += " for \"" + entry.itemTitle + "\"";
    if (!entry.itemId.empty())
        text += " (item " + entry.itemId + ")";
    return text;
}

} // namespace

std::string describeFinding(const PaymentFinding& finding)
{
    return finding.kind + ": " + finding.text;
}

std::string summaryLine(const Tally& tally)
{
    return std::to_string(tally.checked) + " payments checked: " + std::to_string(tally.asAsked)
        + " as asked, " + std::to_string(tally.differ) + " differ, " + std::to_string(tally.notOurs)
        + " not ours";
}

// Sorts the buttons' positions by key, so that each key's buttons lie together, then gives each
// group one slot of a hash table. The keys "b", "a", "", "b" give the order 1, 0, 3, with "a" at
// first 0, count 1 and "b" at first 1, count 2.
PaymentMatcher::KeyIndex::KeyIndex(const std::vector<std::string>& keys)
{
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].empty())
            order_.push_back(i);
    }
    // Stable: the buttons of one key stay in their order.
    std::stable_sort(order_.begin(), order_.end(),
        [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    // A power of two, so that `& (size - 1)` can stand for the remainder, and at least twice the
    // keyed buttons, so that a search always meets an empty slot and ends.
    std::size_t size = 16;
    while (size < 2 * order_.size())
        size *= 2;
    slots_.resize(size);
    const std::hash<std::string_view> hash;
    for (std::size_t first = 0; first < order_.size();) {
        const std::string& key = keys[order_[first]];
        std::size_t end = first + 1;
        while (end < order_.size() && keys[order_[end]] == key)
            ++end;
        std::size_t at = hash(key) & (size - 1);
        // A slot in use belongs to another key, as each key comes here once; the next free one is
        // taken, going round at the end.
        while (slots_[at].count != 0)
            at = (at + 1) & (size - 1);
        slots_[at] = {key, std::uint32_t(first), std::uint32_t(end - first)};
        first = end;
    }
}

// Walks the slots as the constructor did, with the same hash and step, until the key or an empty
// slot. With no buttons there are still 16 empty slots, so the mask holds. The span points into
// `order_` and is good while the index lives.
std::span<const std::uint32_t> PaymentMatcher::KeyIndex::find(std::string_view key) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = std::hash<std::string_view>{}(key)&mask; slots_[at].count != 0;
         at = (at + 1) & mask) {
        if (slots_[at].key == key)
            return {order_.data() + slots_[at].first, slots_[at].count};
    }
    return {};
}

namespace {

std::vector<std::string> keysOf(
    const std::vector<ButtonRecord>& buttons, std::string (*key)(const ButtonRecord&))
{
    std::vector<std::string> keys;
    keys.reserve(buttons.size());
    for (const ButtonRecord& button : buttons)
        keys.push_back(key(button));
    return keys;
}

} // namespace

// The indexes are built from `buttons_`, not from the parameter already moved from. This needs
// `buttons_` declared before them, as members are initialised in the order of declaration.
PaymentMatcher::PaymentMatcher(std::vector<ButtonRecord> buttons)
    : buttons_(std::move(buttons))
    , byNumber_(keysOf(
          buttons_, [](const ButtonRecord& b) { return std::string(trimmed(b.itemNumber)); }))
    , byName_(keysOf(buttons_, [](const ButtonRecord& b) { return folded(b.itemName); }))
{ }

std::span<const std::uint32_t> PaymentMatcher::candidates(const ReportEntry& entry) const
{
    // The number decides alone: when no button has it, the name is not tried. Numbers keep their
    // case; names are folded as their index keys were.
    if (const std::string_view number = trimmed(entry.itemId); !number.empty())
        return byNumber_.find(number);
    const std::string name = folded(entry.itemTitle);
    return name.empty() ? std::span<const std::uint32_t>() : byName_.find(name);
}

// Gives one finding for each difference, none when the payment is as the button asks; check()
// takes an empty result for a match.
std::vector<PaymentFinding> PaymentMatcher::compare(
    const ReportEntry& entry, const ButtonRecord& button) const
{
    std::vector<PaymentFinding> found;
    const std::string_view asked
        = button.currency.empty() ? buttons::serviceDefaultCurrency().code : button.currency;
    // Amounts of different currencies cannot be compared, so a wrong currency is reported in place
    // of the price. The receiver is checked either way.
    if (!sameFolded(entry.currency, asked)) {
        found.push_back({entry.line, "currency-differs",
            paymentName(entry) + ": paid in " + entry.currency + ", the button asks "
                + std::string(asked)});
    } else if (button.amount) {
        const buttons::Currency currency = reportCurrency(asked);
        // For a gross of 2500 with 400 shipping, 100 tax, no insurance and a quantity of 2, 2000
        // is left, or 1000 a unit. The divisions need a quantity other than zero.
        const std::int64_t paid = entry.gross - entry.shipping - entry.salesTax - entry.insurance;
        // A unit price in whole minor units; a total that does not divide evenly differs.
        const bool even = paid % entry.quantity == 0;
        const std::int64_t unit = paid / entry.quantity;
        // 1000 for three units gives 333 with 1 left over, so it differs even from a button that
        // asks 333.
        if (!even || unit != *button.amount) {
            std::string text = paymentName(entry) + ": " + formatMoney(unit, currency)
                + (even ? "" : " (rounded down)") + " a unit";
            if (entry.quantity > 1)
                text += " for " + std::to_string(entry.quantity);
            if (!entry.optionName.empty() || !entry.optionValue.empty())
                text += ", option " + entry.optionName + ": " + entry.optionValue;
            text += ", the button asks " + formatMoney(*button.amount, currency);
            found.push_back({entry.line, "price-differs", std::move(text)});
        }
    }
    if (!entry.toEmail.empty() && !button.receiver.empty()
        && !sameFolded(entry.toEmail, button.receiver)) {
        found.push_back({entry.line, "receiver-differs",
            paymentName(entry) + ": paid to " + entry.toEmail + ", the button's receiver is "
                + button.receiver});
    }
    return found;
}

// Refunds and reversals only get a note, and other rows that are no payment of an item pass
// through; both stay NotChecked and out of the tally. Each row counted as checked ends in just one
// of the other three counts.
PaymentMatcher::Outcome PaymentMatcher::check(const ReportEntry& entry)
{
    Outcome outcome;
    switch (entry.kind) {
    case EntryKind::Refund:
    case EntryKind::Reversal: {
        const buttons::Currency currency = reportCurrency(entry.currency);
        // The sign is turned, so a gross of -2500 in US dollars reads "25.00 USD sent back".
        std::string text = formatMoney(-entry.gross, currency)
            + (entry.kind == EntryKind::Refund ? " sent back" : " taken back by a reversal");
        if (!entry.name.empty())
            text += entry.kind == EntryKind::Refund ? " to " + entry.name : " for " + entry.name;
        if (!entry.referenceId.empty())
            text += ", of payment " + entry.referenceId;
        outcome.findings.push_back({entry.line, "refunded", std::move(text)});
        return outcome;
    }
    case EntryKind::Payment:
    case EntryKind::CartItem:
        break;
    default:
        return outcome;
    }
    if (entry.itemId.empty() && entry.itemTitle.empty())
        return outcome; // a cart payment's own row, or money sent without a button
    ++tally_.checked;
    if (entry.auction) {
        // An auction's item number is no button's, even when it looks like one.
        outcome.verdict = Verdict::NotOurs;
        ++tally_.notOurs;
        // Counted apart, so that anyDiffers() can leave auctions out while the tally still shows
        // them as not ours.
        ++unknownAuctions_;
        return outcome;
    }
    const std::span<const std::uint32_t> found = candidates(entry);
    if (found.empty()) {
        outcome.verdict = Verdict::NotOurs;
        ++tally_.notOurs;
        outcome.findings.push_back(
            {entry.line, "unknown-item", paymentName(entry) + ": no button has this item"});
    } else {
        // The first button that asks what was paid, else the first button of the item.
        outcome.button = &buttons_[found.front()];
        outcome.findings = compare(entry, *outcome.button);
        // With buttons at 1000 and 1500 under one number and 1500 paid, the first gives
        // price-differs and the second nothing, so the second becomes the outcome's button. When
        // none matches, the first button's findings stand.
        for (const std::uint32_t i : found) {
            if (outcome.findings.empty())
                break;
            std::vector<PaymentFinding> other = compare(entry, buttons_[i]);
            if (other.empty()) {
                outcome.button = &buttons_[i];
                outcome.findings.clear();
            }
        }
        // Settled before the pending note is added, so that the note alone does not make a payment
        // differ.
        const bool differs = !outcome.findings.empty();
        outcome.verdict = differs ? Verdict::Differs : Verdict::AsAsked;
        ++(differs ? tally_.differ : tally_.asAsked);
    }
    // Reached by payments of unknown items too, but not by auctions, which have returned above.
    if (entry.pending) {
        outcome.findings.push_back({entry.line, "pending",
            paymentName(entry) + " is " + entry.status
                + ": the money may still not come; ship once it is completed"});
    }
    return outcome;
}

} // namespace payments
