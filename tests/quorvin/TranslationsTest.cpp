// quorvin in other languages: every text a person reads goes through the catalogue, and no
// translated text is wider than the room its control gives it.

#include "platform/Translations.h"
#include "quorvin/GeneratorWindows.h"
#include "tests/fakes/FakeDesktop.h"
#include "tests/support/TranslatedWindows.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace translated_windows;

// The program's windows, each shown as a user meets it: the main window with each of its pages in
// front in turn, the result, help, promotional and table windows.
struct QuorvinWindows
{
    QuorvinWindows()
    {
        desktop.tempFolder = temp.path() + QLatin1Char('/');
        windows = std::make_unique<generator_ui::GeneratorWindows>(desktop);
        windows->showMainWindow();
    }

    ~QuorvinWindows()
    {
        for (QWidget* window : all())
            window->hide();
    }

    QList<QWidget*> all()
    {
        return {&windows->mainForm, &windows->resultForm, &windows->helpForm, &windows->form2,
            &windows->tableWindow};
    }

    // Calls look with each window shown, and with each page of the main window in front.
    template<class Look> void walk(Look look)
    {
        QTabWidget* pages = windows->mainForm.PageControl1;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            look(QStringLiteral("main window, page %1").arg(page + 1), &windows->mainForm);
        }
        pages->setCurrentIndex(0);
        for (QWidget* window : all().mid(1)) {
            window->show();
            QApplication::processEvents();
            look(window->objectName(), window);
            window->hide();
        }
    }

    QTemporaryDir temp;
    FakeDesktop desktop;
    std::unique_ptr<generator_ui::GeneratorWindows> windows;
};

// Data, not the program's words: the program's own name and the pictures' captions.
bool isData(const ShownText& shown)
{
    return shown.text == QLatin1String("Corvane Generator");
}

TEST(QuorvinTranslations, EveryVisibleTextGoesThroughTheCatalogue)
{
    auto pseudo = std::make_unique<PseudoTranslator>(
        QStringLiteral(QUORVIN_SOURCE_DIR "/translations/quorvin_de.ts"));
    ASSERT_GT(pseudo->size(), 100) << "the catalogue could not be read";
    const Installed installed(std::move(pseudo));
    QuorvinWindows windows;
    QStringList unmarked;
    int looked = 0;
    windows.walk([&](const QString& where, QWidget* window) {
        for (const ShownText& shown : shownTexts(window)) {
            ++looked;
            if (!shown.text.contains(QLatin1String("[[")) && !isData(shown))
                unmarked << where + QStringLiteral(": ") + shown.where + QStringLiteral(", ")
                        + shown.kind + QStringLiteral(": \"") + shown.text + QLatin1Char('"');
        }
    });
    EXPECT_GT(looked, 100);
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(QLatin1Char('\n')).toStdString();
}

class QuorvinLanguages : public ::testing::TestWithParam<const char*>
{
};

TEST_P(QuorvinLanguages, NoTextIsWiderThanItsRoom)
{
    const QString language = QString::fromLatin1(GetParam());
    std::unique_ptr<QTranslator> translator = catalogue(QStringLiteral("quorvin"), language);
    ASSERT_TRUE(translator) << "no catalogue for " << GetParam();
    const Installed installed(std::move(translator));
    QuorvinWindows windows;
    if (language != QLatin1String("en")) {
        ASSERT_NE(
            windows.windows->mainForm.windowTitle(), QStringLiteral("Tarvik's Corvane Generator"));
    }
    QStringList clipped;
    windows.walk([&](const QString& where, QWidget* window) {
        for (const QString& text : clippedTexts(window))
            clipped << where + QStringLiteral(": ") + text;
    });
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, QuorvinLanguages, ::testing::Values("en", "de", "fr", "it", "es"));

} // namespace

namespace {

// The language a locale gets: its own when the program has a catalogue for it, else English.
TEST(QuorvinTranslations, PicksTheLocalesLanguageOrEnglish)
{
    const struct
    {
        const char* locale;
        const char* language;
    } cases[] = {{"de_DE", "de"}, {"de_AT", "de"}, {"fr_CA", "fr"}, {"it_IT", "it"},
        {"es_MX", "es"}, {"en_GB", "en"}, {"pt_BR", "en"}, {"C", "en"}};
    for (const auto& each : cases) {
        const platform::Translations translations(
            QStringLiteral("quorvin"), QLocale(QString::fromLatin1(each.locale)));
        EXPECT_EQ(translations.language(), QString::fromLatin1(each.language)) << each.locale;
    }
}

// The dialogs Qt draws speak the program's language: Qt's own catalogue is loaded with it.
TEST(QuorvinTranslations, QtsOwnDialogsSpeakTheLanguage)
{
    platform::Translations translations(
        QStringLiteral("quorvin"), QLocale(QStringLiteral("de_DE")));
    ASSERT_TRUE(translations.hasQtCatalogue()) << "qtbase_de.qm not found (qt6-translations-l10n)";
    translations.install();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList captions;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        captions << button->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Abbrechen")))
        << captions.join(u", ").toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("Cancel"))) << captions.join(u", ").toStdString();
}

} // namespace
