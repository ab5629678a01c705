<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n button(s) written to %1</source>
        <translation>
            <numerusform>%n pulsante scritto in %1</numerusform>
            <numerusform>%n pulsanti scritti in %1</numerusform>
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
        <source>Stopped: %1 of %2 %3, %4 files written to %5</source>
        <translation>Interrotto: %1 di %2 %3, %4 file scritti in %5</translation>
    </message>
    <message>
        <source>%1 %2 written to %3</source>
        <translation>%1 %2 scritti in %3</translation>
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
</context>
<context>
    <name>generator_ui::ButtonTableWindow</name>
    <message>
        <source>Buttons from a Table</source>
        <translation>Pulsanti da una tabella</translation>
    </message>
    <message>
        <source>buttons</source>
        <translation>pulsanti</translation>
    </message>
    <message>
        <source>Make Buttons</source>
        <translation>Crea pulsanti</translation>
    </message>
</context>
<context>
    <name>generator_ui::PaymentsWindow</name>
    <message>
        <source>Check Payments</source>
        <translation>Controlla i pagamenti</translation>
    </message>
    <message>
        <source>Checks the activity report you download from quorvin against the buttons you made: was each payment what the button asked?</source>
        <translation>Confronta il rapporto attività scaricato da quorvin con i pulsanti che hai creato: ogni pagamento corrisponde a quanto chiesto dal pulsante?</translation>
    </message>
    <message>
        <source>&amp;Reports:</source>
        <translation>&amp;Rapporti:</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporti</translation>
    </message>
    <message>
        <source>The payment reports (CSV or tab-separated), separated by &quot;;&quot;</source>
        <translation>I rapporti dei pagamenti (CSV o con tabulazioni), separati da &quot;;&quot;</translation>
    </message>
    <message>
        <source>Add Report…</source>
        <translation>Aggiungi rapporto…</translation>
    </message>
    <message>
        <source>Add a report</source>
        <translation>Aggiungi un rapporto</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Pulsanti:</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>A folder of button files (searched below), or a batch table</source>
        <translation>Una cartella di file di pulsante (sottocartelle comprese) o una tabella del lotto</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Cartella…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; folder</source>
        <translation>Scegli la cartella dei pulsanti</translation>
    </message>
    <message>
        <source>Table…</source>
        <translation>Tabella…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; table</source>
        <translation>Scegli la tabella dei pulsanti</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagamenti</translation>
    </message>
    <message>
        <source>&amp;Findings:</source>
        <translation>R&amp;isultati:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>What this check cannot see: a buyer who changed the button&apos;s receiver paid someone else, so that payment never reaches your report. An order without a payment here is the sign of it: do not ship it.</source>
        <translation>Cosa questo controllo non può vedere: un acquirente che ha cambiato il destinatario del pulsante ha pagato qualcun altro, quindi quel pagamento non arriva mai nel tuo rapporto. Un ordine senza pagamento qui ne è il segno: non spedirlo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add a Payment Report</source>
        <translation>Aggiungi un rapporto dei pagamenti</translation>
    </message>
    <message>
        <source>Payment reports (*.csv *.CSV *.txt *.tsv);;All files (*)</source>
        <translation>Rapporti dei pagamenti (*.csv *.CSV *.txt *.tsv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Folder of the Buttons</source>
        <translation>Cartella dei pulsanti</translation>
    </message>
    <message>
        <source>Table of the Buttons</source>
        <translation>Tabella dei pulsanti</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.CSV);;All files (*)</source>
        <translation>Tabelle CSV (*.csv *.CSV);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>No button found in %1</source>
        <translation>Nessun pulsante trovato in %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Ricevuto: %1</translation>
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
        <source>Cancel the check</source>
        <translation>Annulla il controllo</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Interruzione in corso…</translation>
    </message>
    <message>
        <source>Checking the payments: %1 rows read</source>
        <translation>Controllo dei pagamenti: %1 righe lette</translation>
    </message>
    <message>
        <source>Reading the buttons: %1 of %2 files</source>
        <translation>Lettura dei pulsanti: %1 file su %2</translation>
    </message>
    <message>
        <source>Looking for the buttons: %1 files found</source>
        <translation>Ricerca dei pulsanti: %1 file trovati</translation>
    </message>
    <message>
        <source>Stopped before the end: no payment is shown. Check again to see them.</source>
        <translation>Interrotto prima della fine: nessun pagamento è mostrato. Controlla di nuovo per vederli.</translation>
    </message>
    <message>
        <source>Not checked: a file could not be read.</source>
        <translation>Non controllato: non è stato possibile leggere un file.</translation>
    </message>
    <message>
        <source>Checked to the end.</source>
        <translation>Controllato fino alla fine.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TForm2</name>
    <message>
        <source>Would you like to make money on the Internet? Become a reseller of Corvane Generator and sell as many copies as you like.

You keep the whole price of every copy you sell - every sale is all yours.

Affiliate programmes pay you only a part of each sale. With resale rights the product is yours to sell, and so is the money.</source>
        <translation>Vuoi guadagnare su Internet? Diventa rivenditore di Corvane Generator e vendi tutte le copie che vuoi.

Tieni l&apos;intero prezzo di ogni copia venduta - ogni vendita è tutta tua.

I programmi di affiliazione ti pagano solo una parte di ogni vendita. Con i diritti di rivendita il prodotto è tuo da vendere, e anche il denaro.</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>Diritti di rivendita!</translation>
    </message>
    <message>
        <source>Resale Rights</source>
        <translation>Diritti di rivendita</translation>
    </message>
    <message>
        <source>Resale rights offer</source>
        <translation>Offerta dei diritti di rivendita</translation>
    </message>
    <message>
        <source>Click Here For Resale Rights!</source>
        <translation>Clicca qui per i diritti di rivendita!</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Non è stato possibile avviare un browser web. Apri questo indirizzo nel tuo browser:</translation>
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
        <translation>Corvane Generator scrive per te il codice dei pulsanti d&apos;ordine quorvin, direttamente
sul tuo computer. Non serve accedere al tuo account quorvin ogni volta che vuoi
un nuovo pulsante per il tuo sito.</translation>
    </message>
    <message>
        <source>It can also encrypt an order button, so that its details cannot be read at a glance
in the source of your page - for instance the address of the page that buyers return
to after paying. A buyer who takes the trouble can still read them and change the
price, so check the amount of every payment before you send the goods.</source>
        <translation>Può anche cifrare un pulsante d&apos;ordine, così che i suoi dettagli non si leggano a colpo
d&apos;occhio nel sorgente della pagina - per esempio l&apos;indirizzo della pagina a cui gli
acquirenti tornano dopo il pagamento. Chi si impegna può comunque leggerli e cambiare il
prezzo: controlla quindi l&apos;importo di ogni pagamento prima di spedire la merce.</translation>
    </message>
    <message>
        <source>Buttons can be saved to disk and loaded again later, so changing a button you
made before takes only a few clicks.</source>
        <translation>I pulsanti si possono salvare e ricaricare in seguito: modificare un pulsante fatto
in precedenza richiede solo pochi clic.</translation>
    </message>
    <message>
        <source>How to use it: fill in the form just as you would fill in the order-button form
in your account on the quorvin web site.</source>
        <translation>Come si usa: compila il modulo come compileresti quello dei pulsanti d&apos;ordine
nel tuo account sul sito di quorvin.</translation>
    </message>
    <message>
        <source>Tick &quot;Encrypt Code&quot; to have the code secured. Use the &quot;Save&quot; and &quot;Load&quot; buttons
to keep a button on disk and to bring it back.</source>
        <translation>Spunta &quot;Cifra il codice&quot; per proteggere il codice. Usa i pulsanti &quot;Salva&quot; e &quot;Carica&quot;
per conservare un pulsante su disco e riprenderlo.</translation>
    </message>
    <message>
        <source>When you have made a button with &quot;Make Button&quot;, you can copy its code to the
clipboard, or test it in your web browser before you put it on your site.</source>
        <translation>Dopo aver creato un pulsante con &quot;Crea pulsante&quot;, puoi copiarne il codice negli appunti
o provarlo nel browser prima di metterlo sul tuo sito.</translation>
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
Corvane Generator. Tutti i diritti riservati al suo autore.
----------------------------------------------------------------------
Non puoi copiare, rivendere o cedere questo programma. È fornito così com&apos;è;
il suo autore non risponde di perdite dovute al suo uso e non garantisce che
la cifratura mantenga segreti i dettagli di un pulsante.
----------------------------------------------------------------------
Domande e assistenza: vedi il sito di Corvane Generator.</translation>
    </message>
    <message>
        <source>Corvane Generator Help</source>
        <translation>Guida di Corvane Generator</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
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
        <translation>Corvane Generator di Tarvik</translation>
    </message>
    <message>
        <source>Tarvik&apos;s Corvane Generator pages</source>
        <translation>Pagine di Corvane Generator di Tarvik</translation>
    </message>
    <message>
        <source>Single Item Generator</source>
        <translation>Articolo singolo</translation>
    </message>
    <message>
        <source>Subscription Generator</source>
        <translation>Abbonamento</translation>
    </message>
    <message>
        <source>Shopping Cart</source>
        <translation>Carrello</translation>
    </message>
    <message>
        <source>Buttons from a Table…</source>
        <translation>Tabella…</translation>
    </message>
    <message>
        <source>One button for each row of a CSV table</source>
        <translation>Un pulsante per ogni riga di una tabella CSV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Corvane Generator Files (*.cvn *.qvn)</source>
        <translation>File di Corvane Generator (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Quorvin Generator Files (*.cvn *.qvn)</source>
        <translation>File di Quorvin Generator (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Check Payments…</source>
        <translation>Controlla i pagamenti…</translation>
    </message>
    <message>
        <source>Check the payments of quorvin&apos;s activity report against the buttons you made</source>
        <translation>Confronta i pagamenti del rapporto attività di quorvin con i pulsanti che hai creato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a button file: %2.

Load it all the same?</source>
        <translation>&quot;%1&quot; non sembra un file di pulsante: %2.

Caricarlo comunque?</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot go into a button, which holds only Western European letters and signs: it became &quot;?&quot;. Leave it out or write it in words.</source>
        <translation>Il carattere &quot;%1&quot; (U+%2) non può entrare in un pulsante, che contiene solo lettere e segni dell&apos;Europa occidentale: è diventato &quot;?&quot;. Toglilo o scrivilo a parole.</translation>
    </message>
    <message>
        <source>Save the button on the page &quot;%1&quot; before closing?</source>
        <translation>Salvare il pulsante della pagina &quot;%1&quot; prima di chiudere?</translation>
    </message>
    <message>
        <source>Save the button &quot;%1&quot; before closing?</source>
        <translation>Salvare il pulsante &quot;%1&quot; prima di chiudere?</translation>
    </message>
    <message>
        <source>If you do not save it, what you typed for it is lost.</source>
        <translation>Se non lo salvi, ciò che hai scritto andrà perso.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TResultForm</name>
    <message>
        <source>Here&apos;s your generated code...</source>
        <translation>Ecco il codice generato...</translation>
    </message>
    <message>
        <source>Your Button&apos;s Code:</source>
        <translation>Codice del pulsante:</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Codice generato</translation>
    </message>
    <message>
        <source>What the button check found</source>
        <translation>Risultati del controllo del pulsante</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this test page in your browser:</source>
        <translation>Non è stato possibile avviare un browser web. Apri questa pagina di prova nel tuo browser:</translation>
    </message>
    <message>
        <source>No web browser could be started.</source>
        <translation>Non è stato possibile avviare un browser web.</translation>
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
</context>
<context>
    <name>quorvin</name>
    <message>
        <source>Add to Cart, gold</source>
        <translation>&quot;Add to Cart&quot;, oro</translation>
    </message>
    <message>
        <source>Add to Cart, blue, wide</source>
        <translation>&quot;Add to Cart&quot;, blu, largo</translation>
    </message>
    <message>
        <source>Add to Cart, on two lines</source>
        <translation>&quot;Add to Cart&quot;, su due righe</translation>
    </message>
    <message>
        <source>Add to Cart, blue</source>
        <translation>&quot;Add to Cart&quot;, blu</translation>
    </message>
    <message>
        <source>Add to Cart, fast, free and secure</source>
        <translation>&quot;Add to Cart&quot;, veloce, gratuito e sicuro</translation>
    </message>
    <message>
        <source>Clear Form</source>
        <translation>Svuota modulo</translation>
    </message>
    <message>
        <source>View Cart</source>
        <translation>Vedi carrello</translation>
    </message>
    <message>
        <source>Makes the HTML of order buttons for the quorvin payment service.</source>
        <translation>Crea l&apos;HTML dei pulsanti d&apos;ordine per il servizio di pagamento quorvin.</translation>
    </message>
    <message>
        <source>A button file (.cvn, .qvn) to open on the page it was saved from.</source>
        <translation>Un file di pulsante (.cvn, .qvn) da aprire nella pagina da cui è stato salvato.</translation>
    </message>
    <message>
        <source>one button file at a time, not %1</source>
        <translation>un file di pulsante alla volta, non %1</translation>
    </message>
    <message>
        <source>warning: %1 does not look like a button file: %2</source>
        <translation>avviso: %1 non sembra un file di pulsante: %2</translation>
    </message>
    <message>
        <source>--strict: no button made</source>
        <translation>--strict: nessun pulsante creato</translation>
    </message>
    <message>
        <source>only batch takes </source>
        <translation>solo batch accetta </translation>
    </message>
    <message>
        <source>make takes one button file</source>
        <translation>make accetta un file di pulsante</translation>
    </message>
    <message>
        <source>batch takes one table</source>
        <translation>batch accetta una tabella</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>comando sconosciuto </translation>
    </message>
    <message>
        <source>These are the URLs where a customer is sent after a successful or cancelled purchase.</source>
        <translation>Indirizzi a cui il cliente viene inviato dopo un acquisto riuscito o annullato.</translation>
    </message>
    <message>
        <source>Please select an image to use for your order button...</source>
        <translation>Scegli un&apos;immagine per il pulsante d&apos;ordine...</translation>
    </message>
    <message>
        <source>OR use your own image, Just enter the exact URL to any image on your website:</source>
        <translation>OPPURE usa un&apos;immagine tua: inserisci l&apos;URL esatto di un&apos;immagine del tuo sito:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>quorvin Email Address:</source>
        <translation>Indirizzo e-mail quorvin:</translation>
    </message>
    <message>
        <source>Return URLs</source>
        <translation>URL di ritorno</translation>
    </message>
    <message>
        <source>Success URL:</source>
        <translation>URL di successo:</translation>
    </message>
    <message>
        <source>Cancelled URL:</source>
        <translation>URL di annullamento:</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Dettagli articolo</translation>
    </message>
    <message>
        <source>Item Name/Service:</source>
        <translation>Articolo/servizio:</translation>
    </message>
    <message>
        <source>Item ID / Number:</source>
        <translation>Codice articolo:</translation>
    </message>
    <message>
        <source>Price of Item / Service:</source>
        <translation>Prezzo:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Collect shipping details from the buyers</source>
        <translation>Chiedi l&apos;indirizzo di spedizione agli acquirenti</translation>
    </message>
    <message>
        <source>Allow buyers to purchase more than one of this item</source>
        <translation>Consenti l&apos;acquisto di più pezzi</translation>
    </message>
    <message>
        <source>Allow buyer to include a note with their purchase</source>
        <translation>Consenti di aggiungere una nota</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Sfondo bianco</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Sfondo nero</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Website Button</source>
        <translation>Pulsante del sito</translation>
    </message>
    <message>
        <source>The button shows the image at the address in the field below</source>
        <translation>Il pulsante mostra l&apos;immagine all&apos;indirizzo del campo sottostante</translation>
    </message>
    <message>
        <source>Address of your own image</source>
        <translation>Indirizzo della tua immagine</translation>
    </message>
    <message>
        <source>Order Page Color...</source>
        <translation>Colore della pagina...</translation>
    </message>
    <message>
        <source>Encrypt Code</source>
        <translation>Cifra il codice</translation>
    </message>
    <message>
        <source>Make Button</source>
        <translation>Crea pulsante</translation>
    </message>
    <message>
        <source>Buy Now, gold</source>
        <translation>&quot;Buy Now&quot;, oro</translation>
    </message>
    <message>
        <source>Buy Now, blue</source>
        <translation>&quot;Buy Now&quot;, blu</translation>
    </message>
    <message>
        <source>Pay Now</source>
        <translation>&quot;Pay Now&quot;</translation>
    </message>
    <message>
        <source>Buy Now, quorvin</source>
        <translation>&quot;Buy Now&quot;, quorvin</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>&quot;Click Here&quot;</translation>
    </message>
    <message>
        <source>Buy Now, all cards</source>
        <translation>&quot;Buy Now&quot;, tutte le carte</translation>
    </message>
    <message>
        <source>Buy Now, fast, free and secure</source>
        <translation>&quot;Buy Now&quot;, veloce, gratuito e sicuro</translation>
    </message>
    <message>
        <source>Pay Now with quorvin</source>
        <translation>&quot;Pay Now with quorvin&quot;</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>Diritti di rivendita!</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Giorno/i</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Settimana/e</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mese/i</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Anno/i</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>nessuna unità</translation>
    </message>
    <message>
        <source>Cancel Subscription</source>
        <translation>Annulla abbon.</translation>
    </message>
    <message>
        <source>Subscription Name:</source>
        <translation>Nome abbonamento:</translation>
    </message>
    <message>
        <source>Reference ID #:</source>
        <translation>Riferimento:</translation>
    </message>
    <message>
        <source>Trial Period 1</source>
        <translation>Periodo di prova 1</translation>
    </message>
    <message>
        <source>Lasts:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Trial Period 2</source>
        <translation>Periodo di prova 2</translation>
    </message>
    <message>
        <source>Recurring Billing Cycle</source>
        <translation>Ciclo di fatturazione</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Ogni:</translation>
    </message>
    <message>
        <source>Bill: $</source>
        <translation>Importo: $</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unità</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unità</translation>
    </message>
    <message>
        <source>Stop after a certain # of payments:</source>
        <translation>Termina dopo un numero di pagamenti:</translation>
    </message>
    <message>
        <source>Number of payments to stop after</source>
        <translation>Numero di pagamenti prima della fine</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Subscribe, all cards</source>
        <translation>&quot;Subscribe&quot;, tutte le carte</translation>
    </message>
    <message>
        <source>Pay Now, all cards</source>
        <translation>&quot;Pay Now&quot;, tutte le carte</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>&quot;Subscribe&quot;</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>&quot;Sign Up&quot;</translation>
    </message>
    <message>
        <source>Subscribe, quorvin</source>
        <translation>&quot;Subscribe&quot;, quorvin</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>&quot;Join Now&quot;</translation>
    </message>
    <message>
        <source>Subscribe, slim</source>
        <translation>&quot;Subscribe&quot;, sottile</translation>
    </message>
    <message>
        <source>Sign Up, slim</source>
        <translation>&quot;Sign Up&quot;, sottile</translation>
    </message>
    <message>
        <source>Subscribe Now</source>
        <translation>&quot;Subscribe Now&quot;</translation>
    </message>
    <message>
        <source>Join Today</source>
        <translation>&quot;Join Today&quot;</translation>
    </message>
    <message>
        <source>The exact URL of an image on your website, used when your own image is chosen</source>
        <translation>L&apos;URL esatto di un&apos;immagine del tuo sito, usato quando è scelta la tua immagine</translation>
    </message>
    <message>
        <source>Scrambles the button&apos;s code so that its details are not readable at a glance in the page source. It does not stop a buyer from changing the price: check the amount of every payment before you ship</source>
        <translation>Offusca il codice del pulsante perché i suoi dettagli non si leggano a colpo d&apos;occhio nel sorgente della pagina. Non impedisce a un acquirente di cambiare il prezzo: controlla l&apos;importo di ogni pagamento prima di spedire</translation>
    </message>
    <message>
        <source>Currency code</source>
        <translation>Codice valuta</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Valute</translation>
    </message>
    <message>
        <source>No currency: US dollars</source>
        <translation>Nessuna valuta: dollari USA</translation>
    </message>
    <message>
        <source>The currency the buyer pays in; without one the buyer is charged in US dollars</source>
        <translation>La valuta in cui paga l&apos;acquirente; senza, all&apos;acquirente vengono addebitati dollari USA</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Valuta:</translation>
    </message>
</context>
</TS>
