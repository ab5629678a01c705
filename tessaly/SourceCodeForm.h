#pragma once

#include "listing/PageEncoding.h"
#include "pagecheck/PageCheck.h"

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace platform {
class Desktop;
}

namespace adpage {

class SkyButton;

// The "Source Code" window: shows a built page in an editable text box and lets the user select
// and copy it, and open the written page in the browser. What the page check found is listed
// under the buttons; the list and the room for it are there only when there are findings. The
// window is created hidden; closing it only hides it, and it never keeps the program running on
// its own.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(platform::Desktop& desktop, QWidget* parent = nullptr);

    QFrame* Bevel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    SkyButton* CHButton1 = nullptr;      // "Select All"
    SkyButton* CHButton2 = nullptr;      // "Copy"
    SkyButton* PreviewButton = nullptr;  // "Preview"
    SkyButton* SaveAsButton = nullptr;   // "Save As..."
    QLabel* PageLocationLabel = nullptr; // "Page written to:" or "Page not written:"
    QLineEdit* PageLocation = nullptr;   // the page file's full path, to select and copy
    QListWidget* FindingsList = nullptr; // the findings; choosing one with a page line goes there

    // Replaces the text box's text with the page and the list with the findings, and shows the
    // window without blocking, in front of the others. The findings quote the page in its
    // encoding.
    void ShowSource(const QString& text, const std::vector<Finding>& findings = {},
        const PageEncoding& encoding = {});

    // ShowSource of a page's bytes: the text box shows them decoded in the page's encoding, and
    // "Save As..." writes them as they are until the text is edited.
    void showPage(
        std::string_view page, const PageEncoding& encoding, const std::vector<Finding>& findings);

    // Shows under the page where its file went, or, while it is not written (writing it failed:
    // the error box says why), which file it goes to. Only a written page is what "Preview"
    // opens; Preview is off while there is none.
    void showPageLocation(const QString& path, bool written);

    // The item the page is for: "Save As..." offers a file named after it.
    void setItemName(const QString& name);

    // The text box's text with CR LF line breaks, as it would be copied.
    QString sourceText() const;

    void CHButton1Click();     // "Select All"
    void CHButton2Click();     // "Copy": the selection, or the whole page when none
    void PreviewButtonClick(); // "Preview"
    // "Save As...": the page to a file the user names, offered as the item's name in the folder
    // last saved into (kept for the next start), else beside the written page.
    void SaveAsButtonClick();

    // The page of "Preview", which shows the written page at two widths.
    QString previewPath() const;

    // Shows the page's line (counted from 1) in the middle of the text box, marked.
    void goToLine(int line);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFindings(const std::vector<Finding>& findings);
    void FindingsListChoose(QListWidgetItem* item);

    platform::Desktop& desktop_;
    bool outerSizeFitted_ = false;
    QString writtenPage_;
    PageEncoding encoding_;
    std::string pageBytes_; // the page shown, while the text box holds it unedited
    // The page line of each paragraph separator (U+2029) in the page: the text box starts a new
    // line at each, which the page's lines do not.
    std::vector<int> separatorLines_;
    QString itemName_;
};

} // namespace adpage
