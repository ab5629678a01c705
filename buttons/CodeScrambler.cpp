#include "buttons/CodeScrambler.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace buttons {
namespace {

// Put around the markup before it is encoded. The semicolon after the second attribute's closing
// quote belongs to the fixed text.
constexpr std::string_view SpanOpen
    = "<span oncontextmenu=\"return false;\" ondragstart=\"return false\";>";
constexpr std::string_view SpanClose = "</span>";

constexpr std::string_view ScriptStart = "<script language=javascript>s=\"";

// Decoder 1 turns every third character of s (each filler) into "%", unescapes the result and
// writes it into the page; decoder 2 rebuilds decoder 1 from the bare digit pairs of c.
constexpr std::string_view Decoder1
    = "t2=\"\";for(i2=0;i2<s.length;i2++){if(i2%3==0)t2+=\"%\";else t2+=s.charAt(i2);}"
      "document.write(unescape(t2));t2=\"\";";
constexpr std::string_view Decoder2
    = "t=\"\";for(i=0;i<c.length;i++){if(i%2==0)t+=\"%\";t+=c.charAt(i);}eval(unescape(t));t=\"\";";

constexpr std::string_view NoScript
    = "</script><noscript>This order button requires a JavaScript-enabled browser.</noscript>";

// Two upper-case hexadecimal digits for every byte value.
constexpr std::array<std::array<char, 2>, 256> HexPairs = [] {
    constexpr char Digits[] = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t byte = 0; byte < pairs.size(); ++byte)
        pairs[byte] = {Digits[byte >> 4], Digits[byte & 0xF]};
    return pairs;
}();

// The three fillers for the decimal digits of every number from 000 to 999, highest digit first.
constexpr std::array<std::array<char, 3>, 1000> FillerTriples = [] {
    constexpr std::string_view Fillers = CodeScrambler::Fillers;
    std::array<std::array<char, 3>, 1000> triples{};
    for (std::size_t n = 0; n < triples.size(); ++n)
        triples[n] = {Fillers[n / 100], Fillers[n / 10 % 10], Fillers[n % 10]};
    return triples;
}();

void appendHex(std::string& out, unsigned char byte)
{
    out.append(HexPairs[byte].data(), 2);
}

// Everything after the encoded markup, the same for every input: both decoders and the notice
// for browsers without scripts.
std::string buildTail()
{
    std::string tail = "\";c=\"";
    for (char ch : Decoder1)
        appendHex(tail, static_cast<unsigned char>(ch));
    tail += "\";eval(unescape(\"";
    for (char ch : Decoder2) {
        tail += '%';
        appendHex(tail, static_cast<unsigned char>(ch));
    }
    tail += "\"));";
    tail += NoScript;
    return tail;
}

const std::string& fixedTail()
{
    static const std::string tail = buildTail();
    return tail;
}

// The characters Windows-1252 puts at 0x80..0x9F; 0 where it has none. The decoder's unescape
// turns a byte into the character of that number, which for these bytes is a control character,
// not the letter the page shows, so they are written as numeric character references instead,
// which the browser's parser turns back into the letters. The five bytes without a character
// decode to the same control character either way and stay as they are.
constexpr std::array<std::uint16_t, 32> HighControlLetters
    = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
        0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
        0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

std::uint16_t letterOf(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value <= 0x9F ? HighControlLetters[value - 0x80] : 0;
}

char* copyText(std::string_view text, char* out)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

CodeScrambler::CodeScrambler()
    : generator(Seed)
{ }

void CodeScrambler::refillFillers()
{
    // The generator's raw 32-bit output is fixed by the standard (std::uniform_int_distribution
    // is not, so it is not used). A raw value below 4,000,000,000 taken modulo 10^9 is uniform
    // over 0..999,999,999, so its nine decimal digits are nine independent, equally likely
    // picks among the ten fillers; the rarer values above are drawn again.
    constexpr std::uint32_t Accepted = 4'000'000'000u;
    static_assert(Fillers.size() == 10);
    std::size_t filled = 0;
    while (filled < batch.size()) {
        const std::uint32_t raw = static_cast<std::uint32_t>(generator());
        if (raw >= Accepted)
            continue;
        const std::uint32_t digits = raw % 1'000'000'000u;
        for (std::uint32_t part : {digits / 1'000'000u, digits / 1000u % 1000u, digits % 1000u}) {
            std::memcpy(batch.data() + filled, FillerTriples[part].data(), 3);
            filled += 3;
        }
    }
    batchUsed = 0;
}

char* CodeScrambler::encode(std::string_view bytes, char* out)
{
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        if (batchUsed == batch.size())
            refillFillers();
        const std::size_t run = std::min(left, batch.size() - batchUsed);
        const char* filler = batch.data() + batchUsed;
        for (std::size_t i = 0; i < run; ++i) {
            const auto& pair = HexPairs[static_cast<unsigned char>(in[i])];
            out[0] = filler[i];
            out[1] = pair[0];
            out[2] = pair[1];
            out += 3;
        }
        in += run;
        left -= run;
        batchUsed += run;
    }
    return out;
}

std::string CodeScrambler::withLetterReferences(std::string_view markup)
{
    std::string out;
    out.reserve(markup.size());
    for (char byte : markup) {
        if (const std::uint16_t letter = letterOf(byte)) {
            out += "&#";
            out += std::to_string(letter);
            out += ';';
        } else {
            out += byte;
        }
    }
    return out;
}

std::string CodeScrambler::scramble(std::string_view original)
{
    std::string referenced;
    std::string_view markup = original;
    if (std::any_of(original.begin(), original.end(), [](char byte) { return letterOf(byte); })) {
        referenced = withLetterReferences(original);
        markup = referenced;
    }
    const std::string& tail = fixedTail();
    const std::size_t wrapped = SpanOpen.size() + markup.size() + SpanClose.size();
    std::string script(ScriptStart.size() + 3 * wrapped + tail.size(), '\0');

    char* out = copyText(ScriptStart, script.data());
    out = encode(SpanOpen, out);
    out = encode(markup, out);
    out = encode(SpanClose, out);
    copyText(tail, out);
    return script;
}

} // namespace buttons
