#include "adpage/TemplateFill.h"

#include "adpage/Placeholders.h"

#include <algorithm>
#include <cstring>
#include <utility>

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

// One pass: every occurrence of `placeholder` in `text` replaced by the value that nextValue()
// gives for it, the result written to `out`. Returns false, leaving `out` alone, when `text` holds
// no occurrence at all.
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

// Replaces the placeholders of the line-break-normalized `text`, one kind after the other;
// `spare` is the other buffer of the passes. The page ends in `text`.
void fillPlaceholders(std::string& text, std::string& spare, const AdSettings& settings)
{
    auto fixed = [](std::string_view value) { return [value] { return value; }; };

    runPass(text, spare, placeholder(Placeholder::Name).text, fixed(settings.itemName));
    runPass(text, spare, placeholder(Placeholder::Description).text, fixed(settings.description));
    runPass(text, spare, placeholder(Placeholder::Shipping).text, fixed(settings.shippingInfo));
    runPass(text, spare, placeholder(Placeholder::Condition).text, fixed(settings.condition));
    runPass(text, spare, placeholder(Placeholder::Email).text, fixed(settings.contactEmail));

    // Each occurrence, counted from the start of the text, takes the next link; once the links
    // are used up the rest are removed.
    std::size_t nextLink = 0;
    runPass(text, spare, placeholder(Placeholder::Picture).text, [&]() -> std::string_view {
        if (nextLink < settings.pictureLinks.size())
            return settings.pictureLinks[nextLink++];
        return {};
    });

    runPass(text, spare, placeholder(Placeholder::Auction).text, fixed(settings.otherAuctionsUrl));
    const std::string body = bodyTag(settings);
    runPass(text, spare, placeholder(Placeholder::Body).text, fixed(body));
    const std::string image = imageTag(settings);
    runPass(text, spare, placeholder(Placeholder::Image).text, fixed(image));
}

} // namespace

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
    std::string text = normalizeLineBreaks(templateBytes);
    std::string spare;
    spare.reserve(text.capacity()); // both buffers alike: the passes take turns writing them
    fillPlaceholders(text, spare, values.settings);
    return text;
}

RepeatedFill::RepeatedFill(std::string_view templateBytes)
    : encoding_(pageEncoding(templateBytes))
    , template_(normalizeLineBreaks(templateBytes))
{
    template_.shrink_to_fit();
}

std::string_view RepeatedFill::fill(const AdSettings& settings)
{
    values_ = inEncoding(settings, encoding_);
    page_.assign(template_);
    fillPlaceholders(page_, spare_, values_);
    return page_;
}

} // namespace adpage
