/*
 * Both directions pass through one layout template, so a field's place in it decides its line in
 * the file. Saving writes the header and then the fields; loading checks the header and hands a
 * copy of the current page to the reader.
 */
#include "buttonfile/SubscriptionFile.h"

#include "buttonfile/LayoutIo.h"

namespace buttonfile {
namespace {

constexpr std::string_view Header = ".subscription";

// Lines 2 to 21, in file order: the billing fields come before the addresses and the image.
template<typename Page, typename Io> void layout(Page& page, Io& io)
{
    io.text(page.email);
    io.text(page.name);
    io.text(page.number);
    io.text(page.trial1Amount);
    io.text(page.trial1Length);
    io.unit(page.trial1Unit);
    io.text(page.trial2Amount);
    io.text(page.trial2Length);
    io.unit(page.trial2Unit);
    io.text(page.regularAmount);
    io.text(page.regularLength);
    io.unit(page.regularUnit);
    io.flag(page.stopAfter);
    io.text(page.paymentCount);
    io.background(page.background);
    io.text(page.success);
    io.text(page.cancelled);
    io.image(buttons::subscriptionImages(), page.image);
    io.text(page.ownUrl);
    io.flag(page.encrypt);
}

} // namespace

std::string saveSubscription(const buttons::SubscriptionPage& page)
{
    LineBuffer buffer;
    LayoutWriter writer(buffer);
    writer.header(Header);
    layout(page, writer);
    return buffer.toBytes();
}

LoadResult<buttons::SubscriptionPage> loadSubscription(
    std::string_view bytes, const buttons::SubscriptionPage& current)
{
    const LineBuffer buffer = LineBuffer::fromBytes(bytes);
    const std::string_view first = buffer.line(1);
    if (first == ".cart")
        return {LoadVerdict::CartFile, current};
    // Anything else without the header lands here, so ".cart" must be tested earlier to get its
    // own verdict.
    if (first != Header)
        return {LoadVerdict::SingleItemFile, current};

    LoadResult<buttons::SubscriptionPage> result{LoadVerdict::Accepted, current};
    // The local buffer has to stay alive until layout is done, because the reader keeps a
    // reference to it.
    LayoutReader reader(buffer, 2);
    layout(result.page, reader);
    return result;
}

} // namespace buttonfile
