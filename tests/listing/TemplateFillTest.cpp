#include "listing/TemplateFill.h"
#include "tests/support/LiteralFill.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using adpage::AdSettings;
using adpage::fillTemplate;
using namespace std::string_literals;

// The cases name only the fields they set; g++ 12 warns about the others even with designated
// initializers, although they take their default values as the language says.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

struct FillCase
{
    const char* what;
    std::string templateBytes;
    AdSettings settings;
    std::string page;
};

} // namespace

TEST(TemplateFill, FillsTemplatesAsTheUserExpects)
{
    const FillCase cases[] = {
        {"no placeholders: only line breaks change", "<p>a</p>\nb\rc\r\nd\n\re", {},
            "<p>a</p>\r\nb\r\nc\r\nd\r\n\r\ne"},
        {"last line without a break", "x\ny", {}, "x\r\ny"},
        {"last line with a lone LF", "x\n", {}, "x\r\n"},
        {"CR CR and CR LF LF", "\r\r|\r\n\n", {}, "\r\n\r\n|\r\n\r\n"},
        {"empty template", "", {}, ""},
        {"NUL and high bytes unchanged", "a\0b\xE9\xFF\n"s, {}, "a\0b\xE9\xFF\r\n"s},
        {"capital letters and a space are not placeholders", "%NAME% %Name% % name% %name %",
            {.itemName = "X"}, "%NAME% %Name% % name% %name %"},
        {"%name% three times", "%name%, %name%\n%name%", {.itemName = "Lamp"},
            "Lamp, Lamp\r\nLamp"},
        {"three %picture% and two links",
            "<img src=\"%picture%\">\n<img src=\"%picture%\">\n<img src=\"%picture%\">",
            {.pictureLinks = {"a.jpg", "b.jpg"}},
            "<img src=\"a.jpg\">\r\n<img src=\"b.jpg\">\r\n<img src=\"\">"},
        {"the same link twice", "%picture%%picture%", {.pictureLinks = {"p", "p"}}, "pp"},
        {"empty links list removes every %picture%", "[%picture%][%picture%]", {}, "[][]"},
        {"a name of %email% becomes the e-mail address", "%name%",
            {.itemName = "%email%", .contactEmail = "me@example.com"}, "me@example.com"},
        {"an e-mail of %name% stays, the name pass is over", "%email% %name%",
            {.itemName = "N", .contactEmail = "%name%"}, "%name% N"},
        {"%name%name%: only the first six characters", "%name%name%", {.itemName = "N"}, "Nname%"},
        {"a short value that forms the placeholder with the text around it is replaced too",
            "%na%name%me%", {.itemName = ""}, ""},
        {"a short value forming it with the text behind", "%name%name%", {.itemName = "%"}, "%"},
        {"a later pass finds what an earlier value put in", "%name%",
            {.itemName = "%description%", .description = "D"}, "D"},
        {"all nine in order",
            "%name%|%description%|%shipping%|%condition%|%email%|%picture%|%auction%|%body%|%"
            "image%",
            {.itemName = "N",
                .description = "line1\r\nline2\nraw",
                .shippingInfo = "S",
                .condition = "C",
                .contactEmail = "E",
                .pictureLinks = {"P"},
                .otherAuctionsUrl = "A",
                .showImage = true,
                .imageUrl = "I",
                .backgroundColor = "#FFFFFF",
                .textColor = "#000000",
                .linkColor = "#0000FF"},
            "N|line1\r\nline2\nraw|S|C|E|P|A|<body bgcolor=\"#FFFFFF\" text=\"#000000\" "
            "link=\"#0000FF\">|<img border=\"0\" src=\"I\">"},
        {"body tag before any swatch was used", "%body%", {},
            "<body bgcolor=\"\" text=\"\" link=\"\">"},
        {"body tag with a background image", "%body%",
            {.useBackgroundImage = true,
                .backgroundImage = "bg.gif",
                .backgroundColor = "#123456",
                .textColor = "#ABCDEF",
                .linkColor = "#FF0000"},
            "<body background=\"bg.gif\" bgcolor=\"#123456\" text=\"#ABCDEF\" link=\"#FF0000\">"},
        {"background image ticked but empty", "%body%", {.useBackgroundImage = true},
            "<body background=\"\" bgcolor=\"\" text=\"\" link=\"\">"},
        {"background image not ticked: the field is ignored", "%body%",
            {.backgroundImage = "bg.gif"}, "<body bgcolor=\"\" text=\"\" link=\"\">"},
        {"image tag on", "%image%%image%", {.showImage = true, .imageUrl = "x.png"},
            "<img border=\"0\" src=\"x.png\"><img border=\"0\" src=\"x.png\">"},
        {"image tag on with an empty address", "%image%", {.showImage = true},
            "<img border=\"0\" src=\"\">"},
        {"image tag off removes every %image%", "a%image%b%image%c", {.imageUrl = "x.png"}, "abc"},
        {"quotes, angle brackets and ampersands go in unchanged", "<h1>%name%</h1>",
            {.itemName = "\"<b>Tom & Jerry</b>\" &amp;"}, "<h1>\"<b>Tom & Jerry</b>\" &amp;</h1>"},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(fillTemplate(c.templateBytes, c.settings), c.page) << c.what;
}

TEST(TemplateFill, ValueWithItsOwnPlaceholderEndsAndStandsInThePage)
{
    const FillCase cases[] = {
        {"name containing %name%", "a%name%b%name%c", {.itemName = "<%name%>"},
            "a<%name%>b<%name%>c"},
        {"name that is %name%", "%name%", {.itemName = "%name%"}, "%name%"},
        {"name%%name in %%name%", "%%name%", {.itemName = "name%%name"}, "%name%%name"},
        {"name ending in %nam before e%", "%name%e%", {.itemName = "abc%nam"}, "abc%name%"},
        {"body tag holding %body%", "%body%",
            {.useBackgroundImage = true, .backgroundImage = "%body%"},
            "<body background=\"%body%\" bgcolor=\"\" text=\"\" link=\"\">"},
        {"image tag holding %image%", "%image%", {.showImage = true, .imageUrl = "%image%"},
            "<img border=\"0\" src=\"%image%\">"},
        {"link holding %picture%", "%picture%|%picture%|%picture%",
            {.pictureLinks = {"%picture%", "b"}}, "%picture%|b|"},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(fillTemplate(c.templateBytes, c.settings), c.page) << c.what;
        // These are exactly the inputs on which the literal filling searches inside the value
        // again (and, but for the last two, never ends).
        EXPECT_TRUE(
            adpage::literal::literalFill(c.templateBytes, c.settings, {.maxReplacements = 1000})
                .valueFormedItsPlaceholder)
            << c.what;
    }
}

// Random templates and values from fragments that are, or are parts of, placeholders, so that
// values often form placeholders with their neighbours. Wherever the literal filling ends and no
// value at least as long as its placeholder formed that placeholder again, both must give the
// same page.
TEST(TemplateFill, AgreesWithTheLiteralFillingWhereverItMust)
{
    const std::vector<std::string> placeholders = {"%name%", "%description%", "%shipping%",
        "%condition%", "%email%", "%picture%", "%auction%", "%body%", "%image%"};
    const std::vector<std::string> fragments = {"%", "%%", "name", "picture", "body", "image", "x",
        "\r", "\n", "\r\n", "\0"s, "\"", "<", "e%", "%na", "me%", "%nam", "ame%", "%pic", "ture%",
        "%bo", "dy%", "%ima", "ge%", "%e", "mail%"};
    std::mt19937 random(20261216);
    auto pick
        = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    auto piece = [&] {
        return pick(2) == 0 ? placeholders[pick(placeholders.size() - 1)]
                            : fragments[pick(fragments.size() - 1)];
    };
    auto text = [&](std::size_t most) {
        std::string s;
        for (std::size_t n = pick(most); n > 0; --n)
            s += piece();
        return s;
    };
    // Part of a placeholder, shorter than it: as a value it may complete the placeholder again.
    struct Cut
    {
        std::string placeholder;
        std::size_t at;
        std::size_t length;
        std::string value() const { return placeholder.substr(at, length); }
        // Text that the pass turns into the placeholder, `depth` times over: the placeholder's
        // bytes before the cut, the next level down, the placeholder's bytes behind the value.
        std::string nest(std::size_t depth) const
        {
            std::string text = placeholder;
            for (; depth > 0; --depth)
                text = placeholder.substr(0, at) + text + placeholder.substr(at + length);
            return text;
        }
    };
    auto cutOf = [&](const std::string& placeholder) {
        const std::size_t at = pick(placeholder.size() - 1);
        return Cut{placeholder, at, pick(std::min(placeholder.size() - 1 - at, std::size_t(4)))};
    };
    // A short or long value of fragments, or a cut of the pass's own placeholder.
    auto valueFor
        = [&](const std::string& placeholder, std::string& value, std::vector<Cut>& cuts) {
              if (pick(1) == 0) {
                  value = text(3);
              } else {
                  cuts.push_back(cutOf(placeholder));
                  value = cuts.back().value();
              }
          };

    int compared = 0;
    int comparedWithFormedPlaceholder = 0;
    int diverging = 0;
    for (int round = 0; round < 20000; ++round) {
        AdSettings settings;
        std::vector<Cut> cuts = {Cut{"%picture%", pick(8), 0}}; // links run out: empty values
        valueFor("%name%", settings.itemName, cuts);
        valueFor("%description%", settings.description, cuts);
        settings.shippingInfo = text(2);
        settings.condition = text(2);
        valueFor("%email%", settings.contactEmail, cuts);
        settings.useBackgroundImage = pick(1) == 1;
        settings.backgroundImage = text(2);
        for (std::size_t n = pick(3); n > 0; --n)
            settings.pictureLinks.push_back(text(2));
        valueFor("%auction%", settings.otherAuctionsUrl, cuts);
        settings.showImage = pick(1) == 1;
        settings.imageUrl = text(2);
        settings.backgroundColor = text(1);
        settings.textColor = text(1);
        settings.linkColor = text(1);
        std::string templateBytes;
        for (std::size_t n = pick(10); n > 0; --n)
            templateBytes += pick(3) == 0 ? cuts[pick(cuts.size() - 1)].nest(pick(3)) : piece();

        const std::string page = fillTemplate(templateBytes, settings);
        // Made over the template's own bytes, the page is the same.
        std::string inPlace = templateBytes;
        adpage::fillPageInPlace(inPlace, adpage::pageValues(templateBytes, settings));
        ASSERT_EQ(inPlace, page) << "template: " << testing::PrintToString(templateBytes);
        const auto literal = adpage::literal::literalFill(templateBytes, settings,
            {.maxReplacements = 10000, .stopWhenValueFormsPlaceholder = true});
        if (literal.ended && !literal.valueFormedItsPlaceholder) {
            ++compared;
            comparedWithFormedPlaceholder += literal.shortValueFormedItsPlaceholder ? 1 : 0;
            ASSERT_EQ(page, literal.page) << "template: " << testing::PrintToString(templateBytes)
                                          << " name: " << testing::PrintToString(settings.itemName);
        } else {
            ++diverging;
        }
    }
    // The comparison must really have run, on the hard inputs too, and the inputs on which the
    // two may differ must really have come up.
    EXPECT_GT(compared, 10000);
    EXPECT_GT(comparedWithFormedPlaceholder, 2000);
    EXPECT_GT(diverging, 100) << compared;
}

// One filler for many records, as a batch uses it: each page must be exactly fillTemplate's,
// whatever the page before it left in the buffers (a longer page, more links, a value that grew
// the text far past the template, a template with lone line breaks made CR LF only once).
TEST(TemplateFill, RepeatedFillMakesEachPageAsIfAlone)
{
    const std::string templateBytes
        = "<title>%name%</title>\r%body%\n<p>%description%</p>\r\n%picture%|%picture%|%picture%\n"
          "%shipping% %condition% %email% %auction% %image%\n";
    const std::vector<AdSettings> records = {
        {.itemName = std::string(5000, 'n'),
            .description = "long\r\nlines\nhere",
            .pictureLinks = {"a.jpg", "b.jpg", "c.jpg"},
            .showImage = true,
            .imageUrl = "i.png"},
        {.itemName = "short", .pictureLinks = {"only.jpg"}},
        {},
        {.itemName = "%name%",
            .condition = "%na",
            .contactEmail = "me%",
            .useBackgroundImage = true,
            .backgroundImage = "bg.png"},
        {.itemName = std::string(5000, 'n'),
            .description = "long\r\nlines\nhere",
            .pictureLinks = {"a.jpg", "b.jpg", "c.jpg"},
            .showImage = true,
            .imageUrl = "i.png"},
    };
    adpage::RepeatedFill filler(templateBytes);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(filler.fill(records[i]), fillTemplate(templateBytes, records[i]))
            << "record " << i;
}

// The fill in one pass either gives exactly the page of the passes one kind after the other, or
// declines and leaves the text alone: where a value holds a percent sign, or a placeholder follows
// a percent sign or a lower-case letter, placeholders may overlap or form around a value.
TEST(TemplateFill, OnePassGivesThePageOfThePassesOrDeclines)
{
    struct OnePassCase
    {
        const char* what;
        std::string templateBytes;
        AdSettings settings;
        bool onePass;
    };
    const OnePassCase cases[] = {
        {"every placeholder, links running out",
            "<title>%name%</title>\n%body%\n<p>%description%</p>\n<img src=\"%picture%\">"
            "<img src=\"%picture%\"><img src=\"%picture%\">\n%shipping% %condition% %email% "
            "<a href=\"%auction%\">more</a> %image%\n",
            {.itemName = "Lamp",
                .description = "Brass;\r\nworks",
                .contactEmail = "me@example.com",
                .pictureLinks = {"https://example.com/1.jpg", "https://example.com/2.jpg"},
                .otherAuctionsUrl = "https://www.ebay.com/usr/me",
                .showImage = true,
                .imageUrl = "https://example.com/i.png"},
            true},
        {"the page runs ahead early and falls back later",
            "%name%|%picture%|%picture%|%picture%|%picture%|%picture%",
            {.itemName = std::string(40, 'n'), .pictureLinks = {"a"}}, true},
        {"the page falls back early and runs ahead later", "%picture% %picture% %name%",
            {.itemName = std::string(40, 'n')}, true},
        {"no placeholder at all", "100% cotton, 50%% off", {.itemName = "x"}, true},
        {"a closing percent sign followed by a word", "%name%ame% %image%age%", {.itemName = "na"},
            true},
        {"two placeholders side by side", "%name%%email%", {.itemName = "a"}, false},
        {"a placeholder after a letter", "x%name%", {.itemName = "a"}, false},
        {"a placeholder after a percent sign", "%%name%", {.itemName = "a"}, false},
        {"an empty value would join two halves", "%na%image%me%", {.itemName = "a"}, false},
        {"a closing percent sign that opens another", "%name%email%", {.itemName = "a"}, false},
        {"a value with a percent sign", "<b>%name%</b>", {.itemName = "100% wool"}, false},
        {"a picture link with a percent sign", "<b>%picture%</b>", {.pictureLinks = {"a%20b.jpg"}},
            false},
        {"a body tag with a percent sign", "%body%", {.backgroundColor = "50%"}, false},
    };
    for (const OnePassCase& c : cases) {
        const std::string normalized = adpage::normalizeLineBreaks(c.templateBytes);
        const adpage::PageValues values = adpage::pageValues(c.templateBytes, c.settings);
        std::string text = normalized;
        EXPECT_EQ(adpage::fillInOnePass(text, values.settings), c.onePass) << c.what;
        EXPECT_EQ(text, c.onePass ? adpage::fillPage(c.templateBytes, values) : normalized)
            << c.what;
        // And the fill over the template's own bytes gives the page, in one pass or not.
        std::string inPlace = c.templateBytes;
        adpage::fillPageInPlace(inPlace, values);
        EXPECT_EQ(inPlace, adpage::fillPage(c.templateBytes, values)) << c.what;
    }
}

// Random templates of placeholders, their pieces, percent signs, letters and other bytes, and
// values mostly without percent signs: wherever the one pass takes the template, its page is the
// passes' page.
TEST(TemplateFill, OnePassAgreesWithThePassesOnRandomTemplates)
{
    const std::vector<std::string> pieces = {"%name%", "%description%", "%shipping%", "%condition%",
        "%email%", "%picture%", "%auction%", "%body%", "%image%", "%", "%%", "na", "me%", "%na",
        "x", " ", "<p>", "\n", "\r\n", "ge%", "%ima", "\xE2\x82\xAC"};
    std::mt19937 random(20261217);
    auto pick
        = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    auto text = [&](std::size_t most) {
        std::string s;
        for (std::size_t n = pick(most); n > 0; --n)
            s += pieces[pick(pieces.size() - 1)];
        return s;
    };
    // A value: empty, a word that is part of a placeholder, or pieces (with a percent sign now and
    // then, which the one pass must decline).
    auto value = [&] {
        switch (pick(3)) {
        case 0:
            return std::string();
        case 1:
            return std::string(pick(1) == 0 ? "na" : "me");
        default: {
            std::string s = text(3);
            if (pick(4) != 0)
                std::erase(s, '%');
            return s;
        }
        }
    };
    int onePass = 0;
    for (int round = 0; round < 20000; ++round) {
        AdSettings settings;
        settings.itemName = value();
        settings.description = value();
        settings.shippingInfo = value();
        settings.condition = value();
        settings.contactEmail = value();
        for (std::size_t n = pick(3); n > 0; --n)
            settings.pictureLinks.push_back(value());
        settings.otherAuctionsUrl = value();
        settings.showImage = pick(1) == 1;
        settings.imageUrl = value();
        const std::string templateBytes = text(12);
        const adpage::PageValues values = adpage::pageValues(templateBytes, settings);
        const std::string normalized = adpage::normalizeLineBreaks(templateBytes);
        std::string filled = normalized;
        if (adpage::fillInOnePass(filled, values.settings)) {
            ++onePass;
            ASSERT_EQ(filled, adpage::fillPage(templateBytes, values))
                << "template: " << testing::PrintToString(templateBytes);
        } else {
            ASSERT_EQ(filled, normalized);
        }
    }
    // Both ways must really have come up, often.
    EXPECT_GT(onePass, 2000);
    EXPECT_LT(onePass, 16000);
}
