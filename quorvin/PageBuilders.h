#pragma once

// The builders of the generator pages: small makers for single controls, and the rows and groups
// that the three pages share. Every control gets its field's name as its object name, so that
// tests and the image choice (which names a radio button) find it.

#include "quorvin/ButtonPicture.h"

#include "buttons/Background.h"
#include "buttons/ImageCatalogue.h"
#include "buttons/ImageChoice.h"

#include <QSize>

#include <initializer_list>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace generator_ui {

// A page's field and the name it goes by: the builders create the control, name it and set the
// field.
template<class Widget> struct Field
{
    Widget*& widget;
    const char* name;
};

template<class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit* lineEdit(QWidget* parent, const char* name);
QPushButton* pushButton(QWidget* parent, const char* name, const char* caption);
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption);
QRadioButton* radioButton(QWidget* parent, const char* name, const char* caption = "");
QGroupBox* groupBox(QWidget* parent, const char* name, const char* title);

// A caption; with a buddy, clicking the caption's mnemonic focuses that field.
QLabel* label(QWidget* parent, const char* text, QWidget* buddy = nullptr);

// Tight margins and spacing: the pages are laid out for a small fixed window.
void compact(QLayout* layout);

// The picture style of the blue order buttons among the presets.
ButtonPictureStyle blueButtonPicture();

// The top row: "quorvin Email Address:" with the field, and the page's "Save" and "Load" at the
// right.
void addEmailRow(
    QVBoxLayout* column, Field<QLineEdit> email, Field<QPushButton> save, Field<QPushButton> load);

// The group "Return URLs": the note, "Success URL:" and "Cancelled URL:".
void addReturnUrls(QVBoxLayout* column, Field<QGroupBox> group, Field<QLineEdit> success,
    Field<QLineEdit> cancelled);

// The group "Item Details" of an item's page: "Item Name/Service:" across the width, under it
// "Item ID / Number:" at the left and "Price of Item / Service:" at the right.
void addItemDetails(QVBoxLayout* column, Field<QGroupBox> group, Field<QLineEdit> name,
    Field<QLineEdit> number, Field<QLineEdit> price);

// The group "Other" of an item's page: the flags one under the other (Shipping, Multiple when the
// page has it, IncludeNote with the note's title beside it), and the order page's colour at the
// right.
void addItemOptions(QVBoxLayout* column, Field<QGroupBox> group, Field<QCheckBox> shipping,
    std::optional<Field<QCheckBox>> multiple, Field<QCheckBox> includeNote,
    Field<QLineEdit> noteTitle, Field<QRadioButton> white, Field<QRadioButton> black);

// One preset of the group "Website Button": its radio button, and the passive preview of the
// service's button picture it stands for, just right of the radio button or just under it.
struct Preset
{
    enum class Picture { Beside, Below };

    // The choice's radio button, named after its entry of the page's image catalogue.
    QRadioButton*& choice;
    Field<QLabel> picture;
    QSize size;
    const char* caption; // lines separated by "\n"
    // What a screen reader says for the choice and its picture: the picture's words, with what
    // tells it from a picture of the same words on the page.
    const char* spoken;
    bool blue = false;
    Picture place = Picture::Beside;
};

// The group "Website Button": the prompt, the presets row by row, and the own image with its
// caption across the width and its address field under it. All choices are children of the
// group, which makes them one exclusive group. The presets, row by row, are the catalogue's
// entries in its order and take their names from it, as does the own image; a page whose presets
// do not match its catalogue stops the program at once. A screen reader names the presets after
// their pictures, the address field after what it holds.
void addWebsiteButton(QVBoxLayout* column, Field<QGroupBox> group,
    buttons::ImageCatalogue catalogue, std::initializer_list<std::initializer_list<Preset>> rows,
    QRadioButton*& ownImage, Field<QLineEdit> ownUrl);

// The page's selected "Website Button" choice, tested in catalogue order; and the selection of a
// choice by its control name, which deselects the others of its group.
buttons::ImageChoice selectedImage(const QWidget* page, buttons::ImageCatalogue catalogue);
void selectImage(QWidget* page, const buttons::ImageChoice& choice);

// The order page's colour: the caption "Order Page Color..." and the white and black choices,
// made in `group` and placed by the page; and the colour as the page shows it.
QLabel* makeBackgroundPair(QWidget* group, Field<QRadioButton> white, const char* whiteCaption,
    Field<QRadioButton> black, const char* blackCaption);
buttons::Background backgroundOf(const QRadioButton* black);
void showBackground(QRadioButton* white, QRadioButton* black, buttons::Background background);

// The bottom row: "Encrypt Code" (with a description of what it does), "Make Button", the
// page's clear button, and one more button at the right end.
void addBottomRow(QVBoxLayout* column, Field<QCheckBox> encrypt, Field<QPushButton> make,
    Field<QPushButton> clear, const char* clearCaption, Field<QPushButton> last,
    const char* lastCaption);

} // namespace generator_ui
