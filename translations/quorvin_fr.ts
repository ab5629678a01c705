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
        <source>Stopped: %1 of %2 %3, %4 files written to %5</source>
        <translation>Arrêté : %1 sur %2 %3, %4 fichiers écrits dans %5</translation>
    </message>
    <message>
        <source>%1 %2 written to %3</source>
        <translation>%1 %2 écrits dans %3</translation>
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
        <source>only batch takes </source>
        <translation>seul batch accepte </translation>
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
        <source>unknown command </source>
        <translation>commande inconnue </translation>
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
</context>
</TS>
