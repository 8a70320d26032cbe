<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>Die Datei „%1“ mit Messwerten gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei mit Messwerten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ mit Messwerten lässt sich nicht lesen (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Messwerte in „%1“ wurden nicht übernommen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazu ein weiterer Fehler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazu %1 weitere Fehler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält keine Messwerte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: erwartet wird eine Zahl mit höchstens zwei Nachkommastellen, etwa %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: erwartet wird eine ganze Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: möglich sind %3 und %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert „%1“ für --%2 liegt nicht im Bereich von %3 bis %4%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „%1“ gibt es nicht; „koaxring --help“ zeigt alle Optionen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Option „%1“ fehlt der Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „%1“ nimmt keinen Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetfeld zweier koaxialer Kreisspulen.

Ohne Argumente öffnet koaxring sein Fenster. Mit --export DATEI schreibt es
ohne Fenster und ohne Bildschirm das Bild (.png; .svg und .pdf als
Vektorgrafik) oder die Messwerte der Feldstärke-Ansicht oder des
Fadenstrahlrohrs (.csv), genau so, wie das Fenster sie für dieselben
Einstellungen macht; die Feldlinien werden dafür zu Ende gezeichnet. Nicht
angegebene Einstellungen stehen auf ihren Startwerten. Zahlen nehmen Komma
oder Punkt (1,25 oder 1.25). Ohne --ansicht gilt für .csv die
Feldstärke-Ansicht, sonst der Feldlinienverlauf.

Mit --video DATEI schreibt es den Lauf des Abstands von --von bis --bis
(Start 0 bis 4 Radien) als Video: .mp4 (H.264) oder .webp (animiert,
verlustfrei), --bilder Bilder (Start 201), --bildrate je Sekunde (Start
25); jedes Bild ist das Bild der Ansicht für seinen Abstand mit den
übrigen Einstellungen und der Bildunterschrift.

Exit-Status: 0 bei Erfolg, 1 wenn die Datei nicht geschrieben werden konnte,
2 bei einer unbekannten Option oder einem ungültigen Wert; der Grund steht
dann in einem Satz auf der Standardfehlerausgabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibt das Bild oder die Messwerte in DATEI, ohne Fenster; die Endung wählt das Format: .png, .svg, .pdf oder .csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liest die Einstellungen aus DATEI (gespeichert mit „Einstellungen speichern …“); die übrigen Optionen gelten darüber.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibt den Lauf des Abstands als Video in DATEI, ohne Fenster; die Endung wählt das Format: .mp4 oder .webp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: der Abstand des ersten Bildes in Radien, %1 bis %2 (Start %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADIEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: der Abstand des letzten Bildes in Radien, %1 bis %2 (Start %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: die Zahl der Bilder, %1 bis %2 (Start %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: Bilder je Sekunde, %1 bis %2 (Start %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Argument „%1“ gehört zu keiner Option; die Datei steht hinter --export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „--%1“ wirkt nur zusammen mit --video DATEI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „--%1“ wirkt nur zusammen mit --export DATEI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Optionen --export und --video schreiben je eine Datei; bitte nur eine von beiden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinter --video fehlt der Name der Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinter --export fehlt der Name der Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Endung der Datei „%1“ ist unbekannt: möglich sind .mp4 und .webp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Endung der Datei „%1“ ist unbekannt: möglich sind .png, .svg, .pdf und .csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nicht mit --video: den Abstand geben dort --von und --bis an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --farbskala wirkt nur zusammen mit --farbkarte oder --nur-farbkarte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte (.csv) gibt es nur in den Ansichten feldstaerke und fadenstrahlrohr, nicht im Feldlinienverlauf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in den Ansichten %1 und %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in der Ansicht %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nur %2, hier ist es die Ansicht %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Optionen --%1 und --%2 geben dasselbe an; bitte nur eine von beiden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: Bild %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Video wurde abgebrochen; es wurde keine Datei geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: erwartet werden bis zu %3 Zahlen mit höchstens zwei Nachkommastellen, durch / getrennt, etwa %4/%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprache aller Texte: de (Deutsch) oder en (English); ohne die Option die zuletzt im Fenster gewählte, sonst Deutsch. Allein öffnet sie das Fenster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --sprache allein öffnet das Fenster; auf der Kommandozeile wirkt sie zusammen mit --export, --video oder --help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|B| in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waagerecht in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>senkrecht in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x in R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B linke Spule in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B rechte Spule in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B beide Spulen in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B axial in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B radial in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B gemessen in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔB in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Modell in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.

Datei: %1

Die Endung „.%2“ ist kein Bildformat, das gespeichert werden kann: möglich sind „.png“, „.svg“ und „.pdf“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die schon vorhandene Datei dieses Namens ist unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Datei angelegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Datei: %2

%3

%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner, sondern eine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In den Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Schreiben trat ein Fehler auf: Der Datenträger ist voll (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Ordner „%1“ lässt sich keine Datei anlegen (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Schreiben trat ein Fehler auf (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Hinweis:                                    Die Startpunkte der Feldlinien liegen  in der Mitte zwischen den beiden Spulen und sind äquidistant angeordnet.            Die Graustufen geben die Stärke des Magnetfeldes an.</source>
        <extracomment>The runs of spaces are part of the text: in the word-wrapped label they push &quot;Die Startpunkte&quot; and &quot;Die Graustufen&quot; onto new lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koaxring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldlinienbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte der Feldlinien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius R in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windungszahl n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromstärke I in A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnet. Flussdichte zwischen den Spulen (x=0) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldlinienverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphik in die Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand = Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Spulen:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mal Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messlinie zurück auf die Achse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Spulen einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messlinie verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius R einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windungszahl n einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromstärke I einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Messlinie von der Achse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetische Flussdichte zwischen den Spulen (x=0) in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichenfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldlinienbild oder Feldstärke längs der Messlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwei gleichsinnig vom Strom I durchflossene Kreisspulen mit dem Radius R im Abstand R; ihre Mittelpunkte P und Q liegen auf der gemeinsamen Achse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasurementTexts</name>
    <message>
        <source>1 Wert statt zwei oder drei (x in cm, B in mT, ΔB in mT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Werte statt zwei oder drei (x in cm, B in mT, ΔB in mT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine endliche Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 cm liegt außerhalb des gezeichneten Bereichs von %2 bis %3 cm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B = %1 mT ist negativ; bitte den Betrag von B eintragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔB = %1 mT ist negativ; bitte die Unsicherheit ohne Vorzeichen eintragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen mit Messwerten; diese und die folgenden Zeilen wurden nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der eingefügte Text ist größer als 1 MiB und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 MiB und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der eingefügte Text ist in UTF-16 geschrieben und wurde nicht gelesen; bitte als CSV in UTF-8 speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist in UTF-16 geschrieben und wurde nicht gelesen; bitte als CSV in UTF-8 speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der eingefügte Text enthält ein Nullbyte; er ist kein Text und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullbyte; sie ist keine Textdatei und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der eingefügte Text enthält ein Steuerzeichen; er ist kein Text und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält ein Steuerzeichen; sie ist keine Textdatei und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der eingefügte Text ist kein UTF-8-Text und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein UTF-8-Text und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der eingefügte Text ist eine Feldstärkekurve (aus „Messwerte speichern“ oder „Messwerte kopieren“), keine Messreihe; er wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist eine Feldstärkekurve (aus „Messwerte speichern“ oder „Messwerte kopieren“), keine Messreihe; sie wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFileTexts</name>
    <message>
        <source>Das Feld %1 fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 muss true oder false sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 muss eine ganze Zahl sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 ist %2, möglich sind %3 bis %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 muss eine Zahl sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 ist %2, möglich sind Werte ab %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 muss eines der Wörter %2 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 hat das unbekannte Wort „%2“, möglich sind %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 muss eine Liste sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld „%1“ hat %2 Messwerte, höchstens %3 sind möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im %1. Messwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der %1. Messwert im Feld „%2“ muss ein Objekt mit „%3“, „%4“ und „%5“ sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Objekt endet nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Doppelpunkt fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Liste endet nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Komma fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein ungültiger Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei endet mitten in einer Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine ungültige Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein ungültiges Escape-Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein gültiges UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Text endet nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Objekt wurde erwartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weitere Zeichen nach dem Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld „%1“ muss eine Liste von %2 Abständen sein (null für ein leeres Feld).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ an der %2. Stelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON: %1 (bei Byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält kein JSON-Objekt mit Einstellungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei hat das Format %1 (von Koaxring %2); diese Version liest Format %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei hat das Format %1; diese Version liest Format %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 muss ein Text sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei mit Einstellungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht lesen (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als %2 MiB, keine Datei mit Einstellungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen aus „%1“ wurden nicht übernommen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>ANSICHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ansicht: feldlinien (Feldlinienverlauf, Start), feldstaerke (Feldstärke) oder fadenstrahlrohr (Fadenstrahlrohr).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fadenstrahlrohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldlinien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADIEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Spulen in Radien, %1 bis %2, höchstens zwei Nachkommastellen (Start %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STELLUNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Abstand als Stellung des Schiebereglers, 0 bis 400 (Hundertstel Radius).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Spulen %1 R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICHTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte der Feldlinien: niedrig, mittel (Start) oder hoch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liniendichte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldlinien in Graustufen nach der Feldstärke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FARBE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundfarbe: weiss (Start) oder schwarz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkarte: |B| als Farben unter den Feldlinien, mit Farbskala in mT; mit .csv die Werte an jedem 10. Pixel (x in cm; y in cm; |B| in mT). Radius, Windungszahl und Stromstärke gelten dann auch hier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Farbkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 |B| %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logarithmisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKALA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala der Farbkarte: logarithmisch (Start) oder linear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Farbkarte ohne die Feldlinien (schließt --farbkarte ein).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: Abstand der Messlinie von der Achse in Radien, %1 bis %2, positiv oberhalb der Achse (Start %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Messlinie als Stellung ihres Schiebereglers, 10 (oben) bis 194 (unten), 102 ist die Achse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messlinie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Messlinie von der Achse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke und Fadenstrahlrohr: Radius R der Spulen in cm, 5 bis 30 (Start 20).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R = %1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke und Fadenstrahlrohr: Windungszahl n jeder Spule, 50 bis 400 (Start 154).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windungszahl n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMPERE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke und Fadenstrahlrohr: Stromstärke I in A, %1 bis %2, höchstens zwei Nachkommastellen (Start %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I = %1 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromstärke I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B = %1 mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flussdichte zwischen den Spulen (x=0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: dazu die axiale und die radiale Komponente des Felds beider Spulen als Kurven mit Vorzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Komponenten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verglichen mit %1 R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verglichene Abstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Messwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOLT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fadenstrahlrohr: Beschleunigungsspannung U in V, 50 bis 300 (Start 100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschleunigungsspannung U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flussdichte in der Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmesser (homogenes Feld)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trifft das Glas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schließt sich nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine: die Kanone sitzt auf dem Draht der Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmesser der Bahn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höchster Punkt der Bahn über der Kanone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fadenstrahlrohr: der gemessene Durchmesser der Bahn in cm, %1 bis %2, höchstens zwei Nachkommastellen; die Datei nennt e/m daraus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemessener Durchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e/m aus dem gemessenen Durchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung vom anerkannten Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SINN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom in der rechten Spule: gleichsinnig (wie in der linken, Start) oder gegensinnig (Gradientenfeld).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom rechts gegensinnig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom in der rechten Spule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gegensinnig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtungspfeile auf den Feldlinien und die Stromrichtung an den Spulen (Punkt: aus der Zeichenebene heraus, Kreuz: hinein).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtungspfeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G = %1 mT/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldgradient in der Mitte (x=0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achsen beschriften: im Feldlinienverlauf Skalen in Radien und cm, in der Feldstärke-Ansicht Zahlen in mT, die x-Achse in Radien und cm und eine Legende.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achsen beschriftet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: eine feste mT-Skala für jeden Radius, jede Windungszahl und jede Stromstärke (schließt --achsen-beschriften ein).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feste Skala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicke Linien: Feldlinien, Kurven und der Elektronenstrahl 2 Pixel breit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dicke Linien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homogenitätsbereich: Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % vom Wert in der Mitte abweicht (gegensinnig: der Feldgradient).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homogenitätsbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-%-Bereich des Gradienten (längs / quer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-%-Bereich (längs / quer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±%1 / ±%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: die Kurve beider Spulen auch für die verglichenen Abstände (Start %1 und %2 Radien).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: bis zu drei verglichene Abstände in Radien, je %1 bis %2, durch / getrennt, etwa %3/%4 (schließt --abstaende-vergleichen ein).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: zeichnet die Messwerte aus DATEI (CSV oder Text: x in cm, B in mT, ΔB in mT) über die Kurven und fügt sie einer .csv-Datei an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne die Bilder der Spulen im Feldlinienverlauf und in der Feldstärke-Ansicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Spulen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrengthLabels</name>
    <message>
        <source>B in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linke Spule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beide Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechte Spule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beide, d = %1 R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B axial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TubeTexts</name>
    <message>
        <source>Bei entgegengesetzten Strömen zeigt das Feld in der Mittelebene von der Achse weg: Es liegt in der Ebene des Strahls und lenkt die Elektronen aus ihr heraus, daher gibt es keine Kreisbahn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Spulen gehen durch den Glaskolben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Elektronenkanone sitzt auf ihrem Draht, daher gibt es keinen Strahl.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoTexts</name>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Datei: %2

Die Endung „.%3“ ist kein Videoformat, das gespeichert werden kann: möglich sind „.mp4“ und „.webp“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kodierer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Modul für MP4 ließ sich nicht laden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Modul für MP4 passt nicht zu diesem Programm: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::BeamTubeGroup</name>
    <message>
        <source>Fadenstrahlrohr zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt das Fadenstrahlrohr zwischen den Spulen, entlang der Achse gesehen, mit dem Elektronenstrahl im Feld der Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschleunigungsspannung U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige des Fadenstrahlrohrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gemessener Durchmesser D in cm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gemessener Durchmesser D in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Durchmesser D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e/m aus dem gemessenen Durchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschleunigungsspannung
U = %1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U = %1 V
B (Mitte) = %2 mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
homogenes Feld:
r = %1 cm, D = %2 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Bahn: D = %1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Bahn: trifft das Glas,
höchster Punkt %1 cm über der Kanone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Bahn: schließt sich nicht,
höchster Punkt %1 cm über der Kanone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Bahn: keine, die Kanone sitzt
auf dem Draht der Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e/m: ohne Kreisbahn kein Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e/m = 8 U / (B² D²):
den gemessenen Durchmesser eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e/m = 8 U / (B² D²)
= %1
anerkannt (CODATA 2018):
%2
Abweichung: %3 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::CoilsGroup</name>
    <message>
        <source>Richtungspfeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfeile in Feldrichtung auf den Feldlinien und die Stromrichtung an den Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom in der rechten Spule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gleichsinnig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Strom in der rechten Spule fließt wie in der linken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gegensinnig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Strom in der rechten Spule fließt umgekehrt: die Felder heben sich in der Mitte auf und wachsen von dort linear an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand = √3 · Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Abstand, bei dem der Feldgradient der gegensinnigen Spulen am gleichmäßigsten ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis zur Stromrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldgradient in der Mitte (x=0) in mT/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt: Strom aus der Zeichenebene heraus, Kreuz: hinein (technische Stromrichtung). Linke Spule: oben Punkt, unten Kreuz; ihr Feld zeigt in der Mitte nach rechts. %1 Feld und Strom folgen der Rechte-Hand-Regel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechte Spule: oben Kreuz, unten Punkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechte Spule: ebenso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G = |dB/dx|
%1 mT/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spulen zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilder der Spulen in der Zeichnung; ohne sie sieht man die Feldlinien auch dort, wo sie durch die Windungen gehen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::ColourMapOptions</name>
    <message>
        <source>Farbkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Flussdichte |B| als Farben unter den Feldlinien, mit Farbskala in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logarithmisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Zehnerpotenz von |B| gleich viele Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleiche Schritte von |B| gleich viele Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Farbkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Farbkarte ohne die Feldlinien</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::DisplayOptions</name>
    <message>
        <source>Achsen beschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahlen in mT an der Skala, x-Achse in Radien und cm, Legende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feste Skala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine mT-Skala für jeden Radius, jede Windungszahl und jede Stromstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dicke Linien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldlinien und Kurven mehrere Pixel breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präsentation (F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ganze Fenster bildschirmfüllend vergrößert; Esc beendet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::DrawingOptions</name>
    <message>
        <source>sofort neu zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnet die Feldlinien bei jeder Änderung des Abstands sofort neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>langsam zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Feldlinien wachsen langsam, Schritt für Schritt; „Zeichnen“ während des Zeichnens zeichnet das Bild schnell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::ExportActions</name>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koaxring-Einstellungen (*.koaxring)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeichenfläche als PNG-, SVG- oder PDF-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeichenfläche mit den Einstellungen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Feldstärke längs der Messlinie als Tabelle in die Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Feldstärke längs der Messlinie als CSV-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphik in die Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Drucker „%1“ hat den Auftrag nicht angenommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedruckt werden.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen öffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen, die Messwerte eingeschlossen, in einer Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen aus einer gespeicherten Datei übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::ExtrasPanel</name>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::HelpWindow</name>
    <message>
        <source>Koaxring – Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen (Strg+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen in der Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voriger Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voriger Treffer (Umschalt+Eingabe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster Treffer (Eingabe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treffer %1 von %2, wieder von vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treffer %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::LabGroup</name>
    <message>
        <source>Messwerttabelle …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet die Tabelle der Messwerte: x in cm, B in mT, ΔB in mT, mit dem Wert des Modells und der Abweichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komponenten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die axiale und die radiale Komponente des Felds längs der Messlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstände vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kurve beider Spulen auch für die Abstände darunter, in Radien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verglichener Abstand %1 in Radien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Abstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Messwert, in der Ansicht Feldstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Messwerte, in der Ansicht Feldstärke</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::LanguageChoice</name>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprache der Texte; sie gilt ab dem nächsten Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis zur Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wahl ließ sich nicht speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::MeasurementTable</name>
    <message>
        <source>Messreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x
in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B
in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±ΔB
in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modell
in mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abwei-
chung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise zu den Messwerten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>öffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x längs der Messlinie von der Mitte aus (positiv zur rechten Spule), B als Betrag. Aus einer Tabellenkalkulation mit Strg+V einfügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Modell: %1 mT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: keine Messwerte gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 Messwert übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Messwerte übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle enthält schon 1 Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle enthält schon %1 Zeilen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Messwerte aus „%1“ sie ersetzen oder hinter ihnen angehängt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält 1 Messwert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält %1 Messwerte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Zeile der Datei lässt sich nicht übernehmen; sie wird unter der Tabelle genannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Zeilen der Datei lassen sich nicht übernehmen; sie werden unter der Tabelle genannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„Ersetzen“ entfernt die Zeilen der Tabelle, auch die mit Fehlern. „Anhängen“ behält sie und setzt die Messwerte der Datei dahinter. „Abbrechen“ lässt die Tabelle, wie sie ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anhängen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ wurde nicht geöffnet; die Tabelle ist unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messreihe speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Messreihe konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeilen mit Fehlern wurden nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messreihe öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::MeasuringAids</name>
    <message>
        <source>Feldmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Flussdichte an der Stelle der Maus in der Zeichenfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige des Feldmessers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homogenitätsbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % vom Wert in der Mitte abweicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdehnung des 1-%-Bereichs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lehrbuchwert und Wert des Programms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linien, auf denen der Feldgradient dBx/dx um 1 %, 5 % und 10 % vom Wert in der Mitte abweicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 R = %2 cm
y = %3 R = %4 cm
|B| = %5
axial: %6
radial: %7
Richtung: %8°
R = %9 cm, n = %10, I = %11 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Feld: die Spulen liegen aufeinander.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 % (Gradient): ±%1 R längs, ±%2 R quer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %: ±%1 R längs, ±%2 R quer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lehrbuchwert (d = R):
B0 = (4/5)^(3/2) μ0 n I / R
   = %1
Programm (Mitte): %2
Differenz: %3 %
k = B/I = %4 mT/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Formel B0 = (4/5)^(3/2) μ0 n I / R gilt nur für d = R.
Programm (Mitte): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lehrbuchwert (gegensinnig):
G = 3 μ0 n I R² h / (R² + h²)^(5/2), h = d/2
   = %1 mT/m
Programm: %2 mT/m
Differenz: %3 %
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d = √3 R: G am gleichmäßigsten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am gleichmäßigsten ist G bei d = √3 R.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::TForm1</name>
    <message>
        <source>Der Radius R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Windungszahl n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stromstärke I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild und Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messhilfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fadenstrahlrohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet die Hilfe: jedes Bedienelement und die Physik dahinter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::TypedNumberField</name>
    <message>
        <source>Hinweis zu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reicht von %2 bis %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lässt sich nicht einstellen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerundet auf %1, in Schritten von %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::VideoDialog</name>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animiertes WebP-Bild (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Abstand der Spulen läuft vom ersten bis zum letzten Bild gleichmäßig; jedes Bild zeigt die Ansicht mit allen Einstellungen und darunter die Bildunterschrift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand am Anfang:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand am Ende:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Bilder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder je Sekunde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Endung wählt das Format: .mp4 (H.264, für Präsentationen und Browser) oder .webp (animiertes Bild, verlustfrei).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchsuchen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>koax::VideoExport</name>
    <message>
        <source>Video speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Lauf des Abstands der Spulen als MP4-Video oder animiertes WebP-Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild %1 von %2 gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt), daher kann sich das Fenster nicht öffnen; ohne Fenster schreibt „koaxring --export DATEI“ Bilder und Messwerte.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
