#pragma once

#include "buttons/ImageCatalogue.h"
#include "buttons/PageField.h"

#include <QLatin1String>

class QRadioButton;
class QSettings;
class QWidget;

namespace generator_ui {

// The control that shows one field of a page record: a one-line field for a text, a check box
// for a flag, a drop-down list for a period unit, the "White" and "Black" radio buttons for the
// background, and the "Website Button" group, whose radio buttons are the choices, for the
// picture.
struct FieldControl
{
    FieldControl(QWidget* control)
        : widget(control)
    { }
    FieldControl(QRadioButton* white, QRadioButton* black);

    QWidget* widget;
    QRadioButton* black = nullptr;
};

// How the pages' kinds of value show in their controls and are kept in the settings, for the
// field binder. A page's texts are Windows-1252 bytes; the settings keep them as the one-line
// fields show them, and take back only what such a field can hold. A page keeps its remembered
// fields under its own group (settings_keys), and each remembered text also under LastTyped, to
// be offered on a page that kept none: an e-mail address typed on one page comes back on all
// three. A field remembered for its own page alone (the own picture's address: each kind of
// button has a picture of its own) is not offered on another. Flags are kept as true or false, the
// background as White or Black; a period unit and a picture are never kept.
struct PageControls
{
    using Control = FieldControl;

    QLatin1String group; // the page's group of settings

    template<class Page>
    bool fits(const FieldControl& control, const buttons::PageField<Page>& field) const
    {
        Page page;
        return fields::withValue(
            field, page, [&](const auto& value) { return fitsValue(control, value); });
    }
    template<class Page>
    void show(
        const FieldControl& control, const buttons::PageField<Page>& field, const Page& page) const
    {
        fields::withValue(field, page, [&](const auto& value) { showValue(control, value); });
    }
    template<class Page>
    void take(const FieldControl& control, const buttons::PageField<Page>& field, Page& page) const
    {
        const buttons::ImageCatalogue images = buttons::imagesOf(page);
        fields::withValue(field, page, [&](auto& value) { takeValue(control, value, images); });
    }
    template<class Page>
    void store(QSettings& settings, const buttons::PageField<Page>& field, const Page& page) const
    {
        fields::withValue(field, page, [&](const auto& value) {
            storeValue(settings, field.name, !fields::isOwnRecordOnly(field), value);
        });
    }
    template<class Page>
    bool load(const QSettings& settings, const buttons::PageField<Page>& field, Page& page) const
    {
        return fields::withValue(field, page, [&](auto& value) {
            return loadValue(settings, field.name, !fields::isOwnRecordOnly(field), value);
        });
    }

private:
    static bool fitsValue(const FieldControl& control, const std::string&);
    static bool fitsValue(const FieldControl& control, bool);
    static bool fitsValue(const FieldControl& control, buttons::PeriodUnit);
    static bool fitsValue(const FieldControl& control, buttons::Background);
    static bool fitsValue(const FieldControl& control, const buttons::ImageChoice&);

    static void showValue(const FieldControl& control, const std::string& text);
    static void showValue(const FieldControl& control, bool flag);
    static void showValue(const FieldControl& control, buttons::PeriodUnit unit);
    static void showValue(const FieldControl& control, buttons::Background background);
    static void showValue(const FieldControl& control, const buttons::ImageChoice& choice);

    static void takeValue(const FieldControl& control, std::string& text, buttons::ImageCatalogue);
    static void takeValue(const FieldControl& control, bool& flag, buttons::ImageCatalogue);
    static void takeValue(
        const FieldControl& control, buttons::PeriodUnit& unit, buttons::ImageCatalogue);
    static void takeValue(
        const FieldControl& control, buttons::Background& background, buttons::ImageCatalogue);
    static void takeValue(
        const FieldControl& control, buttons::ImageChoice& choice, buttons::ImageCatalogue images);

    // `shared`: a text offered on the pages that keep none (LastTyped).
    void storeValue(
        QSettings& settings, std::string_view name, bool shared, const std::string& text) const;
    void storeValue(QSettings& settings, std::string_view name, bool shared, bool flag) const;
    void storeValue(QSettings& settings, std::string_view name, bool shared,
        buttons::Background background) const;
    void storeValue(QSettings&, std::string_view, bool, buttons::PeriodUnit) const { }
    void storeValue(QSettings&, std::string_view, bool, const buttons::ImageChoice&) const { }

    bool loadValue(
        const QSettings& settings, std::string_view name, bool shared, std::string& text) const;
    bool loadValue(const QSettings& settings, std::string_view name, bool shared, bool& flag) const;
    bool loadValue(const QSettings& settings, std::string_view name, bool shared,
        buttons::Background& background) const;
    bool loadValue(const QSettings&, std::string_view, bool, buttons::PeriodUnit&) const
    {
        return false;
    }
    bool loadValue(const QSettings&, std::string_view, bool, buttons::ImageChoice&) const
    {
        return false;
    }
};

} // namespace generator_ui
