// "tessaly fill" of a 100 MB template as a whole process (reading, filling, checking and the
// flushed write of the page), beside sed making the nine substitutions of the same values in the
// same template. Reported per run: the time, the process's peak resident memory and the page's
// size; after the benchmarks, the ratio of the medians of the two times and the fill's peak memory
// as a multiple of the page's size.
//
// The work folder is $FILL_BENCH_DIR when set, else a folder under the system's temporary one; it
// is removed at the end. It needs about 350 MB. tessaly comes from the build (TESSALY), sed from
// the PATH.

#include "bench/WholeProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

using bench::Measure;
using bench::runProcess;

namespace {

constexpr std::size_t TemplateBytes = 100'000'000;

fs::path workFolder()
{
    static const fs::path folder = bench::makeWorkFolder("FILL_BENCH_DIR", "fill-bench");
    return folder;
}

// The placeholders and the values both programs put in their place. sed gives every "%picture%"
// the same text, so the one link goes nowhere in its run: tessaly gives it to the first place and
// nothing to the rest.
struct Substitution
{
    std::string_view placeholder;
    std::string_view option; // tessaly's; empty for the body tag, made of the three colours
    std::string_view value;
};
constexpr std::array<Substitution, 9> Substitutions = {{
    {"%name%", "--name", "Desk lamp"},
    {"%description%", "--description", "Brass; works well"},
    {"%shipping%", "--shipping", "Free within the EU"},
    {"%condition%", "--condition", "Used, like new"},
    {"%email%", "--email", "shop@example.com"},
    {"%picture%", "", ""},
    {"%auction%", "--auction", "https://www.ebay.com/usr/me"},
    {"%body%", "", "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\">"},
    {"%image%", "", ""},
}};

// A template of ordinary markup in lines that end in a lone LF, the nine placeholders spread
// through it (one of them about every 60 bytes).
fs::path largeTemplate()
{
    const fs::path path = workFolder() / "template.html";
    if (fs::exists(path))
        return path;
    std::string block;
    for (std::size_t i = 0; i < Substitutions.size(); ++i) {
        block += "<div class=\"item\"><h2>Section " + std::to_string(i)
            + "</h2><p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, "
            + std::string(Substitutions[i].placeholder) + " sed do eiusmod tempor.</p>\n";
        block += "<p><a href=\"%auction%\">Other items</a> &middot; <img src=\"%picture%\" "
                 "alt=\"picture\"> Condition: %condition%</p></div>\n";
    }
    std::ofstream out(path, std::ios::binary);
    const std::string head = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%name%"
                             "</title></head>\n%body%\n";
    out << head;
    for (std::size_t size = head.size(); size + block.size() < TemplateBytes; size += block.size())
        out << block;
    out << "</body></html>\n";
    return path;
}

std::vector<std::string> tessalyFill(const fs::path& page)
{
    std::vector<std::string> arguments = {TESSALY, "fill", largeTemplate().string()};
    for (const Substitution& s : Substitutions) {
        if (!s.option.empty()) {
            arguments.emplace_back(s.option);
            arguments.emplace_back(s.value);
        }
    }
    for (const char* option : {"--picture", "https://example.com/lamp.jpg", "--background-color",
             "#FFFFFF", "--text-color", "#000000", "--link-color", "#0000FF", "-o"})
        arguments.emplace_back(option);
    arguments.push_back(page.string());
    return arguments;
}

std::vector<std::string> sedSubstitutions()
{
    std::vector<std::string> arguments = {"sed"};
    for (const Substitution& s : Substitutions) {
        arguments.emplace_back("-e");
        arguments.push_back("s|" + std::string(s.placeholder) + "|" + std::string(s.value) + "|g");
    }
    arguments.push_back(largeTemplate().string());
    return arguments;
}

std::vector<double> fillSeconds;
std::vector<double> sedSeconds;
double fillPeak = 0; // MiB, as the page
double pageMegabytes = 0;

void BM_TessalyFill(benchmark::State& state)
{
    const fs::path page = workFolder() / "page-tessaly.html";
    const std::vector<std::string> arguments = tessalyFill(page);
    for (auto _ : state) {
        const Measure m = runProcess(arguments);
        if (m.seconds < 0) {
            state.SkipWithError("tessaly fill failed");
            return;
        }
        state.SetIterationTime(m.seconds);
        fillSeconds.push_back(m.seconds);
        fillPeak = std::max(fillPeak, m.peakMegabytes);
        pageMegabytes = double(fs::file_size(page)) / (1024.0 * 1024.0);
        state.counters["peak_MiB"] = m.peakMegabytes;
        state.counters["page_MiB"] = pageMegabytes;
    }
}

void BM_Sed(benchmark::State& state)
{
    const std::vector<std::string> arguments = sedSubstitutions();
    for (auto _ : state) {
        const Measure m = runProcess(arguments, 0, workFolder() / "page-sed.html");
        if (m.seconds < 0) {
            state.SkipWithError("sed failed");
            return;
        }
        state.SetIterationTime(m.seconds);
        sedSeconds.push_back(m.seconds);
        state.counters["peak_MiB"] = m.peakMegabytes;
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

BENCHMARK(BM_TessalyFill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_Sed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!fillSeconds.empty() && !sedSeconds.empty()) {
        std::printf("tessaly fill / sed, medians: %.3f s / %.3f s = %.2f\n", median(fillSeconds),
            median(sedSeconds), median(fillSeconds) / median(sedSeconds));
    }
    if (pageMegabytes > 0) {
        std::printf(
            "tessaly fill peak memory: %.1f MiB for a page of %.1f MiB = %.2f times the page\n",
            fillPeak, pageMegabytes, fillPeak / pageMegabytes);
    }
    if (!std::getenv("FILL_BENCH_DIR"))
        fs::remove_all(workFolder());
    return 0;
}
