#include "adpage/SourceCodeForm.h"

#include "adpage/SkyButton.h"
#include "adpage/WindowFont.h"

#include "platform/Desktop.h"
#include "platform/HandlerGuard.h"
#include "platform/TabOrder.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWindow>

namespace adpage {
namespace {

constexpr QPoint OuterTopLeft{219, 170};
constexpr QSize OuterSize{707, 400};
// The client area inside a classic sizeable frame (4 pixels each side, a 19-pixel caption);
// fitted to the real frame once the window has one (see showEvent).
constexpr QSize ClassicClientSize{699, 373};

// The text box hands out line breaks as paragraph separators; the page's own are CR LF.
QString withCrLf(QString text)
{
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

} // namespace

TForm2::TForm2(platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , desktop_(desktop)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Source Code"));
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
    Memo1->setAccessibleName(QStringLiteral("Page source"));

    CHButton1 = new SkyButton(QStringLiteral("Select All"), this);
    CHButton1->setObjectName(QStringLiteral("CHButton1"));
    CHButton1->setGeometry(232, 344, 99, 25);

    CHButton2 = new SkyButton(QStringLiteral("Copy"), this);
    CHButton2->setObjectName(QStringLiteral("CHButton2"));
    CHButton2->setGeometry(368, 344, 97, 25);

    platform::chainTabOrder({Memo1, CHButton2, CHButton1});

    platform::connectClick(CHButton1, desktop_, this, &TForm2::CHButton1Click);
    platform::connectClick(CHButton2, desktop_, this, &TForm2::CHButton2Click);

    move(OuterTopLeft);
    resize(ClassicClientSize);
}

void TForm2::ShowSource(const QString& text)
{
    Memo1->setPlainText(text);
    show();
    raise();
    activateWindow();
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

void TForm2::CHButton2Click()
{
    const QTextCursor cursor = Memo1->textCursor();
    if (!cursor.hasSelection())
        return;
    desktop_.setClipboardText(withCrLf(cursor.selectedText()));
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
        OuterSize.height() - frame.top() - frame.bottom());
}

} // namespace adpage
