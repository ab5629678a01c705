/*
 * Turns one start tag into findings about what auction sites object to: active content, contact
 * details, off-site links, plain http addresses and pictures without alt text. startTag drives it:
 * the tag is classified, its attributes are judged one by one, and tagEnd then handles what
 * depends on several attributes together. Values needed at the end wait in members that are
 * emptied for each tag, because attributes may come in either order. Addresses split into two
 * paths: fetched for what the page loads and linked for where it leads. The summary and block
 * members outlive the tag and carry state on to later ones.
 */
#include "pagecheck/PageScanner.h"

#include "html/CharacterReferences.h"
#include "pagecheck/HiddenCode.h"
#include "pagecheck/PageAddresses.h"
#include "text/Ascii.h"

#include <algorithm>

namespace adpage::check {
namespace {

// The most of a <meta>'s content or an animation's values kept for the end of the tag.
constexpr std::size_t LongestKept = 4096;

// The address of "5; url=https://..." as a browser reads a refresh: a number, a ";" or ",", then
// the address with or without "url=" and quotes.
std::string_view refreshAddress(std::string_view content)
{
    // Each step is optional. For "5; url='/a'" p passes "5", then ";", then the blank, which
    // leaves "url='/a'" for the part below. Content that is just "/a" moves p nowhere and is kept
    // whole. When p reaches the end, substr gives an empty view, so the result is empty.
    std::size_t p = 0;
    auto skipBlanks = [&] {
        while (p < content.size() && text::isWhitespace(content[p]))
            ++p;
    };
    skipBlanks();
    while (p < content.size() && (text::isDigit(content[p]) || content[p] == '.'))
        ++p;
    skipBlanks();
    if (p < content.size() && (content[p] == ';' || content[p] == ','))
        ++p;
    skipBlanks();
    std::string_view rest = content.substr(p);
    if (text::startsWithIgnoringCase(rest, "url")) {
        // The letters "url" are dropped only when a "=" follows, with blanks or tabs allowed
        // between. In "urls/a.html" q stops at the "s", so rest stays as it is and the address
        // keeps its beginning.
        std::size_t q = 3;
        while (q < rest.size() && (rest[q] == ' ' || rest[q] == '\t'))
            ++q;
        if (q < rest.size() && rest[q] == '=') {
            rest.remove_prefix(q + 1);
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
        }
    }
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        const char quote = rest.front();
        rest.remove_prefix(1);
        // With no closing quote find gives npos, and std::min makes that the whole rest. Text
        // behind a closing quote is dropped.
        rest = rest.substr(0, std::min(rest.find(quote), rest.size()));
    }
    return rest;
}

} // namespace

// The order matters. activeContent sets tag.what, with which tagAttribute words the findings for
// src, so it must run before the loop. The members must be emptied before it too, or tagEnd would
// judge this tag by the address, rel or content of an earlier one.
void PageScanner::startTag(HtmlTokenizer& tokenizer, const HtmlToken& token)
{
    Tag tag = tagOf(token);
    if (tag.breaksText && !run_.empty())
        endRun();
    foreignContent_ = foreignContent_ || !tag.html;
    activeContent(tag);
    summaryElement(tag);
    HtmlAttribute attribute;
    seen_.clear();
    // Kept from tag to tag, so that most tags allocate nothing.
    pictureAddress_.clear();
    linkAddress_.clear();
    rel_.clear();
    content_.clear();
    animation_.clear();
    inputValue_ = {};
    // An <input> without a type is a text field, which shows its value; only a type attribute can
    // turn this off.
    inputShowsValue_ = true;
    while (tokenizer.nextAttribute(attribute))
        tagAttribute(tag, attribute);
    tagEnd(tag);
}

// The same element name can mean different things by namespace: <image> in HTML is a picture like
// <img>, while in SVG it is a svgPicture. The two flags are never both set. The first kind takes
// its address from src and is asked for alt text, the second takes it from href and is not.
PageScanner::Tag PageScanner::tagOf(const HtmlToken& token)
{
    Tag tag{token};
    const ElementKind kind = elementKind(token.key);
    tag.element = kind.element;
    tag.breaksText = kind.breaksText;
    const Element element = tag.element;
    tag.html = token.ns == HtmlNamespace::Html;
    tag.picture = element == Element::Img || element == Element::Input
        || (tag.html && element == Element::Image);
    tag.svgPicture = !tag.html
        && (element == Element::Image || element == Element::FeImage || element == Element::Use);
    tag.anchor = element == Element::A || element == Element::Area;
    tag.link = tag.html && element == Element::Link;
    return tag;
}

// Scripts, style sheets, forms, frames and plug-ins: what auction sites remove. Also names what
// the tag's addresses load.
void PageScanner::activeContent(Tag& tag)
{
    const HtmlToken& token = tag.token;
    switch (tag.element) {
    // No finding is added here for a script or a style sheet. The tag only leaves a pending flag
    // behind, and for a script its offset, since the content comes after the tag.
    case Element::Script:
        pendingScript_ = true;
        scriptOffset_ = token.offset;
        tag.what = "The script";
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
        tag.what = "The frame";
        break;
    case Element::Object:
    case Element::Embed:
    case Element::Applet:
        add(Kind::Plugin,
            "A plug-in (<" + lowered(token.name) + ">): auction sites remove plug-ins",
            token.offset);
        tag.what = "The plug-in";
        break;
    case Element::Media:
        tag.what = "The media";
        break;
    default:
        break;
    }
    if (tag.picture || tag.svgPicture)
        tag.what = "The picture";
}

// Inside the summary for phones only lists and line breaks belong; its spans and the block's
// divs are counted to know where each ends.
void PageScanner::summaryElement(const Tag& tag)
{
    const Element element = tag.element;
    // summaryBadTag_ holds the first unexpected tag only: once it is filled, later ones leave it
    // and its offset alone. A nested <span> is both named here and counted below, as its end tag
    // must not be taken for the end of the summary.
    if (summaryOpen_) {
        if (element != Element::Ul && element != Element::Ol && element != Element::Li
            && element != Element::Br && summaryBadTag_.empty()) {
            // Built in place: "<" + a temporary inserts at its front, which GCC's optimiser
            // misreads as an overlapping copy (-Wrestrict).
            summaryBadTag_ = '<';
            summaryBadTag_ += lowered(tag.token.name.substr(0, 16));
            summaryBadTag_ += '>';
            summaryBadOffset_ = tag.token.offset;
        }
        if (element == Element::Span)
            ++summarySpans_;
    }
    // The <div> that opens the block is not counted here, because blockOpen_ is still false when
    // this runs; tagEnd starts the count at 1 for it. The summary's own <span> is treated the same
    // way.
    if (blockOpen_ && tag.html && element == Element::Div)
        ++blockDivs_;
}

void PageScanner::tagAttribute(Tag& tag, const HtmlAttribute& attribute)
{
    const HtmlToken& token = tag.token;
    // Most attributes (class, width, title) matter only if their value may be a javascript:
    // address: one that starts with "j" or a reference.
    const Attribute known = attributeOf(attribute.name, page_.data() + page_.size());
    const bool event = isEventAttribute(attribute.name);
    // Runs before the name is remembered and the value decoded, so a plain class="wide" costs no
    // more than a look at its first visible byte. A value that starts with "&" has to pass, since
    // "&#106;avascript:" shows its "j" only after decoding.
    if (known == Attribute::Other && !event && !mayBeJavascript(attribute.value))
        return;
    // A browser keeps the first of two attributes of one name. (Names that matter nowhere are
    // not remembered: a second one that does may give one finding too many.)
    if (!seen_.insert(attribute.name))
        return;
    const std::size_t offset = offsetOf(attribute.value);
    const std::string_view value
        = decodeReferences(attribute.value, ReferenceContext::Attribute, decoded_);
    // When decoding changed nothing, value still points at the page's own bytes, and a position in
    // it can be added to offset. Otherwise it lies in decoded_, where positions no longer match
    // the page: "a&amp;b" is seven bytes there but three here.
    const bool asWritten = value.data() == attribute.value.data();
    if (event) {
        say(Kind::EventAttribute, token.offset, "An event attribute (",
            std::string_view(lowered(attribute.name.substr(0, 32))), "=): auction sites remove it");
        checkHiddenCode(value, "an event attribute", token.offset);
    }
    // Must come before the value is handed on: linked returns without a word for a javascript:
    // address and relies on this finding.
    checkJavascript(value, token.offset);
    if (known == Attribute::Other)
        return;
    if (known == Attribute::Value || known == Attribute::Type) {
        if (tag.html && tag.element == Element::Input)
            inputAttribute(known, attribute.value, value);
        return;
    }
    // Relies on the order of the Attribute enumeration: those that hold addresses must stand no
    // later than Style. One placed behind it would go to otherAttribute, whose default ignores it.
    if (known <= Attribute::Style)
        addressAttribute(tag, known, value, offset, asWritten);
    else
        otherAttribute(tag, known, value);
}

// The attributes that hold addresses: what the tag loads, or where it links to.
void PageScanner::addressAttribute(
    Tag& tag, Attribute known, std::string_view value, std::size_t offset, bool asWritten)
{
    switch (known) {
    case Attribute::Src:
        fetched(tag.what, value, offset, tag.picture);
        // Kept for the message about missing alt text, which can only be given once all attributes
        // are read.
        if (tag.picture && pictureAddress_.empty())
            pictureAddress_ = value;
        break;
    case Attribute::Srcset:
        forEachSrcsetAddress(value, [&](std::string_view address, std::size_t at) {
            fetched("The picture", address, offset + (asWritten ? at : 0), true);
        });
        break;
    case Attribute::Background:
        fetched("The background", value, offset, true);
        break;
    case Attribute::Poster:
        fetched("The picture", value, offset, true);
        break;
    case Attribute::Data:
        if (tag.element == Element::Object)
            fetched("The plug-in", value, offset, false);
        break;
    case Attribute::Href:
    case Attribute::XlinkHref:
        if (tag.anchor) {
            linked(value, offset);
        } else if (tag.html && tag.element == Element::Base) {
            // Every relative link of the page goes where the base address says.
            linked(value, offset, "The base address");
        } else if (tag.svgPicture) {
            fetched("The picture", value, offset, true);
        } else if (tag.link && tag.linkOffset == npos) {
            // What the file is called depends on rel, which may come after href, so tagEnd reports
            // it. linkOffset doubles as the sign that an address was found, and with both href and
            // xlink:href the first one counts.
            linkAddress_ = value;
            tag.linkOffset = offset;
        }
        break;
    case Attribute::Style:
        checkStyle(value, asWritten ? offset : npos, offset);
        break;
    default:
        break;
    }
}

// The attributes that say what a picture, a link or the summary block is.
void PageScanner::otherAttribute(Tag& tag, Attribute known, std::string_view value)
{
    switch (known) {
    case Attribute::Alt:
        tag.hasAlt = true;
        break;
    case Attribute::Rel:
        rel_.assign(value.substr(0, 64));
        std::transform(rel_.begin(), rel_.end(), rel_.begin(), text::toLower);
        break;
    case Attribute::Vocab: {
        std::string buffer;
        const std::string_view v = cleanAddress(value, buffer);
        tag.vocab = v == "https://schema.org/" || v == "http://schema.org/"
            || v == "https://schema.org" || v == "http://schema.org";
        break;
    }
    case Attribute::Typeof:
        tag.product = value.find("Product") != npos;
        break;
    case Attribute::Property: {
        std::string buffer;
        tag.description = cleanAddress(value, buffer) == "description";
        break;
    }
    case Attribute::Values:
    case Attribute::To:
        // SVG animations set an attribute to each of these in turn.
        for (std::size_t from = 0; from < value.size();) {
            // checkJavascript looks only at the start of what it gets, so "#a;javascript:b" must
            // be split to find the second value. The last value has no semicolon: std::min ends it
            // at the size, and from then steps past the end and stops the loop.
            const std::size_t semicolon = std::min(value.find(';', from), value.size());
            checkJavascript(value.substr(from, semicolon - from), tag.token.offset);
            from = semicolon + 1;
        }
        if (tag.element == Element::Set || tag.element == Element::Animate) {
            // A tag can have both values and to. The semicolon keeps the last address of one from
            // running into the first of the other when animatedLinks splits them again.
            if (!animation_.empty())
                animation_ += ';';
            animation_ += value.substr(0, LongestKept);
            tag.animationOffset = tag.token.offset;
        }
        break;
    case Attribute::AttributeName: {
        const std::string_view name = text::trimmedWhitespace(value);
        tag.animatesHref = text::equalsIgnoringCase(name, "href")
            || text::equalsIgnoringCase(name, "xlink:href");
        break;
    }
    case Attribute::HttpEquiv:
        tag.refresh = text::equalsIgnoringCase(text::trimmedWhitespace(value), "refresh");
        break;
    case Attribute::Content:
        content_.assign(value.substr(0, LongestKept));
        // Besides placing the finding, this marks that a content attribute was seen; tagEnd calls
        // redirect only when it is no longer npos.
        tag.contentOffset = tag.token.offset;
        break;
    default:
        break;
    }
}

// An <input> shows its value unless it is a hidden field, a check box or the like.
void PageScanner::inputAttribute(Attribute known, std::string_view raw, std::string_view value)
{
    if (known == Attribute::Value) {
        // The raw form is kept because the decoded one may lie in decoded_, which the next
        // attribute overwrites.
        inputValue_ = raw;
        return;
    }
    static constexpr std::string_view Valueless[]
        = {"hidden", "checkbox", "radio", "image", "file", "color", "range", "password"};
    const std::string_view type = text::trimmedWhitespace(value);
    // An unknown type counts as showing its value, as browsers treat it as a text field.
    inputShowsValue_ = std::none_of(std::begin(Valueless), std::end(Valueless),
        [&](std::string_view name) { return text::equalsIgnoringCase(type, name); });
}

// What the tag's attributes together tell: the file a <link> loads, a picture without alt text,
// and the start of the summary block for phones.
void PageScanner::tagEnd(const Tag& tag)
{
    const HtmlToken& token = tag.token;
    const Element element = tag.element;
    if (tag.html && element == Element::Meta && tag.refresh && tag.contentOffset != npos)
        redirect(tag);
    if (!tag.html && (element == Element::Set || element == Element::Animate) && tag.animatesHref)
        animatedLinks(tag);
    if (tag.linkOffset != npos) {
        // rel can hold several words, so parts are searched for: "shortcut icon" gives "The icon".
        // The style sheet is tried first and wins when both occur.
        const std::string_view linked = rel_.find("stylesheet") != npos ? "The style sheet"
            : rel_.find("icon") != npos                                 ? "The icon"
                                                                        : "The linked file";
        fetched(linked, linkAddress_, tag.linkOffset, false);
    }
    if (element == Element::Input && tag.html && inputShowsValue_ && !inputValue_.empty())
        shownValue(inputValue_);
    if (tag.picture && element != Element::Input && !tag.hasAlt) {
        if (pictureAddress_.empty())
            add(Kind::MissingAlt,
                "A picture has no alt text: buyers who cannot see it learn nothing of it",
                token.offset);
        else
            sayOnce(recentAlt_, {}, pictureAddress_, Kind::MissingAlt, token.offset, "The picture ",
                Shortened{pictureAddress_},
                " has no alt text: buyers who cannot see it learn nothing of it");
    }
    // vocab and typeof must stand on the same <div>. A matching <div> inside an open block does
    // not restart the count, and once a summary was found no second block is opened.
    if (tag.html && element == Element::Div && tag.vocab && tag.product && !blockOpen_
        && !summaryFound_) {
        blockOpen_ = true;
        blockDivs_ = 1;
    }
    if (element == Element::Span && tag.description && blockOpen_ && !summaryFound_) {
        summaryFound_ = true;
        summaryOpen_ = true;
        summarySpans_ = 1;
        summaryOffset_ = token.offset;
    }
}

bool PageScanner::mayBeJavascript(std::string_view value)
{
    std::size_t first = 0;
    while (first < value.size() && static_cast<unsigned char>(value[first]) <= ' ')
        ++first;
    return first < value.size() && (text::toLower(value[first]) == 'j' || value[first] == '&');
}

void PageScanner::checkJavascript(std::string_view value, std::size_t tagOffset)
{
    // Most values do not begin with a "j" at all.
    std::size_t first = 0;
    while (first < value.size() && static_cast<unsigned char>(value[first]) <= ' ')
        ++first;
    if (first == value.size() || text::toLower(value[first]) != 'j')
        return;
    const std::string_view address = cleanAddress(value, cleaned_);
    if (!text::startsWithIgnoringCase(address, "javascript:"))
        return;
    add(Kind::JavascriptAddress, "A javascript: address: auction sites remove it", tagOffset);
    // 11 is the length of "javascript:". The code is percent-decoded as a browser does before
    // running it, so "alert%281%29" is checked as "alert(1)".
    checkHiddenCode(percentDecoded(address.substr(11)), "a javascript: address", tagOffset);
}

void PageScanner::fetched(
    std::string_view what, std::string_view value, std::size_t offset, bool picture)
{
    std::string buffer;
    const std::string_view address = cleanAddress(value, buffer);
    const std::string scheme = schemeOf(address);
    if (scheme == "http") {
        // Only absolute http addresses and, for pictures, data: addresses give a finding; a
        // relative address has no scheme and passes silently.
        sayOnce(recentHttp_, what, address, Kind::PlainHttp, offset, what, " ", Shortened{address},
            " uses plain http://: auction sites want https://");
    } else if (scheme == "data" && picture) {
        say(Kind::InlinePicture, offset, "A picture written into the page as a data: address of ",
            std::string_view(withThousands(address.size())),
            " characters: it counts towards the page's size; link pictures over https:// "
            "instead");
    }
}

void PageScanner::redirect(const Tag& tag)
{
    const std::string_view address = refreshAddress(content_);
    if (!address.empty())
        linked(address, tag.contentOffset, "The automatic redirect to");
}

void PageScanner::animatedLinks(const Tag& tag)
{
    const std::string_view values = animation_;
    // "/a; /b" gives two calls, for "/a" and "/b"; empty parts, as in "/a;;/b", are skipped.
    for (std::size_t from = 0; from < values.size();) {
        const std::size_t semicolon = std::min(values.find(';', from), values.size());
        const std::string_view value
            = text::trimmedWhitespace(values.substr(from, semicolon - from));
        if (!value.empty())
            linked(value, tag.animationOffset, "The animated link");
        from = semicolon + 1;
    }
}

void PageScanner::linked(std::string_view value, std::size_t offset, std::string_view what)
{
    std::string buffer;
    const std::string_view address = cleanAddress(value, buffer);
    const std::string scheme = schemeOf(address);
    if (scheme == "javascript")
        return; // named as such
    if (scheme == "mailto") {
        std::string to = percentDecoded(address.substr(7));
        // Cuts off "?subject=..." and the like so that only the recipient is scanned. Without
        // std::min a missing "?" would pass npos to erase, which throws.
        to.erase(std::min(to.find('?'), to.size()));
        ContactScanner scanner(to, {});
        ContactDetail detail;
        if (scanner.next(detail) && detail.type == ContactDetail::Type::Email)
            contact(detail.type, detail.text, offset);
        else
            add(Kind::ContactDetails,
                "A mailto: link: auction sites do not allow contact details in a listing", offset);
        return;
    }
    if (scheme == "tel" || scheme == "callto" || scheme == "sms") {
        const std::string number = percentDecoded(address.substr(scheme.size() + 1));
        contact(ContactDetail::Type::Phone, number, offset);
        return;
    }
    // Both must be empty: "//host/a" has no scheme either but names a host, so it goes on to the
    // check of the site.
    if (scheme.empty() && hostOf(address).empty())
        return; // an address on the same site
    if (scheme == "http") {
        // Does not return, so a plain http link to another site gives two findings, this one and
        // the one for leaving the site.
        say(Kind::PlainHttp, offset, what, " ", Shortened{address},
            " uses plain http://: auction sites want https://");
    }
    const std::string host = hostOf(address);
    if (!host.empty() && isOnSite(host, facts_.site))
        return;
    std::string text = std::string(what) + " " + shortened(address) + " goes to ";
    // A scheme without a host, which cannot be compared with the site, is reported by the name of
    // its scheme.
    text += host.empty() ? "a " + scheme + ": address" : shortened(host);
    if (!facts_.site.empty())
        text += ", not to " + facts_.site;
    text += ": auction sites allow links only to their own pages, product videos and "
            "carriers";
    add(Kind::OffSiteLink, std::move(text), offset);
}

void PageScanner::checkStyle(std::string_view css, std::size_t offset, std::size_t fallback)
{
    forEachStyleAddress(css, [&](std::string_view address, std::size_t at) {
        fetched("The address", address, offset != npos ? offset + at : fallback, true);
    });
}

} // namespace adpage::check
