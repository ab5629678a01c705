// Findings name lines as the filler reads line breaks: CR LF, a lone CR or a lone LF each end one.
#include "pagecheck/Findings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The line of each offset, one byte at a time.
std::size_t lineByBytes(const std::string& text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

TEST(LineCounter, CountsEveryKindOfLineBreakAtAnyPlace)
{
    std::mt19937 random(17);
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 200, 'x');
        for (char& c : text) {
            const unsigned pick = random() % 8;
            c = pick == 0 ? '\n' : pick == 1 ? '\r' : 'x';
        }
        adpage::check::LineCounter lines(text);
        for (std::size_t offset = 0; offset <= text.size(); offset += 1 + random() % 40)
            ASSERT_EQ(lines.lineAt(offset), lineByBytes(text, offset)) << round << " " << offset;
    }
}

} // namespace
