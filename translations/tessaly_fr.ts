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
    <message>
        <source>a template in an encoding pages cannot be filled in</source>
        <translation>un modèle dans un encodage où aucune page ne peut être remplie</translation>
    </message>
    <message>
        <source>a page in an encoding browsers show as one replacement character</source>
        <translation>une page dans un encodage que les navigateurs affichent comme un caractère de remplacement</translation>
    </message>
</context>
</TS>
