<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dialog</name>
    <message>
        <source>Mavrix Version 1.0</source>
        <translation>Mavrix Version 1.0</translation>
    </message>
    <message>
        <source>A 3x3 matrix workbench</source>
        <translation>Eine Werkbank für 3x3-Matrizen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>A row 1 column 1</source>
        <translation>A Zeile 1 Spalte 1</translation>
    </message>
    <message>
        <source>A row 1 column 2</source>
        <translation>A Zeile 1 Spalte 2</translation>
    </message>
    <message>
        <source>A row 1 column 3</source>
        <translation>A Zeile 1 Spalte 3</translation>
    </message>
    <message>
        <source>A row 2 column 1</source>
        <translation>A Zeile 2 Spalte 1</translation>
    </message>
    <message>
        <source>A row 2 column 2</source>
        <translation>A Zeile 2 Spalte 2</translation>
    </message>
    <message>
        <source>A row 2 column 3</source>
        <translation>A Zeile 2 Spalte 3</translation>
    </message>
    <message>
        <source>A row 3 column 1</source>
        <translation>A Zeile 3 Spalte 1</translation>
    </message>
    <message>
        <source>A row 3 column 2</source>
        <translation>A Zeile 3 Spalte 2</translation>
    </message>
    <message>
        <source>A row 3 column 3</source>
        <translation>A Zeile 3 Spalte 3</translation>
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
        <translation>Matrix A</translation>
    </message>
    <message>
        <source>Vector b</source>
        <translation>Vektor b</translation>
    </message>
    <message>
        <source>Vector x Solution</source>
        <translation>Lösungsvektor x</translation>
    </message>
    <message>
        <source>About Mavrix</source>
        <translation>Über Mavrix</translation>
    </message>
    <message>
        <source>Mavrix: Gauss Elimination Method</source>
        <translation>Mavrix: Gaußsches Eliminationsverfahren</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Mavrix...</source>
        <translation>Ü&amp;ber Mavrix...</translation>
    </message>
    <message>
        <source>Our Work</source>
        <translation>Unsere Arbeit</translation>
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
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Das aktive Dokument schließen
Schließen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Die Druckoptionen ändern
Seite einrichten</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Den Drucker und die Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Die Auswahl löschen
Löschen</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Alles löschen
Alles löschen</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Den angegebenen Text suchen
Suchen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Die letzte Aktion wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Einen bestimmten Text durch einen anderen ersetzen
Ersetzen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Das ganze Dokument auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Das aktive Fenster in Bereiche teilen
Teilen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Die Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorherigen Fensterbereich zurückwechseln
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>ERW</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Symbolleiste ein- oder ausblenden
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Die Fenstergröße ändern</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Die Fensterposition ändern</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Das Fenster zu einem Symbol verkleinern</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Das Fenster auf volle Größe vergrößern</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Zum nächsten Dokumentfenster wechseln</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Zum vorherigen Dokumentfenster wechseln</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Das aktive Fenster schließen; fragt, ob die Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Das Fenster auf normale Größe wiederherstellen</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Taskliste aktivieren</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Input A</source>
        <translation>Eingabe A</translation>
    </message>
    <message>
        <source>Input B</source>
        <translation>Eingabe B</translation>
    </message>
    <message>
        <source>Output P</source>
        <translation>Ausgabe P</translation>
    </message>
    <message>
        <source>Output Q</source>
        <translation>Ausgabe Q</translation>
    </message>
    <message>
        <source>Output R</source>
        <translation>Ausgabe R</translation>
    </message>
    <message>
        <source>Output Y</source>
        <translation>Ausgabe Y</translation>
    </message>
    <message>
        <source>Output Z</source>
        <translation>Ausgabe Z</translation>
    </message>
</context>
</TS>
