/*
 * Builds a small tool window with a heading, a read-only offer text and one button, which asks the
 * desktop to open a web address. The constructor lays everything out at fixed places and ends by
 * positioning the window. If no browser starts, the address is offered for copying instead.
 */
#include "quorvin/PromotionForm.h"

#include "platform/HandlerGuard.h"
#include "platform/Placement.h"
#include "quorvin/DefaultButton.h"
#include "quorvin/DialogFont.h"

#include <Settings.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace generator_ui {

namespace {

// The context has to be the full class name, since tr() in the constructor looks the text up under
// it.
constexpr const char* OfferText = QT_TRANSLATE_NOOP("generator_ui::TForm2",
    "Would you like to make money on the Internet? Become a reseller of Corvane Generator "
    "and sell as many copies as you like.\n\n"
    "You keep the whole price of every copy you sell - every sale is all yours.\n\n"
    "Affiliate programmes pay you only a part of each sale. With resale rights the "
    "product is yours to sell, and so is the money.");

// Places a control at its given rectangle, widened about its centre when its text needs more
// room in this font than the rectangle gives.
void placeCentredOn(QWidget* control, const QRect& place)
{
    // A text needing 201 pixels in a place 171 wide at 136 gets the left edge 136 + (171 - 201) /
    // 2 = 121, so it grows equally on both sides. Extra height goes downwards only.
    const int needed = std::max(place.width(), control->sizeHint().width());
    const int height = std::max(place.height(), control->sizeHint().height());
    control->setGeometry(place.left() + (place.width() - needed) / 2, place.top(), needed, height);
}

} // namespace

TForm2::TForm2(platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , desktop_(desktop)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Get Resale Rights!"));
    setUpDialogWindow(this, 432, 265);

    Label1 = new QLabel(tr("Resale Rights"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading(QStringLiteral("Arial Black"));
    heading.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"),
        QStringLiteral("DejaVu Sans")});
    heading.setPointSize(16);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->setAlignment(Qt::AlignCenter);
    // The font must be set before this, because the size hint is measured with it.
    placeCentredOn(Label1, QRect(136, 8, 171, 30));

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(40, 48, 369, 161);
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(tr("Resale rights offer"));
    // Tab moves on to the button instead of being kept by the text box.
    Memo1->setTabChangesFocus(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->viewport()->setBackgroundRole(QPalette::Button);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont offer = dialogFont();
    offer.setPointSize(9);
    offer.setBold(true);
    Memo1->setFont(offer);
    Memo1->setPlainText(tr(OfferText));
    // Alignment belongs to each paragraph, so the whole document is selected and merged. This has
    // to follow setPlainText, which replaces the paragraphs.
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    Button1 = new QPushButton(tr("Click Here For Resale Rights!"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    placeCentredOn(Button1, QRect(136, 224, 169, 25));
    pressOnEnter(Button1);
    platform::connectClick(Button1, desktop_, this, &TForm2::Button1Click);

    FormCreate();
}

void TForm2::FormCreate()
{
    platform::placeCentredOnce(this, desktop_.primaryScreenSize());
}

void TForm2::showInFront()
{
    // show() does nothing for a window already visible, so the two calls after it bring a covered
    // one forward.
    show();
    raise();
    activateWindow();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as its close box does; it only hides.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Other keys, and Escape with a modifier, keep their usual handling.
    QWidget::keyPressEvent(event);
}

void TForm2::Button1Click()
{
    // The length is passed along, so the conversion does not depend on a terminating zero.
    const QString address = QString::fromUtf8(
        settings::ResaleOfferUrl.data(), qsizetype(settings::ResaleOfferUrl.size()));
    // The address is captured by value, so the callback does not depend on this function's local
    // variable.
    desktop_.open(address, this, [this, address] {
        // Give the address, selected for copying.
        desktop_.inputBox(this, windowTitle(),
            tr("No web browser could be started. Open this address in your browser:"), address);
    });
}

} // namespace generator_ui
