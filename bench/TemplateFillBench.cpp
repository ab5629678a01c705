// The template filler beside the literal filling (every search from the first character, every
// replacement moving the tail) on templates with a placeholder about every 100 bytes, and the
// check of the filled page. The filler and the check go up to 100 MB; the literal filling only
// runs where it ends within a minute. time/MB is the time per megabyte of template (of page for
// the check); it should stay flat from 1 MB up. The check reads every tag and every text of the
// page as a browser would; it should stay within a small factor of the fill.
//
// BM_OddPage fills and checks 100 MB pages made to be slow or large to read (a run of percent
// signs, one tag with 25 million attributes, stray "<", references, deep <svg>, text full of
// addresses and digits): both should stay within a small factor of an ordinary page's fill.
//
// BM_SwallowedMarkup checks 100 MB pages that are one comment, attribute value or script holding
// ordinary markup, in parts on the thread pool (as the check does) and on one thread: the parts
// begin inside the one element and are dropped, so in parts should take about as long as one
// thread, not many times longer.
#include "listing/TemplateFill.h"
#include "pagecheck/PageCheck.h"
#include "pagecheck/PageScan.h"
#include "pagecheck/detail/PageParts.h"
#include "tests/support/LiteralFill.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::int64_t KB = 1000;
constexpr std::int64_t MB = 1000 * KB;

// A page of short lines ending in a lone LF (so the load has breaks to convert), with the nine
// placeholders in turn, one about every 100 bytes. ASCII, or, with `utf8`, text of today's
// templates (UTF-8 that declares nothing, so that the filler reads it all to find its encoding).
std::string templateOfSize(std::size_t size, bool utf8 = false)
{
    static constexpr std::array<std::string_view, 9> placeholders = {"%name%", "%description%",
        "%shipping%", "%condition%", "%email%", "%picture%", "%auction%", "%body%", "%image%"};
    const std::string_view filler = utf8
        ? "<td class=\"cell\">Auktionstext \u2014 100 % echt, \u00a9 &amp; verpackt \u20ac</td><td>"
          "mehr</td>\n<tr>"
        : "<td class=\"cell\">Auction text, 100% genuine & boxed</td><td>more text</td>\n<tr>";
    std::string text;
    text.reserve(size + 200);
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += placeholders[i % placeholders.size()];
        text.append(filler, 0, 100 - placeholders[i % placeholders.size()].size());
    }
    text.resize(size);
    return text;
}

adpage::AdSettings settings()
{
    adpage::AdSettings s;
    s.itemName = "Antique brass lamp";
    s.description = "Brass lamp, about 1920.\r\nWorks; new cable.";
    s.shippingInfo = "$12 within the US";
    s.condition = "Used, good";
    s.contactEmail = "seller@example.com";
    s.pictureLinks = {"http://example.com/1.jpg", "http://example.com/2.jpg"};
    s.otherAuctionsUrl = "http://example.com/auctions";
    s.useBackgroundImage = true;
    s.backgroundImage = "http://example.com/bg.gif";
    s.showImage = true;
    s.imageUrl = "http://example.com/lamp.jpg";
    s.backgroundColor = "#FFFFFF";
    s.textColor = "#000000";
    s.linkColor = "#0000FF";
    return s;
}

void report(benchmark::State& state, std::size_t size)
{
    const auto bytes = static_cast<std::int64_t>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
    state.counters["time/MB"] = benchmark::Counter(static_cast<double>(bytes) / MB,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Filler(benchmark::State& state)
{
    const std::string text = templateOfSize(static_cast<std::size_t>(state.range(0)));
    const adpage::AdSettings s = settings();
    // One untimed fill first, so that even a single timed run finds the heap warm.
    benchmark::DoNotOptimize(adpage::fillTemplate(text, s).data());
    for (auto _ : state) {
        std::string page = adpage::fillTemplate(text, s);
        benchmark::DoNotOptimize(page.data());
    }
    report(state, text.size());
}

// The same on a UTF-8 template, with values in characters beyond ASCII: the filler first reads the
// whole template to find it UTF-8.
void BM_FillerUtf8(benchmark::State& state)
{
    std::string text = templateOfSize(static_cast<std::size_t>(state.range(0)), true);
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back(); // no character cut in two at the end
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
        text.pop_back();
    adpage::AdSettings s = settings();
    s.itemName = "Lampe aus Messing \u2014 um 1920 \u2615";
    s.shippingInfo = "\u00a3"
                     "12 \u2014 versichert";
    benchmark::DoNotOptimize(adpage::fillTemplate(text, s).data());
    for (auto _ : state) {
        std::string page = adpage::fillTemplate(text, s);
        benchmark::DoNotOptimize(page.data());
    }
    report(state, text.size());
}

// The fill over the template's own bytes, as "tessaly fill" makes the page: in one pass where that
// gives the same page (one_pass = 1), else pass after pass in place. Copying the template into the
// buffer is not timed.
void BM_FillerInPlace(benchmark::State& state)
{
    const std::string text = templateOfSize(static_cast<std::size_t>(state.range(0)));
    const adpage::PageValues values = adpage::pageValues(text, settings());
    std::string buffer;
    buffer.reserve(2 * text.size() + 1024 * 1024);
    buffer = adpage::normalizeLineBreaks(text);
    state.counters["one_pass"] = adpage::fillInOnePass(buffer, values.settings) ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.assign(text);
        state.ResumeTiming();
        adpage::fillPageInPlace(buffer, values);
        benchmark::DoNotOptimize(buffer.data());
    }
    report(state, text.size());
}

void BM_Literal(benchmark::State& state)
{
    const std::string text = templateOfSize(static_cast<std::size_t>(state.range(0)));
    const adpage::AdSettings s = settings();
    for (auto _ : state) {
        auto result = adpage::literal::literalFill(text, s);
        benchmark::DoNotOptimize(result.page.data());
    }
    report(state, text.size());
}

// The filled benchmark page holds tags every 50 bytes or so, and pictures over plain http://.
void BM_Check(benchmark::State& state)
{
    const std::string text = templateOfSize(static_cast<std::size_t>(state.range(0)));
    const adpage::AdSettings s = settings();
    const std::string page = adpage::fillTemplate(text, s);
    benchmark::DoNotOptimize(adpage::checkPage(text, s, page).data());
    for (auto _ : state) {
        auto findings = adpage::checkPage(text, s, page);
        benchmark::DoNotOptimize(findings.data());
    }
    report(state, page.size());
}

// 100 MB made of one piece, over and over: the pages that are hardest to read.
constexpr std::array<std::string_view, 8> OddPieces
    = {"%", " a", "<", "&#", "<svg>", "<!--", "me@shop.example 555-123-4567 ", "1 "};

std::string oddPage(std::size_t piece)
{
    constexpr std::size_t Size = 100 * MB;
    std::string page;
    page.reserve(Size + 16);
    if (piece == 1)
        page = "<p";
    while (page.size() < Size)
        page += OddPieces[piece];
    if (piece == 1)
        page += ">";
    return page;
}

void BM_OddPage(benchmark::State& state)
{
    const auto piece = static_cast<std::size_t>(state.range(0));
    const bool check = state.range(1) != 0;
    const std::string text = oddPage(piece);
    const adpage::AdSettings s = settings();
    const std::string page = adpage::fillTemplate(text, s);
    state.SetLabel(std::string(check ? "check of " : "fill of ") + "\""
        + std::string(OddPieces[piece]) + "\"...");
    for (auto _ : state) {
        if (check) {
            auto findings = adpage::checkPage(text, s, page);
            benchmark::DoNotOptimize(findings.data());
        } else {
            std::string filled = adpage::fillTemplate(text, s);
            benchmark::DoNotOptimize(filled.data());
        }
    }
    report(state, text.size());
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Swallowers
    = {{{"<!--", "-->"}, {"<p title=\"", "\">"}, {"<script>", "</script>"}}};

void BM_SwallowedMarkup(benchmark::State& state)
{
    const auto& [open, close] = Swallowers[static_cast<std::size_t>(state.range(0))];
    const bool inParts = state.range(1) != 0;
    std::string page(open);
    while (page.size() < 100 * MB)
        page += "<a href='https://www.ebay.com/itm/1'>Lamp</a> <p>me@shop.example</p>\n";
    page += close;
    state.SetLabel(
        std::string(inParts ? "in parts: " : "one thread: ") + std::string(open) + "...");
    const adpage::check::PageFacts facts;
    for (auto _ : state) {
        adpage::check::Findings findings;
        if (inParts)
            adpage::check::scanPage(page, facts, findings);
        else
            adpage::check::scanPageOnOneThread(page, facts, findings);
        benchmark::DoNotOptimize(&findings);
    }
    report(state, page.size());
}

} // namespace

BENCHMARK(BM_Check)
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->Arg(100 * MB)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Filler)
    ->Arg(100 * KB)
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->Arg(100 * MB)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FillerInPlace)
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->Arg(100 * MB)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FillerUtf8)->Arg(1 * MB)->Arg(100 * MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OddPage)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_SwallowedMarkup)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
// Only the sizes at which the quadratic literal filling ends within a minute.
BENCHMARK(BM_Literal)->Arg(100 * KB)->Arg(1 * MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Large runs should measure the filler, not the kernel handing out fresh pages for every page
// built (on a virtual machine that alone can take longer than the filling): keep freed memory in
// the heap. Set QUORVIN_BENCH_FRESH_PAGES to measure with fresh pages for every run.
int main(int argc, char** argv)
{
    if (!std::getenv("QUORVIN_BENCH_FRESH_PAGES")) {
        mallopt(M_MMAP_THRESHOLD, 512 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
