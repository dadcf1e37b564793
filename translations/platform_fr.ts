<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CWinApp</name>
    <message>
        <source>cannot write the settings to %1</source>
        <translation>impossible d&apos;écrire les réglages dans %1</translation>
    </message>
    <message>
        <source>cannot write the settings to %1: %2</source>
        <translation>impossible d&apos;écrire les réglages dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file: it is neither read nor written, and the defaults are used</source>
        <translation>le fichier de réglages %1 n&apos;est pas un fichier ordinaire&#xa0;: il n&apos;est ni lu ni écrit, et les réglages par défaut s&apos;appliquent</translation>
    </message>
    <message>
        <source>the settings were not written to %1: another instance has been writing them for 5 seconds</source>
        <translation>les réglages n&apos;ont pas été écrits dans %1&#xa0;: une autre instance les écrit depuis 5 secondes</translation>
    </message>
    <message>
        <source>the settings file %1 is larger than 1 MiB: it is neither read nor written, and the defaults are used</source>
        <translation>le fichier de réglages %1 dépasse 1 Mio&#xa0;: il n&apos;est ni lu ni écrit, et les réglages par défaut s&apos;appliquent</translation>
    </message>
    <message>
        <source>no home folder is known: the settings are neither read nor written, and the defaults are used</source>
        <translation>aucun dossier personnel n&apos;est connu&#xa0;: les réglages ne sont ni lus ni écrits, et les réglages par défaut s&apos;appliquent</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>(WAYLAND_DISPLAY is empty)</source>
        <translation>(WAYLAND_DISPLAY est vide)</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>impossible de se connecter à l&apos;écran X %1</translation>
    </message>
    <message>
        <source>(DISPLAY is not set)</source>
        <translation>(DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>cannot use the Wayland display %1: Qt&apos;s Wayland platform plugin (Debian package qt6-wayland) is not installed</source>
        <translation>impossible d&apos;utiliser l&apos;écran Wayland %1&#xa0;: le greffon de plate-forme Wayland de Qt (paquet Debian qt6-wayland) n&apos;est pas installé</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>impossible de se connecter à l&apos;écran Wayland %1</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot;</source>
        <translation>Qt n&apos;a pas de greffon de plate-forme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM names no platform</source>
        <translation>QT_QPA_PLATFORM ne nomme aucune plate-forme</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>No program is reading from this pipe</source>
        <translation>Aucun programme ne lit ce tube</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Cannot save the file &quot;%1&quot;:
%2.</source>
        <translation>Impossible d&apos;enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>Le fichier est resté tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du registre système ont été supprimées et le fichier INI (s&apos;il existait) a été effacé.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Les entrées du registre système (ou le fichier INI) n&apos;ont pas toutes été supprimées.</translation>
    </message>
    <message>
        <source>There is no printer to print on, so nothing was printed.</source>
        <translation>Il n&apos;y a aucune imprimante sur laquelle imprimer&#xa0;; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so nothing was printed.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante nommée «&#xa0;%1&#xa0;»&#xa0;; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed:
%2.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>The pages chosen are not in the document, so nothing was printed.</source>
        <translation>Les pages choisies ne sont pas dans le document&#xa0;; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Two Page
&amp;One Page</source>
        <translation>&amp;Deux pages
&amp;Une page</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached, so nothing was printed:
%2.</source>
        <translation>Le serveur d&apos;impression «&#xa0;%1&#xa0;» est injoignable, rien n&apos;a été imprimé&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Waiting for the print server &quot;%1&quot;...</source>
        <translation>En attente du serveur d&apos;impression «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Job %2 went to &quot;%1&quot;, but the print server did not confirm it: it may have printed.</source>
        <translation>La tâche %2 est partie vers «&#xa0;%1&#xa0;», mais le serveur d&apos;impression ne l&apos;a pas confirmée&#xa0;: elle a peut-être été imprimée.</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; did not answer within %2 seconds.</source>
        <translation>Le serveur d&apos;impression «&#xa0;%1&#xa0;» n&apos;a pas répondu dans les %2 secondes.</translation>
    </message>
    <message>
        <source>There is no default printer, so nothing was printed.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut&#xa0;; rien n&apos;a été imprimé.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewBar</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>--screenshot needs a file name, e.g. --screenshot window.png</source>
        <translation>--screenshot demande un nom de fichier, par exemple --screenshot fenetre.png</translation>
    </message>
    <message>
        <source>Usage: %1 [--screenshot FILE.png]%2
  --screenshot FILE.png  render the main window into FILE.png and exit
                         (needs no display)
  --help                 show this help and exit
  --version              show the version and exit
</source>
        <translation>Utilisation&#xa0;: %1 [--screenshot FICHIER.png]%2
  --screenshot FICHIER.png  dessiner la fenêtre principale dans FICHIER.png
                            et quitter (sans écran)
  --help                    afficher cette aide et quitter
  --version                 afficher la version et quitter
</translation>
    </message>
    <message>
        <source>there is no main window to render</source>
        <translation>il n&apos;y a pas de fenêtre principale à dessiner</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>--screenshot needs a run that shows a window</source>
        <translation>--screenshot demande une exécution qui affiche une fenêtre</translation>
    </message>
    <message>
        <source>the display platform %1 cannot start: %2</source>
        <translation>la plate-forme d&apos;affichage %1 ne peut pas démarrer&#xa0;: %2</translation>
    </message>
    <message>
        <source>no screen</source>
        <translation>aucun écran</translation>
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
        <translation>[FICHIER | -p FICHIER |
    -pt FICHIER IMPRIMANTE PILOTE PORT | -Register | -Unregister | -Embedding |
    -Automation | -dde]
  Une option peut aussi commencer par «&#xa0;/&#xa0;», comme dans /p&#xa0;; les autres
  arguments qui commencent par «&#xa0;/&#xa0;» sont des noms de fichier. Les arguments
  qui ne sont pas des options comptent par leur position, même vides.
  -p et -pt impriment FICHIER et terminent, sans afficher de fenêtre. -pt
  imprime sur la file IMPRIMANTE du serveur d&apos;impression dès qu&apos;elle existe,
  quoi que dise PORT. Seulement s&apos;il n&apos;y en a pas, IMPRIMANTE «&#xa0;PDF&#xa0;» ou un
  PORT qui finit par «&#xa0;.pdf&#xa0;» écrit un fichier PDF&#xa0;: PORT, sinon FICHIER.pdf
  (le nom de FICHIER suivi de «&#xa0;.pdf&#xa0;»). Une tâche qui ne peut pas être créée,
  ou un serveur d&apos;impression qui ne répond pas dans les 30 secondes, est
  signalé sur la sortie d&apos;erreur standard, et le code de sortie est 1.
  -Register et -Unregister n&apos;affichent pas de fenêtre non plus.</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a desktop, or render the window to a picture with: %1 --screenshot FILE.png</source>
        <translation>pas d&apos;écran (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)&#xa0;; lancez-le sur un bureau, ou dessinez la fenêtre dans une image avec&#xa0;: %1 --screenshot FICHIER.png</translation>
    </message>
</context>
</TS>
