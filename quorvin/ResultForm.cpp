#include "quorvin/ResultForm.h"

#include "platform/Files.h"
#include "platform/HandlerGuard.h"
#include "platform/Placement.h"
#include "platform/Text.h"
#include "quorvin/DefaultButton.h"
#include "quorvin/DialogFont.h"

#include <QFile>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace generator_ui {
namespace {

// The code box gives room to the list of findings under it when the check found something.
constexpr int CodeHeightWithFindings = 200;

} // namespace

TResultForm::TResultForm(platform::Desktop& desktop, QWidget* parent)
    : QDialog(parent)
    , desktop_(desktop)
{
    setObjectName(QStringLiteral("ResultForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Here's your generated code..."));
    setUpDialogWindow(this, 282, 326);

    Label1 = new QLabel(tr("Your Button's Code:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 4, std::max(94, Label1->sizeHint().width()), 18);

    ResultBox = new QPlainTextEdit(this);
    ResultBox->setObjectName(QStringLiteral("ResultBox"));
    ResultBox->setGeometry(4, 24, 273, 278);
    ResultBox->setReadOnly(true);
    ResultBox->setAccessibleName(tr("Generated code"));
    // Read-only, yet the keyboard can still move through the text and select it.
    ResultBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // A fixed-pitch font: the first of these families that the system has. It is looked up only
    // when the box is first laid out, not while the program starts.
    QFont fixed = dialogFont();
    fixed.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"),
        QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    ResultBox->setFont(fixed);
    ResultBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines break at blanks where they can; the scrambled code has none and breaks anywhere.
    ResultBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ResultBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResultBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    FindingsList = new QListWidget(this);
    FindingsList->setObjectName(QStringLiteral("FindingsList"));
    FindingsList->setGeometry(
        4, 24 + CodeHeightWithFindings + 2, 273, 278 - CodeHeightWithFindings - 2);
    FindingsList->setAccessibleName(tr("What the button check found"));
    FindingsList->setWordWrap(true);
    FindingsList->hide();

    const auto makeButton = [this](const char* name, const char* caption, int left) {
        auto* button = new QPushButton(tr(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 304, 89, 20);
        button->setAutoDefault(false);
        pressOnEnter(button);
        return button;
    };
    Button1 = makeButton("Button1", QT_TR_NOOP("Copy All"), 4);
    Button2 = makeButton("Button2", QT_TR_NOOP("Test"), 96);
    CloseButton = makeButton("CloseButton", QT_TR_NOOP("Close"), 188);
    platform::connectClick(Button1, desktop_, this, &TResultForm::Button1Click);
    platform::connectClick(Button2, desktop_, this, &TResultForm::Button2Click);
    platform::connectClick(CloseButton, desktop_, this, &TResultForm::CloseButtonClick);

    FormCreate();
}

void TResultForm::FormCreate()
{
    platform::placeCentredOnce(this, desktop_.primaryScreenSize());
}

void TResultForm::setFindings(const QStringList& findings)
{
    FindingsList->clear();
    FindingsList->addItems(findings);
    FindingsList->setVisible(!findings.isEmpty());
    ResultBox->resize(273, findings.isEmpty() ? 278 : CodeHeightWithFindings);
}

void TResultForm::setCodeText(const QString& text)
{
    ResultBox->setPlainText(text);
}

QString TResultForm::codeText() const
{
    // toPlainText() would turn no-break spaces into blanks; the raw text keeps every character,
    // with paragraph separators where the text had line ends.
    QString text = ResultBox->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString TResultForm::GetTempFile()
{
    return desktop_.privateTempFolder() + QStringLiteral("quorvin.html");
}

void TResultForm::Button1Click()
{
    desktop_.setClipboardText(codeText());
    ResultBox->setFocus(Qt::OtherFocusReason);
    ResultBox->selectAll();
}

void TResultForm::Button2Click()
{
    const QString page = GetTempFile();
    platform::writeFileAtomically(page, platform::toWindows1252(codeText()));
    desktop_.open(page, this, [this, page] {
        // While the window is open the page is there all the same: give its path, selected for
        // copying. Hiding the window deleted it.
        if (isVisible()) {
            desktop_.inputBox(this, tr("Test"),
                tr("No web browser could be started. Open this test page in your browser:"), page);
        } else {
            desktop_.message(this, tr("No web browser could be started."), tr("Test"),
                platform::MessageIcon::Warning);
        }
    });
}

void TResultForm::CloseButtonClick()
{
    close();
}

void TResultForm::FormHide()
{
    try {
        QFile::remove(GetTempFile());
    } catch (...) {
        // No private folder: there is no test page to delete either.
    }
}

void TResultForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Minimising hides the window too (spontaneously); only a real hide ends the test page.
    if (!event->spontaneous())
        FormHide();
}

} // namespace generator_ui
