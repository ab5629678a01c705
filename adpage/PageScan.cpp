#include "adpage/PageScan.h"

#include "adpage/HtmlTokenizer.h"

#include <algorithm>

namespace adpage::check {
namespace {

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

// Attribute values start after leading blanks and control characters, as browsers read URLs.
std::string_view trimmedValue(std::string_view value)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // skipped as blanks.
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
    // An address of 81 bytes becomes its first 77 and three dots, 80 in all.
    return std::string(address.substr(0, Longest - 3)) + "...";
}

// The wording doubles as a key: checkPictureAddresses looks for this exact text among the
// findings, so both sides have to build it here.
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
    // The length test keeps a bare "on" out, since all_of is true for an empty range. "onclick"
    // passes; "on-line" fails at the hyphen.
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
            // The state is taken and cleared before the token is handled, so it holds for exactly
            // one token after the tag that set it.
            const Inside inside = inside_;
            inside_ = Inside::Nothing;
            // A script is reported whatever token follows its tag; one without text, such as a
            // script that only has a src, counts as a plain script.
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
        // A page that ends right after a script's start tag has no further token to trigger the
        // report.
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
        // The subtraction is valid only for slices of page_; an address copied into a string of
        // its own would give a meaningless offset.
        findings_.add(Category::PlainHttp, Finding::Kind::Warning, plainHttpText(what, address),
            npos, static_cast<std::size_t>(address.data() - page_.data()));
    }

    void addScript(bool scrambled)
    {
        // Both cases point at the start tag remembered in scriptOffset_, as the current token is
        // already the one behind it.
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
        // "frameset" fills the 8 bytes exactly, so comparing with a longer name needs a larger
        // array. A tag whose name stays empty matches no case below, but its attributes are still
        // checked.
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
                // Only the first 32 characters of the name are quoted, which bounds the message
                // however long the attribute is.
                active("An event attribute (" + lowered(attribute.name.substr(0, 32))
                        + "=): auction sites remove it",
                    token.offset);
            }
            // Separate from the event test above and the chain below, so one attribute can give
            // several warnings: onclick="javascript:..." gives two.
            if (startsWithIgnoringCase(trimmedValue(attribute.value), "javascript:"))
                active("A javascript: address: auction sites remove it", token.offset);

            // The src of other tags, such as a frame or a script, is not a picture and is passed
            // over here.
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
            // Needed for the loop to end: npos + 1 wraps to 0, which would remove nothing and read
            // the last entry again forever.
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
            // Moved on before the tests, so that a parenthesis of something else, as in "rgb(", is
            // stepped over and not found again.
            p = open + 1;
            // With fewer than three characters before the parenthesis, open - 3 would wrap around.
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

    // A view and a reference: the page and the findings must outlive the scan.
    std::string_view page_;
    Findings& findings_;
    Inside inside_ = Inside::Nothing;
    // Has a meaning only while inside_ is Script, or was for the token before.
    std::size_t scriptOffset_ = 0;
};

} // namespace

void scanPage(std::string_view page, Findings& findings)
{
    PageScan(page, findings).run();
}

// Picture links put where the page does not show them as pictures (say, as link targets) are
// still picture addresses.
void checkPictureAddresses(
    const std::vector<std::string>& links, std::size_t places, Findings& findings)
{
    // Links beyond the number of places are not in the page: with 5 links and 3 places only the
    // first 3 are looked at.
    const std::size_t used = std::min(links.size(), places);
    for (std::size_t i = 0; i < used; ++i) {
        const std::string& link = links[i];
        // A link that stands in the list twice is added once, because the second time its text is
        // found.
        if (isPlainHttp(link) && !findings.has(plainHttpText("The picture", link)))
            findings.add(
                Category::PlainHttp, Finding::Kind::Warning, plainHttpText("The picture", link));
    }
}

} // namespace adpage::check
