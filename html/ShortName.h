#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace adpage {

// A tag or attribute name of up to 16 bytes in ASCII lower case, packed into two integers: the
// page check compares every name of a page with the names it knows, and this way one comparison
// is two integer comparisons. A longer name packs to the same value as no name at all.
struct ShortName
{
    std::uint64_t low = 0;  // bytes 0 to 7, the first in the lowest byte
    std::uint64_t high = 0; // bytes 8 to 15
    std::uint64_t size = 0; // 0 for a name longer than 16 bytes

    static constexpr std::size_t Longest = 16;

private:
    // The eight bytes with "A" to "Z" made lower case ("Bit Twiddling Hacks": bytes in a range).
    static std::uint64_t lowered(std::uint64_t x)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101ull;
        const std::uint64_t low = x & (Ones * 0x7F);
        const std::uint64_t upper
            = ((Ones * (127 + 'Z' + 1) - low) & ~x & (low + Ones * (127 - ('A' - 1))))
            & (Ones * 0x80);
        return x | (upper >> 2);
    }

    // The lowest `bytes` bytes of a word.
    static std::uint64_t mask(std::size_t bytes)
    {
        return bytes >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * bytes)) - 1;
    }

public:
    static constexpr ShortName of(std::string_view name)
    {
        ShortName packed;
        if (name.empty() || name.size() > Longest)
            return packed;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const char c = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i];
            const std::uint64_t byte = static_cast<unsigned char>(c);
            if (i < 8)
                packed.low |= byte << (8 * i);
            else
                packed.high |= byte << (8 * (i - 8));
        }
        packed.size = name.size();
        return packed;
    }

    // As of(), for a name followed by at least 16 - name.size() more bytes that may be read (the
    // rest of the page): a few instructions instead of one turn per byte.
    static ShortName ofReadable(std::string_view name)
    {
        if (name.empty() || name.size() > Longest)
            return {};
        std::uint64_t words[2];
        std::memcpy(words, name.data(), 16);
        ShortName packed;
        packed.low = lowered(words[0]) & mask(name.size());
        packed.high = name.size() > 8 ? lowered(words[1]) & mask(name.size() - 8) : 0;
        packed.size = name.size();
        return packed;
    }

    friend constexpr bool operator==(const ShortName&, const ShortName&) = default;
    friend constexpr auto operator<=>(const ShortName&, const ShortName&) = default;

    // A hash of the name for tables of known names.
    constexpr std::uint64_t hash() const
    {
        std::uint64_t h = (low ^ (high * 0x9E3779B97F4A7C15ull) ^ size) * 0xFF51AFD7ED558CCDull;
        return h ^ (h >> 29);
    }
};

// Known names and what they stand for, found in about one step: an open-addressing table built
// when the program is compiled. `Entry` has a member `name` (a ShortName).
template<class Entry, std::size_t Size> class NameTable
{
public:
    static constexpr std::size_t Slots = [] {
        std::size_t slots = 16;
        while (slots < 4 * Size)
            slots *= 2;
        return slots;
    }();

    constexpr explicit NameTable(const Entry (&entries)[Size])
    {
        for (std::size_t i = 0; i < Size; ++i)
            insert(entries[i]);
    }

    constexpr explicit NameTable(const std::array<Entry, Size>& entries)
    {
        for (std::size_t i = 0; i < Size; ++i)
            insert(entries[i]);
    }

    // The entry of the name, or nothing.
    constexpr const Entry* find(const ShortName& name) const
    {
        if (name.size == 0)
            return nullptr;
        for (std::size_t slot = name.hash() & (Slots - 1); used_[slot];
             slot = (slot + 1) & (Slots - 1)) {
            if (slots_[slot].name == name)
                return &slots_[slot];
        }
        return nullptr;
    }

private:
    constexpr void insert(const Entry& entry)
    {
        {
            std::size_t slot = entry.name.hash() & (Slots - 1);
            while (used_[slot])
                slot = (slot + 1) & (Slots - 1);
            slots_[slot] = entry;
            used_[slot] = true;
        }
    }

    Entry slots_[Slots]{};
    bool used_[Slots]{};
};

} // namespace adpage
