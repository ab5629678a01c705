// Throughput of the code scrambler over markups from 1 KB to 16 MB, in bytes of markup per
// second. The markup is a real button's markup repeated, with some bytes above 127 mixed in.
// Google Benchmark reports the rate against CPU time; add --benchmark_repetitions=5 on a busy
// machine.
#include "buttons/CodeScrambler.h"
#include "buttons/SingleItemMarkup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <string>

namespace {

std::string markupOfSize(std::size_t size)
{
    buttons::SingleItemPage page;
    page.name = "Caf\xE9 cr\xE8me \"deluxe\" 100%";
    page.price = "12.50";
    const std::string unit = buttons::BuildSingleItemMarkup(page);
    std::string markup;
    markup.reserve(size);
    while (markup.size() < size)
        markup.append(unit, 0, std::min(unit.size(), size - markup.size()));
    return markup;
}

void BM_Scramble(benchmark::State& state)
{
    const std::string markup = markupOfSize(static_cast<std::size_t>(state.range(0)));
    buttons::CodeScrambler scrambler;
    for (auto _ : state) {
        std::string script = scrambler.scramble(markup);
        benchmark::DoNotOptimize(script.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(markup.size()));
}

// The floor under the large sizes: only allocating and touching a fresh string of the output's
// size (3n + 831), which the scrambler must return. Above the allocator's mapping threshold
// every call gets new pages from the kernel, and on some machines that dominates.
void BM_FreshOutputOnly(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::string script(3 * size + 831, '\0');
        benchmark::DoNotOptimize(script.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

} // namespace

BENCHMARK(BM_Scramble)->RangeMultiplier(4)->Range(1 << 10, 16 << 20)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_FreshOutputOnly)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);

// glibc hands every block above its mapping threshold (at most 32 MB) straight back to the kernel,
// so each 48 MB script would arrive as fresh pages to be zeroed: that measures the VM, not the
// scrambler. Raising the threshold keeps freed memory in the heap, as a program that scrambles
// repeatedly would see it; BM_FreshOutputOnly still shows the cost of fresh pages when the
// benchmark runs with QUORVIN_BENCH_FRESH_PAGES=1.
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
