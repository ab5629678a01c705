/*
 * Pins down the text format of button files byte by byte, and how it is read back. savePage turns
 * a page into one line per field, after a header line for subscription and cart pages but with
 * none for single items; loadPage takes such bytes together with the page to load over, and gives
 * a verdict and a page. Filled pages from the support header are saved, altered by a line or a
 * field, loaded again and compared whole, so that a value landing on the wrong line shows.
 * whyNotAButtonFile is stricter than loadPage: it turns down lines that loading would read
 * leniently.
 */
#include "buttonfile/ButtonFile.h"
#include "tests/support/FilledPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace buttons;
using namespace buttonfile;
using namespace std::string_literals;

namespace {

// A file made of the given lines, each followed by CR LF.
std::string fileOf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The same file with line `number` (from 1) replaced.
std::string withLine(const std::string& bytes, std::size_t number, const std::string& line)
{
    // Splits at CR LF and joins again through fileOf. The last line must end in CR LF as well,
    // since the step to the next line is counted from the CR that was found.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    // at() throws for a number past the last line, and for 0, which wraps to a huge index; a wrong
    // line number in a test therefore cannot pass unnoticed.
    lines.at(number - 1) = line;
    return fileOf(lines);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: CR LF to LF makes one pass over the file. The searched text must not be
// empty, as it would then be found at each position without end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(ButtonFile, StartUpAndClearedFilesByteForByte)
{
    // Fourteen lines: 28 bytes of line ends and six digits make the 34 bytes. There is no header,
    // so the six empty lines at the front are the first six fields themselves.
    const std::string singleItem = "\r\n\r\n\r\n\r\n\r\n\r\n1\r\n\r\n0\r\n0\r\n0\r\n\r\n1\r\n0\r\n";
    EXPECT_EQ(singleItem.size(), 34u);
    EXPECT_EQ(savePage(SingleItemPage::startUp()), singleItem);

    // 21 lines give 42 bytes of line ends, the header has 13 characters and there are seven
    // digits: 62 bytes.
    const std::string subscriptionStartUp = fileOf({".subscription", "", "", "", "", "", "0", "",
        "", "0", "", "", "0", "0", "", "1", "", "", "1", "", "0"});
    const std::string subscriptionCleared = fileOf({".subscription", "", "", "", "", "", "-1", "",
        "", "-1", "", "", "-1", "0", "", "1", "", "", "1", "", "0"});
    EXPECT_EQ(subscriptionStartUp.size(), 62u);
    EXPECT_EQ(subscriptionCleared.size(), 65u);
    EXPECT_EQ(savePage(SubscriptionPage::startUp()), subscriptionStartUp);
    EXPECT_EQ(savePage(SubscriptionPage::cleared()), subscriptionCleared);

    // Loading over a page in another state restores exactly the saved one, units included.
    const auto single = loadPage(singleItem, filled::singleItemA());
    ASSERT_TRUE(single.accepted());
    EXPECT_EQ(single.page, SingleItemPage::startUp());

    // The two states are loaded over each other, in both directions, since they differ in the
    // units: a unit line that was ignored would leave the other page's unit behind.
    const auto startUp = loadPage(subscriptionStartUp, SubscriptionPage::cleared());
    ASSERT_TRUE(startUp.accepted());
    EXPECT_EQ(startUp.page, SubscriptionPage::startUp());
    const auto cleared = loadPage(subscriptionCleared, SubscriptionPage::startUp());
    ASSERT_TRUE(cleared.accepted());
    EXPECT_EQ(cleared.page, SubscriptionPage::cleared());
}

TEST(ButtonFile, EachFieldOnItsOwnLine)
{
    // Values go out as they are: the Windows-1252 bytes for the accented letter and the euro sign,
    // quotes, angle brackets and the blanks at both ends are neither escaped nor trimmed. The
    // background is a number, 1 for White and 2 for Black.
    EXPECT_EQ(savePage(filled::singleItemA()),
        fileOf({"sales@example.com", " Caf\xE9 \"Deluxe\" <set> ", "A-17", "19.95 \x80",
            "http://example.com/thanks", "http://example.com/sorry", "7",
            "http://example.com/own.png", "1", "1", "1", "Gift note", "2", "1"}));
    EXPECT_EQ(savePage(filled::subscriptionA()),
        fileOf({".subscription", "club@example.com", " Monthly \"Box\" <club> ", "SUB-9", "0.00",
            "7", "1", "4.99 \x80", "2", "2", "9.99", "1", "4", "1", "12", "2",
            "http://example.com/welcome", "http://example.com/bye", "9",
            "http://example.com/sub.png", "1"}));
    EXPECT_EQ(savePage(filled::cartA()),
        fileOf({".cart", "shop@example.com", " T\xE9-shirt \"XL\" <red> ", "TS-3", "12.50 \x80",
            "http://example.com/paid", "http://example.com/left", "5",
            "http://example.com/cart.png", "1", "1", "Size note", "2", "1"}));
}

TEST(ButtonFile, RoundTripRestoresEveryField)
{
    // Each saved record is loaded over a page in a different state and must come back whole.
    SingleItemPage ownImage = filled::singleItemA();
    // These three values differ from the filled page, which has another image, a Black background
    // and shipping set, so that loading one over the other has to change them in both directions.
    ownImage.image = {"RadioButton9"};
    ownImage.background = Background::White;
    ownImage.shipping = false;
    const SingleItemPage singleItems[]
        = {filled::singleItemA(), ownImage, SingleItemPage::startUp()};
    for (const SingleItemPage& saved : singleItems) {
        for (const SingleItemPage& over : singleItems) {
            // Loading over an equal page would pass even if nothing were read. The three different
            // pages leave six ordered pairs.
            if (saved == over)
                continue;
            const auto loaded = loadPage(savePage(saved), over);
            ASSERT_TRUE(loaded.accepted());
            EXPECT_EQ(loaded.page, saved);
        }
    }

    SubscriptionPage ownSubscription = filled::subscriptionA();
    // The three units take values the filled page does not have in the same places: Years for
    // days, None for weeks and Blank for years.
    ownSubscription.image = {"RadioButton10"};
    ownSubscription.trial1Unit = PeriodUnit::Years;
    ownSubscription.trial2Unit = PeriodUnit::None;
    ownSubscription.regularUnit = PeriodUnit::Blank;
    ownSubscription.background = Background::White;
    SubscriptionPage lastPreset = SubscriptionPage::cleared();
    lastPreset.image = {"RadioButton22"};
    lastPreset.paymentCount = "3";
    const SubscriptionPage subscriptions[]
        = {filled::subscriptionA(), ownSubscription, lastPreset, SubscriptionPage::startUp()};
    for (const SubscriptionPage& saved : subscriptions) {
        for (const SubscriptionPage& over : subscriptions) {
            // Four pages make twelve ordered pairs here.
            if (saved == over)
                continue;
            const auto loaded = loadPage(savePage(saved), over);
            ASSERT_TRUE(loaded.accepted());
            EXPECT_EQ(loaded.page, saved);
        }
    }

    CartPage ownCart = filled::cartA();
    ownCart.image = {"RadioButton23"};
    ownCart.includeNote = false;
    const CartPage carts[] = {filled::cartA(), ownCart, CartPage::startUp()};
    for (const CartPage& saved : carts) {
        for (const CartPage& over : carts) {
            if (saved == over)
                continue;
            const auto loaded = loadPage(savePage(saved), over);
            ASSERT_TRUE(loaded.accepted());
            EXPECT_EQ(loaded.page, saved);
        }
    }
}

TEST(ButtonFile, LineBreaksInsideAValueAreSavedAsBlanks)
{
    // A line break inside a value would shift every later line: the name would be lost and
    // Shipping and the background read from the wrong lines.
    const std::string breaks = "a\r\nb\rc\nd\n\r";
    // CR LF counts as one break and gives one blank, and so does a lone CR or a lone LF. LF
    // followed by CR is two breaks, hence the two blanks at the end.
    const std::string blanks = "a b c d  ";
    SingleItemPage single = filled::singleItemA();
    single.email = breaks;
    SingleItemPage expectedSingle = filled::singleItemA();
    expectedSingle.email = blanks;
    // Equal bytes show that the replacing happens in savePage and not only when the file is read.
    EXPECT_EQ(savePage(single), savePage(expectedSingle));
    const auto loadedSingle = loadPage(savePage(single), SingleItemPage::startUp());
    ASSERT_TRUE(loadedSingle.accepted());
    EXPECT_EQ(loadedSingle.page, expectedSingle);

    // The page in memory keeps its line breaks; only the file has blanks, so the loaded page is
    // compared with the blanked copy and not with the page that was saved.
    SubscriptionPage subscription = filled::subscriptionA();
    subscription.name = breaks;
    SubscriptionPage expectedSubscription = filled::subscriptionA();
    expectedSubscription.name = blanks;
    const auto loadedSubscription = loadPage(savePage(subscription), SubscriptionPage::startUp());
    ASSERT_TRUE(loadedSubscription.accepted());
    EXPECT_EQ(loadedSubscription.page, expectedSubscription);

    CartPage cart = filled::cartA();
    cart.noteTitle = breaks;
    CartPage expectedCart = filled::cartA();
    expectedCart.noteTitle = blanks;
    const auto loadedCart = loadPage(savePage(cart), CartPage::startUp());
    ASSERT_TRUE(loadedCart.accepted());
    EXPECT_EQ(loadedCart.page, expectedCart);
}

TEST(ButtonFile, FilesOfAnotherPageAreRefusedAndThePageKept)
{
    // Genuine saved files, so that a refusal can rest only on the first line and not on some
    // damage further down.
    const std::string single = savePage(filled::singleItemA());
    const std::string subscription = savePage(filled::subscriptionA());
    const std::string cart = savePage(filled::cartA());
    const std::string headerless = "hello\r\nworld\r\n";

    enum class Page { SingleItem, Subscription, Cart };
    struct Case
    {
        const char* what;
        Page page;
        std::string bytes;
        LoadVerdict verdict;
    };
    // A header counts only when the first line equals it exactly: another case or one blank before
    // or after makes it an ordinary line. The subscription and cart pages take whatever lacks both
    // headers for a single-item file, even an empty one. The single-item page has no header to ask
    // for, so it refuses just the other two, and an e-mail of .cart is enough for that.
    const Case cases[] = {
        {"subscription file", Page::SingleItem, subscription, LoadVerdict::SubscriptionFile},
        {"subscription file", Page::Cart, subscription, LoadVerdict::SubscriptionFile},
        {"cart file", Page::Subscription, cart, LoadVerdict::CartFile},
        {"cart file", Page::SingleItem, cart, LoadVerdict::CartFile},
        {"e-mail .cart", Page::SingleItem, withLine(single, 1, ".cart"), LoadVerdict::CartFile},
        {"single-item file", Page::Subscription, single, LoadVerdict::SingleItemFile},
        {"single-item file", Page::Cart, single, LoadVerdict::SingleItemFile},
        {"empty file", Page::Subscription, "", LoadVerdict::SingleItemFile},
        {"empty file", Page::Cart, "", LoadVerdict::SingleItemFile},
        {"headerless text", Page::Subscription, headerless, LoadVerdict::SingleItemFile},
        {"headerless text", Page::Cart, headerless, LoadVerdict::SingleItemFile},
        {".Cart", Page::Cart, withLine(cart, 1, ".Cart"), LoadVerdict::SingleItemFile},
        {".cart blank", Page::Cart, withLine(cart, 1, ".cart "), LoadVerdict::SingleItemFile},
        {" .cart", Page::Cart, withLine(cart, 1, " .cart"), LoadVerdict::SingleItemFile},
        {".Subscription", Page::Subscription, withLine(subscription, 1, ".Subscription"),
            LoadVerdict::SingleItemFile},
        {".subscription blank", Page::Subscription, withLine(subscription, 1, ".subscription "),
            LoadVerdict::SingleItemFile},
    };
    // The page holds something of its own, which a refusal must leave alone.
    SingleItemPage singleBefore = filled::singleItemA();
    // This e-mail is in none of the files, so even a load that stopped after the first field would
    // show in the comparison.
    singleBefore.email = "kept";
    SubscriptionPage subscriptionBefore = filled::subscriptionA();
    subscriptionBefore.email = "kept";
    CartPage cartBefore = filled::cartA();
    cartBefore.email = "kept";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadVerdict verdict{};
        // The type of the page passed in selects the loadPage overload and the type of its result,
        // so the three calls cannot share one variable; only the verdict is carried out of the
        // switch.
        switch (c.page) {
        case Page::SingleItem: {
            const auto r = loadPage(c.bytes, singleBefore);
            verdict = r.verdict;
            EXPECT_EQ(r.page, singleBefore);
            break;
        }
        case Page::Subscription: {
            const auto r = loadPage(c.bytes, subscriptionBefore);
            verdict = r.verdict;
            EXPECT_EQ(r.page, subscriptionBefore);
            break;
        }
        case Page::Cart: {
            const auto r = loadPage(c.bytes, cartBefore);
            verdict = r.verdict;
            EXPECT_EQ(r.page, cartBefore);
            break;
        }
        }
        EXPECT_EQ(verdict, c.verdict);
    }

    // The texts are compared to the letter, including the two blanks between the sentences.
    EXPECT_EQ(messageFor(LoadVerdict::SubscriptionFile),
        "This file appears to be a subscription button.  Please load it in the "
        "subscription generator.");
    EXPECT_EQ(messageFor(LoadVerdict::CartFile),
        "This file appears to be a shopping cart button.  Please load it in the shopping "
        "cart generator.");
    EXPECT_EQ(messageFor(LoadVerdict::SingleItemFile),
        "This file appears to be a single item button.  Please load it in the single item "
        "generator.");
    // An accepted file has nothing to tell, so the message is empty.
    EXPECT_EQ(messageFor(LoadVerdict::Accepted), "");
}

TEST(ButtonFile, HeaderLikeLinesThatTheSingleItemPageAccepts)
{
    // A single-item file whose e-mail is ".cart" is an ordinary cart file to the cart page.
    SingleItemPage page = filled::singleItemA();
    page.email = ".cart";
    const auto asCart = loadPage(savePage(page), CartPage::startUp());
    ASSERT_TRUE(asCart.accepted());
    EXPECT_EQ(asCart.page.email, page.name);

    // Near misses of the headers are e-mail addresses to the single-item page.
    for (const char* email : {".Cart", ".cart ", ".subscription ", ".SUBSCRIPTION"}) {
        // The blank at the end of two of these must come back too, as the whole page is compared.
        page.email = email;
        const auto loaded = loadPage(savePage(page), SingleItemPage::startUp());
        ASSERT_TRUE(loaded.accepted()) << email;
        EXPECT_EQ(loaded.page, page);
    }
}

TEST(ButtonFile, EmptyAndShortFilesReadMissingLinesAsEmpty)
{
    // An empty file on the single-item page: texts empty, flags false, background Black, and
    // the image choice as it was.
    const auto empty = loadPage("", filled::singleItemA());
    ASSERT_TRUE(empty.accepted());
    SingleItemPage expected;
    expected.image = filled::singleItemA().image;
    // A background line that is not exactly 1 reads as Black, and a missing line counts as an
    // empty one.
    expected.background = Background::Black;
    EXPECT_EQ(empty.page, expected);

    // A subscription file cut after the first unit line: the lines read keep their values, the
    // missing units become the blank item.
    const auto shortSubscription = loadPage(
        fileOf({".subscription", "a", "b", "c", "1.00", "7", "4"}), SubscriptionPage::cleared());
    ASSERT_TRUE(shortSubscription.accepted());
    SubscriptionPage expectedSubscription;
    expectedSubscription.email = "a";
    expectedSubscription.name = "b";
    expectedSubscription.number = "c";
    expectedSubscription.trial1Amount = "1.00";
    expectedSubscription.trial1Length = "7";
    expectedSubscription.trial1Unit = PeriodUnit::Years;
    expectedSubscription.background = Background::Black;
    EXPECT_EQ(shortSubscription.page, expectedSubscription);

    // The header alone on the cart page.
    const auto headerOnly = loadPage(".cart", filled::cartA());
    // The header needs no line end: the end of the file ends the line as well.
    ASSERT_TRUE(headerOnly.accepted());
    CartPage expectedCart;
    // An empty image line names no button, so this choice is the one thing that survives from the
    // page loaded over.
    expectedCart.image = filled::cartA().image;
    expectedCart.background = Background::Black;
    EXPECT_EQ(headerOnly.page, expectedCart);

    // Lines beyond the layout, the currency's line included, are not read.
    CartPage inEuros = filled::cartA();
    inEuros.currency = "EUR";
    const auto longer = loadPage(savePage(inEuros) + "extra\r\n1\r\n", CartPage::startUp());
    ASSERT_TRUE(longer.accepted());
    EXPECT_EQ(longer.page, inEuros);
}

TEST(ButtonFile, OddLinesAreDecodedWithoutComplaint)
{
    // Each case puts one line into an otherwise full file and checks the field it lands on.
    const std::string forty(40, '9');
    // One text is tried both as a flag and as a background, since the two follow the same rule.
    struct Case
    {
        std::string line;
        bool flag;             // single-item line 9, Shipping
        Background background; // single-item line 13
    };
    // Only the exact text 1 gives true or White. The line is compared as text and not read as a
    // number, which is why 01 and a 1 with a blank beside it fall to false and Black.
    const Case flagsAndBackgrounds[] = {
        {"1", true, Background::White},
        {"1 ", false, Background::Black},
        {" 1", false, Background::Black},
        {"yes", false, Background::Black},
        {"0", false, Background::Black},
        {"2", false, Background::Black},
        {"", false, Background::Black},
        {"01", false, Background::Black},
    };
    SingleItemPage before = filled::singleItemA();
    // Set against the fallback values, so that a false or a Black in the result must come from the
    // file and cannot be left over from the page.
    before.shipping = true;
    before.background = Background::White;
    for (const Case& c : flagsAndBackgrounds) {
        std::string file = withLine(savePage(filled::singleItemA()), 9, c.line);
        file = withLine(file, 13, c.line);
        const auto loaded = loadPage(file, before);
        ASSERT_TRUE(loaded.accepted());
        EXPECT_EQ(loaded.page.shipping, c.flag) << '"' << c.line << '"';
        EXPECT_EQ(loaded.page.background, c.background) << '"' << c.line << '"';
    }

    // Image lines that are no code of the page keep the choice the page had.
    for (const std::string line : {"01", "10", "", "0", "7 ", "+1", "x1", "RadioButton24"}) {
        // Image codes are matched exactly, unlike the units below: a plus sign, a leading zero or
        // a blank after the digit makes the line no code. 10 is none on the cart page, though the
        // subscription page has it. The choice kept is that of the page loaded over, not the one
        // that was in the file before the line was replaced.
        const auto loaded
            = loadPage(withLine(savePage(filled::cartA()), 8, line), CartPage::startUp());
        ASSERT_TRUE(loaded.accepted());
        EXPECT_EQ(loaded.page.image, CartPage::startUp().image) << '"' << line << '"';
    }
    // The codes do not follow the numbers in the control names: 1 is RadioButton24 and 6 is
    // RadioButton23.
    for (const auto& [line, control] : std::vector<std::pair<std::string, std::string>>{
             {"1", "RadioButton24"}, {"6", "RadioButton23"}}) {
        const auto loaded = loadPage(withLine(savePage(filled::cartA()), 8, line), filled::cartA());
        EXPECT_EQ(loaded.page.image.control, control);
    }
    const auto tenOnSubscription = loadPage(
        withLine(savePage(filled::subscriptionA()), 19, "10"), SubscriptionPage::startUp());
    EXPECT_EQ(tenOnSubscription.page.image.control, "RadioButton22");

    // Unit positions are read leniently; the same rule holds on all three unit lines.
    const std::pair<std::string, PeriodUnit> units[] = {
        {"-1", PeriodUnit::None},
        {"0", PeriodUnit::Blank},
        {"4", PeriodUnit::Years},
        {" 3", PeriodUnit::Months},
        {"2x", PeriodUnit::Weeks},
        {"-1 ", PeriodUnit::Days}, // the sign counts only at the end of the line
        {"-2", PeriodUnit::None},
        {"9", PeriodUnit::None},
        {"5x", PeriodUnit::None},
        {"+3", PeriodUnit::Months},
        {"$2", PeriodUnit::Weeks},
        {"0x3", PeriodUnit::Months},
        {"0X4", PeriodUnit::Years},
        {"x1", PeriodUnit::Days},
        {"X1", PeriodUnit::Days},
        {"$a", PeriodUnit::None}, // hexadecimal ten
        {"0x1g", PeriodUnit::Days},
        {"", PeriodUnit::Blank},
        {"   ", PeriodUnit::Blank},
        {"-", PeriodUnit::Blank},
        {"+", PeriodUnit::Blank},
        {"$", PeriodUnit::Blank},
        {"0x", PeriodUnit::Blank},
        {"-0", PeriodUnit::Blank},
        {"--1", PeriodUnit::Blank},
        {"-$1", PeriodUnit::Blank},
        {"abc", PeriodUnit::Blank},
        {"\t3", PeriodUnit::Blank}, // only spaces are skipped
        {"3.0", PeriodUnit::Months},
        {forty, PeriodUnit::None},
        {"-" + forty, PeriodUnit::None},
        {forty + "x", PeriodUnit::None},
        {"0x" + std::string(40, 'f'), PeriodUnit::None},
        {std::string(40, '0') + "2", PeriodUnit::Weeks},
        {std::string(38, '0') + "-1", PeriodUnit::Blank},
    };
    // Leading spaces are skipped, then a plus sign or a hexadecimal prefix ($, x or 0x) may come,
    // and digits count up to the first other character. 0x1g gives 1, Days; 5x gives 5, which is
    // past Years at 4 and so None. Without a digit the value is 0, Blank. A minus counts only if
    // the digits reach the end of the line. Forty nines overflow and give None, while forty zeros
    // before a 2 do no harm.
    for (const auto& [line, unit] : units) {
        std::string file = savePage(filled::subscriptionA());
        // Each round works on the result of the one before, so the file ends up with the same text
        // on its three unit lines.
        for (std::size_t number : {7, 10, 13})
            file = withLine(file, number, line);
        const auto loaded = loadPage(file, SubscriptionPage::startUp());
        ASSERT_TRUE(loaded.accepted());
        EXPECT_EQ(loaded.page.trial1Unit, unit) << '"' << line << '"';
        EXPECT_EQ(loaded.page.trial2Unit, unit) << '"' << line << '"';
        EXPECT_EQ(loaded.page.regularUnit, unit) << '"' << line << '"';
    }
}

TEST(ButtonFile, LfOnlyAndCrOnlyFilesLoadLikeCrLfOnes)
{
    // The filled pages hold no line breaks in their values, so replacing CR LF touches nothing but
    // the line ends.
    for (const std::string lineEnd : {"\n", "\r"}) {
        const auto single = loadPage(
            replaceAll(savePage(filled::singleItemA()), "\r\n", lineEnd), SingleItemPage{});
        // Starting from a default page, the fields can only match if they were read from the
        // changed file.
        EXPECT_EQ(single.page, filled::singleItemA());
        const auto subscription = loadPage(
            replaceAll(savePage(filled::subscriptionA()), "\r\n", lineEnd), SubscriptionPage{});
        EXPECT_EQ(subscription.page, filled::subscriptionA());
        const auto cart
            = loadPage(replaceAll(savePage(filled::cartA()), "\r\n", lineEnd), CartPage{});
        EXPECT_EQ(cart.page, filled::cartA());
    }
    // Files whose last line has no line end, or which mix the kinds.
    std::string mixed = savePage(filled::cartA());
    // Takes off the last CR LF, two bytes, so the final line ends with the file.
    mixed.resize(mixed.size() - 2);
    // The line before TS-3 now ends in LF and TS-3 itself in CR, while the rest keep CR LF: the
    // kind of line end has to be found anew at each line.
    mixed = replaceAll(mixed, "\r\nTS-3\r\n", "\nTS-3\r");
    EXPECT_EQ(loadPage(mixed, CartPage{}).page, filled::cartA());
}

TEST(ButtonFile, LongFieldIsSavedWholeAndReadBackCut)
{
    // The change of letter at 4000 lies before the cut, so the 4096 bytes kept must be 4000 times
    // a and 96 times b, which shows that the front of the text is kept.
    const std::string long5000 = std::string(4000, 'a') + std::string(1000, 'b');
    SubscriptionPage page = filled::subscriptionA();
    page.name = long5000;
    page.ownUrl = long5000;
    const std::string bytes = savePage(page);
    // The size is that of the ordinary file with its two short texts taken out and two of 5000
    // bytes put in: saving does not cut.
    EXPECT_EQ(bytes.size(),
        savePage(filled::subscriptionA()).size() - filled::subscriptionA().name.size()
            - filled::subscriptionA().ownUrl.size() + 2 * 5000);
    // The text stands on a single line; it is not split at the length that Load reads.
    EXPECT_NE(bytes.find("\r\n" + long5000 + "\r\n"), std::string::npos);

    const auto loaded = loadPage(bytes, SubscriptionPage{});
    ASSERT_TRUE(loaded.accepted());
    SubscriptionPage expected = filled::subscriptionA();
    // Load keeps 4096 bytes of a line and skips the remaining 904. Were they taken for a line of
    // their own, the fields after the name would be wrong and the comparison would fail.
    expected.name = long5000.substr(0, 4096);
    expected.ownUrl = long5000.substr(0, 4096);
    EXPECT_EQ(loaded.page, expected);
}

TEST(ButtonFile, NulByteEndsTheText)
{
    // A NUL in the middle of the price line: the price keeps what precedes it and every later
    // line is missing.
    std::string bytes = withLine(savePage(filled::singleItemA()), 4,
        "9.\0"s
        "99");
    const auto loaded = loadPage(bytes, SingleItemPage::startUp());
    ASSERT_TRUE(loaded.accepted());
    SingleItemPage expected;
    expected.email = filled::singleItemA().email;
    expected.name = filled::singleItemA().name;
    expected.number = filled::singleItemA().number;
    expected.price = "9.";
    expected.background = Background::Black;
    EXPECT_EQ(loaded.page, expected);

    // A NUL at the very start makes the file empty: a headerless file to the cart page.
    EXPECT_EQ(loadPage("\0"s + savePage(filled::cartA()), CartPage{}).verdict,
        LoadVerdict::SingleItemFile);
}

// Load reads any bytes; what Save writes is known, so that a file picked by mistake (a table, a
// picture, an empty file) can be told apart from a button file, of any page, however its lines
// end and however long its texts are.
TEST(ButtonFile, TellsWhatCannotBeAButtonFile)
{
    // Longer than the 4096 bytes Load keeps of a line, yet something Save writes, so length alone
    // must not count against a file.
    SingleItemPage longName = filled::singleItemA();
    longName.name = std::string(5000, 'n');
    const std::string subscription = savePage(filled::subscriptionA());
    // The header decides which layout the lines are held against. A file without one is measured
    // as a single-item file, so the table is told that it has 3 lines and not 14. An empty line
    // after the subscription layout is a line too many, as only a currency code may stand there.
    // The blank before the 3 is refused although loadPage reads it as Months, because Save writes
    // plain positions.
    const struct
    {
        const char* what;
        std::string bytes;
        std::string why; // empty: it can be a button file
    } cases[] = {
        {"a single-item file", savePage(filled::singleItemA()), ""},
        {"a subscription file", subscription, ""},
        {"a cart file at start-up", savePage(CartPage{}), ""},
        {"LF line ends", replaceAll(subscription, "\r\n", "\n"), ""},
        {"CR line ends", replaceAll(subscription, "\r\n", "\r"), ""},
        {"no line end at the end", subscription.substr(0, subscription.size() - 2), ""},
        {"a text longer than Load reads", savePage(longName), ""},
        {"an empty file", "", "it is empty"},
        {"a picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "it holds a NUL byte"},
        {"a table", "Kind,Name,Price\r\nsingle,Lamp,1.00\r\ncart,Shade,2.00\r\n",
            "it has 3 lines where a single-item button file has 14"},
        {"a line too many", subscription + "\r\n",
            "it has 22 lines where a subscription button file has 21"},
        {"a flag that is no flag", withLine(subscription, 14, "yes"),
            "line 14 is not what a subscription button file holds there"},
        {"a unit read leniently", withLine(subscription, 7, " 3"),
            "line 7 is not what a subscription button file holds there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reason comes back as a clause without the file's name, and an empty one means that
        // nothing speaks against the file.
        EXPECT_EQ(whyNotAButtonFile(c.bytes), c.why);
    }
}

// A page with a currency adds one line after its layout, the ISO code, and loads back with it; a
// program that reads only the layout's lines reads every other field where it always stood. A
// file of today, without that line, loads with no currency, over a page that had one.
TEST(ButtonFile, TheCurrencyIsOneMoreLineAfterTheLayout)
{
    SingleItemPage single = filled::singleItemA();
    SubscriptionPage subscription = filled::subscriptionA();
    CartPage cart = filled::cartA();
    // These three have to be saved before the currencies are set below, since they stand for files
    // without the extra line.
    const std::string singleBefore = savePage(single);
    const std::string subscriptionBefore = savePage(subscription);
    const std::string cartBefore = savePage(cart);
    single.currency = "EUR";
    subscription.currency = "GBP";
    cart.currency = "JPY";

    const struct
    {
        std::string before;
        std::string after;
        std::string code;
    } files[] = {
        {singleBefore, savePage(single), "EUR"},
        {subscriptionBefore, savePage(subscription), "GBP"},
        {cartBefore, savePage(cart), "JPY"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(f.after, f.before + f.code + "\r\n");
        EXPECT_EQ(whyNotAButtonFile(f.after), "");
    }

    // The start-up pages loaded over are in another state, so the currency and the other fields
    // must come from the file.
    EXPECT_EQ(loadPage(files[0].after, SingleItemPage::startUp()).page, single);
    EXPECT_EQ(loadPage(files[1].after, SubscriptionPage::startUp()).page, subscription);
    EXPECT_EQ(loadPage(files[2].after, CartPage::startUp()).page, cart);
    // Here the page loaded over has a currency and the file has none: the missing line reads as
    // empty and clears it, unlike a missing image line, which keeps the choice.
    EXPECT_EQ(loadPage(singleBefore, single).page, filled::singleItemA());
    EXPECT_EQ(loadPage(subscriptionBefore, subscription).page, filled::subscriptionA());
    EXPECT_EQ(loadPage(cartBefore, cart).page, filled::cartA());
    // loadButtonFile is given no page and picks the kind from the bytes. std::get throws if the
    // variant holds another kind, so this checks the choice as well as the contents.
    EXPECT_EQ(std::get<CartPage>(loadButtonFile(files[2].after)), cart);
}
