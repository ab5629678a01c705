#pragma once

class QAbstractButton;
class QWidget;

namespace generator_ui {

// Makes `button` the default button of a page: Enter or Return, with no Shift, Ctrl or Alt held,
// while the focus is in one of the page's fields (line edits, combo boxes) or on one of its check
// boxes or radio buttons, clicks it. Enter while one of the page's push buttons has the focus
// clicks that button instead. Escape is left alone. Only a shown page responds, and only while
// its own widgets have the focus. Call it once the page's widgets have been created.
void makeDefaultButton(QWidget* page, QAbstractButton* button);

// Enter or Return with no Shift, Ctrl or Alt held clicks `button` while it has the focus.
void pressOnEnter(QAbstractButton* button);

} // namespace generator_ui
