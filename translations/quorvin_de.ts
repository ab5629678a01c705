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
        <source>make takes one button file</source>
        <translation>make nimmt eine Button-Datei</translation>
    </message>
    <message>
        <source>batch takes one table</source>
        <translation>batch nimmt eine Tabelle</translation>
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
    <message>
        <source>single, subscription or cart; single when empty</source>
        <translation>single, subscription oder cart; single, wenn leer</translation>
    </message>
    <message>
        <source>the quorvin e-mail address the payments go to</source>
        <translation>die quorvin-E-Mail-Adresse, an die die Zahlungen gehen</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>der Name des Artikels</translation>
    </message>
    <message>
        <source>the item&apos;s ID or number</source>
        <translation>die Kennung oder Nummer des Artikels</translation>
    </message>
    <message>
        <source>the item&apos;s price</source>
        <translation>der Preis des Artikels</translation>
    </message>
    <message>
        <source>where the buyer goes after paying</source>
        <translation>wohin der Käufer nach dem Bezahlen gelangt</translation>
    </message>
    <message>
        <source>where the buyer goes after cancelling</source>
        <translation>wohin der Käufer nach dem Abbrechen gelangt</translation>
    </message>
    <message>
        <source>the button&apos;s picture</source>
        <translation>das Bild des Buttons</translation>
    </message>
    <message>
        <source>collect the buyer&apos;s shipping address</source>
        <translation>die Lieferadresse des Käufers erfragen</translation>
    </message>
    <message>
        <source>let the buyer buy more than one</source>
        <translation>den Käufer mehr als ein Stück kaufen lassen</translation>
    </message>
    <message>
        <source>let the buyer add a note</source>
        <translation>den Käufer eine Notiz hinzufügen lassen</translation>
    </message>
    <message>
        <source>the title over the buyer&apos;s note</source>
        <translation>die Überschrift über der Notiz des Käufers</translation>
    </message>
    <message>
        <source>the colour of the order page</source>
        <translation>die Farbe der Bestellseite</translation>
    </message>
    <message>
        <source>scramble the button&apos;s code</source>
        <translation>den Code des Buttons verschlüsseln</translation>
    </message>
    <message>
        <source>the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty</source>
        <translation>die Währung, in der der Käufer zahlt, als ISO-Code (EUR, GBP); US-Dollar, wenn leer</translation>
    </message>
    <message>
        <source>what the first trial period costs</source>
        <translation>was der erste Probezeitraum kostet</translation>
    </message>
    <message>
        <source>how many units the first trial lasts</source>
        <translation>wie viele Einheiten der erste Probezeitraum dauert</translation>
    </message>
    <message>
        <source>the unit of the first trial period</source>
        <translation>die Einheit des ersten Probezeitraums</translation>
    </message>
    <message>
        <source>what the second trial period costs</source>
        <translation>was der zweite Probezeitraum kostet</translation>
    </message>
    <message>
        <source>how many units the second trial lasts</source>
        <translation>wie viele Einheiten der zweite Probezeitraum dauert</translation>
    </message>
    <message>
        <source>the unit of the second trial period</source>
        <translation>die Einheit des zweiten Probezeitraums</translation>
    </message>
    <message>
        <source>what each billing cycle costs</source>
        <translation>was jeder Abrechnungszeitraum kostet</translation>
    </message>
    <message>
        <source>how many units a billing cycle lasts</source>
        <translation>wie viele Einheiten ein Abrechnungszeitraum dauert</translation>
    </message>
    <message>
        <source>the unit of the billing cycle</source>
        <translation>die Einheit des Abrechnungszeitraums</translation>
    </message>
    <message>
        <source>stop after a number of payments</source>
        <translation>nach einer Anzahl von Zahlungen enden</translation>
    </message>
    <message>
        <source>the number of payments</source>
        <translation>die Anzahl der Zahlungen</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Writes the markup of a saved button file, exactly as Make Button gives it,
to OUT or to standard output (without -o, or with -o -; Windows-1252 text).
--encrypt scrambles it, as the Encrypt box does. A file that does not look
like a button file is made all the same, with a warning.
The button is checked before it goes out (an e-mail address that is not
one, a price the payment service does not read, an address over plain
http, ...): each finding is a line on standard error, &quot;FILE: KIND: text&quot;,
and the button is made all the same; --strict makes them errors, and
nothing is written.
</source>
        <translation>Schreibt das Markup einer gespeicherten Button-Datei, genau wie
&quot;Button erstellen&quot; es liefert, nach OUT oder auf die Standardausgabe
(ohne -o oder mit -o -; Text in Windows-1252). --encrypt verschlüsselt
es wie das Kästchen &quot;Code verschlüsseln&quot;. Eine Datei, die nicht wie eine
Button-Datei aussieht, wird trotzdem verarbeitet, mit einer Warnung.
Der Button wird geprüft, bevor er hinausgeht (eine E-Mail-Adresse, die
keine ist, ein Preis, den der Zahlungsdienst nicht liest, eine Adresse
über einfaches http, ...): jeder Befund ist eine Zeile auf der
Standardfehlerausgabe, &quot;FILE: KIND: text&quot;, und der Button wird trotzdem
erstellt; --strict macht sie zu Fehlern, und nichts wird geschrieben.
</translation>
    </message>
    <message>
        <source>Makes one button per row of a CSV table: DIR/NNN-&lt;name&gt;.html (the markup,
with every character beyond ASCII as a reference such as &amp;#8212;, so that it
goes into a page of any encoding), DIR/NNN-&lt;name&gt;.cvn (a button file the window
loads) and DIR/index.html, a page with every button to look at and try. &lt;name&gt;
is the item&apos;s name with what a file name or a shell cannot take replaced by &quot;-&quot;
(letters of every script stay). The first row names the columns, in any
case, blanks, &quot;-&quot; and &quot;_&quot; left out; a missing column or an empty value keeps the
field as a new page has it. The columns, what to write in them, and the kinds
of button that have them when not all do:
</source>
        <translation>Erstellt einen Button je Zeile einer CSV-Tabelle: DIR/NNN-&lt;name&gt;.html
(das Markup, jedes Zeichen jenseits von ASCII als Referenz wie &amp;#8212;,
damit es in eine Seite jeder Kodierung passt), DIR/NNN-&lt;name&gt;.cvn (eine
Button-Datei, die das Fenster lädt) und DIR/index.html, eine Seite mit
allen Buttons zum Ansehen und Ausprobieren. &lt;name&gt; ist der Name des
Artikels, in dem ersetzt ist, was ein Dateiname oder eine Shell nicht
verträgt, durch &quot;-&quot; (Buchstaben jeder Schrift bleiben). Die erste Zeile
nennt die Spalten, in beliebiger Schreibweise, ohne Leerzeichen, &quot;-&quot; und
&quot;_&quot;; eine fehlende Spalte oder ein leerer Wert lässt das Feld, wie eine
neue Seite es hat. Die Spalten, was hineingehört, und die Arten von
Buttons, die sie haben, wenn nicht alle:
</translation>
    </message>
    <message>
        <source>Image is the number of a preset button image in the page&apos;s order, or an
http(s) address of your own image. Flags are yes or no (or 1/0, true/false),
units Day(s)..Year(s), Day..Year, Days..Years or D, W, M, Y, in any case.
</source>
        <translation>Image ist die Nummer eines vorgegebenen Button-Bildes in der Reihenfolge
der Seite oder eine http(s)-Adresse Ihres eigenen Bildes. Schalter sind
yes oder no (oder 1/0, true/false), Einheiten Day(s)..Year(s),
Day..Year, Days..Years oder D, W, M, Y, in beliebiger Schreibweise.
</translation>
    </message>
    <message>
        <source>--encrypt scrambles every button. Each button is checked as make checks
it: the findings are lines on standard error, &quot;TABLE:LINE: column X: KIND:
text&quot;, and the buttons are written all the same; with --strict they are
faults of the table, and nothing is written. On success it says &quot;N buttons
written to DIR&quot; on standard output; -q keeps it quiet.
</source>
        <translation>--encrypt verschlüsselt jeden Button. Jeder Button wird geprüft wie bei
make: die Befunde sind Zeilen auf der Standardfehlerausgabe,
&quot;TABLE:LINE: column X: KIND: text&quot;, und die Buttons werden trotzdem
geschrieben; mit --strict sind sie Fehler der Tabelle, und nichts wird
geschrieben. Bei Erfolg meldet es &quot;N Buttons in DIR geschrieben&quot; auf der
Standardausgabe; -q macht es still.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>mit %1:</translation>
    </message>
    <message>
        <source>the unit price paid ((gross - shipping and handling -
sales tax - insurance) / quantity) is not the button&apos;s</source>
        <translation>der bezahlte Stückpreis ((Brutto - Versand und
Bearbeitung - Umsatzsteuer - Versicherung) / Menge)
ist nicht der des Buttons</translation>
    </message>
    <message>
        <source>paid in another currency than the button asks (a
button without one asks US dollars)</source>
        <translation>in einer anderen Währung bezahlt, als der Button
verlangt (ein Button ohne Währung verlangt
US-Dollar)</translation>
    </message>
    <message>
        <source>the payment names an item that no button has</source>
        <translation>die Zahlung nennt einen Artikel, den kein Button hat</translation>
    </message>
    <message>
        <source>paid to another of your addresses than the button names</source>
        <translation>an eine andere Ihrer Adressen gezahlt, als der
Button nennt</translation>
    </message>
    <message>
        <source>money of a payment sent back or reversed (a note)</source>
        <translation>Geld einer Zahlung erstattet oder storniert (ein
Hinweis)</translation>
    </message>
    <message>
        <source>the payment is not completed yet (a note)</source>
        <translation>die Zahlung ist noch nicht abgeschlossen (ein
Hinweis)</translation>
    </message>
    <message>
        <source>Checks the payments of the payment service&apos;s activity reports (CSV or
tab-separated, downloaded in English, German or French; &quot;-&quot; reads standard
input) against the buttons made. Each PATH after --buttons is a button file,
a folder searched below for .cvn and .qvn files, or a batch table (.csv). A
payment&apos;s button is the one with its item number, or with its name when the
report has no number. Each finding is a line on standard output,
&quot;REPORT:LINE: KIND: text&quot;:
</source>
        <translation>Prüft die Zahlungen der Aktivitätsberichte des Zahlungsdienstes (CSV
oder tabulatorgetrennt, auf Englisch, Deutsch oder Französisch
heruntergeladen; &quot;-&quot; liest die Standardeingabe) gegen die erstellten
Buttons. Jeder PATH nach --buttons ist eine Button-Datei, ein Ordner, in
dem nach .cvn- und .qvn-Dateien gesucht wird, oder eine Stapeltabelle
(.csv). Der Button einer Zahlung ist der mit ihrer Artikelnummer, oder
mit ihrem Namen, wenn der Bericht keine Nummer hat. Jeder Befund ist
eine Zeile auf der Standardausgabe, &quot;REPORT:LINE: KIND: text&quot;:
</translation>
    </message>
    <message>
        <source>Then &quot;N payments checked: M as asked, K differ, J not ours&quot;. Currency
conversions, memo rows and auction payments are no finding. A buyer who
changed the receiver paid someone else: that payment is not in your report,
so an order without a payment is the sign of it.
Exit status: 0 every payment as asked, 1 one differs or is of no button,
2 a file cannot be read (named with its line) or a wrong command line.
</source>
        <translation>Dann &quot;N Zahlungen geprüft: M wie verlangt, K abweichend, J nicht
unsere&quot;. Währungsumrechnungen, Notizzeilen und Auktionszahlungen sind
kein Befund. Ein Käufer, der den Empfänger geändert hat, hat jemand
anderen bezahlt: diese Zahlung steht nicht in Ihrem Bericht, also ist
eine Bestellung ohne Zahlung das Zeichen dafür.
Exit-Status: 0 jede Zahlung wie verlangt, 1 eine weicht ab oder gehört
zu keinem Button, 2 eine Datei kann nicht gelesen werden (mit ihrer
Zeile genannt) oder eine falsche Befehlszeile.
</translation>
    </message>
    <message>
        <source>Amounts and currencies: the price, the subscription&apos;s three amounts and the
cart&apos;s price are read as a seller writes them: 4.99, 4,99, 1.234,56, 1,234.56,
1 234,56, with a sign or code beside them (4,99 EUR, 4,99 €). A form that reads
two ways (4,999, 4.999, 1,234) is read by the locale in LC_ALL, LC_NUMERIC or
LANG, and refused with both readings when the locale does not settle it. An
amount the service takes as typed is written as typed; any other is written
with a point, no grouping and the currency&apos;s decimals (none for HUF, JPY, TWD).
The Currency column (or a saved file&apos;s currency) is an ISO code, EUR or GBP;
without one the service charges US dollars. In batch, an amount that cannot
be read, or a currency the service does not take, is a fault of the table.
</source>
        <translation>Beträge und Währungen: der Preis, die drei Beträge des Abonnements und der
Preis des Warenkorbs werden gelesen, wie ein Verkäufer sie schreibt: 4.99,
4,99, 1.234,56, 1,234.56, 1&#xa0;234,56, mit einem Zeichen oder Code daneben
(4,99&#xa0;EUR, 4,99&#xa0;€). Eine Form, die sich zweifach lesen lässt (4,999, 4.999,
1,234), wird nach dem Gebietsschema in LC_ALL, LC_NUMERIC oder LANG gelesen und
mit beiden Lesarten abgelehnt, wenn das Gebietsschema es nicht entscheidet. Ein
Betrag, den der Dienst so nimmt, wie er getippt ist, wird so geschrieben; jeder
andere mit Punkt, ohne Gruppierung und mit den Dezimalstellen der Währung
(keine für HUF, JPY, TWD). Die Spalte Currency (oder die Währung einer
gespeicherten Datei) ist ein ISO-Code, EUR oder GBP; ohne sie berechnet der
Dienst US-Dollar. In batch ist ein Betrag, der sich nicht lesen lässt, oder
eine Währung, die der Dienst nicht nimmt, ein Fehler der Tabelle.
</translation>
    </message>
    <message>
        <source>Examples: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
            with items.csv: Kind;Name;Price;Currency
                            single;Lampe;4,99;EUR   -&gt; amount 4.99, EUR
          1.500 with JPY -&gt; 1500; 1500,50 with JPY is refused (no decimals)
          4,99 € without a currency is refused: euros on a dollar button
</source>
        <translation>Beispiele: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
             mit items.csv: Kind;Name;Price;Currency
                            single;Lampe;4,99;EUR   -&gt; Betrag 4.99, EUR
           1.500 mit JPY -&gt; 1500; 1500,50 mit JPY wird abgelehnt (keine
           Dezimalstellen)
           4,99 € ohne Währung wird abgelehnt: Euro auf einem Dollar-Button
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Without a command, quorvin opens its window.
</source>
        <translation>Ohne Befehl öffnet quorvin sein Fenster.
</translation>
    </message>
    <message>
        <source>Exit status of make and batch: 0 done, 1 bad input or a file that cannot be read
or written, 2 a wrong command line.
</source>
        <translation>Exit-Status von make und batch: 0 erledigt, 1 fehlerhafte Eingabe oder eine
Datei, die nicht gelesen oder geschrieben werden kann, 2 eine falsche
Befehlszeile.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>no button found in %1</source>
        <translation>kein Button gefunden in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n payments checked: %1 as asked, %2 differ, %3 not ours</source>
        <translation>
            <numerusform>%n Zahlung geprüft: %1 wie verlangt, %2 abweichend, %3 nicht unsere</numerusform>
            <numerusform>%n Zahlungen geprüft: %1 wie verlangt, %2 abweichend, %3 nicht unsere</numerusform>
        </translation>
    </message>
    <message>
        <source>reconcile writes no button and takes no %1</source>
        <translation>reconcile schreibt keinen Button und nimmt kein %1</translation>
    </message>
    <message>
        <source>reconcile writes its findings to standard output, not to -o</source>
        <translation>reconcile schreibt seine Befunde auf die Standardausgabe, nicht nach -o</translation>
    </message>
    <message>
        <source>reconcile needs a payment report</source>
        <translation>reconcile braucht einen Zahlungsbericht</translation>
    </message>
    <message>
        <source>reconcile needs the buttons: --buttons PATH...</source>
        <translation>reconcile braucht die Buttons: --buttons PATH...</translation>
    </message>
    <message>
        <source>only reconcile takes %1</source>
        <translation>nur reconcile nimmt %1</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>nur batch nimmt %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2, passed over</source>
        <translation>%1 sieht nicht wie eine Button-Datei aus: %2, übergangen</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2</source>
        <translation>%1 sieht nicht wie eine Button-Datei aus: %2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Item Title</source>
        <translation>Artikelbezeichnung</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Paid a unit</source>
        <translation>Bezahlt je Stück</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Button asks</source>
        <translation>Button verlangt</translation>
    </message>
</context>
</TS>
