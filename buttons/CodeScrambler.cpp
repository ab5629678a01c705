#include "CodeScrambler.h"

#include <array>
#include <cstring>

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

char* copyText(std::string_view text, char* out)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

CodeScrambler::CodeScrambler()
    : generator(Seed)
{ }

char CodeScrambler::nextFiller()
{
    // The generator's raw 32-bit output is fixed by the standard; reject the top few values so
    // that every filler has exactly the same chance.
    constexpr std::uint64_t Count = Fillers.size();
    constexpr std::uint64_t Range = std::uint64_t{1} << 32;
    constexpr std::uint64_t Accepted = Range - Range % Count;
    for (;;) {
        const std::uint64_t raw = generator();
        if (raw < Accepted)
            return Fillers[raw % Count];
    }
}

char* CodeScrambler::encode(std::string_view bytes, char* out)
{
    for (char ch : bytes) {
        *out++ = nextFiller();
        const auto& pair = HexPairs[static_cast<unsigned char>(ch)];
        out[0] = pair[0];
        out[1] = pair[1];
        out += 2;
    }
    return out;
}

std::string CodeScrambler::scramble(std::string_view markup)
{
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
