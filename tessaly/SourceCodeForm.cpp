#include "tessaly/SourceCodeForm.h"

#include "tessaly/PageText.h"
#include "tessaly/PreviewPage.h"
#include "tessaly/SettingsKeys.h"
#include "tessaly/SkyButton.h"
#include "tessaly/WindowFont.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/FindingTranslation.h"
#include "platform/HandlerGuard.h"
#include "platform/LineBreaks.h"
#include "platform/TabOrder.h"
#include "text/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace adpage {
namespace {

constexpr QPoint OuterTopLeft{219, 170};
// The row under the buttons that says where the page was written makes the window 26 pixels
// taller than the text box and buttons alone.
constexpr QSize OuterSize{707, 426};
// The client area inside a classic sizeable frame (4 pixels each side, a 19-pixel caption);
// fitted to the real frame once the window has one (see showEvent).
constexpr QSize ClassicClientSize{699, 399};
// The findings list lies under the row that says where the page went, in room the window gains
// only while it is shown, so the page's text box, the buttons and that row keep their places.
constexpr QRect FindingsGeometry{8, 402, 681, 89};
constexpr int FindingsRoom = 97;

// The page line a list item goes to; 0 for none.
constexpr int LineRole = Qt::UserRole;

QString findingLabel(const Finding& finding, const PageEncoding& encoding)
{
    QString label = finding.severity() == Finding::Severity::Warning ? TForm2::tr("Warning")
                                                                     : TForm2::tr("Note");
    if (finding.pageLine > 0)
        label += TForm2::tr(", line %1").arg(finding.pageLine);
    else if (finding.templateLine > 0)
        label += TForm2::tr(", template line %1").arg(finding.templateLine);
    return label + QStringLiteral(": ")
        + platform::translatedFinding(pageText(finding.text, findingsEncoding(encoding)));
}

} // namespace

TForm2::TForm2(platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , desktop_(desktop)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Source Code"));
    setFont(windowFont());
    // Only the main window's closing ends the program; this one just hides.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Fixed places: the controls keep their place and size when the window is resized.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, 697, 337);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 681, 321);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(tr("Page source"));

    CHButton1 = new SkyButton(tr("Select All"), this);
    CHButton1->setObjectName(QStringLiteral("CHButton1"));
    CHButton1->setGeometry(232, 344, 99, 25);

    CHButton2 = new SkyButton(tr("Copy"), this);
    CHButton2->setObjectName(QStringLiteral("CHButton2"));
    CHButton2->setGeometry(368, 344, 97, 25);

    PreviewButton = new SkyButton(tr("Preview"), this);
    PreviewButton->setObjectName(QStringLiteral("PreviewButton"));
    PreviewButton->setGeometry(502, 344, 99, 25);
    PreviewButton->setEnabled(false);

    SaveAsButton = new SkyButton(tr("Save As..."), this);
    SaveAsButton->setObjectName(QStringLiteral("SaveAsButton"));
    SaveAsButton->setGeometry(96, 344, 99, 25);

    FindingsList = new QListWidget(this);
    FindingsList->setObjectName(QStringLiteral("FindingsList"));
    FindingsList->setAccessibleName(tr("Findings"));
    FindingsList->setGeometry(FindingsGeometry);
    FindingsList->setIconSize(QSize(16, 16));
    FindingsList->hide();
    connect(FindingsList, &QListWidget::itemClicked, this, &TForm2::FindingsListChoose);
    connect(FindingsList, &QListWidget::itemActivated, this, &TForm2::FindingsListChoose);

    // Read-only but selectable, so that the path can be copied; empty until a page is built.
    PageLocationLabel = new QLabel(tr("Page written to:"), this);
    PageLocationLabel->setObjectName(QStringLiteral("PageLocationLabel"));
    PageLocationLabel->setGeometry(8, 376, 104, 17);
    PageLocation = new QLineEdit(this);
    PageLocation->setObjectName(QStringLiteral("PageLocation"));
    PageLocation->setReadOnly(true);
    PageLocation->setGeometry(112, 374, 577, 21);
    PageLocationLabel->setBuddy(PageLocation);

    platform::chainTabOrder(
        {Memo1, CHButton2, CHButton1, PreviewButton, SaveAsButton, PageLocation, FindingsList});

    platform::connectClick(CHButton1, desktop_, this, &TForm2::CHButton1Click);
    platform::connectClick(CHButton2, desktop_, this, &TForm2::CHButton2Click);
    platform::connectClick(PreviewButton, desktop_, this, &TForm2::PreviewButtonClick);
    platform::connectClick(SaveAsButton, desktop_, this, &TForm2::SaveAsButtonClick);

    move(OuterTopLeft);
    resize(ClassicClientSize);
}

void TForm2::ShowSource(
    const QString& text, const std::vector<Finding>& findings, const PageEncoding& encoding)
{
    encoding_ = encoding;
    pageBytes_.clear();
    separatorLines_.clear();
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n')))
            ++line;
        else if (c == QChar::ParagraphSeparator)
            separatorLines_.push_back(line);
    }
    Memo1->setPlainText(text);
    Memo1->setExtraSelections({});
    showFindings(findings);
    show();
    raise();
    activateWindow();
}

void TForm2::showPage(
    std::string_view page, const PageEncoding& encoding, const std::vector<Finding>& findings)
{
    ShowSource(pageText(page, encoding), findings, encoding);
    pageBytes_.assign(page);
}

void TForm2::showPageLocation(const QString& path, bool written)
{
    PageLocationLabel->setText(written ? tr("Page written to:") : tr("Page not written:"));
    PageLocation->setText(platform::fullPath(path));
    PageLocation->setCursorPosition(0);
    writtenPage_ = written ? path : QString();
    PreviewButton->setEnabled(written);
}

QString TForm2::sourceText() const
{
    QString text = Memo1->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void TForm2::CHButton1Click()
{
    Memo1->setFocus(Qt::OtherFocusReason);
    Memo1->selectAll();
}

void TForm2::setItemName(const QString& name)
{
    itemName_ = name;
}

void TForm2::CHButton2Click()
{
    const QTextCursor cursor = Memo1->textCursor();
    desktop_.setClipboardText(
        cursor.hasSelection() ? platform::selectionWithCrLf(cursor.selectedText()) : sourceText());
}

QString TForm2::previewPath() const
{
    return desktop_.privateTempFolder() + QStringLiteral("tessaly-preview.html");
}

void TForm2::PreviewButtonClick()
{
    if (writtenPage_.isEmpty())
        return;
    // The page at a phone's width and at a desktop's, side by side, from a small page of frames
    // in the user's own temporary folder.
    const QString preview = previewPath();
    const QByteArray html
        = previewPage(QUrl::fromLocalFile(QFileInfo(writtenPage_).absoluteFilePath())
                          .toString(QUrl::FullyEncoded))
              .toUtf8();
    try {
        platform::writeFileAtomically(preview, std::string_view(html.constData(), html.size()));
    } catch (const platform::Error& error) {
        throw platform::explained(error, preview);
    }
    desktop_.open(preview, this, [this, page = writtenPage_] {
        desktop_.message(this,
            tr("No web browser could be started to show the page. Open this file in "
               "your browser:\n%1")
                .arg(QDir::toNativeSeparators(page)),
            tr("Preview"), platform::MessageIcon::Warning);
    });
}

void TForm2::SaveAsButtonClick()
{
    platform::FileDialogOptions options;
    options.filter = tr("HTML files (*.html *.htm);;All files (*)");
    options.defaultSuffix = QStringLiteral("html");
    QString folder = desktop_.settings().value(settings_keys::SaveAsFolder).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = writtenPage_.isEmpty() ? QString() : QFileInfo(writtenPage_).absolutePath();
    if (!folder.isEmpty())
        options.initialPath = folder + QLatin1Char('/');
    if (!itemName_.isEmpty())
        options.initialPath += QString::fromStdString(text::fileNamePart(itemName_.toStdString()))
            + QStringLiteral(".html");
    const std::optional<QString> path = desktop_.saveFileName(this, options);
    if (!path)
        return;
    // The page as built, byte for byte; once the user has edited it, the text shown, in the
    // page's encoding.
    const bool edited = Memo1->document()->isModified() || pageBytes_.empty();
    try {
        platform::writeFileAtomically(
            *path, edited ? adpage::pageBytes(sourceText(), encoding_) : pageBytes_);
    } catch (const platform::Error& error) {
        throw platform::explained(error, *path);
    }
    QSettings& stored = desktop_.settings();
    stored.setValue(settings_keys::SaveAsFolder, QFileInfo(*path).absolutePath());
    stored.sync();
}

void TForm2::showFindings(const std::vector<Finding>& findings)
{
    FindingsList->clear();
    const bool wasShown = !FindingsList->isHidden();
    const bool show = !findings.empty();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QIcon note = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    for (const Finding& finding : findings) {
        auto* item
            = new QListWidgetItem(finding.severity() == Finding::Severity::Warning ? warning : note,
                findingLabel(finding, encoding_));
        item->setData(LineRole, static_cast<int>(finding.pageLine));
        item->setToolTip(item->text());
        FindingsList->addItem(item);
    }
    FindingsList->setHidden(!show);
    // The window grows by the list's room while there are findings, and gives it back after.
    if (show != wasShown)
        resize(width(), height() + (show ? FindingsRoom : -FindingsRoom));
}

void TForm2::FindingsListChoose(QListWidgetItem* item)
{
    if (item)
        goToLine(item->data(LineRole).toInt());
}

void TForm2::goToLine(int line)
{
    // Each separator on an earlier line put one more line into the text box.
    const auto before = std::lower_bound(separatorLines_.begin(), separatorLines_.end(), line)
        - separatorLines_.begin();
    const QTextBlock block = Memo1->document()->findBlockByNumber(line - 1 + int(before));
    if (line < 1 || !block.isValid())
        return;
    QTextCursor cursor(block);
    Memo1->setTextCursor(cursor);
    Memo1->centerCursor();
    // The line is marked without selecting it, so "Copy" still copies only what the user chose.
    QTextEdit::ExtraSelection mark;
    mark.cursor = cursor;
    mark.format.setBackground(palette().color(QPalette::Highlight).lighter(170));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    Memo1->setExtraSelections({mark});
}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once the window system has framed the window, size it so that frame and all measure the
    // window's outer size.
    if (outerSizeFitted_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(OuterSize.width() - frame.left() - frame.right(),
        OuterSize.height() - frame.top() - frame.bottom()
            + (FindingsList->isHidden() ? 0 : FindingsRoom));
}

} // namespace adpage
