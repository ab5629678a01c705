/*
 * Builds the controls of the generator pages: small makers turn a parent, a name and a caption
 * into one control, and the larger builders assemble these into the rows and groups of a page.
 * Each larger builder takes its parent widget from the column layout it is given, so that layout
 * must already be installed on the page's widget. New pointers are written through the references
 * in Field and Preset straight into the page's own members. Nothing is remembered here between
 * calls: the chosen image and background are read from the radio buttons and set on them, images
 * by object name.
 */
#include "quorvin/PageBuilders.h"

#include "platform/FieldText.h"
#include "quorvin/WindowStyle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <vector>

namespace generator_ui {
namespace {

// A caption marked with QT_TRANSLATE_NOOP("quorvin", ...), in the user's language.
QString shown(const char* caption)
{
    // The context must equal the one in QT_TRANSLATE_NOOP, or the lookup misses and the English
    // source text is returned. The lookup happens when a control is built, so a translator has to
    // be installed before the pages are made.
    return QCoreApplication::translate("quorvin", caption);
}

// The macro only marks the literal for extraction, and the constant still holds the English text.
// It is translated when label() or radioButton() passes it through shown(); calling translate()
// here would run before the application has installed a translator.
constexpr const char* ReturnUrlsNote = QT_TRANSLATE_NOOP("quorvin",
    "These are the URLs where a customer is sent after a successful or cancelled purchase.");
constexpr const char* ImagePrompt
    = QT_TRANSLATE_NOOP("quorvin", "Please select an image to use for your order button...");
constexpr const char* OwnImageCaption = QT_TRANSLATE_NOOP(
    "quorvin", "OR use your own image, Just enter the exact URL to any image on your website:");

// A passive preview of a preset's button picture, exactly the picture's size: it reacts to
// nothing, the choice is made with the radio button beside it.
QLabel* previewPicture(QWidget* parent, const char* name, QSize size, const char* caption,
    const ButtonPictureStyle& style)
{
    // The caption skips shown() and is handed over untranslated, read as Latin-1, one character
    // per byte.
    return named(new ButtonPictureLabel(size, QString::fromLatin1(caption), style, parent), name);
}

} // namespace

QLineEdit* lineEdit(QWidget* parent, const char* name)
{
    auto* field = named(new QLineEdit(parent), name);
    // What the field shows is what the button and the file get: one line of Windows-1252 text.
    platform::keepWindows1252Line(*field);
    return field;
}

QPushButton* pushButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = named(new QPushButton(shown(caption), parent), name);
    button->setAutoDefault(false); // Enter is the page's business (makeDefaultButton)
    return button;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption)
{
    return named(new QCheckBox(shown(caption), parent), name);
}

QRadioButton* radioButton(QWidget* parent, const char* name, const char* caption)
{
    return named(new QRadioButton(shown(caption), parent), name);
}

QGroupBox* groupBox(QWidget* parent, const char* name, const char* title)
{
    auto* box = named(new QGroupBox(shown(title), parent), name);
    // QWidget::setStyle neither takes ownership nor passes the style on to child widgets, so the
    // style object has to outlive the box.
    box->setStyle(windowStyle());
    return box;
}

// Captions get no object name, unlike the controls from the other makers. A buddy has to exist
// already, which is why the builders below create their fields first and the captions after them.
QLabel* label(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* caption = new QLabel(shown(text), parent);
    if (buddy)
        caption->setBuddy(buddy);
    return caption;
}

void compact(QLayout* layout)
{
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
}

// The colours are given by position, so their order has to follow the members of
// ButtonPictureStyle.
ButtonPictureStyle blueButtonPicture()
{
    return {QColor(0xD8, 0xE8, 0xFF), QColor(0x6E, 0x9C, 0xE0), QColor(0x10, 0x24, 0x52)};
}

void addEmailRow(
    QVBoxLayout* column, Field<QLineEdit> email, Field<QPushButton> save, Field<QPushButton> load)
{
    QWidget* page = column->parentWidget();
    auto* row = new QHBoxLayout;
    // Qt's default tab order is the order of creation, so making the controls from left to right
    // also makes Tab run along the row.
    email.widget = lineEdit(page, email.name);
    save.widget = pushButton(page, save.name, QT_TRANSLATE_NOOP("quorvin", "Save"));
    load.widget = pushButton(page, load.name, QT_TRANSLATE_NOOP("quorvin", "Load"));
    row->addWidget(
        label(page, QT_TRANSLATE_NOOP("quorvin", "quorvin Email Address:"), email.widget));
    // The only stretch factor in the row: the address field takes the spare width, and the caption
    // and buttons keep their natural size.
    row->addWidget(email.widget, 1);
    row->addWidget(save.widget);
    row->addWidget(load.widget);
    column->addLayout(row);
}

void addReturnUrls(QVBoxLayout* column, Field<QGroupBox> group, Field<QLineEdit> success,
    Field<QLineEdit> cancelled)
{
    QGroupBox* box
        = groupBox(column->parentWidget(), group.name, QT_TRANSLATE_NOOP("quorvin", "Return URLs"));
    group.widget = box;
    auto* grid = new QGridLayout(box);
    compact(grid);
    success.widget = lineEdit(box, success.name);
    cancelled.widget = lineEdit(box, cancelled.name);
    QLabel* note = label(box, ReturnUrlsNote);
    // Without wrapping, the whole sentence on one line would set the minimum width of the group
    // and so of the page.
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 2);
    grid->addWidget(label(box, QT_TRANSLATE_NOOP("quorvin", "Success URL:"), success.widget), 1, 0);
    grid->addWidget(success.widget, 1, 1);
    grid->addWidget(
        label(box, QT_TRANSLATE_NOOP("quorvin", "Cancelled URL:"), cancelled.widget), 2, 0);
    grid->addWidget(cancelled.widget, 2, 1);
    column->addWidget(box);
}

void addItemDetails(QVBoxLayout* column, Field<QGroupBox> group, Field<QLineEdit> name,
    Field<QLineEdit> number, Field<QLineEdit> price)
{
    QGroupBox* box = groupBox(
        column->parentWidget(), group.name, QT_TRANSLATE_NOOP("quorvin", "Item Details"));
    group.widget = box;
    auto* grid = new QGridLayout(box);
    compact(grid);
    name.widget = lineEdit(box, name.name);
    number.widget = lineEdit(box, number.name);
    price.widget = lineEdit(box, price.name);
    grid->addWidget(
        label(box, QT_TRANSLATE_NOOP("quorvin", "Item Name/Service:"), name.widget), 0, 0);
    // Spans columns 1 to 3, so that the name runs above the number field, the price caption and
    // the price field.
    grid->addWidget(name.widget, 0, 1, 1, 3);
    grid->addWidget(
        label(box, QT_TRANSLATE_NOOP("quorvin", "Item ID / Number:"), number.widget), 1, 0);
    grid->addWidget(number.widget, 1, 1);
    grid->addWidget(
        label(box, QT_TRANSLATE_NOOP("quorvin", "Price of Item / Service:"), price.widget), 1, 2);
    grid->addWidget(price.widget, 1, 3);
    // Equal factors on the two field columns split the spare width evenly between number and
    // price; the caption columns 0 and 2 stay as narrow as their texts.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    column->addWidget(box);
}

void addItemOptions(QVBoxLayout* column, Field<QGroupBox> group, Field<QCheckBox> shipping,
    std::optional<Field<QCheckBox>> multiple, Field<QCheckBox> includeNote,
    Field<QLineEdit> noteTitle, Field<QRadioButton> white, Field<QRadioButton> black)
{
    QGroupBox* box
        = groupBox(column->parentWidget(), group.name, QT_TRANSLATE_NOOP("quorvin", "Other"));
    group.widget = box;
    auto* grid = new QGridLayout(box);
    compact(grid);
    std::vector<QCheckBox*> flags;
    // The assignment inside the call sets the page's member and lists the box for placement in one
    // step.
    flags.push_back(shipping.widget = checkBox(box, shipping.name,
                        QT_TRANSLATE_NOOP("quorvin", "Collect shipping details from the buyers")));
    // The optional holds a copy of the Field, but its widget is a reference, so the page's member
    // is still the one set.
    if (multiple) {
        // Has to come after compact(), whose setSpacing sets both directions to 3 and would undo
        // it.
        grid->setVerticalSpacing(1); // three rows in the height of two
        flags.push_back(multiple->widget = checkBox(box, multiple->name,
                            QT_TRANSLATE_NOOP(
                                "quorvin", "Allow buyers to purchase more than one of this item")));
    }
    includeNote.widget = checkBox(box, includeNote.name,
        QT_TRANSLATE_NOOP("quorvin", "Allow buyer to include a note with their purchase"));
    noteTitle.widget = lineEdit(box, noteTitle.name);
    QLabel* colour
        = makeBackgroundPair(box, white, QT_TRANSLATE_NOOP("quorvin", "White Background"), black,
            QT_TRANSLATE_NOOP("quorvin", "Black Background"));
    // The flag just above the note's row reaches under the note's title.
    for (std::size_t row = 0; row < flags.size(); ++row)
        grid->addWidget(flags[row], int(row), 0, 1, row + 1 == flags.size() ? 3 : 1);
    // With both flags, Shipping is in row 0 over one column, Multiple in row 1 over three, and the
    // note in row 2. With Shipping alone, it spans three columns in row 0 and the note is in row
    // 1. Flags end at column 2 at the latest, so they never run into the colour choices in column
    // 3.
    const int noteRow = int(flags.size());
    grid->addWidget(includeNote.widget, noteRow, 0);
    grid->addWidget(
        label(box, QT_TRANSLATE_NOOP("quorvin", "Title:"), noteTitle.widget), noteRow, 1);
    grid->addWidget(noteTitle.widget, noteRow, 2);
    grid->addWidget(colour, 0, 3);
    grid->addWidget(white.widget, 1, 3);
    grid->addWidget(black.widget, 2, 3);
    grid->setColumnStretch(2, 1);
    column->addWidget(box);
}

void addWebsiteButton(QVBoxLayout* column, Field<QGroupBox> group,
    buttons::ImageCatalogue catalogue, std::initializer_list<std::initializer_list<Preset>> rows,
    QRadioButton*& ownImage, Field<QLineEdit> ownUrl)
{
    // The names of the choices, in the catalogue's order: the presets, then the own image.
    std::vector<std::string> presets;
    std::string own;
    // The conditional picks where the name goes: emplace_back() runs only for a preset, so the own
    // image leaves no blank slot. Entries A, own, B give the presets A, B.
    for (const buttons::ImageEntry& entry : catalogue)
        (entry.ownImage ? own : presets.emplace_back()) = std::string(entry.control);
    // Counts on across the rows, so the second row starts with the name after the last one of the
    // first row.
    std::size_t next = 0;

    QGroupBox* box = groupBox(
        column->parentWidget(), group.name, QT_TRANSLATE_NOOP("quorvin", "Website Button"));
    group.widget = box;
    auto* lines = new QVBoxLayout(box);
    compact(lines);
    lines->addWidget(label(box, ImagePrompt));

    for (const auto& row : rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        for (const Preset& preset : row) {
            // Tested before the name is taken, since presets[next] would otherwise read past the
            // end.
            if (next == presets.size())
                qFatal("%s: more presets than its image catalogue holds", group.name);
            // The Preset is const, but its choice is a reference, so the page's member can be set
            // through it. The object name is a copy, so the local list of names may go when the
            // builder returns.
            preset.choice = radioButton(box, presets[next++].c_str());
            preset.picture.widget = previewPicture(box, preset.picture.name, preset.size,
                preset.caption, preset.blue ? blueButtonPicture() : ButtonPictureStyle());
            // The radio button has no caption of its own, so this is the only text by which a
            // screen reader can tell the choices apart.
            const QString spoken = shown(preset.spoken);
            preset.choice->setAccessibleName(spoken);
            preset.picture.widget->setAccessibleName(spoken);
            if (preset.place == Preset::Picture::Beside) {
                line->addWidget(preset.choice);
                line->addSpacing(2);
                line->addWidget(preset.picture.widget, 0, Qt::AlignVCenter);
            } else {
                auto* stacked = new QVBoxLayout;
                stacked->setSpacing(0);
                stacked->addWidget(preset.choice, 0, Qt::AlignLeft);
                stacked->addWidget(preset.picture.widget);
                line->addLayout(stacked);
            }
            // One stretch after each preset shares the spare width equally: a row of three gets
            // three equal gaps, the last at the right edge.
            line->addStretch(1);
        }
        lines->addLayout(line);
    }

    // Catches names left over, such as three presets laid out for a catalogue of four. Only the
    // number is compared: two presets in swapped places pass and take each other's names, so the
    // rows must be kept in catalogue order by hand.
    if (next != presets.size())
        qFatal("%s: fewer presets than its image catalogue holds", group.name);
    ownImage = radioButton(box, own.c_str(), OwnImageCaption);
    ownImage->setAccessibleDescription(QCoreApplication::translate(
        "quorvin", "The button shows the image at the address in the field below"));
    ownUrl.widget = lineEdit(box, ownUrl.name);
    ownUrl.widget->setAccessibleName(
        QCoreApplication::translate("quorvin", "Address of your own image"));
    ownUrl.widget->setAccessibleDescription(QCoreApplication::translate("quorvin",
        "The exact URL of an image on your website, used when your own image is chosen"));
    lines->addWidget(ownImage);
    lines->addWidget(ownUrl.widget);
    column->addWidget(box);
}

buttons::ImageChoice selectedImage(const QWidget* page, buttons::ImageCatalogue catalogue)
{
    for (const buttons::ImageEntry& entry : catalogue) {
        // The length goes along with the data, so no terminating null is relied on.
        const QString name = QString::fromLatin1(entry.control.data(), entry.control.size());
        // findChild searches all levels, so the radio button is found inside its group box from
        // the page. An entry with no such button is passed over.
        const auto* radio = page->findChild<QRadioButton*>(name);
        if (radio && radio->isChecked())
            return buttons::ImageChoice{std::string(entry.control)};
    }
    // Reached when no choice of the catalogue is checked.
    return buttons::ImageChoice{};
}

void selectImage(QWidget* page, const buttons::ImageChoice& choice)
{
    if (choice.control.empty())
        return; // an empty name would match any radio button
    // A name the page does not have changes nothing, and the earlier selection stays.
    if (auto* radio = page->findChild<QRadioButton*>(QString::fromStdString(choice.control)))
        radio->setChecked(true); // the group's other choices are cleared by their shared parent
}

// Radio buttons exclude each other among those with the same parent. In addItemOptions the pair
// sits in its own box, apart from the images, so picking a colour leaves the image choice alone.
// Neither button is checked here.
QLabel* makeBackgroundPair(QWidget* group, Field<QRadioButton> white, const char* whiteCaption,
    Field<QRadioButton> black, const char* blackCaption)
{
    white.widget = radioButton(group, white.name, whiteCaption);
    black.widget = radioButton(group, black.name, blackCaption);
    return label(group, QT_TRANSLATE_NOOP("quorvin", "Order Page Color..."));
}

// Only the black button is asked, so a page with neither checked counts as White.
buttons::Background backgroundOf(const QRadioButton* black)
{
    return black->isChecked() ? buttons::Background::Black : buttons::Background::White;
}

// Checks one button and leaves the clearing of the other to their shared parent, so both must be
// in the same group.
void showBackground(QRadioButton* white, QRadioButton* black, buttons::Background background)
{
    (background == buttons::Background::Black ? black : white)->setChecked(true);
}

// Both captions go through shown() in pushButton(), so the caller passes them marked with
// QT_TRANSLATE_NOOP and not yet translated.
void addBottomRow(QVBoxLayout* column, Field<QCheckBox> encrypt, Field<QPushButton> make,
    Field<QPushButton> clear, const char* clearCaption, Field<QPushButton> last,
    const char* lastCaption)
{
    QWidget* page = column->parentWidget();
    auto* row = new QHBoxLayout;
    encrypt.widget = checkBox(page, encrypt.name, QT_TRANSLATE_NOOP("quorvin", "Encrypt Code"));
    encrypt.widget->setAccessibleDescription(QCoreApplication::translate("quorvin",
        "Scrambles the button's code so that its details are not readable at a glance in the page "
        "source. It does not stop a buyer from changing the price: check the amount of every "
        "payment before you ship"));
    make.widget = pushButton(page, make.name, QT_TRANSLATE_NOOP("quorvin", "Make Button"));
    clear.widget = pushButton(page, clear.name, clearCaption);
    last.widget = pushButton(page, last.name, lastCaption);
    row->addWidget(encrypt.widget);
    row->addWidget(make.widget);
    row->addWidget(clear.widget);
    // Takes up the spare width, which pushes the last button to the right end and keeps the others
    // together at the left.
    row->addStretch(1);
    row->addWidget(last.widget);
    column->addLayout(row);
}

} // namespace generator_ui
