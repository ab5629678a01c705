/*
 * Builds the main window and ties it to the secondary ones: the constructor makes three tab pages,
 * has the build methods fill them and puts Help and Exit over the tab row. Finished markup goes
 * through showResult, which scrambles it if asked and shows it modally. Image choices are found by
 * object name, so the radio buttons must be named as in the catalogue. The constructor may only
 * store the references to the other windows, because GeneratorWindows creates those windows after
 * this one.
 */
#include "generator_ui/MainForm.h"

#include "generator_ui/ButtonPicture.h"
#include "generator_ui/DefaultButton.h"
#include "generator_ui/DialogFont.h"
#include "generator_ui/Form2.h"
#include "generator_ui/HelpForm.h"
#include "generator_ui/PageStyle.h"
#include "generator_ui/ResultForm.h"
#include "generator_ui/WindowPlacement.h"
#include "platform/HandlerGuard.h"
#include "platform/Text.h"

#include "platform/Desktop.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

TMainForm::TMainForm(platform::Desktop& desktop, TResultForm& resultForm, THelpForm& helpForm,
    TForm2& form2, QWidget* parent)
    : QWidget(parent)
    , desktop_(desktop)
    , resultForm_(resultForm)
    , helpForm_(helpForm)
    , form2_(form2)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tarvik's Corvane Generator"));
    setWindowIcon(drawProgramIcon());
    setUpDialogWindow(this, 499, 567);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 499, 567);
    PageControl1->tabBar()->setExpanding(false);
    // Tabs that keep their own width and get no scroll arrows leave the row free from x = 330 on
    // for Help and Exit; dialogFont picks its size so that the captions fit.
    PageControl1->tabBar()->setUsesScrollButtons(false);
    PageControl1->tabBar()->setStyle(pageStyle());

    const auto addPage = [this](const char* name, const char* caption) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        // addTab makes the page a child of the tab widget, which then owns it; that is why it is
        // created without a parent.
        PageControl1->addTab(page, QString::fromLatin1(caption));
        return page;
    };
    TabSheet1 = addPage("TabSheet1", "Single Item Generator");
    TabSheet2 = addPage("TabSheet2", "Subscription Generator");
    TabSheet3 = addPage("TabSheet3", "Shopping Cart");

    buildSingleItemPage();
    buildSubscriptionPage();
    buildCartPage();

    // The window-wide buttons stand over the right end of the tab row, above the page control.
    const auto addWindowButton = [this](const char* name, const char* caption, int left) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 1, 81, 17);
        button->raise();
        pressOnEnter(button);
        return button;
    };
    Button3 = addWindowButton("Button3", "Help", 330);
    // 416 + 81 = 497 keeps the button inside the window's 499 pixels, and Help ends at 330 + 81 =
    // 411, five pixels before it.
    Button4 = addWindowButton("Button4", "Exit", 416);
    platform::connectClick(Button3, desktop_, this, &TMainForm::Button3Click);
    platform::connectClick(Button4, desktop_, this, &TMainForm::Button4Click);
    setTabOrder(PageControl1, Button3);
    setTabOrder(Button3, Button4);

    PageControl1->setCurrentWidget(TabSheet1);
    FormCreate();
}

void TMainForm::FormCreate()
{
    placeCentredOnce(this, desktop_.primaryScreenSize());
}

void TMainForm::showResult(const std::string& markup, bool encrypt)
{
    // Scrambling works on the markup's bytes, so it must come before the conversion to a QString.
    const std::string finalText = encrypt ? scrambler_.scramble(markup) : markup;
    resultForm_.setCodeText(platform::fromAnsi(finalText));
    desktop_.showModal(&resultForm_);
}

// The first checked button in catalogue order wins. A name with no radio button in the window is
// skipped, and with none checked the choice is empty, which selectImage ignores.
buttons::ImageChoice TMainForm::selectedImage(buttons::ImageCatalogue catalogue) const
{
    for (const buttons::ImageEntry& entry : catalogue) {
        const QString name = QString::fromLatin1(entry.control.data(), entry.control.size());
        const auto* radio = findChild<QRadioButton*>(name);
        if (radio && radio->isChecked())
            return buttons::ImageChoice{std::string(entry.control)};
    }
    return buttons::ImageChoice{};
}

void TMainForm::selectImage(const buttons::ImageChoice& choice)
{
    if (choice.control.empty())
        return; // an empty name would match any radio button
    if (auto* radio = findChild<QRadioButton*>(QString::fromStdString(choice.control)))
        radio->setChecked(true); // the group's other choices are cleared by their shared parent
}

void TMainForm::Button3Click()
{
    desktop_.showModal(&helpForm_);
}

void TMainForm::Button4Click()
{
    close(); // the close event ends the program
}

void TMainForm::Button13Click()
{
    form2_.showInFront();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program: nothing is asked or saved, every window goes.
    resultForm_.hide();
    helpForm_.hide();
    form2_.hide();
    event->accept();
    // quit only asks the event loop to end, so this handler still returns normally.
    QCoreApplication::quit();
}
