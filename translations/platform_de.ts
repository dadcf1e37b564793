<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CWinApp</name>
    <message>
        <source>cannot write the settings to %1</source>
        <translation>die Einstellungen können nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write the settings to %1: %2</source>
        <translation>die Einstellungen können nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file: it is neither read nor written, and the defaults are used</source>
        <translation>die Einstellungsdatei %1 ist keine gewöhnliche Datei: sie wird weder gelesen noch geschrieben, und es gelten die Voreinstellungen</translation>
    </message>
    <message>
        <source>the settings were not written to %1: another instance has been writing them for 5 seconds</source>
        <translation>die Einstellungen wurden nicht nach %1 geschrieben: eine andere Instanz schreibt sie seit 5 Sekunden</translation>
    </message>
    <message>
        <source>the settings file %1 is larger than 1 MiB: it is neither read nor written, and the defaults are used</source>
        <translation>die Einstellungsdatei %1 ist größer als 1 MiB: sie wird weder gelesen noch geschrieben, und es gelten die Voreinstellungen</translation>
    </message>
    <message>
        <source>no home folder is known: the settings are neither read nor written, and the defaults are used</source>
        <translation>kein Benutzerordner ist bekannt: die Einstellungen werden weder gelesen noch geschrieben, und es gelten die Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>(WAYLAND_DISPLAY is empty)</source>
        <translation>(WAYLAND_DISPLAY ist leer)</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>keine Verbindung zur X-Anzeige %1</translation>
    </message>
    <message>
        <source>(DISPLAY is not set)</source>
        <translation>(DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot use the Wayland display %1: Qt&apos;s Wayland platform plugin (Debian package qt6-wayland) is not installed</source>
        <translation>die Wayland-Anzeige %1 ist nicht nutzbar: Qts Wayland-Plattform-Plugin (Debian-Paket qt6-wayland) ist nicht installiert</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>keine Verbindung zur Wayland-Anzeige %1</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot;</source>
        <translation>Qt hat kein Plattform-Plugin „%1“</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM names no platform</source>
        <translation>QT_QPA_PLATFORM nennt keine Plattform</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>No program is reading from this pipe</source>
        <translation>Kein Programm liest aus dieser Pipe</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;:
%2.</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden:
%2.</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>Die Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge in der Systemregistrierung wurden entfernt und die INI-Datei (falls vorhanden) wurde gelöscht.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Nicht alle Einträge der Systemregistrierung (oder der INI-Datei) wurden entfernt.</translation>
    </message>
    <message>
        <source>There is no printer to print on, so nothing was printed.</source>
        <translation>Es gibt keinen Drucker, auf dem gedruckt werden kann; es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so nothing was printed.</source>
        <translation>Es gibt keinen Drucker namens „%1“; es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation>Das Drucken auf „%1“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed:
%2.</source>
        <translation>Das Drucken auf „%1“ ist fehlgeschlagen:
%2.</translation>
    </message>
    <message>
        <source>The pages chosen are not in the document, so nothing was printed.</source>
        <translation>Die gewählten Seiten sind nicht im Dokument; es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page
&amp;One Page</source>
        <translation>&amp;Zwei Seiten
&amp;Eine Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached, so nothing was printed:
%2.</source>
        <translation>Der Druckserver „%1“ ist nicht erreichbar; es wurde nichts gedruckt:
%2.</translation>
    </message>
    <message>
        <source>Waiting for the print server &quot;%1&quot;...</source>
        <translation>Warten auf den Druckserver „%1“ …</translation>
    </message>
    <message>
        <source>Job %2 went to &quot;%1&quot;, but the print server did not confirm it: it may have printed.</source>
        <translation>Auftrag %2 ging an „%1“, aber der Druckserver hat ihn nicht bestätigt: Er wurde vielleicht gedruckt.</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; did not answer within %2 seconds.</source>
        <translation>Der Druckserver „%1“ hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>There is no default printer, so nothing was printed.</source>
        <translation>Es gibt keinen Standarddrucker; es wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewBar</name>
    <message>
        <source>Print preview</source>
        <translation>Seitenansicht</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>--screenshot needs a file name, e.g. --screenshot window.png</source>
        <translation>--screenshot braucht einen Dateinamen, z. B. --screenshot fenster.png</translation>
    </message>
    <message>
        <source>Usage: %1 [--screenshot FILE.png]%2
  --screenshot FILE.png  render the main window into FILE.png and exit
                         (needs no display)
  --help                 show this help and exit
  --version              show the version and exit
</source>
        <translation>Aufruf: %1 [--screenshot DATEI.png]%2
  --screenshot DATEI.png  das Hauptfenster in DATEI.png zeichnen und beenden
                          (braucht keine Anzeige)
  --help                  diese Hilfe zeigen und beenden
  --version               die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>there is no main window to render</source>
        <translation>es gibt kein Hauptfenster zum Zeichnen</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--screenshot needs a run that shows a window</source>
        <translation>--screenshot braucht einen Aufruf, der ein Fenster zeigt</translation>
    </message>
    <message>
        <source>the display platform %1 cannot start: %2</source>
        <translation>die Anzeigeplattform %1 kann nicht starten: %2</translation>
    </message>
    <message>
        <source>no screen</source>
        <translation>kein Bildschirm</translation>
    </message>
    <message>
        <source>[FILE | -p FILE |
    -pt FILE PRINTER DRIVER PORT | -Register | -Unregister | -Embedding |
    -Automation | -dde]
  A switch may also begin with &quot;/&quot;, as in /p; other arguments that begin
  with &quot;/&quot; are file names. Arguments that are not switches count by
  position, an empty one too.
  -p and -pt print FILE and end, showing no window. -pt prints on the print
  server&apos;s queue PRINTER whenever there is one, whatever PORT says. Only when
  there is none, PRINTER &quot;PDF&quot; or a PORT ending in &quot;.pdf&quot; writes a PDF file:
  PORT, or else FILE.pdf (FILE&apos;s name with &quot;.pdf&quot; added). A job that cannot
  be made, or a print server that does not answer within 30 seconds, is
  reported on standard error, and the exit status is 1.
  -Register and -Unregister show no window either.</source>
        <translation>[DATEI | -p DATEI |
    -pt DATEI DRUCKER TREIBER ANSCHLUSS | -Register | -Unregister | -Embedding |
    -Automation | -dde]
  Ein Schalter darf auch mit „/“ beginnen, wie in /p; andere Argumente, die
  mit „/“ beginnen, sind Dateinamen. Argumente, die keine Schalter sind,
  zählen nach ihrer Stelle, auch ein leeres.
  -p und -pt drucken DATEI und enden, ohne ein Fenster zu zeigen. -pt druckt
  auf der Warteschlange DRUCKER des Druckservers, wann immer es sie gibt, was
  ANSCHLUSS auch sagt. Nur wenn es keine gibt, schreibt DRUCKER „PDF“ oder ein
  ANSCHLUSS, der auf „.pdf“ endet, eine PDF-Datei: ANSCHLUSS, sonst DATEI.pdf
  (der Name von DATEI mit angehängtem „.pdf“). Ein Auftrag, der nicht erstellt
  werden kann, oder ein Druckserver, der nicht innerhalb von 30 Sekunden
  antwortet, wird auf der Standardfehlerausgabe gemeldet, und der
  Rückgabewert ist 1.
  -Register und -Unregister zeigen ebenfalls kein Fenster.</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a desktop, or render the window to a picture with: %1 --screenshot FILE.png</source>
        <translation>keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); auf einem Desktop starten oder das Fenster in ein Bild zeichnen mit: %1 --screenshot DATEI.png</translation>
    </message>
</context>
</TS>
