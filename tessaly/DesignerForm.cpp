#include "tessaly/DesignerForm.h"

#include "listing/ColorToHtml.h"
#include "pagecheck/PageCheck.h"
#include "tessaly/ColorSwatch.h"
#include "tessaly/FlatButton.h"
#include "tessaly/PageTableWindow.h"
#include "tessaly/SettingsKeys.h"
#include "tessaly/SkyButton.h"
#include "tessaly/SourceCodeForm.h"
#include "tessaly/StarterTemplates.h"
#include "tessaly/TemplateFiller.h"
#include "tessaly/WindowFont.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/FieldText.h"
#include "platform/Files.h"
#include "platform/HandlerGuard.h"
#include "platform/Placement.h"
#include "platform/TabOrder.h"
#include "platform/Text.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <limits>
#include <optional>

namespace adpage {
namespace {

constexpr QSize ClientSize{401, 371};
constexpr int TabWidth = 188;

// Page tabs drawn flat, each of the same fixed width.
class FixedWidthTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        return QSize(TabWidth, QTabBar::tabSizeHint(index).height());
    }
};

class FlatTabWidget : public QTabWidget
{
public:
    explicit FlatTabWidget(QWidget* parent)
        : QTabWidget(parent)
    {
        setTabBar(new FixedWidthTabBar(this));
        setDocumentMode(true);
    }
};

// Captions keep the place and size of the layout, and grow to the right where the font at hand
// needs more room than the one the layout was made for, as an auto-sized caption would.
void widenToFit(QWidget* widget)
{
    const int needed = widget->sizeHint().width();
    if (needed > widget->width())
        widget->resize(needed, widget->height());
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    label->adjustSize();
    return label;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
    Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    widenToFit(label);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    return edit;
}

QCheckBox* makeCheckBox(
    QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    widenToFit(box);
    return box;
}

QToolButton* makeFlatButton(QWidget* parent, const char* name, const QString& text,
    const QRect& geometry, const QString& description)
{
    auto* button = new FlatButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAccessibleDescription(description);
    return button;
}

QFrame* makeBevel(QWidget* parent, const char* name, QFrame::Shape shape, const QRect& geometry)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameStyle(shape | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

ColorSwatch* makeSwatch(
    QWidget* parent, const char* name, const QRect& geometry, const QString& roleName)
{
    auto* swatch = new ColorSwatch(parent);
    swatch->setObjectName(QLatin1String(name));
    swatch->setGeometry(geometry);
    swatch->setRoleName(roleName);
    swatch->setAccessibleDescription(TForm1::tr("Opens the colour dialog"));
    return swatch;
}

bool isPlainKey(const QEvent* event, Qt::Key key)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<const QKeyEvent*>(event);
    return press->key() == key && (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// What a template holds for the item's details: the nine placeholders, as a table.
QString placeholdersToolTip()
{
    QString rows;
    for (const PlaceholderText& text : Placeholders) {
        rows += QStringLiteral("<tr><td><code>%1</code></td><td>%2</td></tr>")
                    .arg(QString::fromLatin1(text.text.data(), qsizetype(text.text.size())),
                        QString::fromUtf8(text.becomes.data(), qsizetype(text.becomes.size()))
                            .toHtmlEscaped());
    }
    return TForm1::tr("<p>The template is an HTML page. These placeholders in it become the "
                      "item's details:</p><table>%1</table>")
        .arg(rows);
}

} // namespace

TForm1::TForm1(platform::Desktop& desktop, TForm2& sourceWindow, PageTableWindow& tableWindow,
    QString outputFolder, QWidget* parent)
    : QWidget(parent)
    , desktop_(desktop)
    , sourceWindow_(sourceWindow)
    , tableWindow_(tableWindow)
    , outputFolder_(std::move(outputFolder))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(windowFont());
    setFixedSize(ClientSize);

    PageControl1 = new FlatTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 401, 329);
    PageControl1->setAccessibleName(tr("Velmora pages"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, tr("Settings"));
    PageControl1->addTab(TabSheet2, tr("Settings 2"));
    buildSettingsPage();
    buildSettings2Page();
    fields_.bind(objectName(),
        {Edit1, Memo2, Edit2, Edit3, Edit4, ComboBox1, Edit8, {Edit6, CheckBox1},
            {Edit9, CheckBox2}, {Shape1, &backgroundColor_}, {Shape2, &textColor_},
            {Shape3, &linkColor_}});
    // A one-line field holds one line. Every field takes any character: the page is written in
    // its template's encoding, and a character that encoding lacks goes in as a reference.
    for (QLineEdit* field :
        {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, ComboBox1->lineEdit()})
        platform::keepSingleLine(*field);

    CHButton1 = new SkyButton(tr("Build Page"), this);
    CHButton1->setObjectName(QStringLiteral("CHButton1"));
    CHButton1->setGeometry(80, 336, 99, 25);
    CHButton2 = new SkyButton(tr("Exit"), this);
    CHButton2->setObjectName(QStringLiteral("CHButton2"));
    CHButton2->setGeometry(216, 336, 97, 25);

    buildTabOrder();

    platform::connectClick(CHButton1, desktop_, this, &TForm1::CHButton1Click);
    platform::connectClick(CHButton2, desktop_, this, &TForm1::CHButton2Click);
    platform::connectClick(SpeedButton1, desktop_, this, &TForm1::SpeedButton1Click);
    platform::connectClick(TableButton, desktop_, this, &TForm1::TableButtonClick);
    platform::connectClick(SpeedButton3, desktop_, this, &TForm1::SpeedButton3Click);
    platform::connectClick(SpeedButton4, desktop_, this, &TForm1::SpeedButton4Click);
    // A swatch is clicked by any mouse button on the press, and by Space, Enter or Return.
    platform::connectClick(Shape1, desktop_, this, &TForm1::Shape1MouseDown);
    platform::connectClick(Shape2, desktop_, this, &TForm1::Shape2MouseDown);
    platform::connectClick(Shape3, desktop_, this, &TForm1::Shape3MouseDown);

    // Enter in the link field adds the link, as "Add" does.
    connect(Edit7, &QLineEdit::returnPressed, this,
        [this] { platform::runGuarded(desktop_, this, [this] { SpeedButton3Click(); }); });
    // Delete on the links list removes the selected link, as "Delete" does.
    // The list takes the keys itself and hands its field those it does not use.
    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);
    ComboBox1->view()->installEventFilter(this);

    platform::placeCentredOnce(this, desktop_.primaryScreenSize());
    restoreSeller();

    keepItemTimer_.setSingleShot(true);
    keepItemTimer_.setInterval(1000);
    connect(&keepItemTimer_, &QTimer::timeout, this, [this] {
        QSettings& stored = desktop_.settings();
        keepItem(stored, readAdSettings());
        stored.sync();
    });
    for (QLineEdit* field : {Edit1, Edit6, Edit9})
        connect(field, &QLineEdit::textChanged, this, &TForm1::keepItemSoon);
    connect(Memo2, &QPlainTextEdit::textChanged, this, &TForm1::keepItemSoon);
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        connect(box, &QCheckBox::toggled, this, &TForm1::keepItemSoon);
    connect(ComboBox1->model(), &QAbstractItemModel::rowsInserted, this, &TForm1::keepItemSoon);
    connect(ComboBox1->model(), &QAbstractItemModel::rowsRemoved, this, &TForm1::keepItemSoon);
    FormCreate();
}

void TForm1::keepItemSoon()
{
    keepItemTimer_.start();
}

void TForm1::buildSettingsPage()
{
    GroupBox1 = makeBevel(TabSheet1, "GroupBox1", QFrame::Box, {0, 0, 393, 297});

    Label1 = makeLabel(GroupBox1, "Label1", tr("Name of Item:"), {8, 28});
    Edit1 = makeEdit(GroupBox1, "Edit1", {88, 24, 209, 21});

    Label2 = makeLabel(GroupBox1, "Label2", tr("Description:"), {8, 56});
    Memo2 = new QPlainTextEdit(GroupBox1);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(88, 56, 297, 81);
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setTabChangesFocus(true);

    Label3 = makeLabel(GroupBox1, "Label3", tr("Shipping:"), {8, 156});
    Edit2 = makeEdit(GroupBox1, "Edit2", {88, 152, 209, 21});
    Label4 = makeLabel(GroupBox1, "Label4", tr("Condition:"), {8, 188});
    Edit3 = makeEdit(GroupBox1, "Edit3", {88, 184, 209, 21});
    Label5 = makeLabel(GroupBox1, "Label5", tr("E-Mail Address:"), {8, 220});
    Edit4 = makeEdit(GroupBox1, "Edit4", {88, 216, 209, 21});

    Label1->setBuddy(Edit1);
    Label2->setBuddy(Memo2);
    Label3->setBuddy(Edit2);
    Label4->setBuddy(Edit3);
    Label5->setBuddy(Edit4);
}

void TForm1::buildSettings2Page()
{
    GroupBox2 = makeBevel(TabSheet2, "GroupBox2", QFrame::Box, {0, 0, 393, 297});
    QWidget* box = GroupBox2;

    CheckBox2 = makeCheckBox(box, "CheckBox2", tr("Image to show on page:"), {8, 8, 137, 17});
    Edit9 = makeEdit(box, "Edit9", {16, 26, 361, 21});
    Edit9->setAccessibleName(tr("Address of the image to show on page"));

    Label7 = makeLabel(box, "Label7", tr("Links of other images :"), {8, 56});
    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Links come in through "Add" only; Enter in the list's own field adds nothing.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(8, 72, 289, 21);
    ComboBox1->setAccessibleName(tr("Links of other images"));
    ComboBox1->lineEdit()->setAccessibleName(tr("Selected link"));
    ComboBox1->view()->setAccessibleName(tr("List of links of other images"));
    ComboBox1->setAccessibleDescription(tr("Delete removes the selected link"));
    SpeedButton4 = makeFlatButton(box, "SpeedButton4", tr("Delete"), {312, 72, 73, 22},
        tr("Removes the selected link from the list"));
    Edit7 = makeEdit(box, "Edit7", {8, 96, 289, 21});
    Edit7->setAccessibleName(tr("New link of another image"));
    Edit7->setAccessibleDescription(tr("Enter adds it to the list of links"));
    SpeedButton3 = makeFlatButton(
        box, "SpeedButton3", tr("Add"), {312, 96, 73, 22}, tr("Adds the new link to the list"));
    Bevel2 = makeBevel(box, "Bevel2", QFrame::VLine, {304, 72, 9, 46});

    Label8 = makeLabel(box, "Label8", tr("URL of other auctions"), {8, 120});
    Edit8 = makeEdit(box, "Edit8", {8, 136, 377, 21});
    Bevel1 = makeBevel(box, "Bevel1", QFrame::HLine, {8, 162, 377, 10});

    Label17 = makeLabel(
        box, "Label17", tr("Background Color"), {8, 168, 61, 26}, Qt::AlignHCenter | Qt::AlignTop);
    Label17->setWordWrap(true); // on two lines
    Label17->resize(61, 26);
    Shape1 = makeSwatch(box, "Shape1", {72, 176, 49, 17}, tr("Background colour"));
    Label10 = makeLabel(
        box, "Label10", tr("Text Color"), {136, 176, 48, 13}, Qt::AlignHCenter | Qt::AlignTop);
    Shape2 = makeSwatch(box, "Shape2", {192, 176, 49, 17}, tr("Text colour"));
    Label11 = makeLabel(
        box, "Label11", tr("Link Color"), {264, 176, 47, 13}, Qt::AlignLeft | Qt::AlignTop);
    Shape3 = makeSwatch(box, "Shape3", {320, 176, 49, 17}, tr("Link colour"));

    CheckBox1 = makeCheckBox(box, "CheckBox1", tr("Use background image?"), {8, 206, 137, 17});
    Edit6 = makeEdit(box, "Edit6", {16, 224, 369, 21});
    Edit6->setAccessibleName(tr("Address of the background image"));
    Label6 = makeLabel(box, "Label6", tr("Path to Template:"), {8, 248});
    Edit5 = makeEdit(box, "Edit5", {16, 264, 297, 21});
    Edit5->setToolTip(placeholdersToolTip());
    SpeedButton1 = makeFlatButton(
        box, "SpeedButton1", tr("Browse"), {320, 264, 65, 22}, tr("Chooses the template file"));
    // Beside the template row's label (the page has no room below the row), the window that fills
    // the template once per row of a table.
    TableButton = makeFlatButton(box, "TableButton", tr("Pages from a Table…"), {235, 246, 150, 17},
        tr("Fills the template once for each row of a CSV table"));

    Label7->setBuddy(ComboBox1);
    Label8->setBuddy(Edit8);
    Label6->setBuddy(Edit5);
    Label17->setBuddy(Shape1);
    Label10->setBuddy(Shape2);
    Label11->setBuddy(Shape3);
}

void TForm1::buildTabOrder()
{
    // The page control, the fields of "Settings" top to bottom, those of "Settings 2" from the
    // template path at the bottom upwards as the page orders them, then "Build Page" and "Exit".
    // The flat buttons and the swatches of "Settings 2" come after its fields, top to bottom,
    // so that the fields keep their order.
    platform::chainTabOrder({PageControl1, Edit1, Memo2, Edit2, Edit3, Edit4, Edit5, Edit6,
        CheckBox1, ComboBox1, Edit7, Edit8, CheckBox2, Edit9, SpeedButton4, SpeedButton3, Shape1,
        Shape2, Shape3, SpeedButton1, TableButton, CHButton1, CHButton2});
}

AdSettings TForm1::readAdSettings() const
{
    return fields_.read();
}

void TForm1::rememberSeller()
{
    QSettings& stored = desktop_.settings();
    fields_.remember(stored);
    keepItem(stored, readAdSettings());
    keepItemTimer_.stop();
    stored.setValue(settings_keys::Template, Edit5->text());
    stored.setValue(settings_keys::BrowseFolder, browseFolder_);
    stored.sync();
}

void TForm1::restoreSeller()
{
    const QSettings& stored = desktop_.settings();
    fields_.restore(stored);
    AdSettings item = readAdSettings();
    restoreItem(stored, item);
    fields_.show(item);
    const QString templatePath = stored.value(settings_keys::Template).toString();
    if (QFileInfo(templatePath).isFile())
        Edit5->setText(templatePath);
    else if (const QString starter = starterTemplatesFolder() + QStringLiteral("/classic.html");
             QFileInfo(starter).isFile())
        Edit5->setText(QDir::toNativeSeparators(starter));
    const QString folder = stored.value(settings_keys::BrowseFolder).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        browseFolder_ = folder;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    rememberSeller();
    QWidget::closeEvent(event);
}

QString TForm1::outputPath() const
{
    return QDir(outputFolder_).filePath(QStringLiteral("ebay.html"));
}

void TForm1::FormCreate()
{
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::CHButton1Click()
{
    rememberSeller();
    const AdSettings settings = readAdSettings();
    const std::optional<FilledTemplate> filled = fillTemplateFile(Edit5->text(), settings);
    if (!filled) {
        // Where a template is chosen, in front, ready for Browse.
        PageControl1->setCurrentWidget(TabSheet2);
        Edit5->setFocus(Qt::OtherFocusReason);
        desktop_.message(this,
            tr("You must select a template") + QStringLiteral("\n\n")
                + tr("Choose one with \"Browse\" beside \"Path to Template:\" on the \"Settings "
                     "2\" page."),
            tr("Error"), platform::MessageIcon::Error);
        return;
    }
    const std::string& page = filled->page;
    // A starter template leaves the e-mail address out on purpose, as auction sites forbid
    // contact details in a listing: the check does not warn of what it leaves out by design.
    AdSettings checked = filled->values.settings;
    if (isStarterTemplate(Edit5->text()))
        checked.contactEmail.clear();
    // The check only advises: the page is shown and written whatever it finds. The page is shown
    // first, so that it is there even when writing the file fails.
    sourceWindow_.setItemName(QString::fromStdString(settings.itemName));
    sourceWindow_.showPage(
        page, filled->values.encoding, checkPage(filled->templateBytes, checked, page));
    const QString path = outputPath();
    sourceWindow_.showPageLocation(path, false); // until it is written
    try {
        platform::writeFileAtomically(path, page);
    } catch (const platform::Error& error) {
        throw platform::explained(error, path);
    }
    sourceWindow_.showPageLocation(path, true);
}

void TForm1::CHButton2Click()
{
    close();
}

void TForm1::TableButtonClick()
{
    tableWindow_.setTemplate(Edit5->text());
    tableWindow_.show();
    tableWindow_.raise();
    tableWindow_.activateWindow();
}

void TForm1::SpeedButton1Click()
{
    platform::FileDialogOptions options;
    options.filter = tr("HTML files (*.html *.htm);;All files (*)");
    if (!browseFolder_.isEmpty())
        options.initialPath = browseFolder_ + QLatin1Char('/');
    else if (const QString starters = starterTemplatesFolder(); !starters.isEmpty())
        options.initialPath = starters + QLatin1Char('/'); // no template chosen yet
    const std::optional<QString> path = desktop_.openFileName(this, options);
    if (path) {
        Edit5->setText(*path);
        browseFolder_ = QFileInfo(*path).absolutePath();
    }
}

void TForm1::SpeedButton3Click()
{
    const QString link = Edit7->text();
    if (!link.isEmpty()) {
        // Appending to an empty list would select the new item; the selection and the text in
        // the list's field stay as they were.
        const int selected = ComboBox1->currentIndex();
        const QString typed = ComboBox1->currentText();
        ComboBox1->addItem(link);
        ComboBox1->setCurrentIndex(selected);
        ComboBox1->setEditText(typed);
    }
    Edit7->clear();
}

void TForm1::SpeedButton4Click()
{
    const int selected = ComboBox1->currentIndex();
    if (selected < 0)
        return;
    ComboBox1->removeItem(selected);
    // Nothing stays selected, so that a second press removes nothing by surprise.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->clearEditText();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (!isPlainKey(event, Qt::Key_Delete))
        return QWidget::eventFilter(watched, event);
    if (watched == ComboBox1->view()) {
        // In the open list: the highlighted link goes.
        const int highlighted = ComboBox1->view()->currentIndex().row();
        if (highlighted < 0)
            return false;
        ComboBox1->setCurrentIndex(highlighted);
    } else if (watched == ComboBox1 || watched == ComboBox1->lineEdit()) {
        // In the field: the selected link goes while the field shows it as it was chosen; once
        // the user edits the text, Delete deletes characters as in any field.
        const int selected = ComboBox1->currentIndex();
        if (selected < 0 || ComboBox1->currentText() != ComboBox1->itemText(selected))
            return false;
    } else {
        return QWidget::eventFilter(watched, event);
    }
    platform::runGuarded(desktop_, this, [this] { SpeedButton4Click(); });
    return true;
}

void TForm1::Shape1MouseDown()
{
    pickColor(*Shape1, backgroundColor_);
}

void TForm1::Shape2MouseDown()
{
    pickColor(*Shape2, textColor_);
}

void TForm1::Shape3MouseDown()
{
    pickColor(*Shape3, linkColor_);
}

void TForm1::pickColor(ColorSwatch& swatch, std::string& colorText)
{
    const std::optional<QColor> chosen = desktop_.chooseColor(this, swatch.color());
    if (chosen)
        swatch.setColor(chosen->toRgb());
    colorText = ColorToHtml(colorValue(swatch.color()));
}

} // namespace adpage
