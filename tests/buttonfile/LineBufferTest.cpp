/*
 * Checks how a buffer splits bytes into lines, gives them back by number and joins them into bytes
 * again. A buffer is filled from bytes with fromBytes or line by line with append, and line,
 * lineCount and toBytes then read it. Reading accepts CR, LF and CR LF as line ends, while writing
 * puts CR LF after each line, so other line ends do not survive a round trip.
 */
#include "buttonfile/LineBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using buttonfile::LineBuffer;
using namespace std::string_literals;

namespace {

std::vector<std::string> linesOf(const LineBuffer& buffer)
{
    std::vector<std::string> lines;
    for (std::size_t n = 1; n <= buffer.lineCount(); ++n)
        lines.emplace_back(buffer.line(n));
    return lines;
}

} // namespace

TEST(LineBuffer, SplitsAtEveryKindOfLineEnd)
{
    struct Case
    {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A line end closes a line and opens no further one: "a\r\n" is one line, "a\r\nb" two. The s
    // suffix keeps the bytes after a NUL, which a plain literal would lose on its way into
    // std::string.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"\n", {""}},
        {"\r", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},   // CR CR ends two lines
        {"a\n\rb", {"a", "", "b"}},   // LF CR ends two lines
        {"a\r\n\nb", {"a", "", "b"}}, // CR LF then a lone LF
        {"a\r\r\nb", {"a", "", "b"}}, // a lone CR then CR LF
        {" a \t\r\n", {" a \t"}},     // nothing is trimmed
        {"a\0b\r\nc"s, {"a"}},        // the text ends at the first NUL
        {"a\r\n\0\r\nb"s, {"a"}},
        {"\0a"s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(LineBuffer::fromBytes(c.bytes)), c.lines)
            << testing::PrintToString(c.bytes);
}

TEST(LineBuffer, LineBeyondTheLastIsEmpty)
{
    const LineBuffer buffer = LineBuffer::fromBytes("a\r\nb\r\n");
    EXPECT_EQ(buffer.line(2), "b");
    EXPECT_EQ(buffer.line(3), "");
    EXPECT_EQ(buffer.line(1000000), "");
    EXPECT_EQ(buffer.line(0), "");
    EXPECT_EQ(LineBuffer().line(1), "");
}

TEST(LineBuffer, ReadsBackAtMost4096CharactersButKeepsTheWholeLine)
{
    // The line has 4095 + 2 + 903 = 5000 characters. The b is number 4096, the last one read back,
    // and the c is the first left out.
    const std::string longLine = std::string(4095, 'a') + "bc" + std::string(903, 'd');
    LineBuffer buffer;
    buffer.append(longLine);
    buffer.append(std::string(4096, 'e'));
    EXPECT_EQ(buffer.line(1), longLine.substr(0, 4096));
    EXPECT_EQ(buffer.line(1).back(), 'b');
    EXPECT_EQ(buffer.line(2), std::string(4096, 'e'));
    EXPECT_EQ(buffer.toBytes(), longLine + "\r\n" + std::string(4096, 'e') + "\r\n");
}

TEST(LineBuffer, WritesEveryLineFollowedByCrLf)
{
    LineBuffer buffer;
    EXPECT_EQ(buffer.toBytes(), "");
    buffer.append("");
    buffer.append("x");
    buffer.append("");
    EXPECT_EQ(buffer.toBytes(), "\r\nx\r\n\r\n");
    buffer.clear();
    buffer.append("y");
    EXPECT_EQ(buffer.toBytes(), "y\r\n");
    // Written out and read in again, the lines are the same, empty last line included.
    const LineBuffer again = LineBuffer::fromBytes("\r\nx\r\n\r\n");
    EXPECT_EQ(linesOf(again), (std::vector<std::string>{"", "x", ""}));
}
