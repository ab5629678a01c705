<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>adpage::PageTableWindow</name>
    <message>
        <source>Pages from a Table</source>
        <translation>Seiten aus einer Tabelle</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Make Pages</source>
        <translation>Seiten erstellen</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Choose the template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>HTML-Dateien (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the template first</source>
        <translation>Wählen Sie zuerst die Vorlage</translation>
    </message>
    <message>
        <source>The template is not there</source>
        <translation>Die Vorlage ist nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>adpage::TForm1</name>
    <message>
        <source>Opens the colour dialog</source>
        <translation>Öffnet die Farbauswahl</translation>
    </message>
    <message>
        <source>&lt;p&gt;The template is an HTML page. These placeholders in it become the item&apos;s details:&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</source>
        <translation>&lt;p&gt;Die Vorlage ist eine HTML-Seite. Diese Platzhalter darin werden zu den Angaben des Artikels:&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Velmora pages</source>
        <translation>Seiten von Velmora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings 2</source>
        <translation>Einstellungen 2</translation>
    </message>
    <message>
        <source>Build Page</source>
        <translation>Seite erstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Name of Item:</source>
        <translation>Artikelname:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Shipping:</source>
        <translation>Versand:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Image to show on page:</source>
        <translation>Bild auf der Seite:</translation>
    </message>
    <message>
        <source>Address of the image to show on page</source>
        <translation>Adresse des Bildes auf der Seite</translation>
    </message>
    <message>
        <source>Links of other images :</source>
        <translation>Links zu weiteren Bildern:</translation>
    </message>
    <message>
        <source>Links of other images</source>
        <translation>Links zu weiteren Bildern</translation>
    </message>
    <message>
        <source>Selected link</source>
        <translation>Gewählter Link</translation>
    </message>
    <message>
        <source>List of links of other images</source>
        <translation>Liste der Links zu weiteren Bildern</translation>
    </message>
    <message>
        <source>Delete removes the selected link</source>
        <translation>Entf entfernt den gewählten Link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Removes the selected link from the list</source>
        <translation>Entfernt den gewählten Link aus der Liste</translation>
    </message>
    <message>
        <source>New link of another image</source>
        <translation>Neuer Link zu einem weiteren Bild</translation>
    </message>
    <message>
        <source>Enter adds it to the list of links</source>
        <translation>Eingabe fügt ihn der Liste hinzu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Adds the new link to the list</source>
        <translation>Fügt den neuen Link der Liste hinzu</translation>
    </message>
    <message>
        <source>URL of other auctions</source>
        <translation>Adresse weiterer Auktionen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hinter-
grund</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Link colour</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Use background image?</source>
        <translation>Hintergrundbild?</translation>
    </message>
    <message>
        <source>Address of the background image</source>
        <translation>Adresse des Hintergrundbildes</translation>
    </message>
    <message>
        <source>Path to Template:</source>
        <translation>Pfad zur Vorlage:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Chooses the template file</source>
        <translation>Wählt die Vorlagendatei</translation>
    </message>
    <message>
        <source>Pages from a Table…</source>
        <translation>Seiten aus Tabelle…</translation>
    </message>
    <message>
        <source>Fills the template once for each row of a CSV table</source>
        <translation>Füllt die Vorlage einmal für jede Zeile einer CSV-Tabelle</translation>
    </message>
    <message>
        <source>You must select a template</source>
        <translation>Sie müssen eine Vorlage auswählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>HTML-Dateien (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose one with &quot;Browse&quot; beside &quot;Path to Template:&quot; on the &quot;Settings 2&quot; page.</source>
        <translation>Wählen Sie eine über „Wählen…“ neben „Pfad zur Vorlage:“ auf der Seite „Einstellungen 2“.</translation>
    </message>
</context>
<context>
    <name>adpage::TForm2</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <source>, template line %1</source>
        <translation>, Vorlagenzeile %1</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Page source</source>
        <translation>Quelltext der Seite</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Page written to:</source>
        <translation>Gespeichert in:</translation>
    </message>
    <message>
        <source>Page not written:</source>
        <translation>Nicht gespeichert:</translation>
    </message>
    <message>
        <source>No web browser could be started to show the page. Open this file in your browser:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Seite zu zeigen. Öffnen Sie diese Datei in Ihrem Browser:
%1</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>HTML-Dateien (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n Seite in %1 geschrieben</numerusform>
            <numerusform>%n Seiten in %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: the table changed while it was read</source>
        <translation>%1: %2: Die Tabelle wurde beim Lesen geändert</translation>
    </message>
    <message>
        <source>%1: stopped before writing any file, and %2 was not made</source>
        <translation>%1: angehalten, bevor eine Datei geschrieben wurde; %2 wurde nicht angelegt</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s); they were removed and %2 was not made</source>
        <translation>
            <numerusform>%1: nach %n geschriebenen Datei angehalten; sie wurde entfernt und %2 nicht angelegt</numerusform>
            <numerusform>%1: nach %n geschriebenen Dateien angehalten; sie wurden entfernt und %2 nicht angelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped before writing any file into %2</source>
        <translation>%1: angehalten, bevor eine Datei in %2 geschrieben wurde</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s) into %2</source>
        <translation>
            <numerusform>%1: angehalten, nachdem %n Datei in %2 geschrieben wurde</numerusform>
            <numerusform>%1: angehalten, nachdem %n Dateien in %2 geschrieben wurden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more in %n row(s)</source>
        <translation>
            <numerusform>… und %1 weitere in %n Zeile</numerusform>
            <numerusform>… und %1 weitere in %n Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batch::TableWindow</name>
    <message>
        <source>note: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>column </source>
        <translation>Spalte </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabelle:</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Choose the table</source>
        <translation>Tabelle auswählen</translation>
    </message>
    <message>
        <source>Rows of the table</source>
        <translation>Zeilen der Tabelle</translation>
    </message>
    <message>
        <source>&amp;Faults and notes:</source>
        <translation>&amp;Fehler und Hinweise:</translation>
    </message>
    <message>
        <source>Faults and notes</source>
        <translation>Fehler und Hinweise</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>&amp;Zielordner:</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Index</source>
        <translation>Übersicht öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No web browser could be started. The index page is %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Übersichtsseite ist %1</translation>
    </message>
    <message>
        <source>Tables (*.csv);;All files (*)</source>
        <translation>Tabellen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading the table…</source>
        <translation>Tabelle wird gelesen…</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message>
        <source>Mend the faults of the table first</source>
        <translation>Beheben Sie zuerst die Fehler der Tabelle</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 von %2 %3</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, noch etwa %1</translation>
    </message>
    <message>
        <source>Stopping after the file being written…</source>
        <translation>Wird nach der aktuellen Datei angehalten…</translation>
    </message>
    <message>
        <source>Nothing more was written.</source>
        <translation>Es wurde nichts weiter geschrieben.</translation>
    </message>
    <message>
        <source>. The check found %1 notes; the list holds the first %2, the index page every page&apos;s.</source>
        <translation>. Die Prüfung fand %1 Hinweise; die Liste zeigt die ersten %2, die Übersichtsseite alle.</translation>
    </message>
    <message numerus="yes">
        <source>. The check found %n note(s): see the list.</source>
        <translation>
            <numerusform>. Die Prüfung fand %n Hinweis: siehe Liste.</numerusform>
            <numerusform>. Die Prüfung fand %n Hinweise: siehe Liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch is running. Stop it after the file being written, and close?</source>
        <translation>Ein Stapel läuft. Nach der aktuellen Datei anhalten und schließen?</translation>
    </message>
    <message>
        <source>Enter opens the table whose path is typed here</source>
        <translation>Eingabe öffnet die Tabelle, deren Pfad hier steht</translation>
    </message>
    <message>
        <source>Rows are numbered by their line in the table&apos;s file, as the faults name them.</source>
        <translation>Die Zeilen sind nach ihrer Zeile in der Tabellendatei nummeriert, wie in den Fehlern angegeben.</translation>
    </message>
    <message>
        <source>Open in Spreadsheet</source>
        <translation>In Tabellenkalkulation öffnen</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Neu einlesen</translation>
    </message>
    <message>
        <source>No program could be started to open the table. Open this file in your spreadsheet:
%1</source>
        <translation>Es konnte kein Programm gestartet werden, um die Tabelle zu öffnen. Öffnen Sie diese Datei in Ihrer Tabellenkalkulation:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %2 %3, %n file(s) written to %4</source>
        <translation>
            <numerusform>Angehalten: %1 von %2 %3, %n Datei in %4 geschrieben</numerusform>
            <numerusform>Angehalten: %1 von %2 %3, %n Dateien in %4 geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>finding</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
    <message>
        <source>The page has %1 characters: auction sites take at most 500,000, markup included</source>
        <translation>Die Seite hat %1 Zeichen: Auktionsseiten nehmen höchstens 500.000, Markup eingeschlossen</translation>
    </message>
    <message>
        <source>A scrambled order button: it is a script, and auction sites remove scripts</source>
        <translation>Ein verschlüsselter Bestellbutton: Er ist ein Skript, und Auktionsseiten entfernen Skripte</translation>
    </message>
    <message>
        <source>A script (&lt;script&gt;): auction sites remove scripts</source>
        <translation>Ein Skript (&lt;script&gt;): Auktionsseiten entfernen Skripte</translation>
    </message>
    <message>
        <source>Code that hides what it does (%1) in %2: auction sites refuse it, whatever it does</source>
        <translation>Code, der verbirgt, was er tut (%1), in %2: Auktionsseiten lehnen ihn ab, was immer er tut</translation>
    </message>
    <message>
        <source>%1 %2 (from %3): auction sites do not allow contact details in a listing</source>
        <translation>%1 %2 (aus %3): Auktionsseiten erlauben keine Kontaktdaten in einem Angebot</translation>
    </message>
    <message>
        <source>%1 %2: auction sites do not allow contact details in a listing</source>
        <translation>%1 %2: Auktionsseiten erlauben keine Kontaktdaten in einem Angebot</translation>
    </message>
    <message>
        <source>A mailto: link: auction sites do not allow contact details in a listing</source>
        <translation>Ein mailto:-Link: Auktionsseiten erlauben keine Kontaktdaten in einem Angebot</translation>
    </message>
    <message>
        <source>%1 %2 uses plain http://: auction sites want https://</source>
        <translation>%1 %2 verwendet einfaches http://: Auktionsseiten verlangen https://</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3, not to %4: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 führt zu %3, nicht zu %4: Auktionsseiten erlauben Links nur zu ihren eigenen Seiten, Produktvideos und Versanddiensten</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 führt zu %3: Auktionsseiten erlauben Links nur zu ihren eigenen Seiten, Produktvideos und Versanddiensten</translation>
    </message>
    <message>
        <source>a %1: address</source>
        <translation>eine %1:-Adresse</translation>
    </message>
    <message>
        <source>A picture written into the page as a data: address of %1 characters: it counts towards the page&apos;s size; link pictures over https:// instead</source>
        <translation>Ein Bild, das als data:-Adresse mit %1 Zeichen in die Seite geschrieben ist: Es zählt zur Größe der Seite; verlinken Sie Bilder stattdessen über https://</translation>
    </message>
    <message>
        <source>A picture has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>Ein Bild hat keinen Alternativtext: Käufer, die es nicht sehen können, erfahren nichts davon</translation>
    </message>
    <message>
        <source>The picture %1 has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>Das Bild %1 hat keinen Alternativtext: Käufer, die es nicht sehen können, erfahren nichts davon</translation>
    </message>
    <message>
        <source>A javascript: address: auction sites remove it</source>
        <translation>Eine javascript:-Adresse: Auktionsseiten entfernen sie</translation>
    </message>
    <message>
        <source>A form (&lt;form&gt;): auction sites remove forms</source>
        <translation>Ein Formular (&lt;form&gt;): Auktionsseiten entfernen Formulare</translation>
    </message>
    <message>
        <source>A frame (&lt;%1&gt;): auction sites remove frames</source>
        <translation>Ein Frame (&lt;%1&gt;): Auktionsseiten entfernen Frames</translation>
    </message>
    <message>
        <source>A plug-in (&lt;%1&gt;): auction sites remove plug-ins</source>
        <translation>Ein Plug-in (&lt;%1&gt;): Auktionsseiten entfernen Plug-ins</translation>
    </message>
    <message>
        <source>An event attribute (%1=): auction sites remove it</source>
        <translation>Ein Ereignisattribut (%1=): Auktionsseiten entfernen es</translation>
    </message>
    <message>
        <source>The summary for phones has %1 characters: phones show at most 800</source>
        <translation>Die Zusammenfassung für Telefone hat %1 Zeichen: Telefone zeigen höchstens 800</translation>
    </message>
    <message>
        <source>The summary for phones holds %1: only &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; and &lt;br&gt; belong in it</source>
        <translation>Die Zusammenfassung für Telefone enthält %1: Nur &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; und &lt;br&gt; gehören hinein</translation>
    </message>
    <message>
        <source>The page has more than 800 characters of text and no summary for phones: they show buyers a short automatic summary (about 250 characters) instead. A &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; holding a &lt;span property=&quot;description&quot;&gt; of at most 800 characters is shown in its place</source>
        <translation>Die Seite hat mehr als 800 Zeichen Text und keine Zusammenfassung für Telefone: Diese zeigen Käufern stattdessen eine kurze automatische Zusammenfassung (etwa 250 Zeichen). Ein &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; mit einem &lt;span property=&quot;description&quot;&gt; von höchstens 800 Zeichen wird an ihrer Stelle gezeigt</translation>
    </message>
    <message>
        <source>The template has no %1: %2 not on the page</source>
        <translation>Die Vorlage hat kein %1: %2 nicht auf der Seite</translation>
    </message>
    <message>
        <source>%1 for %2: %3 not on the page</source>
        <translation>%1 für %2: %3 nicht auf der Seite</translation>
    </message>
    <message>
        <source>%1 for %2: %3 no address</source>
        <translation>%1 für %2: %3 keine Adresse</translation>
    </message>
    <message>
        <source>%1 picture link is</source>
        <translation>%1 Bildlink ist</translation>
    </message>
    <message>
        <source>%1 picture links are</source>
        <translation>%1 Bildlinks sind</translation>
    </message>
    <message>
        <source>%1 picture link</source>
        <translation>%1 Bildlink</translation>
    </message>
    <message>
        <source>%1 picture links</source>
        <translation>%1 Bildlinks</translation>
    </message>
    <message>
        <source>%1 %picture% place</source>
        <translation>%1 %picture%-Stelle</translation>
    </message>
    <message>
        <source>%1 %picture% places</source>
        <translation>%1 %picture%-Stellen</translation>
    </message>
    <message>
        <source>%1 link is</source>
        <translation>%1 Link ist</translation>
    </message>
    <message>
        <source>%1 links are</source>
        <translation>%1 Links sind</translation>
    </message>
    <message>
        <source>%1 place gets</source>
        <translation>%1 Stelle erhält</translation>
    </message>
    <message>
        <source>%1 places get</source>
        <translation>%1 Stellen erhalten</translation>
    </message>
    <message>
        <source>%1 is not a placeholder and stays in the page as text: did you mean %%2%?</source>
        <translation>%1 ist kein Platzhalter und bleibt als Text in der Seite: Meinten Sie %%2%?</translation>
    </message>
    <message>
        <source>The quorvin e-mail address is empty: the payments have nowhere to go</source>
        <translation>Die quorvin-E-Mail-Adresse ist leer: Die Zahlungen können nirgendwohin gehen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: write it as name@example.com</source>
        <translation>„%1“ ist keine E-Mail-Adresse: Schreiben Sie sie als name@example.com</translation>
    </message>
    <message>
        <source>The name is empty: the buyer sees no name at checkout</source>
        <translation>Der Name ist leer: Der Käufer sieht an der Kasse keinen Namen</translation>
    </message>
    <message>
        <source>The price is empty: the buyer can pay any amount</source>
        <translation>Der Preis ist leer: Der Käufer kann jeden Betrag zahlen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: choose one from the list, such as EUR</source>
        <translation>„%1“ ist keine Währung, die der Dienst annimmt: Wählen Sie eine aus der Liste, etwa EUR</translation>
    </message>
    <message>
        <source>No currency is chosen: the buyer will be charged in %1, not in %2; choose the currency of your prices</source>
        <translation>Keine Währung gewählt: Dem Käufer wird in %1 berechnet, nicht in %2; wählen Sie die Währung Ihrer Preise</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of units: write a whole number, such as 3</source>
        <translation>„%1“ ist keine Anzahl von Einheiten: Schreiben Sie eine ganze Zahl, etwa 3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; uses plain http://: the buyer&apos;s browser warns; use https://</source>
        <translation>„%1“ verwendet einfaches http://: Der Browser des Käufers warnt; verwenden Sie https://</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address: write it with https://</source>
        <translation>„%1“ ist keine Webadresse: Schreiben Sie sie mit https://</translation>
    </message>
    <message>
        <source>Your own picture is chosen but its address is empty: the button shows no picture</source>
        <translation>Ihr eigenes Bild ist gewählt, aber seine Adresse ist leer: Der Button zeigt kein Bild</translation>
    </message>
    <message>
        <source>The note&apos;s title has %1 characters: the service shows at most %2</source>
        <translation>Der Titel der Notiz hat %1 Zeichen: Der Dienst zeigt höchstens %2</translation>
    </message>
    <message>
        <source>The billing cycle needs its amount, its length and its unit: the service refuses a subscription without them</source>
        <translation>Der Abrechnungszeitraum braucht Betrag, Dauer und Einheit: Der Dienst lehnt ein Abonnement ohne sie ab</translation>
    </message>
    <message>
        <source>The trial has an amount but no length or unit: the service refuses it</source>
        <translation>Der Testzeitraum hat einen Betrag, aber keine Dauer oder Einheit: Der Dienst lehnt ihn ab</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not read as an amount: write digits, such as %2</source>
        <translation>„%1“ wird nicht als Betrag gelesen: Schreiben Sie Ziffern, etwa %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, but the button&apos;s currency is %3</source>
        <translation>„%1“ ist in %2, aber die Währung des Buttons ist %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, a currency the service does not take</source>
        <translation>„%1“ ist in %2, einer Währung, die der Dienst nicht annimmt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2%3 where &quot;%4&quot; groups thousands and %2.%3 where it marks decimals: write the amount without grouping, with a point before its decimals</source>
        <translation>„%1“ ist %2%3, wo „%4“ Tausender trennt, und %2.%3, wo es Dezimalstellen trennt: Schreiben Sie den Betrag ohne Tausendertrennung, mit einem Punkt vor den Dezimalstellen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative: the service takes no negative amount</source>
        <translation>„%1“ ist negativ: Der Dienst nimmt keinen negativen Betrag an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has decimals: %2 amounts have none</source>
        <translation>„%1“ hat Dezimalstellen: Beträge in %2 haben keine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 decimals: %3 amounts have at most %4</source>
        <translation>„%1“ hat %2 Dezimalstellen: Beträge in %3 haben höchstens %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount</source>
        <translation>„%1“ ist ein zu großer Betrag</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>Die E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>Die Telefonnummer</translation>
    </message>
    <message>
        <source>The web address</source>
        <translation>Die Webadresse</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>The background</source>
        <translation>Der Hintergrund</translation>
    </message>
    <message>
        <source>The plug-in</source>
        <translation>Das Plug-in</translation>
    </message>
    <message>
        <source>The script</source>
        <translation>Das Skript</translation>
    </message>
    <message>
        <source>The frame</source>
        <translation>Der Frame</translation>
    </message>
    <message>
        <source>The media</source>
        <translation>Das Medium</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>Die Adresse</translation>
    </message>
    <message>
        <source>The style sheet</source>
        <translation>Das Stylesheet</translation>
    </message>
    <message>
        <source>The icon</source>
        <translation>Das Symbol</translation>
    </message>
    <message>
        <source>The linked file</source>
        <translation>Die verlinkte Datei</translation>
    </message>
    <message>
        <source>The link</source>
        <translation>Der Link</translation>
    </message>
    <message>
        <source>The base address</source>
        <translation>Die Basisadresse</translation>
    </message>
    <message>
        <source>The automatic redirect to</source>
        <translation>Die automatische Weiterleitung zu</translation>
    </message>
    <message>
        <source>The animated link</source>
        <translation>Der animierte Link</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>einem Skript</translation>
    </message>
    <message>
        <source>an event attribute</source>
        <translation>einem Ereignisattribut</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>einer javascript:-Adresse</translation>
    </message>
    <message>
        <source>the name of the item is</source>
        <translation>Der Name des Artikels ist</translation>
    </message>
    <message>
        <source>the description is</source>
        <translation>Die Beschreibung ist</translation>
    </message>
    <message>
        <source>the shipping details are</source>
        <translation>Die Versanddetails sind</translation>
    </message>
    <message>
        <source>the condition is</source>
        <translation>Der Zustand ist</translation>
    </message>
    <message>
        <source>the e-mail address is</source>
        <translation>Die E-Mail-Adresse ist</translation>
    </message>
    <message>
        <source>the picture links are</source>
        <translation>Die Bildlinks sind</translation>
    </message>
    <message>
        <source>the address of other auctions is</source>
        <translation>Die Adresse weiterer Auktionen ist</translation>
    </message>
    <message>
        <source>the body tag with the colours and the background image is</source>
        <translation>Das body-Tag mit den Farben und dem Hintergrundbild ist</translation>
    </message>
    <message>
        <source>the image to show is</source>
        <translation>Das zu zeigende Bild ist</translation>
    </message>
    <message>
        <source>the colours and the background image are</source>
        <translation>Die Farben und das Hintergrundbild sind</translation>
    </message>
    <message>
        <source>the colours are</source>
        <translation>Die Farben sind</translation>
    </message>
    <message>
        <source>the background image is</source>
        <translation>Das Hintergrundbild ist</translation>
    </message>
    <message>
        <source>The page says it is in %1, which browsers show as one replacement character: save it as UTF-8</source>
        <translation>Die Seite gibt an, in %1 zu sein, das Browser als ein einziges Ersatzzeichen zeigen: Speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>The template is in %1, which pages cannot be filled in: nothing was filled in; save the template as UTF-8</source>
        <translation>Die Vorlage ist in %1, in das keine Seite gefüllt werden kann: Nichts wurde eingefüllt; speichern Sie die Vorlage als UTF-8</translation>
    </message>
    <message>
        <source>no such column: did you mean %1? The columns are %2.</source>
        <translation>keine solche Spalte: Meinten Sie %1? Die Spalten sind %2.</translation>
    </message>
    <message>
        <source>no such column: The columns are %1.</source>
        <translation>keine solche Spalte: Die Spalten sind %1.</translation>
    </message>
    <message>
        <source>the first row must name the columns, and this one names none of them: delete any title rows above the column names. The columns are %1.</source>
        <translation>die erste Zeile muss die Spalten benennen, und diese benennt keine davon: Löschen Sie Titelzeilen über den Spaltennamen. Die Spalten sind %1.</translation>
    </message>
    <message>
        <source>the column is named twice</source>
        <translation>die Spalte ist zweimal benannt</translation>
    </message>
    <message>
        <source>a value under a column without a name</source>
        <translation>ein Wert unter einer Spalte ohne Namen</translation>
    </message>
    <message>
        <source>a value beyond the last column of the header</source>
        <translation>ein Wert hinter der letzten Spalte der Kopfzeile</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the byte %1 at column %2 is not UTF-8, though the table holds UTF-8 text: save the whole table as UTF-8, or all of it as Windows-1252</source>
        <translation>das Byte %1 in Spalte %2 ist kein UTF-8, obwohl die Tabelle UTF-8-Text enthält: Speichern Sie die ganze Tabelle als UTF-8 oder ganz als Windows-1252</translation>
    </message>
    <message>
        <source>UTF-16 tables are not read: save the table as UTF-8 or Windows-1252</source>
        <translation>UTF-16-Tabellen werden nicht gelesen: Speichern Sie die Tabelle als UTF-8 oder Windows-1252</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a quoted value is not closed: its closing quote is missing</source>
        <translation>ein Wert in Anführungszeichen ist nicht geschlossen: Das schließende Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>the record is longer than 1 MB</source>
        <translation>der Datensatz ist länger als 1 MB</translation>
    </message>
    <message>
        <source>a quote out of place: a value with quotes must be quoted whole, with each of its own quotes doubled</source>
        <translation>ein Anführungszeichen an falscher Stelle: Ein Wert mit Anführungszeichen muss ganz in Anführungszeichen stehen, jedes eigene Anführungszeichen verdoppelt</translation>
    </message>
    <message>
        <source>a line break in a one-line field</source>
        <translation>ein Zeilenumbruch in einem einzeiligen Feld</translation>
    </message>
    <message>
        <source>a NUL character in the text</source>
        <translation>ein NUL-Zeichen im Text</translation>
    </message>
    <message>
        <source>longer than %1 characters, more than a button file keeps</source>
        <translation>länger als %1 Zeichen, mehr als eine Button-Datei behält</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no flag: write yes or no (or 1/0, true/false)</source>
        <translation>„%1“ ist kein Schalter: Schreiben Sie yes oder no (oder 1/0, true/false)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y</source>
        <translation>„%1“ ist keine Einheit: Schreiben Sie Day(s), Week(s), Month(s), Year(s) oder D, W, M, Y</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no background: write White or Black</source>
        <translation>„%1“ ist kein Hintergrund: Schreiben Sie White oder Black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved in a single-item button file: Load would take the file for another kind of button</source>
        <translation>„%1“ kann nicht in einer Button-Datei für einen Einzelartikel gespeichert werden: Laden hielte die Datei für eine andere Art von Button</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of button: write single, subscription or cart</source>
        <translation>„%1“ ist keine Art von Button: Schreiben Sie single, subscription oder cart</translation>
    </message>
    <message>
        <source>a %1 button has no such field; leave it empty</source>
        <translation>ein %1-Button hat kein solches Feld; lassen Sie es leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: write its ISO code, such as EUR</source>
        <translation>„%1“ ist keine Währung, die der Dienst annimmt: Schreiben Sie ihren ISO-Code, etwa EUR</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no colour: write #RRGGBB in hexadecimal digits</source>
        <translation>„%1“ ist keine Farbe: Schreiben Sie #RRGGBB in Hexadezimalziffern</translation>
    </message>
    <message>
        <source> (template line %1)</source>
        <translation> (Vorlagenzeile %1)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation>%1 mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>-o given an empty path</source>
        <translation>-o mit leerem Pfad angegeben</translation>
    </message>
    <message>
        <source>%1 needs the output folder: -o DIR</source>
        <translation>%1 braucht den Zielordner: -o DIR</translation>
    </message>
    <message>
        <source>%1 writes into a folder, not to standard output: -o DIR</source>
        <translation>%1 schreibt in einen Ordner, nicht auf die Standardausgabe: -o DIR</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>Datei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>larger than %1 bytes, too large for this program</source>
        <translation>größer als %1 Byte, zu groß für dieses Programm</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen</translation>
    </message>
    <message>
        <source>Cannot create file </source>
        <translation>Datei kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>another batch is writing into it; try again when it has finished</source>
        <translation>ein anderer Stapel schreibt hinein; versuchen Sie es erneut, wenn er fertig ist</translation>
    </message>
    <message>
        <source>Cannot create folder </source>
        <translation>Ordner kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>Cannot write into folder </source>
        <translation>In den Ordner kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>the folder belongs to another user and others may write to it</source>
        <translation>der Ordner gehört einem anderen Benutzer und andere dürfen hineinschreiben</translation>
    </message>
    <message>
        <source>Stream write error: </source>
        <translation>Fehler beim Schreiben: </translation>
    </message>
    <message>
        <source>it was made by another program while the batch ran</source>
        <translation>ein anderes Programm hat ihn angelegt, während der Stapel lief</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>the path is a link owned by another user</source>
        <translation>der Pfad ist eine Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Ordner %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this user</source>
        <translation>Der Ordner %1 gehört nicht allein diesem Benutzer</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>The table may be UTF-8 or Windows-1252, separated by commas or semicolons.
A record (a row, with the line breaks inside its quoted values) may hold
at most %1 MB.
If any row is wrong nothing is written and the faults are listed: the first %2
in full, then how many more there are.
</source>
        <translation>Die Tabelle kann UTF-8 oder Windows-1252 sein, getrennt durch Kommas
oder Semikolons. Ein Datensatz (eine Zeile, mit den Zeilenumbrüchen in
ihren Werten in Anführungszeichen) darf höchstens %1 MB groß sein.
Ist eine Zeile falsch, wird nichts geschrieben und die Fehler werden
aufgelistet: die ersten %2 vollständig, dann wie viele es noch gibt.
</translation>
    </message>
</context>
<context>
    <name>tessaly</name>
    <message>
        <source>Builds an auction page from an HTML template and writes it to ebay.html.</source>
        <translation>Erstellt eine Auktionsseite aus einer HTML-Vorlage und schreibt sie nach ebay.html.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>fill takes one template</source>
        <translation>fill nimmt eine Vorlage</translation>
    </message>
    <message>
        <source>give --description or --description-file, not both</source>
        <translation>--description oder --description-file angeben, nicht beides</translation>
    </message>
    <message>
        <source>batch takes a template and a table</source>
        <translation>batch nimmt eine Vorlage und eine Tabelle</translation>
    </message>
    <message>
        <source>check takes one page or more</source>
        <translation>check nimmt eine oder mehrere Seiten</translation>
    </message>
    <message>
        <source>check writes no file: it takes no -o</source>
        <translation>check schreibt keine Datei: es nimmt kein -o</translation>
    </message>
    <message>
        <source>--auction given more than once</source>
        <translation>--auction mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>check takes no --description-file</source>
        <translation>check nimmt kein --description-file</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>der Name des Artikels</translation>
    </message>
    <message>
        <source>the item&apos;s description</source>
        <translation>die Beschreibung des Artikels</translation>
    </message>
    <message>
        <source>the shipping details</source>
        <translation>die Versanddetails</translation>
    </message>
    <message>
        <source>the item&apos;s condition</source>
        <translation>der Zustand des Artikels</translation>
    </message>
    <message>
        <source>your e-mail address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the pictures&apos; addresses, for the %picture% places in order</source>
        <translation>die Adressen der Bilder, der Reihe nach für die %picture%-Stellen</translation>
    </message>
    <message>
        <source>the address of your other auctions</source>
        <translation>die Adresse Ihrer anderen Auktionen</translation>
    </message>
    <message>
        <source>the page&apos;s background picture</source>
        <translation>das Hintergrundbild der Seite</translation>
    </message>
    <message>
        <source>the address of the image to show</source>
        <translation>die Adresse des anzuzeigenden Bildes</translation>
    </message>
    <message>
        <source>the page&apos;s background colour</source>
        <translation>die Hintergrundfarbe der Seite</translation>
    </message>
    <message>
        <source>the colour of the text</source>
        <translation>die Farbe des Textes</translation>
    </message>
    <message>
        <source>the colour of links</source>
        <translation>die Farbe der Links</translation>
    </message>
    <message>
        <source>the item&apos;s description, line breaks kept</source>
        <translation>die Beschreibung des Artikels, mit ihren Zeilenumbrüchen</translation>
    </message>
    <message>
        <source>the next picture link in list order, or nothing</source>
        <translation>der nächste Bildlink in der Reihenfolge der Liste, oder nichts</translation>
    </message>
    <message>
        <source>the &lt;body&gt; tag with the colours and background picture</source>
        <translation>das &lt;body&gt;-Tag mit den Farben und dem Hintergrundbild</translation>
    </message>
    <message>
        <source>the &lt;img&gt; tag of the image to show, or nothing</source>
        <translation>das &lt;img&gt;-Tag des anzuzeigenden Bildes, oder nichts</translation>
    </message>
    <message>
        <source>a value whose placeholder the template lacks</source>
        <translation>ein Wert, dessen Platzhalter in der Vorlage fehlt</translation>
    </message>
    <message>
        <source>more picture links than %picture% places</source>
        <translation>mehr Bildlinks als %picture%-Stellen</translation>
    </message>
    <message>
        <source>fewer picture links than %picture% places</source>
        <translation>weniger Bildlinks als %picture%-Stellen</translation>
    </message>
    <message>
        <source>a word in percent signs that looks like a placeholder</source>
        <translation>ein Wort in Prozentzeichen, das wie ein Platzhalter aussieht</translation>
    </message>
    <message>
        <source>a page of more than 500,000 characters</source>
        <translation>eine Seite mit mehr als 500.000 Zeichen</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>ein Skript</translation>
    </message>
    <message>
        <source>a scrambled order button (a script)</source>
        <translation>ein verschlüsselter Bestell-Button (ein Skript)</translation>
    </message>
    <message>
        <source>eval, unescape, fromCharCode, atob, document.write...</source>
        <translation>eval, unescape, fromCharCode, atob, document.write und Ähnliches</translation>
    </message>
    <message>
        <source>a form</source>
        <translation>ein Formular</translation>
    </message>
    <message>
        <source>a frame</source>
        <translation>ein Frame</translation>
    </message>
    <message>
        <source>a plug-in: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</source>
        <translation>ein Plug-in: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</translation>
    </message>
    <message>
        <source>onclick= and the like</source>
        <translation>onclick= und Ähnliches</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>eine javascript:-Adresse</translation>
    </message>
    <message>
        <source>an e-mail address, phone number, web address, mailto:</source>
        <translation>eine E-Mail-Adresse, Telefonnummer, Webadresse, mailto:</translation>
    </message>
    <message>
        <source>a link that leaves the auction site</source>
        <translation>ein Link, der die Auktionsseite verlässt</translation>
    </message>
    <message>
        <source>a picture, style sheet, script or link over http://</source>
        <translation>ein Bild, Stylesheet, Skript oder Link über http://</translation>
    </message>
    <message>
        <source>a picture written in as a data: address</source>
        <translation>ein als data:-Adresse eingebettetes Bild</translation>
    </message>
    <message>
        <source>a picture without alt text</source>
        <translation>ein Bild ohne Alternativtext</translation>
    </message>
    <message>
        <source>no summary for phones, or one that breaks its rules</source>
        <translation>keine Zusammenfassung für Telefone, oder eine, die ihre Regeln bricht</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>%1; once for each</source>
        <translation>%1; je eines einmal</translation>
    </message>
    <message>
        <source>the description, from a file</source>
        <translation>die Beschreibung, aus einer Datei</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>A template is an HTML page with placeholders where the item&apos;s details go:
</source>
        <translation>Eine Vorlage ist eine HTML-Seite mit Platzhaltern, wo die Angaben zum Artikel
hingehören:
</translation>
    </message>
    <message>
        <source>The page is written in the template&apos;s own encoding: UTF-8 when it has a UTF-8
byte-order mark, says so in &lt;meta charset&gt; or is UTF-8 throughout, the encoding
its &lt;meta&gt; names, else Windows-1252. A character that encoding lacks is written
as a character reference such as &amp;#9749;. Starter templates to copy and change:
</source>
        <translation>Die Seite wird in der eigenen Kodierung der Vorlage geschrieben: UTF-8, wenn
sie eine UTF-8-Bytereihenfolgemarke hat, es in &lt;meta charset&gt; sagt oder
durchgehend UTF-8 ist, sonst die Kodierung, die ihr &lt;meta&gt; nennt, sonst
Windows-1252. Ein Zeichen, das dieser Kodierung fehlt, wird als Zeichenreferenz
wie &amp;#9749; geschrieben. Startvorlagen zum Kopieren und Ändern:
</translation>
    </message>
    <message>
        <source>Fills the template with the values given, exactly as Build Page does, and
writes the page to PAGE or to standard output (without -o, or with -o -;
in the template&apos;s encoding). The options:
</source>
        <translation>Füllt die Vorlage mit den angegebenen Werten, genau wie
&quot;Seite erstellen&quot;, und schreibt die Seite nach PAGE oder auf die
Standardausgabe (ohne -o oder mit -o -; in der Kodierung der Vorlage).
Die Optionen:
</translation>
    </message>
    <message>
        <source>Fills the template once per row of a CSV table: DIR/NNN-&lt;name&gt;.html, and
DIR/index.html, a page that shows each page&apos;s name and first picture, links
to it and lists what the check found in it. The first row names the columns
after the options, in any case, blanks, &quot;-&quot; and &quot;_&quot; left out; a cell of
Picture holds its links separated by line breaks or &quot;|&quot;. The columns:
</source>
        <translation>Füllt die Vorlage einmal je Zeile einer CSV-Tabelle:
DIR/NNN-&lt;name&gt;.html, und DIR/index.html, eine Seite, die Namen und
erstes Bild jeder Seite zeigt, auf sie verlinkt und auflistet, was die
Prüfung in ihr gefunden hat. Die erste Zeile nennt die Spalten nach den
Optionen, in beliebiger Schreibweise, ohne Leerzeichen, &quot;-&quot; und &quot;_&quot;;
eine Zelle von Picture hält ihre Links durch Zeilenumbrüche oder &quot;|&quot;
getrennt. Die Spalten:
</translation>
    </message>
    <message>
        <source>On success it says &quot;N pages written to DIR&quot; on standard output;
-q keeps it quiet.
</source>
        <translation>Bei Erfolg meldet es &quot;N Seiten in DIR geschrieben&quot; auf der
Standardausgabe; -q macht es still.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>mit %1:</translation>
    </message>
    <message>
        <source>Checks pages as they stand (written by hand, or taken from the auction
site&apos;s editor) against what auction sites publish about listings, and
prints what it finds on standard output, one line each:
  PAGE:LINE: KIND: text
(&quot;:LINE&quot; left out for the whole page). &quot;-&quot; reads a page from standard
input. --auction URL gives an address on the auction site, such as your
other auctions: links to its pages are fine; without it every link to
another address is named. Exit status: 0 when no page has a warning
(notes do not count), 1 when one has, or a page cannot be read.
</source>
        <translation>Prüft Seiten, wie sie sind (von Hand geschrieben oder aus dem Editor der
Auktionsseite übernommen), gegen das, was Auktionsseiten über Angebote
veröffentlichen, und gibt aus, was sie findet, auf der Standardausgabe,
je eine Zeile:
  PAGE:LINE: KIND: text
(&quot;:LINE&quot; entfällt für die ganze Seite). &quot;-&quot; liest eine Seite von der
Standardeingabe. --auction URL gibt eine Adresse auf der Auktionsseite
an, etwa Ihre anderen Auktionen: Links zu ihren Seiten sind in Ordnung;
ohne sie wird jeder Link zu einer anderen Adresse genannt. Exit-Status:
0, wenn keine Seite eine Warnung hat (Hinweise zählen nicht), 1, wenn
eine sie hat oder eine Seite nicht gelesen werden kann.
</translation>
    </message>
    <message>
        <source>Findings. fill and batch check each page they make and print the findings on
standard error in the same form (PAGE is the file written, &quot;-&quot; for standard
output, with &quot;(template line N)&quot; after a finding in the template); they still
make every page. The KIND of a finding is one of these (a note says what may be
what you want; every other kind is a warning):
</source>
        <translation>Befunde. fill und batch prüfen jede Seite, die sie erstellen, und geben die
Befunde auf der Standardfehlerausgabe in derselben Form aus (PAGE ist die
geschriebene Datei, &quot;-&quot; für die Standardausgabe, mit &quot;(template line N)&quot; nach
einem Befund in der Vorlage); sie erstellen trotzdem jede Seite. Die KIND eines
Befunds ist eine dieser (ein Hinweis nennt, was gewollt sein kann; jede andere
Art ist eine Warnung):
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Without a command, tessaly opens its window.
</source>
        <translation>Ohne Befehl öffnet tessaly sein Fenster.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 bad input or a file that cannot be read or written (for
check: a warning), 2 a wrong command line.
</source>
        <translation>Exit-Status: 0 erledigt, 1 fehlerhafte Eingabe oder eine Datei, die nicht
gelesen oder geschrieben werden kann (bei check: eine Warnung), 2 eine falsche
Befehlszeile.
</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>nur batch nimmt %1</translation>
    </message>
    <message>
        <source>batch takes its values from the table, not %1</source>
        <translation>batch nimmt seine Werte aus der Tabelle, nicht %1</translation>
    </message>
    <message>
        <source>check takes no values but --auction, not --%1</source>
        <translation>check nimmt keine Werte außer --auction, nicht --%1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>a template in an encoding pages cannot be filled in</source>
        <translation>eine Vorlage in einer Codierung, in die keine Seite gefüllt werden kann</translation>
    </message>
    <message>
        <source>a page in an encoding browsers show as one replacement character</source>
        <translation>eine Seite in einer Codierung, die Browser als ein Ersatzzeichen zeigen</translation>
    </message>
</context>
</TS>
