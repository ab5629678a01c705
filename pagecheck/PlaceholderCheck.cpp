#include "pagecheck/PlaceholderCheck.h"

#include "html/HtmlTokenizer.h"
#include "listing/Placeholders.h"
#include "text/Ascii.h"
#include "text/ByteSearch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace adpage::check {
namespace {

constexpr std::size_t Picture = std::size_t(Placeholder::Picture);
constexpr std::size_t Body = std::size_t(Placeholder::Body);

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string plural(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

void checkMissingValues(const TemplatePlaceholders& found, const AdSettings& s, Findings& findings)
{
    // The picture links and the body tag have findings of their own.
    std::array<bool, Placeholders.size()> filled{};
    for (const AdField& field : AdFields) {
        if (field.detail != Placeholder::Picture && field.detail != Placeholder::Body)
            filled[std::size_t(field.detail)]
                = filled[std::size_t(field.detail)] || isFilled(field, s);
    }
    for (std::size_t k = 0; k < Placeholders.size(); ++k) {
        if (!filled[k] || found.counts[k] > 0)
            continue;
        const std::string_view word = Placeholders[k].word();
        const std::string_view what = Placeholders[k].what;
        findings.add(Finding::Kind::PlaceholderMissing,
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
            findings.add(Finding::Kind::PlaceholderMissing,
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
            findings.add(Finding::Kind::PictureCount,
                "The template has no %picture%: "
                    + plural(links, "picture link is", "picture links are") + " not on the page");
        }
    } else if (links > places) {
        findings.addFromTemplate(Finding::Kind::PictureCount,
            plural(links, "picture link", "picture links") + " for "
                + plural(places, "%picture% place", "%picture% places") + ": "
                + plural(links - places, "link is", "links are") + " not on the page",
            found.lastPictureLine);
    } else if (links < places) {
        findings.addFromTemplate(Finding::Kind::PictureEmpty,
            plural(links, "picture link", "picture links") + " for "
                + plural(places, "%picture% place", "%picture% places") + ": "
                + plural(places - links, "place gets", "places get") + " no address",
            found.firstEmptyPictureLine);
    }
}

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
    for (const PlaceholderText& p : Placeholders) {
        if (between == p.word())
            return WordKind::Placeholder;
    }
    char squeezed[LongestLookAlike];
    std::size_t length = 0;
    std::size_t letters = 0;
    for (const char c : between) {
        if (text::isAlpha(c))
            ++letters;
        else if (!isBlank(c) && c != '-' && c != '_')
            return WordKind::NotAWord;
        if (!isBlank(c))
            squeezed[length++] = text::toLower(c);
    }
    if (letters < 3)
        return WordKind::NotAWord;
    for (const PlaceholderText& p : Placeholders) {
        if (withinOneEdit(std::string_view(squeezed, length), p.word())) {
            meant = p.word();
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
    bool openStartsPlaceholder = false; // the word behind `open` is a placeholder's
    for (std::size_t p = 0; p < text.size();) {
        std::size_t at = p;
        if (data[p] != '%') { // runs of percent signs go byte by byte
            const char* hit = text::findByte(data + p, data + text.size(), '%');
            if (hit == data + text.size())
                return;
            at = static_cast<std::size_t>(hit - data);
        }
        p = at + 1;
        const std::size_t k = placeholderAt(text.substr(at + 1));
        if (k != npos && at >= next[k]) {
            placeholder(at, k);
            next[k] = at + Placeholders[k].word().size() + 2;
        }
        if (open != npos) {
            // A placeholder's word holds no percent sign: this one closes it.
            std::string_view meant;
            const WordKind kind = openStartsPlaceholder
                ? WordKind::Placeholder
                : classifyWord(text.substr(open + 1, at - open - 1), meant);
            if (kind == WordKind::LookAlike)
                lookAlike(open, text.substr(open, at - open + 1), meant);
            if (kind != WordKind::NotAWord) {
                open = npos;
                continue;
            }
        }
        open = at;
        openStartsPlaceholder = k != npos;
    }
}

} // namespace

TemplateWords readTemplateWords(std::string_view text, std::size_t links)
{
    TemplateWords words;
    TemplatePlaceholders& found = words.placeholders;
    std::unordered_map<std::string_view, std::size_t> lookAlikes; // by the word as written
    std::vector<std::size_t> firstOffsets;                        // of each look-alike
    std::size_t firstEmptyPicture = npos;
    std::size_t lastPicture = npos;
    scanPercents(
        text,
        [&](std::size_t at, std::size_t k) {
            if (k == Picture) {
                if (found.counts[k] == links)
                    firstEmptyPicture = at;
                lastPicture = at;
            }
            ++found.counts[k];
        },
        [&](std::size_t at, std::string_view word, std::string_view meant) {
            auto [it, added] = lookAlikes.try_emplace(word, words.lookAlikes.size());
            if (added) {
                words.lookAlikes.push_back({std::string(word), meant});
                firstOffsets.push_back(at);
            } else {
                ++words.lookAlikes[it->second].count;
            }
        });

    // The lines, in one walk over the template in the order of the offsets.
    std::vector<std::pair<std::size_t, std::size_t*>> places;
    if (firstEmptyPicture != npos)
        places.emplace_back(firstEmptyPicture, &found.firstEmptyPictureLine);
    if (lastPicture != npos)
        places.emplace_back(lastPicture, &found.lastPictureLine);
    for (std::size_t i = 0; i < firstOffsets.size(); ++i)
        places.emplace_back(firstOffsets[i], &words.lookAlikes[i].templateLine);
    std::sort(places.begin(), places.end());
    LineCounter lines(text);
    for (const auto& [offset, line] : places)
        *line = lines.lineAt(offset);
    return words;
}

namespace {

std::string lookAlikeText(std::string_view word, std::string_view meant)
{
    return std::string(word) + " is not a placeholder and stays in the page as text: did you mean %"
        + std::string(meant) + "%?";
}

void checkLookAlikes(const TemplateWords& words, std::string_view page, Findings& findings)
{
    if (words.lookAlikes.empty())
        return;
    // The word stays in the page as it is: find it there for the source view.
    std::unordered_map<std::string_view, std::size_t> pageOffsets;
    for (const TemplateWords::LookAlike& lookAlike : words.lookAlikes)
        pageOffsets.emplace(lookAlike.word, npos);
    scanPercents(
        page, [](std::size_t, std::size_t) {},
        [&](std::size_t at, std::string_view word, std::string_view) {
            const auto it = pageOffsets.find(word);
            if (it != pageOffsets.end() && it->second == npos)
                it->second = at;
        });
    for (const TemplateWords::LookAlike& lookAlike : words.lookAlikes) {
        findings.addFromTemplate(Finding::Kind::PlaceholderTypo,
            lookAlikeText(lookAlike.word, lookAlike.meant), lookAlike.templateLine,
            pageOffsets.at(lookAlike.word), lookAlike.count);
    }
}

} // namespace

std::size_t checkPlaceholders(const TemplateWords& words, const AdSettings& settings,
    std::string_view page, Findings& findings)
{
    checkMissingValues(words.placeholders, settings, findings);
    checkPictureLinks(words.placeholders, settings, findings);
    checkLookAlikes(words, page, findings);
    return words.placeholders.counts[Picture];
}

} // namespace adpage::check
