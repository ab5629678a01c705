#include "pagecheck/ContactDetails.h"

#include "html/HtmlTokenizer.h"
#include "pagecheck/PageAddresses.h"
#include "text/Ascii.h"

#include <algorithm>
#include <array>

namespace adpage::check {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The longest host name the Internet's names allow.
constexpr std::size_t LongestHost = 253;

bool isAlphanumeric(char c)
{
    return text::isDigit(c) || text::isAlpha(c);
}

// The text comes as a browser shows it (ShownText): every space-like character is a blank.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The bytes that end a word: spaces, brackets, quotes and list punctuation.
constexpr std::array<bool, 256> WordEnds = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v', '<', '>', '"', '\'', '(', ')',
             '[', ']', '{', '}', ',', ';', '|'})
        ends[c] = true;
    return ends;
}();

bool endsWord(std::string_view text, std::size_t p)
{
    return WordEnds[static_cast<unsigned char>(text[p])];
}

bool isEmailNameByte(char c)
{
    return isAlphanumeric(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

bool isHostByte(char c)
{
    return isAlphanumeric(c) || c == '-' || c == '.';
}

// The top-level domains whose names, written without "www." or "http://", the check takes for
// web addresses.
constexpr std::array<std::string_view, 22> KnownTopLevelDomains
    = {"at", "au", "be", "biz", "ca", "ch", "co", "com", "de", "es", "eu", "fr", "info", "io", "it",
        "net", "nl", "online", "org", "shop", "store", "uk"};

// Whether `host` (letters, digits, "-" and ".") is a domain name: labels separated by dots, the
// last one letters only and at least `shortestTld` long.
bool isKnownTopLevelDomain(std::string_view tld)
{
    std::string lower(tld);
    for (char& c : lower)
        c = text::toLower(c);
    return std::find(KnownTopLevelDomains.begin(), KnownTopLevelDomains.end(), lower)
        != KnownTopLevelDomains.end();
}

bool isDomain(std::string_view host, bool knownTld)
{
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-')
        return false;
    const std::size_t dot = host.rfind('.');
    if (dot == npos || host.find("..") != npos)
        return false;
    const std::string_view tld = host.substr(dot + 1);
    if (tld.size() < 2 || !std::all_of(tld.begin(), tld.end(), text::isAlpha))
        return false;
    if (!knownTld)
        return true;
    // The name before the domain must hold a letter: "3.5.de" is no address.
    const std::string_view name = host.substr(0, dot);
    return isKnownTopLevelDomain(tld) && std::any_of(name.begin(), name.end(), text::isAlpha);
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = text::toLower(c);
    return out;
}

// The e-mail address in `word` (at its first "@" that makes one): its offset and length in the
// word, or npos.
std::pair<std::size_t, std::size_t> emailIn(std::string_view word)
{
    for (std::size_t at = word.find('@'); at != npos; at = word.find('@', at + 1)) {
        std::size_t start = at;
        while (start > 0 && isEmailNameByte(word[start - 1]))
            --start;
        while (start < at && word[start] == '.')
            ++start;
        std::size_t end = at + 1;
        while (end < word.size() && isHostByte(word[end]))
            ++end;
        while (end > at + 1 && (word[end - 1] == '.' || word[end - 1] == '-'))
            --end;
        if (start < at && isDomain(word.substr(at + 1, end - at - 1), false))
            return {start, end - start};
    }
    return {npos, 0};
}

bool isPhoneSeparator(char c)
{
    return c == ' ' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')';
}

std::size_t afterBlanks(std::string_view text, std::size_t p)
{
    while (p < text.size() && text[p] == ' ')
        ++p;
    return p;
}

// The end of "[word]", "(word)" or "{word}" (any case) at `p`, or npos.
std::size_t bracketedWordEnd(std::string_view text, std::size_t p, std::string_view word)
{
    if (p + word.size() + 2 > text.size())
        return npos;
    const char open = text[p];
    const char close = open == '[' ? ']' : open == '(' ? ')' : open == '{' ? '}' : 0;
    if (close == 0 || text[p + 1 + word.size()] != close
        || !text::equalsIgnoringCase(text.substr(p + 1, word.size()), word))
        return npos;
    return p + word.size() + 2;
}

// The end of an e-mail address spelled out so that programs miss it, "joe [at] shopmail dot com"
// or "joe(at)shopmail(dot)co(dot)uk", whose name ends at `p`; npos when none begins there. The
// host's labels go with ".", a bracketed "dot" or the word "dot", and end in a known top-level
// domain.
std::size_t spelledEmailEnd(std::string_view text, std::size_t p)
{
    std::size_t q = bracketedWordEnd(text, afterBlanks(text, p), "at");
    if (q == npos)
        return npos;
    q = afterBlanks(text, q);
    std::size_t labels = 0;
    std::size_t last = q;
    std::size_t end = q;
    for (;;) {
        const std::size_t label = q;
        while (q < text.size() && (isAlphanumeric(text[q]) || text[q] == '-'))
            ++q;
        if (q == label)
            break;
        ++labels;
        last = label;
        end = q;
        const std::size_t r = afterBlanks(text, q);
        std::size_t next = npos;
        if (r < text.size() && text[r] == '.')
            next = r + 1;
        else if ((next = bracketedWordEnd(text, r, "dot")) == npos && r > q && r + 3 < text.size()
            && text::equalsIgnoringCase(text.substr(r, 3), "dot") && text[r + 3] == ' ')
            next = r + 3;
        if (next == npos)
            break;
        q = afterBlanks(text, next);
    }
    const std::string_view tld = text.substr(last, end - last);
    if (labels < 2 || tld.size() < 2 || !std::all_of(tld.begin(), tld.end(), text::isAlpha)
        || !isKnownTopLevelDomain(tld))
        return npos;
    return end;
}

// Whether a phone number may begin after this byte.
bool mayPrecedePhone(std::string_view text, std::size_t start)
{
    if (start == 0)
        return true;
    const char c = text[start - 1];
    if (isSpace(c) || c == '[' || c == ':' || c == ',' || c == ';' || c == '"' || c == '\''
        || c == '>' || c == '(')
        return true;
    // "Tel.555 ..." but not "1.555" or "x.555".
    return c == '.' && start >= 2 && text::isAlpha(text[start - 2]);
}

bool holdsAnyOf(std::string_view lowerText, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(),
        [&](std::string_view word) { return lowerText.find(word) != npos; });
}

// A currency sign or code right before `start` or right after `end`, a blank or two between.
bool nextToCurrency(std::string_view text, std::size_t start, std::size_t end)
{
    static constexpr std::array<std::string_view, 7> Signs
        = {"$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5", "\x80", "\xA3", "\xA5"};
    std::size_t before = start;
    for (int blanks = 0; blanks < 2 && before > 0 && isSpace(text[before - 1]); ++blanks)
        --before;
    const std::string_view head = text.substr(0, before);
    std::size_t after = end;
    for (int blanks = 0; blanks < 2 && after < text.size() && isSpace(text[after]); ++blanks)
        ++after;
    const std::string_view tail = text.substr(after);
    for (const std::string_view sign : Signs) {
        if (head.ends_with(sign) || tail.starts_with(sign))
            return true;
    }
    const std::string code = lowered(tail.substr(0, 3));
    const bool isCode = code == "eur" || code == "usd" || code == "gbp" || code == "chf"
        || code == "aud" || code == "cad";
    return isCode && (tail.size() == 3 || !text::isAlpha(tail[3]));
}

bool isParenthesis(char c)
{
    return c == '(' || c == ')';
}

} // namespace

bool ContactScanner::next(ContactDetail& detail)
{
    if (!wordPending_ && !wordsDone_) {
        wordPending_ = nextWord(word_);
        wordsDone_ = !wordPending_;
    }
    if (!phonePending_ && !phonesDone_) {
        phonePending_ = nextPhone(phone_);
        phonesDone_ = !phonePending_;
    }
    // The two kinds in the order they stand; a phone number inside a word found (the digits of
    // an e-mail address) is none of its own.
    while (phonePending_ && wordPending_ && phone_.offset >= word_.offset
        && phone_.offset < word_.offset + word_.text.size()) {
        phonePending_ = nextPhone(phone_);
        phonesDone_ = !phonePending_;
    }
    if (wordPending_ && (!phonePending_ || word_.offset <= phone_.offset)) {
        detail = word_;
        wordPending_ = false;
        return true;
    }
    if (phonePending_) {
        detail = phone_;
        phonePending_ = false;
        return true;
    }
    return false;
}

bool ContactScanner::nextWord(ContactDetail& detail)
{
    const std::size_t size = text_.size();
    std::size_t p = wordPos_;
    while (p < size) {
        while (p < size && endsWord(text_, p))
            ++p;
        const std::size_t start = p;
        bool marked = false; // every address holds a "." or an "@"
        while (p < size && !endsWord(text_, p)) {
            marked = marked || text_[p] == '.' || text_[p] == '@';
            ++p;
        }
        if (p < size
            && (text_[p] == ' ' || text_[p] == '[' || text_[p] == '(' || text_[p] == '{')) {
            std::size_t name = p;
            while (name > start && isEmailNameByte(text_[name - 1]))
                --name;
            while (name < p && text_[name] == '.')
                ++name;
            const std::size_t end = name < p ? spelledEmailEnd(text_, p) : npos;
            if (end != npos) {
                detail = {ContactDetail::Type::Email, name, text_.substr(name, end - name)};
                wordPos_ = end;
                return true;
            }
        }
        std::string_view word = text_.substr(start, p - start);
        while (!word.empty()
            && (word.back() == '.' || word.back() == '!' || word.back() == '?'
                || word.back() == ':'))
            word.remove_suffix(1);
        if (!marked || word.size() < 4)
            continue;

        std::string_view found;
        ContactDetail::Type type = ContactDetail::Type::WebAddress;
        std::string host;
        if (text::startsWithIgnoringCase(word, "http://")
            || text::startsWithIgnoringCase(word, "https://")) {
            host = hostOf(word);
            if (isDomain(host, false) || host.find('.') != npos)
                found = word;
        } else if (text::startsWithIgnoringCase(word, "www.")) {
            const std::size_t end = std::min(word.find('/'), word.size());
            host = lowered(word.substr(0, std::min(end, LongestHost + 1)));
            if (host.size() <= LongestHost && isDomain(host, false))
                found = word;
        } else if (word.find('@') != npos) {
            const auto [at, length] = emailIn(word);
            if (at != npos) {
                found = word.substr(at, length);
                type = ContactDetail::Type::Email;
            }
        } else {
            const std::size_t end = std::min(word.find('/'), word.size());
            host = lowered(word.substr(0, std::min(end, LongestHost + 1)));
            if (host.size() <= LongestHost && std::all_of(host.begin(), host.end(), isHostByte)
                && isDomain(host, true))
                found = word;
        }
        if (found.empty())
            continue;
        if (type == ContactDetail::Type::WebAddress) {
            if (host.starts_with("www."))
                host.erase(0, 4);
            if (isOnSite(host, site_))
                continue;
        }
        detail = {type, static_cast<std::size_t>(found.data() - text_.data()), found};
        wordPos_ = p;
        return true;
    }
    wordPos_ = size;
    return false;
}

bool ContactScanner::nextPhone(ContactDetail& detail)
{
    const std::size_t size = text_.size();
    std::size_t p = phonePos_;
    while (p < size) {
        const char c = text_[p];
        const bool opens = (c == '+' || c == '(') && p + 1 < size && text::isDigit(text_[p + 1]);
        if (!(text::isDigit(c) || opens) || !mayPrecedePhone(text_, p)) {
            ++p;
            continue;
        }
        // The run of digits and separators: one separator between groups, or a parenthesis and
        // a blank.
        const std::size_t start = p;
        std::size_t q = p;
        if (opens)
            ++q;
        std::size_t digits = 0;
        std::size_t groups = 0;
        std::size_t group = 0; // digits of the current group
        std::array<std::size_t, 3> firstGroups{};
        std::size_t lastGroup = 0;
        bool restAreThree = true; // every group after the first has three digits
        unsigned separatorKinds = 0;
        unsigned pendingKinds = 0;
        std::size_t separators = 0; // in a row
        std::size_t end = q;
        while (q < size) {
            const char d = text_[q];
            if (text::isDigit(d)) {
                if (group == 0)
                    ++groups;
                separatorKinds |= pendingKinds; // separators count between digits only
                pendingKinds = 0;
                ++group;
                ++digits;
                separators = 0;
                end = ++q;
                continue;
            }
            if (!isPhoneSeparator(d))
                break;
            if (group > 0) {
                if (groups <= firstGroups.size())
                    firstGroups[groups - 1] = group;
                if (groups > 1 && group != 3)
                    restAreThree = false;
                lastGroup = group;
                group = 0;
            }
            // Two separators in a row only with a parenthesis: "(030) 123", "+49 (0)30".
            ++separators;
            if (separators > 2
                || (separators == 2 && !isParenthesis(d) && !isParenthesis(text_[q - 1])))
                break;
            if (!isParenthesis(d))
                pendingKinds |= 1u << (d == ' '    ? 0
                                        : d == '-' ? 1
                                        : d == '.' ? 2
                                        : d == '/' ? 3
                                                   : 4);
            ++q;
        }
        if (group > 0) {
            if (groups <= firstGroups.size())
                firstGroups[groups - 1] = group;
            if (groups > 1 && group != 3)
                restAreThree = false;
            lastGroup = group;
        }
        p = std::max(q, p + 1);
        if (digits < 7 || digits > 15)
            continue;
        // What follows: a letter, a decimal part or a percent sign make it something else.
        if (end < size) {
            const char after = text_[end];
            if (isAlphanumeric(after) || after == '%')
                continue;
            if ((after == ',' || after == '.') && end + 1 < size && text::isDigit(text_[end + 1]))
                continue;
        }
        if (nextToCurrency(text_, start, end))
            continue;
        const std::string before
            = lowered(text_.substr(start >= 24 ? start - 24 : 0, start >= 24 ? 24 : start));
        bool phone;
        if (holdsAnyOf(before,
                {"tel", "phone", "fon", "call", "mobil", "fax", "whatsapp", "cell", "handy"})) {
            phone = true;
        } else if (holdsAnyOf(before,
                       {"isbn", "ean", "upc", "gtin", "sku", "item", "art", "model", "serial",
                           "order", "invoice", "price", "preis", "nr", "no."})) {
            phone = false;
        } else if (text_[start] == '+' || text_[start] == '(') {
            phone = true;
        } else if (groups == 1) {
            phone = false; // a bare number: an item number, a barcode
        } else {
            const bool oneKind = (separatorKinds & (separatorKinds - 1)) == 0;
            const bool thousands = oneKind && !(separatorKinds & 2) && firstGroups[0] <= 3
                && text_[start] != '0' && restAreThree;
            const bool date = groups == 3 && digits <= 8 && (firstGroups[0] == 4 || lastGroup == 4);
            const bool yearRange = groups == 2 && firstGroups[0] == 4 && lastGroup == 4;
            phone = !thousands && !date && !yearRange;
        }
        if (!phone)
            continue;
        detail = {ContactDetail::Type::Phone, start, text_.substr(start, end - start)};
        phonePos_ = p;
        return true;
    }
    phonePos_ = size;
    return false;
}

std::string contactKey(ContactDetail::Type type, std::string_view text)
{
    if (type != ContactDetail::Type::Phone)
        return lowered(text);
    std::string digits;
    for (const char c : text) {
        if (text::isDigit(c))
            digits += c;
    }
    return digits;
}

} // namespace adpage::check
