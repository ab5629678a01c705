<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>adpage::PageTableWindow</name>
    <message>
        <source>Pages from a Table</source>
        <translation>Pagine da una tabella</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pagine</translation>
    </message>
    <message>
        <source>Make Pages</source>
        <translation>Crea pagine</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>&amp;Modello:</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose the template</source>
        <translation>Scegli il modello</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>File HTML (*.html *.htm);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose the template first</source>
        <translation>Scegli prima il modello</translation>
    </message>
    <message>
        <source>The template is not there</source>
        <translation>Il modello non c&apos;è</translation>
    </message>
</context>
<context>
    <name>adpage::TForm1</name>
    <message>
        <source>Opens the colour dialog</source>
        <translation>Apre la scelta del colore</translation>
    </message>
    <message>
        <source>&lt;p&gt;The template is an HTML page. These placeholders in it become the item&apos;s details:&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</source>
        <translation>&lt;p&gt;Il modello è una pagina HTML. Questi segnaposto diventano i dettagli dell&apos;articolo:&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Velmora pages</source>
        <translation>Pagine di Velmora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Settings 2</source>
        <translation>Impostazioni 2</translation>
    </message>
    <message>
        <source>Build Page</source>
        <translation>Crea pagina</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Name of Item:</source>
        <translation>Nome articolo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Shipping:</source>
        <translation>Spedizione:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Condizioni:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
    <message>
        <source>Image to show on page:</source>
        <translation>Immagine nella pagina:</translation>
    </message>
    <message>
        <source>Address of the image to show on page</source>
        <translation>Indirizzo dell&apos;immagine nella pagina</translation>
    </message>
    <message>
        <source>Links of other images :</source>
        <translation>Link ad altre immagini:</translation>
    </message>
    <message>
        <source>Links of other images</source>
        <translation>Link ad altre immagini</translation>
    </message>
    <message>
        <source>Selected link</source>
        <translation>Link selezionato</translation>
    </message>
    <message>
        <source>List of links of other images</source>
        <translation>Elenco dei link ad altre immagini</translation>
    </message>
    <message>
        <source>Delete removes the selected link</source>
        <translation>Canc rimuove il link selezionato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Removes the selected link from the list</source>
        <translation>Rimuove il link selezionato dall&apos;elenco</translation>
    </message>
    <message>
        <source>New link of another image</source>
        <translation>Nuovo link a un&apos;altra immagine</translation>
    </message>
    <message>
        <source>Enter adds it to the list of links</source>
        <translation>Invio lo aggiunge all&apos;elenco dei link</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Adds the new link to the list</source>
        <translation>Aggiunge il nuovo link all&apos;elenco</translation>
    </message>
    <message>
        <source>URL of other auctions</source>
        <translation>URL di altre aste</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Colore link</translation>
    </message>
    <message>
        <source>Link colour</source>
        <translation>Colore dei link</translation>
    </message>
    <message>
        <source>Use background image?</source>
        <translation>Immagine di sfondo?</translation>
    </message>
    <message>
        <source>Address of the background image</source>
        <translation>Indirizzo dell&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Path to Template:</source>
        <translation>Percorso del modello:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Chooses the template file</source>
        <translation>Sceglie il file del modello</translation>
    </message>
    <message>
        <source>Pages from a Table…</source>
        <translation>Pagine da tabella…</translation>
    </message>
    <message>
        <source>Fills the template once for each row of a CSV table</source>
        <translation>Compila il modello una volta per ogni riga di una tabella CSV</translation>
    </message>
    <message>
        <source>You must select a template</source>
        <translation>Devi scegliere un modello</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>File HTML (*.html *.htm);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose one with &quot;Browse&quot; beside &quot;Path to Template:&quot; on the &quot;Settings 2&quot; page.</source>
        <translation>Scegline uno con &quot;Sfoglia&quot; accanto a &quot;Percorso del modello:&quot; nella pagina &quot;Impostazioni 2&quot;.</translation>
    </message>
</context>
<context>
    <name>adpage::TForm2</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, riga %1</translation>
    </message>
    <message>
        <source>, template line %1</source>
        <translation>, riga %1 del modello</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Codice sorgente</translation>
    </message>
    <message>
        <source>Page source</source>
        <translation>Sorgente della pagina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva come...</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Page written to:</source>
        <translation>Pagina scritta in:</translation>
    </message>
    <message>
        <source>Page not written:</source>
        <translation>Pagina non scritta:</translation>
    </message>
    <message>
        <source>No web browser could be started to show the page. Open this file in your browser:
%1</source>
        <translation>Non è stato possibile avviare un browser web per mostrare la pagina. Apri questo file nel tuo browser:
%1</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>File HTML (*.html *.htm);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n pagina scritta in %1</numerusform>
            <numerusform>%n pagine scritte in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: the table changed while it was read</source>
        <translation>%1: %2: la tabella è cambiata durante la lettura</translation>
    </message>
    <message>
        <source>%1: stopped before writing any file, and %2 was not made</source>
        <translation>%1: fermato prima di scrivere alcun file; %2 non è stata creata</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s); they were removed and %2 was not made</source>
        <translation>
            <numerusform>%1: fermato dopo aver scritto %n file; è stato rimosso e %2 non è stata creata</numerusform>
            <numerusform>%1: fermato dopo aver scritto %n file; sono stati rimossi e %2 non è stata creata</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped before writing any file into %2</source>
        <translation>%1: fermato prima di scrivere alcun file in %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s) into %2</source>
        <translation>
            <numerusform>%1: fermato dopo aver scritto %n file in %2</numerusform>
            <numerusform>%1: fermato dopo aver scritto %n file in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more in %n row(s)</source>
        <translation>
            <numerusform>… e altri %1 in %n riga</numerusform>
            <numerusform>… e altri %1 in %n righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batch::TableWindow</name>
    <message>
        <source>note: </source>
        <translation>nota: </translation>
    </message>
    <message>
        <source>column </source>
        <translation>colonna </translation>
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
        <translation>&amp;Tabella:</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose the table</source>
        <translation>Scegli la tabella</translation>
    </message>
    <message>
        <source>Rows of the table</source>
        <translation>Righe della tabella</translation>
    </message>
    <message>
        <source>&amp;Faults and notes:</source>
        <translation>&amp;Errori e note:</translation>
    </message>
    <message>
        <source>Faults and notes</source>
        <translation>Errori e note</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>Cartella di &amp;destinazione:</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open Index</source>
        <translation>Apri indice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No web browser could be started. The index page is %1</source>
        <translation>Non è stato possibile avviare un browser web. La pagina indice è %1</translation>
    </message>
    <message>
        <source>Tables (*.csv);;All files (*)</source>
        <translation>Tabelle (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Reading the table…</source>
        <translation>Lettura della tabella…</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
    <message>
        <source>Mend the faults of the table first</source>
        <translation>Correggi prima gli errori della tabella</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 di %2 %3</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, circa %1 rimanenti</translation>
    </message>
    <message>
        <source>Stopping after the file being written…</source>
        <translation>Arresto dopo il file in scrittura…</translation>
    </message>
    <message>
        <source>Nothing more was written.</source>
        <translation>Non è stato scritto altro.</translation>
    </message>
    <message>
        <source>. The check found %1 notes; the list holds the first %2, the index page every page&apos;s.</source>
        <translation>. Il controllo ha trovato %1 note; l&apos;elenco mostra le prime %2, la pagina indice tutte.</translation>
    </message>
    <message numerus="yes">
        <source>. The check found %n note(s): see the list.</source>
        <translation>
            <numerusform>. Il controllo ha trovato %n nota: vedi l&apos;elenco.</numerusform>
            <numerusform>. Il controllo ha trovato %n note: vedi l&apos;elenco.</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch is running. Stop it after the file being written, and close?</source>
        <translation>Un lotto è in corso. Interromperlo dopo il file in scrittura e chiudere?</translation>
    </message>
    <message>
        <source>Enter opens the table whose path is typed here</source>
        <translation>Invio apre la tabella il cui percorso è scritto qui</translation>
    </message>
    <message>
        <source>Rows are numbered by their line in the table&apos;s file, as the faults name them.</source>
        <translation>Le righe sono numerate secondo la loro riga nel file della tabella, come negli errori.</translation>
    </message>
    <message>
        <source>Open in Spreadsheet</source>
        <translation>Apri nel foglio di calcolo</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>No program could be started to open the table. Open this file in your spreadsheet:
%1</source>
        <translation>Non è stato possibile avviare un programma per aprire la tabella. Apri questo file nel tuo foglio di calcolo:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %2 %3, %n file(s) written to %4</source>
        <translation>
            <numerusform>Fermato: %1 di %2 %3, %n file scritto in %4</numerusform>
            <numerusform>Fermato: %1 di %2 %3, %n file scritti in %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>finding</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 volte)</translation>
    </message>
    <message>
        <source>The page has %1 characters: auction sites take at most 500,000, markup included</source>
        <translation>La pagina ha %1 caratteri: i siti d&apos;aste ne accettano al massimo 500.000, markup compreso</translation>
    </message>
    <message>
        <source>A scrambled order button: it is a script, and auction sites remove scripts</source>
        <translation>Un pulsante d&apos;ordine cifrato: è uno script, e i siti d&apos;aste rimuovono gli script</translation>
    </message>
    <message>
        <source>A script (&lt;script&gt;): auction sites remove scripts</source>
        <translation>Uno script (&lt;script&gt;): i siti d&apos;aste rimuovono gli script</translation>
    </message>
    <message>
        <source>Code that hides what it does (%1) in %2: auction sites refuse it, whatever it does</source>
        <translation>Codice che nasconde ciò che fa (%1) in %2: i siti d&apos;aste lo rifiutano, qualunque cosa faccia</translation>
    </message>
    <message>
        <source>%1 %2 (from %3): auction sites do not allow contact details in a listing</source>
        <translation>%1 %2 (da %3): i siti d&apos;aste non consentono recapiti in un&apos;inserzione</translation>
    </message>
    <message>
        <source>%1 %2: auction sites do not allow contact details in a listing</source>
        <translation>%1 %2: i siti d&apos;aste non consentono recapiti in un&apos;inserzione</translation>
    </message>
    <message>
        <source>A mailto: link: auction sites do not allow contact details in a listing</source>
        <translation>Un link mailto:: i siti d&apos;aste non consentono recapiti in un&apos;inserzione</translation>
    </message>
    <message>
        <source>%1 %2 uses plain http://: auction sites want https://</source>
        <translation>%1 %2 usa http:// semplice: i siti d&apos;aste vogliono https://</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3, not to %4: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 porta a %3, non a %4: i siti d&apos;aste consentono link solo alle proprie pagine, a video di prodotti e a corrieri</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 porta a %3: i siti d&apos;aste consentono link solo alle proprie pagine, a video di prodotti e a corrieri</translation>
    </message>
    <message>
        <source>a %1: address</source>
        <translation>un indirizzo %1:</translation>
    </message>
    <message>
        <source>A picture written into the page as a data: address of %1 characters: it counts towards the page&apos;s size; link pictures over https:// instead</source>
        <translation>Un&apos;immagine scritta nella pagina come indirizzo data: di %1 caratteri: conta nella dimensione della pagina; collega invece le immagini via https://</translation>
    </message>
    <message>
        <source>A picture has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>Un&apos;immagine non ha testo alternativo: gli acquirenti che non possono vederla non ne sanno nulla</translation>
    </message>
    <message>
        <source>The picture %1 has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>L&apos;immagine %1 non ha testo alternativo: gli acquirenti che non possono vederla non ne sanno nulla</translation>
    </message>
    <message>
        <source>A javascript: address: auction sites remove it</source>
        <translation>Un indirizzo javascript:: i siti d&apos;aste lo rimuovono</translation>
    </message>
    <message>
        <source>A form (&lt;form&gt;): auction sites remove forms</source>
        <translation>Un modulo (&lt;form&gt;): i siti d&apos;aste rimuovono i moduli</translation>
    </message>
    <message>
        <source>A frame (&lt;%1&gt;): auction sites remove frames</source>
        <translation>Un frame (&lt;%1&gt;): i siti d&apos;aste rimuovono i frame</translation>
    </message>
    <message>
        <source>A plug-in (&lt;%1&gt;): auction sites remove plug-ins</source>
        <translation>Un plug-in (&lt;%1&gt;): i siti d&apos;aste rimuovono i plug-in</translation>
    </message>
    <message>
        <source>An event attribute (%1=): auction sites remove it</source>
        <translation>Un attributo di evento (%1=): i siti d&apos;aste lo rimuovono</translation>
    </message>
    <message>
        <source>The summary for phones has %1 characters: phones show at most 800</source>
        <translation>Il riepilogo per telefoni ha %1 caratteri: i telefoni ne mostrano al massimo 800</translation>
    </message>
    <message>
        <source>The summary for phones holds %1: only &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; and &lt;br&gt; belong in it</source>
        <translation>Il riepilogo per telefoni contiene %1: solo &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; e &lt;br&gt; vi appartengono</translation>
    </message>
    <message>
        <source>The page has more than 800 characters of text and no summary for phones: they show buyers a short automatic summary (about 250 characters) instead. A &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; holding a &lt;span property=&quot;description&quot;&gt; of at most 800 characters is shown in its place</source>
        <translation>La pagina ha più di 800 caratteri di testo e nessun riepilogo per telefoni: questi mostrano agli acquirenti un breve riepilogo automatico (circa 250 caratteri). Un &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; che contiene uno &lt;span property=&quot;description&quot;&gt; di al massimo 800 caratteri viene mostrato al suo posto</translation>
    </message>
    <message>
        <source>The template has no %1: %2 not on the page</source>
        <translation>Il modello non ha %1: %2 assente dalla pagina</translation>
    </message>
    <message>
        <source>%1 for %2: %3 not on the page</source>
        <translation>%1 per %2: %3 assente dalla pagina</translation>
    </message>
    <message>
        <source>%1 for %2: %3 no address</source>
        <translation>%1 per %2: %3 nessun indirizzo</translation>
    </message>
    <message>
        <source>%1 picture link is</source>
        <translation>%1 link di immagine è</translation>
    </message>
    <message>
        <source>%1 picture links are</source>
        <translation>%1 link di immagine sono</translation>
    </message>
    <message>
        <source>%1 picture link</source>
        <translation>%1 link di immagine</translation>
    </message>
    <message>
        <source>%1 picture links</source>
        <translation>%1 link di immagine</translation>
    </message>
    <message>
        <source>%1 %picture% place</source>
        <translation>%1 posto %picture%</translation>
    </message>
    <message>
        <source>%1 %picture% places</source>
        <translation>%1 posti %picture%</translation>
    </message>
    <message>
        <source>%1 link is</source>
        <translation>%1 link è</translation>
    </message>
    <message>
        <source>%1 links are</source>
        <translation>%1 link sono</translation>
    </message>
    <message>
        <source>%1 place gets</source>
        <translation>%1 posto non riceve</translation>
    </message>
    <message>
        <source>%1 places get</source>
        <translation>%1 posti non ricevono</translation>
    </message>
    <message>
        <source>%1 is not a placeholder and stays in the page as text: did you mean %%2%?</source>
        <translation>%1 non è un segnaposto e resta nella pagina come testo: intendevi %%2%?</translation>
    </message>
    <message>
        <source>The quorvin e-mail address is empty: the payments have nowhere to go</source>
        <translation>L&apos;indirizzo e-mail quorvin è vuoto: i pagamenti non hanno dove andare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: write it as name@example.com</source>
        <translation>«%1» non è un indirizzo e-mail: scrivilo come name@example.com</translation>
    </message>
    <message>
        <source>The name is empty: the buyer sees no name at checkout</source>
        <translation>Il nome è vuoto: l&apos;acquirente non vede alcun nome al pagamento</translation>
    </message>
    <message>
        <source>The price is empty: the buyer can pay any amount</source>
        <translation>Il prezzo è vuoto: l&apos;acquirente può pagare qualsiasi importo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: choose one from the list, such as EUR</source>
        <translation>«%1» non è una valuta accettata dal servizio: scegline una dall&apos;elenco, come EUR</translation>
    </message>
    <message>
        <source>No currency is chosen: the buyer will be charged in %1, not in %2; choose the currency of your prices</source>
        <translation>Nessuna valuta scelta: all&apos;acquirente verrà addebitato in %1, non in %2; scegli la valuta dei tuoi prezzi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of units: write a whole number, such as 3</source>
        <translation>«%1» non è un numero di unità: scrivi un numero intero, come 3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; uses plain http://: the buyer&apos;s browser warns; use https://</source>
        <translation>«%1» usa http:// semplice: il browser dell&apos;acquirente avvisa; usa https://</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address: write it with https://</source>
        <translation>«%1» non è un indirizzo web: scrivilo con https://</translation>
    </message>
    <message>
        <source>Your own picture is chosen but its address is empty: the button shows no picture</source>
        <translation>È scelta la tua immagine, ma il suo indirizzo è vuoto: il pulsante non mostra alcuna immagine</translation>
    </message>
    <message>
        <source>The note&apos;s title has %1 characters: the service shows at most %2</source>
        <translation>Il titolo della nota ha %1 caratteri: il servizio ne mostra al massimo %2</translation>
    </message>
    <message>
        <source>The billing cycle needs its amount, its length and its unit: the service refuses a subscription without them</source>
        <translation>Il ciclo di fatturazione richiede importo, durata e unità: il servizio rifiuta un abbonamento senza di essi</translation>
    </message>
    <message>
        <source>The trial has an amount but no length or unit: the service refuses it</source>
        <translation>La prova ha un importo ma nessuna durata o unità: il servizio la rifiuta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not read as an amount: write digits, such as %2</source>
        <translation>«%1» non viene letto come importo: scrivi delle cifre, come %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, but the button&apos;s currency is %3</source>
        <translation>«%1» è in %2, ma la valuta del pulsante è %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, a currency the service does not take</source>
        <translation>«%1» è in %2, una valuta che il servizio non accetta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2%3 where &quot;%4&quot; groups thousands and %2.%3 where it marks decimals: write the amount without grouping, with a point before its decimals</source>
        <translation>«%1» è %2%3 dove «%4» separa le migliaia e %2.%3 dove segna i decimali: scrivi l&apos;importo senza separatore delle migliaia, con un punto prima dei decimali</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative: the service takes no negative amount</source>
        <translation>«%1» è negativo: il servizio non accetta importi negativi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has decimals: %2 amounts have none</source>
        <translation>«%1» ha decimali: gli importi in %2 non ne hanno</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 decimals: %3 amounts have at most %4</source>
        <translation>«%1» ha %2 decimali: gli importi in %3 ne hanno al massimo %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount</source>
        <translation>«%1» è un importo troppo grande</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>L&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>Il numero di telefono</translation>
    </message>
    <message>
        <source>The web address</source>
        <translation>L&apos;indirizzo web</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L&apos;immagine</translation>
    </message>
    <message>
        <source>The background</source>
        <translation>Lo sfondo</translation>
    </message>
    <message>
        <source>The plug-in</source>
        <translation>Il plug-in</translation>
    </message>
    <message>
        <source>The script</source>
        <translation>Lo script</translation>
    </message>
    <message>
        <source>The frame</source>
        <translation>Il frame</translation>
    </message>
    <message>
        <source>The media</source>
        <translation>Il contenuto multimediale</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>L&apos;indirizzo</translation>
    </message>
    <message>
        <source>The style sheet</source>
        <translation>Il foglio di stile</translation>
    </message>
    <message>
        <source>The icon</source>
        <translation>L&apos;icona</translation>
    </message>
    <message>
        <source>The linked file</source>
        <translation>Il file collegato</translation>
    </message>
    <message>
        <source>The link</source>
        <translation>Il link</translation>
    </message>
    <message>
        <source>The base address</source>
        <translation>L&apos;indirizzo di base</translation>
    </message>
    <message>
        <source>The automatic redirect to</source>
        <translation>Il reindirizzamento automatico a</translation>
    </message>
    <message>
        <source>The animated link</source>
        <translation>Il link animato</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>uno script</translation>
    </message>
    <message>
        <source>an event attribute</source>
        <translation>un attributo di evento</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>un indirizzo javascript:</translation>
    </message>
    <message>
        <source>the name of the item is</source>
        <translation>il nome dell&apos;oggetto è</translation>
    </message>
    <message>
        <source>the description is</source>
        <translation>la descrizione è</translation>
    </message>
    <message>
        <source>the shipping details are</source>
        <translation>i dettagli di spedizione sono</translation>
    </message>
    <message>
        <source>the condition is</source>
        <translation>la condizione è</translation>
    </message>
    <message>
        <source>the e-mail address is</source>
        <translation>l&apos;indirizzo e-mail è</translation>
    </message>
    <message>
        <source>the picture links are</source>
        <translation>i link di immagine sono</translation>
    </message>
    <message>
        <source>the address of other auctions is</source>
        <translation>l&apos;indirizzo delle altre aste è</translation>
    </message>
    <message>
        <source>the body tag with the colours and the background image is</source>
        <translation>il tag body con i colori e l&apos;immagine di sfondo è</translation>
    </message>
    <message>
        <source>the image to show is</source>
        <translation>l&apos;immagine da mostrare è</translation>
    </message>
    <message>
        <source>the colours and the background image are</source>
        <translation>i colori e l&apos;immagine di sfondo sono</translation>
    </message>
    <message>
        <source>the colours are</source>
        <translation>i colori sono</translation>
    </message>
    <message>
        <source>the background image is</source>
        <translation>l&apos;immagine di sfondo è</translation>
    </message>
    <message>
        <source>The page says it is in %1, which browsers show as one replacement character: save it as UTF-8</source>
        <translation>La pagina dichiara di essere in %1, che i browser mostrano come un solo carattere sostitutivo: salvala come UTF-8</translation>
    </message>
    <message>
        <source>The template is in %1, which pages cannot be filled in: nothing was filled in; save the template as UTF-8</source>
        <translation>Il modello è in %1, in cui nessuna pagina può essere compilata: non è stato compilato nulla; salva il modello come UTF-8</translation>
    </message>
    <message>
        <source>no such column: did you mean %1? The columns are %2.</source>
        <translation>colonna inesistente: intendevi %1? Le colonne sono %2.</translation>
    </message>
    <message>
        <source>no such column: The columns are %1.</source>
        <translation>colonna inesistente: le colonne sono %1.</translation>
    </message>
    <message>
        <source>the first row must name the columns, and this one names none of them: delete any title rows above the column names. The columns are %1.</source>
        <translation>la prima riga deve nominare le colonne, e questa non ne nomina nessuna: elimina le righe di titolo sopra i nomi delle colonne. Le colonne sono %1.</translation>
    </message>
    <message>
        <source>the column is named twice</source>
        <translation>la colonna è nominata due volte</translation>
    </message>
    <message>
        <source>a value under a column without a name</source>
        <translation>un valore sotto una colonna senza nome</translation>
    </message>
    <message>
        <source>a value beyond the last column of the header</source>
        <translation>un valore oltre l&apos;ultima colonna dell&apos;intestazione</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>il testo non è UTF-8 valido</translation>
    </message>
    <message>
        <source>the byte %1 at column %2 is not UTF-8, though the table holds UTF-8 text: save the whole table as UTF-8, or all of it as Windows-1252</source>
        <translation>il byte %1 alla colonna %2 non è UTF-8, benché la tabella contenga testo UTF-8: salva tutta la tabella come UTF-8, oppure tutta come Windows-1252</translation>
    </message>
    <message>
        <source>UTF-16 tables are not read: save the table as UTF-8 or Windows-1252</source>
        <translation>le tabelle UTF-16 non vengono lette: salva la tabella come UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>a quoted value is not closed: its closing quote is missing</source>
        <translation>un valore tra virgolette non è chiuso: manca la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>the record is longer than 1 MB</source>
        <translation>il record è più lungo di 1 MB</translation>
    </message>
    <message>
        <source>a quote out of place: a value with quotes must be quoted whole, with each of its own quotes doubled</source>
        <translation>una virgoletta fuori posto: un valore con virgolette va racchiuso per intero tra virgolette, raddoppiando ciascuna delle sue</translation>
    </message>
    <message>
        <source>a line break in a one-line field</source>
        <translation>un a capo in un campo di una riga</translation>
    </message>
    <message>
        <source>a NUL character in the text</source>
        <translation>un carattere NUL nel testo</translation>
    </message>
    <message>
        <source>longer than %1 characters, more than a button file keeps</source>
        <translation>più lungo di %1 caratteri, più di quanti un file di pulsante ne conservi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no flag: write yes or no (or 1/0, true/false)</source>
        <translation>«%1» non è un indicatore: scrivi yes o no (oppure 1/0, true/false)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y</source>
        <translation>«%1» non è un&apos;unità: scrivi Day(s), Week(s), Month(s), Year(s) oppure D, W, M, Y</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no background: write White or Black</source>
        <translation>«%1» non è uno sfondo: scrivi White o Black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved in a single-item button file: Load would take the file for another kind of button</source>
        <translation>«%1» non può essere salvato in un file di pulsante per articolo singolo: Carica prenderebbe il file per un altro tipo di pulsante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of button: write single, subscription or cart</source>
        <translation>«%1» non è un tipo di pulsante: scrivi single, subscription o cart</translation>
    </message>
    <message>
        <source>a %1 button has no such field; leave it empty</source>
        <translation>un pulsante %1 non ha questo campo; lascialo vuoto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: write its ISO code, such as EUR</source>
        <translation>«%1» non è una valuta accettata dal servizio: scrivi il suo codice ISO, come EUR</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no colour: write #RRGGBB in hexadecimal digits</source>
        <translation>«%1» non è un colore: scrivi #RRGGBB in cifre esadecimali</translation>
    </message>
    <message>
        <source> (template line %1)</source>
        <translation> (riga %1 del modello)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostra la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usa &apos;%1 --help&apos; per maggiori informazioni.</translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation>%1 indicato più di una volta</translation>
    </message>
    <message>
        <source>-o given an empty path</source>
        <translation>-o indicato con un percorso vuoto</translation>
    </message>
    <message>
        <source>%1 needs the output folder: -o DIR</source>
        <translation>%1 richiede la cartella di destinazione: -o DIR</translation>
    </message>
    <message>
        <source>%1 writes into a folder, not to standard output: -o DIR</source>
        <translation>%1 scrive in una cartella, non sullo standard output: -o DIR</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>Impossibile aprire il file </translation>
    </message>
    <message>
        <source>larger than %1 bytes, too large for this program</source>
        <translation>più grande di %1 byte, troppo grande per questo programma</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Cannot create file </source>
        <translation>Impossibile creare il file </translation>
    </message>
    <message>
        <source>another batch is writing into it; try again when it has finished</source>
        <translation>un altro lotto ci sta scrivendo; riprova quando avrà finito</translation>
    </message>
    <message>
        <source>Cannot create folder </source>
        <translation>Impossibile creare la cartella </translation>
    </message>
    <message>
        <source>Cannot write into folder </source>
        <translation>Impossibile scrivere nella cartella </translation>
    </message>
    <message>
        <source>the folder belongs to another user and others may write to it</source>
        <translation>la cartella appartiene a un altro utente e altri possono scriverci</translation>
    </message>
    <message>
        <source>Stream write error: </source>
        <translation>Errore di scrittura: </translation>
    </message>
    <message>
        <source>it was made by another program while the batch ran</source>
        <translation>un altro programma l&apos;ha creata durante il lotto</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>the path is a link owned by another user</source>
        <translation>il percorso è un collegamento di un altro utente</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Impossibile aprire la cartella %1</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this user</source>
        <translation>La cartella %1 non è privata per questo utente</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>The table may be UTF-8 or Windows-1252, separated by commas or semicolons.
A record (a row, with the line breaks inside its quoted values) may hold
at most %1 MB.
If any row is wrong nothing is written and the faults are listed: the first %2
in full, then how many more there are.
</source>
        <translation>La tabella può essere UTF-8 o Windows-1252, separata da virgole o
punti e virgola. Un record (una riga, con gli a capo nei suoi valori
tra virgolette) può occupare al massimo %1 MB.
Se una riga è errata non viene scritto nulla e gli errori sono
elencati: i primi %2 per intero, poi quanti altri ce ne sono.
</translation>
    </message>
</context>
<context>
    <name>tessaly</name>
    <message>
        <source>Builds an auction page from an HTML template and writes it to ebay.html.</source>
        <translation>Crea una pagina d&apos;asta da un modello HTML e la scrive in ebay.html.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>fill takes one template</source>
        <translation>fill accetta un modello</translation>
    </message>
    <message>
        <source>give --description or --description-file, not both</source>
        <translation>indica --description o --description-file, non entrambi</translation>
    </message>
    <message>
        <source>batch takes a template and a table</source>
        <translation>batch accetta un modello e una tabella</translation>
    </message>
    <message>
        <source>check takes one page or more</source>
        <translation>check accetta una o più pagine</translation>
    </message>
    <message>
        <source>check writes no file: it takes no -o</source>
        <translation>check non scrive file: non accetta -o</translation>
    </message>
    <message>
        <source>--auction given more than once</source>
        <translation>--auction indicato più di una volta</translation>
    </message>
    <message>
        <source>check takes no --description-file</source>
        <translation>check non accetta --description-file</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>il nome dell&apos;articolo</translation>
    </message>
    <message>
        <source>the item&apos;s description</source>
        <translation>la descrizione dell&apos;articolo</translation>
    </message>
    <message>
        <source>the shipping details</source>
        <translation>i dettagli di spedizione</translation>
    </message>
    <message>
        <source>the item&apos;s condition</source>
        <translation>le condizioni dell&apos;articolo</translation>
    </message>
    <message>
        <source>your e-mail address</source>
        <translation>il tuo indirizzo e-mail</translation>
    </message>
    <message>
        <source>the pictures&apos; addresses, for the %picture% places in order</source>
        <translation>gli indirizzi delle immagini, in ordine per i posti %picture%</translation>
    </message>
    <message>
        <source>the address of your other auctions</source>
        <translation>l&apos;indirizzo delle tue altre aste</translation>
    </message>
    <message>
        <source>the page&apos;s background picture</source>
        <translation>l&apos;immagine di sfondo della pagina</translation>
    </message>
    <message>
        <source>the address of the image to show</source>
        <translation>l&apos;indirizzo dell&apos;immagine da mostrare</translation>
    </message>
    <message>
        <source>the page&apos;s background colour</source>
        <translation>il colore di sfondo della pagina</translation>
    </message>
    <message>
        <source>the colour of the text</source>
        <translation>il colore del testo</translation>
    </message>
    <message>
        <source>the colour of links</source>
        <translation>il colore dei link</translation>
    </message>
    <message>
        <source>the item&apos;s description, line breaks kept</source>
        <translation>la descrizione dell&apos;articolo, con gli a capo</translation>
    </message>
    <message>
        <source>the next picture link in list order, or nothing</source>
        <translation>il link all&apos;immagine successivo nell&apos;ordine della lista, o niente</translation>
    </message>
    <message>
        <source>the &lt;body&gt; tag with the colours and background picture</source>
        <translation>il tag &lt;body&gt; con i colori e l&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>the &lt;img&gt; tag of the image to show, or nothing</source>
        <translation>il tag &lt;img&gt; dell&apos;immagine da mostrare, o niente</translation>
    </message>
    <message>
        <source>a value whose placeholder the template lacks</source>
        <translation>un valore il cui segnaposto manca nel modello</translation>
    </message>
    <message>
        <source>more picture links than %picture% places</source>
        <translation>più link a immagini che posti %picture%</translation>
    </message>
    <message>
        <source>fewer picture links than %picture% places</source>
        <translation>meno link a immagini che posti %picture%</translation>
    </message>
    <message>
        <source>a word in percent signs that looks like a placeholder</source>
        <translation>una parola tra segni di percentuale che sembra un segnaposto</translation>
    </message>
    <message>
        <source>a page of more than 500,000 characters</source>
        <translation>una pagina di oltre 500.000 caratteri</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>uno script</translation>
    </message>
    <message>
        <source>a scrambled order button (a script)</source>
        <translation>un pulsante d&apos;ordine cifrato (uno script)</translation>
    </message>
    <message>
        <source>eval, unescape, fromCharCode, atob, document.write...</source>
        <translation>eval, unescape, fromCharCode, atob, document.write e simili</translation>
    </message>
    <message>
        <source>a form</source>
        <translation>un modulo</translation>
    </message>
    <message>
        <source>a frame</source>
        <translation>un frame</translation>
    </message>
    <message>
        <source>a plug-in: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</source>
        <translation>un plug-in: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</translation>
    </message>
    <message>
        <source>onclick= and the like</source>
        <translation>onclick= e simili</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>un indirizzo javascript:</translation>
    </message>
    <message>
        <source>an e-mail address, phone number, web address, mailto:</source>
        <translation>un indirizzo e-mail, un numero di telefono, un indirizzo web, mailto:</translation>
    </message>
    <message>
        <source>a link that leaves the auction site</source>
        <translation>un link che lascia il sito d&apos;aste</translation>
    </message>
    <message>
        <source>a picture, style sheet, script or link over http://</source>
        <translation>un&apos;immagine, foglio di stile, script o link su http://</translation>
    </message>
    <message>
        <source>a picture written in as a data: address</source>
        <translation>un&apos;immagine inserita come indirizzo data:</translation>
    </message>
    <message>
        <source>a picture without alt text</source>
        <translation>un&apos;immagine senza testo alternativo</translation>
    </message>
    <message>
        <source>no summary for phones, or one that breaks its rules</source>
        <translation>nessun riepilogo per telefoni, o uno che ne viola le regole</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
    </message>
    <message>
        <source>%1; once for each</source>
        <translation>%1; una volta per ciascuno</translation>
    </message>
    <message>
        <source>the description, from a file</source>
        <translation>la descrizione, da un file</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>A template is an HTML page with placeholders where the item&apos;s details go:
</source>
        <translation>Un modello è una pagina HTML con segnaposto dove vanno i dati dell&apos;articolo:
</translation>
    </message>
    <message>
        <source>The page is written in the template&apos;s own encoding: UTF-8 when it has a UTF-8
byte-order mark, says so in &lt;meta charset&gt; or is UTF-8 throughout, the encoding
its &lt;meta&gt; names, else Windows-1252. A character that encoding lacks is written
as a character reference such as &amp;#9749;. Starter templates to copy and change:
</source>
        <translation>La pagina viene scritta nella codifica propria del modello: UTF-8 quando ha un
indicatore di ordine dei byte UTF-8, lo dice in &lt;meta charset&gt; o è tutto UTF-8,
altrimenti la codifica che nomina il suo &lt;meta&gt;, altrimenti Windows-1252. Un
carattere che manca a quella codifica viene scritto come riferimento a
carattere, ad esempio &amp;#9749;. Modelli iniziali da copiare e modificare:
</translation>
    </message>
    <message>
        <source>Fills the template with the values given, exactly as Build Page does, and
writes the page to PAGE or to standard output (without -o, or with -o -;
in the template&apos;s encoding). The options:
</source>
        <translation>Riempie il modello con i valori dati, esattamente come &quot;Crea pagina&quot;, e
scrive la pagina in PAGE o sullo standard output (senza -o, o con -o -;
nella codifica del modello). Le opzioni:
</translation>
    </message>
    <message>
        <source>Fills the template once per row of a CSV table: DIR/NNN-&lt;name&gt;.html, and
DIR/index.html, a page that shows each page&apos;s name and first picture, links
to it and lists what the check found in it. The first row names the columns
after the options, in any case, blanks, &quot;-&quot; and &quot;_&quot; left out; a cell of
Picture holds its links separated by line breaks or &quot;|&quot;. The columns:
</source>
        <translation>Riempie il modello una volta per ogni riga di una tabella CSV:
DIR/NNN-&lt;name&gt;.html, e DIR/index.html, una pagina che mostra nome e
prima immagine di ogni pagina, la collega ed elenca ciò che il controllo
vi ha trovato. La prima riga nomina le colonne come le opzioni,
maiuscole o minuscole, senza spazi, &quot;-&quot; e &quot;_&quot;; una cella di Picture
contiene i suoi link separati da a capo o &quot;|&quot;. Le colonne:
</translation>
    </message>
    <message>
        <source>On success it says &quot;N pages written to DIR&quot; on standard output;
-q keeps it quiet.
</source>
        <translation>Se riesce scrive &quot;N pagine scritte in DIR&quot; sullo standard output; -q lo
zittisce.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>con %1:</translation>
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
        <translation>Controlla le pagine così come sono (scritte a mano, o prese dall&apos;editor
del sito d&apos;aste) rispetto a ciò che i siti d&apos;aste pubblicano sulle
inserzioni, e stampa ciò che trova sullo standard output, una riga
ciascuno:
  PAGE:LINE: KIND: text
(&quot;:LINE&quot; omesso per l&apos;intera pagina). &quot;-&quot; legge una pagina dallo
standard input. --auction URL indica un indirizzo sul sito d&apos;aste, come
le tue altre aste: i link alle sue pagine vanno bene; senza, ogni link a
un altro indirizzo viene segnalato. Stato di uscita: 0 quando nessuna
pagina ha un avviso (le note non contano), 1 quando una ce l&apos;ha, o una
pagina non si può leggere.
</translation>
    </message>
    <message>
        <source>Findings. fill and batch check each page they make and print the findings on
standard error in the same form (PAGE is the file written, &quot;-&quot; for standard
output, with &quot;(template line N)&quot; after a finding in the template); they still
make every page. The KIND of a finding is one of these (a note says what may be
what you want; every other kind is a warning):
</source>
        <translation>Rilievi. fill e batch controllano ogni pagina che creano e stampano i rilievi
sullo standard error nella stessa forma (PAGE è il file scritto, &quot;-&quot; per lo
standard output, con &quot;(template line N)&quot; dopo un rilievo nel modello); creano
comunque ogni pagina. Il KIND di un rilievo è uno di questi (una nota indica
ciò che può essere voluto; ogni altro tipo è un avviso):
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Without a command, tessaly opens its window.
</source>
        <translation>Senza comando, tessaly apre la sua finestra.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 bad input or a file that cannot be read or written (for
check: a warning), 2 a wrong command line.
</source>
        <translation>Stato di uscita: 0 fatto, 1 input errato o un file che non si può leggere o
scrivere (per check: un avviso), 2 una riga di comando errata.
</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>solo batch accetta %1</translation>
    </message>
    <message>
        <source>batch takes its values from the table, not %1</source>
        <translation>batch prende i valori dalla tabella, non %1</translation>
    </message>
    <message>
        <source>check takes no values but --auction, not --%1</source>
        <translation>check non accetta valori tranne --auction, non --%1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>a template in an encoding pages cannot be filled in</source>
        <translation>un modello in una codifica in cui nessuna pagina può essere compilata</translation>
    </message>
    <message>
        <source>a page in an encoding browsers show as one replacement character</source>
        <translation>una pagina in una codifica che i browser mostrano come un carattere sostitutivo</translation>
    </message>
</context>
</TS>
