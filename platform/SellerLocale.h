#pragma once

#include <string>

class QLocale;

namespace platform {

// How the seller's locale writes amounts and what it pays in, for the money reader: the marks
// before the decimals and between groups of thousands (0 where the locale is not known, as for
// "C" and "POSIX"), and the ISO code of its currency (empty where not known).
struct SellerLocale
{
    char32_t decimalMark = 0;
    char32_t groupMark = 0;
    std::string currency;
};

// The locale's marks and currency.
SellerLocale sellerLocale(const QLocale& locale);

// The windows': the system's locale.
SellerLocale systemSellerLocale();

// The commands', from the environment as the C library reads it: numbers from LC_ALL, else
// LC_NUMERIC, else LANG; the currency from LC_ALL, else LC_MONETARY, else LANG. "de_DE.UTF-8" and
// "de_DE@euro" name the locale de_DE.
SellerLocale environmentSellerLocale();

} // namespace platform
