#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace platform {
class Desktop;
}

namespace generator_ui {

// The help window: a fixed text on how to use the program, shown modally by "Help".
class THelpForm : public QDialog
{
    Q_OBJECT

public:
    explicit THelpForm(platform::Desktop& desktop, QWidget* parent = nullptr);

    // The text it shows, one line per entry of at most 96 characters.
    static QString helpText();

    QTextEdit* RichEdit1 = nullptr;
    QPushButton* Button1 = nullptr; // "OK"

    void FormCreate();
    void Button1Click();

private:
    platform::Desktop& desktop_;
};

} // namespace generator_ui
