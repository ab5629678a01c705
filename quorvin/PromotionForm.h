#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;
class QPushButton;

namespace platform {
class Desktop;
}

namespace generator_ui {

// The promotional window: offers resale rights to the program and opens the offer's web page.
// A tool window, shown without blocking the main window; Escape or the close box hides it.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(platform::Desktop& desktop, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr; // "Click Here For Resale Rights!"

    // Shows the window, or brings it to the front when it is already open.
    void showInFront();

    void FormCreate();
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::Desktop& desktop_;
};

} // namespace generator_ui
