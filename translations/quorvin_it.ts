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
        <source>make takes one button file</source>
        <translation>make accetta un file di pulsante</translation>
    </message>
    <message>
        <source>batch takes one table</source>
        <translation>batch accetta una tabella</translation>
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
    <message>
        <source>single, subscription or cart; single when empty</source>
        <translation>single, subscription o cart; single se vuoto</translation>
    </message>
    <message>
        <source>the quorvin e-mail address the payments go to</source>
        <translation>l&apos;indirizzo e-mail quorvin a cui vanno i pagamenti</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>il nome dell&apos;articolo</translation>
    </message>
    <message>
        <source>the item&apos;s ID or number</source>
        <translation>l&apos;ID o il numero dell&apos;articolo</translation>
    </message>
    <message>
        <source>the item&apos;s price</source>
        <translation>il prezzo dell&apos;articolo</translation>
    </message>
    <message>
        <source>where the buyer goes after paying</source>
        <translation>dove va l&apos;acquirente dopo aver pagato</translation>
    </message>
    <message>
        <source>where the buyer goes after cancelling</source>
        <translation>dove va l&apos;acquirente dopo aver annullato</translation>
    </message>
    <message>
        <source>the button&apos;s picture</source>
        <translation>l&apos;immagine del pulsante</translation>
    </message>
    <message>
        <source>collect the buyer&apos;s shipping address</source>
        <translation>chiedere l&apos;indirizzo di spedizione dell&apos;acquirente</translation>
    </message>
    <message>
        <source>let the buyer buy more than one</source>
        <translation>permettere all&apos;acquirente di comprarne più di uno</translation>
    </message>
    <message>
        <source>let the buyer add a note</source>
        <translation>permettere all&apos;acquirente di aggiungere una nota</translation>
    </message>
    <message>
        <source>the title over the buyer&apos;s note</source>
        <translation>il titolo sopra la nota dell&apos;acquirente</translation>
    </message>
    <message>
        <source>the colour of the order page</source>
        <translation>il colore della pagina d&apos;ordine</translation>
    </message>
    <message>
        <source>scramble the button&apos;s code</source>
        <translation>cifrare il codice del pulsante</translation>
    </message>
    <message>
        <source>the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty</source>
        <translation>la valuta in cui paga l&apos;acquirente, come codice ISO (EUR, GBP); dollari USA se vuoto</translation>
    </message>
    <message>
        <source>what the first trial period costs</source>
        <translation>quanto costa il primo periodo di prova</translation>
    </message>
    <message>
        <source>how many units the first trial lasts</source>
        <translation>quante unità dura la prima prova</translation>
    </message>
    <message>
        <source>the unit of the first trial period</source>
        <translation>l&apos;unità del primo periodo di prova</translation>
    </message>
    <message>
        <source>what the second trial period costs</source>
        <translation>quanto costa il secondo periodo di prova</translation>
    </message>
    <message>
        <source>how many units the second trial lasts</source>
        <translation>quante unità dura la seconda prova</translation>
    </message>
    <message>
        <source>the unit of the second trial period</source>
        <translation>l&apos;unità del secondo periodo di prova</translation>
    </message>
    <message>
        <source>what each billing cycle costs</source>
        <translation>quanto costa ogni ciclo di fatturazione</translation>
    </message>
    <message>
        <source>how many units a billing cycle lasts</source>
        <translation>quante unità dura un ciclo di fatturazione</translation>
    </message>
    <message>
        <source>the unit of the billing cycle</source>
        <translation>l&apos;unità del ciclo di fatturazione</translation>
    </message>
    <message>
        <source>stop after a number of payments</source>
        <translation>fermarsi dopo un numero di pagamenti</translation>
    </message>
    <message>
        <source>the number of payments</source>
        <translation>il numero di pagamenti</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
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
        <translation>Scrive il markup di un file di pulsante salvato, esattamente come lo dà
&quot;Crea pulsante&quot;, in OUT o sullo standard output (senza -o, o con -o -;
testo Windows-1252). --encrypt lo cifra, come la casella
&quot;Cifra il codice&quot;. Un file che non sembra un file di pulsante viene
elaborato lo stesso, con un avviso.
Il pulsante viene controllato prima di uscire (un indirizzo e-mail che
non lo è, un prezzo che il servizio di pagamento non legge, un indirizzo
su http semplice, ...): ogni rilievo è una riga sullo standard error,
&quot;FILE: KIND: text&quot;, e il pulsante viene creato lo stesso; --strict li
rende errori, e non viene scritto nulla.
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
        <translation>Crea un pulsante per ogni riga di una tabella CSV: DIR/NNN-&lt;name&gt;.html
(il markup, con ogni carattere oltre l&apos;ASCII come riferimento tipo
&amp;#8212;, perché vada in una pagina di qualsiasi codifica),
DIR/NNN-&lt;name&gt;.cvn (un file di pulsante che la finestra carica) e
DIR/index.html, una pagina con tutti i pulsanti da vedere e provare.
&lt;name&gt; è il nome dell&apos;articolo in cui ciò che un nome di file o una
shell non accetta è sostituito da &quot;-&quot; (le lettere di ogni scrittura
restano). La prima riga nomina le colonne, maiuscole o minuscole, senza
spazi, &quot;-&quot; e &quot;_&quot;; una colonna mancante o un valore vuoto lascia il campo
come l&apos;ha una pagina nuova. Le colonne, cosa scriverci e i tipi di
pulsante che le hanno quando non tutti le hanno:
</translation>
    </message>
    <message>
        <source>Image is the number of a preset button image in the page&apos;s order, or an
http(s) address of your own image. Flags are yes or no (or 1/0, true/false),
units Day(s)..Year(s), Day..Year, Days..Years or D, W, M, Y, in any case.
</source>
        <translation>Image è il numero di un&apos;immagine di pulsante predefinita nell&apos;ordine
della pagina, o un indirizzo http(s) di una tua immagine. Le opzioni
sono yes o no (o 1/0, true/false), le unità Day(s)..Year(s), Day..Year,
Days..Years o D, W, M, Y, maiuscole o minuscole.
</translation>
    </message>
    <message>
        <source>--encrypt scrambles every button. Each button is checked as make checks
it: the findings are lines on standard error, &quot;TABLE:LINE: column X: KIND:
text&quot;, and the buttons are written all the same; with --strict they are
faults of the table, and nothing is written. On success it says &quot;N buttons
written to DIR&quot; on standard output; -q keeps it quiet.
</source>
        <translation>--encrypt cifra ogni pulsante. Ogni pulsante viene controllato come fa
make: i rilievi sono righe sullo standard error,
&quot;TABLE:LINE: column X: KIND: text&quot;, e i pulsanti vengono scritti lo
stesso; con --strict sono errori della tabella, e non viene scritto
nulla. Se riesce scrive &quot;N pulsanti scritti in DIR&quot; sullo standard
output; -q lo zittisce.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>con %1:</translation>
    </message>
    <message>
        <source>the unit price paid ((gross - shipping and handling -
sales tax - insurance) / quantity) is not the button&apos;s</source>
        <translation>il prezzo unitario pagato ((lordo - spedizione e
gestione - imposta - assicurazione) / quantità) non
è quello del pulsante</translation>
    </message>
    <message>
        <source>paid in another currency than the button asks (a
button without one asks US dollars)</source>
        <translation>pagato in una valuta diversa da quella del pulsante
(un pulsante senza valuta chiede dollari USA)</translation>
    </message>
    <message>
        <source>the payment names an item that no button has</source>
        <translation>il pagamento indica un articolo che nessun pulsante
ha</translation>
    </message>
    <message>
        <source>paid to another of your addresses than the button names</source>
        <translation>pagato a un altro dei tuoi indirizzi, non a quello
del pulsante</translation>
    </message>
    <message>
        <source>money of a payment sent back or reversed (a note)</source>
        <translation>denaro di un pagamento rimborsato o stornato (una
nota)</translation>
    </message>
    <message>
        <source>the payment is not completed yet (a note)</source>
        <translation>il pagamento non è ancora completato (una nota)</translation>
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
        <translation>Controlla i pagamenti dei resoconti di attività del servizio di
pagamento (CSV o separati da tabulazioni, scaricati in inglese, tedesco
o francese; &quot;-&quot; legge lo standard input) rispetto ai pulsanti creati.
Ogni PATH dopo --buttons è un file di pulsante, una cartella in cui
cercare file .cvn e .qvn, o una tabella di lotto (.csv). Il pulsante di
un pagamento è quello con il suo numero di articolo, o con il suo nome
quando il resoconto non ha numero. Ogni rilievo è una riga sullo
standard output, &quot;REPORT:LINE: KIND: text&quot;:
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
        <translation>Poi &quot;N pagamenti controllati: M come richiesto, K diversi, J non
nostri&quot;. Conversioni di valuta, righe di promemoria e pagamenti di aste
non sono rilievi. Un acquirente che ha cambiato il destinatario ha
pagato qualcun altro: quel pagamento non è nel tuo resoconto, quindi un
ordine senza pagamento ne è il segno.
Stato di uscita: 0 ogni pagamento come richiesto, 1 uno differisce o non
è di alcun pulsante, 2 un file non leggibile (indicato con la sua riga)
o una riga di comando errata.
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
        <translation>Importi e valute: il prezzo, i tre importi dell&apos;abbonamento e il prezzo del
carrello si leggono come li scrive un venditore: 4.99, 4,99, 1.234,56,
1,234.56, 1&#xa0;234,56, con un simbolo o un codice accanto (4,99&#xa0;EUR, 4,99&#xa0;€). Una
forma che si legge in due modi (4,999, 4.999, 1,234) si legge secondo la
localizzazione in LC_ALL, LC_NUMERIC o LANG, e viene rifiutata con entrambe le
letture quando la localizzazione non decide. Un importo che il servizio accetta
così com&apos;è viene scritto così com&apos;è; ogni altro con il punto, senza separatori
delle migliaia e con i decimali della valuta (nessuno per HUF, JPY, TWD). La
colonna Currency (o la valuta di un file salvato) è un codice ISO, EUR o GBP;
senza, il servizio addebita dollari USA. In batch, un importo illeggibile, o
una valuta che il servizio non accetta, è un errore della tabella.
</translation>
    </message>
    <message>
        <source>Examples: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
            with items.csv: Kind;Name;Price;Currency
                            single;Lampe;4,99;EUR   -&gt; amount 4.99, EUR
          1.500 with JPY -&gt; 1500; 1500,50 with JPY is refused (no decimals)
          4,99 € without a currency is refused: euros on a dollar button
</source>
        <translation>Esempi: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
          con items.csv: Kind;Name;Price;Currency
                         single;Lampe;4,99;EUR   -&gt; importo 4.99, EUR
        1.500 con JPY -&gt; 1500; 1500,50 con JPY è rifiutato (niente decimali)
        4,99 € senza valuta è rifiutato: euro su un pulsante in dollari
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Without a command, quorvin opens its window.
</source>
        <translation>Senza comando, quorvin apre la sua finestra.
</translation>
    </message>
    <message>
        <source>Exit status of make and batch: 0 done, 1 bad input or a file that cannot be read
or written, 2 a wrong command line.
</source>
        <translation>Stato di uscita di make e batch: 0 fatto, 1 input errato o un file che non si
può leggere o scrivere, 2 una riga di comando errata.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>no button found in %1</source>
        <translation>nessun pulsante trovato in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n payments checked: %1 as asked, %2 differ, %3 not ours</source>
        <translation>
            <numerusform>%n pagamento controllato: %1 come richiesto, %2 diversi, %3 non nostri</numerusform>
            <numerusform>%n pagamenti controllati: %1 come richiesto, %2 diversi, %3 non nostri</numerusform>
        </translation>
    </message>
    <message>
        <source>reconcile writes no button and takes no %1</source>
        <translation>reconcile non scrive pulsanti e non accetta %1</translation>
    </message>
    <message>
        <source>reconcile writes its findings to standard output, not to -o</source>
        <translation>reconcile scrive i suoi rilievi sullo standard output, non in -o</translation>
    </message>
    <message>
        <source>reconcile needs a payment report</source>
        <translation>reconcile richiede un resoconto dei pagamenti</translation>
    </message>
    <message>
        <source>reconcile needs the buttons: --buttons PATH...</source>
        <translation>reconcile richiede i pulsanti: --buttons PATH...</translation>
    </message>
    <message>
        <source>only reconcile takes %1</source>
        <translation>solo reconcile accetta %1</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>solo batch accetta %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2, passed over</source>
        <translation>%1 non sembra un file di pulsante: %2, saltato</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2</source>
        <translation>%1 non sembra un file di pulsante: %2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Numero oggetto</translation>
    </message>
    <message>
        <source>Item Title</source>
        <translation>Titolo oggetto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Paid a unit</source>
        <translation>Pagato per unità</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Button asks</source>
        <translation>Il pulsante chiede</translation>
    </message>
</context>
</TS>
