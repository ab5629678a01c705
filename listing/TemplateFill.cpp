#include "listing/TemplateFill.h"

#include "listing/Placeholders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace adpage {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// First occurrence of `placeholder` in `text` at or after `from`. glibc's memmem takes time
// linear in the text whatever it holds (a long run of percent signs as much as ordinary markup),
// skipping ahead by what it knows of the placeholder's bytes.
std::size_t findPlaceholder(std::string_view text, std::size_t from, std::string_view placeholder)
{
    if (from >= text.size())
        return npos;
    const void* hit
        = memmem(text.data() + from, text.size() - from, placeholder.data(), placeholder.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : npos;
}

// One pass into a second buffer: every occurrence of `placeholder` in `text` replaced by the value
// that nextValue() gives for it, the result written to `out`. Returns false, leaving `out` alone,
// when `text` holds no occurrence at all.
//
// The page is built in `out` as the pass goes; `read` is the first byte of `text` not yet taken
// over. After a replacement at position `at` of `out` (which is also its position in the current
// text), the text before `at` is unchanged and held no occurrence, so the next one cannot start
// before at - (length - 1). When the value is shorter than the placeholder, the search resumes
// there, which may find an occurrence that the value forms with the bytes before or after it; the
// text shrinks with each such replacement, so this ends. A value at least as long as the
// placeholder could form or contain it again and again, so for it the search goes on behind it.
template<class NextValue>
bool replaceAll(
    std::string_view text, std::string_view placeholder, NextValue nextValue, std::string& out)
{
    const std::size_t length = placeholder.size();
    std::size_t found = findPlaceholder(text, 0, placeholder);
    if (found == npos)
        return false;

    out.clear();
    // Capacity that is never written costs no memory, while a new buffer costs fresh pages and
    // outgrowing one moves the whole page: only when the text has outgrown the buffer, take one
    // with room to spare for values longer than their placeholders.
    if (out.capacity() < text.size()) {
        std::string larger;
        larger.reserve(2 * text.size());
        out.swap(larger);
    }
    std::size_t read = 0;
    std::size_t searchFrom = 0; // in `out`; below out.size() only right after a short value
    std::string window;         // the bytes to search again after a short value
    std::string rest;           // bytes of `out` behind an occurrence that lay wholly inside it
    for (;;) {
        std::size_t at = npos;
        rest.clear();
        if (searchFrom < out.size()) {
            // The tail of `out` from searchFrom (the value and less than a placeholder's length
            // on either side of it), joined with the next length - 1 unread bytes: enough for
            // every occurrence that starts inside `out`.
            window.assign(out, searchFrom);
            window.append(text.substr(read, length - 1));
            const std::size_t k = findPlaceholder(window, 0, placeholder);
            if (k != npos && k < out.size() - searchFrom) {
                at = searchFrom + k;
                const std::size_t inOut = out.size() - at;
                if (inOut >= length)
                    rest.assign(out, at + length);
                else
                    read += length - inOut;
                out.resize(at);
            }
        }
        if (at == npos) {
            if (found == npos) // known only for the first occurrence of the pass
                found = findPlaceholder(text, read, placeholder);
            if (found == npos) {
                out.append(text.substr(read));
                return true;
            }
            out.append(text.substr(read, found - read));
            at = out.size();
            read = found + length;
            found = npos;
        }
        const std::string_view value = nextValue();
        out.append(value);
        out.append(rest);
        if (value.size() < length)
            searchFrom = at >= length - 1 ? at - (length - 1) : 0;
        else
            searchFrom = at + value.size();
    }
}

// Runs one pass over `text`, keeping the result in `text`; `spare` is the other buffer.
template<class NextValue>
void runPass(
    std::string& text, std::string& spare, std::string_view placeholder, NextValue nextValue)
{
    if (replaceAll(text, placeholder, nextValue, spare))
        std::swap(text, spare);
}

// As replaceAll (whose searches start where it says), in place, for a page that must not be held
// twice. No value is longer than `longest`, and at most `mostValues` of them are not empty.
//
// The pass writes the new page over the old one in the same buffer: the new page so far is
// buffer[0, written), the old text not yet read is buffer[read, buffer.size()), and the gap
// between them grows with each value shorter than its placeholder. A longer value that does not
// fit the gap first moves the unread text back (makeRoom). The text before the first occurrence
// stays where it is.
template<class NextValue>
void replaceAllInPlace(std::string& buffer, std::string_view placeholder, NextValue nextValue,
    std::size_t longest, std::size_t mostValues = npos)
{
    const std::size_t length = placeholder.size();
    std::size_t found = findPlaceholder(buffer, 0, placeholder);
    if (found == npos)
        return;

    std::size_t written = found;
    std::size_t read = found;
    std::size_t moved = 0; // how far the unread text was moved back, in all

    // Makes the gap at least `need` bytes wide. The first time, the unread text moves back by
    // all that the rest of the pass can need: each occurrence still in it, up to `mostValues` of
    // them, taking a value of `longest` bytes. Later (only where values form occurrences with the
    // text around them) by at least as much as it moved before, so that it moves a few times a
    // pass, not once a value.
    bool counted = false;
    auto makeRoom = [&](std::size_t need) {
        const std::size_t gap = read - written;
        if (gap >= need)
            return;
        std::size_t by = need - gap;
        if (!counted) {
            counted = true;
            std::size_t occurrences = 0;
            for (std::size_t at = findPlaceholder(buffer, read, placeholder);
                 at != npos && occurrences < mostValues;
                 at = findPlaceholder(buffer, at + length, placeholder))
                ++occurrences;
            by += occurrences * (longest > length ? longest - length : 0);
        } else {
            by += std::max(moved, std::size_t(64 * 1024));
        }
        const std::size_t unread = buffer.size() - read;
        buffer.resize(buffer.size() + by);
        std::memmove(buffer.data() + read + by, buffer.data() + read, unread);
        read += by;
        moved += by;
    };
    auto put = [&](std::string_view bytes) {
        if (bytes.empty()) // an empty value may have no bytes at all to copy from
            return;
        makeRoom(bytes.size());
        std::memcpy(buffer.data() + written, bytes.data(), bytes.size());
        written += bytes.size();
    };
    // The next `count` unread bytes go to the page as they are.
    auto take = [&](std::size_t count) {
        if (written != read)
            std::memmove(buffer.data() + written, buffer.data() + read, count);
        written += count;
        read += count;
    };

    std::size_t searchFrom = written; // below `written` only right after a short value
    std::string window;               // the bytes to search again after a short value
    std::string rest; // bytes of the page behind an occurrence that lay wholly inside it
    for (;;) {
        std::size_t at = npos;
        rest.clear();
        if (searchFrom < written) {
            // The tail of the page from searchFrom (the value and less than a placeholder's
            // length on either side of it), joined with the next length - 1 unread bytes: enough
            // for every occurrence that starts inside the page.
            window.assign(buffer, searchFrom, written - searchFrom);
            window.append(buffer, read, length - 1);
            const std::size_t k = findPlaceholder(window, 0, placeholder);
            if (k != npos && k < written - searchFrom) {
                at = searchFrom + k;
                const std::size_t inPage = written - at;
                if (inPage >= length)
                    rest.assign(buffer, at + length, inPage - length);
                else
                    read += length - inPage;
                written = at;
            }
        }
        if (at == npos) {
            if (found == npos) // known only for the first occurrence of the pass
                found = findPlaceholder(buffer, read, placeholder);
            if (found == npos) {
                take(buffer.size() - read);
                buffer.resize(written);
                return;
            }
            take(found - read);
            at = written;
            read += length;
            found = npos;
        }
        const std::string_view value = nextValue();
        put(value);
        put(rest);
        if (value.size() < length)
            searchFrom = at >= length - 1 ? at - (length - 1) : 0;
        else
            searchFrom = at + value.size();
    }
}

// A pass in which every occurrence takes the same `value`, at least as long as the placeholder,
// in place. The search goes on behind each value, so the occurrences are those that a search from
// the start finds one after the other in the text as it is, and the page grows by the same number
// of bytes at each: the pass finds them, makes the buffer as long as the page, and then moves the
// text back from its end, a piece at a time, writing the values into the room it leaves. Where the
// occurrences are many more than a template has (a text of placeholders only), they are not kept
// but found again, a block of the text at a time, so that what this holds beside the page stays
// small.
void replaceGrowingInPlace(
    std::string& buffer, std::string_view placeholder, std::string_view value)
{
    constexpr std::size_t Block = 1 << 20;
    constexpr std::size_t MostKept = 4 << 20; // 16 MB of offsets
    const std::size_t length = placeholder.size();
    const std::size_t size = buffer.size();
    const std::size_t grow = value.size() - length;

    struct BlockOccurrences
    {
        std::size_t first = npos; // where the first occurrence that starts in the block starts
        std::size_t count = 0;
    };
    std::vector<BlockOccurrences> blocks(size / Block + 1);
    std::vector<std::uint32_t> kept; // each occurrence's offset in its block, in order
    std::size_t total = 0;
    for (std::size_t at = findPlaceholder(buffer, 0, placeholder); at != npos;
         at = findPlaceholder(buffer, at + length, placeholder)) {
        if (grow == 0) { // the page keeps its length: nothing moves
            std::memcpy(buffer.data() + at, value.data(), value.size());
            continue;
        }
        BlockOccurrences& block = blocks[at / Block];
        if (block.count++ == 0)
            block.first = at;
        if (++total <= MostKept)
            kept.push_back(static_cast<std::uint32_t>(at % Block));
    }
    if (total == 0)
        return;
    const bool allKept = total <= MostKept;

    buffer.resize(size + total * grow);
    char* data = buffer.data();
    std::vector<std::size_t> found; // the occurrences of one block
    std::size_t end = size;         // of the original text still to be moved
    std::size_t before = total;     // occurrences before `end`
    for (std::size_t b = blocks.size(); b-- > 0;) {
        const BlockOccurrences& block = blocks[b];
        if (block.count == 0)
            continue;
        found.clear();
        if (allKept) {
            for (std::size_t i = before - block.count; i < before; ++i)
                found.push_back(b * Block + kept[i]);
        } else {
            for (std::size_t at = block.first; found.size() < block.count;
                 at = findPlaceholder(buffer, at + length, placeholder))
                found.push_back(at);
        }
        for (auto at = found.rbegin(); at != found.rend(); ++at) {
            // The text behind this occurrence moves back by what the occurrences up to this one
            // add; the value goes where the occurrence ends up.
            const std::size_t behind = *at + length;
            std::memmove(data + behind + before * grow, data + behind, end - behind);
            --before;
            std::memcpy(data + *at + before * grow, value.data(), value.size());
            end = *at;
        }
    }
}

} // namespace

std::string normalizeLineBreaks(std::string_view bytes)
{
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    auto next = [&](char c, std::size_t from) -> std::size_t {
        if (from >= size)
            return size;
        const void* hit = std::memchr(data + from, c, size - from);
        return hit ? static_cast<const char*>(hit) - data : size;
    };

    std::string out;
    out.reserve(2 * size); // the most it can need: every byte a lone line break
    std::size_t pos = 0;
    std::size_t cr = next('\r', 0);
    std::size_t lf = next('\n', 0);
    for (;;) {
        const std::size_t lineEnd = std::min(cr, lf);
        out.append(data + pos, lineEnd - pos);
        if (lineEnd == size)
            return out;
        out += "\r\n";
        if (lineEnd == cr) {
            pos = cr + 1;
            if (lf == pos && lf < size) { // a CR LF pair stays one line break
                pos = lf + 1;
                lf = next('\n', pos);
            }
            cr = next('\r', pos);
        } else {
            pos = lf + 1;
            lf = next('\n', pos);
        }
    }
}

namespace {

// The last `c` in text[0, end), or npos.
std::size_t lastBefore(std::string_view text, char c, std::size_t end)
{
    const void* hit = memrchr(text.data(), c, end);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : npos;
}

// normalizeLineBreaks in place: the bytes that lone line breaks add are counted first, then the
// text is moved back from its end, a line at a time, over the room they take.
void normalizeLineBreaksInPlace(std::string& text)
{
    const std::size_t size = text.size();
    std::size_t added = 0;
    for (const char* p = text.data();
         (p = static_cast<const char*>(std::memchr(p, '\n', text.data() + size - p))); ++p) {
        if (p == text.data() || p[-1] != '\r')
            ++added;
    }
    for (const char* p = text.data();
         (p = static_cast<const char*>(std::memchr(p, '\r', text.data() + size - p))); ++p) {
        if (p + 1 == text.data() + size || p[1] != '\n')
            ++added;
    }
    if (added == 0)
        return;

    text.resize(size + added);
    char* data = text.data();
    const std::string_view original(data, size);
    std::size_t from = size;       // the original bytes before `from` are still to be moved
    std::size_t to = size + added; // where they end in the page
    std::size_t cr = lastBefore(original, '\r', from);
    std::size_t lf = lastBefore(original, '\n', from);
    while (to != from) {
        // The last line break before `from`: both are below `from`, or npos.
        const std::size_t at = cr == npos ? lf : lf == npos ? cr : std::max(cr, lf);
        const std::size_t line = from - (at + 1);
        to -= line;
        std::memmove(data + to, data + at + 1, line);
        to -= 2;
        if (at == lf && at > 0 && data[at - 1] == '\r') { // a CR LF pair stays one line break
            from = at - 1;
            cr = lastBefore(original, '\r', from);
            lf = lastBefore(original, '\n', from);
        } else {
            from = at;
            if (at == lf)
                lf = lastBefore(original, '\n', from);
            else
                cr = lastBefore(original, '\r', from);
        }
        data[to] = '\r';
        data[to + 1] = '\n';
    }
}

} // namespace

std::string bodyTag(const AdSettings& settings)
{
    std::string tag;
    if (settings.useBackgroundImage) {
        tag = "<body background=\"";
        tag += settings.backgroundImage;
        tag += "\" bgcolor=\"";
    } else {
        tag = "<body bgcolor=\"";
    }
    tag += settings.backgroundColor;
    tag += "\" text=\"";
    tag += settings.textColor;
    tag += "\" link=\"";
    tag += settings.linkColor;
    tag += "\">";
    return tag;
}

std::string imageTag(const AdSettings& settings)
{
    if (!settings.showImage)
        return {};
    return "<img border=\"0\" src=\"" + settings.imageUrl + "\">";
}

namespace {

// Replaces the placeholders of the line-break-normalized `text`, one kind after the other; the
// page ends in `text`. With `spare`, each pass writes the page into the other buffer (the two take
// turns): the fastest way where memory is plentiful. Without it, the passes work in place.
void fillPlaceholders(std::string& text, std::string* spare, const AdSettings& settings)
{
    auto pass
        = [&](std::string_view name, auto nextValue, std::size_t longest, std::size_t mostValues) {
              if (spare)
                  runPass(text, *spare, name, nextValue);
              else
                  replaceAllInPlace(text, name, nextValue, longest, mostValues);
          };
    // Every occurrence takes the same value.
    auto fixed = [&](Placeholder which, std::string_view value) {
        const std::string_view name = placeholder(which).text;
        if (!spare && value.size() >= name.size())
            replaceGrowingInPlace(text, name, value);
        else
            pass(
                name, [value] { return value; }, value.size(), npos);
    };

    fixed(Placeholder::Name, settings.itemName);
    fixed(Placeholder::Description, settings.description);
    fixed(Placeholder::Shipping, settings.shippingInfo);
    fixed(Placeholder::Condition, settings.condition);
    fixed(Placeholder::Email, settings.contactEmail);

    // Each occurrence, counted from the start of the text, takes the next link; once the links
    // are used up the rest are removed.
    const std::vector<std::string>& links = settings.pictureLinks;
    std::size_t longestLink = 0;
    for (const std::string& link : links)
        longestLink = std::max(longestLink, link.size());
    std::size_t nextLink = 0;
    pass(
        placeholder(Placeholder::Picture).text,
        [&]() -> std::string_view {
            if (nextLink < links.size())
                return links[nextLink++];
            return {};
        },
        longestLink, links.size());

    fixed(Placeholder::Auction, settings.otherAuctionsUrl);
    fixed(Placeholder::Body, bodyTag(settings));
    fixed(Placeholder::Image, imageTag(settings));
}

// Calls found(at, k) for each placeholder of `text` in order (k its index in Placeholders), the
// search going on behind each, while found gives true; false when it stopped.
template<class Found> bool eachPlaceholder(std::string_view text, Found found)
{
    const char* data = text.data();
    const char* end = data + text.size();
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '%', end - p)));) {
        const std::string_view rest(p + 1, static_cast<std::size_t>(end - p - 1));
        const std::size_t k = placeholderAt(rest);
        if (k == npos) {
            ++p;
            continue;
        }
        if (!found(static_cast<std::size_t>(p - data), k))
            return false;
        p += Placeholders[k].text.size();
    }
    return true;
}

} // namespace

bool fillInOnePass(std::string& text, const AdSettings& settings)
{
    const std::string body = bodyTag(settings);
    const std::string image = imageTag(settings);
    const std::array<std::string_view, Placeholders.size()> fixedValues
        = {settings.itemName, settings.description, settings.shippingInfo, settings.condition,
            settings.contactEmail, {}, settings.otherAuctionsUrl, body, image};
    const std::vector<std::string>& links = settings.pictureLinks;
    const auto holdsPercent = [](std::string_view value) { return value.find('%') != npos; };
    if (std::any_of(fixedValues.begin(), fixedValues.end(), holdsPercent)
        || std::any_of(links.begin(), links.end(), holdsPercent))
        return false;
    constexpr std::size_t Picture = std::size_t(Placeholder::Picture);
    std::size_t nextLink = 0;
    const auto valueOf = [&](std::size_t k) -> std::string_view {
        if (k != Picture)
            return fixedValues[k];
        return nextLink < links.size() ? std::string_view(links[nextLink++]) : std::string_view();
    };

    // First the occurrences are found, read only, and the page's length worked out. A placeholder
    // after a letter or a percent sign declines, and so does one whose closing sign opens another.
    const std::size_t size = text.size();
    std::ptrdiff_t growth = 0;     // of the page so far over the text so far
    std::ptrdiff_t mostGrowth = 0; // the most that growth is anywhere
    bool any = false;
    const bool onePass = eachPlaceholder(text, [&](std::size_t at, std::size_t k) {
        if (at > 0 && (text[at - 1] == '%' || (text[at - 1] >= 'a' && text[at - 1] <= 'z')))
            return false;
        const std::size_t end = at + Placeholders[k].text.size();
        if (placeholderAt(std::string_view(text).substr(end)) != npos)
            return false;
        growth += std::ptrdiff_t(valueOf(k).size()) - std::ptrdiff_t(Placeholders[k].text.size());
        mostGrowth = std::max(mostGrowth, growth);
        any = true;
        return true;
    });
    if (!onePass)
        return false;
    if (!any)
        return true;

    // Then the page is written from the front over the text, which first moves back by the most
    // the page ever runs ahead of it, so that no byte is written before it is read.
    const auto shift = static_cast<std::size_t>(mostGrowth);
    if (shift > 0) {
        text.resize(size + shift);
        std::memmove(text.data() + shift, text.data(), size);
    }
    char* data = text.data();
    const std::string_view source(data + shift, size);
    nextLink = 0;
    std::size_t read = 0;    // in source
    std::size_t written = 0; // in data
    auto take = [&](std::size_t count) {
        std::memmove(data + written, source.data() + read, count);
        written += count;
        read += count;
    };
    eachPlaceholder(source, [&](std::size_t at, std::size_t k) {
        take(at - read);
        const std::string_view value = valueOf(k);
        if (!value.empty())
            std::memcpy(data + written, value.data(), value.size());
        written += value.size();
        read += Placeholders[k].text.size();
        return true;
    });
    take(size - read);
    text.resize(written);
    return true;
}

PageValues pageValues(std::string_view templateBytes, const AdSettings& settings)
{
    PageValues values{pageEncoding(templateBytes), {}};
    values.settings = inEncoding(settings, values.encoding);
    return values;
}

std::string fillTemplate(std::string_view templateBytes, const AdSettings& settings)
{
    return fillPage(templateBytes, pageValues(templateBytes, settings));
}

std::string fillPage(std::string_view templateBytes, const PageValues& values)
{
    if (!canFill(values.encoding))
        return std::string(templateBytes);
    std::string text = normalizeLineBreaks(templateBytes);
    std::string spare;
    spare.reserve(text.capacity()); // both buffers alike: the passes take turns writing them
    fillPlaceholders(text, &spare, values.settings);
    return text;
}

void fillPageInPlace(std::string& text, const PageValues& values)
{
    if (!canFill(values.encoding))
        return;
    normalizeLineBreaksInPlace(text);
    if (!fillInOnePass(text, values.settings))
        fillPlaceholders(text, nullptr, values.settings);
}

RepeatedFill::RepeatedFill(std::string_view templateBytes)
    : encoding_(pageEncoding(templateBytes))
    , template_(
          canFill(encoding_) ? normalizeLineBreaks(templateBytes) : std::string(templateBytes))
{
    template_.shrink_to_fit();
}

std::string_view RepeatedFill::fill(const AdSettings& settings)
{
    values_ = inEncoding(settings, encoding_);
    if (!canFill(encoding_))
        return template_;
    page_.assign(template_);
    fillPlaceholders(page_, &spare_, values_);
    return page_;
}

} // namespace adpage
