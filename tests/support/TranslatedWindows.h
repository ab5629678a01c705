#pragma once

// What the translation tests share: a catalogue installed for the life of a test, the
// pseudo-translation made from a program's .ts files, and walks over a window's visible texts.

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace translated_windows {

// Every text of a program's catalogue, "[[" + the English text + "]]": a text a window shows
// without the marks did not go through the catalogue. Made from the .ts file at test time, so
// that it holds exactly what lupdate found in the sources.
class PseudoTranslator : public QTranslator
{
public:
    explicit PseudoTranslator(const QString& tsFile)
    {
        QFile file(tsFile);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                texts_.insert(context + QChar(0) + xml.readElementText());
        }
    }

    bool isEmpty() const override { return texts_.isEmpty(); }
    qsizetype size() const { return texts_.size(); }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
        int /*n*/) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (!texts_.contains(QString::fromUtf8(context) + QChar(0) + source))
            return {};
        return QStringLiteral("[[") + source + QStringLiteral("]]");
    }

private:
    QSet<QString> texts_;
};

// Installs a translator for the life of this object; it is asked before those installed earlier.
class Installed
{
public:
    explicit Installed(std::unique_ptr<QTranslator> translator)
        : translator_(std::move(translator))
    {
        QCoreApplication::installTranslator(translator_.get());
    }
    ~Installed() { QCoreApplication::removeTranslator(translator_.get()); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

// A program's catalogue of one language, as the program loads it (":/i18n/quorvin_de.qm").
inline std::unique_ptr<QTranslator> catalogue(const QString& program, const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(program + QLatin1Char('_') + language, QStringLiteral(":/i18n")))
        return nullptr;
    return translator;
}

// One text a person reads, where it is shown and what kind it is.
struct ShownText
{
    QString where;
    QString kind;
    QString text;
};

inline QString describe(const QWidget* widget)
{
    QString path = widget->objectName();
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty())
            path = up->objectName() + QLatin1Char('/') + path;
    }
    return path + QStringLiteral(" (") + QString::fromLatin1(widget->metaObject()->className())
        + QLatin1Char(')');
}

// Every text the window and the widgets in it show or tell a screen reader: window titles,
// labels, buttons, check boxes, radio buttons, group box titles, tab texts, tooltips and
// accessible names and descriptions.
inline QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // The tab bar's scroll buttons are Qt's own, named by Qt's catalogue.
        if (widget->objectName() == QLatin1String("ScrollLeftButton")
            || widget->objectName() == QLatin1String("ScrollRightButton"))
            continue;
        const QString where = describe(widget);
        const auto add = [&](const char* kind, const QString& text) {
            if (!text.isEmpty())
                texts.push_back({where, QString::fromLatin1(kind), text});
        };
        if (widget->isWindow())
            add("window title", widget->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QString text = label->text();
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            add("label", text);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add("button", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add("group box title", group->title());
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add("tab", tabs->tabText(i));
        }
        add("tooltip", widget->toolTip());
        add("accessible name", widget->accessibleName());
        add("accessible description", widget->accessibleDescription());
    }
    return texts;
}

// The text as drawn: the mnemonic's "&" left out, "&&" as one "&".
inline QString drawnText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The widest line of a text in a font.
inline int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : drawnText(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A text that is wider than the room its widget gives it: "where: text (needs N, has M)".
// Looks at the visible labels (each word of those that wrap their words; not rich text and
// pictures),
// buttons, check boxes, radio buttons and tabs of a shown window.
inline QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        const QFontMetrics metrics(widget->font());
        const auto check = [&](const QString& text, int room) {
            if (text.isEmpty())
                return;
            const int needed = widestLine(metrics, text);
            if (needed > room) {
                clipped << QStringLiteral("%1: \"%2\" (needs %3, has %4)")
                               .arg(describe(widget), text)
                               .arg(needed)
                               .arg(room);
            }
        };
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
                continue;
            const int room = label->contentsRect().width() - 2 * label->margin()
                - std::max(label->indent(), 0);
            // A label that wraps its words still cannot break a word.
            const QString text = label->wordWrap()
                ? label->text()
                      .split(QRegularExpression(QStringLiteral("\\s+")))
                      .join(QLatin1Char('\n'))
                : label->text();
            check(text, room);
        } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            auto* button = static_cast<QAbstractButton*>(widget);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
            const QRect contents = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                button);
            check(button->text(), contents.width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            check(button->text(), button->contentsRect().width() - 4);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->tabText(i), tabs->tabRect(i).width() - 8);
        }
    }
    return clipped;
}

} // namespace translated_windows
