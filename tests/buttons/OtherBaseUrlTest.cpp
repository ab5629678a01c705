// Built against a settings header configured with another service address: the builders and
// links, called without an address, must use the one the build was configured with.
#include "buttons/CartMarkup.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"

#include <Settings.h>

#include <gtest/gtest.h>

using namespace buttons;

namespace {

// The same address is spelled out in the expected texts below and set in the build's
// configuration, so a change has to reach all three.
constexpr std::string_view Other = "http://127.0.0.1:8765";

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(OtherBaseUrl, ThisBuildIsConfiguredWithIt)
{
    // The other expectations hold only under this setting. If it differs, this failure names the
    // cause.
    ASSERT_EQ(settings::ServiceBaseUrl, Other);
}

TEST(OtherBaseUrl, ButtonsPostThereAndShowItsImages)
{
    const std::string single = BuildSingleItemMarkup({});
    EXPECT_TRUE(contains(single, R"(<form action="http://127.0.0.1:8765/cgi-bin/webscr")"));
    EXPECT_TRUE(contains(single, R"(src="http://127.0.0.1:8765/images/x-click-but23.gif")"));
    // The address occurs twice, in the form's action and in the image source. With its 21
    // characters that makes 711 + 42 = 753, and a further use of it would change the length.
    EXPECT_EQ(single.size(), 711 + 2 * Other.size());

    const std::string subscription = BuildSubscriptionMarkup({});
    EXPECT_TRUE(contains(subscription, R"(<form action="http://127.0.0.1:8765/cgi-bin/webscr")"));
    // The subscription's fixed text is longer: 991 + 42 = 1033.
    EXPECT_EQ(subscription.size(), 991 + 2 * Other.size());

    const std::string cart = BuildCartMarkup({});
    EXPECT_TRUE(contains(cart, R"(action="http://127.0.0.1:8765/cgi-bin/webscr")"));
    EXPECT_EQ(cart.size(), 711 + 2 * Other.size());

    // The links take the same configured address without being handed one.
    EXPECT_EQ(CancelSubscriptionLink("me"),
        "http://127.0.0.1:8765/cgi-bin/webscr?cmd=_subscr-find&alias=me");
    EXPECT_EQ(
        ViewCartLink("me"), "http://127.0.0.1:8765/cgi-bin/webscr?cmd=_cart&display=1&business=me");
}
