// The start-up benchmark's yardstick for each program: a plain Qt form with the same controls as
// the program's main window (as many labels, fields, boxes and buttons of each kind on each tab)
// in stock layouts, without styles, settings, fields tables or anything else of the program's
// own. Built twice: plain_quorvin_form and plain_tessaly_form (PLAIN_TESSALY_FORM).

#include "platform/FirstFrameExit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The controls of one tab, counted from the program's window.
struct Tab
{
    const char* title;
    int fields; // a label and a one-line field each
    int labels; // labels beyond the fields'
    int checkBoxes;
    int radioButtons;
    int groupBoxes; // the radio buttons are shared out among them
    int pushButtons;
    int comboBoxes;
    int toolButtons;
    int textAreas;
};

#ifdef PLAIN_TESSALY_FORM
constexpr const char* Title = "Plain form (tessaly's controls)";
constexpr int Width = 401;
constexpr int Height = 371;
constexpr int ButtonsBelow = 2;
constexpr Tab Tabs[] = {
    {"Settings", 4, 1, 0, 0, 0, 0, 0, 0, 1},
    {"Settings 2", 6, 0, 2, 0, 0, 0, 1, 6, 0},
};
#else
constexpr const char* Title = "Plain form (quorvin's controls)";
constexpr int Width = 499;
constexpr int Height = 567;
constexpr int ButtonsBelow = 2;
constexpr Tab Tabs[] = {
    {"Single Item Generator", 8, 10, 4, 11, 4, 5, 0, 0, 0},
    {"Subscription Generator", 13, 11, 2, 13, 4, 6, 3, 0, 0},
    {"Shopping Cart", 8, 7, 3, 8, 4, 5, 0, 0, 0},
};
#endif

QWidget* page(const Tab& tab)
{
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    auto* form = new QFormLayout;
    column->addLayout(form);
    for (int i = 0; i < tab.fields; ++i)
        form->addRow(QStringLiteral("Field %1:").arg(i + 1), new QLineEdit);
    for (int i = 0; i < tab.comboBoxes; ++i) {
        auto* box = new QComboBox;
        box->addItems({QStringLiteral("Day(s)"), QStringLiteral("Week(s)"),
            QStringLiteral("Month(s)"), QStringLiteral("Year(s)")});
        form->addRow(QStringLiteral("Unit %1:").arg(i + 1), box);
    }
    for (int i = 0; i < tab.labels; ++i)
        column->addWidget(new QLabel(QStringLiteral("A line of explanation, number %1").arg(i)));
    int radiosLeft = tab.radioButtons;
    for (int group = 0; group < tab.groupBoxes; ++group) {
        auto* box = new QGroupBox(QStringLiteral("Group %1").arg(group + 1));
        auto* inside = new QHBoxLayout(box);
        const int radios = radiosLeft / (tab.groupBoxes - group);
        radiosLeft -= radios;
        for (int i = 0; i < radios; ++i)
            inside->addWidget(new QRadioButton(QStringLiteral("Choice %1").arg(i + 1)));
        column->addWidget(box);
    }
    for (int i = 0; i < tab.checkBoxes; ++i)
        column->addWidget(new QCheckBox(QStringLiteral("Option %1").arg(i + 1)));
    for (int i = 0; i < tab.textAreas; ++i)
        column->addWidget(new QPlainTextEdit);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < tab.pushButtons; ++i)
        buttons->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1)));
    for (int i = 0; i < tab.toolButtons; ++i) {
        auto* button = new QToolButton;
        button->setText(QStringLiteral("..."));
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    return widget;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromLatin1(Title));
    auto* column = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget;
    for (const Tab& tab : Tabs)
        tabs->addTab(page(tab), QString::fromLatin1(tab.title));
    column->addWidget(tabs);
    auto* below = new QHBoxLayout;
    for (int i = 0; i < ButtonsBelow; ++i)
        below->addWidget(new QPushButton(QStringLiteral("Command %1").arg(i + 1)));
    column->addLayout(below);
    window.resize(Width, Height);
    platform::exitAfterFirstFrameIfAsked(window);
    window.show();
    return QApplication::exec();
}
