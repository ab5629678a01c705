#pragma once

#include "payments/ButtonRecord.h"
#include "payments/ReportReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace payments {

// Something the seller should look at before shipping, at a row of the report. Its kind is
// stable, for scripts:
// - price-differs: the unit price paid is below or above the button's;
// - currency-differs: paid in another currency than the button asks;
// - unknown-item: the payment names an item that no button has;
// - receiver-differs: paid to another of the seller's addresses than the button names;
// - refunded: money of a payment sent back or taken back (a note);
// - pending: the payment is not completed yet (a note).
struct PaymentFinding
{
    std::size_t line = 0;
    std::string kind;
    std::string text; // UTF-8

    friend bool operator==(const PaymentFinding&, const PaymentFinding&) = default;
};

// "KIND: text", as the command prints a finding after its report and line.
std::string describeFinding(const PaymentFinding& finding);

// What became of one row.
enum class Verdict {
    NotChecked, // no payment of an item: refunds, conversions, memos, money sent
    AsAsked,
    Differs,
    NotOurs, // an item no button has, or an auction's payment
};

struct Tally
{
    std::size_t checked = 0; // payments of an item, and the items of cart payments
    std::size_t asAsked = 0;
    std::size_t differ = 0;
    std::size_t notOurs = 0;

    friend bool operator==(const Tally&, const Tally&) = default;
};

// "N payments checked: M as asked, K differ, J not ours".
std::string summaryLine(const Tally& tally);

// Matches the payments of reports to the buttons made. A payment's button is the one with its
// item number, or with its name when the payment has no number; where several buttons share it,
// the payment matches when one of them asks what was paid. The unit price is (gross - shipping
// and handling - sales tax - insurance) / quantity.
class PaymentMatcher
{
public:
    explicit PaymentMatcher(std::vector<ButtonRecord> buttons);

    struct Outcome
    {
        Verdict verdict = Verdict::NotChecked;
        const ButtonRecord* button = nullptr; // the button compared with, if any
        std::vector<PaymentFinding> findings;
    };

    // Checks one row and counts it.
    Outcome check(const ReportEntry& entry);

    const Tally& tally() const { return tally_; }
    // Whether any payment differed or was of no button.
    bool anyDiffers() const { return tally_.differ > 0 || tally_.notOurs > unknownAuctions_; }

    std::size_t buttonCount() const { return buttons_.size(); }

private:
    // The buttons of each key (an item number, or a name folded), for lookups without copying the
    // report's cell: the slots lie side by side and hold their key, so that a lookup reads one
    // slot and then only the buttons it names.
    class KeyIndex
    {
    public:
        // Each button's key (empty: none), in the buttons' order.
        explicit KeyIndex(const std::vector<std::string>& keys);
        // The buttons with the key, in their order; none when no button has it.
        std::span<const std::uint32_t> find(std::string_view key) const;

    private:
        struct Slot
        {
            std::string key;
            std::uint32_t first = 0;
            std::uint32_t count = 0; // 0: an empty slot
        };
        std::vector<Slot> slots_;          // a power of two of them, at most half used
        std::vector<std::uint32_t> order_; // the buttons grouped by key, each group in order
    };

    std::span<const std::uint32_t> candidates(const ReportEntry& entry) const;
    std::vector<PaymentFinding> compare(const ReportEntry& entry, const ButtonRecord& button) const;

    std::vector<ButtonRecord> buttons_;
    KeyIndex byNumber_;
    KeyIndex byName_;
    Tally tally_;
    std::size_t unknownAuctions_ = 0;
};

} // namespace payments
