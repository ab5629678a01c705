#pragma once

#include <QToolButton>

namespace adpage {

// A flat button beside a field ("Add", "Delete", "Browse"): raised only under the mouse, it
// takes the keyboard focus in its turn and answers Space, Enter and Return like a push button.
class FlatButton : public QToolButton
{
    Q_OBJECT

public:
    FlatButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace adpage
