#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace platform {

// A program's texts in the user's language: its own catalogue (":/i18n/<program>_<lang>.qm",
// built into the program) and Qt's (qtbase_<lang>.qm from Qt's translations folder, for the
// buttons of the dialogs Qt draws). The language is the first of the locale's user-interface
// languages that the program has a catalogue for (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG,
// as QLocale reads them); English when there is none, whose catalogue only gives the plurals.
class Translations
{
public:
    // Loads the catalogues; nothing is shown in them until install() is called.
    explicit Translations(const QString& program, const QLocale& locale = QLocale::system());

    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs both catalogues in the running QCoreApplication (a program that makes a second
    // application object, as for its command line first, installs them again). They stay
    // installed while this object lives.
    void install();

    // The language shown, as the catalogue names it ("de", "fr", "en", ...).
    QString language() const { return language_; }

    // Whether Qt's own catalogue of that language was found.
    bool hasQtCatalogue() const { return !qt_.isEmpty(); }

private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
};

} // namespace platform
