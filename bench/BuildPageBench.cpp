// "Build Page" of tessaly end to end on a large template: read and fill the template, show the
// page in the Source Code window until it has been painted, write ebay.html. Beside it the three
// steps alone, to see where the time goes. Times are in milliseconds per build.
#include "platform/QtDesktop.h"
#include "tessaly/DesignerWindows.h"
#include "tessaly/TemplateFiller.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t MB = 1000 * 1000;

// A listing template of HTML lines ending in CR LF, with the nine placeholders in turn, one about
// every 100 bytes.
std::string templateOfSize(std::size_t size)
{
    static constexpr std::array<std::string_view, 9> placeholders = {"%name%", "%description%",
        "%shipping%", "%condition%", "%email%", "%picture%", "%auction%", "%body%", "%image%"};
    static constexpr std::string_view filler
        = "<td class=\"cell\">Auction text, genuine &amp; boxed</td><td>more text here</td>\r\n";
    std::string text;
    text.reserve(size + 200);
    for (std::size_t i = 0; text.size() < size; ++i) {
        const std::string_view placeholder = placeholders[i % placeholders.size()];
        text += placeholder;
        text.append(filler, 0, 100 - placeholder.size());
        text += "\r\n";
    }
    text.resize(size);
    return text;
}

// tessaly's windows filled in as a seller would, with a template of the benchmark's size.
struct Designer
{
    explicit Designer(std::int64_t templateSize)
    {
        const QString templatePath = folder.filePath(QStringLiteral("listing.htm"));
        platform::writeFileAtomically(
            templatePath, templateOfSize(static_cast<std::size_t>(templateSize)));
        windows.showMainWindow();
        adpage::TForm1& form = windows.form1;
        form.Edit1->setText(QStringLiteral("Brass ship's clock"));
        form.Memo2->setPlainText(QStringLiteral("Keeps good time.\nSome wear on the dial."));
        form.Edit2->setText(QStringLiteral("$9.50"));
        form.Edit3->setText(QStringLiteral("Used"));
        form.Edit4->setText(QStringLiteral("seller@example.com"));
        for (const char* link :
            {"https://pics.example.com/1.jpg", "https://pics.example.com/2.jpg"}) {
            form.Edit7->setText(QString::fromLatin1(link));
            form.SpeedButton3Click();
        }
        form.Edit8->setText(QStringLiteral("https://auctions.example.com/seller"));
        form.Edit5->setText(templatePath);
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    platform::QtDesktop desktop{QStringLiteral("Velmora")};
    adpage::DesignerWindows windows{desktop, folder.path()};
};

template<class Step> void measure(benchmark::State& state, Step step)
{
    try {
        Designer designer(state.range(0));
        for (auto _ : state)
            step(designer);
        state.SetBytesProcessed(state.iterations() * state.range(0));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void buildPage(benchmark::State& state)
{
    measure(state, [](Designer& designer) {
        designer.windows.form1.CHButton1Click();
        QApplication::processEvents(); // until the page has been painted
    });
}

void fillOnly(benchmark::State& state)
{
    measure(state, [](Designer& designer) {
        benchmark::DoNotOptimize(adpage::TemplateFiller(
            designer.windows.form1.Edit5->text(), designer.windows.form1.readAdSettings()));
    });
}

void showOnly(benchmark::State& state)
{
    std::unique_ptr<QString> page;
    measure(state, [&page](Designer& designer) {
        if (!page) {
            const auto bytes = adpage::TemplateFiller(
                designer.windows.form1.Edit5->text(), designer.windows.form1.readAdSettings());
            page = std::make_unique<QString>(platform::fromWindows1252(bytes.value()));
        }
        designer.windows.form2.ShowSource(*page);
        QApplication::processEvents();
    });
}

void writeOnly(benchmark::State& state)
{
    std::string page;
    measure(state, [&page](Designer& designer) {
        if (page.empty())
            page = adpage::TemplateFiller(
                designer.windows.form1.Edit5->text(), designer.windows.form1.readAdSettings())
                       .value();
        platform::writeFileAtomically(designer.windows.form1.outputPath(), page);
    });
}

// A large build is slow enough that one run gives an unsteady figure: a few seconds of runs give
// a steadier one.
BENCHMARK(buildPage)
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->MinTime(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(fillOnly)->Arg(10 * MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(showOnly)->Arg(10 * MB)->MinTime(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(writeOnly)->Arg(10 * MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
