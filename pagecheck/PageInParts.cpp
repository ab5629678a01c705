#include "pagecheck/PageScan.h"
#include "pagecheck/detail/PageParts.h"

#include "html/HtmlTokenizer.h"
#include "pagecheck/PageScanner.h"
#include "pagecheck/ThreadPool.h"
#include "text/Ascii.h"
#include "text/ByteSearch.h"
#include "text/Utf8.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Reading a large page in parts on the thread pool, each part as if the page began there, and
// joining the parts' findings where that gives exactly those of one reading.

namespace adpage::check {
namespace {

// The parts of a large page: enough for the threads to share the work evenly whatever else the
// machine does, few enough that each is worth a start of its own.
constexpr std::size_t SmallestPart = 128 * 1024;
constexpr std::size_t MostParts = 16;

// The first "<" in [from, to) that `opens` accepts (given the bytes after it), or npos.
template<class Opens>
std::size_t firstOpening(std::string_view page, std::size_t from, std::size_t to, Opens opens)
{
    const char* data = page.data();
    const char* end = data + std::min(to, page.size());
    for (const char* lt = text::findByte(data + from, end, '<'); lt != end;
         lt = text::findByte(lt + 1, end, '<')) {
        if (opens(page.substr(static_cast<std::size_t>(lt - data) + 1)))
            return static_cast<std::size_t>(lt - data);
    }
    return npos;
}

// Where a part of the page may start: the first start tag in [from, to), or npos.
std::size_t startTagIn(std::string_view page, std::size_t from, std::size_t to)
{
    return firstOpening(page, from, to,
        [](std::string_view after) { return !after.empty() && text::isAlpha(after[0]); });
}

// Where the first <svg> or <math> element may start from `from` on, or npos.
std::size_t foreignContentFrom(std::string_view page, std::size_t from)
{
    return firstOpening(page, from, page.size(), [](std::string_view after) {
        return text::startsWithIgnoringCase(after, "svg")
            || text::startsWithIgnoringCase(after, "math");
    });
}

// One part of the page, read as if the page began there, up to the next part.
struct Part
{
    Part(std::string_view page, bool utf8, const PageFacts& facts, std::size_t from, std::size_t to)
        : scan(page, utf8, facts, findings)
        , tokenizer(page, from)
    {
        tokenizer.stopAt(to);
        if (from > 0)
            scan.stopAtForeignContent();
    }

    Findings findings;
    PageScanner scan;
    HtmlTokenizer tokenizer;
};

// What the caller of scanPageInParts and the pool's threads that help it share.
class PartReaders
{
public:
    // On a pool thread: unless the caller is done, waits for the parts and reads them with it.
    // The parts are not touched once the caller is done.
    void help(const std::function<void()>& readParts)
    {
        {
            const std::lock_guard lock(mutex_);
            if (closed_)
                return;
            ++running_;
        }
        try {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return made_ || closed_; });
            const bool read = made_;
            lock.unlock();
            if (read)
                readParts();
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!error_)
                error_ = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            --running_;
        }
        changed_.notify_all();
    }

    void partsMade()
    {
        {
            const std::lock_guard lock(mutex_);
            made_ = true;
        }
        changed_.notify_all();
    }

    // No helper starts from now on; waits for those that did.
    void close()
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return running_ == 0; });
    }

    // After close(): what a helper threw, thrown again.
    void rethrow()
    {
        const std::lock_guard lock(mutex_);
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool made_ = false;
    bool closed_ = false;
    std::size_t running_ = 0;
    std::exception_ptr error_;
};

struct CloseWhenDone
{
    explicit CloseWhenDone(PartReaders& helpers)
        : helpers(helpers)
    { }
    CloseWhenDone(const CloseWhenDone&) = delete;
    CloseWhenDone& operator=(const CloseWhenDone&) = delete;
    ~CloseWhenDone() { helpers.close(); }

    PartReaders& helpers;
};

} // namespace

std::vector<std::size_t> pageCuts(std::string_view page)
{
    std::vector<std::size_t> cuts;
    if (page.size() < SplitPages || std::thread::hardware_concurrency() <= 1)
        return cuts;
    const std::size_t parts = std::clamp<std::size_t>(page.size() / SmallestPart, 2, MostParts);
    // A cut at the first start tag near the start of each part's share, if there is one: a page
    // with few tags is not searched through for them.
    const std::size_t share = page.size() / parts;
    for (std::size_t k = 1; k < parts; ++k) {
        const std::size_t cut = startTagIn(page, share * k, share * k + SmallestPart / 2);
        if (cut != npos)
            cuts.push_back(cut);
    }
    return cuts;
}

std::size_t scanPageInParts(std::string_view page, const PageFacts& facts, Findings& findings,
    const std::vector<std::size_t>& cuts)
{
    // The pool's threads take the parts in turn with the caller as they come free. They are
    // posted first, so that they wait for the parts while the caller makes them.
    std::vector<std::unique_ptr<Part>> parts;
    std::atomic<std::size_t> nextPart{0};
    const std::function<void()> readParts = [&] {
        for (std::size_t i; (i = nextPart.fetch_add(1)) < parts.size();)
            parts[i]->scan.read(parts[i]->tokenizer);
    };
    const auto helpers = std::make_shared<PartReaders>();
    std::optional<std::size_t> characters;
    {
        // Whatever happens, the parts outlive every helper that started: those that did not start
        // when the caller is done do nothing.
        CloseWhenDone close(*helpers);
        ThreadPool& pool = ThreadPool::shared();
        for (std::size_t t = 0; t < pool.size(); ++t)
            pool.post([helpers, read = &readParts] { helpers->help(*read); });

        characters = text::utf8Characters(page);
        for (std::size_t i = 0; i <= cuts.size(); ++i) {
            parts.push_back(std::make_unique<Part>(page, characters.has_value(), facts,
                i == 0 ? 0 : cuts[i - 1], i < cuts.size() ? cuts[i] : npos));
        }
        helpers->partsMade();
        readParts();
    }
    helpers->rethrow();

    // The parts in order: each is taken where the reading before it stood at a fresh start and it
    // held no <svg> or <math>; else the reading before it goes on through it.
    Findings joined;
    std::size_t joinedCuts = 0;
    Part* current = parts[0].get();
    std::optional<std::size_t> nextForeign; // from the last cut that asked
    joined.take(std::move(current->findings));
    current->scan.writeInto(joined);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Part& part = *parts[i];
        if (current->tokenizer.stoppedAtFreshStart() && current->scan.atFreshStart()
            && !part.scan.sawForeignContent() && joined.canTake(part.findings)) {
            joined.take(std::move(part.findings));
            part.scan.writeInto(joined);
            part.scan.continueFrom(current->scan);
            current = &part;
            ++joinedCuts;
            continue;
        }
        // A reading that began at a cut knows only the elements opened since: it reads as the
        // page's own does up to the next <svg> or <math>. With one ahead, the page is read again.
        if (current != parts[0].get()) {
            if (!nextForeign || (*nextForeign != npos && *nextForeign < cuts[i - 1]))
                nextForeign = foreignContentFrom(page, cuts[i - 1]);
            if (*nextForeign != npos) {
                scanPageOnOneThread(page, facts, findings);
                return 0;
            }
        }
        current->tokenizer.stopAt(i < cuts.size() ? cuts[i] : npos);
        current->scan.read(current->tokenizer);
    }
    current->scan.finish();
    if (!findings.canTake(joined)) {
        scanPageOnOneThread(page, facts, findings);
        return 0;
    }
    checkPageSize(characters.value_or(page.size()), findings);
    findings.take(std::move(joined));
    return joinedCuts;
}

} // namespace adpage::check
