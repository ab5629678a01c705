// The batch commands as whole processes on large tables: "quorvin batch" on button tables and
// "tessaly batch" on page tables with a 50 KB template, each beside the same batch run from the
// program's table window (table_window_run) and beside a plain program that writes the same
// bytes into the same files (plain_writer, fed the batch's own output), once without a flush and
// once with the one flush at the end that the batch makes. Reported per run: rows per
// second and the process's peak memory. After the benchmarks the ratio of each batch's median
// time to each writer's is printed, and the peak memory at both table sizes, which must not grow
// with the number of rows. So is the peak memory of "quorvin batch" on a table whose every value
// is a fault (all but one column missing from the header), which must not grow with the number
// of faults.
//
// The work folder is $BATCH_BENCH_DIR when set, else a folder under the system's temporary one;
// it is removed at the end. The programs come from the build (QUORVIN, TESSALY,
// TABLE_WINDOW_RUN, PLAIN_WRITER).

#include "bench/WholeProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using bench::Measure;
using bench::runProcess;

namespace {

fs::path workFolder()
{
    static const fs::path folder = bench::makeWorkFolder("BATCH_BENCH_DIR", "batch-bench");
    return folder;
}

// A button table of `rows` rows of all three kinds, every tenth one encrypted.
fs::path buttonTable(std::size_t rows)
{
    const fs::path path = workFolder() / ("buttons-" + std::to_string(rows) + ".csv");
    if (fs::exists(path))
        return path;
    std::ofstream out(path, std::ios::binary);
    out << "Kind,Name,Email,Number,Price,Image,Shipping,Encrypt,RegularAmount,RegularLength,"
           "RegularUnit\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        const char* kind = i % 10 < 7 ? "single" : i % 10 < 9 ? "cart" : "subscription";
        const bool subscription = i % 10 == 9;
        out << kind << ",\"Item " << n << ", blue \"\"deluxe\"\" edition\",shop@example.com,N-" << n
            << ',' << (subscription ? "" : "19.95") << ',' << 1 + i % 4 << ','
            << (subscription ? "" : "yes") << ',' << (i % 10 == 3 ? "yes" : "no") << ','
            << (subscription ? "9.99,1,M" : ",,") << "\r\n";
    }
    return path;
}

// The button table of `rows` rows under a header of the one column Kind: every other value of
// every row lies beyond it, a fault each.
fs::path faultyTable(std::size_t rows)
{
    const fs::path path = workFolder() / ("faulty-" + std::to_string(rows) + ".csv");
    if (fs::exists(path))
        return path;
    std::ofstream out(path, std::ios::binary);
    out << "Kind\r\n";
    std::ifstream good(buttonTable(rows), std::ios::binary);
    std::string header;
    std::getline(good, header);
    out << good.rdbuf();
    return path;
}

// A 50 KB template with every placeholder, and a page table of `rows` rows.
fs::path pageTemplate()
{
    const fs::path path = workFolder() / "template.html";
    if (fs::exists(path))
        return path;
    std::string page = "<html><head><title>%name%</title></head>\n%body%\n<h1>%name%</h1>\n";
    page += "<p>%description%</p>\n<p>%shipping% %condition% %email%</p>\n";
    page += "%picture% %picture% %picture%\n<a href=\"%auction%\">more</a>\n%image%\n";
    while (page.size() < 50 * 1024)
        page += "<p>Plain text of the seller's own page, the same in every listing.</p>\n";
    page += "</body></html>\n";
    std::ofstream(path, std::ios::binary) << page;
    return path;
}

fs::path pageTable(std::size_t rows)
{
    const fs::path path = workFolder() / ("pages-" + std::to_string(rows) + ".csv");
    if (fs::exists(path))
        return path;
    std::ofstream out(path, std::ios::binary);
    out << "Name;Description;Shipping;Condition;Email;Picture;TextColor\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        out << "Lamp " << i << ";\"Brass lamp number " << i
            << ".\r\nWorks well; <b>tested</b>.\";Free;Used;shop@example.com;"
               "https://example.com/"
            << i << "a.jpg|https://example.com/" << i << "b.jpg;#202020\r\n";
    }
    return path;
}

// The bundle that plain_writer turns into the same files as the batch's output folder, copied
// file by file through a small buffer.
fs::path bundleOf(const fs::path& output, const std::string& name)
{
    const fs::path path = workFolder() / (name + ".bundle");
    std::ofstream out(path, std::ios::binary);
    for (const auto& entry : fs::directory_iterator(output)) {
        const std::string fileName = entry.path().filename().string();
        const auto nameSize = std::uint32_t(fileName.size());
        const auto size = std::uint64_t(entry.file_size());
        out.write(reinterpret_cast<const char*>(&nameSize), sizeof nameSize);
        out << fileName;
        out.write(reinterpret_cast<const char*>(&size), sizeof size);
        std::ifstream in(entry.path(), std::ios::binary);
        if (size > 0)
            out << in.rdbuf();
    }
    return path;
}

struct Result
{
    std::vector<double> seconds;
    double peakMegabytes = 0;
};
std::map<std::string, Result> results;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Runs the command into a fresh output folder per iteration; the folder of the last run stays
// for the plain writer's bundle.
void measureRuns(benchmark::State& state, const std::string& name, std::size_t rows,
    const std::vector<std::string>& command, const fs::path& output, int expectedStatus = 0)
{
    Result& result = results[name];
    for (auto _ : state) {
        fs::remove_all(output);
        const Measure measure = runProcess(command, expectedStatus);
        if (measure.seconds < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(measure.seconds);
        result.seconds.push_back(measure.seconds);
        result.peakMegabytes = std::max(result.peakMegabytes, measure.peakMegabytes);
    }
    state.counters["rows_per_s"] = double(rows) / median(result.seconds);
    state.counters["peak_MB"] = result.peakMegabytes;
}

// The two batches, each on a small and a large table; the plain writers copy the large one.
struct Batch
{
    std::string program;
    std::size_t smallRows;
    std::size_t largeRows;
};
const Batch Batches[] = {{"quorvin", 10000, 100000}, {"tessaly", 1000, 10000}};

std::string resultName(const std::string& run, std::size_t rows)
{
    return run + "/" + std::to_string(rows);
}

void batchRuns(benchmark::State& state, const std::string& program)
{
    const auto rows = std::size_t(state.range(0));
    const fs::path output = workFolder() / resultName(program, rows);
    std::vector<std::string> command;
    if (program == "quorvin")
        command = {QUORVIN, "batch", buttonTable(rows).string(), "-o", output.string()};
    else
        command = {TESSALY, "batch", pageTemplate().string(), pageTable(rows).string(), "-o",
            output.string()};
    measureRuns(state, resultName(program, rows), rows, command, output);
}

// The same batch from the program's table window (table_window_run): the table read into the
// window's view, then the batch run on the window's worker thread.
void windowRuns(benchmark::State& state, const std::string& program)
{
    const auto rows = std::size_t(state.range(0));
    const fs::path output = workFolder() / resultName("window-" + program, rows);
    std::vector<std::string> command{TABLE_WINDOW_RUN, program};
    if (program == "quorvin") {
        command.push_back(buttonTable(rows).string());
    } else {
        command.push_back(pageTemplate().string());
        command.push_back(pageTable(rows).string());
    }
    command.push_back(output.string());
    measureRuns(state, resultName("window-" + program, rows), rows, command, output);
    fs::remove_all(output);
}

// quorvin on a table of faults only: it lists the first of them, counts the rest and ends with
// status 1, writing nothing.
void faultyTableRuns(benchmark::State& state)
{
    const auto rows = std::size_t(state.range(0));
    const fs::path output = workFolder() / "faulty";
    measureRuns(state, resultName("faulty", rows), rows,
        {QUORVIN, "batch", faultyTable(rows).string(), "-o", output.string()}, output, 1);
}

// The plain writer twice: as most programs write, leaving the flush to the system, and with one
// flush at its end, as the batch does before it reports success.
void plainWriterRuns(benchmark::State& state, const std::string& program, bool flush)
{
    const auto rows = std::size_t(state.range(0));
    const fs::path reference = workFolder() / resultName(program, rows);
    const fs::path bundle = bundleOf(reference, program + "-" + std::to_string(rows));
    const fs::path output = workFolder() / "plain";
    std::vector<std::string> command{PLAIN_WRITER, bundle.string(), output.string()};
    if (flush)
        command.push_back("--flush");
    measureRuns(
        state, resultName((flush ? "flushing-" : "plain-") + program, rows), rows, command, output);
    fs::remove_all(output);
    fs::remove(bundle);
}

} // namespace

int main(int argc, char** argv)
{
    // Each batch runs before its plain writers, which copy its output. Every run is a whole
    // process, timed by measureRuns; five of each.
    const auto timed = [](benchmark::internal::Benchmark* run) {
        run->Iterations(5)->UseManualTime()->Unit(benchmark::kSecond);
    };
    for (const Batch& batch : Batches) {
        std::string name = batch.program; // QuorvinBatch, ...
        name[0] = char(std::toupper(name[0]));
        timed(benchmark::RegisterBenchmark((name + "Batch").c_str(), batchRuns, batch.program)
                  ->Arg(std::int64_t(batch.smallRows))
                  ->Arg(std::int64_t(batch.largeRows)));
        timed(benchmark::RegisterBenchmark((name + "Window").c_str(), windowRuns, batch.program)
                  ->Arg(std::int64_t(batch.largeRows)));
        for (const bool flush : {false, true})
            timed(benchmark::RegisterBenchmark(
                (name + (flush ? "FlushingWriter" : "PlainWriter")).c_str(), plainWriterRuns,
                batch.program, flush)
                      ->Arg(std::int64_t(batch.largeRows)));
    }
    timed(benchmark::RegisterBenchmark("QuorvinFaultyTable", faultyTableRuns)
              ->Arg(std::int64_t(Batches[0].smallRows))
              ->Arg(std::int64_t(Batches[0].largeRows)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n");
    for (const Batch& batch : Batches) {
        const std::string large = resultName(batch.program, batch.largeRows);
        const std::string small = resultName(batch.program, batch.smallRows);
        if (!results.count(large))
            continue;
        const double seconds = median(results[large].seconds);
        std::printf(
            "%s batch, %zu rows: median %.2f s\n", batch.program.c_str(), batch.largeRows, seconds);
        for (const char* writer : {"plain", "flushing"}) {
            const std::string name = std::string(writer) + "-" + large;
            if (results.count(name))
                std::printf("  beside the %s writer (%.2f s): %.2fx\n", writer,
                    median(results[name].seconds), seconds / median(results[name].seconds));
        }
        const std::string window = "window-" + large;
        if (results.count(window))
            std::printf("  from the table window (%.2f s): %.2fx the command's time; peak memory "
                        "%.1f MB, the command's %.1f MB\n",
                median(results[window].seconds), median(results[window].seconds) / seconds,
                results[window].peakMegabytes, results[large].peakMegabytes);
        if (results.count(small))
            std::printf("  peak memory %.1f MB at %zu rows, %.1f MB at %zu rows\n",
                results[small].peakMegabytes, batch.smallRows, results[large].peakMegabytes,
                batch.largeRows);
    }
    const std::string faultySmall = resultName("faulty", Batches[0].smallRows);
    const std::string faultyLarge = resultName("faulty", Batches[0].largeRows);
    if (results.count(faultySmall) && results.count(faultyLarge))
        std::printf("quorvin batch on a table of faults only: peak memory %.1f MB at %zu rows, "
                    "%.1f MB at %zu rows\n",
            results[faultySmall].peakMegabytes, Batches[0].smallRows,
            results[faultyLarge].peakMegabytes, Batches[0].largeRows);
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    std::printf("(this benchmark's own peak, which a child's cannot be below: %.1f MB)\n",
        double(own.ru_maxrss) / 1024.0);
    fs::remove_all(workFolder());
    return 0;
}
