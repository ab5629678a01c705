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

// How much of a part is read at a time: a part found not wanted stops within this much.
constexpr std::size_t Slice = 64 * 1024;

// One part of the page, read as if the page began there, up to the next part.
struct Part
{
    Part(std::string_view page, bool utf8, const PageFacts& facts, std::size_t from, std::size_t to)
        : scan(page, utf8, facts, findings)
        , tokenizer(page, from)
        , from(from)
        , to(to)
        , end(std::max(from, std::min(to, page.size())))
    {
        if (from > 0)
            scan.stopAtForeignContent();
    }

    // Reads the part a slice at a time until it is read, holds an <svg> or <math>, or is dropped:
    // a reading stopped and taken up again gives the tokens of one reading.
    void read()
    {
        for (std::size_t at = from; !dropped.load(std::memory_order_relaxed);) {
            at = end - at > Slice ? at + Slice : end;
            tokenizer.stopAt(at == end ? to : at);
            scan.read(tokenizer);
            if (at == end || scan.sawForeignContent())
                return;
        }
    }

    Findings findings;
    PageScanner scan;
    HtmlTokenizer tokenizer;
    const std::size_t from;
    const std::size_t to;
    const std::size_t end;
    std::atomic<bool> taken{false};   // by the caller or a helper, to be read
    std::atomic<bool> dropped{false}; // the reading before goes on through it
    bool done = false;                // read: guarded by PartReaders' mutex
};

using Parts = std::vector<std::unique_ptr<Part>>;

// What the caller of scanPageInParts and the pool's threads that help it share.
class PartReaders
{
public:
    // On a pool thread: unless the caller is done, waits for the parts and reads those that no
    // one has taken yet, in order from the second: the caller reads the first itself, so that
    // it never waits for the part it starts with. The parts are not touched once the caller is
    // done.
    void help()
    {
        {
            const std::lock_guard lock(mutex_);
            if (closed_)
                return;
            ++running_;
        }
        const Parts* parts = nullptr;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return parts_ || closed_; });
            parts = closed_ ? nullptr : parts_;
        }
        if (parts) {
            for (std::size_t i; (i = next_.fetch_add(1)) < parts->size();)
                readIfUntaken(*(*parts)[i]);
        }
        {
            const std::lock_guard lock(mutex_);
            --running_;
        }
        changed_.notify_all();
    }

    void partsMade(const Parts& parts)
    {
        {
            const std::lock_guard lock(mutex_);
            parts_ = &parts;
        }
        changed_.notify_all();
    }

    // The caller: the part read, by itself when no helper has taken it yet, else by the helper
    // that has. What a helper threw is thrown again here.
    Part& awaitRead(Part& part)
    {
        if (!readIfUntaken(part)) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return part.done; });
        }
        rethrow();
        return part;
    }

    // No helper starts from now on; waits for those that did.
    void close()
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return running_ == 0; });
    }

    // What a helper threw, thrown again.
    void rethrow()
    {
        const std::lock_guard lock(mutex_);
        if (error_)
            std::rethrow_exception(error_);
    }

    // The parts read, in whole or in part.
    std::size_t partsRead() const { return partsRead_.load(); }

private:
    bool readIfUntaken(Part& part)
    {
        if (part.taken.exchange(true))
            return false;
        if (!part.dropped.load())
            ++partsRead_;
        std::exception_ptr error;
        try {
            part.read();
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            part.done = true;
            if (error && !error_)
                error_ = error;
        }
        changed_.notify_all();
        return true;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    const Parts* parts_ = nullptr;
    std::atomic<std::size_t> next_{1};
    std::atomic<std::size_t> partsRead_{0};
    bool closed_ = false;
    std::size_t running_ = 0;
    std::exception_ptr error_;
};

// Drops every part and waits for the helpers that started.
struct CloseWhenDone
{
    CloseWhenDone(PartReaders& helpers, const Parts& parts)
        : helpers(helpers)
        , parts(parts)
    { }
    CloseWhenDone(const CloseWhenDone&) = delete;
    CloseWhenDone& operator=(const CloseWhenDone&) = delete;
    ~CloseWhenDone()
    {
        for (const auto& part : parts)
            part->dropped = true;
        helpers.close();
    }

    PartReaders& helpers;
    const Parts& parts;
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
    const std::vector<std::size_t>& cuts, std::size_t* partsRead)
{
    // The pool's threads take the parts in order as they come free, while the caller joins them
    // in order, reading itself each part it needs that no thread has taken. A part that the
    // reading before it goes on through is dropped: unread, or read no further than a slice.
    // The helpers are posted first, so that they wait for the parts while the caller makes them.
    Parts parts;
    const auto helpers = std::make_shared<PartReaders>();
    std::optional<std::size_t> characters;
    Findings joined;
    std::size_t joinedCuts = 0;
    bool readAgain = false;
    {
        // Whatever happens, the parts outlive every helper that started: those that did not start
        // when the caller is done do nothing.
        CloseWhenDone close(*helpers, parts);
        ThreadPool& pool = ThreadPool::shared();
        for (std::size_t t = 0; t < pool.size(); ++t)
            pool.post([helpers] { helpers->help(); });

        characters = text::utf8Characters(page);
        for (std::size_t i = 0; i <= cuts.size(); ++i) {
            parts.push_back(std::make_unique<Part>(page, characters.has_value(), facts,
                i == 0 ? 0 : cuts[i - 1], i < cuts.size() ? cuts[i] : npos));
        }
        helpers->partsMade(parts);

        // Each part is taken where the reading before it stood at a fresh start and it held no
        // <svg> or <math>; else the reading before it goes on through it.
        Part* current = &helpers->awaitRead(*parts[0]);
        std::optional<std::size_t> nextForeign; // from the last cut that asked
        joined.take(std::move(current->findings));
        current->scan.writeInto(joined);
        for (std::size_t i = 1; i < parts.size(); ++i) {
            Part& part = *parts[i];
            if (current->tokenizer.stoppedAtFreshStart() && current->scan.atFreshStart()) {
                helpers->awaitRead(part);
                if (!part.scan.sawForeignContent() && joined.canTake(part.findings)) {
                    joined.take(std::move(part.findings));
                    part.scan.writeInto(joined);
                    part.scan.continueFrom(current->scan);
                    current = &part;
                    ++joinedCuts;
                    continue;
                }
            }
            part.dropped = true;
            // A reading that began at a cut knows only the elements opened since: it reads as
            // the page's own does up to the next <svg> or <math>. With one ahead, the page is
            // read again.
            if (current != parts[0].get()) {
                if (!nextForeign || (*nextForeign != npos && *nextForeign < cuts[i - 1]))
                    nextForeign = foreignContentFrom(page, cuts[i - 1]);
                if (*nextForeign != npos) {
                    readAgain = true;
                    break;
                }
            }
            current->tokenizer.stopAt(i < cuts.size() ? cuts[i] : npos);
            current->scan.read(current->tokenizer);
        }
        if (!readAgain)
            current->scan.finish();
    }
    helpers->rethrow();
    if (partsRead)
        *partsRead = helpers->partsRead();
    if (readAgain || !findings.canTake(joined)) {
        scanPageOnOneThread(page, facts, findings);
        return 0;
    }
    checkPageSize(characters.value_or(page.size()), findings);
    findings.take(std::move(joined));
    return joinedCuts;
}

} // namespace adpage::check
