#include "payments/PaymentMatcher.h"

#include "payments/ReportAmounts.h"

#include <algorithm>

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

PaymentMatcher::PaymentMatcher(std::vector<ButtonRecord> buttons)
    : buttons_(std::move(buttons))
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (const std::string_view number = trimmed(buttons_[i].itemNumber); !number.empty())
            byNumber_[std::string(number)].push_back(i);
        if (const std::string name = folded(buttons_[i].itemName); !name.empty())
            byName_[name].push_back(i);
    }
}

const std::vector<std::size_t>* PaymentMatcher::candidates(const ReportEntry& entry) const
{
    if (const std::string_view number = trimmed(entry.itemId); !number.empty()) {
        const auto found = byNumber_.find(number);
        return found == byNumber_.end() ? nullptr : &found->second;
    }
    const auto found = byName_.find(folded(entry.itemTitle));
    return found == byName_.end() ? nullptr : &found->second;
}

std::vector<PaymentFinding> PaymentMatcher::compare(
    const ReportEntry& entry, const ButtonRecord& button) const
{
    std::vector<PaymentFinding> found;
    const std::string_view asked
        = button.currency.empty() ? buttons::serviceDefaultCurrency().code : button.currency;
    if (!sameFolded(entry.currency, asked)) {
        found.push_back({entry.line, "currency-differs",
            paymentName(entry) + ": paid in " + entry.currency + ", the button asks "
                + std::string(asked)});
    } else if (button.amount) {
        const buttons::Currency currency = reportCurrency(asked);
        const std::int64_t paid = entry.gross - entry.shipping - entry.salesTax - entry.insurance;
        // A unit price in whole minor units; a total that does not divide evenly differs.
        const bool even = paid % entry.quantity == 0;
        const std::int64_t unit = paid / entry.quantity;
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

PaymentMatcher::Outcome PaymentMatcher::check(const ReportEntry& entry)
{
    Outcome outcome;
    switch (entry.kind) {
    case EntryKind::Refund:
    case EntryKind::Reversal: {
        const buttons::Currency currency = reportCurrency(entry.currency);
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
        ++unknownAuctions_;
        return outcome;
    }
    const std::vector<std::size_t>* found = candidates(entry);
    if (!found) {
        outcome.verdict = Verdict::NotOurs;
        ++tally_.notOurs;
        outcome.findings.push_back(
            {entry.line, "unknown-item", paymentName(entry) + ": no button has this item"});
    } else {
        // The first button that asks what was paid, else the first button of the item.
        outcome.button = &buttons_[found->front()];
        outcome.findings = compare(entry, *outcome.button);
        for (const std::size_t i : *found) {
            if (outcome.findings.empty())
                break;
            std::vector<PaymentFinding> other = compare(entry, buttons_[i]);
            if (other.empty()) {
                outcome.button = &buttons_[i];
                outcome.findings.clear();
            }
        }
        const bool differs = !outcome.findings.empty();
        outcome.verdict = differs ? Verdict::Differs : Verdict::AsAsked;
        ++(differs ? tally_.differ : tally_.asAsked);
    }
    if (entry.pending) {
        outcome.findings.push_back({entry.line, "pending",
            paymentName(entry) + " is " + entry.status
                + ": the money may still not come; ship once it is completed"});
    }
    return outcome;
}

} // namespace payments
