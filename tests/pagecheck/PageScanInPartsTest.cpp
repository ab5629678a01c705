// A large page is read in parts on several threads, each part from a start tag as if the page
// began there. The parts must give exactly the findings of one reading, or not be joined.
#include "pagecheck/PageAddresses.h"
#include "pagecheck/PageScan.h"
#include "pagecheck/ThreadPool.h"
#include "pagecheck/detail/PageParts.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using adpage::check::Findings;
using adpage::check::PageFacts;

PageFacts factsFor(std::string_view auctionAddress)
{
    PageFacts facts;
    facts.site = adpage::check::siteOf(auctionAddress);
    return facts;
}

std::vector<std::string> lines(Findings& findings, std::string_view page)
{
    std::vector<std::string> out;
    for (const adpage::Finding& finding : findings.finish({}, page))
        out.push_back(adpage::findingLine("page", finding));
    return out;
}

std::vector<std::string> onOneThread(std::string_view page, std::string_view site = {})
{
    Findings findings;
    adpage::check::scanPageOnOneThread(page, factsFor(site), findings);
    return lines(findings, page);
}

struct InParts
{
    std::vector<std::string> findings;
    std::size_t joined = 0; // cuts
};

InParts inParts(
    std::string_view page, const std::vector<std::size_t>& cuts, std::string_view site = {})
{
    Findings findings;
    InParts result;
    result.joined = adpage::check::scanPageInParts(page, factsFor(site), findings, cuts);
    result.findings = lines(findings, page);
    return result;
}

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Distinct phone numbers, each in a paragraph of its own.
std::string phones(std::size_t count, std::size_t first)
{
    std::string out;
    for (std::size_t i = first; i < first + count; ++i)
        out += "<p>Call 555-" + std::to_string(1000 + i) + "-0000</p>\n";
    return out;
}

struct SplitCase
{
    std::string_view name;
    std::string page;
    std::string_view middle; // the second part starts at its first occurrence
    bool joined;
};

TEST(PageScanInParts, JoinsAPartOnlyWhereItCouldStartFresh)
{
    const std::string longText = "<p>" + repeated("Brass lamp, works. ", 50) + "</p>\n";
    const std::string summary = "<div vocab=\"https://schema.org/\" typeof=\"Product\">"
                                "<span property=\"description\">Brass lamp</span><p>x</p></div>";
    const SplitCase cases[] = {
        {"between paragraphs",
            "<p>Call 555-123-4567 now</p>\n<p>Mail me@shop.example</p>"
            "<img src=http://x.example/a.jpg>",
            "<p>Mail", true},
        {"the same finding in both parts",
            "<img src=http://a.example/1.jpg alt=a>\n<p>x</p><img src=http://a.example/1.jpg "
            "alt=a>",
            "<p>", true},
        {"a summary block in the second half", longText + summary, "<div", true},
        {"a summary block in the first half, another in the second",
            summary + longText + summary + "<p>" + repeated("x", 900) + "</p>", "<p>Brass", true},
        {"many distinct findings in the second half only", "<p>Hello</p>" + phones(30, 0), "<p>C",
            true},
        {"many distinct findings in the second half, some in the first",
            phones(1, 100) + "<p>Hello</p>" + phones(30, 0), "<p>H", false},
        {"inside a comment", "<!-- <p>hidden --><p>a@b.example</p>", "<p>hidden", false},
        {"inside an attribute value", "<a title=\"<b>x\" href=\"http://x.example/\">x</a>", "<b>",
            false},
        {"inside a script", "<script>var a = '<p>';</script><p>x</p>", "<p>'", false},
        {"inside a textarea", "<textarea><p>me@shop.example</textarea><p>x</p>", "<p>me", false},
        {"after a style tag", "<style><p>a { background: url(http://x.example/a.png) }</style>",
            "<p>", false},
        {"inside <svg>", "<svg><a href=http://x.example/>x</a><image href=http://y.example/p.png>",
            "<image", false},
        {"<svg> in the second half", "<p>x</p><svg><image href=http://y.example/p.png></svg>",
            "<svg", false},
        {"<math> in the second half", "<p>x</p><p><math><mi><img src=http://y.example/p.png>",
            "<p><math", false},
        {"inside the summary block", summary, "<p>x", false},
        {"inside a run of text", "<p>Call <b>555</b>-123-4567 or <i>me</i>@shop.example</p>", "<b>",
            false},
        {"where a block ends a run of text", "<p>Call <b>555</b>-123-4567<div>me@shop.example",
            "<div", true},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t middle = c.page.find(c.middle);
        ASSERT_NE(middle, std::string::npos);
        const InParts parts = inParts(c.page, {middle}, "https://www.ebay.com/");
        EXPECT_EQ(parts.joined, c.joined ? 1u : 0u);
        EXPECT_EQ(parts.findings, onOneThread(c.page, "https://www.ebay.com/"));
    }
}

// Where a part cannot be joined, the reading before it goes on through it. One that began at a
// cut does not know the elements open before: with an <svg> still to come, the page is read again.
TEST(PageScanInParts, ReadsOnThroughAPartThatCannotBeJoined)
{
    struct PartsCase
    {
        std::string_view name;
        std::string page;
        std::vector<std::string_view> cuts; // at the first occurrence of each, after the one before
        std::size_t joined;
    };
    std::vector<PartsCase> cases = {
        {"every part joined",
            "<p>a@b.example</p><p>555-123-4567</p><p>http://x.example/</p><img "
            "src=http://y.example/>",
            {"<p>5", "<p>h", "<img"}, 3},
        {"a comment across the second cut",
            "<p>a@b.example</p><!-- <p>555-123-4567</p> --><p>x</p><img src=http://y.example/>",
            {"<!--", "<p>5", "<img"}, 2},
        {"the first part reads on", "<p>x</p><script><p>5</script><p>555-123-4567</p>",
            {"<p>5", "<p>555"}, 1},
        {"a later part reads on where no <svg> follows",
            "<div><p>x</p><!-- <p>a@b.example --><p>y</p></div><p>me@shop.example</p>",
            {"<p>x", "<p>a@", "<p>y"}, 2},
        {"a detail found again after reading on",
            "<img src=http://a.example/p.jpg alt=a><p>me@shop.example</p><!-- <p>y "
            "--><p>me@shop.example</p>",
            {"<p>me", "<p>y"}, 1},
        // </div> closes the <svg> too, so the <image> is HTML's picture: read from the cut, it
        // would be a picture in the <svg>.
        {"an <svg> to come: read again",
            "<div><p>x</p><!-- <p>a@b.example --><svg></div><image href=http://y.example/p.png>",
            {"<p>x", "<p>a@"}, 0},
    };
    // Read again, a page over the size limit is named as such once.
    cases.push_back({"an <svg> to come in a large page",
        cases.back().page + "<p>" + std::string(500'000, 'x') + "</p>", cases.back().cuts, 0});
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> cuts;
        for (const std::string_view cut : c.cuts) {
            cuts.push_back(c.page.find(cut, cuts.empty() ? 0 : cuts.back() + 1));
            ASSERT_NE(cuts.back(), std::string::npos);
        }
        const InParts parts = inParts(c.page, cuts, "https://www.ebay.com/");
        EXPECT_EQ(parts.joined, c.joined);
        EXPECT_EQ(parts.findings, onOneThread(c.page, "https://www.ebay.com/"));
    }
}

// With every thread of the pool busy elsewhere, the caller reads every part itself and does not
// wait: the helpers that start later find nothing to do.
TEST(PageScanInParts, ReadsEveryPartWhenNoPoolThreadIsFree)
{
    adpage::ThreadPool& pool = adpage::ThreadPool::shared();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (std::size_t t = 0; t < pool.size(); ++t)
        pool.post([released] { released.wait(); });

    const std::string page = "<p>Call 555-123-4567</p>\n<p>Mail me@shop.example</p>\n"
                             "<img src=http://x.example/a.jpg>";
    std::vector<std::size_t> cuts;
    for (std::size_t at = page.find("<p>", 1); at != std::string::npos; at = page.find('<', at + 1))
        cuts.push_back(at);
    Findings findings;
    EXPECT_EQ(adpage::check::scanPageInParts(page, factsFor({}), findings, cuts), cuts.size());
    EXPECT_EQ(lines(findings, page), onOneThread(page));

    // The helpers posted for that page start now, after it is gone, and touch none of it.
    release.set_value();
    std::atomic<std::size_t> left{pool.size()};
    std::promise<void> afterThem;
    for (std::size_t t = 0; t < pool.size(); ++t) {
        pool.post([&] {
            if (--left == 0)
                afterThem.set_value();
        });
    }
    ASSERT_EQ(afterThem.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
}

// A part that begins inside a comment, an attribute value or a script is read by the reading
// before it anyway. With the pool busy elsewhere the caller reads each part only once it knows
// the part is wanted, so such a part is never read at all (with pool threads free, its reading
// stops at the next slice once the caller gets there).
TEST(PageScanInParts, LeavesUnreadThePartsTheReadingBeforeRunsThrough)
{
    adpage::ThreadPool& pool = adpage::ThreadPool::shared();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (std::size_t t = 0; t < pool.size(); ++t)
        pool.post([released] { released.wait(); });

    std::string tags;
    for (int i = 0; i < 200; ++i)
        tags += "<a href=http://x.example/" + std::to_string(i) + ">555-123-4567</a> ";
    const struct
    {
        std::string_view name;
        std::string page;
    } cases[] = {
        {"one long comment", "<p>x</p><!--" + tags + "--><p>me@shop.example</p>"},
        {"one long attribute value", "<p title=\"" + tags + "\">x</p>"},
        {"one long script", "<script>" + tags + "</script><p>y</p>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> cuts;
        for (std::size_t at = c.page.find("<a "); at != std::string::npos;
             at = c.page.find("<a ", at + 2000))
            cuts.push_back(at);
        ASSERT_GT(cuts.size(), 3u);
        Findings findings;
        std::size_t partsRead = 0;
        EXPECT_EQ(
            adpage::check::scanPageInParts(c.page, factsFor({}), findings, cuts, &partsRead), 0u);
        EXPECT_EQ(partsRead, 1u);
        EXPECT_EQ(lines(findings, c.page), onOneThread(c.page));
    }
    release.set_value();
}

// The note for a page of more than 800 characters of text without a summary depends on the exact
// count: a run of blanks where two parts meet is one character, counted once.
TEST(PageScanInParts, CountsTheTextAcrossACutAsOneReadingDoes)
{
    for (std::size_t total = 797; total <= 803; ++total) {
        for (const std::string_view blanks : {"", " ", "  \n "}) {
            for (const bool blankAfter : {false, true}) {
                const std::size_t firstPart = total / 2;
                const std::string page = "<p>" + std::string(firstPart, 'a')
                    + (blankAfter ? "</p><b>" + std::string(blanks)
                                  : std::string(blanks) + "</p><b>")
                    + std::string(total - firstPart, 'b') + "</b>";
                SCOPED_TRACE(page.size());
                const InParts parts = inParts(page, {page.find("<b>")});
                EXPECT_EQ(parts.joined, 1u);
                EXPECT_EQ(parts.findings, onOneThread(page));
            }
        }
    }
}

// Pages made of pieces that change how the rest is read, cut at every start tag, and at a few at
// once.
TEST(PageScanInParts, GivesTheFindingsOfOneReadingOnRandomPages)
{
    static constexpr std::array<std::string_view, 30> Pieces = {"<p>", "</p>", "<div>", "</div>",
        " ", "\n", "text ", "555-123-4567 ", "me@shop.example ", "<img src=http://x.example/a.jpg>",
        "<img src=https://x.example/b.jpg alt=b>", "<a href=http://other.example/>",
        "<a href=https://www.ebay.com/itm/1>", "<!-- <p>", "-->", "<script>", "</script>",
        "<style>", "</style>", "<svg>", "</svg>",
        "<div vocab=\"https://schema.org/\" typeof=\"Product\">", "<span property=\"description\">",
        "<a title=\"<b>", "<span>", "</span>", "<br>", "555", "&nbsp;", "<!-- -->"};
    std::mt19937 random(20261217);
    std::size_t joined = 0;
    std::size_t cuts = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string page;
        const std::size_t pieces = 2 + random() % 30;
        for (std::size_t i = 0; i < pieces; ++i)
            page += Pieces[random() % Pieces.size()];
        if (random() % 4 == 0)
            page += repeated("words ", 160); // past 800 characters of text
        const std::vector<std::string> expected = onOneThread(page, "https://www.ebay.com/");
        std::vector<std::size_t> starts;
        for (std::size_t at = page.find('<'); at != std::string::npos;
             at = page.find('<', at + 1)) {
            if (at + 1 < page.size() && std::isalpha(static_cast<unsigned char>(page[at + 1])))
                starts.push_back(at);
        }
        for (const std::size_t at : starts) {
            const InParts parts = inParts(page, {at}, "https://www.ebay.com/");
            ASSERT_EQ(parts.findings, expected) << page << "\ncut at " << at;
            joined += parts.joined;
            ++cuts;
        }
        std::vector<std::size_t> some;
        for (const std::size_t at : starts) {
            if (random() % 3 == 0)
                some.push_back(at);
        }
        ASSERT_EQ(inParts(page, some, "https://www.ebay.com/").findings, expected)
            << page << "\ncut at " << some.size() << " start tags";
    }
    // Both ways are taken often enough to be compared.
    EXPECT_GT(joined, cuts / 10);
    EXPECT_LT(joined, cuts - cuts / 10);
}

} // namespace
