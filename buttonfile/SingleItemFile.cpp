/*
 * A single layout template fixes the line order for both directions: saving runs it with a writer,
 * loading with a reader. With no header to recognise, loading accepts whatever does not start with
 * another page's header.
 */
#include "buttonfile/SingleItemFile.h"

#include "buttonfile/LayoutIo.h"

namespace buttonfile {
namespace {

// Lines 1 to 14, in file order.
template<typename Page, typename Io> void layout(Page& page, Io& io)
{
    io.text(page.email);
    io.text(page.name);
    io.text(page.number);
    io.text(page.price);
    io.text(page.success);
    io.text(page.cancelled);
    io.image(buttons::singleItemImages(), page.image);
    io.text(page.ownUrl);
    io.flag(page.shipping);
    io.flag(page.multiple);
    io.flag(page.includeNote);
    io.text(page.noteTitle);
    io.background(page.background);
    io.flag(page.encrypt);
}

} // namespace

std::string saveSingleItem(const buttons::SingleItemPage& page)
{
    LineBuffer buffer;
    LayoutWriter writer(buffer);
    layout(page, writer);
    return buffer.toBytes();
}

LoadResult<buttons::SingleItemPage> loadSingleItem(
    std::string_view bytes, const buttons::SingleItemPage& current)
{
    const LineBuffer buffer = LineBuffer::fromBytes(bytes);
    const std::string_view first = buffer.line(1);
    if (first == ".subscription")
        return {LoadVerdict::SubscriptionFile, current};
    if (first == ".cart")
        return {LoadVerdict::CartFile, current};

    // Starting from a copy of current gives the image something to keep when its line holds no
    // known code.
    LoadResult<buttons::SingleItemPage> result{LoadVerdict::Accepted, current};
    LayoutReader reader(buffer, 1);
    layout(result.page, reader);
    return result;
}

} // namespace buttonfile
