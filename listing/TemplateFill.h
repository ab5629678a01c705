#pragma once

#include "listing/AdSettings.h"
#include "listing/PageEncoding.h"

#include <string>
#include <string_view>

namespace adpage {

// The page's encoding, found in its template, and the settings' texts in that encoding: what
// the filler puts into the page, and what the page check compares the page with.
struct PageValues
{
    PageEncoding encoding;
    AdSettings settings;
};
PageValues pageValues(std::string_view templateBytes, const AdSettings& settings);

// Fills a template with the settings and gives the page's bytes. The settings' texts are Unicode
// (UTF-8) and go into the page in the template's own encoding (see pageEncoding and
// appendInEncoding): a Windows-1252 or ASCII template gets Windows-1252 bytes, a UTF-8 template
// UTF-8, and a character the encoding lacks a numeric character reference. The template's line
// breaks are made CR LF first (a lone CR or LF becomes CR LF; no other byte changes, NUL bytes
// included). Then the nine placeholders are replaced one kind after the other: "%name%",
// "%description%",
// "%shipping%", "%condition%", "%email%", "%picture%" (the links in list order, then nothing),
// "%auction%", "%body%" (the body tag) and "%image%" (the image tag, or nothing).
//
// Within a pass, each search starts again where an occurrence could begin after the last
// replacement, so placeholders formed by a value with the text before or after it are found,
// exactly as if every search began at the first character. A value at least as long as its
// placeholder is an exception: the pass goes on behind it, so a value that contains or forms its
// own placeholder stands in the page instead of being replaced forever. The time grows linearly
// with the size of the template and the values. A template in an encoding the filler cannot write
// (see canFill) is the page as it is: its placeholders and line breaks are not ASCII bytes there.
std::string fillTemplate(std::string_view templateBytes, const AdSettings& settings);

// As fillTemplate, with the values already in the page's encoding.
std::string fillPage(std::string_view templateBytes, const PageValues& values);

// As fillPage, in the template's own buffer: `text` holds the template's bytes and becomes the
// page, so that no second buffer of the page's size is needed (fillPage holds three: the template,
// the page and the passes' other buffer). It reads the text a few more times than fillPage, which
// is the faster where memory is plentiful. Capacity that `text` has beyond the template is used
// before the buffer is moved elsewhere.
void fillPageInPlace(std::string& text, const PageValues& values);

// The placeholders of the line-break-normalized `text` replaced in one pass over it, in place,
// where that gives exactly the page of the passes one kind after the other: no value holds a
// percent sign, and no placeholder follows a percent sign or a lower-case letter (so no
// placeholders overlap, and none can form around a value). Returns false, with `text` as it was,
// where that is not so.
bool fillInOnePass(std::string& text, const AdSettings& settings);

// Fills one template with one record after another, each page exactly as fillTemplate makes it,
// for a batch of thousands of pages: the template's line breaks are made once, and the pages are
// made in the same two buffers, where fresh ones for every page would cost as much as the filling
// (memory the system hands out and takes back, page by page).
class RepeatedFill
{
public:
    explicit RepeatedFill(std::string_view templateBytes);

    // The page of `settings`; it stays valid until the next call.
    std::string_view fill(const AdSettings& settings);

    const PageEncoding& encoding() const { return encoding_; }
    // The settings of the last page in the page's encoding, as they went into it.
    const AdSettings& pageSettings() const { return values_; }

private:
    PageEncoding encoding_;
    AdSettings values_;
    std::string template_;
    std::string page_;
    std::string spare_;
};

// The template's bytes with every lone CR and lone LF made CR LF; CR LF pairs stay as they are.
std::string normalizeLineBreaks(std::string_view bytes);

// The text that replaces "%body%": with a background image when the settings ask for one;
// every attribute is written, empty when its field is empty.
std::string bodyTag(const AdSettings& settings);

// The text that replaces "%image%": the image tag when the settings show an image, else nothing.
std::string imageTag(const AdSettings& settings);

} // namespace adpage
