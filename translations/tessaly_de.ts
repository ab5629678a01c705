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
        <source>only batch takes </source>
        <translation>nur batch nimmt </translation>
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
        <source>batch takes its values from the table, not </source>
        <translation>batch nimmt seine Werte aus der Tabelle, nicht </translation>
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
        <source>check takes no values but --auction, not --</source>
        <translation>check nimmt keine Werte außer --auction, nicht --</translation>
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
        <source>unknown command </source>
        <translation>unbekannter Befehl </translation>
    </message>
</context>
</TS>
