<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>adpage::PageTableWindow</name>
    <message>
        <source>Pages from a Table</source>
        <translation>Pages depuis un tableau</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>Make Pages</source>
        <translation>Créer les pages</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose the template</source>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>Fichiers HTML (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the template first</source>
        <translation>Choisissez d&apos;abord le modèle</translation>
    </message>
    <message>
        <source>The template is not there</source>
        <translation>Le modèle est introuvable</translation>
    </message>
</context>
<context>
    <name>adpage::TForm1</name>
    <message>
        <source>Opens the colour dialog</source>
        <translation>Ouvre le choix de couleur</translation>
    </message>
    <message>
        <source>&lt;p&gt;The template is an HTML page. These placeholders in it become the item&apos;s details:&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</source>
        <translation>&lt;p&gt;Le modèle est une page HTML. Ces champs réservés y deviennent les détails de l&apos;article :&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Velmora pages</source>
        <translation>Pages de Velmora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Settings 2</source>
        <translation>Réglages 2</translation>
    </message>
    <message>
        <source>Build Page</source>
        <translation>Créer la page</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Name of Item:</source>
        <translation>Nom de l&apos;article :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Shipping:</source>
        <translation>Livraison :</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Image to show on page:</source>
        <translation>Image affichée :</translation>
    </message>
    <message>
        <source>Address of the image to show on page</source>
        <translation>Adresse de l&apos;image affichée sur la page</translation>
    </message>
    <message>
        <source>Links of other images :</source>
        <translation>Liens vers d&apos;autres images :</translation>
    </message>
    <message>
        <source>Links of other images</source>
        <translation>Liens vers d&apos;autres images</translation>
    </message>
    <message>
        <source>Selected link</source>
        <translation>Lien sélectionné</translation>
    </message>
    <message>
        <source>List of links of other images</source>
        <translation>Liste des liens vers d&apos;autres images</translation>
    </message>
    <message>
        <source>Delete removes the selected link</source>
        <translation>Suppr retire le lien sélectionné</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Removes the selected link from the list</source>
        <translation>Retire le lien sélectionné de la liste</translation>
    </message>
    <message>
        <source>New link of another image</source>
        <translation>Nouveau lien vers une autre image</translation>
    </message>
    <message>
        <source>Enter adds it to the list of links</source>
        <translation>Entrée l&apos;ajoute à la liste des liens</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Adds the new link to the list</source>
        <translation>Ajoute le nouveau lien à la liste</translation>
    </message>
    <message>
        <source>URL of other auctions</source>
        <translation>URL d&apos;autres enchères</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <source>Link colour</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <source>Use background image?</source>
        <translation>Image de fond ?</translation>
    </message>
    <message>
        <source>Address of the background image</source>
        <translation>Adresse de l&apos;image de fond</translation>
    </message>
    <message>
        <source>Path to Template:</source>
        <translation>Chemin du modèle :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Chooses the template file</source>
        <translation>Choisit le fichier modèle</translation>
    </message>
    <message>
        <source>Pages from a Table…</source>
        <translation>Pages d&apos;un tableau…</translation>
    </message>
    <message>
        <source>Fills the template once for each row of a CSV table</source>
        <translation>Remplit le modèle une fois pour chaque ligne d&apos;un tableau CSV</translation>
    </message>
    <message>
        <source>You must select a template</source>
        <translation>Vous devez choisir un modèle</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>Fichiers HTML (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose one with &quot;Browse&quot; beside &quot;Path to Template:&quot; on the &quot;Settings 2&quot; page.</source>
        <translation>Choisissez-en un avec « Parcourir » à côté de « Chemin du modèle : » sur la page « Réglages 2 ».</translation>
    </message>
</context>
<context>
    <name>adpage::TForm2</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <source>, template line %1</source>
        <translation>, ligne %1 du modèle</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Page source</source>
        <translation>Source de la page</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Page written to:</source>
        <translation>Page écrite dans :</translation>
    </message>
    <message>
        <source>Page not written:</source>
        <translation>Page non écrite :</translation>
    </message>
    <message>
        <source>No web browser could be started to show the page. Open this file in your browser:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher la page. Ouvrez ce fichier dans votre navigateur :
%1</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>Fichiers HTML (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n page écrite dans %1</numerusform>
            <numerusform>%n pages écrites dans %1</numerusform>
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
    <name>tessaly</name>
    <message>
        <source>Builds an auction page from an HTML template and writes it to ebay.html.</source>
        <translation>Crée une page d&apos;enchère à partir d&apos;un modèle HTML et l&apos;écrit dans ebay.html.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>fill takes one template</source>
        <translation>fill prend un modèle</translation>
    </message>
    <message>
        <source>give --description or --description-file, not both</source>
        <translation>donnez --description ou --description-file, pas les deux</translation>
    </message>
    <message>
        <source>batch takes a template and a table</source>
        <translation>batch prend un modèle et un tableau</translation>
    </message>
    <message>
        <source>check takes one page or more</source>
        <translation>check prend une page ou plus</translation>
    </message>
    <message>
        <source>check writes no file: it takes no -o</source>
        <translation>check n&apos;écrit aucun fichier : il ne prend pas -o</translation>
    </message>
    <message>
        <source>--auction given more than once</source>
        <translation>--auction donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>check takes no --description-file</source>
        <translation>check ne prend pas --description-file</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>le nom de l&apos;article</translation>
    </message>
    <message>
        <source>the item&apos;s description</source>
        <translation>la description de l&apos;article</translation>
    </message>
    <message>
        <source>the shipping details</source>
        <translation>les détails d&apos;expédition</translation>
    </message>
    <message>
        <source>the item&apos;s condition</source>
        <translation>l&apos;état de l&apos;article</translation>
    </message>
    <message>
        <source>your e-mail address</source>
        <translation>votre adresse e-mail</translation>
    </message>
    <message>
        <source>the pictures&apos; addresses, for the %picture% places in order</source>
        <translation>les adresses des images, dans l&apos;ordre des emplacements %picture%</translation>
    </message>
    <message>
        <source>the address of your other auctions</source>
        <translation>l&apos;adresse de vos autres enchères</translation>
    </message>
    <message>
        <source>the page&apos;s background picture</source>
        <translation>l&apos;image de fond de la page</translation>
    </message>
    <message>
        <source>the address of the image to show</source>
        <translation>l&apos;adresse de l&apos;image à afficher</translation>
    </message>
    <message>
        <source>the page&apos;s background colour</source>
        <translation>la couleur de fond de la page</translation>
    </message>
    <message>
        <source>the colour of the text</source>
        <translation>la couleur du texte</translation>
    </message>
    <message>
        <source>the colour of links</source>
        <translation>la couleur des liens</translation>
    </message>
    <message>
        <source>the item&apos;s description, line breaks kept</source>
        <translation>la description de l&apos;article, sauts de ligne conservés</translation>
    </message>
    <message>
        <source>the next picture link in list order, or nothing</source>
        <translation>le lien d&apos;image suivant dans l&apos;ordre de la liste, ou rien</translation>
    </message>
    <message>
        <source>the &lt;body&gt; tag with the colours and background picture</source>
        <translation>la balise &lt;body&gt; avec les couleurs et l&apos;image de fond</translation>
    </message>
    <message>
        <source>the &lt;img&gt; tag of the image to show, or nothing</source>
        <translation>la balise &lt;img&gt; de l&apos;image à afficher, ou rien</translation>
    </message>
    <message>
        <source>a value whose placeholder the template lacks</source>
        <translation>une valeur dont le modèle n&apos;a pas l&apos;espace réservé</translation>
    </message>
    <message>
        <source>more picture links than %picture% places</source>
        <translation>plus de liens d&apos;image que d&apos;emplacements %picture%</translation>
    </message>
    <message>
        <source>fewer picture links than %picture% places</source>
        <translation>moins de liens d&apos;image que d&apos;emplacements %picture%</translation>
    </message>
    <message>
        <source>a word in percent signs that looks like a placeholder</source>
        <translation>un mot entre signes pour cent qui ressemble à un espace réservé</translation>
    </message>
    <message>
        <source>a page of more than 500,000 characters</source>
        <translation>une page de plus de 500 000 caractères</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>un script</translation>
    </message>
    <message>
        <source>a scrambled order button (a script)</source>
        <translation>un bouton de commande chiffré (un script)</translation>
    </message>
    <message>
        <source>eval, unescape, fromCharCode, atob, document.write...</source>
        <translation>eval, unescape, fromCharCode, atob, document.write et autres</translation>
    </message>
    <message>
        <source>a form</source>
        <translation>un formulaire</translation>
    </message>
    <message>
        <source>a frame</source>
        <translation>un cadre</translation>
    </message>
    <message>
        <source>a plug-in: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</source>
        <translation>un plug-in&#xa0;: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</translation>
    </message>
    <message>
        <source>onclick= and the like</source>
        <translation>onclick= et ses pareils</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>une adresse javascript:</translation>
    </message>
    <message>
        <source>an e-mail address, phone number, web address, mailto:</source>
        <translation>une adresse e-mail, un numéro de téléphone, une adresse web, mailto:</translation>
    </message>
    <message>
        <source>a link that leaves the auction site</source>
        <translation>un lien qui quitte le site d&apos;enchères</translation>
    </message>
    <message>
        <source>a picture, style sheet, script or link over http://</source>
        <translation>une image, feuille de style, script ou lien en http://</translation>
    </message>
    <message>
        <source>a picture written in as a data: address</source>
        <translation>une image incluse comme adresse data:</translation>
    </message>
    <message>
        <source>a picture without alt text</source>
        <translation>une image sans texte alternatif</translation>
    </message>
    <message>
        <source>no summary for phones, or one that breaks its rules</source>
        <translation>pas de résumé pour téléphones, ou un qui enfreint ses règles</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <source>%1; once for each</source>
        <translation>%1&#xa0;; une fois pour chacune</translation>
    </message>
    <message>
        <source>the description, from a file</source>
        <translation>la description, tirée d&apos;un fichier</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>note&#xa0;: %1</translation>
    </message>
    <message>
        <source>A template is an HTML page with placeholders where the item&apos;s details go:
</source>
        <translation>Un modèle est une page HTML avec des espaces réservés où vont les détails de
l&apos;article&#xa0;:
</translation>
    </message>
    <message>
        <source>The page is written in the template&apos;s own encoding: UTF-8 when it has a UTF-8
byte-order mark, says so in &lt;meta charset&gt; or is UTF-8 throughout, the encoding
its &lt;meta&gt; names, else Windows-1252. A character that encoding lacks is written
as a character reference such as &amp;#9749;. Starter templates to copy and change:
</source>
        <translation>La page est écrite dans l&apos;encodage propre du modèle&#xa0;: UTF-8 quand il a une
marque d&apos;ordre des octets UTF-8, le dit dans &lt;meta charset&gt; ou est entièrement
en UTF-8, sinon l&apos;encodage que nomme son &lt;meta&gt;, sinon Windows-1252. Un
caractère absent de cet encodage est écrit comme référence de caractère, par
exemple &amp;#9749;. Modèles de départ à copier et modifier&#xa0;:
</translation>
    </message>
    <message>
        <source>Fills the template with the values given, exactly as Build Page does, and
writes the page to PAGE or to standard output (without -o, or with -o -;
in the template&apos;s encoding). The options:
</source>
        <translation>Remplit le modèle avec les valeurs données, exactement comme
&quot;Créer la page&quot;, et écrit la page dans PAGE ou sur la sortie standard
(sans -o, ou avec -o -&#xa0;; dans l&apos;encodage du modèle). Les options&#xa0;:
</translation>
    </message>
    <message>
        <source>Fills the template once per row of a CSV table: DIR/NNN-&lt;name&gt;.html, and
DIR/index.html, a page that shows each page&apos;s name and first picture, links
to it and lists what the check found in it. The first row names the columns
after the options, in any case, blanks, &quot;-&quot; and &quot;_&quot; left out; a cell of
Picture holds its links separated by line breaks or &quot;|&quot;. The columns:
</source>
        <translation>Remplit le modèle une fois par ligne d&apos;un tableau CSV&#xa0;:
DIR/NNN-&lt;name&gt;.html, et DIR/index.html, une page qui montre le nom et la
première image de chaque page, la lie et liste ce que la vérification y
a trouvé. La première ligne nomme les colonnes d&apos;après les options, en
majuscules ou minuscules, sans espaces, &quot;-&quot; ni &quot;_&quot;&#xa0;; une cellule de
Picture contient ses liens séparés par des sauts de ligne ou &quot;|&quot;. Les
colonnes&#xa0;:
</translation>
    </message>
    <message>
        <source>On success it says &quot;N pages written to DIR&quot; on standard output;
-q keeps it quiet.
</source>
        <translation>En cas de succès il affiche &quot;N pages écrites dans DIR&quot; sur la sortie
standard&#xa0;; -q le fait taire.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>avec %1&#xa0;:</translation>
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
        <translation>Vérifie des pages telles qu&apos;elles sont (écrites à la main, ou prises
dans l&apos;éditeur du site d&apos;enchères) par rapport à ce que les sites
d&apos;enchères publient sur les annonces, et affiche ce qu&apos;elle trouve sur
la sortie standard, une ligne chacun&#xa0;:
  PAGE:LINE: KIND: text
(&quot;:LINE&quot; omis pour la page entière). &quot;-&quot; lit une page sur l&apos;entrée
standard. --auction URL donne une adresse sur le site d&apos;enchères, comme
vos autres enchères&#xa0;: les liens vers ses pages sont acceptés&#xa0;; sans elle
tout lien vers une autre adresse est signalé. Code de sortie&#xa0;: 0 quand
aucune page n&apos;a d&apos;avertissement (les notes ne comptent pas), 1 quand une
en a, ou qu&apos;une page est illisible.
</translation>
    </message>
    <message>
        <source>Findings. fill and batch check each page they make and print the findings on
standard error in the same form (PAGE is the file written, &quot;-&quot; for standard
output, with &quot;(template line N)&quot; after a finding in the template); they still
make every page. The KIND of a finding is one of these (a note says what may be
what you want; every other kind is a warning):
</source>
        <translation>Constats. fill et batch vérifient chaque page qu&apos;ils créent et affichent les
constats sur la sortie d&apos;erreur sous la même forme (PAGE est le fichier écrit,
&quot;-&quot; pour la sortie standard, avec &quot;(template line N)&quot; après un constat dans le
modèle)&#xa0;; ils créent quand même chaque page. Le KIND d&apos;un constat est l&apos;un de
ceux-ci (une note signale ce qui peut être voulu&#xa0;; tout autre type est un
avertissement)&#xa0;:
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage&#xa0;:</translation>
    </message>
    <message>
        <source>Without a command, tessaly opens its window.
</source>
        <translation>Sans commande, tessaly ouvre sa fenêtre.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 bad input or a file that cannot be read or written (for
check: a warning), 2 a wrong command line.
</source>
        <translation>Code de sortie&#xa0;: 0 fait, 1 entrée erronée ou fichier impossible à lire ou à
écrire (pour check&#xa0;: un avertissement), 2 ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>seul batch accepte %1</translation>
    </message>
    <message>
        <source>batch takes its values from the table, not %1</source>
        <translation>batch prend ses valeurs dans le tableau, pas %1</translation>
    </message>
    <message>
        <source>check takes no values but --auction, not --%1</source>
        <translation>check ne prend aucune valeur sauf --auction, pas --%1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
</context>
</TS>
