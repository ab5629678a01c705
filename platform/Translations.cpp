#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

namespace {

// Where qt_add_translations puts the catalogues built into a program.
const QString CatalogueFolder = QStringLiteral(":/i18n");

} // namespace

Translations::Translations(const QString& program, const QLocale& locale)
{
    // QTranslator tries each of the locale's user-interface languages in turn (de_DE, then de).
    if (!program_.load(locale, program, QStringLiteral("_"), CatalogueFolder))
        (void)program_.load(program + QStringLiteral("_en"), CatalogueFolder);
    language_ = program_.language().section(QLatin1Char('_'), 0, 0);
    if (language_.isEmpty())
        language_ = QStringLiteral("en");
    // Qt's catalogue of the same language, so that one window never mixes two languages.
    (void)qt_.load(
        QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install()
{
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
}

} // namespace platform
