/*
 * Joins translated paragraphs into one plain text and shows it in a read-only box, in a window of
 * fixed size that closes on Enter, Escape or OK. The constructor builds everything once, the text
 * included, so the language is the one in force at that moment. Closing hides the dialog without
 * deleting it, and the same object can be shown again.
 */
#include "quorvin/HelpForm.h"

#include "platform/HandlerGuard.h"
#include "platform/Placement.h"
#include "quorvin/DefaultButton.h"
#include "quorvin/DialogFont.h"

#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

namespace generator_ui {

namespace {

// Paragraphs of lines of at most 96 characters, each translated whole; the empty entries are the
// empty lines between them.
constexpr const char* HelpParagraphs[] = {
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "Corvane Generator\n"
        "-----------------"),
    "",
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "Corvane Generator writes the code of quorvin order buttons for you, right here on\n"
        "your own computer. There is no need to log in to your quorvin account every time\n"
        "you want a new button for your web site."),
    "",
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "It can also encrypt an order button, so that its details cannot be read at a glance\n"
        "in the source of your page - for instance the address of the page that buyers return\n"
        "to after paying. A buyer who takes the trouble can still read them and change the\n"
        "price, so check the amount of every payment before you send the goods."),
    "",
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "Buttons can be saved to disk and loaded again later, so changing a button you\n"
        "made before takes only a few clicks."),
    "",
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "How to use it: fill in the form just as you would fill in the order-button form\n"
        "in your account on the quorvin web site."),
    "",
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "Tick \"Encrypt Code\" to have the code secured. Use the \"Save\" and \"Load\" buttons\n"
        "to keep a button on disk and to bring it back."),
    "",
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "When you have made a button with \"Make Button\", you can copy its code to the\n"
        "clipboard, or test it in your web browser before you put it on your site."),
    "",
    QT_TRANSLATE_NOOP("generator_ui::THelpForm",
        "----------------------------------------------------------------------\n"
        "Corvane Generator. All rights reserved by its maker.\n"
        "----------------------------------------------------------------------\n"
        "You may not copy, resell or give away this program. It is provided as it is;\n"
        "its maker is not liable for any loss from its use, and does not guarantee that\n"
        "the encryption keeps a button's details secret.\n"
        "----------------------------------------------------------------------\n"
        "Questions and support: see the Corvane Generator web site."),
};

} // namespace

QString THelpForm::helpText()
{
    QStringList lines;
    // Each paragraph is looked up by its exact English text, so one edited in the table shows in
    // English until the catalogue has the new wording. An empty entry skips the lookup and still
    // gives its line: "A", "", "B" become "A\n\nB".
    for (const char* paragraph : HelpParagraphs)
        lines << (*paragraph ? tr(paragraph) : QString());
    return lines.join(QLatin1Char('\n'));
}

THelpForm::THelpForm(platform::Desktop& desktop, QWidget* parent)
    : QDialog(parent)
    , desktop_(desktop)
{
    setObjectName(QStringLiteral("HelpForm"));
    // CustomizeWindowHint turns off the default decorations, so just those named here are asked
    // for; a window of fixed size has no use for a maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Corvane Generator Help"));
    setUpDialogWindow(this, 443, 512);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(4, 12, 437, 465);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    // A text edit paints its background on the viewport, so the role is set there to make the text
    // blend into the window's face.
    RichEdit1->viewport()->setBackgroundRole(QPalette::Button);
    // The line breaks are part of the text. Without wrapping they stay where they are, and a line
    // wider than the box is reached with the scroll bar.
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setPlainText(helpText());
    RichEdit1->setAccessibleName(tr("Help text"));
    RichEdit1->setTabChangesFocus(true);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(172, 480, 97, 25);
    // Return closes the window wherever the focus is, also while reading the text; Escape
    // closes it as the close box does.
    Button1->setDefault(true);
    pressOnEnter(Button1);
    platform::connectClick(Button1, desktop_, this, &THelpForm::Button1Click);

    // Comes last because centring needs the size fixed above.
    FormCreate();
}

void THelpForm::FormCreate()
{
    platform::placeCentredOnce(this, desktop_.primaryScreenSize());
}

void THelpForm::Button1Click()
{
    // Takes the same way as the close box, through the close event, so both end the dialog alike.
    close();
}

} // namespace generator_ui
