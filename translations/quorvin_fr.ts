<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n button(s) written to %1</source>
        <translation>
            <numerusform>%n bouton écrit dans %1</numerusform>
            <numerusform>%n boutons écrits dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: the table changed while it was read</source>
        <translation>%1 : %2 : le tableau a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>%1: stopped before writing any file, and %2 was not made</source>
        <translation>%1 : arrêté avant d&apos;écrire le moindre fichier ; %2 n&apos;a pas été créé</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s); they were removed and %2 was not made</source>
        <translation>
            <numerusform>%1 : arrêté après l&apos;écriture de %n fichier ; il a été supprimé et %2 n&apos;a pas été créé</numerusform>
            <numerusform>%1 : arrêté après l&apos;écriture de %n fichiers ; ils ont été supprimés et %2 n&apos;a pas été créé</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped before writing any file into %2</source>
        <translation>%1 : arrêté avant d&apos;écrire le moindre fichier dans %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s) into %2</source>
        <translation>
            <numerusform>%1 : arrêté après l&apos;écriture de %n fichier dans %2</numerusform>
            <numerusform>%1 : arrêté après l&apos;écriture de %n fichiers dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more in %n row(s)</source>
        <translation>
            <numerusform>… et %1 de plus dans %n ligne</numerusform>
            <numerusform>… et %1 de plus dans %n lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batch::TableWindow</name>
    <message>
        <source>note: </source>
        <translation>remarque : </translation>
    </message>
    <message>
        <source>column </source>
        <translation>colonne </translation>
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
        <translation>&amp;Tableau :</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose the table</source>
        <translation>Choisir le tableau</translation>
    </message>
    <message>
        <source>Rows of the table</source>
        <translation>Lignes du tableau</translation>
    </message>
    <message>
        <source>&amp;Faults and notes:</source>
        <translation>&amp;Erreurs et remarques :</translation>
    </message>
    <message>
        <source>Faults and notes</source>
        <translation>Erreurs et remarques</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>Dossier de &amp;sortie :</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open Index</source>
        <translation>Ouvrir l&apos;index</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No web browser could be started. The index page is %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. La page d&apos;index est %1</translation>
    </message>
    <message>
        <source>Tables (*.csv);;All files (*)</source>
        <translation>Tableaux (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading the table…</source>
        <translation>Lecture du tableau…</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
    <message>
        <source>Mend the faults of the table first</source>
        <translation>Corrigez d&apos;abord les erreurs du tableau</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 sur %2 %3</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, environ %1 restantes</translation>
    </message>
    <message>
        <source>Stopping after the file being written…</source>
        <translation>Arrêt après le fichier en cours d&apos;écriture…</translation>
    </message>
    <message>
        <source>Nothing more was written.</source>
        <translation>Rien de plus n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>. The check found %1 notes; the list holds the first %2, the index page every page&apos;s.</source>
        <translation>. La vérification a trouvé %1 remarques ; la liste affiche les %2 premières, la page d&apos;index toutes.</translation>
    </message>
    <message numerus="yes">
        <source>. The check found %n note(s): see the list.</source>
        <translation>
            <numerusform>. La vérification a trouvé %n remarque : voir la liste.</numerusform>
            <numerusform>. La vérification a trouvé %n remarques : voir la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch is running. Stop it after the file being written, and close?</source>
        <translation>Un lot est en cours. L&apos;arrêter après le fichier en cours et fermer ?</translation>
    </message>
    <message>
        <source>Enter opens the table whose path is typed here</source>
        <translation>Entrée ouvre le tableau dont le chemin est saisi ici</translation>
    </message>
    <message>
        <source>Rows are numbered by their line in the table&apos;s file, as the faults name them.</source>
        <translation>Les lignes sont numérotées d&apos;après leur ligne dans le fichier du tableau, comme dans les erreurs.</translation>
    </message>
    <message>
        <source>Open in Spreadsheet</source>
        <translation>Ouvrir dans le tableur</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>No program could be started to open the table. Open this file in your spreadsheet:
%1</source>
        <translation>Aucun programme n&apos;a pu être lancé pour ouvrir le tableau. Ouvrez ce fichier dans votre tableur :
%1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %2 %3, %n file(s) written to %4</source>
        <translation>
            <numerusform>Arrêté : %1 sur %2 %3, %n fichier écrit dans %4</numerusform>
            <numerusform>Arrêté : %1 sur %2 %3, %n fichiers écrits dans %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>finding</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 fois)</translation>
    </message>
    <message>
        <source>The page has %1 characters: auction sites take at most 500,000, markup included</source>
        <translation>La page compte %1 caractères : les sites d&apos;enchères en acceptent au plus 500 000, balisage compris</translation>
    </message>
    <message>
        <source>A scrambled order button: it is a script, and auction sites remove scripts</source>
        <translation>Un bouton de commande brouillé : c&apos;est un script, et les sites d&apos;enchères suppriment les scripts</translation>
    </message>
    <message>
        <source>A script (&lt;script&gt;): auction sites remove scripts</source>
        <translation>Un script (&lt;script&gt;) : les sites d&apos;enchères suppriment les scripts</translation>
    </message>
    <message>
        <source>Code that hides what it does (%1) in %2: auction sites refuse it, whatever it does</source>
        <translation>Du code qui cache ce qu&apos;il fait (%1) dans %2 : les sites d&apos;enchères le refusent, quoi qu&apos;il fasse</translation>
    </message>
    <message>
        <source>%1 %2 (from %3): auction sites do not allow contact details in a listing</source>
        <translation>%1 %2 (de %3) : les sites d&apos;enchères n&apos;autorisent pas de coordonnées dans une annonce</translation>
    </message>
    <message>
        <source>%1 %2: auction sites do not allow contact details in a listing</source>
        <translation>%1 %2 : les sites d&apos;enchères n&apos;autorisent pas de coordonnées dans une annonce</translation>
    </message>
    <message>
        <source>A mailto: link: auction sites do not allow contact details in a listing</source>
        <translation>Un lien mailto: : les sites d&apos;enchères n&apos;autorisent pas de coordonnées dans une annonce</translation>
    </message>
    <message>
        <source>%1 %2 uses plain http://: auction sites want https://</source>
        <translation>%1 %2 utilise http:// simple : les sites d&apos;enchères veulent https://</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3, not to %4: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 mène à %3, pas à %4 : les sites d&apos;enchères n&apos;autorisent que les liens vers leurs propres pages, des vidéos de produits et des transporteurs</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 mène à %3 : les sites d&apos;enchères n&apos;autorisent que les liens vers leurs propres pages, des vidéos de produits et des transporteurs</translation>
    </message>
    <message>
        <source>a %1: address</source>
        <translation>une adresse %1:</translation>
    </message>
    <message>
        <source>A picture written into the page as a data: address of %1 characters: it counts towards the page&apos;s size; link pictures over https:// instead</source>
        <translation>Une image écrite dans la page comme adresse data: de %1 caractères : elle compte dans la taille de la page ; liez plutôt les images par https://</translation>
    </message>
    <message>
        <source>A picture has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>Une image n&apos;a pas de texte alternatif : les acheteurs qui ne peuvent pas la voir n&apos;en apprennent rien</translation>
    </message>
    <message>
        <source>The picture %1 has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>L&apos;image %1 n&apos;a pas de texte alternatif : les acheteurs qui ne peuvent pas la voir n&apos;en apprennent rien</translation>
    </message>
    <message>
        <source>A javascript: address: auction sites remove it</source>
        <translation>Une adresse javascript: : les sites d&apos;enchères la suppriment</translation>
    </message>
    <message>
        <source>A form (&lt;form&gt;): auction sites remove forms</source>
        <translation>Un formulaire (&lt;form&gt;) : les sites d&apos;enchères suppriment les formulaires</translation>
    </message>
    <message>
        <source>A frame (&lt;%1&gt;): auction sites remove frames</source>
        <translation>Un cadre (&lt;%1&gt;) : les sites d&apos;enchères suppriment les cadres</translation>
    </message>
    <message>
        <source>A plug-in (&lt;%1&gt;): auction sites remove plug-ins</source>
        <translation>Un plug-in (&lt;%1&gt;) : les sites d&apos;enchères suppriment les plug-ins</translation>
    </message>
    <message>
        <source>An event attribute (%1=): auction sites remove it</source>
        <translation>Un attribut d&apos;événement (%1=) : les sites d&apos;enchères le suppriment</translation>
    </message>
    <message>
        <source>The summary for phones has %1 characters: phones show at most 800</source>
        <translation>Le résumé pour téléphones compte %1 caractères : les téléphones en affichent au plus 800</translation>
    </message>
    <message>
        <source>The summary for phones holds %1: only &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; and &lt;br&gt; belong in it</source>
        <translation>Le résumé pour téléphones contient %1 : seuls &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; et &lt;br&gt; y ont leur place</translation>
    </message>
    <message>
        <source>The page has more than 800 characters of text and no summary for phones: they show buyers a short automatic summary (about 250 characters) instead. A &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; holding a &lt;span property=&quot;description&quot;&gt; of at most 800 characters is shown in its place</source>
        <translation>La page compte plus de 800 caractères de texte et pas de résumé pour téléphones : ceux-ci montrent alors aux acheteurs un court résumé automatique (environ 250 caractères). Un &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; contenant un &lt;span property=&quot;description&quot;&gt; d&apos;au plus 800 caractères est affiché à sa place</translation>
    </message>
    <message>
        <source>The template has no %1: %2 not on the page</source>
        <translation>Le modèle n&apos;a pas de %1 : %2 absent(s) de la page</translation>
    </message>
    <message>
        <source>%1 for %2: %3 not on the page</source>
        <translation>%1 pour %2 : %3 absent(s) de la page</translation>
    </message>
    <message>
        <source>%1 for %2: %3 no address</source>
        <translation>%1 pour %2 : %3 aucune adresse</translation>
    </message>
    <message>
        <source>%1 picture link is</source>
        <translation>%1 lien d&apos;image est</translation>
    </message>
    <message>
        <source>%1 picture links are</source>
        <translation>%1 liens d&apos;image sont</translation>
    </message>
    <message>
        <source>%1 picture link</source>
        <translation>%1 lien d&apos;image</translation>
    </message>
    <message>
        <source>%1 picture links</source>
        <translation>%1 liens d&apos;image</translation>
    </message>
    <message>
        <source>%1 %picture% place</source>
        <translation>%1 emplacement %picture%</translation>
    </message>
    <message>
        <source>%1 %picture% places</source>
        <translation>%1 emplacements %picture%</translation>
    </message>
    <message>
        <source>%1 link is</source>
        <translation>%1 lien est</translation>
    </message>
    <message>
        <source>%1 links are</source>
        <translation>%1 liens sont</translation>
    </message>
    <message>
        <source>%1 place gets</source>
        <translation>%1 emplacement ne reçoit</translation>
    </message>
    <message>
        <source>%1 places get</source>
        <translation>%1 emplacements ne reçoivent</translation>
    </message>
    <message>
        <source>%1 is not a placeholder and stays in the page as text: did you mean %%2%?</source>
        <translation>%1 n&apos;est pas un espace réservé et reste dans la page comme texte : vouliez-vous dire %%2% ?</translation>
    </message>
    <message>
        <source>The quorvin e-mail address is empty: the payments have nowhere to go</source>
        <translation>L&apos;adresse e-mail quorvin est vide : les paiements n&apos;ont nulle part où aller</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: write it as name@example.com</source>
        <translation>« %1 » n&apos;est pas une adresse e-mail : écrivez-la sous la forme name@example.com</translation>
    </message>
    <message>
        <source>The name is empty: the buyer sees no name at checkout</source>
        <translation>Le nom est vide : l&apos;acheteur ne voit aucun nom au paiement</translation>
    </message>
    <message>
        <source>The price is empty: the buyer can pay any amount</source>
        <translation>Le prix est vide : l&apos;acheteur peut payer n&apos;importe quel montant</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: choose one from the list, such as EUR</source>
        <translation>« %1 » n&apos;est pas une devise acceptée par le service : choisissez-en une dans la liste, comme EUR</translation>
    </message>
    <message>
        <source>No currency is chosen: the buyer will be charged in %1, not in %2; choose the currency of your prices</source>
        <translation>Aucune devise choisie : l&apos;acheteur sera débité en %1, pas en %2 ; choisissez la devise de vos prix</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of units: write a whole number, such as 3</source>
        <translation>« %1 » n&apos;est pas un nombre d&apos;unités : écrivez un nombre entier, comme 3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; uses plain http://: the buyer&apos;s browser warns; use https://</source>
        <translation>« %1 » utilise http:// simple : le navigateur de l&apos;acheteur avertit ; utilisez https://</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address: write it with https://</source>
        <translation>« %1 » n&apos;est pas une adresse web : écrivez-la avec https://</translation>
    </message>
    <message>
        <source>Your own picture is chosen but its address is empty: the button shows no picture</source>
        <translation>Votre propre image est choisie mais son adresse est vide : le bouton n&apos;affiche aucune image</translation>
    </message>
    <message>
        <source>The note&apos;s title has %1 characters: the service shows at most %2</source>
        <translation>Le titre de la note compte %1 caractères : le service en affiche au plus %2</translation>
    </message>
    <message>
        <source>The billing cycle needs its amount, its length and its unit: the service refuses a subscription without them</source>
        <translation>Le cycle de facturation a besoin de son montant, de sa durée et de son unité : le service refuse un abonnement sans eux</translation>
    </message>
    <message>
        <source>The trial has an amount but no length or unit: the service refuses it</source>
        <translation>L&apos;essai a un montant mais pas de durée ou d&apos;unité : le service le refuse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not read as an amount: write digits, such as %2</source>
        <translation>« %1 » n&apos;est pas lu comme un montant : écrivez des chiffres, comme %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, but the button&apos;s currency is %3</source>
        <translation>« %1 » est en %2, mais la devise du bouton est %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, a currency the service does not take</source>
        <translation>« %1 » est en %2, une devise que le service n&apos;accepte pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2%3 where &quot;%4&quot; groups thousands and %2.%3 where it marks decimals: write the amount without grouping, with a point before its decimals</source>
        <translation>« %1 » vaut %2%3 là où « %4 » sépare les milliers et %2.%3 là où il marque les décimales : écrivez le montant sans séparateur de milliers, avec un point avant les décimales</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative: the service takes no negative amount</source>
        <translation>« %1 » est négatif : le service n&apos;accepte aucun montant négatif</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has decimals: %2 amounts have none</source>
        <translation>« %1 » a des décimales : les montants en %2 n&apos;en ont pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 decimals: %3 amounts have at most %4</source>
        <translation>« %1 » a %2 décimales : les montants en %3 en ont au plus %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount</source>
        <translation>« %1 » est un montant trop grand</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>L&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>Le numéro de téléphone</translation>
    </message>
    <message>
        <source>The web address</source>
        <translation>L&apos;adresse web</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L&apos;image</translation>
    </message>
    <message>
        <source>The background</source>
        <translation>L&apos;arrière-plan</translation>
    </message>
    <message>
        <source>The plug-in</source>
        <translation>Le plug-in</translation>
    </message>
    <message>
        <source>The script</source>
        <translation>Le script</translation>
    </message>
    <message>
        <source>The frame</source>
        <translation>Le cadre</translation>
    </message>
    <message>
        <source>The media</source>
        <translation>Le média</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>L&apos;adresse</translation>
    </message>
    <message>
        <source>The style sheet</source>
        <translation>La feuille de style</translation>
    </message>
    <message>
        <source>The icon</source>
        <translation>L&apos;icône</translation>
    </message>
    <message>
        <source>The linked file</source>
        <translation>Le fichier lié</translation>
    </message>
    <message>
        <source>The link</source>
        <translation>Le lien</translation>
    </message>
    <message>
        <source>The base address</source>
        <translation>L&apos;adresse de base</translation>
    </message>
    <message>
        <source>The automatic redirect to</source>
        <translation>La redirection automatique vers</translation>
    </message>
    <message>
        <source>The animated link</source>
        <translation>Le lien animé</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>un script</translation>
    </message>
    <message>
        <source>an event attribute</source>
        <translation>un attribut d&apos;événement</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>une adresse javascript:</translation>
    </message>
    <message>
        <source>the name of the item is</source>
        <translation>le nom de l&apos;objet est</translation>
    </message>
    <message>
        <source>the description is</source>
        <translation>la description est</translation>
    </message>
    <message>
        <source>the shipping details are</source>
        <translation>les détails de livraison sont</translation>
    </message>
    <message>
        <source>the condition is</source>
        <translation>l&apos;état est</translation>
    </message>
    <message>
        <source>the e-mail address is</source>
        <translation>l&apos;adresse e-mail est</translation>
    </message>
    <message>
        <source>the picture links are</source>
        <translation>les liens d&apos;image sont</translation>
    </message>
    <message>
        <source>the address of other auctions is</source>
        <translation>l&apos;adresse des autres enchères est</translation>
    </message>
    <message>
        <source>the body tag with the colours and the background image is</source>
        <translation>la balise body avec les couleurs et l&apos;image de fond est</translation>
    </message>
    <message>
        <source>the image to show is</source>
        <translation>l&apos;image à afficher est</translation>
    </message>
    <message>
        <source>the colours and the background image are</source>
        <translation>les couleurs et l&apos;image de fond sont</translation>
    </message>
    <message>
        <source>the colours are</source>
        <translation>les couleurs sont</translation>
    </message>
    <message>
        <source>the background image is</source>
        <translation>l&apos;image de fond est</translation>
    </message>
    <message>
        <source>The page says it is in %1, which browsers show as one replacement character: save it as UTF-8</source>
        <translation>La page se dit en %1, que les navigateurs affichent comme un seul caractère de remplacement : enregistrez-la en UTF-8</translation>
    </message>
    <message>
        <source>The template is in %1, which pages cannot be filled in: nothing was filled in; save the template as UTF-8</source>
        <translation>Le modèle est en %1, dans lequel aucune page ne peut être remplie : rien n&apos;a été rempli ; enregistrez le modèle en UTF-8</translation>
    </message>
    <message>
        <source>no such column: did you mean %1? The columns are %2.</source>
        <translation>colonne inconnue : vouliez-vous dire %1 ? Les colonnes sont %2.</translation>
    </message>
    <message>
        <source>no such column: The columns are %1.</source>
        <translation>colonne inconnue : les colonnes sont %1.</translation>
    </message>
    <message>
        <source>the first row must name the columns, and this one names none of them: delete any title rows above the column names. The columns are %1.</source>
        <translation>la première ligne doit nommer les colonnes, et celle-ci n&apos;en nomme aucune : supprimez les lignes de titre au-dessus des noms de colonnes. Les colonnes sont %1.</translation>
    </message>
    <message>
        <source>the column is named twice</source>
        <translation>la colonne est nommée deux fois</translation>
    </message>
    <message>
        <source>a value under a column without a name</source>
        <translation>une valeur sous une colonne sans nom</translation>
    </message>
    <message>
        <source>a value beyond the last column of the header</source>
        <translation>une valeur au-delà de la dernière colonne de l&apos;en-tête</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>le texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>the byte %1 at column %2 is not UTF-8, though the table holds UTF-8 text: save the whole table as UTF-8, or all of it as Windows-1252</source>
        <translation>l&apos;octet %1 à la colonne %2 n&apos;est pas de l&apos;UTF-8, alors que le tableau contient du texte UTF-8 : enregistrez tout le tableau en UTF-8, ou tout en Windows-1252</translation>
    </message>
    <message>
        <source>UTF-16 tables are not read: save the table as UTF-8 or Windows-1252</source>
        <translation>les tableaux UTF-16 ne sont pas lus : enregistrez le tableau en UTF-8 ou en Windows-1252</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>a quoted value is not closed: its closing quote is missing</source>
        <translation>une valeur entre guillemets n&apos;est pas fermée : son guillemet fermant manque</translation>
    </message>
    <message>
        <source>the record is longer than 1 MB</source>
        <translation>l&apos;enregistrement dépasse 1 Mo</translation>
    </message>
    <message>
        <source>a quote out of place: a value with quotes must be quoted whole, with each of its own quotes doubled</source>
        <translation>un guillemet mal placé : une valeur contenant des guillemets doit être entièrement entre guillemets, chacun de ses propres guillemets doublé</translation>
    </message>
    <message>
        <source>a line break in a one-line field</source>
        <translation>un saut de ligne dans un champ d&apos;une ligne</translation>
    </message>
    <message>
        <source>a NUL character in the text</source>
        <translation>un caractère NUL dans le texte</translation>
    </message>
    <message>
        <source>longer than %1 characters, more than a button file keeps</source>
        <translation>plus de %1 caractères, plus qu&apos;un fichier de bouton n&apos;en garde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no flag: write yes or no (or 1/0, true/false)</source>
        <translation>« %1 » n&apos;est pas un indicateur : écrivez yes ou no (ou 1/0, true/false)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y</source>
        <translation>« %1 » n&apos;est pas une unité : écrivez Day(s), Week(s), Month(s), Year(s) ou D, W, M, Y</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no background: write White or Black</source>
        <translation>« %1 » n&apos;est pas un arrière-plan : écrivez White ou Black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved in a single-item button file: Load would take the file for another kind of button</source>
        <translation>« %1 » ne peut pas être enregistré dans un fichier de bouton d&apos;article unique : Charger prendrait le fichier pour un autre type de bouton</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of button: write single, subscription or cart</source>
        <translation>« %1 » n&apos;est pas un type de bouton : écrivez single, subscription ou cart</translation>
    </message>
    <message>
        <source>a %1 button has no such field; leave it empty</source>
        <translation>un bouton %1 n&apos;a pas ce champ ; laissez-le vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: write its ISO code, such as EUR</source>
        <translation>« %1 » n&apos;est pas une devise acceptée par le service : écrivez son code ISO, comme EUR</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no colour: write #RRGGBB in hexadecimal digits</source>
        <translation>« %1 » n&apos;est pas une couleur : écrivez #RRGGBB en chiffres hexadécimaux</translation>
    </message>
    <message>
        <source> (template line %1)</source>
        <translation> (ligne %1 du modèle)</translation>
    </message>
</context>
<context>
    <name>generator_ui::ButtonTableWindow</name>
    <message>
        <source>Buttons from a Table</source>
        <translation>Boutons depuis un tableau</translation>
    </message>
    <message>
        <source>buttons</source>
        <translation>boutons</translation>
    </message>
    <message>
        <source>Make Buttons</source>
        <translation>Créer les boutons</translation>
    </message>
</context>
<context>
    <name>generator_ui::PaymentsWindow</name>
    <message>
        <source>Check Payments</source>
        <translation>Vérifier les paiements</translation>
    </message>
    <message>
        <source>Checks the activity report you download from quorvin against the buttons you made: was each payment what the button asked?</source>
        <translation>Compare le rapport d&apos;activité téléchargé depuis quorvin aux boutons que vous avez créés : chaque paiement correspond-il à ce que demandait le bouton ?</translation>
    </message>
    <message>
        <source>&amp;Reports:</source>
        <translation>&amp;Rapports :</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>The payment reports (CSV or tab-separated), separated by &quot;;&quot;</source>
        <translation>Les rapports de paiement (CSV ou texte tabulé), séparés par « ; »</translation>
    </message>
    <message>
        <source>Add Report…</source>
        <translation>Ajouter un rapport…</translation>
    </message>
    <message>
        <source>Add a report</source>
        <translation>Ajouter un rapport</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Boutons :</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>A folder of button files (searched below), or a batch table</source>
        <translation>Un dossier de fichiers de bouton (sous-dossiers compris) ou un tableau de lot</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; folder</source>
        <translation>Choisir le dossier des boutons</translation>
    </message>
    <message>
        <source>Table…</source>
        <translation>Tableau…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; table</source>
        <translation>Choisir le tableau des boutons</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>&amp;Findings:</source>
        <translation>Ré&amp;sultats :</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>What this check cannot see: a buyer who changed the button&apos;s receiver paid someone else, so that payment never reaches your report. An order without a payment here is the sign of it: do not ship it.</source>
        <translation>Ce que cette vérification ne voit pas : un acheteur qui a changé le destinataire du bouton a payé quelqu&apos;un d&apos;autre, et ce paiement n&apos;arrive jamais dans votre rapport. Une commande sans paiement ici en est le signe : ne l&apos;expédiez pas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add a Payment Report</source>
        <translation>Ajouter un rapport de paiement</translation>
    </message>
    <message>
        <source>Payment reports (*.csv *.CSV *.txt *.tsv);;All files (*)</source>
        <translation>Rapports de paiement (*.csv *.CSV *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Folder of the Buttons</source>
        <translation>Dossier des boutons</translation>
    </message>
    <message>
        <source>Table of the Buttons</source>
        <translation>Tableau des boutons</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.CSV);;All files (*)</source>
        <translation>Tableaux CSV (*.csv *.CSV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No button found in %1</source>
        <translation>Aucun bouton trouvé dans %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Reçu : %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Annuler la vérification</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Checking the payments: %1 rows read</source>
        <translation>Vérification des paiements : %1 lignes lues</translation>
    </message>
    <message>
        <source>Reading the buttons: %1 of %2 files</source>
        <translation>Lecture des boutons : %1 fichiers sur %2</translation>
    </message>
    <message>
        <source>Looking for the buttons: %1 files found</source>
        <translation>Recherche des boutons : %1 fichiers trouvés</translation>
    </message>
    <message>
        <source>Stopped before the end: no payment is shown. Check again to see them.</source>
        <translation>Arrêté avant la fin : aucun paiement n&apos;est affiché. Vérifiez à nouveau pour les voir.</translation>
    </message>
    <message>
        <source>Not checked: a file could not be read.</source>
        <translation>Non vérifié : un fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Checked to the end.</source>
        <translation>Vérifié jusqu&apos;au bout.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TForm2</name>
    <message>
        <source>Would you like to make money on the Internet? Become a reseller of Corvane Generator and sell as many copies as you like.

You keep the whole price of every copy you sell - every sale is all yours.

Affiliate programmes pay you only a part of each sale. With resale rights the product is yours to sell, and so is the money.</source>
        <translation>Vous voulez gagner de l&apos;argent sur Internet ? Devenez revendeur de Corvane Generator et vendez autant de copies que vous voulez.

Vous gardez le prix entier de chaque copie vendue - chaque vente est toute à vous.

Les programmes d&apos;affiliation ne vous versent qu&apos;une partie de chaque vente. Avec les droits de revente, le produit est à vous pour le vendre, et l&apos;argent aussi.</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>Droits de revente !</translation>
    </message>
    <message>
        <source>Resale Rights</source>
        <translation>Droits de revente</translation>
    </message>
    <message>
        <source>Resale rights offer</source>
        <translation>Offre de droits de revente</translation>
    </message>
    <message>
        <source>Click Here For Resale Rights!</source>
        <translation>Cliquez ici pour les droits de revente !</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Ouvrez cette adresse dans votre navigateur :</translation>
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
        <translation>Corvane Generator écrit pour vous le code des boutons de commande quorvin, ici même
sur votre ordinateur. Inutile de vous connecter à votre compte quorvin chaque fois
que vous voulez un nouveau bouton pour votre site.</translation>
    </message>
    <message>
        <source>It can also encrypt an order button, so that its details cannot be read at a glance
in the source of your page - for instance the address of the page that buyers return
to after paying. A buyer who takes the trouble can still read them and change the
price, so check the amount of every payment before you send the goods.</source>
        <translation>Il peut aussi chiffrer un bouton de commande, pour que ses détails ne se lisent pas d&apos;un
coup d&apos;œil dans la source de votre page - par exemple l&apos;adresse de la page où les
acheteurs reviennent après paiement. Un acheteur qui s&apos;en donne la peine peut les lire
et changer le prix : vérifiez donc le montant de chaque paiement avant l&apos;envoi.</translation>
    </message>
    <message>
        <source>Buttons can be saved to disk and loaded again later, so changing a button you
made before takes only a few clicks.</source>
        <translation>Les boutons peuvent être enregistrés puis rechargés plus tard : modifier un bouton
déjà créé ne demande que quelques clics.</translation>
    </message>
    <message>
        <source>How to use it: fill in the form just as you would fill in the order-button form
in your account on the quorvin web site.</source>
        <translation>Mode d&apos;emploi : remplissez le formulaire comme vous rempliriez celui des boutons de
commande dans votre compte sur le site de quorvin.</translation>
    </message>
    <message>
        <source>Tick &quot;Encrypt Code&quot; to have the code secured. Use the &quot;Save&quot; and &quot;Load&quot; buttons
to keep a button on disk and to bring it back.</source>
        <translation>Cochez « Chiffrer le code » pour protéger le code. Les boutons « Enregistrer » et
« Charger » conservent un bouton sur disque et le rappellent.</translation>
    </message>
    <message>
        <source>When you have made a button with &quot;Make Button&quot;, you can copy its code to the
clipboard, or test it in your web browser before you put it on your site.</source>
        <translation>Une fois un bouton créé avec « Créer le bouton », vous pouvez copier son code dans le
presse-papiers ou le tester dans votre navigateur avant de le mettre sur votre site.</translation>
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
Corvane Generator. Tous droits réservés par son auteur.
----------------------------------------------------------------------
Vous ne pouvez ni copier, ni revendre, ni donner ce programme. Il est fourni tel quel ;
son auteur n&apos;est responsable d&apos;aucune perte liée à son usage et ne garantit pas que
le chiffrement garde secrets les détails d&apos;un bouton.
----------------------------------------------------------------------
Questions et assistance : voir le site de Corvane Generator.</translation>
    </message>
    <message>
        <source>Corvane Generator Help</source>
        <translation>Aide de Corvane Generator</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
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
        <translation>Corvane Generator de Tarvik</translation>
    </message>
    <message>
        <source>Tarvik&apos;s Corvane Generator pages</source>
        <translation>Pages de Corvane Generator de Tarvik</translation>
    </message>
    <message>
        <source>Single Item Generator</source>
        <translation>Article unique</translation>
    </message>
    <message>
        <source>Subscription Generator</source>
        <translation>Abonnement</translation>
    </message>
    <message>
        <source>Shopping Cart</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Buttons from a Table…</source>
        <translation>Tableau…</translation>
    </message>
    <message>
        <source>One button for each row of a CSV table</source>
        <translation>Un bouton pour chaque ligne d&apos;un tableau CSV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Corvane Generator Files (*.cvn *.qvn)</source>
        <translation>Fichiers Corvane Generator (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Quorvin Generator Files (*.cvn *.qvn)</source>
        <translation>Fichiers Quorvin Generator (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Check Payments…</source>
        <translation>Vérifier les paiements…</translation>
    </message>
    <message>
        <source>Check the payments of quorvin&apos;s activity report against the buttons you made</source>
        <translation>Comparer les paiements du rapport d&apos;activité de quorvin aux boutons que vous avez créés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a button file: %2.

Load it all the same?</source>
        <translation>« %1 » ne ressemble pas à un fichier de bouton : %2.

Le charger quand même ?</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot go into a button, which holds only Western European letters and signs: it became &quot;?&quot;. Leave it out or write it in words.</source>
        <translation>Le caractère « %1 » (U+%2) ne peut pas figurer dans un bouton, qui ne contient que des lettres et signes d&apos;Europe occidentale : il est devenu « ? ». Omettez-le ou écrivez-le en toutes lettres.</translation>
    </message>
    <message>
        <source>Save the button on the page &quot;%1&quot; before closing?</source>
        <translation>Enregistrer le bouton de la page « %1 » avant de fermer ?</translation>
    </message>
    <message>
        <source>Save the button &quot;%1&quot; before closing?</source>
        <translation>Enregistrer le bouton « %1 » avant de fermer ?</translation>
    </message>
    <message>
        <source>If you do not save it, what you typed for it is lost.</source>
        <translation>Si vous ne l&apos;enregistrez pas, ce que vous avez saisi sera perdu.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TResultForm</name>
    <message>
        <source>Here&apos;s your generated code...</source>
        <translation>Voici votre code généré...</translation>
    </message>
    <message>
        <source>Your Button&apos;s Code:</source>
        <translation>Code de votre bouton :</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Code généré</translation>
    </message>
    <message>
        <source>What the button check found</source>
        <translation>Résultats de la vérification du bouton</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this test page in your browser:</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Ouvrez cette page de test dans votre navigateur :</translation>
    </message>
    <message>
        <source>No web browser could be started.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation>%1 donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>-o given an empty path</source>
        <translation>-o donné avec un chemin vide</translation>
    </message>
    <message>
        <source>%1 needs the output folder: -o DIR</source>
        <translation>%1 a besoin du dossier de sortie : -o DIR</translation>
    </message>
    <message>
        <source>%1 writes into a folder, not to standard output: -o DIR</source>
        <translation>%1 écrit dans un dossier, pas sur la sortie standard : -o DIR</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>Impossible d&apos;ouvrir le fichier </translation>
    </message>
    <message>
        <source>larger than %1 bytes, too large for this program</source>
        <translation>plus de %1 octets, trop grand pour ce programme</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Cannot create file </source>
        <translation>Impossible de créer le fichier </translation>
    </message>
    <message>
        <source>another batch is writing into it; try again when it has finished</source>
        <translation>un autre lot y écrit ; réessayez quand il aura fini</translation>
    </message>
    <message>
        <source>Cannot create folder </source>
        <translation>Impossible de créer le dossier </translation>
    </message>
    <message>
        <source>Cannot write into folder </source>
        <translation>Impossible d&apos;écrire dans le dossier </translation>
    </message>
    <message>
        <source>the folder belongs to another user and others may write to it</source>
        <translation>le dossier appartient à un autre utilisateur et d&apos;autres peuvent y écrire</translation>
    </message>
    <message>
        <source>Stream write error: </source>
        <translation>Erreur d&apos;écriture : </translation>
    </message>
    <message>
        <source>it was made by another program while the batch ran</source>
        <translation>un autre programme l&apos;a créé pendant le lot</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>the path is a link owned by another user</source>
        <translation>le chemin est un lien appartenant à un autre utilisateur</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Impossible d&apos;ouvrir le dossier %1</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this user</source>
        <translation>Le dossier %1 n&apos;est pas privé pour cet utilisateur</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>The table may be UTF-8 or Windows-1252, separated by commas or semicolons.
A record (a row, with the line breaks inside its quoted values) may hold
at most %1 MB.
If any row is wrong nothing is written and the faults are listed: the first %2
in full, then how many more there are.
</source>
        <translation>Le tableau peut être en UTF-8 ou Windows-1252, séparé par des virgules
ou des points-virgules. Un enregistrement (une ligne, avec les sauts
de ligne de ses valeurs entre guillemets) peut faire au plus %1 Mo.
Si une ligne est fausse, rien n&apos;est écrit et les erreurs sont
listées&#xa0;: les %2 premières en entier, puis combien il en reste.
</translation>
    </message>
</context>
<context>
    <name>quorvin</name>
    <message>
        <source>Add to Cart, gold</source>
        <translation>« Add to Cart », doré</translation>
    </message>
    <message>
        <source>Add to Cart, blue, wide</source>
        <translation>« Add to Cart », bleu, large</translation>
    </message>
    <message>
        <source>Add to Cart, on two lines</source>
        <translation>« Add to Cart », sur deux lignes</translation>
    </message>
    <message>
        <source>Add to Cart, blue</source>
        <translation>« Add to Cart », bleu</translation>
    </message>
    <message>
        <source>Add to Cart, fast, free and secure</source>
        <translation>« Add to Cart », rapide, gratuit et sûr</translation>
    </message>
    <message>
        <source>Clear Form</source>
        <translation>Vider le formulaire</translation>
    </message>
    <message>
        <source>View Cart</source>
        <translation>Voir le panier</translation>
    </message>
    <message>
        <source>Makes the HTML of order buttons for the quorvin payment service.</source>
        <translation>Crée le HTML de boutons de commande pour le service de paiement quorvin.</translation>
    </message>
    <message>
        <source>A button file (.cvn, .qvn) to open on the page it was saved from.</source>
        <translation>Un fichier de bouton (.cvn, .qvn) à ouvrir sur la page d&apos;où il a été enregistré.</translation>
    </message>
    <message>
        <source>one button file at a time, not %1</source>
        <translation>un seul fichier de bouton à la fois, pas %1</translation>
    </message>
    <message>
        <source>warning: %1 does not look like a button file: %2</source>
        <translation>avertissement : %1 ne ressemble pas à un fichier de bouton : %2</translation>
    </message>
    <message>
        <source>--strict: no button made</source>
        <translation>--strict : aucun bouton créé</translation>
    </message>
    <message>
        <source>make takes one button file</source>
        <translation>make prend un fichier de bouton</translation>
    </message>
    <message>
        <source>batch takes one table</source>
        <translation>batch prend un tableau</translation>
    </message>
    <message>
        <source>These are the URLs where a customer is sent after a successful or cancelled purchase.</source>
        <translation>Adresses vers lesquelles le client est envoyé après un achat réussi ou annulé.</translation>
    </message>
    <message>
        <source>Please select an image to use for your order button...</source>
        <translation>Choisissez une image pour votre bouton de commande...</translation>
    </message>
    <message>
        <source>OR use your own image, Just enter the exact URL to any image on your website:</source>
        <translation>OU utilisez votre propre image : saisissez l&apos;URL exacte d&apos;une image de votre site :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>quorvin Email Address:</source>
        <translation>Adresse e-mail quorvin :</translation>
    </message>
    <message>
        <source>Return URLs</source>
        <translation>URL de retour</translation>
    </message>
    <message>
        <source>Success URL:</source>
        <translation>URL de succès :</translation>
    </message>
    <message>
        <source>Cancelled URL:</source>
        <translation>URL d&apos;annulation :</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Détails de l&apos;article</translation>
    </message>
    <message>
        <source>Item Name/Service:</source>
        <translation>Article/service :</translation>
    </message>
    <message>
        <source>Item ID / Number:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>Price of Item / Service:</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Collect shipping details from the buyers</source>
        <translation>Demander l&apos;adresse de livraison aux acheteurs</translation>
    </message>
    <message>
        <source>Allow buyers to purchase more than one of this item</source>
        <translation>Permettre d&apos;acheter plusieurs exemplaires</translation>
    </message>
    <message>
        <source>Allow buyer to include a note with their purchase</source>
        <translation>Permettre d&apos;ajouter une note</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fond blanc</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Fond noir</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Website Button</source>
        <translation>Bouton du site</translation>
    </message>
    <message>
        <source>The button shows the image at the address in the field below</source>
        <translation>Le bouton affiche l&apos;image à l&apos;adresse du champ ci-dessous</translation>
    </message>
    <message>
        <source>Address of your own image</source>
        <translation>Adresse de votre propre image</translation>
    </message>
    <message>
        <source>Order Page Color...</source>
        <translation>Couleur de la page...</translation>
    </message>
    <message>
        <source>Encrypt Code</source>
        <translation>Chiffrer le code</translation>
    </message>
    <message>
        <source>Make Button</source>
        <translation>Créer le bouton</translation>
    </message>
    <message>
        <source>Buy Now, gold</source>
        <translation>« Buy Now », doré</translation>
    </message>
    <message>
        <source>Buy Now, blue</source>
        <translation>« Buy Now », bleu</translation>
    </message>
    <message>
        <source>Pay Now</source>
        <translation>« Pay Now »</translation>
    </message>
    <message>
        <source>Buy Now, quorvin</source>
        <translation>« Buy Now », quorvin</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>« Click Here »</translation>
    </message>
    <message>
        <source>Buy Now, all cards</source>
        <translation>« Buy Now », toutes cartes</translation>
    </message>
    <message>
        <source>Buy Now, fast, free and secure</source>
        <translation>« Buy Now », rapide, gratuit et sûr</translation>
    </message>
    <message>
        <source>Pay Now with quorvin</source>
        <translation>« Pay Now with quorvin »</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>Droits de revente !</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Jour(s)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Semaine(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>An(s)</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>aucune unité</translation>
    </message>
    <message>
        <source>Cancel Subscription</source>
        <translation>Résilier</translation>
    </message>
    <message>
        <source>Subscription Name:</source>
        <translation>Nom de l&apos;abonnement :</translation>
    </message>
    <message>
        <source>Reference ID #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>Trial Period 1</source>
        <translation>Période d&apos;essai 1</translation>
    </message>
    <message>
        <source>Lasts:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Trial Period 2</source>
        <translation>Période d&apos;essai 2</translation>
    </message>
    <message>
        <source>Recurring Billing Cycle</source>
        <translation>Cycle de facturation</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Tous les :</translation>
    </message>
    <message>
        <source>Bill: $</source>
        <translation>Montant : $</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unité</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unités</translation>
    </message>
    <message>
        <source>Stop after a certain # of payments:</source>
        <translation>Arrêter après un nombre de paiements :</translation>
    </message>
    <message>
        <source>Number of payments to stop after</source>
        <translation>Nombre de paiements avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Subscribe, all cards</source>
        <translation>« Subscribe », toutes cartes</translation>
    </message>
    <message>
        <source>Pay Now, all cards</source>
        <translation>« Pay Now », toutes cartes</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>« Subscribe »</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>« Sign Up »</translation>
    </message>
    <message>
        <source>Subscribe, quorvin</source>
        <translation>« Subscribe », quorvin</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>« Join Now »</translation>
    </message>
    <message>
        <source>Subscribe, slim</source>
        <translation>« Subscribe », fin</translation>
    </message>
    <message>
        <source>Sign Up, slim</source>
        <translation>« Sign Up », fin</translation>
    </message>
    <message>
        <source>Subscribe Now</source>
        <translation>« Subscribe Now »</translation>
    </message>
    <message>
        <source>Join Today</source>
        <translation>« Join Today »</translation>
    </message>
    <message>
        <source>The exact URL of an image on your website, used when your own image is chosen</source>
        <translation>L&apos;URL exacte d&apos;une image de votre site, utilisée quand votre propre image est choisie</translation>
    </message>
    <message>
        <source>Scrambles the button&apos;s code so that its details are not readable at a glance in the page source. It does not stop a buyer from changing the price: check the amount of every payment before you ship</source>
        <translation>Brouille le code du bouton pour que ses détails ne se lisent pas d&apos;un coup d&apos;œil dans la source de la page. Cela n&apos;empêche pas un acheteur de changer le prix : vérifiez le montant de chaque paiement avant l&apos;envoi</translation>
    </message>
    <message>
        <source>Currency code</source>
        <translation>Code de devise</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>No currency: US dollars</source>
        <translation>Aucune devise : dollars américains</translation>
    </message>
    <message>
        <source>The currency the buyer pays in; without one the buyer is charged in US dollars</source>
        <translation>La devise dans laquelle l&apos;acheteur paie ; sans elle, l&apos;acheteur est débité en dollars américains</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Devise :</translation>
    </message>
    <message>
        <source>single, subscription or cart; single when empty</source>
        <translation>single, subscription ou cart&#xa0;; single si vide</translation>
    </message>
    <message>
        <source>the quorvin e-mail address the payments go to</source>
        <translation>l&apos;adresse e-mail quorvin qui reçoit les paiements</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>le nom de l&apos;article</translation>
    </message>
    <message>
        <source>the item&apos;s ID or number</source>
        <translation>l&apos;identifiant ou le numéro de l&apos;article</translation>
    </message>
    <message>
        <source>the item&apos;s price</source>
        <translation>le prix de l&apos;article</translation>
    </message>
    <message>
        <source>where the buyer goes after paying</source>
        <translation>où va l&apos;acheteur après avoir payé</translation>
    </message>
    <message>
        <source>where the buyer goes after cancelling</source>
        <translation>où va l&apos;acheteur après avoir annulé</translation>
    </message>
    <message>
        <source>the button&apos;s picture</source>
        <translation>l&apos;image du bouton</translation>
    </message>
    <message>
        <source>collect the buyer&apos;s shipping address</source>
        <translation>demander l&apos;adresse de livraison de l&apos;acheteur</translation>
    </message>
    <message>
        <source>let the buyer buy more than one</source>
        <translation>permettre à l&apos;acheteur d&apos;en acheter plusieurs</translation>
    </message>
    <message>
        <source>let the buyer add a note</source>
        <translation>permettre à l&apos;acheteur d&apos;ajouter une note</translation>
    </message>
    <message>
        <source>the title over the buyer&apos;s note</source>
        <translation>le titre au-dessus de la note de l&apos;acheteur</translation>
    </message>
    <message>
        <source>the colour of the order page</source>
        <translation>la couleur de la page de commande</translation>
    </message>
    <message>
        <source>scramble the button&apos;s code</source>
        <translation>chiffrer le code du bouton</translation>
    </message>
    <message>
        <source>the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty</source>
        <translation>la devise dans laquelle l&apos;acheteur paie, en code ISO (EUR, GBP)&#xa0;; dollars US si vide</translation>
    </message>
    <message>
        <source>what the first trial period costs</source>
        <translation>le prix de la première période d&apos;essai</translation>
    </message>
    <message>
        <source>how many units the first trial lasts</source>
        <translation>combien d&apos;unités dure le premier essai</translation>
    </message>
    <message>
        <source>the unit of the first trial period</source>
        <translation>l&apos;unité de la première période d&apos;essai</translation>
    </message>
    <message>
        <source>what the second trial period costs</source>
        <translation>le prix de la deuxième période d&apos;essai</translation>
    </message>
    <message>
        <source>how many units the second trial lasts</source>
        <translation>combien d&apos;unités dure le deuxième essai</translation>
    </message>
    <message>
        <source>the unit of the second trial period</source>
        <translation>l&apos;unité de la deuxième période d&apos;essai</translation>
    </message>
    <message>
        <source>what each billing cycle costs</source>
        <translation>le prix de chaque cycle de facturation</translation>
    </message>
    <message>
        <source>how many units a billing cycle lasts</source>
        <translation>combien d&apos;unités dure un cycle de facturation</translation>
    </message>
    <message>
        <source>the unit of the billing cycle</source>
        <translation>l&apos;unité du cycle de facturation</translation>
    </message>
    <message>
        <source>stop after a number of payments</source>
        <translation>arrêter après un nombre de paiements</translation>
    </message>
    <message>
        <source>the number of payments</source>
        <translation>le nombre de paiements</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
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
        <translation>Écrit le balisage d&apos;un fichier de bouton enregistré, exactement comme le
donne &quot;Créer le bouton&quot;, dans OUT ou sur la sortie standard (sans -o, ou
avec -o -&#xa0;; texte Windows-1252). --encrypt le chiffre, comme la case
&quot;Chiffrer le code&quot;. Un fichier qui ne ressemble pas à un fichier de
bouton est traité quand même, avec un avertissement.
Le bouton est vérifié avant de sortir (une adresse e-mail qui n&apos;en est
pas une, un prix que le service de paiement ne lit pas, une adresse en
http simple, ...)&#xa0;: chaque constat est une ligne sur la sortie d&apos;erreur,
&quot;FILE: KIND: text&quot;, et le bouton est créé quand même&#xa0;; --strict en fait
des erreurs, et rien n&apos;est écrit.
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
        <translation>Crée un bouton par ligne d&apos;un tableau CSV&#xa0;: DIR/NNN-&lt;name&gt;.html (le
balisage, chaque caractère hors ASCII en référence comme &amp;#8212;, pour
aller dans une page de tout encodage), DIR/NNN-&lt;name&gt;.cvn (un fichier de
bouton que la fenêtre charge) et DIR/index.html, une page avec tous les
boutons à voir et à essayer. &lt;name&gt; est le nom de l&apos;article où ce qu&apos;un
nom de fichier ou un shell ne prend pas est remplacé par &quot;-&quot; (les
lettres de toute écriture restent). La première ligne nomme les
colonnes, en majuscules ou minuscules, sans espaces, &quot;-&quot; ni &quot;_&quot;&#xa0;; une
colonne absente ou une valeur vide laisse le champ tel qu&apos;une nouvelle
page l&apos;a. Les colonnes, ce qu&apos;on y écrit, et les types de bouton qui les
ont quand tous ne les ont pas&#xa0;:
</translation>
    </message>
    <message>
        <source>Image is the number of a preset button image in the page&apos;s order, or an
http(s) address of your own image. Flags are yes or no (or 1/0, true/false),
units Day(s)..Year(s), Day..Year, Days..Years or D, W, M, Y, in any case.
</source>
        <translation>Image est le numéro d&apos;une image de bouton prédéfinie dans l&apos;ordre de la
page, ou une adresse http(s) de votre propre image. Les options valent
yes ou no (ou 1/0, true/false), les unités Day(s)..Year(s), Day..Year,
Days..Years ou D, W, M, Y, en majuscules ou minuscules.
</translation>
    </message>
    <message>
        <source>--encrypt scrambles every button. Each button is checked as make checks
it: the findings are lines on standard error, &quot;TABLE:LINE: column X: KIND:
text&quot;, and the buttons are written all the same; with --strict they are
faults of the table, and nothing is written. On success it says &quot;N buttons
written to DIR&quot; on standard output; -q keeps it quiet.
</source>
        <translation>--encrypt chiffre chaque bouton. Chaque bouton est vérifié comme le fait
make&#xa0;: les constats sont des lignes sur la sortie d&apos;erreur,
&quot;TABLE:LINE: column X: KIND: text&quot;, et les boutons sont écrits quand
même&#xa0;; avec --strict ce sont des erreurs du tableau, et rien n&apos;est
écrit. En cas de succès il affiche &quot;N boutons écrits dans DIR&quot; sur la
sortie standard&#xa0;; -q le fait taire.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>avec %1&#xa0;:</translation>
    </message>
    <message>
        <source>the unit price paid ((gross - shipping and handling -
sales tax - insurance) / quantity) is not the button&apos;s</source>
        <translation>le prix unitaire payé ((brut - expédition et
traitement - taxe - assurance) / quantité) n&apos;est pas
celui du bouton</translation>
    </message>
    <message>
        <source>paid in another currency than the button asks (a
button without one asks US dollars)</source>
        <translation>payé dans une autre devise que celle du bouton (un
bouton sans devise demande des dollars US)</translation>
    </message>
    <message>
        <source>the payment names an item that no button has</source>
        <translation>le paiement nomme un article qu&apos;aucun bouton n&apos;a</translation>
    </message>
    <message>
        <source>paid to another of your addresses than the button names</source>
        <translation>payé à une autre de vos adresses que celle du bouton</translation>
    </message>
    <message>
        <source>money of a payment sent back or reversed (a note)</source>
        <translation>argent d&apos;un paiement remboursé ou annulé (une note)</translation>
    </message>
    <message>
        <source>the payment is not completed yet (a note)</source>
        <translation>le paiement n&apos;est pas encore terminé (une note)</translation>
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
        <translation>Vérifie les paiements des relevés d&apos;activité du service de paiement (CSV
ou séparés par des tabulations, téléchargés en anglais, allemand ou
français&#xa0;; &quot;-&quot; lit l&apos;entrée standard) par rapport aux boutons créés.
Chaque PATH après --buttons est un fichier de bouton, un dossier où
chercher des fichiers .cvn et .qvn, ou un tableau de lot (.csv). Le
bouton d&apos;un paiement est celui qui a son numéro d&apos;article, ou son nom
quand le relevé n&apos;a pas de numéro. Chaque constat est une ligne sur la
sortie standard, &quot;REPORT:LINE: KIND: text&quot;&#xa0;:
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
        <translation>Puis &quot;N paiements vérifiés&#xa0;: M comme demandé, K différents, J pas à
nous&quot;. Les conversions de devises, les lignes de mémo et les paiements
d&apos;enchères ne sont pas des constats. Un acheteur qui a changé le
destinataire a payé quelqu&apos;un d&apos;autre&#xa0;: ce paiement n&apos;est pas dans votre
relevé, donc une commande sans paiement en est le signe.
Code de sortie&#xa0;: 0 chaque paiement comme demandé, 1 l&apos;un diffère ou
n&apos;est d&apos;aucun bouton, 2 un fichier illisible (nommé avec sa ligne) ou
une ligne de commande erronée.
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
        <translation>Montants et devises&#xa0;: le prix, les trois montants de l&apos;abonnement et le prix du
panier sont lus comme un vendeur les écrit&#xa0;: 4.99, 4,99, 1.234,56, 1,234.56,
1&#xa0;234,56, avec un symbole ou un code à côté (4,99&#xa0;EUR, 4,99&#xa0;€). Une forme qui
se lit de deux façons (4,999, 4.999, 1,234) est lue selon la locale de LC_ALL,
LC_NUMERIC ou LANG, et refusée avec les deux lectures quand la locale ne
tranche pas. Un montant que le service prend tel quel est écrit tel quel&#xa0;; tout
autre est écrit avec un point, sans séparateur de milliers et avec les
décimales de la devise (aucune pour HUF, JPY, TWD). La colonne Currency (ou la
devise d&apos;un fichier enregistré) est un code ISO, EUR ou GBP&#xa0;; sans elle le
service facture des dollars US. Dans batch, un montant illisible, ou une devise
que le service ne prend pas, est une erreur du tableau.
</translation>
    </message>
    <message>
        <source>Examples: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
            with items.csv: Kind;Name;Price;Currency
                            single;Lampe;4,99;EUR   -&gt; amount 4.99, EUR
          1.500 with JPY -&gt; 1500; 1500,50 with JPY is refused (no decimals)
          4,99 € without a currency is refused: euros on a dollar button
</source>
        <translation>Exemples&#xa0;: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
              avec items.csv&#xa0;: Kind;Name;Price;Currency
                               single;Lampe;4,99;EUR   -&gt; montant 4.99, EUR
            1.500 avec JPY -&gt; 1500&#xa0;; 1500,50 avec JPY est refusé (pas de
            décimales)
            4,99 € sans devise est refusé&#xa0;: des euros sur un bouton en dollars
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage&#xa0;:</translation>
    </message>
    <message>
        <source>Without a command, quorvin opens its window.
</source>
        <translation>Sans commande, quorvin ouvre sa fenêtre.
</translation>
    </message>
    <message>
        <source>Exit status of make and batch: 0 done, 1 bad input or a file that cannot be read
or written, 2 a wrong command line.
</source>
        <translation>Code de sortie de make et batch&#xa0;: 0 fait, 1 entrée erronée ou fichier
impossible à lire ou à écrire, 2 ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>no button found in %1</source>
        <translation>aucun bouton trouvé dans %1</translation>
    </message>
    <message numerus="yes">
        <source>%n payments checked: %1 as asked, %2 differ, %3 not ours</source>
        <translation>
            <numerusform>%n paiement vérifié : %1 comme demandé, %2 différents, %3 pas à nous</numerusform>
            <numerusform>%n paiements vérifiés : %1 comme demandé, %2 différents, %3 pas à nous</numerusform>
        </translation>
    </message>
    <message>
        <source>reconcile writes no button and takes no %1</source>
        <translation>reconcile n&apos;écrit aucun bouton et n&apos;accepte pas %1</translation>
    </message>
    <message>
        <source>reconcile writes its findings to standard output, not to -o</source>
        <translation>reconcile écrit ses constats sur la sortie standard, pas dans -o</translation>
    </message>
    <message>
        <source>reconcile needs a payment report</source>
        <translation>reconcile a besoin d&apos;un relevé de paiements</translation>
    </message>
    <message>
        <source>reconcile needs the buttons: --buttons PATH...</source>
        <translation>reconcile a besoin des boutons&#xa0;: --buttons PATH...</translation>
    </message>
    <message>
        <source>only reconcile takes %1</source>
        <translation>seul reconcile accepte %1</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>seul batch accepte %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2, passed over</source>
        <translation>%1 ne ressemble pas à un fichier de bouton&#xa0;: %2, ignoré</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2</source>
        <translation>%1 ne ressemble pas à un fichier de bouton&#xa0;: %2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Numéro de l&apos;objet</translation>
    </message>
    <message>
        <source>Item Title</source>
        <translation>Titre de l&apos;objet</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Paid a unit</source>
        <translation>Payé par unité</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Button asks</source>
        <translation>Le bouton demande</translation>
    </message>
</context>
</TS>
