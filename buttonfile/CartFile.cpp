/*
 * Saving and loading run the same layout template over the page, once with a writer and once with
 * a reader, so the order of its statements is the file format. The header stays outside it: saving
 * puts it down first, and loading judges it before any field is read.
 */
#include "buttonfile/CartFile.h"

#include "buttonfile/LayoutIo.h"

namespace buttonfile {
namespace {

constexpr std::string_view Header = ".cart";

// Lines 2 to 14, in file order.
template<typename Page, typename Io> void layout(Page& page, Io& io)
{
    io.text(page.email);
    io.text(page.name);
    io.text(page.number);
    io.text(page.price);
    io.text(page.success);
    io.text(page.cancelled);
    io.image(buttons::cartImages(), page.image);
    io.text(page.ownUrl);
    io.flag(page.shipping);
    io.flag(page.includeNote);
    io.text(page.noteTitle);
    io.background(page.background);
    io.flag(page.encrypt);
}

} // namespace

std::string saveCart(const buttons::CartPage& page)
{
    LineBuffer buffer;
    LayoutWriter writer(buffer);
    writer.header(Header);
    layout(page, writer);
    return buffer.toBytes();
}

LoadResult<buttons::CartPage> loadCart(std::string_view bytes, const buttons::CartPage& current)
{
    const LineBuffer buffer = LineBuffer::fromBytes(bytes);
    const std::string_view first = buffer.line(1);
    if (first == ".subscription")
        return {LoadVerdict::SubscriptionFile, current};
    // The subscription test has to come first, since ".subscription" also differs from Header and
    // would be reported as a single-item file here.
    if (first != Header)
        return {LoadVerdict::SingleItemFile, current};

    LoadResult<buttons::CartPage> result{LoadVerdict::Accepted, current};
    LayoutReader reader(buffer, 2);
    layout(result.page, reader);
    return result;
}

} // namespace buttonfile
