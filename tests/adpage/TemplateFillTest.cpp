#include "adpage/TemplateFill.h"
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
