#pragma once

// Pages that a browser reads in ways a simple reader gets wrong, and what the browser makes of
// each: its elements in document order, as "<name attribute=value ...>" with
//   - "svg:" or "math:" before the name of an element made in that namespace;
//   - names in lower case, html, head and body left out;
//   - the attribute values with their character references decoded, the first of two attributes
//     of one name only;
//   - after href, src and xlink:href the scheme the browser's URL parser gives the address in an
//     https page ("(javascript)", "(https)" for a relative address).
// The same table is read by the page check's tokenizer (HtmlTokenizerTest) and by headless
// Chromium (TokenizerInChromiumTest): both must give these elements for every page.

#include <string>
#include <vector>

struct BrowserCase
{
    const char* what;
    std::string html;
    std::string elements;
};

inline const std::vector<BrowserCase>& browserCases()
{
    using namespace std::string_literals;
    static const std::vector<BrowserCase> cases = {
        // Inside <svg> and <math>, style and title hold markup; tags such as <img> leave them.
        {"svg style is no raw text", "<svg><style><img src=x onerror=f()>",
            "<svg:svg><svg:style><img src=x(https) onerror=f()>"},
        {"svg title is no raw text", "<svg><title><img src=x onerror=f()>",
            "<svg:svg><svg:title><img src=x(https) onerror=f()>"},
        {"math style is no raw text", "<math><style><img src=x onerror=f()>",
            "<math:math><math:style><img src=x(https) onerror=f()>"},
        {"math title is no raw text", "<math><title><img src=x onerror=f()>",
            "<math:math><math:title><img src=x(https) onerror=f()>"},
        {"svg font without attributes stays in svg", "<svg><font><style><img src=x onerror=f()>",
            "<svg:svg><svg:font><svg:style><img src=x(https) onerror=f()>"},
        {"mglyph stays MathML inside mi", "<math><mi><mglyph><style><img src=x onerror=f()>",
            "<math:math><math:mi><math:mglyph><math:style><img src=x(https) onerror=f()>"},
        {"annotation-xml without an HTML encoding holds MathML",
            "<math><annotation-xml><style><img src=x onerror=f()>",
            "<math:math><math:annotation-xml><math:style><img src=x(https) onerror=f()>"},
        {"svg inside svg title", "<svg><title><svg><style><img src=x onerror=f()>",
            "<svg:svg><svg:title><svg:svg><svg:style><img src=x(https) onerror=f()>"},
        {"svg script holds markup", "<svg><script>/*</script><img src=x onerror=f()>*/</script>",
            "<svg:svg><svg:script><img src=x(https) onerror=f()>"},
        {"svg inside a table cell", "<table><tbody><tr><td><svg><style><img src=x onerror=f()>",
            "<table><tbody><tr><td><svg:svg><svg:style><img src=x(https) onerror=f()>"},
        {"a link inside svg", "<svg><a href=\"javascript:f()\"><text>x</text></a></svg>",
            "<svg:svg><svg:a href=javascript:f()(javascript)><svg:text>"},
        {"an svg picture", "<svg><image href=\"http://pics.example/a.png\"/></svg>",
            "<svg:svg><svg:image href=http://pics.example/a.png(http)>"},
        // ... and where HTML holds again, raw text is raw text.
        {"style in HTML is raw text", "<style><img src=x onerror=f()></style>", "<style>"},
        {"title in HTML is text", "<title><img src=x onerror=f()></title>", "<title>"},
        {"textarea is text", "<textarea><img src=x onerror=f()></textarea>", "<textarea>"},
        {"noembed is raw text", "<noembed><img src=x onerror=f()></noembed>", "<noembed>"},
        {"xmp is raw text", "<xmp><img src=x onerror=f()></xmp>", "<xmp>"},
        {"iframe content is raw text", "<iframe><img src=x onerror=f()></iframe>", "<iframe>"},
        {"svg foreignObject holds HTML",
            "<svg><foreignObject><style><img src=x onerror=f()></style></foreignObject></svg>",
            "<svg:svg><svg:foreignobject><style>"},
        {"svg desc holds HTML", "<svg><desc><style><img src=x onerror=f()></style></desc></svg>",
            "<svg:svg><svg:desc><style>"},
        {"math mi holds HTML", "<math><mi><style><img src=x onerror=f()></style></mi></math>",
            "<math:math><math:mi><style>"},
        {"annotation-xml with encoding text/html holds HTML",
            "<math><annotation-xml encoding=\"text/html\"><style><img src=x "
            "onerror=f()></style></annotation-xml></math>",
            "<math:math><math:annotation-xml encoding=text/html><style>"},
        {"after </svg>", "<svg></svg><style><img src=x onerror=f()></style>", "<svg:svg><style>"},
        {"an HTML end tag closes the svg inside it",
            "<div><svg></div><style><img src=x onerror=f()></style>", "<div><svg:svg><style>"},
        {"<p> leaves svg", "<svg><p><style><img src=x onerror=f()></style>", "<svg:svg><p><style>"},
        {"<font color> leaves svg", "<svg><font color=red><style><img src=x onerror=f()></style>",
            "<svg:svg><font color=red><style>"},
        // CDATA sections: text inside svg and math, a comment to the first ">" elsewhere.
        {"CDATA in svg is text", "<svg><![CDATA[<img src=x onerror=f()>]]></svg>", "<svg:svg>"},
        {"CDATA in HTML ends at the first >", "<p><![CDATA[ x > <img src=x onerror=f()> ]]>",
            "<p><img src=x(https) onerror=f()>"},
        // noscript is raw text in a browser that runs scripts.
        {"noscript is raw text", "<noscript><p title=\"</noscript><img src=x onerror=f()>\">",
            "<noscript><img src=x(https) onerror=f()>"},
        {"a comment inside noscript ends with it",
            "<noscript><!--</noscript><img src=x onerror=f()>-->",
            "<noscript><img src=x(https) onerror=f()>"},
        // Comments.
        {"--!> ends a comment", "<!-- a --!><img src=x onerror=f()>",
            "<img src=x(https) onerror=f()>"},
        {"<!--> is an empty comment", "<!--><img src=x onerror=f()>-->",
            "<img src=x(https) onerror=f()>"},
        {"<!---> is an empty comment", "<!---><img src=x onerror=f()>-->",
            "<img src=x(https) onerror=f()>"},
        {"--!- does not end a comment", "<!-- --!-><img src=x onerror=f()>-->", ""},
        // Scripts hide an end tag inside "<!--" and a nested "<script>".
        {"an escaped script end tag",
            "<script><!--<script></script><img src=x onerror=f()>--></script>", "<script>"},
        {"the script ends at its second end tag",
            "<script><!--<script></script><!--</script><img src=x onerror=f()>-->",
            "<script><img src=x(https) onerror=f()>"},
        // Character references, and addresses as the URL parser reads them.
        {"a hexadecimal reference in javascript:", "<a href=\"jav&#x61;script:f()\">x</a>",
            "<a href=javascript:f()(javascript)>"},
        {"a decimal reference in javascript:", "<a href=\"&#106;avascript:f()\">x</a>",
            "<a href=javascript:f()(javascript)>"},
        {"&colon;", "<a href=\"javascript&colon;f()\">x</a>",
            "<a href=javascript:f()(javascript)>"},
        {"a tab inside javascript:", "<a href=\"java\tscript:f()\">x</a>",
            "<a href=java\tscript:f()(javascript)>"},
        {"a line break inside javascript:", "<a href=\"java\nscript:f()\">x</a>",
            "<a href=java\nscript:f()(javascript)>"},
        {"a space and a control character before javascript:",
            "<a href=\"&#x20;&#1;javascript:f()\">x</a>",
            "<a href= \x01javascript:f()(javascript)>"},
        {"a reference in http", "<img src=\"h&#116;tp://pics.example/a.jpg\" alt=a>",
            "<img src=http://pics.example/a.jpg(http) alt=a>"},
        {"named references with and without their semicolon",
            "<p title=\"&notit; &notin; &amp= &ampx &amp;\">",
            "<p title=&notit; \xE2\x88\x89 &amp= &ampx &>"},
        {"numbers that are no characters",
            "<p title=\"&#x80;&#0;&#xD800;&#x110000;&#128512;&#x41\">",
            "<p title=\xE2\x82\xAC\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80"
            "A>"},
        {"references in text are text", "<p>&lt;img src=x onerror=f()&gt;</p>", "<p>"},
        {"the first of two attributes of one name",
            "<a href=\"https://auction.example/\" href=\"javascript:f()\">x</a>",
            "<a href=https://auction.example/(https)>"},
        {"an unquoted value takes a slash before >", "<img src=x alt=a/>",
            "<img src=x(https) alt=a/>"},
        {"addresses without a scheme",
            "<a href=\"//elsewhere.example/\">x</a><a href=\"\\\\elsewhere.example\">y</a>",
            "<a href=//elsewhere.example/(https)><a href=\\\\elsewhere.example(https)>"},
        {"srcset as written",
            "<img srcset=\"https://pics.example/a.jpg 1x, http://pics.example/b.jpg 2x\" alt=a>",
            "<img srcset=https://pics.example/a.jpg 1x, http://pics.example/b.jpg 2x alt=a>"},
    };
    return cases;
}
