#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Desktop;
}

namespace generator_ui {

// The result window: shows the final code of a "Make Button" press, copies it to the clipboard
// or opens it as a test page in the browser. Shown modally; closing it only hides it, whether by
// "Close", the close box or Escape, and hiding deletes the test page.
class TResultForm : public QDialog
{
    Q_OBJECT

public:
    explicit TResultForm(platform::Desktop& desktop, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* ResultBox = nullptr;
    QPushButton* Button1 = nullptr;      // "Copy All"
    QPushButton* Button2 = nullptr;      // "Test"
    QPushButton* CloseButton = nullptr;  // "Close"
    QListWidget* FindingsList = nullptr; // what the button check found, under the code; hidden
                                         // when it found nothing

    // Lists the check's findings under the code, one line each, or hides the list when there
    // are none.
    void setFindings(const QStringList& findings);

    // Replaces the code text; codeText() gives it back exactly, character for character.
    void setCodeText(const QString& text);
    QString codeText() const;

    // The test page: the user's private temporary folder followed by "quorvin.html".
    QString GetTempFile();

    void FormCreate();
    void Button1Click();     // "Copy All"
    void Button2Click();     // "Test"
    void CloseButtonClick(); // "Close"
    void FormHide();         // deletes the test page, silently when it cannot

protected:
    void hideEvent(QHideEvent* event) override;

private:
    platform::Desktop& desktop_;
};

} // namespace generator_ui
