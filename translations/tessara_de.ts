<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CellFiles</name>
    <message>
        <source>Some cell files could not be read in full. The window shows what was read; entries not read are 0.</source>
        <translation>Einige Zelldateien konnten nicht vollständig gelesen werden. Das Fenster zeigt, was gelesen wurde; nicht gelesene Einträge sind 0.</translation>
    </message>
    <message>
        <source>Tessara: cell files</source>
        <translation>Tessara: Zelldateien</translation>
    </message>
    <message>
        <source>%1:%2: expected an integer, found %3</source>
        <translation>%1:%2: ganze Zahl erwartet, gefunden: %3</translation>
    </message>
    <message>
        <source>%1:%2: integer out of range: %3</source>
        <translation>%1:%2: ganze Zahl außerhalb des Bereichs: %3</translation>
    </message>
    <message>
        <source>%1:%2: cannot open: %3</source>
        <translation>%1:%2: kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>%1:%2: cannot read: %3</source>
        <translation>%1:%2: kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1:%2: no data after %3</source>
        <translation>%1:%2: keine Daten nach %3</translation>
    </message>
    <message>
        <source>%1:%2: no integer after %3</source>
        <translation>%1:%2: keine ganze Zahl nach %3</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: only %n of %4 integers after %5</source>
        <translation>
            <numerusform>%1:%2: nur %n von %4 ganzen Zahlen nach %5</numerusform>
            <numerusform>%1:%2: nur %n von %4 ganzen Zahlen nach %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: ended after %n of %4 integers</source>
        <translation>
            <numerusform>%1:%2: endet nach %n von %4 ganzen Zahlen</numerusform>
            <numerusform>%1:%2: endet nach %n von %4 ganzen Zahlen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot open: %3</source>
        <translation>%1: kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>%1: cannot read: %3</source>
        <translation>%1: kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1: no data after %3</source>
        <translation>%1: keine Daten nach %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: ended after %n of %4 integers</source>
        <translation>
            <numerusform>%1: endet nach %n von %4 ganzen Zahlen</numerusform>
            <numerusform>%1: endet nach %n von %4 ganzen Zahlen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2: no integer in %3</source>
        <translation>%1:%2: keine ganze Zahl in %3</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: only %n of %4 integers in %5</source>
        <translation>
            <numerusform>%1:%2: nur %n von %4 ganzen Zahlen in %5</numerusform>
            <numerusform>%1:%2: nur %n von %4 ganzen Zahlen in %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the first %n bytes</source>
        <translation>
            <numerusform>dem ersten %n Byte</numerusform>
            <numerusform>den ersten %n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the first %n KiB</source>
        <translation>
            <numerusform>dem ersten %n KiB</numerusform>
            <numerusform>den ersten %n KiB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the first %n MiB</source>
        <translation>
            <numerusform>dem ersten %n MiB</numerusform>
            <numerusform>den ersten %n MiB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n ms</numerusform>
            <numerusform>%n ms</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;...</source>
        <translation>„%1“…</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>ChannelMap</name>
    <message>
        <source>Cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>No channel from 1 to 19 fits cell %1</source>
        <translation>Kein Kanal von 1 bis 19 passt zu Zelle %1</translation>
    </message>
    <message>
        <source>No channel from 1 to 19 fits cells %1</source>
        <translation>Kein Kanal von 1 bis 19 passt zu den Zellen %1</translation>
    </message>
    <message>
        <source>Channel Assignment Problem: One channel per cell</source>
        <translation>Kanalzuweisung: ein Kanal pro Zelle</translation>
    </message>
    <message>
        <source>Adjacency matrix</source>
        <translation>Adjazenzmatrix</translation>
    </message>
    <message>
        <source>Co-Channel matrix</source>
        <translation>Gleichkanalmatrix</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>Cell %1: channel %2</source>
        <translation>Zelle %1: Kanal %2</translation>
    </message>
    <message>
        <source>Cell %1: no channel from 1 to 19 fits, shown as %2</source>
        <translation>Zelle %1: kein Kanal von 1 bis 19 passt, angezeigt als %2</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Reads the cell files tessaraAdj.in (adjacency), tessaraCoc.in (co-channel
cells) and tessaraHome.in (where each channel is written) from the current
directory.
</source>
        <translation>Liest die Zelldateien tessaraAdj.in (Adjazenz), tessaraCoc.in
(Gleichkanalzellen) und tessaraHome.in (wo jeder Kanal steht) aus dem aktuellen
Verzeichnis.
</translation>
    </message>
</context>
</TS>
