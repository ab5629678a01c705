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
        <source>Stopped: %1 of %2 %3, %4 files written to %5</source>
        <translation>Angehalten: %1 von %2 %3, %4 Dateien in %5 geschrieben</translation>
    </message>
    <message>
        <source>%1 %2 written to %3</source>
        <translation>%1 %2 in %3 geschrieben</translation>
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
</context>
</TS>
