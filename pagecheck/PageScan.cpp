#include "pagecheck/PageScan.h"

#include "html/CharacterReferences.h"
#include "html/HtmlTokenizer.h"
#include "html/ShortName.h"
#include "pagecheck/ContactDetails.h"
#include "pagecheck/KeptThreads.h"
#include "pagecheck/PageAddresses.h"
#include "text/NearByte.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace adpage::check {
namespace {

using Kind = Finding::Kind;

// What auction sites publish: the most characters of a description, markup included, and of
// the text that phones show in full.
constexpr std::size_t MostPageCharacters = 500'000;
constexpr std::size_t MostSummaryCharacters = 800;

// The most of a page's text read at once.
constexpr std::size_t LongestTextPart = 1 << 20;

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

// A text of the page in a finding: at most 80 bytes of it, and "?" for bytes that a terminal or
// the window must not take for control.
struct Shortened
{
    std::string_view text;
};

void append(std::string& out, std::string_view text)
{
    out += text;
}

void append(std::string& out, Shortened shortened)
{
    constexpr std::size_t Longest = 80;
    const std::string_view text = shortened.text;
    const std::size_t start = out.size();
    out += text.substr(0, text.size() <= Longest ? Longest : Longest - 3);
    for (std::size_t i = start; i < out.size(); ++i) {
        if (static_cast<unsigned char>(out[i]) < ' ' || out[i] == '\x7F')
            out[i] = '?';
    }
    if (text.size() > Longest)
        out += "...";
}

std::string shortened(std::string_view text)
{
    std::string out;
    append(out, Shortened{text});
    return out;
}

// 1234567 as "1,234,567".
std::string withThousands(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, 1, ',');
    return digits;
}

std::string plainHttpText(std::string_view what, std::string_view address)
{
    return std::string(what) + " " + shortened(address)
        + " uses plain http://: auction sites want https://";
}

bool isEventAttribute(std::string_view name)
{
    if (name.size() < 3 || !startsWithIgnoringCase(name, "on"))
        return false;
    return std::all_of(name.begin() + 2, name.end(), isLetter);
}

// A scrambled order button is a script that decodes itself: its fixed decoder part is the same
// in every one.
bool isScrambledButton(std::string_view script)
{
    return script.find("c=\"74323D22223B") != npos && script.find("eval(unescape(") != npos;
}

bool isIdentifierByte(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$'
        || static_cast<unsigned char>(c) >= 0x80;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the code names `word` as a whole identifier ("document.write" may go on: writeln).
bool namesIdentifier(std::string_view code, std::string_view word, bool prefix)
{
    for (std::size_t at = code.find(word); at != npos; at = code.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isIdentifierByte(code[at - 1]))
            && (prefix || end == code.size() || !isIdentifierByte(code[end])))
            return true;
    }
    return false;
}

// The length of the JavaScript escape "\xHH", "\uHHHH" or "\u{H...}" at code[at], or 0.
std::size_t escapeAt(std::string_view code, std::size_t at)
{
    if (at + 1 >= code.size() || code[at] != '\\')
        return 0;
    auto hexRun = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (from + i >= code.size() || !isHexDigit(code[from + i]))
                return false;
        }
        return true;
    };
    if (code[at + 1] == 'x')
        return hexRun(at + 2, 2) ? 4 : 0;
    if (code[at + 1] != 'u')
        return 0;
    if (hexRun(at + 2, 4))
        return 6;
    if (at + 2 < code.size() && code[at + 2] == '{') {
        std::size_t p = at + 3;
        while (p < code.size() && isHexDigit(code[p]) && p - at < 12)
            ++p;
        if (p > at + 3 && p < code.size() && code[p] == '}')
            return p + 1 - at;
    }
    return 0;
}

// Three escapes in a row spell out code or text that the page hides.
bool holdsHexEscapes(std::string_view code)
{
    for (std::size_t at = code.find('\\'); at != npos; at = code.find('\\', at + 1)) {
        std::size_t p = at;
        int run = 0;
        while (std::size_t length = escapeAt(code, p)) {
            p += length;
            if (++run == 3)
                return true;
        }
    }
    return false;
}

// What in the code hides its intent, in a fixed order: "eval, unescape"; empty for none.
std::string hiddenConstructs(std::string_view code)
{
    std::string names;
    auto add = [&](std::string_view name) {
        if (!names.empty())
            names += ", ";
        names += name;
    };
    for (const std::string_view word : {"eval", "unescape", "fromCharCode", "atob"}) {
        if (namesIdentifier(code, word, false))
            add(word);
    }
    if (namesIdentifier(code, "document.write", true))
        add("document.write");
    if (holdsHexEscapes(code))
        add("hex escapes");
    return names;
}

// The address's part after its scheme with its percent escapes decoded, as a browser runs a
// javascript: address.
std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && isHexDigit(text[i + 1])
            && isHexDigit(text[i + 2])) {
            auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
            out += static_cast<char>(value(text[i + 1]) * 16 + value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The elements and attributes the scan looks at, by their names in any case.
enum class Element {
    Other,
    Script,
    Style,
    Form,
    Iframe,
    Frame,
    Frameset,
    Object,
    Embed,
    Applet,
    Img,
    Image,
    Input,
    Media,
    A,
    Area,
    Link,
    Div,
    Span,
    Ul,
    Ol,
    Li,
    Br,
    FeImage,
    Use,
};

struct ElementName
{
    ShortName name;
    Element element;
};

constexpr ElementName ElementNames[] = {
    {ShortName::of("a"), Element::A},
    {ShortName::of("img"), Element::Img},
    {ShortName::of("div"), Element::Div},
    {ShortName::of("span"), Element::Span},
    {ShortName::of("li"), Element::Li},
    {ShortName::of("br"), Element::Br},
    {ShortName::of("ul"), Element::Ul},
    {ShortName::of("ol"), Element::Ol},
    {ShortName::of("link"), Element::Link},
    {ShortName::of("script"), Element::Script},
    {ShortName::of("style"), Element::Style},
    {ShortName::of("form"), Element::Form},
    {ShortName::of("iframe"), Element::Iframe},
    {ShortName::of("frame"), Element::Frame},
    {ShortName::of("frameset"), Element::Frameset},
    {ShortName::of("object"), Element::Object},
    {ShortName::of("embed"), Element::Embed},
    {ShortName::of("applet"), Element::Applet},
    {ShortName::of("image"), Element::Image},
    {ShortName::of("input"), Element::Input},
    {ShortName::of("video"), Element::Media},
    {ShortName::of("audio"), Element::Media},
    {ShortName::of("source"), Element::Media},
    {ShortName::of("track"), Element::Media},
    {ShortName::of("area"), Element::Area},
    {ShortName::of("feimage"), Element::FeImage},
    {ShortName::of("use"), Element::Use},
};

constexpr NameTable ElementTable(ElementNames);

Element elementOf(const ShortName& name)
{
    const ElementName* found = ElementTable.find(name);
    return found ? found->element : Element::Other;
}

enum class Attribute {
    Other,
    Src, // also lowsrc and dynsrc
    Srcset,
    Background,
    Poster,
    Data,
    Href,
    XlinkHref,
    Style,
    Alt,
    Rel,
    Vocab,
    Typeof,
    Property,
    Values,
};

struct AttributeName
{
    ShortName name;
    Attribute attribute;
};

constexpr AttributeName AttributeNames[] = {
    {ShortName::of("href"), Attribute::Href},
    {ShortName::of("src"), Attribute::Src},
    {ShortName::of("alt"), Attribute::Alt},
    {ShortName::of("style"), Attribute::Style},
    {ShortName::of("srcset"), Attribute::Srcset},
    {ShortName::of("background"), Attribute::Background},
    {ShortName::of("rel"), Attribute::Rel},
    {ShortName::of("lowsrc"), Attribute::Src},
    {ShortName::of("dynsrc"), Attribute::Src},
    {ShortName::of("poster"), Attribute::Poster},
    {ShortName::of("data"), Attribute::Data},
    {ShortName::of("xlink:href"), Attribute::XlinkHref},
    {ShortName::of("vocab"), Attribute::Vocab},
    {ShortName::of("typeof"), Attribute::Typeof},
    {ShortName::of("property"), Attribute::Property},
    {ShortName::of("values"), Attribute::Values},
};

constexpr NameTable AttributeTable(AttributeNames);

// `end` is the end of the page the name is in: a name with 16 bytes of the page behind its start
// is packed a word at a time.
Attribute attributeOf(std::string_view name, const char* end)
{
    const ShortName key = name.data() + ShortName::Longest <= end ? ShortName::ofReadable(name)
                                                                  : ShortName::of(name);
    const AttributeName* found = AttributeTable.find(key);
    return found ? found->attribute : Attribute::Other;
}

// A set of the attribute names a tag has shown so far, by hash: a browser takes the first of two
// attributes of one name. It remembers a bounded number; past that, later repeats count again,
// which may give a finding too many but never one too few.
class SeenNames
{
public:
    // False when the name was seen before.
    bool insert(std::string_view name)
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(lowerAscii(c))) * 1099511628211ull;
        std::size_t slot = hash % Slots;
        for (std::size_t probes = 0; probes < Slots; ++probes, slot = (slot + 1) % Slots) {
            if (tags_[slot] != tag_) { // free in this tag
                if (used_ < MostNames) {
                    hashes_[slot] = hash;
                    tags_[slot] = tag_;
                    ++used_;
                }
                return true;
            }
            if (hashes_[slot] == hash)
                return false;
        }
        return true;
    }

    // Forgets every name, for the next tag.
    void clear()
    {
        used_ = 0;
        if (++tag_ == 0) { // after four billion tags: start the marks again
            tags_.fill(0);
            tag_ = 1;
        }
    }

private:
    static constexpr std::size_t Slots = 128;
    static constexpr std::size_t MostNames = 96;
    std::array<std::uint64_t, Slots> hashes_{};
    std::array<std::uint32_t, Slots> tags_{}; // the tag a slot's name was seen in
    std::uint32_t tag_ = 1;
    std::size_t used_ = 0;
};

// What the counter learns of a text on the way: whether it can hold a contact detail at all.
struct TextFacts
{
    std::size_t digits = 0; // a phone number has 7 or more
    bool marked = false;    // an e-mail or web address has a "." or an "@"
    bool reference = false; // an "&" that may start a character reference (only from factsOf)
};

enum : unsigned char {
    Blank = 1,
    Continuation = 2, // of a UTF-8 sequence
    Digit = 4,
    Mark = 8,
};

constexpr std::array<unsigned char, 256> TextClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '\f'})
        classes[c] = Blank;
    for (unsigned c = 0x80; c < 0xC0; ++c)
        classes[c] = Continuation;
    for (unsigned char c = '0'; c <= '9'; ++c)
        classes[c] = Digit;
    classes['.'] = Mark;
    classes['@'] = Mark;
    return classes;
}();

bool startsReference(char c)
{
    return c == '#' || isLetter(c) || static_cast<unsigned char>(c - '0') < 10;
}

// Whether the text may hold contact details or character references, sixteen bytes at a time.
// Bytes up to `readableEnd` may be read (the page goes on): the last part of the text takes no
// turns of its own then.
TextFacts factsOf(std::string_view text, const char* readableEnd = nullptr)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    TextFacts facts;
    auto ampersands = [&](unsigned mask) {
        for (; mask != 0 && !facts.reference; mask &= mask - 1) {
            const char* amp = p + __builtin_ctz(mask);
            facts.reference = amp + 1 < end && startsReference(amp[1]);
        }
    };
#if defined(__SSE2__)
    const __m128i belowDigits = _mm_set1_epi8('0' - 1);
    const __m128i aboveDigits = _mm_set1_epi8('9' + 1);
    const __m128i dot = _mm_set1_epi8('.');
    const __m128i at = _mm_set1_epi8('@');
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m128i digitSums = _mm_setzero_si128(); // two sums of the digits' ones
    unsigned marks = 0;
    while (p < end && (end - p >= 16 || (readableEnd && readableEnd - p >= 16))) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const std::ptrdiff_t left = end - p;
        const __m128i keep = left >= 16
            ? _mm_set1_epi8(-1)
            : _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(left)), lanes);
        // Bytes from 0x80 on compare as negative: no digits.
        const __m128i digits = _mm_and_si128(
            _mm_and_si128(_mm_cmpgt_epi8(x, belowDigits), _mm_cmplt_epi8(x, aboveDigits)), keep);
        digitSums = _mm_add_epi64(
            digitSums, _mm_sad_epu8(_mm_and_si128(digits, _mm_set1_epi8(1)), _mm_setzero_si128()));
        marks |= static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(x, dot), _mm_cmpeq_epi8(x, at)), keep)));
        ampersands(
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, amp), keep))));
        p += std::min<std::ptrdiff_t>(16, left);
    }
    facts.digits = static_cast<std::size_t>(_mm_cvtsi128_si64(digitSums))
        + static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digitSums, digitSums)));
    facts.marked = marks != 0;
#endif
    for (; p < end; ++p) {
        facts.digits += static_cast<unsigned char>(*p - '0') < 10;
        facts.marked = facts.marked || *p == '.' || *p == '@';
        if (*p == '&')
            ampersands(1);
    }
    return facts;
}

// The characters of the text as a reader counts them: a run of blanks between words is one, a
// character of several UTF-8 bytes one (in a page that is UTF-8).
class TextCounter
{
public:
    // A capped counter counts exactly up to MostSummaryCharacters + 1, then stops counting.
    explicit TextCounter(bool capped)
        : capped_(capped)
    { }

    TextFacts add(std::string_view text, bool utf8)
    {
        // Past the most that counts, only what may hold contact details is looked for, in loops
        // the compiler makes fast.
        if (capped_ && count_ > MostSummaryCharacters)
            return factsOf(text);
        std::size_t digits = 0;
        unsigned marks = 0;
        std::size_t count = count_;
        bool blank = blank_;
        const unsigned char skipped = utf8 ? Continuation : 0;
        for (const char c : text) {
            const unsigned char kind = TextClasses[static_cast<unsigned char>(c)];
            if (kind & Blank) {
                blank = count > 0; // blanks at the start and the end are not shown
                leadingBlank_ = leadingBlank_ || count == 0;
                continue;
            }
            digits += (kind & Digit) >> 2;
            marks |= kind;
            if (!(kind & skipped)) {
                count += blank ? 2 : 1;
                blank = false;
            }
        }
        count_ = count;
        blank_ = blank;
        return {digits, (marks & Mark) != 0};
    }
    std::size_t count() const { return count_; }

    // Whether a capped counter has stopped counting.
    bool full() const { return capped_ && count_ > MostSummaryCharacters; }

    // Adds the count of the text that follows this one, counted on its own: a run of blanks where
    // the two meet is one character, as it would have been counted here.
    void join(const TextCounter& later)
    {
        if (count_ > 0 && later.count_ > 0 && (blank_ || later.leadingBlank_))
            ++count_;
        if (count_ == 0)
            leadingBlank_ = leadingBlank_ || later.leadingBlank_;
        count_ += later.count_;
        blank_ = later.count_ > 0 ? later.blank_ : blank_ || (count_ > 0 && later.leadingBlank_);
    }

private:
    bool capped_;
    std::size_t count_ = 0;
    bool blank_ = false;        // a run of blanks before the next character
    bool leadingBlank_ = false; // blanks came before the first character
};

// The number of characters of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::size_t> utf8Characters(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t characters = 0;
    constexpr std::uint64_t Highs = 0x8080808080808080ull;
    for (std::size_t p = 0; p < size;) {
        // ASCII 32 bytes at a time, then 8.
        if (p + 32 <= size) {
            std::uint64_t words[4];
            std::memcpy(words, bytes + p, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & Highs) == 0) {
                characters += 32;
                p += 32;
                continue;
            }
        }
        if (p + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + p, 8);
            if ((word & Highs) == 0) {
                characters += 8;
                p += 8;
                continue;
            }
        }
        const unsigned char lead = bytes[p];
        std::size_t length = 1;
        unsigned char lowest = 0x80;
        unsigned char highest = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            lowest = lead == 0xE0 ? 0xA0 : 0x80;
            highest = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            lowest = lead == 0xF0 ? 0x90 : 0x80;
            highest = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return std::nullopt;
        }
        if (p + length > size)
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned char next = bytes[p + i];
            if (next < (i == 1 ? lowest : 0x80) || next > (i == 1 ? highest : 0xBF))
                return std::nullopt;
        }
        ++characters;
        p += length;
    }
    return characters;
}

class PageScan
{
public:
    PageScan(std::string_view page, bool utf8, const PageFacts& facts, Findings& findings)
        : page_(page)
        , facts_(facts)
        , findings_(&findings)
        , utf8_(utf8)
    { }

    // Looks at the tokens up to the end of the page or the tokenizer's stop.
    void read(HtmlTokenizer& tokenizer)
    {
        HtmlToken token;
        while (tokenizer.next(token)) {
            const bool isText
                = token.kind == HtmlToken::Kind::Text || token.kind == HtmlToken::Kind::RawText;
            if (pendingScript_) {
                pendingScript_ = false;
                addScript(isText ? token.text : std::string_view());
                if (isText)
                    continue;
            }
            if (pendingStyle_) {
                pendingStyle_ = false;
                if (isText) {
                    checkStyle(token.text, token.offset);
                    continue;
                }
            }
            switch (token.kind) {
            case HtmlToken::Kind::StartTag:
                startTag(tokenizer, token);
                if (foreignContent_ && stopsAtForeignContent_)
                    return;
                break;
            case HtmlToken::Kind::EndTag:
                endTag(token);
                break;
            case HtmlToken::Kind::Text:
                text(token);
                break;
            case HtmlToken::Kind::RawText:
                if (token.name == "xmp")
                    text(token); // shown as it is written
                break;
            case HtmlToken::Kind::Comment:
                break;
            }
        }
    }

    // At the end of the page: what the whole page tells.
    void finish()
    {
        if (pendingScript_)
            addScript({});
        checkSummary();
    }

    // Whether, between two tokens, the scan knows nothing that a scan starting there would need:
    // no script or style sheet waiting for its content, no summary block open.
    bool atFreshStart() const
    {
        return !pendingScript_ && !pendingStyle_ && !blockOpen_ && !summaryOpen_;
    }

    // Whether the scan has read an element in <svg> or <math>.
    bool sawForeignContent() const { return foreignContent_; }

    // For a part of the page read as if the page began there: at the first element in <svg> or
    // <math> the part cannot be taken as it is, and reading on is in vain.
    void stopAtForeignContent() { stopsAtForeignContent_ = true; }

    // From now on the findings go into `findings`, into which those found so far were taken.
    void writeInto(Findings& findings)
    {
        findings_ = &findings;
        // They remember findings by their number in the findings left.
        recentAlt_ = {};
        recentContact_ = {};
        recentHttp_ = {};
    }

    // Takes over from the scan of the page before this one's start (`earlier`, which stood there
    // atFreshStart) what it learnt of the page's text and of the summary for phones.
    void continueFrom(const PageScan& earlier)
    {
        TextCounter counted = earlier.counted_;
        counted.join(counted_);
        counted_ = counted;
        if (earlier.summaryFound_) {
            // A summary block found here was a second one, which phones do not look at.
            summaryFound_ = true;
            summaryOffset_ = earlier.summaryOffset_;
            summary_ = earlier.summary_;
            summaryBadTag_ = earlier.summaryBadTag_;
            summaryBadOffset_ = earlier.summaryBadOffset_;
            blockOpen_ = false;
            summaryOpen_ = false;
        }
    }

private:
    std::size_t offsetOf(std::string_view inPage) const
    {
        return static_cast<std::size_t>(inPage.data() - page_.data());
    }

    void add(Kind kind, std::string_view text, std::size_t offset)
    {
        findings_->add(kind, text, npos, offset);
    }

    // A finding whose text is made of parts: made in one buffer, so that a finding seen again
    // costs no memory.
    template<class... Parts> std::size_t say(Kind kind, std::size_t offset, const Parts&... parts)
    {
        message_.clear();
        (append(message_, parts), ...);
        return findings_->add(kind, message_, npos, offset);
    }

    // The last few findings made at one place of the scan, by what varies in their text: the
    // same address or contact detail again (a value a template repeats) only counts, without
    // making its text again.
    class Recent
    {
    public:
        // The finding's number when `what` and `detail` are one of those remembered; npos else.
        std::size_t find(std::string_view what, std::string_view detail) const
        {
            for (const Entry& entry : entries_) {
                if (entry.number != npos && entry.what.size() == what.size()
                    && entry.detail == detail && entry.what == what)
                    return entry.number;
            }
            return npos;
        }

        void remember(std::string_view what, std::string_view detail, std::size_t number)
        {
            Entry& entry = entries_[next_];
            next_ = (next_ + 1) % entries_.size();
            entry.what.assign(what);
            entry.detail.assign(detail);
            entry.number = number;
        }

    private:
        struct Entry
        {
            std::string what;
            std::string detail;
            std::size_t number = npos;
        };
        std::array<Entry, 4> entries_;
        std::size_t next_ = 0;
    };

    // The contact details of the last few short texts that may hold some, as the scanner found
    // them in each (the text as written, whether its references are decoded).
    class RecentTexts
    {
    public:
        static constexpr std::size_t Longest = 512;

        struct Detail
        {
            ContactDetail::Type type;
            std::string text;
            std::size_t rawOffset; // in the text as written
        };

        const std::vector<Detail>* find(std::string_view raw, bool asWritten) const
        {
            for (const Entry& entry : entries_) {
                if (entry.used && entry.asWritten == asWritten && entry.raw == raw)
                    return &entry.details;
            }
            return nullptr;
        }

        // An entry for the text, in place of the oldest, for its details.
        std::vector<Detail>& remember(std::string_view raw, bool asWritten)
        {
            Entry& entry = entries_[next_];
            next_ = (next_ + 1) % entries_.size();
            entry.used = true;
            entry.asWritten = asWritten;
            entry.raw.assign(raw);
            entry.details.clear();
            return entry.details;
        }

    private:
        struct Entry
        {
            bool used = false;
            bool asWritten = false;
            std::string raw;
            std::vector<Detail> details;
        };
        std::array<Entry, 8> entries_;
        std::size_t next_ = 0;
    };

    // say(), unless `recent` holds the same what and detail: then the finding counts again.
    template<class... Parts>
    void sayOnce(Recent& recent, std::string_view what, std::string_view detail, Kind kind,
        std::size_t offset, const Parts&... parts)
    {
        const std::size_t number = recent.find(what, detail);
        if (number != npos) {
            findings_->again(number);
            return;
        }
        recent.remember(what, detail, say(kind, offset, parts...));
    }

    void addScript(std::string_view content)
    {
        if (isScrambledButton(content)) {
            add(Kind::ScrambledButton,
                "A scrambled order button: it is a script, and auction sites remove scripts",
                scriptOffset_);
        } else {
            add(Kind::Script, "A script (<script>): auction sites remove scripts", scriptOffset_);
        }
        checkHiddenCode(content, "a script", scriptOffset_);
    }

    void checkHiddenCode(std::string_view code, std::string_view where, std::size_t offset)
    {
        const std::string names = hiddenConstructs(code);
        if (!names.empty()) {
            add(Kind::HiddenCode,
                "Code that hides what it does (" + names + ") in " + std::string(where)
                    + ": auction sites refuse it, whatever it does",
                offset);
        }
    }

    void startTag(HtmlTokenizer& tokenizer, const HtmlToken& token)
    {
        const Element element = elementOf(token.key);
        const bool html = token.ns == HtmlNamespace::Html;
        foreignContent_ = foreignContent_ || !html;
        const bool picture = element == Element::Img || element == Element::Input
            || (html && element == Element::Image);
        const bool svgPicture = !html
            && (element == Element::Image || element == Element::FeImage
                || element == Element::Use);
        const bool anchor = element == Element::A || element == Element::Area;
        const bool link = html && element == Element::Link;

        std::string_view what = "The address";
        switch (element) {
        case Element::Script:
            pendingScript_ = true;
            scriptOffset_ = token.offset;
            what = "The script";
            break;
        case Element::Style:
            pendingStyle_ = true;
            break;
        case Element::Form:
            add(Kind::Form, "A form (<form>): auction sites remove forms", token.offset);
            break;
        case Element::Iframe:
        case Element::Frame:
        case Element::Frameset:
            add(Kind::Frame, "A frame (<" + lowered(token.name) + ">): auction sites remove frames",
                token.offset);
            what = "The frame";
            break;
        case Element::Object:
        case Element::Embed:
        case Element::Applet:
            add(Kind::Plugin,
                "A plug-in (<" + lowered(token.name) + ">): auction sites remove plug-ins",
                token.offset);
            what = "The plug-in";
            break;
        case Element::Media:
            what = "The media";
            break;
        default:
            break;
        }
        if (picture || svgPicture)
            what = "The picture";
        if (summaryOpen_) {
            if (element != Element::Ul && element != Element::Ol && element != Element::Li
                && element != Element::Br && summaryBadTag_.empty()) {
                summaryBadTag_ = "<" + lowered(token.name.substr(0, 16)) + ">";
                summaryBadOffset_ = token.offset;
            }
            if (element == Element::Span)
                ++summarySpans_;
        }
        if (blockOpen_ && html && element == Element::Div)
            ++blockDivs_;

        seen_.clear();
        bool hasAlt = false;
        // Kept from tag to tag, so that most tags allocate nothing.
        std::string& pictureAddress = pictureAddress_;
        std::string& linkAddress = linkAddress_;
        std::string& rel = rel_;
        pictureAddress.clear();
        linkAddress.clear();
        rel.clear();
        std::size_t linkOffset = npos;
        bool vocab = false;
        bool product = false;
        bool description = false;
        HtmlAttribute attribute;
        while (tokenizer.nextAttribute(attribute)) {
            // Most attributes (class, width, title) matter only if their value may be a
            // javascript: address: one that starts with "j" or a reference.
            const Attribute known = attributeOf(attribute.name, page_.data() + page_.size());
            const bool event = isEventAttribute(attribute.name);
            if (known == Attribute::Other && !event && !mayBeJavascript(attribute.value))
                continue;
            // A browser keeps the first of two attributes of one name. (Names that matter
            // nowhere are not remembered: a second one that does may give one finding too many.)
            if (!seen_.insert(attribute.name))
                continue;
            const std::size_t offset = offsetOf(attribute.value);
            const std::string_view value
                = decodeReferences(attribute.value, ReferenceContext::Attribute, decoded_);
            if (event) {
                say(Kind::EventAttribute, token.offset, "An event attribute (",
                    std::string_view(lowered(attribute.name.substr(0, 32))),
                    "=): auction sites remove it");
                checkHiddenCode(value, "an event attribute", token.offset);
            }
            checkJavascript(value, token.offset);

            switch (known) {
            case Attribute::Src:
                fetched(what, value, offset, picture);
                if (picture && pictureAddress.empty())
                    pictureAddress = value;
                break;
            case Attribute::Srcset: {
                const bool same = value.data() == attribute.value.data();
                forEachSrcsetAddress(value, [&](std::string_view address, std::size_t at) {
                    fetched("The picture", address, offset + (same ? at : 0), true);
                });
                break;
            }
            case Attribute::Background:
                fetched("The background", value, offset, true);
                break;
            case Attribute::Poster:
                fetched("The picture", value, offset, true);
                break;
            case Attribute::Data:
                if (element == Element::Object)
                    fetched("The plug-in", value, offset, false);
                break;
            case Attribute::Href:
            case Attribute::XlinkHref:
                if (anchor) {
                    linked(value, offset);
                } else if (svgPicture) {
                    fetched("The picture", value, offset, true);
                } else if (link && linkOffset == npos) {
                    linkAddress = value;
                    linkOffset = offset;
                }
                break;
            case Attribute::Style:
                checkStyle(value, value.data() == attribute.value.data() ? offset : npos, offset);
                break;
            case Attribute::Alt:
                hasAlt = true;
                break;
            case Attribute::Rel:
                rel.assign(value.substr(0, 64));
                std::transform(rel.begin(), rel.end(), rel.begin(), lowerAscii);
                break;
            case Attribute::Vocab: {
                std::string buffer;
                const std::string_view v = cleanAddress(value, buffer);
                vocab = v == "https://schema.org/" || v == "http://schema.org/"
                    || v == "https://schema.org" || v == "http://schema.org";
                break;
            }
            case Attribute::Typeof:
                product = value.find("Product") != npos;
                break;
            case Attribute::Property: {
                std::string buffer;
                description = cleanAddress(value, buffer) == "description";
                break;
            }
            case Attribute::Values:
                // SVG animations set an attribute to each of these in turn.
                for (std::size_t from = 0; from < value.size();) {
                    const std::size_t semicolon = std::min(value.find(';', from), value.size());
                    checkJavascript(value.substr(from, semicolon - from), token.offset);
                    from = semicolon + 1;
                }
                break;
            case Attribute::Other:
                break;
            }
        }

        if (linkOffset != npos) {
            const std::string_view linked = rel.find("stylesheet") != npos ? "The style sheet"
                : rel.find("icon") != npos                                 ? "The icon"
                                                                           : "The linked file";
            fetched(linked, linkAddress, linkOffset, false);
        }
        if (picture && element != Element::Input && !hasAlt) {
            if (pictureAddress.empty())
                add(Kind::MissingAlt,
                    "A picture has no alt text: buyers who cannot see it learn nothing of it",
                    token.offset);
            else
                sayOnce(recentAlt_, {}, pictureAddress, Kind::MissingAlt, token.offset,
                    "The picture ", Shortened{pictureAddress},
                    " has no alt text: buyers who cannot see it learn nothing of it");
        }
        if (html && element == Element::Div && vocab && product && !blockOpen_ && !summaryFound_) {
            blockOpen_ = true;
            blockDivs_ = 1;
        }
        if (element == Element::Span && description && blockOpen_ && !summaryFound_) {
            summaryFound_ = true;
            summaryOpen_ = true;
            summarySpans_ = 1;
            summaryOffset_ = token.offset;
        }
    }

    void endTag(const HtmlToken& token)
    {
        if (summaryOpen_ && elementOf(token.key) == Element::Span && --summarySpans_ == 0)
            summaryOpen_ = false;
        if (blockOpen_ && elementOf(token.key) == Element::Div && --blockDivs_ == 0)
            blockOpen_ = false;
    }

    void text(const HtmlToken& token)
    {
        if (!token.name.empty() && (token.name == "title" || token.name == "textarea"))
            return; // not part of what buyers read
        // Once the text that counts is counted, most text tells nothing more: no "." or "@", no
        // seven digits, no "&" that may start a reference.
        std::optional<TextFacts> known;
        if (counted_.full() && !summaryOpen_ && token.text.size() <= LongestTextPart) {
            known = factsOf(token.text, page_.data() + page_.size());
            if (!known->marked && known->digits < 7 && !known->reference)
                return;
        }
        // A long text is read a part at a time, so that its decoded copy stays small: cut where
        // no contact detail and no reference can go on, at a line break, else at a blank, else
        // before an "&".
        const std::string_view raw = token.text;
        for (std::size_t from = 0; from < raw.size();) {
            std::size_t to = raw.size();
            if (to - from > LongestTextPart) {
                to = from + LongestTextPart;
                const std::size_t least = to - LongestTextPart / 4;
                const std::string_view end = raw.substr(least, to - least);
                std::size_t cut = end.rfind('\n');
                if (cut == npos)
                    cut = end.find_last_of(" \t\r\f");
                if (cut != npos)
                    to = least + cut + 1;
                else if ((cut = end.rfind('&')) != npos && cut > 0)
                    to = least + cut;
            }
            textPart(raw.substr(from, to - from), token.offset + from,
                token.kind == HtmlToken::Kind::RawText, known);
            from = to;
        }
    }

    // `known`: what factsOf gave for the whole text, when the counter had stopped counting.
    void textPart(std::string_view raw, std::size_t offset, bool asWritten,
        const std::optional<TextFacts>& known)
    {
        const std::string_view text
            = asWritten ? raw : decodeReferences(raw, ReferenceContext::Text, decoded_);
        // A full counter only gives the facts of the text: those of a text without references
        // are known already.
        const TextFacts facts = known && text.data() == raw.data() && raw.size() == text.size()
            ? *known
            : counted_.add(text, utf8_);
        if (summaryOpen_)
            summary_.add(text, utf8_);
        // Most text holds neither a "." nor an "@" nor seven digits: no contact detail.
        const bool words = facts.marked;
        const bool phones = facts.digits >= 7;
        if (!words && !phones)
            return;

        // A template repeats its values: a short text read a moment ago gives the same details.
        std::vector<RecentTexts::Detail>* kept = nullptr;
        if (raw.size() <= RecentTexts::Longest) {
            if (const auto* found = recentTexts_.find(raw, asWritten)) {
                for (const RecentTexts::Detail& detail : *found)
                    contact(detail.type, detail.text, offset + detail.rawOffset);
                return;
            }
            kept = &recentTexts_.remember(raw, asWritten);
        }
        const bool same = text.data() == raw.data();
        DecodedPositions positions(raw, ReferenceContext::Text);
        ContactScanner scanner(text, facts_.site, words, phones);
        ContactDetail detail;
        while (scanner.next(detail)) {
            const std::size_t rawOffset = same ? detail.offset : positions.rawOffset(detail.offset);
            if (kept)
                kept->push_back({detail.type, std::string(detail.text), rawOffset});
            contact(detail.type, detail.text, offset + rawOffset);
        }
    }

    void contact(ContactDetail::Type type, std::string_view detail, std::size_t offset)
    {
        const std::string_view what = type == ContactDetail::Type::Email ? "The e-mail address "
            : type == ContactDetail::Type::Phone                         ? "The phone number "
                                                                         : "The web address ";
        std::size_t number = recentContact_.find(what, detail);
        if (number != npos) {
            findings_->again(number);
            return;
        }
        const auto from = facts_.valueContacts.empty()
            ? facts_.valueContacts.end()
            : facts_.valueContacts.find(contactKey(type, detail));
        if (from != facts_.valueContacts.end()) {
            number = say(Kind::ContactDetails, offset, what, Shortened{detail}, " (from ",
                from->second, "): auction sites do not allow contact details in a listing");
        } else {
            number = say(Kind::ContactDetails, offset, what, Shortened{detail},
                ": auction sites do not allow contact details in a listing");
        }
        recentContact_.remember(what, detail, number);
    }

    // Whether a value as written may be a javascript: address once its references are decoded.
    static bool mayBeJavascript(std::string_view value)
    {
        std::size_t first = 0;
        while (first < value.size() && static_cast<unsigned char>(value[first]) <= ' ')
            ++first;
        return first < value.size() && (lowerAscii(value[first]) == 'j' || value[first] == '&');
    }

    void checkJavascript(std::string_view value, std::size_t tagOffset)
    {
        // Most values do not begin with a "j" at all.
        std::size_t first = 0;
        while (first < value.size() && static_cast<unsigned char>(value[first]) <= ' ')
            ++first;
        if (first == value.size() || lowerAscii(value[first]) != 'j')
            return;
        const std::string_view address = cleanAddress(value, cleaned_);
        if (!startsWithIgnoringCase(address, "javascript:"))
            return;
        add(Kind::JavascriptAddress, "A javascript: address: auction sites remove it", tagOffset);
        checkHiddenCode(percentDecoded(address.substr(11)), "a javascript: address", tagOffset);
    }

    // An address the browser loads with the page.
    void fetched(std::string_view what, std::string_view value, std::size_t offset, bool picture)
    {
        std::string buffer;
        const std::string_view address = cleanAddress(value, buffer);
        const std::string scheme = schemeOf(address);
        if (scheme == "http") {
            sayOnce(recentHttp_, what, address, Kind::PlainHttp, offset, what, " ",
                Shortened{address}, " uses plain http://: auction sites want https://");
        } else if (scheme == "data" && picture) {
            say(Kind::InlinePicture, offset,
                "A picture written into the page as a data: address of ",
                std::string_view(withThousands(address.size())),
                " characters: it counts towards the page's size; link pictures over https:// "
                "instead");
        }
    }

    // An address a link goes to.
    void linked(std::string_view value, std::size_t offset)
    {
        std::string buffer;
        const std::string_view address = cleanAddress(value, buffer);
        const std::string scheme = schemeOf(address);
        if (scheme == "javascript")
            return; // named as such
        if (scheme == "mailto") {
            std::string to = percentDecoded(address.substr(7));
            to.erase(std::min(to.find('?'), to.size()));
            ContactScanner scanner(to, {});
            ContactDetail detail;
            if (scanner.next(detail) && detail.type == ContactDetail::Type::Email)
                contact(detail.type, detail.text, offset);
            else
                add(Kind::ContactDetails,
                    "A mailto: link: auction sites do not allow contact details in a listing",
                    offset);
            return;
        }
        if (scheme == "tel" || scheme == "callto" || scheme == "sms") {
            const std::string number = percentDecoded(address.substr(scheme.size() + 1));
            contact(ContactDetail::Type::Phone, number, offset);
            return;
        }
        if (scheme.empty() && hostOf(address).empty())
            return; // an address on the same site
        if (scheme == "http") {
            say(Kind::PlainHttp, offset, "The link ", Shortened{address},
                " uses plain http://: auction sites want https://");
        }
        const std::string host = hostOf(address);
        if (!host.empty() && isOnSite(host, facts_.site))
            return;
        std::string text = "The link " + shortened(address) + " goes to ";
        text += host.empty() ? "a " + scheme + ": address" : shortened(host);
        if (!facts_.site.empty())
            text += ", not to " + facts_.site;
        text += ": auction sites allow links only to their own pages, product videos and "
                "carriers";
        add(Kind::OffSiteLink, std::move(text), offset);
    }

    // `offset` is where in the page `css` starts, or npos when css is not the page's own bytes
    // (references decoded): then every address is placed at `fallback`.
    void checkStyle(std::string_view css, std::size_t offset, std::size_t fallback = npos)
    {
        forEachStyleAddress(css, [&](std::string_view address, std::size_t at) {
            fetched("The address", address, offset != npos ? offset + at : fallback, true);
        });
    }

    void checkSummary()
    {
        if (summaryFound_) {
            if (summary_.count() > MostSummaryCharacters) {
                add(Kind::PhoneSummary,
                    "The summary for phones has " + withThousands(summary_.count())
                        + " characters: phones show at most 800",
                    summaryOffset_);
            }
            if (!summaryBadTag_.empty()) {
                add(Kind::PhoneSummary,
                    "The summary for phones holds " + summaryBadTag_
                        + ": only <ul>, <ol>, <li> and <br> belong in it",
                    summaryBadOffset_);
            }
        } else if (counted_.count() > MostSummaryCharacters) {
            findings_->add(Kind::PhoneSummary,
                "The page has more than 800 characters of text and no summary for phones: they "
                "show buyers a "
                "short automatic summary (about 250 characters) instead. A <div "
                "vocab=\"https://schema.org/\" typeof=\"Product\"> holding a <span "
                "property=\"description\"> of at most 800 characters is shown in its "
                "place");
        }
    }

    std::string_view page_;
    const PageFacts& facts_;
    Findings* findings_;
    bool utf8_ = false;

    std::string decoded_; // an attribute value or text with its references decoded
    std::string message_; // the text of the finding being made
    Recent recentAlt_;
    Recent recentContact_;
    Recent recentHttp_;
    RecentTexts recentTexts_;
    std::string cleaned_;
    SeenNames seen_;
    std::string pictureAddress_; // of the start tag being read
    std::string linkAddress_;
    std::string rel_;

    bool foreignContent_ = false;
    bool stopsAtForeignContent_ = false;
    bool pendingScript_ = false; // the next token is the script's content
    std::size_t scriptOffset_ = 0;
    bool pendingStyle_ = false; // the next token is the style sheet

    TextCounter counted_{true}; // the page's text, as far as it matters
    bool blockOpen_ = false;
    std::size_t blockDivs_ = 0; // the summary block's div and those open inside it
    bool summaryFound_ = false;
    bool summaryOpen_ = false;
    std::size_t summarySpans_ = 0;
    std::size_t summaryOffset_ = 0;
    TextCounter summary_{false};
    std::string summaryBadTag_;
    std::size_t summaryBadOffset_ = 0;
};

// A UTF-8 page counts its characters, any other its bytes.
void checkSize(std::size_t characters, Findings& findings)
{
    if (characters > MostPageCharacters) {
        findings.add(Kind::TooLarge,
            "The page has " + withThousands(characters)
                + " characters: auction sites take at most 500,000, markup included");
    }
}

// The first "<" in [from, to) that `opens` accepts (given the bytes after it), or npos.
template<class Opens>
std::size_t firstOpening(std::string_view page, std::size_t from, std::size_t to, Opens opens)
{
    const char* data = page.data();
    const char* end = data + std::min(to, page.size());
    for (const char* lt = findNearByte(data + from, end, '<'); lt != end;
         lt = findNearByte(lt + 1, end, '<')) {
        if (opens(page.substr(static_cast<std::size_t>(lt - data) + 1)))
            return static_cast<std::size_t>(lt - data);
    }
    return npos;
}

// Where a part of the page may start: the first start tag in [from, to), or npos.
std::size_t startTagIn(std::string_view page, std::size_t from, std::size_t to)
{
    return firstOpening(page, from, to,
        [](std::string_view after) { return !after.empty() && isLetter(after[0]); });
}

// Where the first <svg> or <math> element may start from `from` on, or npos.
std::size_t foreignContentFrom(std::string_view page, std::size_t from)
{
    return firstOpening(page, from, page.size(), [](std::string_view after) {
        return startsWithIgnoringCase(after, "svg") || startsWithIgnoringCase(after, "math");
    });
}

// One part of the page, read as if the page began there, up to the next part.
struct Part
{
    Part(std::string_view page, bool utf8, const PageFacts& facts, std::size_t from, std::size_t to)
        : scan(page, utf8, facts, findings)
        , tokenizer(page, from)
    {
        tokenizer.stopAt(to);
        if (from > 0)
            scan.stopAtForeignContent();
    }

    Findings findings;
    PageScan scan;
    HtmlTokenizer tokenizer;
};

// What the caller of scanPageInParts and the kept threads that help it share.
class Helping
{
public:
    // On a kept thread: unless the caller is done, `first` (if any) and then the parts with it.
    // Neither is touched once the caller is done.
    void help(const std::function<void()>* first, const std::function<void()>* readParts)
    {
        {
            const std::lock_guard lock(mutex_);
            if (closed_)
                return;
            ++running_;
            besidesTaken_ = besidesTaken_ || first != nullptr;
        }
        try {
            if (first)
                (*first)();
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return made_ || closed_; });
            const bool read = made_;
            lock.unlock();
            if (read)
                (*readParts)();
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!error_)
                error_ = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            --running_;
        }
        changed_.notify_all();
    }

    void partsMade()
    {
        {
            const std::lock_guard lock(mutex_);
            made_ = true;
        }
        changed_.notify_all();
    }

    // No helper starts from now on; waits for those that did.
    void close()
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return running_ == 0; });
    }

    // After close(): whether a helper took `besides` on.
    bool besidesTaken()
    {
        const std::lock_guard lock(mutex_);
        return besidesTaken_;
    }

    // After close(): what a helper threw, thrown again.
    void rethrow()
    {
        const std::lock_guard lock(mutex_);
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool made_ = false;
    bool closed_ = false;
    bool besidesTaken_ = false;
    std::size_t running_ = 0;
    std::exception_ptr error_;
};

struct CloseWhenDone
{
    explicit CloseWhenDone(Helping& helping)
        : helping(helping)
    { }
    CloseWhenDone(const CloseWhenDone&) = delete;
    CloseWhenDone& operator=(const CloseWhenDone&) = delete;
    ~CloseWhenDone() { helping.close(); }

    Helping& helping;
};

// The parts of a large page: enough for the threads to share the work evenly whatever else the
// machine does, few enough that each is worth a start of its own.
constexpr std::size_t SmallestPart = 128 * 1024;
constexpr std::size_t MostParts = 16;

} // namespace

void scanPage(std::string_view page, const PageFacts& facts, Findings& findings,
    const std::function<void()>& besides)
{
    if (page.size() >= SplitPages && std::thread::hardware_concurrency() > 1) {
        const std::size_t parts = std::clamp<std::size_t>(page.size() / SmallestPart, 2, MostParts);
        // A cut at the first start tag near the start of each part's share, if there is one: a
        // page with few tags is not searched through for them.
        std::vector<std::size_t> cuts;
        const std::size_t share = page.size() / parts;
        for (std::size_t k = 1; k < parts; ++k) {
            const std::size_t cut = startTagIn(page, share * k, share * k + SmallestPart / 2);
            if (cut != npos)
                cuts.push_back(cut);
        }
        if (!cuts.empty()) {
            scanPageInParts(page, facts, findings, cuts, besides);
            return;
        }
    }
    if (besides)
        besides();
    scanPageOnOneThread(page, facts, findings);
}

void scanPageOnOneThread(std::string_view page, const PageFacts& facts, Findings& findings)
{
    const std::optional<std::size_t> characters = utf8Characters(page);
    checkSize(characters.value_or(page.size()), findings);
    PageScan scan(page, characters.has_value(), facts, findings);
    HtmlTokenizer tokenizer(page);
    scan.read(tokenizer);
    scan.finish();
}

std::size_t scanPageInParts(std::string_view page, const PageFacts& facts, Findings& findings,
    const std::vector<std::size_t>& cuts, const std::function<void()>& besides)
{
    // The kept threads take the parts in turn with the caller as they come free; the first does
    // `besides` before. They start on it while the parts are made.
    std::vector<std::unique_ptr<Part>> parts;
    std::atomic<std::size_t> nextPart{0};
    const std::function<void()> readParts = [&] {
        for (std::size_t i; (i = nextPart.fetch_add(1)) < parts.size();)
            parts[i]->scan.read(parts[i]->tokenizer);
    };
    const auto helping = std::make_shared<Helping>();
    std::optional<std::size_t> characters;
    {
        // Whatever happens, the parts and `besides` outlive every helper that started: those
        // that did not start when the caller is done do nothing.
        CloseWhenDone close(*helping);
        KeptThreads& kept = KeptThreads::shared();
        for (std::size_t t = 0; t < kept.size(); ++t) {
            const std::function<void()>* first = t == 0 && besides ? &besides : nullptr;
            kept.post([helping, first, read = &readParts] { helping->help(first, read); });
        }

        characters = utf8Characters(page);
        for (std::size_t i = 0; i <= cuts.size(); ++i) {
            parts.push_back(std::make_unique<Part>(page, characters.has_value(), facts,
                i == 0 ? 0 : cuts[i - 1], i < cuts.size() ? cuts[i] : npos));
        }
        helping->partsMade();
        readParts();
    }
    if (!helping->besidesTaken() && besides)
        besides();
    helping->rethrow();

    // The parts in order: each is taken where the reading before it stood at a fresh start and it
    // held no <svg> or <math>; else the reading before it goes on through it.
    Findings joined;
    std::size_t joinedCuts = 0;
    Part* current = parts[0].get();
    std::optional<std::size_t> nextForeign; // from the last cut that asked
    joined.take(std::move(current->findings));
    current->scan.writeInto(joined);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Part& part = *parts[i];
        if (current->tokenizer.stoppedAtFreshStart() && current->scan.atFreshStart()
            && !part.scan.sawForeignContent() && joined.canTake(part.findings)) {
            joined.take(std::move(part.findings));
            part.scan.writeInto(joined);
            part.scan.continueFrom(current->scan);
            current = &part;
            ++joinedCuts;
            continue;
        }
        // A reading that began at a cut knows only the elements opened since: it reads as the
        // page's own does up to the next <svg> or <math>. With one ahead, the page is read again.
        if (current != parts[0].get()) {
            if (!nextForeign || (*nextForeign != npos && *nextForeign < cuts[i - 1]))
                nextForeign = foreignContentFrom(page, cuts[i - 1]);
            if (*nextForeign != npos) {
                scanPageOnOneThread(page, facts, findings);
                return 0;
            }
        }
        current->tokenizer.stopAt(i < cuts.size() ? cuts[i] : npos);
        current->scan.read(current->tokenizer);
    }
    current->scan.finish();
    if (!findings.canTake(joined)) {
        scanPageOnOneThread(page, facts, findings);
        return 0;
    }
    checkSize(characters.value_or(page.size()), findings);
    findings.take(std::move(joined));
    return joinedCuts;
}

// Picture links put where the page does not show them as pictures (say, as link targets) are
// still picture addresses.
void checkPictureAddresses(
    const std::vector<std::string>& links, std::size_t places, Findings& findings)
{
    const std::size_t used = std::min(links.size(), places);
    for (std::size_t i = 0; i < used; ++i) {
        std::string buffer;
        const std::string_view link = cleanAddress(links[i], buffer);
        if (schemeOf(link) != "http")
            continue;
        const std::string text = plainHttpText("The picture", link);
        if (!findings.has(text))
            findings.add(Kind::PlainHttp, text);
    }
}

} // namespace adpage::check
