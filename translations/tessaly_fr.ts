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
        <source>only batch takes </source>
        <translation>seul batch accepte </translation>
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
        <source>batch takes its values from the table, not </source>
        <translation>batch prend ses valeurs dans le tableau, pas </translation>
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
        <source>check takes no values but --auction, not --</source>
        <translation>check ne prend aucune valeur sauf --auction, pas --</translation>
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
        <source>unknown command </source>
        <translation>commande inconnue </translation>
    </message>
</context>
</TS>
