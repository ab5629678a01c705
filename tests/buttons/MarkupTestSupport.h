#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The base address the markup tests pass in, so that their expected texts do not depend on how
// the build was configured.
inline constexpr std::string_view TestBase = "http://pay.example";

// A value that would break the markup if it went in raw, or if anything else than its double
// quote and ampersand were escaped, or it were trimmed or re-coded: quotes, ampersand, angle
// brackets, a percent sign, a Windows-1252 letter and blanks at both ends.
inline const std::string AwkwardValue = " a\"b'&c<d>e%f \xE9 ";
// The same value between an attribute's quotes: only '"' and '&' are escaped, which the browser
// decodes back.
inline const std::string AwkwardInMarkup = " a&quot;b'&amp;c<d>e%f \xE9 ";

// The text with value inserted right after the one place where anchor stands.
inline std::string insertedAfter(std::string text, std::string_view anchor, std::string_view value)
{
    const std::size_t at = text.find(anchor);
    EXPECT_NE(at, std::string::npos) << anchor;
    EXPECT_EQ(text.find(anchor, at + 1), std::string::npos) << "anchor not unique: " << anchor;
    if (at != std::string::npos)
        text.insert(at + anchor.size(), value);
    return text;
}

// The text with the one occurrence of from replaced by to.
inline std::string replacedOnce(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}
