// "quorvin reconcile" as a whole process on a report of 50,000 rows against a folder of 10,000
// button files, beside Python's csv module reading the same report (bench/reconcile_report.py, a
// seller's own script). The goal is at most half the script's time. The reconcile's peak memory
// is measured at 10,000 and 50,000 rows: it must not grow with the rows. On a machine that other
// work shares, the processor times' ratio is printed beside the wall times'.
//
// The work folder is $RECONCILE_BENCH_DIR when set, else a folder under the system's temporary
// one; it is removed at the end. QUORVIN and REPORT_SCRIPT come from the build.

#include "bench/WholeProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ButtonCount = 10'000;

fs::path workFolder()
{
    static const fs::path folder = bench::makeWorkFolder("RECONCILE_BENCH_DIR", "reconcile-bench");
    return folder;
}

// 10,000 single-item button files, as Save writes them, item numbers N-0 to N-9999.
fs::path buttonFolder()
{
    const fs::path folder = workFolder() / "buttons";
    if (fs::exists(folder))
        return folder;
    fs::create_directories(folder);
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        std::ofstream out(folder / ("item-" + std::to_string(i) + ".cvn"), std::ios::binary);
        out << "shop@example.com\r\nItem " << i << "\r\nN-" << i << "\r\n"
            << 10 + i % 90
            << ".95\r\nhttps://example.com/thanks\r\nhttps://example.com/"
               "\r\n1\r\n\r\n1\r\n0\r\n0\r\n"
               "\r\n1\r\n0\r\n";
    }
    return folder;
}

// A report of `rows` rows as the service writes it, every field quoted: payments of the buttons'
// items (one in fifty at another price), refunds, conversions and memo rows among them.
fs::path report(std::size_t rows)
{
    const fs::path path = workFolder() / ("report-" + std::to_string(rows) + ".csv");
    if (fs::exists(path))
        return path;
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBF\"Date\",\"Time\",\"TimeZone\",\"Name\",\"Type\",\"Status\",\"Currency\","
           "\"Gross\",\"Fee\",\"Net\",\"From Email Address\",\"To Email Address\","
           "\"Transaction ID\",\"Item Title\",\"Item ID\",\"Shipping and Handling Amount\","
           "\"Insurance Amount\",\"Sales Tax\",\"Option 1 Name\",\"Option 1 Value\","
           "\"Reference Txn ID\",\"Quantity\",\"Balance Impact\"\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t item = (i * 7919) % ButtonCount;
        const std::string price = std::to_string(10 + item % 90) + (i % 50 == 7 ? ".00" : ".95");
        const std::string id = "TX" + std::to_string(100000 + i);
        const char* date = "\"15/10/2019\",\"10:01:02\",\"CEST\",\"Jane Roe\",";
        if (i % 40 == 5) {
            out << date << "\"Payment Refund\",\"Completed\",\"USD\",\"-" << price
                << "\",\"0.30\",\"-" << price << "\",\"shop@example.com\",\"jane@example.net\",\""
                << id << "\",\"Item " << item << "\",\"N-" << item
                << "\",\"0.00\",\"0.00\",\"0.00\",\"\",\"\",\"TX" << 100000 + i - 1
                << "\",\"1\",\"Debit\"\r\n";
        } else if (i % 40 == 9) {
            out << date
                << "\"Hold on Balance\",\"Completed\",\"USD\",\"...\",\"\",\"\",\"\",\"\",\"" << id
                << "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Memo\"\r\n";
        } else {
            out << date << "\"Website Payment\",\"Completed\",\"USD\",\"" << price
                << "\",\"-0.64\",\"" << price << "\",\"jane@example.net\",\"shop@example.com\",\""
                << id << "\",\"Item " << item << "\",\"N-" << item
                << "\",\"0.00\",\"0.00\",\"0.00\",\"\",\"\",\"\",\"1\",\"Credit\"\r\n";
        }
    }
    return path;
}

std::map<std::string, double> medians;
std::map<std::string, double> cpuBest;
std::map<std::size_t, double> peaks;

void record(benchmark::State& state, const std::string& name, const bench::Measure& m)
{
    state.SetIterationTime(m.seconds);
    state.counters["peak_MB"] = m.peakMegabytes;
    state.counters["cpu_s"] = m.cpuSeconds;
    medians[name] = medians.contains(name) ? std::min(medians[name], m.seconds) : m.seconds;
    cpuBest[name] = cpuBest.contains(name) ? std::min(cpuBest[name], m.cpuSeconds) : m.cpuSeconds;
}

void Reconcile(benchmark::State& state)
{
    const auto rows = std::size_t(state.range(0));
    const fs::path path = report(rows);
    const fs::path buttons = buttonFolder();
    for (auto _ : state) {
        // Exit status 1: one payment in fifty differs.
        const bench::Measure m = bench::runProcess(
            {QUORVIN, "reconcile", path.string(), "--buttons", buttons.string()}, 1);
        if (m.seconds < 0) {
            state.SkipWithError("quorvin reconcile failed");
            return;
        }
        record(state, "reconcile-" + std::to_string(rows), m);
        peaks[rows] = std::max(peaks[rows], m.peakMegabytes);
    }
    state.counters["rows_per_s"]
        = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
}

void PythonCsv(benchmark::State& state)
{
    const auto rows = std::size_t(state.range(0));
    const fs::path path = report(rows);
    for (auto _ : state) {
        const bench::Measure m = bench::runProcess({"python3", REPORT_SCRIPT, path.string()});
        if (m.seconds < 0) {
            state.SkipWithError("python3 failed");
            return;
        }
        record(state, "python-" + std::to_string(rows), m);
    }
}

BENCHMARK(Reconcile)
    ->Arg(10'000)
    ->Arg(50'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(PythonCsv)->Arg(50'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ours = medians["reconcile-50000"];
    const double python = medians["python-50000"];
    if (ours > 0 && python > 0)
        std::printf("reconcile / python csv, 50,000 rows, best of 5: %.3f s / %.3f s = %.2f (goal "
                    "<= 0.5)\n",
            ours, python, ours / python);
    const double ourCpu = cpuBest["reconcile-50000"];
    const double pythonCpu = cpuBest["python-50000"];
    if (ourCpu > 0 && pythonCpu > 0)
        std::printf("processor time, best of 5: %.3f s / %.3f s = %.2f\n", ourCpu, pythonCpu,
            ourCpu / pythonCpu);
    std::printf("reconcile peak memory: %.1f MB at 10,000 rows, %.1f MB at 50,000 rows\n",
        peaks[10'000], peaks[50'000]);
    std::error_code ignored;
    if (!std::getenv("RECONCILE_BENCH_DIR"))
        fs::remove_all(workFolder(), ignored);
    return 0;
}
