#include "adpage/PageCheck.h"

#include "adpage/HtmlTokenizer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace adpage {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// What a finding is about. Findings come out grouped in this order.
enum class Category { Missing, Pictures, LookAlike, Active, PlainHttp, Count };

// More distinct findings of one category than this say nothing more: the rest are counted in one
// finding of their own.
constexpr std::size_t MostPerCategory = 20;

constexpr std::array<std::string_view, static_cast<std::size_t>(Category::Count)> MoreLikeThese
    = {"", "", "more words between percent signs that look like placeholders",
        "more places with active content", "more addresses over plain http://"};

struct PlaceholderWord
{
    std::string_view word; // between the percent signs
    std::string_view what; // the seller's value it stands for, with its verb
};

// In the filler's order.
constexpr std::array<PlaceholderWord, 9> Placeholders = {{
    {"name", "the name of the item is"},
    {"description", "the description is"},
    {"shipping", "the shipping details are"},
    {"condition", "the condition is"},
    {"email", "the e-mail address is"},
    {"picture", ""},
    {"auction", "the address of other auctions is"},
    {"body", ""},
    {"image", "the image to show is"},
}};
constexpr std::size_t Picture = 5;
constexpr std::size_t Body = 7;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

std::string plural(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Line numbers of byte offsets, counted from 1. A line break is CR LF, a lone CR or a lone LF.
class LineCounter
{
public:
    explicit LineCounter(std::string_view text)
        : text_(text)
    { }

    // The offsets come in rising order, each within the text.
    std::size_t lineAt(std::size_t offset)
    {
        for (; pos_ < offset; ++pos_) {
            const char c = text_[pos_];
            if (c == '\n' || (c == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] != '\n')))
                ++line_;
        }
        return line_;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Gathers findings: the same text given again only counts, and each category stops listing
// after MostPerCategory distinct findings. Places are byte offsets until the end, where they are
// turned into lines in one pass over each text.
class Findings
{
public:
    bool has(const std::string& text) const { return index_.count(text) != 0; }

    void add(Category category, Finding::Kind kind, std::string text,
        std::size_t templateOffset = npos, std::size_t pageOffset = npos, std::size_t count = 1)
    {
        const auto found = index_.find(text);
        if (found != index_.end()) {
            pending_[found->second].count += count;
            return;
        }
        const auto c = static_cast<std::size_t>(category);
        if (distinct_[c] == MostPerCategory) {
            ++overflow_[c];
            return;
        }
        ++distinct_[c];
        index_.emplace(text, pending_.size());
        pending_.push_back({category, kind, std::move(text), templateOffset, pageOffset, count});
    }

    std::vector<Finding> finish(std::string_view templateBytes, std::string_view page)
    {
        for (std::size_t c = 0; c < overflow_.size(); ++c) {
            if (overflow_[c] > 0) {
                pending_.push_back({static_cast<Category>(c), Finding::Kind::Note,
                    "... and " + std::to_string(overflow_[c]) + " " + std::string(MoreLikeThese[c]),
                    npos, npos, 1});
            }
        }
        std::stable_sort(pending_.begin(), pending_.end(),
            [](const Pending& a, const Pending& b) { return a.category < b.category; });

        std::vector<Finding> findings(pending_.size());
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            Pending& p = pending_[i];
            findings[i].kind = p.kind;
            findings[i].text = std::move(p.text);
            if (p.count > 1)
                findings[i].text += " (" + std::to_string(p.count) + " times)";
        }
        assignLines(templateBytes, &Pending::templateOffset, &Finding::templateLine, findings);
        assignLines(page, &Pending::pageOffset, &Finding::pageLine, findings);
        return findings;
    }

private:
    struct Pending
    {
        Category category;
        Finding::Kind kind;
        std::string text;
        std::size_t templateOffset;
        std::size_t pageOffset;
        std::size_t count;
    };

    void assignLines(std::string_view text, std::size_t Pending::*offset,
        std::size_t Finding::*line, std::vector<Finding>& findings) const
    {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i].*offset != npos)
                order.push_back(i);
        }
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return pending_[a].*offset < pending_[b].*offset;
        });
        LineCounter lines(text);
        for (const std::size_t i : order)
            findings[i].*line = lines.lineAt(pending_[i].*offset);
    }

    std::vector<Pending> pending_;
    std::unordered_map<std::string, std::size_t> index_;
    std::array<std::size_t, static_cast<std::size_t>(Category::Count)> distinct_{};
    std::array<std::size_t, static_cast<std::size_t>(Category::Count)> overflow_{};
};

// ---- Placeholders in the template

// How often each placeholder stands in the template, and where the picture places are that
// matter: the first one without a link and the last one.
struct TemplatePlaceholders
{
    std::array<std::size_t, 9> counts{};
    std::size_t firstEmptyPicture = npos;
    std::size_t lastPicture = npos;
};

// The placeholder whose word and closing percent sign `rest` begins with, or npos. The nine
// differ in their first letter, so one comparison decides.
std::size_t placeholderAt(std::string_view rest)
{
    static constexpr std::array<unsigned char, 256> ByFirstLetter = [] {
        std::array<unsigned char, 256> table{};
        for (std::size_t k = 0; k < Placeholders.size(); ++k)
            table[static_cast<unsigned char>(Placeholders[k].word[0])] = k + 1;
        return table;
    }();
    if (rest.empty())
        return npos;
    const std::size_t entry = ByFirstLetter[static_cast<unsigned char>(rest[0])];
    if (entry == 0)
        return npos;
    const std::string_view word = Placeholders[entry - 1].word;
    const bool whole = rest.size() > word.size() && rest[word.size()] == '%'
        && rest.substr(0, word.size()) == word;
    return whole ? entry - 1 : npos;
}

void checkMissingValues(const TemplatePlaceholders& found, const AdSettings& s, Findings& findings)
{
    const std::array<bool, 9> filled = {!s.itemName.empty(), !s.description.empty(),
        !s.shippingInfo.empty(), !s.condition.empty(), !s.contactEmail.empty(), false,
        !s.otherAuctionsUrl.empty(), false, s.showImage};
    for (std::size_t k = 0; k < Placeholders.size(); ++k) {
        if (!filled[k] || found.counts[k] > 0)
            continue;
        const std::string_view word = Placeholders[k].word;
        const std::string_view what = Placeholders[k].what;
        findings.add(Category::Missing, Finding::Kind::Warning,
            "The template has no %" + std::string(word) + "%: " + std::string(what)
                + " not on the page");
    }
    if (found.counts[Body] == 0) {
        const bool colours
            = !s.backgroundColor.empty() || !s.textColor.empty() || !s.linkColor.empty();
        const bool background = s.useBackgroundImage && !s.backgroundImage.empty();
        if (colours || background) {
            const std::string what = colours && background
                ? "the colours and the background image are"
                : colours ? "the colours are"
                          : "the background image is";
            findings.add(Category::Missing, Finding::Kind::Warning,
                "The template has no %body%: " + what + " not on the page");
        }
    }
}

void checkPictureLinks(const TemplatePlaceholders& found, const AdSettings& s, Findings& findings)
{
    const std::size_t links = s.pictureLinks.size();
    const std::size_t places = found.counts[Picture];
    if (places == 0) {
        if (links > 0) {
            findings.add(Category::Pictures, Finding::Kind::Warning,
                "The template has no %picture%: "
                    + plural(links, "picture link is", "picture links are") + " not on the page");
        }
    } else if (links > places) {
        findings.add(Category::Pictures, Finding::Kind::Warning,
            plural(links, "picture link", "picture links") + " for "
                + plural(places, "%picture% place", "%picture% places") + ": "
                + plural(links - places, "link is", "links are") + " not on the page",
            found.lastPicture);
    } else if (links < places) {
        findings.add(Category::Pictures, Finding::Kind::Note,
            plural(links, "picture link", "picture links") + " for "
                + plural(places, "%picture% place", "%picture% places") + ": "
                + plural(places - links, "place gets", "places get") + " an empty address",
            found.firstEmptyPicture);
    }
}

// ---- Words that look like placeholders

// Whether a and b differ by at most one letter added, removed or changed, or two neighbours
// swapped.
bool withinOneEdit(std::string_view a, std::string_view b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (i == a.size())
        return true;
    if (a.size() < b.size())
        return a.substr(i) == b.substr(i + 1);
    if (a.substr(i + 1) == b.substr(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i]
        && a.substr(i + 2) == b.substr(i + 2);
}

constexpr std::size_t LongestLookAlike = 24;

enum class WordKind { NotAWord, Placeholder, LookAlike };

// What stands between two percent signs: a placeholder, a word that looks like one (the one
// meant in `meant`), or anything else. A look-alike is made of letters, blanks, "-" and "_",
// with at least three letters.
WordKind classifyWord(std::string_view between, std::string_view& meant)
{
    if (between.size() > LongestLookAlike)
        return WordKind::NotAWord;
    for (const PlaceholderWord& p : Placeholders) {
        if (between == p.word)
            return WordKind::Placeholder;
    }
    char squeezed[LongestLookAlike];
    std::size_t length = 0;
    std::size_t letters = 0;
    for (const char c : between) {
        if (isLetter(c))
            ++letters;
        else if (!isBlank(c) && c != '-' && c != '_')
            return WordKind::NotAWord;
        if (!isBlank(c))
            squeezed[length++] = lowerAscii(c);
    }
    if (letters < 3)
        return WordKind::NotAWord;
    for (const PlaceholderWord& p : Placeholders) {
        if (withinOneEdit(std::string_view(squeezed, length), p.word)) {
            meant = p.word;
            return WordKind::LookAlike;
        }
    }
    return WordKind::NotAWord;
}

// One walk over the percent signs of the text. Calls placeholder(offset, k) for each occurrence of
// placeholder k as the filler finds them (occurrences of one placeholder do not overlap), and
// lookAlike(offset, word, meant) for each look-alike "%word%", in order. For look-alikes, a
// percent sign that closes a placeholder or a look-alike opens nothing more; any other may open
// the next.
template<class Placeholder, class LookAlike>
void scanPercents(std::string_view text, Placeholder placeholder, LookAlike lookAlike)
{
    const char* data = text.data();
    std::array<std::size_t, Placeholders.size()> next{};
    std::size_t open = npos;
    for (std::size_t p = 0; p < text.size();) {
        const void* hit = std::memchr(data + p, '%', text.size() - p);
        if (!hit)
            return;
        const std::size_t at = static_cast<const char*>(hit) - data;
        p = at + 1;
        const std::size_t k = placeholderAt(text.substr(at + 1));
        if (k != npos && at >= next[k]) {
            placeholder(at, k);
            next[k] = at + Placeholders[k].word.size() + 2;
        }
        if (open != npos) {
            std::string_view meant;
            const WordKind kind = classifyWord(text.substr(open + 1, at - open - 1), meant);
            if (kind == WordKind::LookAlike)
                lookAlike(open, text.substr(open, at - open + 1), meant);
            if (kind != WordKind::NotAWord) {
                open = npos;
                continue;
            }
        }
        open = at;
    }
}

struct LookAlike
{
    std::size_t templateOffset;
    std::string_view meant;
    std::size_t count = 1;
    std::size_t pageOffset = npos;
};

// What the template holds between percent signs.
struct TemplateWords
{
    TemplatePlaceholders placeholders;
    std::unordered_map<std::string_view, LookAlike> lookAlikes; // by the word as written
    std::vector<std::string_view> lookAlikeOrder;
};

TemplateWords scanTemplate(std::string_view text, std::size_t links)
{
    TemplateWords words;
    TemplatePlaceholders& found = words.placeholders;
    scanPercents(
        text,
        [&](std::size_t at, std::size_t k) {
            if (k == Picture) {
                if (found.counts[k] == links)
                    found.firstEmptyPicture = at;
                found.lastPicture = at;
            }
            ++found.counts[k];
        },
        [&](std::size_t at, std::string_view word, std::string_view meant) {
            auto [it, added] = words.lookAlikes.try_emplace(word, LookAlike{at, meant});
            if (added)
                words.lookAlikeOrder.push_back(word);
            else
                ++it->second.count;
        });
    return words;
}

std::string lookAlikeText(std::string_view word, std::string_view meant)
{
    return std::string(word) + " is not a placeholder and stays in the page as text: did you mean %"
        + std::string(meant) + "%?";
}

void checkLookAlikes(TemplateWords& words, std::string_view page, Findings& findings)
{
    if (words.lookAlikeOrder.empty())
        return;
    // The word stays in the page as it is: find it there for the source view.
    scanPercents(
        page, [](std::size_t, std::size_t) {},
        [&](std::size_t at, std::string_view word, std::string_view) {
            const auto it = words.lookAlikes.find(word);
            if (it != words.lookAlikes.end() && it->second.pageOffset == npos)
                it->second.pageOffset = at;
        });
    for (const std::string_view word : words.lookAlikeOrder) {
        const LookAlike& first = words.lookAlikes.at(word);
        findings.add(Category::LookAlike, Finding::Kind::Warning, lookAlikeText(word, first.meant),
            first.templateOffset, first.pageOffset, first.count);
    }
}

// ---- Active content and plain http:// addresses in the page

// Attribute values start after leading blanks and control characters, as browsers read URLs.
std::string_view trimmedValue(std::string_view value)
{
    std::size_t i = 0;
    while (i < value.size() && static_cast<unsigned char>(value[i]) <= ' ')
        ++i;
    return value.substr(i);
}

bool isPlainHttp(std::string_view address)
{
    return startsWithIgnoringCase(trimmedValue(address), "http://");
}

std::string shortened(std::string_view address)
{
    address = trimmedValue(address);
    constexpr std::size_t Longest = 80;
    if (address.size() <= Longest)
        return std::string(address);
    return std::string(address.substr(0, Longest - 3)) + "...";
}

std::string plainHttpText(std::string_view what, std::string_view address)
{
    return std::string(what) + " " + shortened(address)
        + " uses plain http://: auction sites want https://";
}

// A scrambled order button is a script that decodes itself: its fixed decoder part is the same
// in every one.
bool isScrambledButton(std::string_view script)
{
    return script.find("c=\"74323D22223B") != npos && script.find("eval(unescape(") != npos;
}

bool isEventAttribute(std::string_view name)
{
    if (name.size() < 3 || !startsWithIgnoringCase(name, "on"))
        return false;
    return std::all_of(name.begin() + 2, name.end(), isLetter);
}

class PageScan
{
public:
    PageScan(std::string_view page, Findings& findings)
        : page_(page)
        , findings_(findings)
    { }

    void run()
    {
        HtmlTokenizer tokenizer(page_, false);
        HtmlToken token;
        while (tokenizer.next(token)) {
            const Inside inside = inside_;
            inside_ = Inside::Nothing;
            if (inside == Inside::Script) {
                const bool scrambled
                    = token.kind == HtmlToken::Kind::Text && isScrambledButton(token.text);
                addScript(scrambled);
            } else if (inside == Inside::Style && token.kind == HtmlToken::Kind::Text) {
                checkStyle(token.text);
            }
            if (token.kind == HtmlToken::Kind::StartTag)
                startTag(token);
        }
        if (inside_ == Inside::Script)
            addScript(false);
    }

private:
    enum class Inside { Nothing, Script, Style };

    void active(std::string text, std::size_t offset)
    {
        findings_.add(Category::Active, Finding::Kind::Warning, std::move(text), npos, offset);
    }

    // The address is a view into the page: its line is its own, also in a tag over many lines.
    void plainHttp(std::string_view what, std::string_view address)
    {
        findings_.add(Category::PlainHttp, Finding::Kind::Warning, plainHttpText(what, address),
            npos, static_cast<std::size_t>(address.data() - page_.data()));
    }

    void addScript(bool scrambled)
    {
        if (scrambled)
            active("A scrambled order button: it is a script, and auction sites remove scripts",
                scriptOffset_);
        else
            active("A script (<script>): auction sites remove scripts", scriptOffset_);
    }

    void startTag(const HtmlToken& token)
    {
        // Only short names matter here; longer ones are left empty.
        char lower[8];
        std::string_view name;
        if (token.name.size() <= sizeof lower) {
            for (std::size_t i = 0; i < token.name.size(); ++i)
                lower[i] = lowerAscii(token.name[i]);
            name = std::string_view(lower, token.name.size());
        }
        if (name == "script") {
            inside_ = Inside::Script;
            scriptOffset_ = token.offset;
        } else if (name == "style") {
            inside_ = Inside::Style;
        } else if (name == "form") {
            active("A form (<form>): auction sites remove forms", token.offset);
        } else if (name == "iframe" || name == "frame" || name == "frameset") {
            active(
                "A frame (<" + std::string(name) + ">): auction sites remove frames", token.offset);
        } else if (name == "object" || name == "embed" || name == "applet") {
            active("A plug-in (<" + std::string(name) + ">): auction sites remove plug-ins",
                token.offset);
        }

        const bool image = name == "img" || name == "image" || name == "input";
        for (const HtmlAttribute& attribute : token.attributes) {
            if (isEventAttribute(attribute.name)) {
                active("An event attribute (" + lowered(attribute.name.substr(0, 32))
                        + "=): auction sites remove it",
                    token.offset);
            }
            if (startsWithIgnoringCase(trimmedValue(attribute.value), "javascript:"))
                active("A javascript: address: auction sites remove it", token.offset);

            if (image
                && (equalsIgnoringCase(attribute.name, "src")
                    || equalsIgnoringCase(attribute.name, "lowsrc"))
                && isPlainHttp(attribute.value)) {
                plainHttp("The picture", attribute.value);
            } else if (image && equalsIgnoringCase(attribute.name, "srcset")) {
                checkSrcset(attribute.value);
            } else if (equalsIgnoringCase(attribute.name, "background")
                && isPlainHttp(attribute.value)) {
                plainHttp("The background", attribute.value);
            } else if (equalsIgnoringCase(attribute.name, "style")) {
                checkStyle(attribute.value);
            }
        }
    }

    // "a.jpg 1x, http://b.jpg 2x": addresses separated by commas, each followed by a size.
    void checkSrcset(std::string_view value)
    {
        while (!value.empty()) {
            const std::size_t comma = value.find(',');
            std::string_view entry = trimmedValue(value.substr(0, comma));
            entry = entry.substr(0, entry.find_first_of(" \t\r\n\f"));
            if (isPlainHttp(entry))
                plainHttp("The picture", entry);
            if (comma == npos)
                break;
            value.remove_prefix(comma + 1);
        }
    }

    // Addresses in "url(...)" of style sheets and style attributes are backgrounds.
    void checkStyle(std::string_view css)
    {
        for (std::size_t p = 0; p < css.size();) {
            const std::size_t open = css.find('(', p);
            if (open == npos)
                return;
            p = open + 1;
            if (open < 3 || !equalsIgnoringCase(css.substr(open - 3, 3), "url"))
                continue;
            std::string_view address = trimmedValue(css.substr(p));
            if (!address.empty() && (address[0] == '"' || address[0] == '\''))
                address.remove_prefix(1);
            const std::size_t end = address.find_first_of(")\"' \t\r\n");
            address = address.substr(0, end);
            if (isPlainHttp(address))
                plainHttp("The background", address);
        }
    }

    std::string_view page_;
    Findings& findings_;
    Inside inside_ = Inside::Nothing;
    std::size_t scriptOffset_ = 0;
};

// Picture links put where the page does not show them as pictures (say, as link targets) are
// still picture addresses.
void checkPictureLinkAddresses(
    const TemplatePlaceholders& found, const AdSettings& s, Findings& findings)
{
    const std::size_t used = std::min(s.pictureLinks.size(), found.counts[Picture]);
    for (std::size_t i = 0; i < used; ++i) {
        const std::string& link = s.pictureLinks[i];
        if (isPlainHttp(link) && !findings.has(plainHttpText("The picture", link)))
            findings.add(
                Category::PlainHttp, Finding::Kind::Warning, plainHttpText("The picture", link));
    }
}

} // namespace

std::vector<Finding> checkPage(
    std::string_view templateBytes, const AdSettings& settings, std::string_view page)
{
    Findings findings;
    TemplateWords words = scanTemplate(templateBytes, settings.pictureLinks.size());
    checkMissingValues(words.placeholders, settings, findings);
    checkPictureLinks(words.placeholders, settings, findings);
    checkLookAlikes(words, page, findings);
    PageScan(page, findings).run();
    checkPictureLinkAddresses(words.placeholders, settings, findings);
    return findings.finish(templateBytes, page);
}

std::string describeFinding(const Finding& finding)
{
    std::string line = finding.kind == Finding::Kind::Warning ? "warning: " : "note: ";
    line += finding.text;
    if (finding.templateLine > 0 || finding.pageLine > 0) {
        line += " (";
        if (finding.templateLine > 0)
            line += "template line " + std::to_string(finding.templateLine);
        if (finding.templateLine > 0 && finding.pageLine > 0)
            line += ", ";
        if (finding.pageLine > 0)
            line += "page line " + std::to_string(finding.pageLine);
        line += ")";
    }
    return line;
}

} // namespace adpage
