#include "buttonfile/ButtonFile.h"

#include "buttonfile/LayoutIo.h"
#include "buttonfile/LineBuffer.h"

namespace buttonfile {
namespace {

// The header line that starts each page's file; the single-item file has none.
std::string_view headerOf(const buttons::SingleItemPage&)
{
    return {};
}
std::string_view headerOf(const buttons::SubscriptionPage&)
{
    return ".subscription";
}
std::string_view headerOf(const buttons::CartPage&)
{
    return ".cart";
}

// Which page a file is for, by its first line: the one thing Load decides before it reads a
// value. Every page refuses the files of the other two with this verdict.
LoadVerdict pageOfFile(std::string_view firstLine)
{
    if (firstLine == headerOf(buttons::SubscriptionPage{}))
        return LoadVerdict::SubscriptionFile;
    if (firstLine == headerOf(buttons::CartPage{}))
        return LoadVerdict::CartFile;
    return LoadVerdict::SingleItemFile;
}

LoadVerdict verdictOf(const buttons::SingleItemPage&)
{
    return LoadVerdict::SingleItemFile;
}
LoadVerdict verdictOf(const buttons::SubscriptionPage&)
{
    return LoadVerdict::SubscriptionFile;
}
LoadVerdict verdictOf(const buttons::CartPage&)
{
    return LoadVerdict::CartFile;
}

} // namespace

template<class Page> std::string savePage(const Page& page)
{
    LineBuffer buffer;
    if (const std::string_view header = headerOf(page); !header.empty())
        buffer.append(header);
    LayoutWriter writer(buffer, buttons::imagesOf(page));
    // The lines of the first layout always; an appended field only up to the last one that
    // holds a value, so that a page without one is saved byte for byte as before.
    std::size_t kept = 0;
    for (const buttons::PageField<Page>& field : fields::fieldTable<Page>) {
        fields::withValue(field, page, writer);
        if (!fields::isAppended(field) || !buffer.line(buffer.lineCount()).empty())
            kept = buffer.lineCount();
    }
    buffer.truncate(kept);
    return buffer.toBytes();
}

template<class Page> LoadResult<Page> loadPage(std::string_view bytes, const Page& current)
{
    const LineBuffer buffer = LineBuffer::fromBytes(bytes);
    const LoadVerdict forPage = pageOfFile(buffer.line(1));
    if (forPage != verdictOf(current))
        return {forPage, current};

    LoadResult<Page> result{LoadVerdict::Accepted, current};
    LayoutReader reader(buffer, headerOf(current).empty() ? 1 : 2, buttons::imagesOf(current));
    for (const buttons::PageField<Page>& field : fields::fieldTable<Page>)
        fields::withValue(field, result.page, reader);
    return result;
}

template std::string savePage(const buttons::SingleItemPage&);
template std::string savePage(const buttons::SubscriptionPage&);
template std::string savePage(const buttons::CartPage&);
template LoadResult<buttons::SingleItemPage> loadPage(
    std::string_view, const buttons::SingleItemPage&);
template LoadResult<buttons::SubscriptionPage> loadPage(
    std::string_view, const buttons::SubscriptionPage&);
template LoadResult<buttons::CartPage> loadPage(std::string_view, const buttons::CartPage&);

std::string saveButtonFile(const buttons::ButtonPage& page)
{
    return std::visit([](const auto& record) { return savePage(record); }, page);
}

buttons::ButtonPage loadButtonFile(std::string_view bytes, const CurrentPages& current)
{
    switch (pageOfFile(LineBuffer::fromBytes(bytes).line(1))) {
    case LoadVerdict::SubscriptionFile:
        return loadPage(bytes, current.subscription).page;
    case LoadVerdict::CartFile:
        return loadPage(bytes, current.cart).page;
    default:
        return loadPage(bytes, current.singleItem).page;
    }
}

// Save writes every field of a page, each on its line: what Load read from a file that Save wrote
// is saved again line for line, each line as Load reads it. Anything else was not written by Save.
std::string whyNotAButtonFile(std::string_view bytes)
{
    if (bytes.empty())
        return "it is empty";
    if (bytes.find('\0') != std::string_view::npos)
        return "it holds a NUL byte";
    const buttons::ButtonPage page = loadButtonFile(bytes);
    const std::string kind = std::visit(
        [](const auto& record) {
            return std::string(verdictOf(record) == LoadVerdict::SingleItemFile ? "single-item"
                    : verdictOf(record) == LoadVerdict::SubscriptionFile        ? "subscription"
                                                                                : "cart");
        },
        page);
    const LineBuffer file = LineBuffer::fromBytes(bytes);
    const LineBuffer saved = LineBuffer::fromBytes(saveButtonFile(page));
    if (file.lineCount() != saved.lineCount())
        return "it has " + std::to_string(file.lineCount()) + " lines where a " + kind
            + " button file has " + std::to_string(saved.lineCount());
    for (std::size_t line = 1; line <= file.lineCount(); ++line) {
        if (file.line(line) != saved.line(line))
            return "line " + std::to_string(line) + " is not what a " + kind
                + " button file holds there";
    }
    return {};
}

} // namespace buttonfile
