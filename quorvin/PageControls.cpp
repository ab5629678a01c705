/*
 * Carries the values of a page record between the page's widgets and the settings, with an
 * overload for each kind of value it handles. The header's templates find a field's type and so
 * pick the overload: fitsValue tells whether a control can hold it, showValue and takeValue move
 * it to the widget and back, storeValue and loadValue to the settings and back. Showing and taking
 * cast on trust, so a control has to pass fitsValue first. Texts are Windows-1252 in the record
 * and QString outside it, and are converted at each crossing.
 */
#include "quorvin/PageControls.h"

#include "quorvin/PageBuilders.h"
#include "quorvin/SettingsKeys.h"

#include "buttons/ButtonMoney.h"
#include "platform/FieldText.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>

namespace generator_ui {
namespace {

using buttons::Background;
using buttons::ImageCatalogue;
using buttons::ImageChoice;
using buttons::PeriodUnit;

// The cast is unchecked: a widget of another class than the one fitsValue looked for would be
// undefined behaviour.
template<class Widget> Widget* as(const FieldControl& control)
{
    return static_cast<Widget*>(control.widget);
}

PeriodUnit unitOf(const QComboBox* list)
{
    const int at = list->currentIndex();
    // The row number is taken as the enumerator's value, so the rows must stand in the order of
    // PeriodUnit. With nothing chosen currentIndex is -1, which gives None.
    return at >= 0 && at < list->count() ? static_cast<PeriodUnit>(at) : PeriodUnit::None;
}

} // namespace

FieldControl::FieldControl(QRadioButton* white, QRadioButton* black)
    : widget(white)
    , black(black)
{ }

// A text shows in a one-line field, or in an editable list (the currency) whose text is the
// value, a code chosen with its name taken as the code.
bool PageControls::fitsValue(const FieldControl& control, const std::string&)
{
    const auto* list = qobject_cast<QComboBox*>(control.widget);
    // A list that is not editable is refused because setEditText does nothing on one.
    return qobject_cast<QLineEdit*>(control.widget) != nullptr || (list && list->isEditable());
}
bool PageControls::fitsValue(const FieldControl& control, bool)
{
    return qobject_cast<QCheckBox*>(control.widget) != nullptr;
}
bool PageControls::fitsValue(const FieldControl& control, PeriodUnit)
{
    return qobject_cast<QComboBox*>(control.widget) != nullptr;
}
bool PageControls::fitsValue(const FieldControl& control, Background)
{
    // A set `black` marks the pair of radio buttons; `widget` is then the white one.
    return control.black != nullptr;
}
bool PageControls::fitsValue(const FieldControl& control, const ImageChoice&)
{
    return control.widget != nullptr && control.black == nullptr;
}

void PageControls::showValue(const FieldControl& control, const std::string& text)
{
    // The list is tried first, as the cast to QLineEdit below holds only for a control that is no
    // list.
    if (auto* list = qobject_cast<QComboBox*>(control.widget))
        list->setEditText(platform::fromWindows1252(text));
    else
        as<QLineEdit>(control)->setText(platform::fromWindows1252(text));
}
void PageControls::showValue(const FieldControl& control, bool flag)
{
    as<QCheckBox>(control)->setChecked(flag);
}
void PageControls::showValue(const FieldControl& control, PeriodUnit unit)
{
    as<QComboBox>(control)->setCurrentIndex(buttons::position(unit));
}
void PageControls::showValue(const FieldControl& control, Background background)
{
    showBackground(as<QRadioButton>(control), control.black, background);
}
void PageControls::showValue(const FieldControl& control, const ImageChoice& choice)
{
    selectImage(control.widget, choice);
}

void PageControls::takeValue(const FieldControl& control, std::string& text, ImageCatalogue)
{
    if (const auto* list = qobject_cast<QComboBox*>(control.widget))
        text = buttons::currencyCodeOf(platform::toWindows1252(list->currentText()));
    else
        text = platform::toWindows1252(as<QLineEdit>(control)->text());
}
void PageControls::takeValue(const FieldControl& control, bool& flag, ImageCatalogue)
{
    flag = as<QCheckBox>(control)->isChecked();
}
void PageControls::takeValue(const FieldControl& control, PeriodUnit& unit, ImageCatalogue)
{
    unit = unitOf(as<QComboBox>(control));
}
void PageControls::takeValue(const FieldControl& control, Background& background, ImageCatalogue)
{
    background = backgroundOf(control.black);
}
void PageControls::takeValue(
    const FieldControl& control, ImageChoice& choice, ImageCatalogue images)
{
    // The one overload that needs the catalogue; the others accept it so that the template can
    // call them all alike.
    choice = selectedImage(control.widget, images);
}

void PageControls::storeValue(
    QSettings& settings, std::string_view name, bool shared, const std::string& text) const
{
    const QString shown = platform::fromWindows1252(text);
    settings.setValue(settings_keys::fieldKey(group, name), shown);
    // An empty text leaves LastTyped alone. With "abc" stored on one page and an empty text on
    // another, LastTyped still holds "abc", and the second page loads "abc".
    if (shared && !text.empty())
        settings.setValue(settings_keys::fieldKey(settings_keys::LastTyped, name), shown);
}
void PageControls::storeValue(QSettings& settings, std::string_view name, bool, bool flag) const
{
    settings.setValue(settings_keys::fieldKey(group, name), flag);
}
void PageControls::storeValue(
    QSettings& settings, std::string_view name, bool, Background background) const
{
    // These words must match those loadValue compares with, capitals included.
    settings.setValue(settings_keys::fieldKey(group, name),
        background == Background::Black ? QStringLiteral("Black") : QStringLiteral("White"));
}

bool PageControls::loadValue(
    const QSettings& settings, std::string_view name, bool shared, std::string& text) const
{
    QString stored = settings.value(settings_keys::fieldKey(group, name)).toString();
    // A key never written and one holding an empty text both read as empty, so both fall back to
    // LastTyped.
    if (stored.isEmpty() && shared)
        stored = settings.value(settings_keys::fieldKey(settings_keys::LastTyped, name)).toString();
    // What a one-line field of page text can hold, and nothing else.
    if (stored != platform::windows1252Line(stored))
        return false;
    // Written only after the check, so a refused text leaves the caller's value as it was.
    text = platform::toWindows1252(stored);
    return true;
}
bool PageControls::loadValue(
    const QSettings& settings, std::string_view name, bool, bool& flag) const
{
    const QString stored = settings.value(settings_keys::fieldKey(group, name)).toString();
    // A missing key reads as an empty string and is refused here, as "1" or "TRUE" would be;
    // `flag` then keeps its value.
    if (stored != QLatin1String("true") && stored != QLatin1String("false"))
        return false;
    flag = stored == QLatin1String("true");
    return true;
}
bool PageControls::loadValue(
    const QSettings& settings, std::string_view name, bool, Background& background) const
{
    const QString stored = settings.value(settings_keys::fieldKey(group, name)).toString();
    if (stored == QLatin1String("White"))
        background = Background::White;
    else if (stored == QLatin1String("Black"))
        background = Background::Black;
    else
        return false;
    return true;
}

} // namespace generator_ui
