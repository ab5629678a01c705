// Values from a stranger's button file or a paste must stay values: whatever they hold, the
// markup keeps its form, its address and its fields.
#include "buttons/CartMarkup.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"
#include "tests/buttons/MarkupTestSupport.h"
#include "tests/buttons/PostCheckCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace buttons;

namespace {

using post_check::Hostile;

// Overlapping hits count too, because the search resumes one character after the start of the last
// hit: "aa" is found twice in "aaa". An empty piece would match at each position and at the end.
std::size_t countOf(const std::string& text, std::string_view piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(HostileValue, CannotAddAFieldOrChangeTheFormInAnyMarkup)
{
    struct Case
    {
        const char* markup;
        std::function<std::string(const std::string&)> build; // with every text field set
    };
    const Case cases[] = {
        {"single item",
            [](const std::string& v) {
                SingleItemPage p;
                p.email = p.name = p.number = p.price = p.success = p.cancelled = p.ownUrl = v;
                p.image = {"RadioButton9"}; // the own image: its address is typed
                // In the single-item markup a note title is left out unless the note is allowed,
                // so without this flag the hostile title would not be tested there.
                p.includeNote = true;
                p.noteTitle = v;
                return BuildSingleItemMarkup(p, TestBase);
            }},
        {"subscription",
            [](const std::string& v) {
                SubscriptionPage p;
                p.email = p.name = p.number = p.success = p.cancelled = v;
                p.trial1Amount = p.trial1Length = p.trial2Amount = p.trial2Length = v;
                p.regularAmount = p.regularLength = p.paymentCount = v;
                p.stopAfter = true;
                return BuildSubscriptionMarkup(p, TestBase);
            }},
        {"cart",
            [](const std::string& v) {
                CartPage p;
                p.email = p.name = p.number = p.price = p.success = p.cancelled = v;
                p.includeNote = true;
                p.noteTitle = v;
                return BuildCartMarkup(p, TestBase);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::string plain = c.build("plain");
        // Both markups come from the same settings and differ only in the text typed, so a
        // difference in their quote counts can come only from the values.
        const std::string hostile = c.build(Hostile);
        // Not one quote more than with harmless values: no value closes its attribute.
        EXPECT_EQ(std::count(hostile.begin(), hostile.end(), '"'),
            std::count(plain.begin(), plain.end(), '"'));
        // The hostile text holds this very piece. Escaped, it reads name=&quot;business&quot; and
        // no longer matches, so the one hit left is the form's own field.
        EXPECT_EQ(countOf(hostile, R"(name="business")"), 1u);
        EXPECT_EQ(countOf(hostile, "<form "), 1u);
        // The search includes the opening quote and the base, so a changed or second address would
        // alter the count.
        EXPECT_EQ(countOf(hostile, std::string("action=\"") + std::string(TestBase)), 1u);
        // The six quotes of the value become &quot; while its angle brackets stay raw. The last
        // plain quote in the expected text is the one that closes the attribute.
        EXPECT_NE(hostile.find(R"(value="me@x.com&quot;><input type=&quot;hidden&quot; )"
                               R"(name=&quot;business&quot; value=&quot;other@evil.example")"),
            std::string::npos)
            << hostile;
    }
}
