#pragma once

#include "listing/AdSettings.h"

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSettings;
class QWidget;

namespace adpage {

class ColorSwatch;

// What shows one field of the ad in the main window: a one-line field; the description's box;
// the list of picture links; a one-line field and the check box it ticks; or a colour swatch and
// the colour text the window keeps beside it (empty until a colour is chosen, which a swatch
// cannot show).
struct AdControl
{
    AdControl(QLineEdit* line);
    AdControl(QPlainTextEdit* box);
    AdControl(QComboBox* links);
    AdControl(QLineEdit* line, QCheckBox* tick);
    AdControl(ColorSwatch* swatch, std::string* colourText);

    QWidget* widget;
    QCheckBox* tick = nullptr;
    std::string* colourText = nullptr;
};

// How the ad's kinds of value show in the window's controls and are kept in the settings, for
// the field binder. The window's texts take any character and are UTF-8 in the record; the
// settings keep them under the field's name (settings_keys), and a line that ticks a check box
// keeps the box beside it. A stored value is taken back as a command option's would be, and
// refused where that would be refused. A list of links is never kept: it belongs to one item.
struct AdControls
{
    using Control = AdControl;

    bool fits(const AdControl& control, const AdField& field) const;
    void show(const AdControl& control, const AdField& field, const AdSettings& settings) const;
    void take(const AdControl& control, const AdField& field, AdSettings& settings) const;
    void store(QSettings& stored, const AdField& field, const AdSettings& settings) const;
    bool load(const QSettings& stored, const AdField& field, AdSettings& settings) const;
};

// The item being written (the fields that belong to one item: its name, description, picture
// links, background image) into the settings and back, so that closing the program loses nothing
// typed. A stored value is taken back as a command option's would be; one that would be refused
// leaves its field as it was.
void keepItem(QSettings& stored, const AdSettings& ad);
void restoreItem(const QSettings& stored, AdSettings& ad);

} // namespace adpage
