#include "quorvin/ButtonTab.h"

#include "quorvin/PageBuilders.h"
#include "quorvin/PageFiles.h"

#include "buttonfile/ButtonFile.h"
#include "buttons/ButtonCheck.h"
#include "buttons/ButtonPage.h"
#include "buttons/ImageCatalogue.h"
#include "platform/Desktop.h"
#include "platform/FieldText.h"
#include "platform/HandlerGuard.h"
#include "platform/Text.h"

#include <Settings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <type_traits>

namespace generator_ui {
namespace {

using buttons::Background;
using buttons::ImageChoice;
using buttons::PeriodUnit;

template<class Widget> Widget* as(const FieldControl& control)
{
    return static_cast<Widget*>(control.widget);
}

// Whether the control is of the kind its field needs.
template<class Value> bool fits(const FieldControl& control)
{
    if constexpr (std::is_same_v<Value, std::string>)
        return qobject_cast<QLineEdit*>(control.widget) != nullptr;
    else if constexpr (std::is_same_v<Value, bool>)
        return qobject_cast<QCheckBox*>(control.widget) != nullptr;
    else if constexpr (std::is_same_v<Value, PeriodUnit>)
        return qobject_cast<QComboBox*>(control.widget) != nullptr;
    else if constexpr (std::is_same_v<Value, Background>)
        return control.black != nullptr;
    else
        return control.widget != nullptr && control.black == nullptr;
}

// The group of a page's values in the settings, and the group of the texts any page stored last.
QString settingsGroup(const buttons::SingleItemPage&)
{
    return QStringLiteral("SingleItem");
}
QString settingsGroup(const buttons::SubscriptionPage&)
{
    return QStringLiteral("Subscription");
}
QString settingsGroup(const buttons::CartPage&)
{
    return QStringLiteral("Cart");
}
const QString AnyPage = QStringLiteral("LastTyped");

QString settingsKey(const QString& group, std::string_view name)
{
    return group + QLatin1Char('/') + QString::fromLatin1(name.data(), qsizetype(name.size()));
}

PeriodUnit unitOf(const QComboBox* list)
{
    const int at = list->currentIndex();
    return at >= 0 && at < list->count() ? static_cast<PeriodUnit>(at) : PeriodUnit::None;
}

} // namespace

FieldControl::FieldControl(QRadioButton* white, QRadioButton* black)
    : widget(white)
    , black(black)
{ }

template<class Page>
ButtonTab<Page>::ButtonTab(PageServices& services, QWidget* parent, const char* objectName)
    : QWidget(parent)
    , services_(services)
    , column_(new QVBoxLayout(this))
{
    setObjectName(QLatin1String(objectName));
    compact(column_);
}

template<class Page> void ButtonTab<Page>::bindFields(std::initializer_list<FieldControl> controls)
{
    const auto fields = buttons::pageFields<Page>;
    if (controls.size() != fields.size())
        qFatal("%s: %zu controls for %zu fields", qPrintable(objectName()), controls.size(),
            fields.size());
    controls_.assign(controls);
    Page page;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        buttons::withValue(fields[i], page, [&](auto& value) {
            if (!fits<std::remove_reference_t<decltype(value)>>(controls_[i]))
                qFatal("%s: the control of %s is of another kind", qPrintable(objectName()),
                    std::string(fields[i].name).c_str());
        });
    }
    writePage(Page::startUp());
}

template<class Page> Page ButtonTab<Page>::readPage() const
{
    Page page;
    const auto fields = buttons::pageFields<Page>;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldControl& control = controls_[i];
        buttons::withValue(fields[i], page, [&](auto& value) {
            using Value = std::remove_reference_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
                value = platform::toWindows1252(as<QLineEdit>(control)->text());
            else if constexpr (std::is_same_v<Value, bool>)
                value = as<QCheckBox>(control)->isChecked();
            else if constexpr (std::is_same_v<Value, PeriodUnit>)
                value = unitOf(as<QComboBox>(control));
            else if constexpr (std::is_same_v<Value, Background>)
                value = backgroundOf(control.black);
            else
                value = selectedImage(control.widget, buttons::imagesOf(page));
        });
    }
    return page;
}

template<class Page> void ButtonTab<Page>::writePage(const Page& page)
{
    const auto fields = buttons::pageFields<Page>;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldControl& control = controls_[i];
        buttons::withValue(fields[i], page, [&](const auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
                as<QLineEdit>(control)->setText(platform::fromWindows1252(value));
            else if constexpr (std::is_same_v<Value, bool>)
                as<QCheckBox>(control)->setChecked(value);
            else if constexpr (std::is_same_v<Value, PeriodUnit>)
                as<QComboBox>(control)->setCurrentIndex(buttons::position(value));
            else if constexpr (std::is_same_v<Value, Background>)
                showBackground(as<QRadioButton>(control), control.black, value);
            else
                selectImage(control.widget, value);
        });
    }
}

template<class Page> void ButtonTab<Page>::savePage()
{
    savePageFile(services_, readPage().name, [this] { return buttonfile::savePage(readPage()); });
}

template<class Page> void ButtonTab<Page>::loadPage()
{
    loadPageFile(services_, *this, &buttonfile::loadPage<Page>);
}

template<class Page> void ButtonTab<Page>::makeButton()
{
    const Page page = readPage();
    // The check only advises: the button is made and shown whatever it finds.
    services_.showResult(buttons::buttonMarkup(page), page.encrypt, buttons::checkButton(page));
}

template<class Page> void ButtonTab<Page>::clearPage()
{
    writePage(Page::cleared());
}

template<class Page> void ButtonTab<Page>::offerResaleRights()
{
    services_.offerResaleRights();
}

template<class Page> void ButtonTab<Page>::rememberSellersValues(QSettings& settings) const
{
    const Page page = readPage();
    const QString group = settingsGroup(page);
    for (const buttons::PageField<Page>& field : buttons::pageFields<Page>) {
        if (!(field.use & buttons::SellersValue))
            continue;
        const QString key = settingsKey(group, field.name);
        buttons::withValue(field, page, [&](const auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                settings.setValue(key, platform::fromWindows1252(value));
                if (!value.empty())
                    settings.setValue(
                        settingsKey(AnyPage, field.name), platform::fromWindows1252(value));
            } else if constexpr (std::is_same_v<Value, bool>) {
                settings.setValue(key, value);
            } else if constexpr (std::is_same_v<Value, Background>) {
                settings.setValue(key,
                    value == Background::Black ? QStringLiteral("Black") : QStringLiteral("White"));
            }
        });
    }
}

template<class Page> void ButtonTab<Page>::restoreSellersValues(const QSettings& settings)
{
    Page page = readPage();
    const QString group = settingsGroup(page);
    for (const buttons::PageField<Page>& field : buttons::pageFields<Page>) {
        if (!(field.use & buttons::SellersValue))
            continue;
        const QString stored = settings.value(settingsKey(group, field.name)).toString();
        buttons::withValue(field, page, [&](auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                QString text = stored;
                if (text.isEmpty())
                    text = settings.value(settingsKey(AnyPage, field.name)).toString();
                // What a one-line field of page text can hold, and nothing else.
                if (text == platform::windows1252Line(text))
                    value = platform::toWindows1252(text);
            } else if constexpr (std::is_same_v<Value, bool>) {
                if (stored == QLatin1String("true") || stored == QLatin1String("false"))
                    value = stored == QLatin1String("true");
            } else if constexpr (std::is_same_v<Value, Background>) {
                if (stored == QLatin1String("White"))
                    value = Background::White;
                else if (stored == QLatin1String("Black"))
                    value = Background::Black;
            }
        });
    }
    writePage(page);
}

template<class Page>
void ButtonTab<Page>::showLink(const char* caption, const char* prompt,
    std::string (*link)(std::string_view email, std::string_view serviceBaseUrl))
{
    services_.desktop().inputBox(window(), QString::fromLatin1(caption),
        QString::fromLatin1(prompt),
        platform::fromWindows1252(link(readPage().email, settings::ServiceBaseUrl)));
}

template class ButtonTab<buttons::SingleItemPage>;
template class ButtonTab<buttons::SubscriptionPage>;
template class ButtonTab<buttons::CartPage>;

} // namespace generator_ui
