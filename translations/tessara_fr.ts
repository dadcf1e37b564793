<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CellFiles</name>
    <message>
        <source>Some cell files could not be read in full. The window shows what was read; entries not read are 0.</source>
        <translation>Certains fichiers de cellules n&apos;ont pas pu être lus en entier. La fenêtre montre ce qui a été lu&#xa0;; les entrées non lues valent 0.</translation>
    </message>
    <message>
        <source>Tessara: cell files</source>
        <translation>Tessara&#xa0;: fichiers de cellules</translation>
    </message>
    <message>
        <source>%1:%2: expected an integer, found %3</source>
        <translation>%1:%2&#xa0;: entier attendu, trouvé&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1:%2: integer out of range: %3</source>
        <translation>%1:%2&#xa0;: entier hors limites&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1:%2: cannot open: %3</source>
        <translation>%1:%2&#xa0;: ouverture impossible&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1:%2: cannot read: %3</source>
        <translation>%1:%2&#xa0;: lecture impossible&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1:%2: no data after %3</source>
        <translation>%1:%2&#xa0;: aucune donnée après %3</translation>
    </message>
    <message>
        <source>%1:%2: no integer after %3</source>
        <translation>%1:%2&#xa0;: aucun entier après %3</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: only %n of %4 integers after %5</source>
        <translation>
            <numerusform>%1:%2&#xa0;: seulement %n entier sur %4 après %5</numerusform>
            <numerusform>%1:%2&#xa0;: seulement %n entiers sur %4 après %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: ended after %n of %4 integers</source>
        <translation>
            <numerusform>%1:%2&#xa0;: se termine après %n entier sur %4</numerusform>
            <numerusform>%1:%2&#xa0;: se termine après %n entiers sur %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot open: %3</source>
        <translation>%1&#xa0;: ouverture impossible&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: cannot read: %3</source>
        <translation>%1&#xa0;: lecture impossible&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: no data after %3</source>
        <translation>%1&#xa0;: aucune donnée après %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: ended after %n of %4 integers</source>
        <translation>
            <numerusform>%1&#xa0;: se termine après %n entier sur %4</numerusform>
            <numerusform>%1&#xa0;: se termine après %n entiers sur %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: no integer in %3</source>
        <translation>%1:%2&#xa0;: aucun entier dans %3</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: only %n of %4 integers in %5</source>
        <translation>
            <numerusform>%1:%2&#xa0;: seulement %n entier sur %4 dans %5</numerusform>
            <numerusform>%1:%2&#xa0;: seulement %n entiers sur %4 dans %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the first %n bytes</source>
        <translation>
            <numerusform>le %n premier octet</numerusform>
            <numerusform>les %n premiers octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the first %n KiB</source>
        <translation>
            <numerusform>le %n premier Kio</numerusform>
            <numerusform>les %n premiers Kio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the first %n MiB</source>
        <translation>
            <numerusform>le %n premier Mio</numerusform>
            <numerusform>les %n premiers Mio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n&#xa0;s</numerusform>
            <numerusform>%n&#xa0;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n&#xa0;ms</numerusform>
            <numerusform>%n&#xa0;ms</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;...</source>
        <translation>«&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ChannelMap</name>
    <message>
        <source>Cell %1</source>
        <translation>Cellule %1</translation>
    </message>
    <message>
        <source>No channel from 1 to 19 fits cell %1</source>
        <translation>Aucun canal de 1 à 19 ne convient à la cellule %1</translation>
    </message>
    <message>
        <source>No channel from 1 to 19 fits cells %1</source>
        <translation>Aucun canal de 1 à 19 ne convient aux cellules %1</translation>
    </message>
    <message>
        <source>Channel Assignment Problem: One channel per cell</source>
        <translation>Affectation des canaux&#xa0;: un canal par cellule</translation>
    </message>
    <message>
        <source>Adjacency matrix</source>
        <translation>Matrice d&apos;adjacence</translation>
    </message>
    <message>
        <source>Co-Channel matrix</source>
        <translation>Matrice co-canal</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>Cell %1: channel %2</source>
        <translation>Cellule %1&#xa0;: canal %2</translation>
    </message>
    <message>
        <source>Cell %1: no channel from 1 to 19 fits, shown as %2</source>
        <translation>Cellule %1&#xa0;: aucun canal de 1 à 19 ne convient, affichée comme %2</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Reads the cell files tessaraAdj.in (adjacency), tessaraCoc.in (co-channel
cells) and tessaraHome.in (where each channel is written) from the current
directory.
</source>
        <translation>Lit les fichiers de cellules tessaraAdj.in (adjacence), tessaraCoc.in
(cellules co-canal) et tessaraHome.in (où chaque canal est écrit) dans le
dossier courant.
</translation>
    </message>
</context>
</TS>
