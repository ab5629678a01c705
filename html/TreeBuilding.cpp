#include "html/HtmlTokenizer.h"

#include "html/ElementTraits.h"

// The open elements: what the tree builder does with start and end tags, as far as the namespace
// of a new element and the tokenizer's state depend on them.

namespace adpage {

using namespace element;

namespace {

constexpr std::size_t npos = std::string_view::npos;

} // namespace

bool HtmlTokenizer::adjustedNodeIsForeign() const
{
    return depth_ > 0 && open_[depth_ - 1].ns != HtmlNamespace::Html;
}

// Whether a start tag with these traits is read by the rules for <svg> and <math> content.
bool HtmlTokenizer::foreignRules(std::uint32_t traits) const
{
    if (!adjustedNodeIsForeign())
        return false;
    const OpenElement& node = open_[depth_ - 1];
    if ((node.traits & MathTextPoint) && !(traits & MathGlyph))
        return false;
    if ((node.traits & AnnotationXml) && (traits & SvgRoot))
        return false;
    return !(node.traits & HtmlPoint);
}

void HtmlTokenizer::push(const ShortName& name, std::uint32_t traits, HtmlNamespace ns)
{
    if (depth_ == MostRemembered) {
        ++overflow_;
        return;
    }
    open_[depth_++] = {name, traits, ns};
}

void HtmlTokenizer::popTo(std::size_t index)
{
    overflow_ = 0;
    depth_ = index;
}

void HtmlTokenizer::popUntilHtmlOrIntegrationPoint()
{
    overflow_ = 0;
    while (depth_ > 0) {
        const OpenElement& node = open_[depth_ - 1];
        if (node.ns == HtmlNamespace::Html || (node.traits & (MathTextPoint | HtmlPoint)))
            return;
        --depth_;
    }
}

// The innermost open HTML element of that name, unless an element of `boundaries` comes first;
// npos when there is none.
std::size_t HtmlTokenizer::findInScope(const ShortName& name, std::uint32_t boundaries) const
{
    for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
        const OpenElement& node = open_[i - 1];
        if (node.name == name && node.ns == HtmlNamespace::Html)
            return i - 1;
        if (node.traits & boundaries)
            return npos;
    }
    return npos;
}

// What a start tag read by HTML's rules does to the open elements before its own is opened.
void HtmlTokenizer::htmlStartTag(const ShortName& name, std::uint32_t traits)
{
    auto closeP = [this] {
        const std::size_t p = findInScope(NameP, Scope | ButtonScope);
        if (p != npos)
            popTo(p);
    };
    if (traits & TablePart) {
        // Outside a table these are dropped; inside, a new cell, row or row group closes the
        // one before.
        bool inTable = false;
        for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
            const OpenElement& node = open_[i - 1];
            if (node.ns == HtmlNamespace::Html && (node.traits & TableEl)) {
                inTable = true;
                break;
            }
            const std::uint32_t closes = (traits & Cell) ? Cell
                : (traits & Row)                         ? Cell | Row
                : (traits & RowGroup)                    ? Cell | Row | RowGroup
                                                         : 0;
            if (node.ns == HtmlNamespace::Html && (node.traits & closes)) {
                popTo(i - 1);
                inTable = true;
                break;
            }
            if (node.traits & TableScope)
                break;
        }
        tagOpens_ = inTable;
        return;
    }
    if (traits & (ListItem | DescItem)) {
        for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
            const OpenElement& node = open_[i - 1];
            const bool same = (traits & ListItem) ? node.name == NameLi
                                                  : node.name == NameDd || node.name == NameDt;
            if (node.ns == HtmlNamespace::Html && same) {
                popTo(i - 1);
                break;
            }
            if ((node.traits & Special) && !(node.traits & LiTransparent))
                break;
        }
        closeP();
        return;
    }
    if (traits & ClosesP)
        closeP();
    if ((traits & Heading) && depth_ > 0 && open_[depth_ - 1].ns == HtmlNamespace::Html
        && (open_[depth_ - 1].traits & Heading))
        popTo(depth_ - 1);
    if (name == NameButton) {
        const std::size_t button = findInScope(NameButton, Scope);
        if (button != npos)
            popTo(button);
    }
}

void HtmlTokenizer::htmlEndTag(const ShortName& name, std::uint32_t traits)
{
    if (traits & (RawTextKinds | Ignored | Void))
        return;
    if (overflow_ > 0) {
        --overflow_; // deeper than remembered: taken for the innermost element's end
        return;
    }
    std::size_t found = npos;
    if (traits & (TablePart | TableEl)) {
        found = findInScope(name, TableScope);
    } else if (traits & Heading) {
        for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
            const OpenElement& node = open_[i - 1];
            if (node.ns == HtmlNamespace::Html && (node.traits & Heading)) {
                found = i - 1;
                break;
            }
            if (node.traits & Scope)
                break;
        }
    } else if (traits & Special) {
        std::uint32_t boundaries = Scope;
        if (name == NameP)
            boundaries |= ButtonScope;
        else if (name == NameLi)
            boundaries |= ListScope;
        found = findInScope(name, boundaries);
    } else {
        // Any other end tag closes the innermost element of its name, unless a special element
        // comes first.
        found = findInScope(name, Special);
    }
    if (found != npos)
        popTo(found);
}

void HtmlTokenizer::foreignEndTag(const ShortName& name, std::uint32_t traits)
{
    if (traits & BreakoutEnd) {
        popUntilHtmlOrIntegrationPoint();
        htmlEndTag(name, traits);
        return;
    }
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    for (std::size_t i = depth_, walked = 0; i > 0 && walked < LongestWalk; --i, ++walked) {
        if (open_[i - 1].name == name) {
            popTo(i - 1);
            return;
        }
        // Below the innermost foreign elements: an HTML element, whose rules take the tag.
        if (i == 1 || open_[i - 2].ns == HtmlNamespace::Html) {
            htmlEndTag(name, traits);
            return;
        }
    }
}

} // namespace adpage
