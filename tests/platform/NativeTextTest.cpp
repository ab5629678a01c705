// Names as the system's bytes: every byte string comes back unchanged through the text the
// programs hold, and a terminal is shown control characters and stray bytes as escapes.

#include "platform/NativeText.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NativeText, EveryNameComesBackAsTheSameBytes)
{
    const QByteArray names[] = {
        "plain.csv",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80.csv",   // UTF-8 of one to four bytes
        "caf\xE9.csv",                                     // Windows-1252
        "\xF0\x9F\x98\x80\xFD",                            // a stray byte after a surrogate pair
        "\xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80 \xE2\x82", // a surrogate, overlong, too large, cut
        QByteArray("a\0b", 3),
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        EXPECT_EQ(platform::nativeBytes(platform::fromNativeBytes(name)), name);
    }
    // Two names that a decoder would make one stay two.
    EXPECT_NE(platform::fromNativeBytes("out\xFD"), platform::fromNativeBytes("out\xFE"));
    // Text typed in a field is what Qt makes of it.
    const QString typed = QString::fromUtf8("Caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(platform::nativeBytes(typed), QFile::encodeName(typed));
    EXPECT_EQ(platform::fromNativeBytes(QFile::encodeName(typed)), typed);
}

TEST(NativeText, ShowsControlCharactersAndStrayBytesEscaped)
{
    const struct
    {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"\x1B[2J\a\t\n\r", "\\x1B[2J\\x07\\x09\\x0A\\x0D"},
        {std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
        {"\xC2\x9B"
         "31m \xC2\x85 \xC2\xA0",
            "\\u009B31m \\u0085 \xC2\xA0"},
        {"caf\xE9 \xC3", "caf\\xE9 \\xC3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::shownText(c.bytes), c.shown);
    EXPECT_EQ(platform::shownText(platform::fromNativeBytes("x\xFD\n")), "x\\xFD\\x0A");
}

} // namespace
