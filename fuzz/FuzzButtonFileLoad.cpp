// Feeds arbitrary bytes to the Load of each of the three pages. Load must always give a verdict;
// a refusal must leave the page as it was, and an accepted record, saved again and loaded over a
// page in another state, must come back equal.

#include "buttonfile/ButtonFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template<typename Page>
void checkVerdict(const buttonfile::LoadResult<Page>& result, const Page& current)
{
    using buttonfile::LoadVerdict;
    switch (result.verdict) {
    case LoadVerdict::Accepted:
        check(result.message().empty());
        return;
    case LoadVerdict::SubscriptionFile:
    case LoadVerdict::CartFile:
    case LoadVerdict::SingleItemFile:
        check(!result.message().empty());
        check(result.page == current);
        return;
    }
    std::abort(); // not one of the verdicts
}

// A page in a state that shares no field value with the start-up state.
template<typename Page> Page otherState(Page page, const char* image)
{
    page.email = "other";
    page.image = {image};
    page.background = buttons::Background::Black;
    page.encrypt = true;
    return page;
}

template<typename Page, typename Save, typename Load>
void fuzzPage(std::string_view bytes, const Page& current, const Page& other, Save save, Load load)
{
    const auto result = load(bytes, current);
    checkVerdict(result, current);
    if (!result.accepted())
        return;
    const auto again = load(save(result.page), other);
    check(again.accepted());
    check(again.page == result.page);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    fuzzPage(bytes, buttons::SingleItemPage::startUp(),
        otherState(buttons::SingleItemPage::startUp(), "RadioButton9"),
        buttonfile::savePage<buttons::SingleItemPage>,
        buttonfile::loadPage<buttons::SingleItemPage>);

    auto otherSubscription = otherState(buttons::SubscriptionPage::cleared(), "RadioButton10");
    otherSubscription.trial1Unit = buttons::PeriodUnit::Years;
    fuzzPage(bytes, buttons::SubscriptionPage::startUp(), otherSubscription,
        buttonfile::savePage<buttons::SubscriptionPage>,
        buttonfile::loadPage<buttons::SubscriptionPage>);

    fuzzPage(bytes, buttons::CartPage::startUp(),
        otherState(buttons::CartPage::startUp(), "RadioButton23"),
        buttonfile::savePage<buttons::CartPage>, buttonfile::loadPage<buttons::CartPage>);
    return 0;
}
