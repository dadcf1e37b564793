<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Dialog</name>
    <message>
        <source>Mavrix Version 1.0</source>
        <translation>Mavrix version 1.0</translation>
    </message>
    <message>
        <source>A 3x3 matrix workbench</source>
        <translation>Un atelier de matrices 3x3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>A row 1 column 1</source>
        <translation>A ligne 1 colonne 1</translation>
    </message>
    <message>
        <source>A row 1 column 2</source>
        <translation>A ligne 1 colonne 2</translation>
    </message>
    <message>
        <source>A row 1 column 3</source>
        <translation>A ligne 1 colonne 3</translation>
    </message>
    <message>
        <source>A row 2 column 1</source>
        <translation>A ligne 2 colonne 1</translation>
    </message>
    <message>
        <source>A row 2 column 2</source>
        <translation>A ligne 2 colonne 2</translation>
    </message>
    <message>
        <source>A row 2 column 3</source>
        <translation>A ligne 2 colonne 3</translation>
    </message>
    <message>
        <source>A row 3 column 1</source>
        <translation>A ligne 3 colonne 1</translation>
    </message>
    <message>
        <source>A row 3 column 2</source>
        <translation>A ligne 3 colonne 2</translation>
    </message>
    <message>
        <source>A row 3 column 3</source>
        <translation>A ligne 3 colonne 3</translation>
    </message>
    <message>
        <source>b 1</source>
        <translation>b 1</translation>
    </message>
    <message>
        <source>b 2</source>
        <translation>b 2</translation>
    </message>
    <message>
        <source>b 3</source>
        <translation>b 3</translation>
    </message>
    <message>
        <source>x 1</source>
        <translation>x 1</translation>
    </message>
    <message>
        <source>x 2</source>
        <translation>x 2</translation>
    </message>
    <message>
        <source>x 3</source>
        <translation>x 3</translation>
    </message>
    <message>
        <source>Matrix A</source>
        <translation>Matrice A</translation>
    </message>
    <message>
        <source>Vector b</source>
        <translation>Vecteur b</translation>
    </message>
    <message>
        <source>Vector x Solution</source>
        <translation>Vecteur solution x</translation>
    </message>
    <message>
        <source>About Mavrix</source>
        <translation>À propos de Mavrix</translation>
    </message>
    <message>
        <source>Mavrix: Gauss Elimination Method</source>
        <translation>Mavrix&#xa0;: méthode d&apos;élimination de Gauss</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About Mavrix...</source>
        <translation>À &amp;propos de Mavrix...</translation>
    </message>
    <message>
        <source>Our Work</source>
        <translation>Notre travail</translation>
    </message>
    <message>
        <source>Mavrix</source>
        <translation>Mavrix</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Fermer le document actif
Fermer</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Modifier les options d&apos;impression
Mise en page</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Modifier l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Effacer la sélection
Effacer</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Tout effacer
Tout effacer</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection et la placer dans le Presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le Presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Rechercher le texte indiqué
Rechercher</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du Presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Répéter la dernière action
Répéter</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Remplacer un texte donné par un autre
Remplacer</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Sélectionner tout le document
Tout sélectionner</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablir l&apos;action annulée précédemment
Rétablir</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Diviser la fenêtre active en volets
Fractionner</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent de la fenêtre
Volet précédent</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>RFP</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ENR</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Modifier la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Modifier la position de la fenêtre</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Réduire la fenêtre en icône</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Agrandir la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passer à la fenêtre de document suivante</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passer à la fenêtre de document précédente</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Fermer la fenêtre active et proposer d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Restaurer la fenêtre à sa taille normale</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Activer la liste des tâches</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Input A</source>
        <translation>Entrée A</translation>
    </message>
    <message>
        <source>Input B</source>
        <translation>Entrée B</translation>
    </message>
    <message>
        <source>Output P</source>
        <translation>Sortie P</translation>
    </message>
    <message>
        <source>Output Q</source>
        <translation>Sortie Q</translation>
    </message>
    <message>
        <source>Output R</source>
        <translation>Sortie R</translation>
    </message>
    <message>
        <source>Output Y</source>
        <translation>Sortie Y</translation>
    </message>
    <message>
        <source>Output Z</source>
        <translation>Sortie Z</translation>
    </message>
</context>
</TS>
