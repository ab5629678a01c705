// The binder over a record of three texts in one-line fields: the controls follow the table's
// order, only the remembered fields go into the settings, and only those the settings keep a
// good value of come back.

#include "platform/FieldBinder.h"

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Shop
{
    std::string owner;
    std::string item;
    std::string motto;

    friend bool operator==(const Shop&, const Shop&) = default;
};

using ShopField = fields::Field<Shop, std::string Shop::*>;
constexpr ShopField ShopFields[] = {
    {"Owner", &Shop::owner, "who keeps the shop", fields::Column | fields::Remembered},
    {"Item", &Shop::item, "what is sold"},
    {"Motto", &Shop::motto, "the shop's motto", fields::Remembered},
};

} // namespace

template<> struct fields::FieldTable<Shop>
{
    static constexpr std::span<const ShopField> lines = ShopFields;
};

namespace {

// Texts in one-line fields, kept under "Shop/NAME"; a stored "refused" is one the field refuses.
struct ShopControls
{
    using Control = QLineEdit*;

    bool fits(QLineEdit* field, const ShopField&) const { return field != nullptr; }
    void show(QLineEdit* field, const ShopField& f, const Shop& shop) const
    {
        field->setText(QString::fromStdString(shop.*f.value));
    }
    void take(QLineEdit* field, const ShopField& f, Shop& shop) const
    {
        shop.*f.value = field->text().toStdString();
    }
    void store(QSettings& settings, const ShopField& f, const Shop& shop) const
    {
        settings.setValue(key(f), QString::fromStdString(shop.*f.value));
    }
    bool load(const QSettings& settings, const ShopField& f, Shop& shop) const
    {
        const QString stored = settings.value(key(f)).toString();
        if (!settings.contains(key(f)) || stored == QLatin1String("refused"))
            return false;
        shop.*f.value = stored.toStdString();
        return true;
    }
    static QString key(const ShopField& f)
    {
        return QStringLiteral("Shop/") + QString::fromLatin1(f.name.data(), f.name.size());
    }
};

class FieldBinderTest : public ::testing::Test
{
protected:
    FieldBinderTest() { binder.bind(QStringLiteral("ShopWindow"), {&owner, &item, &motto}); }

    QLineEdit owner, item, motto;
    platform::FieldBinder<Shop, ShopControls> binder;
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("shop.ini")), QSettings::IniFormat};
};

} // namespace

TEST_F(FieldBinderTest, EachFieldIsReadFromAndShownOnItsOwnControl)
{
    owner.setText(QStringLiteral("Ann"));
    item.setText(QStringLiteral("Lamp"));
    motto.setText(QStringLiteral("Light"));
    EXPECT_EQ(binder.read(), (Shop{"Ann", "Lamp", "Light"}));

    binder.show(Shop{"Bo", "Vase", "Clay"});
    EXPECT_EQ(owner.text(), QStringLiteral("Bo"));
    EXPECT_EQ(item.text(), QStringLiteral("Vase"));
    EXPECT_EQ(motto.text(), QStringLiteral("Clay"));
}

TEST_F(FieldBinderTest, OnlyTheRememberedFieldsAreKept)
{
    binder.show(Shop{"Ann", "Lamp", ""});
    binder.remember(settings);
    EXPECT_EQ(settings.allKeys(), (QStringList{"Shop/Motto", "Shop/Owner"}));
    EXPECT_EQ(settings.value("Shop/Owner").toString(), QStringLiteral("Ann"));
    EXPECT_EQ(settings.value("Shop/Motto").toString(), QString());
}

// A field that is not remembered stays as it is even where the settings hold a value of it, and
// so does one whose kept value it refuses.
TEST_F(FieldBinderTest, OnlyRememberedFieldsWithAGoodKeptValueComeBack)
{
    settings.setValue("Shop/Owner", "Ann");
    settings.setValue("Shop/Item", "Lamp");
    settings.setValue("Shop/Motto", "refused");
    binder.show(Shop{"", "typed", "kept"});
    binder.restore(settings);
    EXPECT_EQ(binder.read(), (Shop{"Ann", "typed", "kept"}));
}

// A window that binds too few controls, or one of another kind, is a fault of the program: it
// stops at once and names what is wrong.
TEST(FieldBinderFaults, AWrongBindingStopsTheProgramNamingTheField)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QLineEdit owner, item;
    const auto bind = [](std::initializer_list<QLineEdit*> controls) {
        platform::FieldBinder<Shop, ShopControls> binder;
        binder.bind(QStringLiteral("ShopWindow"), controls);
    };
    EXPECT_DEATH(bind({&owner, &item}), "ShopWindow: 2 controls for 3 fields");
    EXPECT_DEATH(
        bind({&owner, nullptr, &item}), "ShopWindow: the control of Item is of another kind");
}
