// The byte searches give the same answers on their sixteen-bytes-at-a-time path as on their plain
// loops, at every length and alignment, and the plain loops give the right ones.
#include "text/ByteSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Texts made of the bytes the searches look for, among others, with high bytes too.
std::string randomText(std::mt19937& random, std::size_t size)
{
    static constexpr char Bytes[] = {'a', ' ', '<', '\n', '\r', '.', '@', '&', '#', '5', 'Z',
        '\x80', '\xC3', '\xFF', '%', '9', '0', '(', '[', '{', '\xD9', '\xDA', '\xDB', '\xEF', 'y'};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Bytes - 1);
    std::string text(size, ' ');
    for (char& c : text)
        c = Bytes[pick(random)];
    return text;
}

TEST(ByteSearch, TheFastPathAgreesWithThePlainOne)
{
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::string buffer = randomText(random, 80);
        const std::size_t from = random() % 20;
        const std::size_t to = from + random() % (buffer.size() - from);
        const char* begin = buffer.data() + from;
        const char* end = buffer.data() + to;
        const char* textEnd = buffer.data() + buffer.size();
        SCOPED_TRACE("round " + std::to_string(round));
        for (const char c : {'<', '%', '\n'})
            EXPECT_EQ(text::findByte(begin, end, c), text::plain::findByte(begin, end, c));
        EXPECT_EQ(text::countLineEnds(begin, end, textEnd),
            text::plain::countLineEnds(begin, end, textEnd));
        const std::string_view view(begin, static_cast<std::size_t>(end - begin));
        const text::TextFacts plain = text::plain::textFacts(view);
        for (const char* readable : {static_cast<const char*>(nullptr), textEnd}) {
            const text::TextFacts fast = text::textFacts(view, readable);
            EXPECT_EQ(fast.digits, plain.digits);
            EXPECT_EQ(fast.marked, plain.marked);
            EXPECT_EQ(fast.reference, plain.reference);
        }
    }
}

// The plain loops' own answers, on cases small enough to count by hand.
TEST(ByteSearch, ThePlainLoopsAnswerRight)
{
    const std::string text = "a\r\nb\rc\nd\r";
    const char* begin = text.data();
    const char* end = begin + text.size();
    EXPECT_EQ(text::plain::countLineEnds(begin, end, end), 4u); // CR LF, CR, LF, CR at the end
    EXPECT_EQ(text::plain::countLineEnds(begin, begin + 2, end), 0u); // the CR is ended by LF
    EXPECT_EQ(text::plain::findByte(begin, end, 'c'), begin + 5);
    EXPECT_EQ(text::plain::findByte(begin, end, 'x'), end);

    struct Case
    {
        std::string_view text;
        std::size_t digits;
        bool marked;
        bool reference;
    };
    for (const Case& c : {Case{"call 555 123", 6, false, false}, Case{"me@shop", 0, true, false},
             Case{"fish & chips", 0, false, false}, Case{"&amp;", 0, false, true},
             Case{"&#64;", 2, false, true}, Case{"end &", 0, false, false},
             Case{"a.b", 0, true, false}, Case{"joe [at] shop", 0, true, false},
             Case{"{at}", 0, true, false}, Case{"(at)", 0, true, false},
             Case{"\xEF\xBC\x95", 0, true, false}, Case{"\xD9\xA0", 0, true, false},
             Case{"\xDB\xB0", 0, true, false}, Case{"caf\xC3\xA9 \xDA\xAF ]", 0, false, false}}) {
        const text::TextFacts facts = text::plain::textFacts(c.text);
        EXPECT_EQ(facts.digits, c.digits) << c.text;
        EXPECT_EQ(facts.marked, c.marked) << c.text;
        EXPECT_EQ(facts.reference, c.reference) << c.text;
    }
}

} // namespace
