#pragma once

// Small builders for the controls of the generator pages. Every control gets its field's name as
// its object name, so that tests and the image choice (which names a radio button) find it.

#include "generator_ui/ButtonPicture.h"
#include "generator_ui/PageStyle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <initializer_list>

namespace pagewidgets {

inline constexpr const char* ReturnUrlsNote
    = "These are the URLs where a customer is sent after a successful or cancelled purchase.";
inline constexpr const char* ImagePrompt = "Please select an image to use for your order button...";
inline constexpr const char* OwnImageCaption
    = "OR use your own image, Just enter the exact URL to any image on your website:";

template<class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QLineEdit* lineEdit(QWidget* parent, const char* name)
{
    return named(new QLineEdit(parent), name);
}

inline QPushButton* pushButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = named(new QPushButton(QString::fromLatin1(caption), parent), name);
    button->setAutoDefault(false); // Enter is the page's business (makeDefaultButton)
    return button;
}

inline QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption)
{
    return named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

inline QRadioButton* radioButton(QWidget* parent, const char* name, const char* caption = "")
{
    return named(new QRadioButton(QString::fromLatin1(caption), parent), name);
}

inline QGroupBox* groupBox(QWidget* parent, const char* name, const char* title)
{
    auto* box = named(new QGroupBox(QString::fromLatin1(title), parent), name);
    box->setStyle(pageStyle());
    return box;
}

// A caption; with a buddy, clicking the caption's mnemonic focuses that field.
inline QLabel* label(QWidget* parent, const char* text, QWidget* buddy = nullptr)
{
    auto* caption = new QLabel(QString::fromLatin1(text), parent);
    if (buddy)
        caption->setBuddy(buddy);
    return caption;
}

// A passive preview of a preset's button picture, exactly the picture's size: it reacts to
// nothing, the choice is made with the radio button beside it.
inline QLabel* previewPicture(QWidget* parent, const char* name, QSize size, const QString& caption,
    const ButtonPictureStyle& style = ButtonPictureStyle())
{
    return named(new ButtonPictureLabel(size, caption, style, parent), name);
}

// Tight margins and spacing: the pages are laid out for a small fixed window.
inline void compact(QLayout* layout)
{
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
}

// Tab moves through the widgets in the given order.
inline void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace pagewidgets
