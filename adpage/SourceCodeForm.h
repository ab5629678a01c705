#pragma once

#include <QWidget>

class QFrame;
class QPlainTextEdit;

namespace platform {
class Desktop;
}

namespace adpage {

class SkyButton;

// The "Source Code" window: shows a built page in an editable text box and lets the user select
// and copy it. It is created hidden; closing it only hides it, and it never keeps the program
// running on its own.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(platform::Desktop& desktop, QWidget* parent = nullptr);

    QFrame* Bevel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    SkyButton* CHButton1 = nullptr; // "Select All"
    SkyButton* CHButton2 = nullptr; // "Copy"

    // Replaces the text box's text with the page and shows the window without blocking, in
    // front of the others.
    void ShowSource(const QString& text);

    // The text box's text with CR LF line breaks, as it would be copied.
    QString sourceText() const;

    void CHButton1Click(); // "Select All"
    void CHButton2Click(); // "Copy"

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Desktop& desktop_;
    bool outerSizeFitted_ = false;
};

} // namespace adpage
