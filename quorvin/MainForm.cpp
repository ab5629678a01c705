/*
 * Runs the main window, whose three pages share one scrambler, one result window, the folders for
 * saving and loading and the seller's stored values. The window is itself the PageServices that
 * the pages are given. The seller's values travel between pages through the settings: a change of
 * tab stores them and restores them on the page that comes to the front. An opened file fills the
 * page its record belongs to and brings it to the front. Closing first settles unsaved buttons,
 * then stores the values and ends the program.
 */
#include "quorvin/MainForm.h"

#include "quorvin/ButtonPicture.h"
#include "quorvin/ButtonTableWindow.h"
#include "quorvin/CartTab.h"
#include "quorvin/DefaultButton.h"
#include "quorvin/DialogFont.h"
#include "quorvin/HelpForm.h"
#include "quorvin/PageFiles.h"
#include "quorvin/PaymentsWindow.h"
#include "quorvin/PromotionForm.h"
#include "quorvin/ResultForm.h"
#include "quorvin/SettingsKeys.h"
#include "quorvin/SingleItemTab.h"
#include "quorvin/SubscriptionTab.h"
#include "quorvin/WindowStyle.h"

#include "buttonfile/ButtonFile.h"
#include "platform/Desktop.h"
#include "platform/FindingTranslation.h"
#include "platform/HandlerGuard.h"
#include "platform/PaintedIcon.h"
#include "platform/Placement.h"
#include "platform/TabOrder.h"
#include "platform/Text.h"
#include "table/CellValues.h"
#include "text/FileNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace generator_ui {
namespace {

// Without the dot: askSavePath puts the dot in itself, and the file dialogs take the bare suffix.
const QString DefaultSuffix = QStringLiteral("cvn");

} // namespace

// The order of the steps counts. The pages must exist before restoreSeller fills them, and the tab
// change is connected after that, so that adding and selecting pages does not run
// PageControl1Change on a half-built window.
TMainForm::TMainForm(platform::Desktop& desktop, TResultForm& resultForm, THelpForm& helpForm,
    TForm2& form2, ButtonTableWindow& tableWindow, QWidget* parent)
    : QWidget(parent)
    , desktop_(desktop)
    , resultForm_(resultForm)
    , helpForm_(helpForm)
    , form2_(form2)
    , tableWindow_(tableWindow)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Tarvik's Corvane Generator"));
    setWindowIcon(platform::paintedIcon(paintProgramIcon));
    setUpDialogWindow(this, 499, 567);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(tr("Tarvik's Corvane Generator pages"));
    PageControl1->setGeometry(0, 0, 499, 567);
    // The tabs keep their natural width, which leaves the right end of the row free for the
    // buttons laid over it.
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setUsesScrollButtons(false);
    PageControl1->tabBar()->setStyle(windowStyle());

    PageServices& services = *this;
    // The pages are made without a parent; addTab below makes them children of the tab widget,
    // which then deletes them.
    TabSheet1 = new SingleItemTab(services);
    TabSheet2 = new SubscriptionTab(services);
    TabSheet3 = new CartTab(services);
    PageControl1->addTab(TabSheet1, tr("Single Item Generator"));
    PageControl1->addTab(TabSheet2, tr("Subscription Generator"));
    PageControl1->addTab(TabSheet3, tr("Shopping Cart"));

    // The window-wide buttons stand over the right end of the tab row, above the page control.
    const auto addWindowButton
        = [this](const char* name, const char* caption, int left, int width = 81) {
              auto* button = new QPushButton(tr(caption), this);
              button->setObjectName(QString::fromLatin1(name));
              button->setGeometry(left, 1, width, 17);
              // The tab widget fills the whole window, so a button beside it in the widget tree
              // must be raised to be seen and clicked.
              button->raise();
              pressOnEnter(button);
              return button;
          };
    // The table window's button serves every page: it stands in the free stretch of the pages'
    // bottom row, placed there once the pages are laid out (showEvent).
    TableButton = addWindowButton("TableButton", QT_TR_NOOP("Buttons from a Table…"), 0);
    TableButton->setToolTip(tr("One button for each row of a CSV table"));
    // Placed with the table window's button once the pages are laid out (showEvent).
    PaymentsButton = addWindowButton("PaymentsButton", QT_TR_NOOP("Check Payments…"), 0);
    PaymentsButton->setToolTip(
        tr("Check the payments of quorvin's activity report against the buttons you made"));
    Button3 = addWindowButton("Button3", QT_TR_NOOP("Help"), 330);
    Button4 = addWindowButton("Button4", QT_TR_NOOP("Exit"), 416);
    platform::connectClick(TableButton, desktop_, this, &TMainForm::TableButtonClick);
    platform::connectClick(PaymentsButton, desktop_, this, &TMainForm::PaymentsButtonClick);
    platform::connectClick(Button3, desktop_, this, &TMainForm::Button3Click);
    platform::connectClick(Button4, desktop_, this, &TMainForm::Button4Click);
    platform::chainTabOrder({PageControl1, PaymentsButton, TableButton, Button3, Button4});

    PageControl1->setCurrentWidget(TabSheet1);
    restoreSeller();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        platform::runGuarded(desktop_, this, [this, index] { PageControl1Change(index); });
    });
    FormCreate();
}

// Defined here because deleting the payments window needs its complete type.
TMainForm::~TMainForm() = default;

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Right of the widest "Clear" and left of the narrowest last button of the three pages' bottom
    // rows ("Get Resale Rights!", "View Cart"), at the height of their Make Button.
    if (TabSheet1->layout())
        TabSheet1->layout()->activate(); // laid out even when another page is in front
    const QWidget* make = TabSheet1->MakeButton;
    const QWidget* last = TabSheet1->Button13;
    const int width = TableButton->fontMetrics().horizontalAdvance(TableButton->text()) + 16;
    // Both widgets lie inside nested pages while the two placed buttons are children of the
    // window, so the positions are converted to window coordinates.
    const QPoint lastAt = last->mapTo(this, QPoint(0, 0));
    const QPoint makeAt = make->mapTo(this, QPoint(0, 0));
    // With the last button at x 400 and a caption 120 wide, the width is 136 and the left edge 400
    // - 6 - 136 = 258.
    TableButton->setGeometry(lastAt.x() - 6 - width, makeAt.y(), width, make->height());
    TableButton->raise();
    // "Check Payments…" stands above it, in the free band over the pages' bottom row, its right
    // edge under the table window's button's.
    const int paymentsWidth
        = PaymentsButton->fontMetrics().horizontalAdvance(PaymentsButton->text()) + 16;
    // QRect::right() is left + width - 1, hence the + 1. A table button at 258 with width 136 has
    // right() 393, so a payments button 110 wide starts at 394 - 110 = 284.
    PaymentsButton->setGeometry(TableButton->geometry().right() + 1 - paymentsWidth,
        makeAt.y() - make->height() - 6, paymentsWidth, make->height());
    PaymentsButton->raise();
}

void TMainForm::PaymentsButtonClick()
{
    PaymentsWindow& window = paymentsWindow();
    window.show();
    // Showing a window that is already open changes nothing, so it is also raised and activated in
    // case it lies behind others.
    window.raise();
    window.activateWindow();
}

// Made at the first use and then kept, so later clicks bring back the same window.
PaymentsWindow& TMainForm::paymentsWindow()
{
    if (!paymentsWindow_)
        paymentsWindow_ = std::make_unique<PaymentsWindow>(desktop_);
    return *paymentsWindow_;
}

void TMainForm::TableButtonClick()
{
    tableWindow_.show();
    tableWindow_.raise();
    tableWindow_.activateWindow();
}

void TMainForm::FormCreate()
{
    platform::placeCentredOnce(this, desktop_.primaryScreenSize());
}

platform::Desktop& TMainForm::desktop()
{
    return desktop_;
}

// With an item name, offers a file of that name in the folder of the last save of this run, or
// else in the stored folder. Without one, offers the last path again, or the stored folder alone.
// After "/shop/old.cvn", an item "Mug" gives "/shop/Mug.cvn" if fileNamePart leaves the name as it
// is.
std::optional<QString> TMainForm::askSavePath(const std::string& itemName)
{
    QString offered = saveDialogPath_;
    if (!itemName.empty()) {
        const QString folder
            = saveDialogPath_.isEmpty() ? saveFolder_ : QFileInfo(saveDialogPath_).absolutePath();
        // The item name is Windows-1252 and is turned into UTF-8 for fileNamePart, whose result is
        // read back as UTF-8.
        offered = (folder.isEmpty() ? QString() : folder + QLatin1Char('/'))
            + QString::fromStdString(
                text::fileNamePart(platform::fromWindows1252(itemName).toStdString()))
            + QLatin1Char('.') + DefaultSuffix;
    } else if (offered.isEmpty() && !saveFolder_.isEmpty()) {
        // The slash at the end marks the offer as a folder with no file name in it.
        offered = saveFolder_ + QLatin1Char('/');
    }
    const platform::FileDialogOptions options{
        {}, tr("Corvane Generator Files (*.cvn *.qvn)"), DefaultSuffix, offered};
    std::optional<QString> path = desktop_.saveFileName(this, options);
    // A cancelled dialog leaves the remembered path and folder as they were.
    if (path) {
        saveDialogPath_ = *path;
        saveFolder_ = QFileInfo(*path).absolutePath();
    }
    return path;
}

// Offers the file opened last in this run, or before that the stored folder; with neither, the
// offer is empty. The paths are kept apart from those for saving, so loading from another folder
// does not move the place where buttons are saved.
std::optional<QString> TMainForm::askOpenPath()
{
    const QString offered = !openDialogPath_.isEmpty() || loadFolder_.isEmpty()
        ? openDialogPath_
        : loadFolder_ + QLatin1Char('/');
    const platform::FileDialogOptions options{
        {}, tr("Quorvin Generator Files (*.cvn *.qvn)"), DefaultSuffix, offered};
    std::optional<QString> path = desktop_.openFileName(this, options);
    if (path) {
        openDialogPath_ = *path;
        loadFolder_ = QFileInfo(*path).absolutePath();
    }
    return path;
}

bool TMainForm::askLoadAnyway(const QString& path, const std::string& why)
{
    // Both values go into one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return desktop_.ask(this,
        tr("\"%1\" does not look like a button file: %2.\n\nLoad it all the same?")
            .arg(QFileInfo(path).fileName(), QString::fromStdString(why)),
        desktop_.applicationTitle());
}

void TMainForm::PageControl1Change(int index)
{
    // The signal comes after the change and tells just the new index, so the page left is found
    // from the index kept last time, before that is overwritten. An index without a page gives
    // null.
    QWidget* left = PageControl1->widget(pageInFront_);
    pageInFront_ = index;
    if (!left || left == PageControl1->currentWidget())
        return;
    // Must come before the restore below, or the new page would get the values as they were before
    // the last typing.
    rememberSeller(left);
    const QSettings& settings = desktop_.settings();
    if (PageControl1->currentWidget() == TabSheet1)
        TabSheet1->restoreSellersValues(settings);
    else if (PageControl1->currentWidget() == TabSheet2)
        TabSheet2->restoreSellersValues(settings);
    else if (PageControl1->currentWidget() == TabSheet3)
        TabSheet3->restoreSellersValues(settings);
}

// Every page writes to the same settings, so where two use the same key the later write stands.
// Leaving the second page gives the order first, third, second. With no page given, the one in
// front counts as typed on last.
void TMainForm::rememberSeller(const QWidget* typedLast)
{
    QSettings& settings = desktop_.settings();
    if (!typedLast)
        typedLast = PageControl1->currentWidget();
    const auto remember = [&settings](const auto* tab) { tab->rememberSellersValues(settings); };
    // Each page's values, the page typed on last at the end.
    if (typedLast != TabSheet1)
        remember(TabSheet1);
    if (typedLast != TabSheet2)
        remember(TabSheet2);
    if (typedLast != TabSheet3)
        remember(TabSheet3);
    if (typedLast == TabSheet1)
        remember(TabSheet1);
    else if (typedLast == TabSheet2)
        remember(TabSheet2);
    else if (typedLast == TabSheet3)
        remember(TabSheet3);
    settings.setValue(settings_keys::SaveFolder, saveFolder_);
    settings.setValue(settings_keys::LoadFolder, loadFolder_);
    // Writes the values out now instead of at some later moment, so they outlast a program that
    // ends abruptly.
    settings.sync();
}

void TMainForm::restoreSeller()
{
    const QSettings& settings = desktop_.settings();
    TabSheet1->restoreSellersValues(settings);
    TabSheet2->restoreSellersValues(settings);
    TabSheet3->restoreSellersValues(settings);
    const auto folder = [&settings](QLatin1String key) {
        const QString stored = settings.value(key).toString();
        // A stored folder that no longer exists is dropped. Unless a dialog sets a new one, the
        // next rememberSeller then stores an empty folder in its place.
        return !stored.isEmpty() && QFileInfo(stored).isDir() ? stored : QString();
    };
    saveFolder_ = folder(settings_keys::SaveFolder);
    loadFolder_ = folder(settings_keys::LoadFolder);
}

void TMainForm::showResult(const std::string& markup, bool encrypt,
    const std::vector<buttons::ButtonFinding>& findings, const QStringList& lostCharacters)
{
    rememberSeller();
    QStringList lines;
    for (const buttons::ButtonFinding& finding : findings)
        lines << platform::translatedFinding(platform::fromWindows1252(finding.text));
    for (const QString& character : lostCharacters) {
        // One character may take two UTF-16 units, so the number comes from its UCS-4 form, in
        // hexadecimal with at least four digits: 0x151 gives "0151" and 0x1F600 gives "1f600", put
        // in capitals below.
        const QString code
            = QStringLiteral("%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'));
        lines << tr("The character \"%1\" (U+%2) cannot go into a button, which holds only "
                    "Western European letters and signs: it became \"?\". Leave it out or write "
                    "it in words.")
                     .arg(character, code.toUpper());
    }
    resultForm_.setFindings(lines);
    // One scrambler serves the whole run, so an encrypted button's code can depend on those
    // scrambled before it. It works on the markup's Windows-1252 bytes, so the conversion for
    // display has to follow.
    const std::string finalText = encrypt ? scrambler_.scramble(markup) : markup;
    resultForm_.setCodeText(platform::fromWindows1252(finalText));
    desktop_.showModal(&resultForm_);
}

void TMainForm::offerResaleRights()
{
    Button13Click();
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

void TMainForm::openFile(const QString& path)
{
    platform::runGuarded(desktop_, this, [this, &path] {
        const std::string bytes = readButtonFile(path);
        if (!acceptedForLoad(*this, path, bytes))
            return;
        // The loader is given all three pages as they stand now, and returns the one record that
        // the file is for.
        const buttons::ButtonPage page = buttonfile::loadButtonFile(
            bytes, {TabSheet1->readPage(), TabSheet2->readPage(), TabSheet3->readPage()});
        // The record's type selects the showOnItsPage overload, so a new kind of page does not
        // compile until it has one.
        std::visit([this](const auto& record) { showOnItsPage(record); }, page);
    });
}

void TMainForm::showOnItsPage(const buttons::SingleItemPage& page)
{
    TabSheet1->writePage(page);
    // Marked after writing, so that the button just loaded counts as saved and closing does not
    // ask about it.
    TabSheet1->markItemSaved();
    PageControl1->setCurrentWidget(TabSheet1);
}

void TMainForm::showOnItsPage(const buttons::SubscriptionPage& page)
{
    TabSheet2->writePage(page);
    TabSheet2->markItemSaved();
    PageControl1->setCurrentWidget(TabSheet2);
}

void TMainForm::showOnItsPage(const buttons::CartPage& page)
{
    TabSheet3->writePage(page);
    TabSheet3->markItemSaved();
    PageControl1->setCurrentWidget(TabSheet3);
}

bool TMainForm::settleUnsavedButtons()
{
    // Taken before the first question, because settle brings other pages to the front and would
    // upset the order used below.
    QWidget* const front = PageControl1->currentWidget();
    bool goOn = true;
    // Once goOn is false, the remaining pages are not asked about: one cancelled question or
    // failed save calls off the closing.
    const auto settle = [this, &goOn](auto* tab) {
        if (!goOn || !tab->hasUnsavedItem())
            return;
        // Shows the user the button that the question is about.
        PageControl1->setCurrentWidget(tab);
        const QString name = platform::fromWindows1252(tab->readPage().name);
        const QString question = name.isEmpty()
            ? tr("Save the button on the page \"%1\" before closing?")
                  .arg(PageControl1->tabText(PageControl1->indexOf(tab)))
            : tr("Save the button \"%1\" before closing?").arg(name);
        const QString text = question + QStringLiteral("\n\n")
            + tr("If you do not save it, what you typed for it is lost.");
        switch (desktop_.askSaveChanges(this, text, desktop_.applicationTitle())) {
        case platform::SaveChoice::Save: {
            // Stays false unless saveItem returns true, so a save that breaks off midway also
            // keeps the window open.
            bool saved = false;
            platform::runGuarded(desktop_, this, [tab, &saved] { saved = tab->saveItem(); });
            goOn = saved;
            break;
        }
        case platform::SaveChoice::Discard:
            break;
        case platform::SaveChoice::Cancel:
            goOn = false;
            break;
        }
    };
    // The page in front first, then the others in their order.
    const auto settleIf = [&](auto* tab, bool inFront) {
        if ((tab == front) == inFront)
            settle(tab);
    };
    // With the second page in front, the first pass settles that page and the second pass the
    // first and third.
    for (const bool inFront : {true, false}) {
        settleIf(TabSheet1, inFront);
        settleIf(TabSheet2, inFront);
        settleIf(TabSheet3, inFront);
    }
    return goOn;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!settleUnsavedButtons()) {
        // The window stays open, with the page last asked about in front.
        event->ignore();
        return;
    }
    // The program ends: the seller's values are kept for the next start, every window goes.
    rememberSeller();
    resultForm_.hide();
    helpForm_.hide();
    form2_.hide();
    event->accept();
    // The table or payments window may still be open, so the end is not left to the closing of the
    // last window.
    QCoreApplication::quit();
}

} // namespace generator_ui
