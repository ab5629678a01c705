/*
 * Carries the ad's field values between the window's controls, the AdSettings record and
 * QSettings. The alternative held in field.value picks the branch, and its member pointers say
 * which part of the record is read or written. show and take cast the control without checking it,
 * so a control must first have passed fits for the same field. Values read back from QSettings go
 * through setField, which can refuse them. keepItem and restoreItem cover the fields that
 * isRemembered turns down, under item keys of their own.
 */
#include "tessaly/AdControls.h"

#include "tessaly/ColorSwatch.h"
#include "tessaly/SettingsKeys.h"

#include "fields/Overloaded.h"
#include "platform/LineBreaks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStringList>

#include <utility>

namespace adpage {
namespace {

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The length is passed along, so a zero byte inside the text does not end it.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An unchecked cast: the caller names the widget type that belongs to the field's alternative, and
// a wrong one is undefined behaviour.
template<class Widget> Widget* as(const AdControl& control)
{
    return static_cast<Widget*>(control.widget);
}

} // namespace

AdControl::AdControl(QLineEdit* line)
    : widget(line)
{ }

AdControl::AdControl(QPlainTextEdit* box)
    : widget(box)
{ }

AdControl::AdControl(QComboBox* links)
    : widget(links)
{ }

// Of the constructors, this one alone sets tick, which is how fits tells a SwitchedLine from a
// OneLine.
AdControl::AdControl(QLineEdit* line, QCheckBox* tick)
    : widget(line)
    , tick(tick)
{ }

// Keeps the pointer, not the text: the string must outlive the control, since show writes through
// it and take reads it.
AdControl::AdControl(ColorSwatch* swatch, std::string* colourText)
    : widget(swatch)
    , colourText(colourText)
{ }

// A null widget fits no field, as qobject_cast gives null for null.
bool AdControls::fits(const AdControl& control, const AdField& field) const
{
    const bool line = qobject_cast<QLineEdit*>(control.widget) != nullptr;
    return std::visit(
        fields::Overloaded{
            [&](OneLine) { return line && !control.tick; },
            [&](MultiLine) { return qobject_cast<QPlainTextEdit*>(control.widget) != nullptr; },
            [&](LinkList) { return qobject_cast<QComboBox*>(control.widget) != nullptr; },
            [&](SwitchedLine) { return line && control.tick; },
            [&](Colour) {
                // The text is required too, because show and take dereference colourText.
                return qobject_cast<ColorSwatch*>(control.widget) != nullptr && control.colourText;
            },
        },
        field.value);
}

void AdControls::show(
    const AdControl& control, const AdField& field, const AdSettings& settings) const
{
    std::visit(
        fields::Overloaded{
            [&](OneLine kind) { as<QLineEdit>(control)->setText(fromUtf8(settings.*kind.text)); },
            [&](MultiLine kind) {
                // The record holds CRLF line ends and the box gets plain ones: "a\r\nb" is shown
                // as "a\nb". take puts the CRLF back.
                QString text = fromUtf8(settings.*kind.text);
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                as<QPlainTextEdit>(control)->setPlainText(text);
            },
            [&](LinkList kind) {
                auto* list = as<QComboBox>(control);
                // Without this, a second show would list the links twice.
                list->clear();
                for (const std::string& link : settings.*kind.links)
                    list->addItem(fromUtf8(link));
            },
            [&](SwitchedLine kind) {
                as<QLineEdit>(control)->setText(fromUtf8(settings.*kind.text));
                control.tick->setChecked(settings.*kind.on);
            },
            [&](Colour kind) {
                // No colour chosen shows as white, as at start.
                const std::string& colour = settings.*kind.text;
                // The text is copied as it stands, so an unchosen colour stays empty in colourText
                // and take does not turn it into white.
                as<ColorSwatch>(control)->setColor(
                    colour.empty() ? QColor(Qt::white) : QColor(QString::fromLatin1(colour)));
                *control.colourText = colour;
            },
        },
        field.value);
}

void AdControls::take(const AdControl& control, const AdField& field, AdSettings& settings) const
{
    std::visit(
        fields::Overloaded{
            [&](OneLine kind) { settings.*kind.text = utf8(as<QLineEdit>(control)->text()); },
            [&](MultiLine kind) {
                settings.*kind.text
                    = utf8(platform::typedTextWithCrLf(*as<QPlainTextEdit>(control)->document()));
            },
            [&](LinkList kind) {
                const auto* list = as<QComboBox>(control);
                std::vector<std::string>& links = settings.*kind.links;
                // The list in the window replaces the record's links, in the same order.
                links.clear();
                for (int i = 0; i < list->count(); ++i)
                    links.push_back(utf8(list->itemText(i)));
            },
            [&](SwitchedLine kind) {
                settings.*kind.text = utf8(as<QLineEdit>(control)->text());
                settings.*kind.on = control.tick->isChecked();
            },
            [&](Colour kind) { settings.*kind.text = *control.colourText; },
        },
        field.value);
}

void AdControls::store(QSettings& stored, const AdField& field, const AdSettings& settings) const
{
    // Null for a field that is not kept as one text, such as a list of links; such a field is
    // skipped.
    const std::string AdSettings::*text = textOf(field);
    if (!text)
        return;
    stored.setValue(settings_keys::fieldKey(field.name), fromUtf8(settings.*text));
    if (const auto* switched = std::get_if<SwitchedLine>(&field.value))
        stored.setValue(settings_keys::switchKey(field.name), settings.*switched->on);
}

// Returns true only when a stored value was found and accepted. Without a stored key the settings
// stay untouched.
bool AdControls::load(const QSettings& stored, const AdField& field, AdSettings& settings) const
{
    const QString key = settings_keys::fieldKey(field.name);
    if (!textOf(field) || !stored.contains(key))
        return false;
    // setField returns the reason for a refusal, so an empty string means success.
    if (!setField(field, settings, utf8(stored.value(key).toString()), ValueSource::Option).empty())
        return false;
    // Compared as text because a bool may come back from the settings as the string "true". A
    // missing key gives an empty string, which counts as off.
    if (const auto* switched = std::get_if<SwitchedLine>(&field.value))
        settings.*switched->on = stored.value(settings_keys::switchKey(field.name)).toString()
            == QLatin1String("true");
    return true;
}

void keepItem(QSettings& stored, const AdSettings& ad)
{
    for (const AdField& field : AdFields) {
        if (fields::isRemembered(field))
            continue;
        const QString key = settings_keys::itemKey(field.name);
        // The list branch must end with continue: textOf has no member to give for a list, and the
        // line below dereferences it.
        if (const auto links = linksOf(field)) {
            QStringList list;
            for (const std::string& link : ad.*links)
                list << fromUtf8(link);
            // An empty list is written too, so it replaces the links of an earlier save.
            stored.setValue(key, list);
            continue;
        }
        stored.setValue(key, fromUtf8(ad.*textOf(field)));
        if (const auto* switched = std::get_if<SwitchedLine>(&field.value))
            stored.setValue(settings_keys::itemSwitchKey(field.name), ad.*switched->on);
    }
}

void restoreItem(const QSettings& stored, AdSettings& ad)
{
    for (const AdField& field : AdFields) {
        const QString key = settings_keys::itemKey(field.name);
        if (fields::isRemembered(field) || !stored.contains(key))
            continue;
        // Each field is tried on a copy and taken whole or not at all: if the second of three
        // stored links is refused, ad keeps the links it had.
        AdSettings taken = ad;
        bool took = true;
        if (const auto links = linksOf(field)) {
            (taken.*links).clear();
            // After one refusal the remaining links are not tried. A stored empty list refuses
            // nothing and so empties the links.
            for (const QString& link : stored.value(key).toStringList())
                took = took && setField(field, taken, utf8(link), ValueSource::Option).empty();
        } else {
            took = setField(field, taken, utf8(stored.value(key).toString()), ValueSource::Option)
                       .empty();
            if (const auto* switched = std::get_if<SwitchedLine>(&field.value))
                taken.*switched->on
                    = stored.value(settings_keys::itemSwitchKey(field.name)).toString()
                    == QLatin1String("true");
        }
        if (took)
            ad = std::move(taken);
    }
}

} // namespace adpage
