#pragma once

#include <QWidget>

#include <initializer_list>

namespace platform {

// Tab moves through the widgets in the given order, from each to the next.
inline void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace platform
