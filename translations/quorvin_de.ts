<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n button(s) written to %1</source>
        <translation>
            <numerusform>%n Button in %1 geschrieben</numerusform>
            <numerusform>%n Buttons in %1 geschrieben</numerusform>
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
    <name>generator_ui::ButtonTableWindow</name>
    <message>
        <source>Buttons from a Table</source>
        <translation>Buttons aus einer Tabelle</translation>
    </message>
    <message>
        <source>buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Make Buttons</source>
        <translation>Buttons erstellen</translation>
    </message>
</context>
<context>
    <name>generator_ui::PaymentsWindow</name>
    <message>
        <source>Check Payments</source>
        <translation>Zahlungen prüfen</translation>
    </message>
    <message>
        <source>Checks the activity report you download from quorvin against the buttons you made: was each payment what the button asked?</source>
        <translation>Gleicht den Aktivitätsbericht, den Sie bei quorvin herunterladen, mit Ihren erstellten Buttons ab: War jede Zahlung so, wie der Button sie verlangte?</translation>
    </message>
    <message>
        <source>&amp;Reports:</source>
        <translation>&amp;Berichte:</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>The payment reports (CSV or tab-separated), separated by &quot;;&quot;</source>
        <translation>Die Zahlungsberichte (CSV oder tabulatorgetrennt), getrennt durch „;“</translation>
    </message>
    <message>
        <source>Add Report…</source>
        <translation>Bericht hinzufügen…</translation>
    </message>
    <message>
        <source>Add a report</source>
        <translation>Einen Bericht hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>B&amp;uttons:</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>A folder of button files (searched below), or a batch table</source>
        <translation>Ein Ordner mit Button-Dateien (samt Unterordnern) oder eine Stapeltabelle</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; folder</source>
        <translation>Ordner der Buttons auswählen</translation>
    </message>
    <message>
        <source>Table…</source>
        <translation>Tabelle…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; table</source>
        <translation>Tabelle der Buttons auswählen</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>&amp;Findings:</source>
        <translation>Be&amp;funde:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>What this check cannot see: a buyer who changed the button&apos;s receiver paid someone else, so that payment never reaches your report. An order without a payment here is the sign of it: do not ship it.</source>
        <translation>Was diese Prüfung nicht sehen kann: Ein Käufer, der den Empfänger des Buttons geändert hat, hat jemand anderen bezahlt; diese Zahlung erscheint nie in Ihrem Bericht. Eine Bestellung ohne Zahlung hier ist das Zeichen dafür: Versenden Sie sie nicht.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add a Payment Report</source>
        <translation>Zahlungsbericht hinzufügen</translation>
    </message>
    <message>
        <source>Payment reports (*.csv *.CSV *.txt *.tsv);;All files (*)</source>
        <translation>Zahlungsberichte (*.csv *.CSV *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Folder of the Buttons</source>
        <translation>Ordner der Buttons</translation>
    </message>
    <message>
        <source>Table of the Buttons</source>
        <translation>Tabelle der Buttons</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.CSV);;All files (*)</source>
        <translation>CSV-Tabellen (*.csv *.CSV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No button found in %1</source>
        <translation>Kein Button in %1 gefunden</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Erhalten: %1</translation>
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
        <source>Cancel the check</source>
        <translation>Prüfung abbrechen</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <source>Checking the payments: %1 rows read</source>
        <translation>Zahlungen werden geprüft: %1 Zeilen gelesen</translation>
    </message>
    <message>
        <source>Reading the buttons: %1 of %2 files</source>
        <translation>Buttons werden gelesen: %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Looking for the buttons: %1 files found</source>
        <translation>Buttons werden gesucht: %1 Dateien gefunden</translation>
    </message>
    <message>
        <source>Stopped before the end: no payment is shown. Check again to see them.</source>
        <translation>Vor dem Ende angehalten: Es wird keine Zahlung angezeigt. Prüfen Sie erneut, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Not checked: a file could not be read.</source>
        <translation>Nicht geprüft: Eine Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Checked to the end.</source>
        <translation>Bis zum Ende geprüft.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TForm2</name>
    <message>
        <source>Would you like to make money on the Internet? Become a reseller of Corvane Generator and sell as many copies as you like.

You keep the whole price of every copy you sell - every sale is all yours.

Affiliate programmes pay you only a part of each sale. With resale rights the product is yours to sell, and so is the money.</source>
        <translation>Möchten Sie im Internet Geld verdienen? Werden Sie Wiederverkäufer von Corvane Generator und verkaufen Sie so viele Exemplare, wie Sie möchten.

Sie behalten den ganzen Preis jedes verkauften Exemplars - jeder Verkauf gehört ganz Ihnen.

Partnerprogramme zahlen Ihnen nur einen Teil jedes Verkaufs. Mit Wiederverkaufsrechten ist das Produkt Ihres zum Verkaufen, und das Geld auch.</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>Wiederverkaufsrechte!</translation>
    </message>
    <message>
        <source>Resale Rights</source>
        <translation>Wiederverkaufsrechte</translation>
    </message>
    <message>
        <source>Resale rights offer</source>
        <translation>Angebot für Wiederverkaufsrechte</translation>
    </message>
    <message>
        <source>Click Here For Resale Rights!</source>
        <translation>Hier zu den Wiederverkaufsrechten!</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Öffnen Sie diese Adresse in Ihrem Browser:</translation>
    </message>
</context>
<context>
    <name>generator_ui::THelpForm</name>
    <message>
        <source>Corvane Generator
-----------------</source>
        <translation>Corvane Generator
-----------------</translation>
    </message>
    <message>
        <source>Corvane Generator writes the code of quorvin order buttons for you, right here on
your own computer. There is no need to log in to your quorvin account every time
you want a new button for your web site.</source>
        <translation>Corvane Generator schreibt den Code von quorvin-Bestell-Buttons für Sie, direkt hier
auf Ihrem eigenen Computer. Sie müssen sich nicht jedes Mal bei Ihrem quorvin-Konto
anmelden, wenn Sie einen neuen Button für Ihre Website brauchen.</translation>
    </message>
    <message>
        <source>It can also encrypt an order button, so that its details cannot be read at a glance
in the source of your page - for instance the address of the page that buyers return
to after paying. A buyer who takes the trouble can still read them and change the
price, so check the amount of every payment before you send the goods.</source>
        <translation>Er kann einen Bestell-Button auch verschlüsseln, damit seine Angaben im Quelltext Ihrer
Seite nicht auf einen Blick lesbar sind - etwa die Adresse der Seite, auf die Käufer
nach dem Bezahlen zurückkehren. Wer sich die Mühe macht, kann sie trotzdem lesen und
den Preis ändern; prüfen Sie also den Betrag jeder Zahlung, bevor Sie die Ware senden.</translation>
    </message>
    <message>
        <source>Buttons can be saved to disk and loaded again later, so changing a button you
made before takes only a few clicks.</source>
        <translation>Buttons lassen sich speichern und später wieder laden; einen früheren Button zu
ändern kostet so nur wenige Klicks.</translation>
    </message>
    <message>
        <source>How to use it: fill in the form just as you would fill in the order-button form
in your account on the quorvin web site.</source>
        <translation>So geht es: Füllen Sie das Formular aus, wie Sie das Formular für Bestell-Buttons
in Ihrem Konto auf der quorvin-Website ausfüllen würden.</translation>
    </message>
    <message>
        <source>Tick &quot;Encrypt Code&quot; to have the code secured. Use the &quot;Save&quot; and &quot;Load&quot; buttons
to keep a button on disk and to bring it back.</source>
        <translation>Kreuzen Sie „Code verschlüsseln“ an, um den Code zu schützen. Mit „Speichern“ und
„Laden“ legen Sie einen Button ab und holen ihn wieder.</translation>
    </message>
    <message>
        <source>When you have made a button with &quot;Make Button&quot;, you can copy its code to the
clipboard, or test it in your web browser before you put it on your site.</source>
        <translation>Haben Sie mit „Button erstellen“ einen Button gemacht, können Sie seinen Code in die
Zwischenablage kopieren oder ihn im Browser testen, bevor er auf Ihre Seite kommt.</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------
Corvane Generator. All rights reserved by its maker.
----------------------------------------------------------------------
You may not copy, resell or give away this program. It is provided as it is;
its maker is not liable for any loss from its use, and does not guarantee that
the encryption keeps a button&apos;s details secret.
----------------------------------------------------------------------
Questions and support: see the Corvane Generator web site.</source>
        <translation>----------------------------------------------------------------------
Corvane Generator. Alle Rechte bei seinem Hersteller.
----------------------------------------------------------------------
Sie dürfen dieses Programm nicht kopieren, weiterverkaufen oder weitergeben. Es wird
ohne Gewähr geliefert; sein Hersteller haftet nicht für Schäden aus seiner Nutzung
und garantiert nicht, dass die Verschlüsselung die Angaben eines Buttons geheim hält.
----------------------------------------------------------------------
Fragen und Hilfe: siehe die Website von Corvane Generator.</translation>
    </message>
    <message>
        <source>Corvane Generator Help</source>
        <translation>Hilfe zu Corvane Generator</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>generator_ui::TMainForm</name>
    <message>
        <source>Tarvik&apos;s Corvane Generator</source>
        <translation>Tarviks Corvane Generator</translation>
    </message>
    <message>
        <source>Tarvik&apos;s Corvane Generator pages</source>
        <translation>Seiten von Tarviks Corvane Generator</translation>
    </message>
    <message>
        <source>Single Item Generator</source>
        <translation>Einzelartikel</translation>
    </message>
    <message>
        <source>Subscription Generator</source>
        <translation>Abonnement</translation>
    </message>
    <message>
        <source>Shopping Cart</source>
        <translation>Warenkorb</translation>
    </message>
    <message>
        <source>Buttons from a Table…</source>
        <translation>Aus Tabelle…</translation>
    </message>
    <message>
        <source>One button for each row of a CSV table</source>
        <translation>Ein Button für jede Zeile einer CSV-Tabelle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Corvane Generator Files (*.cvn *.qvn)</source>
        <translation>Corvane-Generator-Dateien (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Quorvin Generator Files (*.cvn *.qvn)</source>
        <translation>Quorvin-Generator-Dateien (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Check Payments…</source>
        <translation>Zahlungen prüfen…</translation>
    </message>
    <message>
        <source>Check the payments of quorvin&apos;s activity report against the buttons you made</source>
        <translation>Die Zahlungen im Aktivitätsbericht von quorvin mit Ihren erstellten Buttons abgleichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a button file: %2.

Load it all the same?</source>
        <translation>„%1“ sieht nicht wie eine Button-Datei aus: %2.

Trotzdem laden?</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot go into a button, which holds only Western European letters and signs: it became &quot;?&quot;. Leave it out or write it in words.</source>
        <translation>Das Zeichen „%1“ (U+%2) kann nicht in einen Button, der nur westeuropäische Buchstaben und Zeichen fasst: Es wurde zu „?“. Lassen Sie es weg oder schreiben Sie es in Worten.</translation>
    </message>
    <message>
        <source>Save the button on the page &quot;%1&quot; before closing?</source>
        <translation>Den Button auf der Seite „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the button &quot;%1&quot; before closing?</source>
        <translation>Den Button „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>If you do not save it, what you typed for it is lost.</source>
        <translation>Wenn Sie ihn nicht speichern, geht verloren, was Sie dafür eingegeben haben.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TResultForm</name>
    <message>
        <source>Here&apos;s your generated code...</source>
        <translation>Ihr erzeugter Code...</translation>
    </message>
    <message>
        <source>Your Button&apos;s Code:</source>
        <translation>Code Ihres Buttons:</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Erzeugter Code</translation>
    </message>
    <message>
        <source>What the button check found</source>
        <translation>Ergebnis der Button-Prüfung</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this test page in your browser:</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Öffnen Sie diese Testseite in Ihrem Browser:</translation>
    </message>
    <message>
        <source>No web browser could be started.</source>
        <translation>Es konnte kein Webbrowser gestartet werden.</translation>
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
    <name>quorvin</name>
    <message>
        <source>Add to Cart, gold</source>
        <translation>„Add to Cart“, gold</translation>
    </message>
    <message>
        <source>Add to Cart, blue, wide</source>
        <translation>„Add to Cart“, blau, breit</translation>
    </message>
    <message>
        <source>Add to Cart, on two lines</source>
        <translation>„Add to Cart“, zweizeilig</translation>
    </message>
    <message>
        <source>Add to Cart, blue</source>
        <translation>„Add to Cart“, blau</translation>
    </message>
    <message>
        <source>Add to Cart, fast, free and secure</source>
        <translation>„Add to Cart“, schnell, kostenlos und sicher</translation>
    </message>
    <message>
        <source>Clear Form</source>
        <translation>Formular leeren</translation>
    </message>
    <message>
        <source>View Cart</source>
        <translation>Warenkorb</translation>
    </message>
    <message>
        <source>Makes the HTML of order buttons for the quorvin payment service.</source>
        <translation>Erstellt das HTML von Bestell-Buttons für den Zahlungsdienst quorvin.</translation>
    </message>
    <message>
        <source>A button file (.cvn, .qvn) to open on the page it was saved from.</source>
        <translation>Eine Button-Datei (.cvn, .qvn), die auf der Seite geöffnet wird, von der sie gespeichert wurde.</translation>
    </message>
    <message>
        <source>one button file at a time, not %1</source>
        <translation>jeweils eine Button-Datei, nicht %1</translation>
    </message>
    <message>
        <source>warning: %1 does not look like a button file: %2</source>
        <translation>Warnung: %1 sieht nicht wie eine Button-Datei aus: %2</translation>
    </message>
    <message>
        <source>--strict: no button made</source>
        <translation>--strict: kein Button erstellt</translation>
    </message>
    <message>
        <source>only batch takes </source>
        <translation>nur batch nimmt </translation>
    </message>
    <message>
        <source>make takes one button file</source>
        <translation>make nimmt eine Button-Datei</translation>
    </message>
    <message>
        <source>batch takes one table</source>
        <translation>batch nimmt eine Tabelle</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>unbekannter Befehl </translation>
    </message>
    <message>
        <source>These are the URLs where a customer is sent after a successful or cancelled purchase.</source>
        <translation>Auf diese Adressen wird der Kunde nach einem erfolgreichen oder abgebrochenen Kauf geleitet.</translation>
    </message>
    <message>
        <source>Please select an image to use for your order button...</source>
        <translation>Bitte wählen Sie ein Bild für Ihren Bestell-Button...</translation>
    </message>
    <message>
        <source>OR use your own image, Just enter the exact URL to any image on your website:</source>
        <translation>ODER eigenes Bild verwenden: einfach die genaue Adresse eines Bildes Ihrer Website eingeben:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>quorvin Email Address:</source>
        <translation>quorvin-E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Return URLs</source>
        <translation>Rücksprungadressen</translation>
    </message>
    <message>
        <source>Success URL:</source>
        <translation>Bei Erfolg:</translation>
    </message>
    <message>
        <source>Cancelled URL:</source>
        <translation>Bei Abbruch:</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Artikeldaten</translation>
    </message>
    <message>
        <source>Item Name/Service:</source>
        <translation>Artikel/Dienstleistung:</translation>
    </message>
    <message>
        <source>Item ID / Number:</source>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <source>Price of Item / Service:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weiteres</translation>
    </message>
    <message>
        <source>Collect shipping details from the buyers</source>
        <translation>Lieferadresse der Käufer abfragen</translation>
    </message>
    <message>
        <source>Allow buyers to purchase more than one of this item</source>
        <translation>Käufer dürfen mehr als ein Stück kaufen</translation>
    </message>
    <message>
        <source>Allow buyer to include a note with their purchase</source>
        <translation>Käufer dürfen eine Notiz beifügen</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Weißer Hintergrund</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Schwarzer Hintergrund</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Website Button</source>
        <translation>Button auf der Website</translation>
    </message>
    <message>
        <source>The button shows the image at the address in the field below</source>
        <translation>Der Button zeigt das Bild unter der Adresse im Feld darunter</translation>
    </message>
    <message>
        <source>Address of your own image</source>
        <translation>Adresse Ihres eigenen Bildes</translation>
    </message>
    <message>
        <source>Order Page Color...</source>
        <translation>Farbe der Bestellseite...</translation>
    </message>
    <message>
        <source>Encrypt Code</source>
        <translation>Code verschlüsseln</translation>
    </message>
    <message>
        <source>Make Button</source>
        <translation>Button erstellen</translation>
    </message>
    <message>
        <source>Buy Now, gold</source>
        <translation>„Buy Now“, gold</translation>
    </message>
    <message>
        <source>Buy Now, blue</source>
        <translation>„Buy Now“, blau</translation>
    </message>
    <message>
        <source>Pay Now</source>
        <translation>„Pay Now“</translation>
    </message>
    <message>
        <source>Buy Now, quorvin</source>
        <translation>„Buy Now“, quorvin</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>„Click Here“</translation>
    </message>
    <message>
        <source>Buy Now, all cards</source>
        <translation>„Buy Now“, alle Karten</translation>
    </message>
    <message>
        <source>Buy Now, fast, free and secure</source>
        <translation>„Buy Now“, schnell, kostenlos und sicher</translation>
    </message>
    <message>
        <source>Pay Now with quorvin</source>
        <translation>„Pay Now with quorvin“</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>Wiederverkaufsrechte!</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>keine Einheit</translation>
    </message>
    <message>
        <source>Cancel Subscription</source>
        <translation>Abo kündigen</translation>
    </message>
    <message>
        <source>Subscription Name:</source>
        <translation>Name des Abos:</translation>
    </message>
    <message>
        <source>Reference ID #:</source>
        <translation>Referenz-Nr.:</translation>
    </message>
    <message>
        <source>Trial Period 1</source>
        <translation>Probezeit 1</translation>
    </message>
    <message>
        <source>Lasts:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Trial Period 2</source>
        <translation>Probezeit 2</translation>
    </message>
    <message>
        <source>Recurring Billing Cycle</source>
        <translation>Abrechnungszyklus</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>Bill: $</source>
        <translation>Betrag: $</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Stop after a certain # of payments:</source>
        <translation>Nach einer Anzahl Zahlungen enden:</translation>
    </message>
    <message>
        <source>Number of payments to stop after</source>
        <translation>Anzahl Zahlungen bis zum Ende</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Subscribe, all cards</source>
        <translation>„Subscribe“, alle Karten</translation>
    </message>
    <message>
        <source>Pay Now, all cards</source>
        <translation>„Pay Now“, alle Karten</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>„Subscribe“</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>„Sign Up“</translation>
    </message>
    <message>
        <source>Subscribe, quorvin</source>
        <translation>„Subscribe“, quorvin</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>„Join Now“</translation>
    </message>
    <message>
        <source>Subscribe, slim</source>
        <translation>„Subscribe“, schmal</translation>
    </message>
    <message>
        <source>Sign Up, slim</source>
        <translation>„Sign Up“, schmal</translation>
    </message>
    <message>
        <source>Subscribe Now</source>
        <translation>„Subscribe Now“</translation>
    </message>
    <message>
        <source>Join Today</source>
        <translation>„Join Today“</translation>
    </message>
    <message>
        <source>The exact URL of an image on your website, used when your own image is chosen</source>
        <translation>Die genaue Adresse eines Bildes auf Ihrer Website, verwendet, wenn Ihr eigenes Bild gewählt ist</translation>
    </message>
    <message>
        <source>Scrambles the button&apos;s code so that its details are not readable at a glance in the page source. It does not stop a buyer from changing the price: check the amount of every payment before you ship</source>
        <translation>Verschlüsselt den Code des Buttons, damit seine Angaben im Quelltext der Seite nicht auf einen Blick lesbar sind. Ein Käufer kann den Preis trotzdem ändern: Prüfen Sie den Betrag jeder Zahlung vor dem Versand</translation>
    </message>
    <message>
        <source>Currency code</source>
        <translation>Währungscode</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>No currency: US dollars</source>
        <translation>Keine Währung: US-Dollar</translation>
    </message>
    <message>
        <source>The currency the buyer pays in; without one the buyer is charged in US dollars</source>
        <translation>Die Währung, in der der Käufer zahlt; ohne sie werden dem Käufer US-Dollar berechnet</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
</context>
</TS>
