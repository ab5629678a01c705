// tessaly in other languages: every text a person reads goes through the catalogue, and no
// translated text is wider than the room its control gives it.

#include "tessaly/DesignerWindows.h"
#include "tests/fakes/FakeDesktop.h"
#include "tests/support/TranslatedWindows.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace translated_windows;

// The program's windows, each shown as a user meets it: the main window with each of its pages in
// front in turn, the Source Code window and the table window.
struct TessalyWindows
{
    TessalyWindows()
    {
        windows = std::make_unique<adpage::DesignerWindows>(desktop, folder.path());
        windows->showMainWindow();
    }

    ~TessalyWindows()
    {
        for (QWidget* window : all())
            window->hide();
    }

    QList<QWidget*> all() { return {&windows->form1, &windows->form2, &windows->tableWindow}; }

    template<class Look> void walk(Look look)
    {
        QTabWidget* pages = windows->form1.PageControl1;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            look(QStringLiteral("main window, page %1").arg(page + 1), &windows->form1);
        }
        pages->setCurrentIndex(0);
        for (QWidget* window : all().mid(1)) {
            window->show();
            QApplication::processEvents();
            look(window->objectName(), window);
            window->hide();
        }
    }

    QTemporaryDir folder;
    FakeDesktop desktop;
    std::unique_ptr<adpage::DesignerWindows> windows;
};

// Data, not the program's words: the program's name.
bool isData(const ShownText& shown)
{
    return shown.text == QLatin1String("Velmora");
}

TEST(TessalyTranslations, EveryVisibleTextGoesThroughTheCatalogue)
{
    auto pseudo = std::make_unique<PseudoTranslator>(
        QStringLiteral(QUORVIN_SOURCE_DIR "/translations/tessaly_de.ts"));
    ASSERT_GT(pseudo->size(), 100) << "the catalogue could not be read";
    const Installed installed(std::move(pseudo));
    TessalyWindows windows;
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
    EXPECT_GT(looked, 50);
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(QLatin1Char('\n')).toStdString();
}

class TessalyLanguages : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TessalyLanguages, NoTextIsWiderThanItsRoom)
{
    const QString language = QString::fromLatin1(GetParam());
    std::unique_ptr<QTranslator> translator = catalogue(QStringLiteral("tessaly"), language);
    ASSERT_TRUE(translator) << "no catalogue for " << GetParam();
    const Installed installed(std::move(translator));
    TessalyWindows windows;
    QStringList clipped;
    windows.walk([&](const QString& where, QWidget* window) {
        for (const QString& text : clippedTexts(window))
            clipped << where + QStringLiteral(": ") + text;
    });
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, TessalyLanguages, ::testing::Values("en", "de", "fr", "it", "es"));

} // namespace
