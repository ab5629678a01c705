// The checks' findings in the user's language: each sentence is translated whole, with what
// varies in it (addresses, numbers, the things named) put in its place, itself translated where
// it is a listed text, and left as written where no sentence fits.
#include "platform/FindingTranslation.h"
#include "pagecheck/PageCheck.h"
#include "tests/support/TranslatedWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using translated_windows::catalogue;
using translated_windows::Installed;

TEST(FindingTranslation, PutsWhatVariesIntoTheTranslatedSentence)
{
    const Installed german(catalogue(QStringLiteral("tessaly"), QStringLiteral("de")));
    const struct
    {
        const char* english;
        const char* german;
    } rows[] = {
        // a named thing with blanks in it, an address holding "%20" that stays as it is
        {"The style sheet http://x.example/a%20b.css uses plain http://: auction sites want "
         "https://",
            "Das Stylesheet http://x.example/a%20b.css verwendet einfaches http://: Auktionsseiten "
            "verlangen https://"},
        // a count of repeats around a sentence
        {"The e-mail address me@shop.example: auction sites do not allow contact details in a "
         "listing (3 times)",
            "Die E-Mail-Adresse me@shop.example: Auktionsseiten erlauben keine Kontaktdaten in "
            "einem Angebot (3-mal)"},
        // a sentence with brackets of its own before the count
        {"The e-mail address me@shop.example (from %email%): auction sites do not allow contact "
         "details in a listing (2 times)",
            "Die E-Mail-Adresse me@shop.example (aus %email%): Auktionsseiten erlauben keine "
            "Kontaktdaten in einem Angebot (2-mal)"},
        // places filled with sentences of their own
        {"3 picture links for 2 %picture% places: 1 link is not on the page",
            "3 Bildlinks für 2 %picture%-Stellen: 1 Link ist nicht auf der Seite"},
        {"The template has no %name%: the name of the item is not on the page",
            "Die Vorlage hat kein %name%: Der Name des Artikels ist nicht auf der Seite"},
        // the same place twice
        {"\"4,999\" is 4999 where \",\" groups thousands and 4.999 where it marks decimals: write "
         "the amount without grouping, with a point before its decimals",
            "„4,999“ ist 4999, wo „,“ Tausender trennt, und 4.999, wo es Dezimalstellen trennt: "
            "Schreiben Sie den Betrag ohne Tausendertrennung, mit einem Punkt vor den "
            "Dezimalstellen"},
        {"%nmae% is not a placeholder and stays in the page as text: did you mean %name%?",
            "%nmae% ist kein Platzhalter und bleibt als Text in der Seite: Meinten Sie %name%?"},
        // faults of a table
        {"no such column: did you mean Name? The columns are Name, Description, Picture.",
            "keine solche Spalte: Meinten Sie Name? Die Spalten sind Name, Description, "
            "Picture."},
        {"\"red\" is no colour: write #RRGGBB in hexadecimal digits",
            "„red“ ist keine Farbe: Schreiben Sie #RRGGBB in Hexadezimalziffern"},
        // a text no sentence fits
        {"Something the check does not say", "Something the check does not say"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(
            platform::translatedFinding(QString::fromUtf8(row.english)).toStdString(), row.german);
    }
}

// Every finding a page can give reads in German: none is left in English because its sentence
// changed in the check and not in the list.
TEST(FindingTranslation, TranslatesEveryFindingOfThePageCheck)
{
    const Installed german(catalogue(QStringLiteral("tessaly"), QStringLiteral("de")));
    std::string page = "<html><body><script>eval(atob('x'))</script>"
                       "<form action=https://x.example/></form><iframe src=https://x.example/>"
                       "</iframe><embed src=http://x.example/a.swf><p onclick=\"go()\">Call "
                       "555-123-4567, mail me@shop.example, visit www.myshop.example</p>"
                       "<a href=\"javascript:go()\">x</a><a href=mailto:>y</a>"
                       "<a href=https://other.example/>z</a><a href=ftp://files.example/>f</a>"
                       "<img src=http://x.example/p.jpg><img src=\"data:image/png;base64,AAAA\">"
                       "<div style=\"background:url(http://x.example/b.png)\"></div>"
                       "<link rel=stylesheet href=http://x.example/s.css>"
                       "<base href=https://elsewhere.example/>"
                       "<meta http-equiv=refresh content=\"0;url=https://away.example/\">"
                       "<div vocab=\"https://schema.org/\" typeof=\"Product\"><span "
                       "property=\"description\"><table></table></span></div>";
    page += "<p>" + std::string(600'000, 'x') + "</p></body></html>";
    std::vector<adpage::Finding> findings
        = adpage::checkExistingPage(page, "https://www.ebay.com/itm/1");
    ASSERT_GT(findings.size(), 12u);
    for (adpage::Finding& finding : adpage::checkExistingPage(
             "<meta charset=iso-2022-kr><p>x</p>", "https://www.ebay.com/itm/1"))
        findings.push_back(std::move(finding));
    for (const adpage::Finding& finding : findings) {
        EXPECT_NE(platform::translatedFinding(QString::fromStdString(finding.text)).toStdString(),
            finding.text);
    }
}

} // namespace
