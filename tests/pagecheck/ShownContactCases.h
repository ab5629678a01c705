#pragma once

// Contact details as a buyer reads them: pages whose text, as a browser shows it, holds a detail
// written with no-break spaces, split by inline tags or comments, in a form control's value or a
// style sheet's content, with other dashes, spaces and invisible characters, or with full-width or
// Arabic-Indic digits. Each row gives the characters the browser shows together, exactly as it
// shows them, and the finding the page check makes of them, in plain form.
// The near misses show the browser keeping the pieces apart (a block, a line break) or showing
// nothing: there the check finds nothing.
// The page check reads the table (PageCheckTest) and so does headless Chromium
// (ContactDetailsInChromiumTest): the browser must show what each row says.

#include <cstddef>
#include <string>
#include <vector>

struct ShownContactCase
{
    const char* what;
    std::string page;
    std::string shown;   // what the browser shows together (with a near miss: must not show)
    std::string finding; // the finding's start, "The phone number 555-123-4567"; empty for none
    std::size_t line = 1;
};

inline const std::vector<ShownContactCase>& shownContactCases()
{
    static const std::vector<ShownContactCase> cases = {
        {"no-break spaces written as references", "<p>Call 555&nbsp;123&nbsp;4567</p>",
            "555\u00A0123\u00A04567", "The phone number 555 123 4567"},
        {"no-break spaces written as numbers", "<p>Tel. 030&#160;123&#160;4567</p>",
            "030\u00A0123\u00A04567", "The phone number 030 123 4567"},
        {"no-break spaces written in UTF-8", "<p>555\u00A0123\u00A04567</p>",
            "555\u00A0123\u00A04567", "The phone number 555 123 4567"},
        {"digit groups in spans", "<p><span>555</span>-<span>123</span>-<span>4567</span></p>",
            "555-123-4567", "The phone number 555-123-4567"},
        {"an e-mail address split by a comment", "<p>joe<!-- -->@shopmail.com</p>",
            "joe@shopmail.com", "The e-mail address joe@shopmail.com"},
        {"a web address split by <wbr>", "<p>www.my<wbr>shop.de</p>", "www.myshop.de",
            "The web address www.myshop.de"},
        {"an e-mail address in inline tags on the second line",
            "<p>Write to\n<b>joe</b>@<i>shopmail.com</i></p>", "joe@shopmail.com",
            "The e-mail address joe@shopmail.com", 2},
        {"a phone number in a link", "<p>Call <a href=\"#c\">555</a>-123-4567</p>", "555-123-4567",
            "The phone number 555-123-4567"},
        {"text in a textarea", "<textarea>Call 555-123-4567</textarea>", "Call 555-123-4567",
            "The phone number 555-123-4567"},
        {"a text field's value", "<input value=\"joe@shopmail.com\">", "joe@shopmail.com",
            "The e-mail address joe@shopmail.com"},
        {"a button's value, written with a reference",
            "<p>Questions?</p>\n<input type=submit value=\"joe&#64;shopmail.com\">",
            "joe@shopmail.com", "The e-mail address joe@shopmail.com", 2},
        {"text after <plaintext>", "<plaintext>Call 555-123-4567", "Call 555-123-4567",
            "The phone number 555-123-4567"},
        {"a style sheet's content, with a CSS escape",
            "<style>\np.mail::after { content: \"joe\\40 shopmail.com\" }\n</style>\n"
            "<p class=mail>Mail:</p>",
            "joe@shopmail.com", "The e-mail address joe@shopmail.com", 2},
        {"a style sheet's content in two strings",
            "<style>p::before { content: \"555-123\" '-4567' }</style><p>x</p>", "555-123-4567",
            "The phone number 555-123-4567"},
        {"en dashes", "<p>555\u2013123\u20134567</p>", "555\u2013123\u20134567",
            "The phone number 555-123-4567"},
        {"non-breaking hyphens", "<p>555&#8209;123&#8209;4567</p>", "555\u2011123\u20114567",
            "The phone number 555-123-4567"},
        {"a soft hyphen", "<p>www.my&shy;shop.de</p>", "www.my\u00ADshop.de",
            "The web address www.myshop.de"},
        {"a zero-width space", "<p>joe&#8203;@shopmail.com</p>", "joe\u200B@shopmail.com",
            "The e-mail address joe@shopmail.com"},
        {"thin spaces", "<p>555&thinsp;123&thinsp;4567</p>", "555\u2009123\u20094567",
            "The phone number 555 123 4567"},
        {"narrow no-break spaces and an ideographic space",
            "<p>Tel\u3000030\u202F123\u202F4567</p>", "030\u202F123\u202F4567",
            "The phone number 030 123 4567"},
        {"full-width digits",
            "<p>Tel \uFF15\uFF15\uFF15-\uFF11\uFF12\uFF13-\uFF14\uFF15\uFF16\uFF17</p>",
            "\uFF15\uFF15\uFF15-\uFF11\uFF12\uFF13-\uFF14\uFF15\uFF16\uFF17",
            "The phone number 555-123-4567"},
        {"a full-width at sign", "<p>joe\uFF20shopmail.com</p>", "joe\uFF20shopmail.com",
            "The e-mail address joe@shopmail.com"},
        {"Arabic-Indic digits",
            "<p>Tel \u0660\u0663\u0660 \u0661\u0662\u0663 \u0664\u0665\u0666\u0667</p>",
            "\u0660\u0663\u0660 \u0661\u0662\u0663 \u0664\u0665\u0666\u0667",
            "The phone number 030 123 4567"},
        {"Eastern Arabic-Indic digits as references",
            "<p>&#1781;&#1781;&#1781;-&#1777;&#1778;&#1779;-&#1780;&#1781;&#1782;&#1783;</p>",
            "\u06F5\u06F5\u06F5-\u06F1\u06F2\u06F3-\u06F4\u06F5\u06F6\u06F7",
            "The phone number 555-123-4567"},
        {"an e-mail address spelled out", "<p>Mail joe [at] shopmail dot com</p>",
            "joe [at] shopmail dot com", "The e-mail address joe [at] shopmail dot com"},
        {"an e-mail address spelled out without blanks", "<p>joe(at)shopmail(dot)co(dot)uk</p>",
            "joe(at)shopmail(dot)co(dot)uk", "The e-mail address joe(at)shopmail(dot)co(dot)uk"},
        // Near misses.
        {"pieces in two paragraphs", "<p>joe</p><p>@shopmail.com</p>", "joe@shopmail.com", ""},
        {"pieces on two lines", "<p>555-123<br>-4567</p>", "555-123-4567", ""},
        {"pieces in two table cells", "<table><tr><td>555-123</td><td>-4567</td></tr></table>",
            "555-123-4567", ""},
        {"a hidden field's value", "<input type=hidden value=\"joe@shopmail.com\">",
            "joe@shopmail.com", ""},
        {"the page's title", "<title>joe@shopmail.com</title><p>Lamp</p>", "joe@shopmail.com", ""},
        {"noscript, which browsers with scripts do not show",
            "<noscript>joe@shopmail.com</noscript><p>Lamp</p>", "joe@shopmail.com", ""},
        {"a style sheet's content in a comment",
            "<style>/* p::after { content: \"joe@shopmail.com\" } */</style><p>Lamp</p>",
            "joe@shopmail.com", ""},
    };
    return cases;
}
