<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>Die Datei „%1“ mit Messwerten gibt es nicht.</source>
        <translation>The file “%1” of measured values does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei mit Messwerten.</source>
        <translation>“%1” is a folder, not a file of measured values.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ mit Messwerten lässt sich nicht lesen (%2).</source>
        <translation>The file “%1” of measured values cannot be read (%2).</translation>
    </message>
    <message>
        <source>Die Messwerte in „%1“ wurden nicht übernommen: %2</source>
        <translation>The measured values in “%1” were not accepted: %2</translation>
    </message>
    <message>
        <source>Dazu ein weiterer Fehler.</source>
        <translation>And one more error.</translation>
    </message>
    <message>
        <source>Dazu %1 weitere Fehler.</source>
        <translation>And %1 more errors.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält keine Messwerte.</source>
        <translation>The file “%1” holds no measured values.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: erwartet wird eine Zahl mit höchstens zwei Nachkommastellen, etwa %3.</source>
        <translation>“%1” is not a value for --%2: a number with at most two decimals is expected, such as %3.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: erwartet wird eine ganze Zahl.</source>
        <translation>“%1” is not a value for --%2: a whole number is expected.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: möglich sind %3 und %4.</source>
        <translation>“%1” is not a value for --%2: the values are %3 and %4.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ für --%2 liegt nicht im Bereich von %3 bis %4%5.</source>
        <translation>The value “%1” for --%2 is not in the range from %3 to %4%5.</translation>
    </message>
    <message>
        <source>Die Option „%1“ gibt es nicht; „koaxring --help“ zeigt alle Optionen.</source>
        <translation>There is no option “%1”; “koaxring --help” shows all options.</translation>
    </message>
    <message>
        <source>Zur Option „%1“ fehlt der Wert.</source>
        <translation>The option “%1” needs a value.</translation>
    </message>
    <message>
        <source>Die Option „%1“ nimmt keinen Wert.</source>
        <translation>The option “%1” takes no value.</translation>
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
        <translation>Magnetic field of two coaxial circular coils.

Without arguments koaxring opens its window. With --export FILE it writes,
without a window and without a screen, the picture (.png; .svg and .pdf as
vector graphics) or the values of the field-strength view or of the
fine-beam tube (.csv), exactly as the window makes them for the same
settings; the field lines are drawn to the end for it. Settings not given
stay at their start values. Numbers take a comma or a point (1,25 or
1.25). Without --ansicht, .csv means the field-strength view, anything else
the field lines.

With --video FILE it writes the run of the distance from --von to --bis
(start 0 to 4 radii) as a video: .mp4 (H.264) or .webp (animated,
lossless), --bilder frames (start 201), --bildrate per second (start 25);
each frame is the view&apos;s picture for its distance with the other settings
and the caption.

Exit status: 0 on success, 1 if the file could not be written,
2 for an unknown option or an invalid value; the reason is then given
in one sentence on standard error.</translation>
    </message>
    <message>
        <source>Schreibt das Bild oder die Messwerte in DATEI, ohne Fenster; die Endung wählt das Format: .png, .svg, .pdf oder .csv.</source>
        <translation>Writes the picture or the values to FILE, without a window; the extension chooses the format: .png, .svg, .pdf or .csv.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Liest die Einstellungen aus DATEI (gespeichert mit „Einstellungen speichern …“); die übrigen Optionen gelten darüber.</source>
        <translation>Reads the settings from FILE (saved with “Save settings …”); the other options apply over them.</translation>
    </message>
    <message>
        <source>Schreibt den Lauf des Abstands als Video in DATEI, ohne Fenster; die Endung wählt das Format: .mp4 oder .webp.</source>
        <translation>Writes the run of the distance as a video to FILE, without a window; the extension chooses the format: .mp4 or .webp.</translation>
    </message>
    <message>
        <source>Video: der Abstand des ersten Bildes in Radien, %1 bis %2 (Start %1).</source>
        <translation>Video: the distance of the first frame in radii, %1 to %2 (start %1).</translation>
    </message>
    <message>
        <source>RADIEN</source>
        <translation>RADII</translation>
    </message>
    <message>
        <source>Video: der Abstand des letzten Bildes in Radien, %1 bis %2 (Start %2).</source>
        <translation>Video: the distance of the last frame in radii, %1 to %2 (start %2).</translation>
    </message>
    <message>
        <source>Video: die Zahl der Bilder, %1 bis %2 (Start %3).</source>
        <translation>Video: the number of frames, %1 to %2 (start %3).</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>Video: Bilder je Sekunde, %1 bis %2 (Start %3).</source>
        <translation>Video: frames per second, %1 to %2 (start %3).</translation>
    </message>
    <message>
        <source>RATE</source>
        <translation>RATE</translation>
    </message>
    <message>
        <source>Das Argument „%1“ gehört zu keiner Option; die Datei steht hinter --export.</source>
        <translation>The argument “%1” belongs to no option; the file goes after --export.</translation>
    </message>
    <message>
        <source>Die Option „--%1“ wirkt nur zusammen mit --video DATEI.</source>
        <translation>The option “--%1” works only together with --video FILE.</translation>
    </message>
    <message>
        <source>Die Option „--%1“ wirkt nur zusammen mit --export DATEI.</source>
        <translation>The option “--%1” works only together with --export FILE.</translation>
    </message>
    <message>
        <source>Die Optionen --export und --video schreiben je eine Datei; bitte nur eine von beiden.</source>
        <translation>The options --export and --video each write a file; please give only one of them.</translation>
    </message>
    <message>
        <source>Hinter --video fehlt der Name der Datei.</source>
        <translation>The name of the file is missing after --video.</translation>
    </message>
    <message>
        <source>Hinter --export fehlt der Name der Datei.</source>
        <translation>The name of the file is missing after --export.</translation>
    </message>
    <message>
        <source>Die Endung der Datei „%1“ ist unbekannt: möglich sind .mp4 und .webp.</source>
        <translation>The extension of the file “%1” is unknown: the extensions are .mp4 and .webp.</translation>
    </message>
    <message>
        <source>Die Endung der Datei „%1“ ist unbekannt: möglich sind .png, .svg, .pdf und .csv.</source>
        <translation>The extension of the file “%1” is unknown: the extensions are .png, .svg, .pdf and .csv.</translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nicht mit --video: den Abstand geben dort --von und --bis an.</source>
        <translation>The option --%1 does not apply with --video: there --von and --bis give the distance.</translation>
    </message>
    <message>
        <source>Radien</source>
        <translation>radii</translation>
    </message>
    <message>
        <source>Die Option --farbskala wirkt nur zusammen mit --farbkarte oder --nur-farbkarte.</source>
        <translation>The option --farbskala works only together with --farbkarte or --nur-farbkarte.</translation>
    </message>
    <message>
        <source>Messwerte (.csv) gibt es nur in den Ansichten feldstaerke und fadenstrahlrohr, nicht im Feldlinienverlauf.</source>
        <translation>Values (.csv) exist only in the views feldstaerke and fadenstrahlrohr, not in the field-line view.</translation>
    </message>
    <message>
        <source>in den Ansichten %1 und %2</source>
        <translation>in the views %1 and %2</translation>
    </message>
    <message>
        <source>in der Ansicht %1</source>
        <translation>in the view %1</translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nur %2, hier ist es die Ansicht %3.</source>
        <translation>The option --%1 applies only %2; here the view is %3.</translation>
    </message>
    <message>
        <source>Die Optionen --%1 und --%2 geben dasselbe an; bitte nur eine von beiden.</source>
        <translation>The options --%1 and --%2 set the same thing; please give only one of them.</translation>
    </message>
    <message>
        <source>Video: Bild %1 von %2</source>
        <translation>Video: frame %1 of %2</translation>
    </message>
    <message>
        <source>Das Video wurde abgebrochen; es wurde keine Datei geschrieben.</source>
        <translation>The video was cancelled; no file was written.</translation>
    </message>
    <message>
        <source>Die Sprache aller Texte: de (Deutsch) oder en (English); ohne die Option die zuletzt im Fenster gewählte, sonst Deutsch. Allein öffnet sie das Fenster.</source>
        <translation>The language of all texts: de (German) or en (English); without the option the one last chosen in the window, otherwise German. On its own it opens the window.</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Die Option --sprache allein öffnet das Fenster; auf der Kommandozeile wirkt sie zusammen mit --export, --video oder --help.</source>
        <translation>The option --sprache on its own opens the window; on the command line it works together with --export, --video or --help.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert für --%2: erwartet werden bis zu %3 Zahlen mit höchstens zwei Nachkommastellen, durch / getrennt, etwa %4/%5.</source>
        <translation>“%1” is not a value for --%2: up to %3 numbers with at most two decimals are expected, separated by /, such as %4/%5.</translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Save values</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht gespeichert werden.</source>
        <translation>The values could not be saved.</translation>
    </message>
    <message>
        <source>x in cm</source>
        <translation>x in cm</translation>
    </message>
    <message>
        <source>y in cm</source>
        <translation>y in cm</translation>
    </message>
    <message>
        <source>|B| in mT</source>
        <translation>|B| in mT</translation>
    </message>
    <message>
        <source>waagerecht in cm</source>
        <translation>horizontal in cm</translation>
    </message>
    <message>
        <source>senkrecht in cm</source>
        <translation>vertical in cm</translation>
    </message>
    <message>
        <source>x in R</source>
        <translation>x in R</translation>
    </message>
    <message>
        <source>B linke Spule in mT</source>
        <translation>B left coil in mT</translation>
    </message>
    <message>
        <source>B rechte Spule in mT</source>
        <translation>B right coil in mT</translation>
    </message>
    <message>
        <source>B beide Spulen in mT</source>
        <translation>B both coils in mT</translation>
    </message>
    <message>
        <source>B axial in mT</source>
        <translation>B axial in mT</translation>
    </message>
    <message>
        <source>B radial in mT</source>
        <translation>B radial in mT</translation>
    </message>
    <message>
        <source>B gemessen in mT</source>
        <translation>B measured in mT</translation>
    </message>
    <message>
        <source>ΔB in mT</source>
        <translation>ΔB in mT</translation>
    </message>
    <message>
        <source>B Modell in mT</source>
        <translation>B model in mT</translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation>Deviation in %</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.

Datei: %1

Die Endung „.%2“ ist kein Bildformat, das gespeichert werden kann: möglich sind „.png“, „.svg“ und „.pdf“.</source>
        <translation>The picture could not be saved.

File: %1

The extension “.%2” is not a picture format that can be saved: the formats are “.png”, “.svg” and “.pdf”.</translation>
    </message>
    <message>
        <source>Die schon vorhandene Datei dieses Namens ist unverändert.</source>
        <translation>The existing file of this name is unchanged.</translation>
    </message>
    <message>
        <source>Es wurde keine Datei angelegt.</source>
        <translation>No file was created.</translation>
    </message>
    <message>
        <source>%1

Datei: %2

%3

%4</source>
        <translation>%1

File: %2

%3

%4</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>“%1” is a folder.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner, sondern eine Datei.</source>
        <translation>“%1” is not a folder but a file.</translation>
    </message>
    <message>
        <source>In den Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation>The folder “%1” may not be written to.</translation>
    </message>
    <message>
        <source>Beim Schreiben trat ein Fehler auf: Der Datenträger ist voll (%1).</source>
        <translation>An error occurred while writing: the disk is full (%1).</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ lässt sich keine Datei anlegen (%2).</source>
        <translation>No file can be created in the folder “%1” (%2).</translation>
    </message>
    <message>
        <source>Beim Schreiben trat ein Fehler auf (%1).</source>
        <translation>An error occurred while writing (%1).</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Hinweis:                                    Die Startpunkte der Feldlinien liegen  in der Mitte zwischen den beiden Spulen und sind äquidistant angeordnet.            Die Graustufen geben die Stärke des Magnetfeldes an.</source>
        <extracomment>The runs of spaces are part of the text: in the word-wrapped label they push &quot;Die Startpunkte&quot; and &quot;Die Graustufen&quot; onto new lines.</extracomment>
        <translation>Note:                                                  The starting points of the field lines lie midway between the two coils and are equally spaced.            The grey levels show the strength of the magnetic field.</translation>
    </message>
    <message>
        <source>Koaxring</source>
        <translation>Koaxring</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Feldlinienbild</source>
        <translation>Field-line picture</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Dichte der Feldlinien:</source>
        <translation>Density of field lines:</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>mid</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Radius R in cm</source>
        <translation>Radius R in cm</translation>
    </message>
    <message>
        <source>Windungszahl n</source>
        <translation>Turns n</translation>
    </message>
    <message>
        <source>Stromstärke I in A</source>
        <translation>Current I in A</translation>
    </message>
    <message>
        <source>magnet. Flussdichte zwischen den Spulen (x=0) </source>
        <translation>magn. flux density between the coils (x=0) </translation>
    </message>
    <message>
        <source>mT</source>
        <translation>mT</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Feldlinienverlauf</source>
        <translation>Field lines</translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation>Field strength</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>weiss</source>
        <translation>white</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>Graphik in die Zwischenablage</source>
        <translation>Copy picture to the clipboard</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Abstand = Radius</source>
        <translation>Distance = radius</translation>
    </message>
    <message>
        <source>Abstand der Spulen:  </source>
        <translation>Coil distance:  </translation>
    </message>
    <message>
        <source>mal Radius</source>
        <translation>times radius</translation>
    </message>
    <message>
        <source>Information schließen</source>
        <translation>Close information</translation>
    </message>
    <message>
        <source>Messlinie zurück auf die Achse</source>
        <translation>Probe line back onto the axis</translation>
    </message>
    <message>
        <source>Hinweis schließen</source>
        <translation>Close the note</translation>
    </message>
    <message>
        <source>Abstand der Spulen einstellen</source>
        <translation>Set the coil distance</translation>
    </message>
    <message>
        <source>Messlinie verschieben</source>
        <translation>Move the probe line</translation>
    </message>
    <message>
        <source>Radius R einstellen</source>
        <translation>Set the radius R</translation>
    </message>
    <message>
        <source>Windungszahl n einstellen</source>
        <translation>Set the number of turns n</translation>
    </message>
    <message>
        <source>Stromstärke I einstellen</source>
        <translation>Set the current I</translation>
    </message>
    <message>
        <source>Abstand der Messlinie von der Achse</source>
        <translation>Distance of the probe line from the axis</translation>
    </message>
    <message>
        <source>Magnetische Flussdichte zwischen den Spulen (x=0) in mT</source>
        <translation>Magnetic flux density between the coils (x=0) in mT</translation>
    </message>
    <message>
        <source>Zeichenfläche</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Feldlinienbild oder Feldstärke längs der Messlinie</source>
        <translation>Field-line picture or field strength along the probe line</translation>
    </message>
    <message>
        <source>Informationsbild</source>
        <translation>Information picture</translation>
    </message>
    <message>
        <source>Zwei gleichsinnig vom Strom I durchflossene Kreisspulen mit dem Radius R im Abstand R; ihre Mittelpunkte P und Q liegen auf der gemeinsamen Achse.</source>
        <translation>Two circular coils of radius R, a distance R apart, carrying the current I in the same sense; their centres P and Q lie on the common axis.</translation>
    </message>
</context>
<context>
    <name>MeasurementTexts</name>
    <message>
        <source>1 Wert statt zwei oder drei (x in cm, B in mT, ΔB in mT).</source>
        <translation>1 value instead of two or three (x in cm, B in mT, ΔB in mT).</translation>
    </message>
    <message>
        <source>%1 Werte statt zwei oder drei (x in cm, B in mT, ΔB in mT).</source>
        <translation>%1 values instead of two or three (x in cm, B in mT, ΔB in mT).</translation>
    </message>
    <message>
        <source>%1 fehlt.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 ist keine endliche Zahl.</source>
        <translation>%1 is not a finite number.</translation>
    </message>
    <message>
        <source>x = %1 cm liegt außerhalb des gezeichneten Bereichs von %2 bis %3 cm.</source>
        <translation>x = %1 cm lies outside the drawn range from %2 to %3 cm.</translation>
    </message>
    <message>
        <source>B = %1 mT ist negativ; bitte den Betrag von B eintragen.</source>
        <translation>B = %1 mT is negative; please enter the magnitude of B.</translation>
    </message>
    <message>
        <source>ΔB = %1 mT ist negativ; bitte die Unsicherheit ohne Vorzeichen eintragen.</source>
        <translation>ΔB = %1 mT is negative; please enter the uncertainty without a sign.</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen mit Messwerten; diese und die folgenden Zeilen wurden nicht gelesen.</source>
        <translation>more than %1 rows of measured values; this row and the following ones were not read.</translation>
    </message>
    <message>
        <source>Der eingefügte Text ist größer als 1 MiB und wurde nicht gelesen.</source>
        <translation>The pasted text is larger than 1 MiB and was not read.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 MiB und wurde nicht gelesen.</source>
        <translation>The file is larger than 1 MiB and was not read.</translation>
    </message>
    <message>
        <source>Der eingefügte Text ist in UTF-16 geschrieben und wurde nicht gelesen; bitte als CSV in UTF-8 speichern.</source>
        <translation>The pasted text is written in UTF-16 and was not read; please save it as CSV in UTF-8.</translation>
    </message>
    <message>
        <source>Die Datei ist in UTF-16 geschrieben und wurde nicht gelesen; bitte als CSV in UTF-8 speichern.</source>
        <translation>The file is written in UTF-16 and was not read; please save it as CSV in UTF-8.</translation>
    </message>
    <message>
        <source>Der eingefügte Text enthält ein Nullbyte; er ist kein Text und wurde nicht gelesen.</source>
        <translation>The pasted text contains a null byte; it is not text and was not read.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullbyte; sie ist keine Textdatei und wurde nicht gelesen.</source>
        <translation>The file contains a null byte; it is not a text file and was not read.</translation>
    </message>
    <message>
        <source>Der eingefügte Text enthält ein Steuerzeichen; er ist kein Text und wurde nicht gelesen.</source>
        <translation>The pasted text contains a control character; it is not text and was not read.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Steuerzeichen; sie ist keine Textdatei und wurde nicht gelesen.</source>
        <translation>The file contains a control character; it is not a text file and was not read.</translation>
    </message>
    <message>
        <source>Der eingefügte Text ist kein UTF-8-Text und wurde nicht gelesen.</source>
        <translation>The pasted text is not UTF-8 text and was not read.</translation>
    </message>
    <message>
        <source>Die Datei ist kein UTF-8-Text und wurde nicht gelesen.</source>
        <translation>The file is not UTF-8 text and was not read.</translation>
    </message>
    <message>
        <source>Der eingefügte Text ist eine Feldstärkekurve (aus „Messwerte speichern“ oder „Messwerte kopieren“), keine Messreihe; er wurde nicht gelesen.</source>
        <translation>The pasted text is a field-strength curve (from “Save values” or “Copy values”), not a measurement series; it was not read.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Feldstärkekurve (aus „Messwerte speichern“ oder „Messwerte kopieren“), keine Messreihe; sie wurde nicht gelesen.</source>
        <translation>The file is a field-strength curve (from “Save values” or “Copy values”), not a measurement series; it was not read.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
</context>
<context>
    <name>SettingsFileTexts</name>
    <message>
        <source>Das Feld %1 fehlt.</source>
        <translation>The field %1 is missing.</translation>
    </message>
    <message>
        <source>Das Feld %1 muss true oder false sein.</source>
        <translation>The field %1 must be true or false.</translation>
    </message>
    <message>
        <source>Das Feld %1 muss eine ganze Zahl sein.</source>
        <translation>The field %1 must be a whole number.</translation>
    </message>
    <message>
        <source>Das Feld %1 ist %2, möglich sind %3 bis %4.</source>
        <translation>The field %1 is %2; it must be %3 to %4.</translation>
    </message>
    <message>
        <source>Das Feld %1 muss eine Zahl sein.</source>
        <translation>The field %1 must be a number.</translation>
    </message>
    <message>
        <source>Das Feld %1 ist %2, möglich sind Werte ab %3.</source>
        <translation>The field %1 is %2; it must be %3 or more.</translation>
    </message>
    <message>
        <source>Das Feld %1 muss eines der Wörter %2 sein.</source>
        <translation>The field %1 must be one of the words %2.</translation>
    </message>
    <message>
        <source>Das Feld %1 hat das unbekannte Wort „%2“, möglich sind %3.</source>
        <translation>The field %1 has the unknown word “%2”; the words are %3.</translation>
    </message>
    <message>
        <source>Das Feld %1 muss eine Liste sein.</source>
        <translation>The field %1 must be a list.</translation>
    </message>
    <message>
        <source>Das Feld „%1“ hat %2 Messwerte, höchstens %3 sind möglich.</source>
        <translation>The field “%1” has %2 measured values; at most %3 are possible.</translation>
    </message>
    <message>
        <source>im %1. Messwert</source>
        <translation>in measured value %1</translation>
    </message>
    <message>
        <source>Der %1. Messwert im Feld „%2“ muss ein Objekt mit „%3“, „%4“ und „%5“ sein.</source>
        <translation>Measured value %1 in the field “%2” must be an object with “%3”, “%4” and “%5”.</translation>
    </message>
    <message>
        <source>ein Objekt endet nicht</source>
        <translation>an object does not end</translation>
    </message>
    <message>
        <source>ein Doppelpunkt fehlt</source>
        <translation>a colon is missing</translation>
    </message>
    <message>
        <source>eine Liste endet nicht</source>
        <translation>a list does not end</translation>
    </message>
    <message>
        <source>ein Komma fehlt</source>
        <translation>a comma is missing</translation>
    </message>
    <message>
        <source>ein ungültiger Wert</source>
        <translation>an invalid value</translation>
    </message>
    <message>
        <source>die Datei endet mitten in einer Zahl</source>
        <translation>the file ends in the middle of a number</translation>
    </message>
    <message>
        <source>eine ungültige Zahl</source>
        <translation>an invalid number</translation>
    </message>
    <message>
        <source>ein ungültiges Escape-Zeichen</source>
        <translation>an invalid escape character</translation>
    </message>
    <message>
        <source>kein gültiges UTF-8</source>
        <translation>no valid UTF-8</translation>
    </message>
    <message>
        <source>ein Text endet nicht</source>
        <translation>a string does not end</translation>
    </message>
    <message>
        <source>ein Objekt wurde erwartet</source>
        <translation>an object was expected</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>weitere Zeichen nach dem Ende</source>
        <translation>more characters after the end</translation>
    </message>
    <message>
        <source>ein Fehler</source>
        <translation>an error</translation>
    </message>
    <message>
        <source>Das Feld „%1“ muss eine Liste von %2 Abständen sein (null für ein leeres Feld).</source>
        <translation>The field “%1” must be a list of %2 distances (null for an empty field).</translation>
    </message>
    <message>
        <source>„%1“ an der %2. Stelle</source>
        <translation>“%1” at place %2</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON: %1 (bei Byte %2).</source>
        <translation>The file is not valid JSON: %1 (at byte %2).</translation>
    </message>
    <message>
        <source>Die Datei enthält kein JSON-Objekt mit Einstellungen.</source>
        <translation>The file holds no JSON object with settings.</translation>
    </message>
    <message>
        <source>Die Datei hat das Format %1 (von Koaxring %2); diese Version liest Format %3.</source>
        <translation>The file has format %1 (from Koaxring %2); this version reads format %3.</translation>
    </message>
    <message>
        <source>Die Datei hat das Format %1; diese Version liest Format %2.</source>
        <translation>The file has format %1; this version reads format %2.</translation>
    </message>
    <message>
        <source>Das Feld %1 muss ein Text sein.</source>
        <translation>The field %1 must be a string.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei mit Einstellungen.</source>
        <translation>“%1” is a folder, not a settings file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht lesen (%2).</source>
        <translation>The file “%1” cannot be read (%2).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als %2 MiB, keine Datei mit Einstellungen.</source>
        <translation>The file “%1” is larger than %2 MiB, not a settings file.</translation>
    </message>
    <message>
        <source>Die Einstellungen aus „%1“ wurden nicht übernommen: %2</source>
        <translation>The settings from “%1” were not accepted: %2</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht gespeichert.</source>
        <translation>The settings were not saved.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>ANSICHT</source>
        <translation>VIEW</translation>
    </message>
    <message>
        <source>Die Ansicht: feldlinien (Feldlinienverlauf, Start), feldstaerke (Feldstärke) oder fadenstrahlrohr (Fadenstrahlrohr).</source>
        <translation>The view: feldlinien (field lines, start), feldstaerke (field strength) or fadenstrahlrohr (fine-beam tube).</translation>
    </message>
    <message>
        <source>Fadenstrahlrohr</source>
        <translation>Fine-beam tube</translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation>Field strength</translation>
    </message>
    <message>
        <source>Feldlinien</source>
        <translation>Field lines</translation>
    </message>
    <message>
        <source>RADIEN</source>
        <translation>RADII</translation>
    </message>
    <message>
        <source>Radien</source>
        <translation>radii</translation>
    </message>
    <message>
        <source>Abstand der Spulen in Radien, %1 bis %2, höchstens zwei Nachkommastellen (Start %3).</source>
        <translation>Coil distance in radii, %1 to %2, at most two decimals (start %3).</translation>
    </message>
    <message>
        <source>STELLUNG</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>Der Abstand als Stellung des Schiebereglers, 0 bis 400 (Hundertstel Radius).</source>
        <translation>The distance as the slider&apos;s position, 0 to 400 (hundredths of a radius).</translation>
    </message>
    <message>
        <source>Abstand der Spulen %1 R</source>
        <translation>Coil distance %1 R</translation>
    </message>
    <message>
        <source>Abstand der Spulen</source>
        <translation>Coil distance</translation>
    </message>
    <message>
        <source>DICHTE</source>
        <translation>DENSITY</translation>
    </message>
    <message>
        <source>Dichte der Feldlinien: niedrig, mittel (Start) oder hoch.</source>
        <translation>Density of field lines: niedrig (low), mittel (mid, start) or hoch (high).</translation>
    </message>
    <message>
        <source>Liniendichte %1</source>
        <translation>Line density %1</translation>
    </message>
    <message>
        <source>Feldlinien in Graustufen nach der Feldstärke.</source>
        <translation>Field lines in greyscale by the field strength.</translation>
    </message>
    <message>
        <source>FARBE</source>
        <translation>COLOUR</translation>
    </message>
    <message>
        <source>Hintergrundfarbe: weiss (Start) oder schwarz.</source>
        <translation>Background colour: weiss (white, start) or schwarz (black).</translation>
    </message>
    <message>
        <source>Farbkarte: |B| als Farben unter den Feldlinien, mit Farbskala in mT; mit .csv die Werte an jedem 10. Pixel (x in cm; y in cm; |B| in mT). Radius, Windungszahl und Stromstärke gelten dann auch hier.</source>
        <translation>Colour map: |B| as colours under the field lines, with a colour scale in mT; with .csv the values at every 10th pixel (x in cm; y in cm; |B| in mT). Radius, turns and current then apply here too.</translation>
    </message>
    <message>
        <source>nur Farbkarte</source>
        <translation>Colour map only</translation>
    </message>
    <message>
        <source>Farbkarte</source>
        <translation>Colour map</translation>
    </message>
    <message>
        <source>%1 |B| %2</source>
        <translation>%1 |B| %2</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>logarithmisch</source>
        <translation>logarithmic</translation>
    </message>
    <message>
        <source>SKALA</source>
        <translation>SCALE</translation>
    </message>
    <message>
        <source>Skala der Farbkarte: logarithmisch (Start) oder linear.</source>
        <translation>Scale of the colour map: logarithmisch (logarithmic, start) or linear.</translation>
    </message>
    <message>
        <source>Die Farbkarte ohne die Feldlinien (schließt --farbkarte ein).</source>
        <translation>The colour map without the field lines (includes --farbkarte).</translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: Abstand der Messlinie von der Achse in Radien, %1 bis %2, positiv oberhalb der Achse (Start %3).</source>
        <translation>Field-strength view: distance of the probe line from the axis in radii, %1 to %2, positive above the axis (start %3).</translation>
    </message>
    <message>
        <source>Die Messlinie als Stellung ihres Schiebereglers, 10 (oben) bis 194 (unten), 102 ist die Achse.</source>
        <translation>The probe line as its slider&apos;s position, 10 (top) to 194 (bottom); 102 is the axis.</translation>
    </message>
    <message>
        <source>Messlinie %1</source>
        <translation>Probe line %1</translation>
    </message>
    <message>
        <source>Abstand der Messlinie von der Achse</source>
        <translation>Distance of the probe line from the axis</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>Feldstärke und Fadenstrahlrohr: Radius R der Spulen in cm, 5 bis 30 (Start 20).</source>
        <translation>Field strength and fine-beam tube: radius R of the coils in cm, 5 to 30 (start 20).</translation>
    </message>
    <message>
        <source>R = %1 cm</source>
        <translation>R = %1 cm</translation>
    </message>
    <message>
        <source>Radius R</source>
        <translation>Radius R</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>Feldstärke und Fadenstrahlrohr: Windungszahl n jeder Spule, 50 bis 400 (Start 154).</source>
        <translation>Field strength and fine-beam tube: number of turns n of each coil, 50 to 400 (start 154).</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>Windungszahl n</source>
        <translation>Turns n</translation>
    </message>
    <message>
        <source>AMPERE</source>
        <translation>AMPERE</translation>
    </message>
    <message>
        <source>Feldstärke und Fadenstrahlrohr: Stromstärke I in A, %1 bis %2, höchstens zwei Nachkommastellen (Start %3).</source>
        <translation>Field strength and fine-beam tube: current I in A, %1 to %2, at most two decimals (start %3).</translation>
    </message>
    <message>
        <source>I = %1 A</source>
        <translation>I = %1 A</translation>
    </message>
    <message>
        <source>Stromstärke I</source>
        <translation>Current I</translation>
    </message>
    <message>
        <source>B = %1 mT</source>
        <translation>B = %1 mT</translation>
    </message>
    <message>
        <source>Flussdichte zwischen den Spulen (x=0)</source>
        <translation>Flux density between the coils (x=0)</translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: dazu die axiale und die radiale Komponente des Felds beider Spulen als Kurven mit Vorzeichen.</source>
        <translation>Field-strength view: also the axial and the radial component of both coils&apos; field as signed curves.</translation>
    </message>
    <message>
        <source>mit Komponenten</source>
        <translation>with components</translation>
    </message>
    <message>
        <source>verglichen mit %1 R</source>
        <translation>compared with %1 R</translation>
    </message>
    <message>
        <source>Verglichene Abstände</source>
        <translation>Compared distances</translation>
    </message>
    <message>
        <source>1 Messwert</source>
        <translation>1 measured value</translation>
    </message>
    <message>
        <source>%1 Messwerte</source>
        <translation>%1 measured values</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>VOLT</source>
        <translation>VOLT</translation>
    </message>
    <message>
        <source>Fadenstrahlrohr: Beschleunigungsspannung U in V, 50 bis 300 (Start 100).</source>
        <translation>Fine-beam tube: accelerating voltage U in V, 50 to 300 (start 100).</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung U</source>
        <translation>Accelerating voltage U</translation>
    </message>
    <message>
        <source>Flussdichte in der Mitte</source>
        <translation>Flux density at the centre</translation>
    </message>
    <message>
        <source>Durchmesser (homogenes Feld)</source>
        <translation>Diameter (uniform field)</translation>
    </message>
    <message>
        <source>trifft das Glas</source>
        <translation>hits the glass</translation>
    </message>
    <message>
        <source>schließt sich nicht</source>
        <translation>does not close</translation>
    </message>
    <message>
        <source>keine: die Kanone sitzt auf dem Draht der Spulen</source>
        <translation>none: the gun sits on the coils&apos; wire</translation>
    </message>
    <message>
        <source>Bahn</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Durchmesser der Bahn</source>
        <translation>Diameter of the path</translation>
    </message>
    <message>
        <source>Höchster Punkt der Bahn über der Kanone</source>
        <translation>Highest point of the path above the gun</translation>
    </message>
    <message>
        <source>Fadenstrahlrohr: der gemessene Durchmesser der Bahn in cm, %1 bis %2, höchstens zwei Nachkommastellen; die Datei nennt e/m daraus.</source>
        <translation>Fine-beam tube: the measured diameter of the path in cm, %1 to %2, at most two decimals; the file gives e/m from it.</translation>
    </message>
    <message>
        <source>Gemessener Durchmesser</source>
        <translation>Measured diameter</translation>
    </message>
    <message>
        <source>e/m aus dem gemessenen Durchmesser</source>
        <translation>e/m from the measured diameter</translation>
    </message>
    <message>
        <source>Abweichung vom anerkannten Wert</source>
        <translation>Deviation from the accepted value</translation>
    </message>
    <message>
        <source>SINN</source>
        <translation>SENSE</translation>
    </message>
    <message>
        <source>Strom in der rechten Spule: gleichsinnig (wie in der linken, Start) oder gegensinnig (Gradientenfeld).</source>
        <translation>Current in the right coil: gleichsinnig (same sense as in the left, start) or gegensinnig (opposite sense, gradient field).</translation>
    </message>
    <message>
        <source>Strom rechts gegensinnig</source>
        <translation>Right current opposite</translation>
    </message>
    <message>
        <source>Strom in der rechten Spule</source>
        <translation>Current in the right coil</translation>
    </message>
    <message>
        <source>gegensinnig</source>
        <translation>opposite sense</translation>
    </message>
    <message>
        <source>Richtungspfeile auf den Feldlinien und die Stromrichtung an den Spulen (Punkt: aus der Zeichenebene heraus, Kreuz: hinein).</source>
        <translation>Direction arrows on the field lines and the direction of the current at the coils (dot: out of the plane of the drawing, cross: into it).</translation>
    </message>
    <message>
        <source>Richtungspfeile</source>
        <translation>Direction arrows</translation>
    </message>
    <message>
        <source>G = %1 mT/m</source>
        <translation>G = %1 mT/m</translation>
    </message>
    <message>
        <source>Feldgradient in der Mitte (x=0)</source>
        <translation>Field gradient at the centre (x=0)</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>mid</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Achsen beschriften: im Feldlinienverlauf Skalen in Radien und cm, in der Feldstärke-Ansicht Zahlen in mT, die x-Achse in Radien und cm und eine Legende.</source>
        <translation>Label axes: in the field-line view scales in radii and cm, in the field-strength view numbers in mT, the x axis in radii and cm and a legend.</translation>
    </message>
    <message>
        <source>Achsen beschriftet</source>
        <translation>Axes labelled</translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: eine feste mT-Skala für jeden Radius, jede Windungszahl und jede Stromstärke (schließt --achsen-beschriften ein).</source>
        <translation>Field-strength view: one fixed mT scale for every radius, number of turns and current (includes --achsen-beschriften).</translation>
    </message>
    <message>
        <source>feste Skala</source>
        <translation>Fixed scale</translation>
    </message>
    <message>
        <source>Dicke Linien: Feldlinien, Kurven und der Elektronenstrahl 2 Pixel breit.</source>
        <translation>Thick lines: field lines, curves and the electron beam 2 pixels wide.</translation>
    </message>
    <message>
        <source>dicke Linien</source>
        <translation>Thick lines</translation>
    </message>
    <message>
        <source>Homogenitätsbereich: Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % vom Wert in der Mitte abweicht (gegensinnig: der Feldgradient).</source>
        <translation>Homogeneity region: lines on which the flux density differs from its value at the centre by 1 %, 5 % and 10 % (opposite sense: the field gradient).</translation>
    </message>
    <message>
        <source>Homogenitätsbereich</source>
        <translation>Homogeneity region</translation>
    </message>
    <message>
        <source>1-%-Bereich des Gradienten (längs / quer)</source>
        <translation>1 % region of the gradient (along / across)</translation>
    </message>
    <message>
        <source>1-%-Bereich (längs / quer)</source>
        <translation>1 % region (along / across)</translation>
    </message>
    <message>
        <source>kein Feld</source>
        <translation>no field</translation>
    </message>
    <message>
        <source>±%1 / ±%2</source>
        <translation>±%1 / ±%2</translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: die Kurve beider Spulen auch für die verglichenen Abstände (Start %1 und %2 Radien).</source>
        <translation>Field-strength view: the curve of both coils for the compared distances as well (start %1 and %2 radii).</translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: bis zu drei verglichene Abstände in Radien, je %1 bis %2, durch / getrennt, etwa %3/%4 (schließt --abstaende-vergleichen ein).</source>
        <translation>Field-strength view: up to three compared distances in radii, each %1 to %2, separated by /, such as %3/%4 (includes --abstaende-vergleichen).</translation>
    </message>
    <message>
        <source>Feldstärke-Ansicht: zeichnet die Messwerte aus DATEI (CSV oder Text: x in cm, B in mT, ΔB in mT) über die Kurven und fügt sie einer .csv-Datei an.</source>
        <translation>Field-strength view: draws the measured values from FILE (CSV or text: x in cm, B in mT, ΔB in mT) over the curves and adds them to a .csv file.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ohne die Bilder der Spulen im Feldlinienverlauf und in der Feldstärke-Ansicht.</source>
        <translation>Without the pictures of the coils in the field-line view and the field-strength view.</translation>
    </message>
    <message>
        <source>ohne Spulen</source>
        <translation>without coils</translation>
    </message>
</context>
<context>
    <name>StrengthLabels</name>
    <message>
        <source>B in mT</source>
        <translation>B in mT</translation>
    </message>
    <message>
        <source>linke Spule</source>
        <translation>left coil</translation>
    </message>
    <message>
        <source>beide Spulen</source>
        <translation>both coils</translation>
    </message>
    <message>
        <source>rechte Spule</source>
        <translation>right coil</translation>
    </message>
    <message>
        <source>beide, d = %1 R</source>
        <translation>both, d = %1 R</translation>
    </message>
    <message>
        <source>B axial</source>
        <translation>B axial</translation>
    </message>
    <message>
        <source>B radial</source>
        <translation>B radial</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
</context>
<context>
    <name>TubeTexts</name>
    <message>
        <source>Bei entgegengesetzten Strömen zeigt das Feld in der Mittelebene von der Achse weg: Es liegt in der Ebene des Strahls und lenkt die Elektronen aus ihr heraus, daher gibt es keine Kreisbahn.</source>
        <translation>With opposite currents the field in the mid-plane points away from the axis: it lies in the plane of the beam and deflects the electrons out of it, so there is no circular path.</translation>
    </message>
    <message>
        <source>Die Spulen gehen durch den Glaskolben.</source>
        <translation>The coils pass through the glass bulb.</translation>
    </message>
    <message>
        <source>Die Elektronenkanone sitzt auf ihrem Draht, daher gibt es keinen Strahl.</source>
        <translation>The electron gun sits on their wire, so there is no beam.</translation>
    </message>
</context>
<context>
    <name>VideoTexts</name>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden.</source>
        <translation>The video could not be saved.</translation>
    </message>
    <message>
        <source>%1

Datei: %2

Die Endung „.%3“ ist kein Videoformat, das gespeichert werden kann: möglich sind „.mp4“ und „.webp“.</source>
        <translation>%1

File: %2

The extension “.%3” is not a video format that can be saved: the formats are “.mp4” and “.webp”.</translation>
    </message>
    <message>
        <source>Kodierer: %1</source>
        <translation>Encoder: %1</translation>
    </message>
    <message>
        <source>Das Modul für MP4 ließ sich nicht laden: %1</source>
        <translation>The module for MP4 could not be loaded: %1</translation>
    </message>
    <message>
        <source>Das Modul für MP4 passt nicht zu diesem Programm: %1</source>
        <translation>The module for MP4 does not belong to this program: %1</translation>
    </message>
</context>
<context>
    <name>koax::BeamTubeGroup</name>
    <message>
        <source>Fadenstrahlrohr zeigen</source>
        <translation>Show fine-beam tube</translation>
    </message>
    <message>
        <source>Zeigt das Fadenstrahlrohr zwischen den Spulen, entlang der Achse gesehen, mit dem Elektronenstrahl im Feld der Spulen</source>
        <translation>Shows the fine-beam tube between the coils, seen along the axis, with the electron beam in the coils&apos; field</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung U</source>
        <translation>Accelerating voltage U</translation>
    </message>
    <message>
        <source>Anzeige des Fadenstrahlrohrs</source>
        <translation>Readout of the fine-beam tube</translation>
    </message>
    <message>
        <source>gemessener Durchmesser D in cm:</source>
        <translation>Measured diameter D in cm:</translation>
    </message>
    <message>
        <source>gemessener Durchmesser D in cm</source>
        <translation>Measured diameter D in cm</translation>
    </message>
    <message>
        <source>Der Durchmesser D</source>
        <translation>The diameter D</translation>
    </message>
    <message>
        <source>e/m aus dem gemessenen Durchmesser</source>
        <translation>e/m from the measured diameter</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung
U = %1 V</source>
        <translation>Accelerating voltage
U = %1 V</translation>
    </message>
    <message>
        <source>U = %1 V
B (Mitte) = %2 mT</source>
        <translation>U = %1 V
B (centre) = %2 mT</translation>
    </message>
    <message>
        <source>
homogenes Feld:
r = %1 cm, D = %2 cm</source>
        <translation>
uniform field:
r = %1 cm, D = %2 cm</translation>
    </message>
    <message>
        <source>
Bahn: D = %1 cm</source>
        <translation>
Path: D = %1 cm</translation>
    </message>
    <message>
        <source>
Bahn: trifft das Glas,
höchster Punkt %1 cm über der Kanone</source>
        <translation>
Path: hits the glass,
highest point %1 cm above the gun</translation>
    </message>
    <message>
        <source>
Bahn: schließt sich nicht,
höchster Punkt %1 cm über der Kanone</source>
        <translation>
Path: does not close,
highest point %1 cm above the gun</translation>
    </message>
    <message>
        <source>
Bahn: keine, die Kanone sitzt
auf dem Draht der Spulen</source>
        <translation>
Path: none, the gun sits
on the coils&apos; wire</translation>
    </message>
    <message>
        <source>e/m: ohne Kreisbahn kein Wert</source>
        <translation>e/m: no value without a circular path</translation>
    </message>
    <message>
        <source>e/m = 8 U / (B² D²):
den gemessenen Durchmesser eingeben</source>
        <translation>e/m = 8 U / (B² D²):
enter the measured diameter</translation>
    </message>
    <message>
        <source>e/m = 8 U / (B² D²)
= %1
anerkannt (CODATA 2018):
%2
Abweichung: %3 %</source>
        <translation>e/m = 8 U / (B² D²)
= %1
accepted (CODATA 2018):
%2
Deviation: %3 %</translation>
    </message>
</context>
<context>
    <name>koax::CoilsGroup</name>
    <message>
        <source>Richtungspfeile</source>
        <translation>Direction arrows</translation>
    </message>
    <message>
        <source>Pfeile in Feldrichtung auf den Feldlinien und die Stromrichtung an den Spulen</source>
        <translation>Arrows in the field&apos;s direction on the field lines, and the direction of the current at the coils</translation>
    </message>
    <message>
        <source>Strom in der rechten Spule:</source>
        <translation>Current in the right coil:</translation>
    </message>
    <message>
        <source>gleichsinnig</source>
        <translation>same sense</translation>
    </message>
    <message>
        <source>Der Strom in der rechten Spule fließt wie in der linken</source>
        <translation>The current in the right coil flows as in the left</translation>
    </message>
    <message>
        <source>gegensinnig</source>
        <translation>opposite sense</translation>
    </message>
    <message>
        <source>Der Strom in der rechten Spule fließt umgekehrt: die Felder heben sich in der Mitte auf und wachsen von dort linear an</source>
        <translation>The current in the right coil flows the other way round: the fields cancel in the middle and grow linearly from there</translation>
    </message>
    <message>
        <source>Abstand = √3 · Radius</source>
        <translation>Distance = √3 · radius</translation>
    </message>
    <message>
        <source>Der Abstand, bei dem der Feldgradient der gegensinnigen Spulen am gleichmäßigsten ist</source>
        <translation>The distance at which the field gradient of coils with opposite currents is most uniform</translation>
    </message>
    <message>
        <source>Hinweis zur Stromrichtung</source>
        <translation>Note on the direction of the current</translation>
    </message>
    <message>
        <source>Feldgradient in der Mitte (x=0) in mT/m</source>
        <translation>Field gradient at the centre (x=0) in mT/m</translation>
    </message>
    <message>
        <source>Punkt: Strom aus der Zeichenebene heraus, Kreuz: hinein (technische Stromrichtung). Linke Spule: oben Punkt, unten Kreuz; ihr Feld zeigt in der Mitte nach rechts. %1 Feld und Strom folgen der Rechte-Hand-Regel.</source>
        <translation>Dot: current out of the plane of the drawing, cross: into it (conventional current). Left coil: dot at the top, cross at the bottom; its field points to the right in the middle. %1 Field and current follow the right-hand grip rule.</translation>
    </message>
    <message>
        <source>Rechte Spule: oben Kreuz, unten Punkt.</source>
        <translation>Right coil: cross at the top, dot at the bottom.</translation>
    </message>
    <message>
        <source>Rechte Spule: ebenso.</source>
        <translation>Right coil: the same.</translation>
    </message>
    <message>
        <source>G = |dB/dx|
%1 mT/m</source>
        <translation>G = |dB/dx|
%1 mT/m</translation>
    </message>
    <message>
        <source>Spulen zeichnen</source>
        <translation>Draw coils</translation>
    </message>
    <message>
        <source>Die Bilder der Spulen in der Zeichnung; ohne sie sieht man die Feldlinien auch dort, wo sie durch die Windungen gehen</source>
        <translation>The pictures of the coils in the drawing; without them the field lines show where they pass through the windings too</translation>
    </message>
</context>
<context>
    <name>koax::ColourMapOptions</name>
    <message>
        <source>Farbkarte</source>
        <translation>Colour map</translation>
    </message>
    <message>
        <source>Die Flussdichte |B| als Farben unter den Feldlinien, mit Farbskala in mT</source>
        <translation>The flux density |B| as colours under the field lines, with a colour scale in mT</translation>
    </message>
    <message>
        <source>logarithmisch</source>
        <translation>logarithmic</translation>
    </message>
    <message>
        <source>Jede Zehnerpotenz von |B| gleich viele Farben</source>
        <translation>As many colours for each power of ten of |B|</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Gleiche Schritte von |B| gleich viele Farben</source>
        <translation>As many colours for equal steps of |B|</translation>
    </message>
    <message>
        <source>nur Farbkarte</source>
        <translation>Colour map only</translation>
    </message>
    <message>
        <source>Die Farbkarte ohne die Feldlinien</source>
        <translation>The colour map without the field lines</translation>
    </message>
</context>
<context>
    <name>koax::DisplayOptions</name>
    <message>
        <source>Achsen beschriften</source>
        <translation>Label axes</translation>
    </message>
    <message>
        <source>Zahlen in mT an der Skala, x-Achse in Radien und cm, Legende</source>
        <translation>Numbers in mT at the scale, x axis in radii and cm, legend</translation>
    </message>
    <message>
        <source>feste Skala</source>
        <translation>Fixed scale</translation>
    </message>
    <message>
        <source>Eine mT-Skala für jeden Radius, jede Windungszahl und jede Stromstärke</source>
        <translation>One mT scale for every radius, number of turns and current</translation>
    </message>
    <message>
        <source>dicke Linien</source>
        <translation>Thick lines</translation>
    </message>
    <message>
        <source>Feldlinien und Kurven mehrere Pixel breit</source>
        <translation>Field lines and curves several pixels wide</translation>
    </message>
    <message>
        <source>Präsentation (F11)</source>
        <translation>Presentation (F11)</translation>
    </message>
    <message>
        <source>Das ganze Fenster bildschirmfüllend vergrößert; Esc beendet</source>
        <translation>The whole window enlarged to fill the screen; Esc ends it</translation>
    </message>
</context>
<context>
    <name>koax::DrawingOptions</name>
    <message>
        <source>sofort neu zeichnen</source>
        <translation>Redraw at once</translation>
    </message>
    <message>
        <source>Zeichnet die Feldlinien bei jeder Änderung des Abstands sofort neu</source>
        <translation>Draws the field lines again at once at every change of the distance</translation>
    </message>
    <message>
        <source>langsam zeichnen</source>
        <translation>Draw slowly</translation>
    </message>
    <message>
        <source>Die Feldlinien wachsen langsam, Schritt für Schritt; „Zeichnen“ während des Zeichnens zeichnet das Bild schnell</source>
        <translation>The field lines grow slowly, step by step; “Draw” during the drawing draws the picture fast</translation>
    </message>
</context>
<context>
    <name>koax::ExportActions</name>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphics (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Koaxring-Einstellungen (*.koaxring)</source>
        <translation>Koaxring settings (*.koaxring)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copy values</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Save values …</translation>
    </message>
    <message>
        <source>Die Zeichenfläche als PNG-, SVG- oder PDF-Datei speichern</source>
        <translation>Save the drawing area as a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>Die Zeichenfläche mit den Einstellungen drucken</source>
        <translation>Print the drawing area with the settings</translation>
    </message>
    <message>
        <source>Die Feldstärke längs der Messlinie als Tabelle in die Zwischenablage</source>
        <translation>The field strength along the probe line as a table on the clipboard</translation>
    </message>
    <message>
        <source>Die Feldstärke längs der Messlinie als CSV-Datei speichern</source>
        <translation>Save the field strength along the probe line as a CSV file</translation>
    </message>
    <message>
        <source>Druckvorschau …</source>
        <translation>Print preview …</translation>
    </message>
    <message>
        <source>Graphik in die Zwischenablage</source>
        <translation>Copy picture to the clipboard</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Der Drucker „%1“ hat den Auftrag nicht angenommen.</source>
        <translation>The printer “%1” did not accept the job.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden. %2</source>
        <translation>The file “%1” could not be written. %2</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben</source>
        <translation>Error while writing</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedruckt werden.

%1</source>
        <translation>The picture could not be printed.

%1</translation>
    </message>
    <message>
        <source>Einstellungen speichern …</source>
        <translation>Save settings …</translation>
    </message>
    <message>
        <source>Einstellungen öffnen …</source>
        <translation>Open settings …</translation>
    </message>
    <message>
        <source>Alle Einstellungen, die Messwerte eingeschlossen, in einer Datei speichern</source>
        <translation>Save all settings, the measured values included, in one file</translation>
    </message>
    <message>
        <source>Die Einstellungen aus einer gespeicherten Datei übernehmen</source>
        <translation>Take the settings from a saved file</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Einstellungen öffnen</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Save values</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>koax::ExtrasPanel</name>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
</context>
<context>
    <name>koax::HelpWindow</name>
    <message>
        <source>Koaxring – Hilfe</source>
        <translation>Koaxring – Help</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Suchen (Strg+F)</source>
        <translation>Search (Ctrl+F)</translation>
    </message>
    <message>
        <source>Suchen in der Hilfe</source>
        <translation>Search in the help</translation>
    </message>
    <message>
        <source>Voriger Treffer</source>
        <translation>Previous match</translation>
    </message>
    <message>
        <source>Voriger Treffer (Umschalt+Eingabe)</source>
        <translation>Previous match (Shift+Enter)</translation>
    </message>
    <message>
        <source>Nächster Treffer</source>
        <translation>Next match</translation>
    </message>
    <message>
        <source>Nächster Treffer (Eingabe)</source>
        <translation>Next match (Enter)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>%1 Treffer</source>
        <translation>Matches: %1</translation>
    </message>
    <message>
        <source>Treffer %1 von %2, wieder von vorn</source>
        <translation>Match %1 of %2, from the top again</translation>
    </message>
    <message>
        <source>Treffer %1 von %2</source>
        <translation>Match %1 of %2</translation>
    </message>
</context>
<context>
    <name>koax::LabGroup</name>
    <message>
        <source>Messwerttabelle …</source>
        <translation>Table of values …</translation>
    </message>
    <message>
        <source>Öffnet die Tabelle der Messwerte: x in cm, B in mT, ΔB in mT, mit dem Wert des Modells und der Abweichung</source>
        <translation>Opens the table of measured values: x in cm, B in mT, ΔB in mT, with the model&apos;s value and the deviation</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Number of measured values</translation>
    </message>
    <message>
        <source>Komponenten</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Die axiale und die radiale Komponente des Felds längs der Messlinie</source>
        <translation>The axial and the radial component of the field along the probe line</translation>
    </message>
    <message>
        <source>Abstände vergleichen</source>
        <translation>Compare distances</translation>
    </message>
    <message>
        <source>Die Kurve beider Spulen auch für die Abstände darunter, in Radien</source>
        <translation>The curve of both coils for the distances below as well, in radii</translation>
    </message>
    <message>
        <source>Verglichener Abstand %1 in Radien</source>
        <translation>Compared distance %1 in radii</translation>
    </message>
    <message>
        <source>Der Abstand</source>
        <translation>The distance</translation>
    </message>
    <message>
        <source>keine Messwerte</source>
        <translation>no measured values</translation>
    </message>
    <message>
        <source>1 Messwert, in der Ansicht Feldstärke</source>
        <translation>1 measured value, in the field-strength view</translation>
    </message>
    <message>
        <source>%1 Messwerte, in der Ansicht Feldstärke</source>
        <translation>%1 measured values, in the field-strength view</translation>
    </message>
</context>
<context>
    <name>koax::LanguageChoice</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache der Texte; sie gilt ab dem nächsten Start</source>
        <translation>The language of the texts; it takes effect at the next start</translation>
    </message>
    <message>
        <source>Hinweis zur Sprache</source>
        <translation>Note on the language</translation>
    </message>
    <message>
        <source>Die Wahl ließ sich nicht speichern.</source>
        <translation>The choice could not be saved.</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start.</source>
        <translation>Takes effect at the next start.</translation>
    </message>
</context>
<context>
    <name>koax::MeasurementTable</name>
    <message>
        <source>Messreihe</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>x
in cm</source>
        <translation>x
in cm</translation>
    </message>
    <message>
        <source>B
in mT</source>
        <translation>B
in mT</translation>
    </message>
    <message>
        <source>±ΔB
in mT</source>
        <translation>±ΔB
in mT</translation>
    </message>
    <message>
        <source>Modell
in mT</source>
        <translation>Model
in mT</translation>
    </message>
    <message>
        <source>Abwei-
chung</source>
        <translation>Devi-
ation</translation>
    </message>
    <message>
        <source>Hinweise zu den Messwerten</source>
        <translation>Notes on the measured values</translation>
    </message>
    <message>
        <source>öffnen …</source>
        <translation>Open …</translation>
    </message>
    <message>
        <source>speichern …</source>
        <translation>Save …</translation>
    </message>
    <message>
        <source>leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>x längs der Messlinie von der Mitte aus (positiv zur rechten Spule), B als Betrag. Aus einer Tabellenkalkulation mit Strg+V einfügen.</source>
        <translation>x along the probe line from the centre (positive towards the right coil), B as magnitude. Paste from a spreadsheet with Ctrl+V.</translation>
    </message>
    <message>
        <source>B Modell: %1 mT</source>
        <translation>B model: %1 mT</translation>
    </message>
    <message>
        <source>%1: keine Messwerte gefunden.</source>
        <translation>%1: no measured values found.</translation>
    </message>
    <message>
        <source>%1: 1 Messwert übernommen.</source>
        <translation>%1: 1 measured value accepted.</translation>
    </message>
    <message>
        <source>%1: %2 Messwerte übernommen.</source>
        <translation>%1: %2 measured values accepted.</translation>
    </message>
    <message>
        <source>Eingefügt</source>
        <translation>Pasted</translation>
    </message>
    <message>
        <source>„%1“ öffnen</source>
        <translation>Open “%1”</translation>
    </message>
    <message>
        <source>Die Tabelle enthält schon 1 Zeile.</source>
        <translation>The table already holds 1 row.</translation>
    </message>
    <message>
        <source>Die Tabelle enthält schon %1 Zeilen.</source>
        <translation>The table already holds %1 rows.</translation>
    </message>
    <message>
        <source>Sollen die Messwerte aus „%1“ sie ersetzen oder hinter ihnen angehängt werden?</source>
        <translation>Should the measured values from “%1” replace them or be appended after them?</translation>
    </message>
    <message>
        <source>Die Datei enthält 1 Messwert.</source>
        <translation>The file holds 1 measured value.</translation>
    </message>
    <message>
        <source>Die Datei enthält %1 Messwerte.</source>
        <translation>The file holds %1 measured values.</translation>
    </message>
    <message>
        <source>1 Zeile der Datei lässt sich nicht übernehmen; sie wird unter der Tabelle genannt.</source>
        <translation>1 row of the file cannot be accepted; it is named below the table.</translation>
    </message>
    <message>
        <source>%1 Zeilen der Datei lassen sich nicht übernehmen; sie werden unter der Tabelle genannt.</source>
        <translation>%1 rows of the file cannot be accepted; they are named below the table.</translation>
    </message>
    <message>
        <source>„Ersetzen“ entfernt die Zeilen der Tabelle, auch die mit Fehlern. „Anhängen“ behält sie und setzt die Messwerte der Datei dahinter. „Abbrechen“ lässt die Tabelle, wie sie ist.</source>
        <translation>“Replace” removes the rows of the table, those with errors too. “Append” keeps them and puts the file&apos;s measured values after them. “Cancel” leaves the table as it is.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Anhängen</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen (%2).</source>
        <translation>“%1” cannot be read (%2).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>„%1“ wurde nicht geöffnet; die Tabelle ist unverändert.</source>
        <translation>“%1” was not opened; the table is unchanged.</translation>
    </message>
    <message>
        <source>Messreihe speichern</source>
        <translation>Save measurements</translation>
    </message>
    <message>
        <source>Die Messreihe konnte nicht gespeichert werden.</source>
        <translation>The measurements could not be saved.</translation>
    </message>
    <message>
        <source>Die Zeilen mit Fehlern wurden nicht gespeichert.</source>
        <translation>The rows with errors were not saved.</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Messreihe öffnen</source>
        <translation>Open measurements</translation>
    </message>
    <message>
        <source>CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)</source>
        <translation>CSV and text files (*.csv *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>koax::MeasuringAids</name>
    <message>
        <source>Feldmesser</source>
        <translation>Field meter</translation>
    </message>
    <message>
        <source>Zeigt die Flussdichte an der Stelle der Maus in der Zeichenfläche</source>
        <translation>Shows the flux density at the mouse&apos;s place in the drawing area</translation>
    </message>
    <message>
        <source>Anzeige des Feldmessers</source>
        <translation>Readout of the field meter</translation>
    </message>
    <message>
        <source>Homogenitätsbereich</source>
        <translation>Homogeneity region</translation>
    </message>
    <message>
        <source>Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % vom Wert in der Mitte abweicht</source>
        <translation>Lines on which the flux density differs from its value at the centre by 1 %, 5 % and 10 %</translation>
    </message>
    <message>
        <source>Ausdehnung des 1-%-Bereichs</source>
        <translation>Extent of the 1 % region</translation>
    </message>
    <message>
        <source>Lehrbuchwert und Wert des Programms</source>
        <translation>Textbook value and the program&apos;s value</translation>
    </message>
    <message>
        <source>Linien, auf denen der Feldgradient dBx/dx um 1 %, 5 % und 10 % vom Wert in der Mitte abweicht</source>
        <translation>Lines on which the field gradient dBx/dx differs from its value at the centre by 1 %, 5 % and 10 %</translation>
    </message>
    <message>
        <source>x = %1 R = %2 cm
y = %3 R = %4 cm
|B| = %5
axial: %6
radial: %7
Richtung: %8°
R = %9 cm, n = %10, I = %11 A</source>
        <translation>x = %1 R = %2 cm
y = %3 R = %4 cm
|B| = %5
axial: %6
radial: %7
direction: %8°
R = %9 cm, n = %10, I = %11 A</translation>
    </message>
    <message>
        <source>Kein Feld: die Spulen liegen aufeinander.</source>
        <translation>No field: the coils lie on top of each other.</translation>
    </message>
    <message>
        <source>1 % (Gradient): ±%1 R längs, ±%2 R quer</source>
        <translation>1 % (gradient): ±%1 R along, ±%2 R across</translation>
    </message>
    <message>
        <source>1 %: ±%1 R längs, ±%2 R quer</source>
        <translation>1 %: ±%1 R along, ±%2 R across</translation>
    </message>
    <message>
        <source>Lehrbuchwert (d = R):
B0 = (4/5)^(3/2) μ0 n I / R
   = %1
Programm (Mitte): %2
Differenz: %3 %
k = B/I = %4 mT/A</source>
        <translation>Textbook value (d = R):
B0 = (4/5)^(3/2) μ0 n I / R
   = %1
Program (centre): %2
Difference: %3 %
k = B/I = %4 mT/A</translation>
    </message>
    <message>
        <source>Die Formel B0 = (4/5)^(3/2) μ0 n I / R gilt nur für d = R.
Programm (Mitte): %1</source>
        <translation>The formula B0 = (4/5)^(3/2) μ0 n I / R holds only for d = R.
Program (centre): %1</translation>
    </message>
    <message>
        <source>Lehrbuchwert (gegensinnig):
G = 3 μ0 n I R² h / (R² + h²)^(5/2), h = d/2
   = %1 mT/m
Programm: %2 mT/m
Differenz: %3 %
%4</source>
        <translation>Textbook value (opposite):
G = 3 μ0 n I R² h / (R² + h²)^(5/2), h = d/2
   = %1 mT/m
Program: %2 mT/m
Difference: %3 %
%4</translation>
    </message>
    <message>
        <source>d = √3 R: G am gleichmäßigsten.</source>
        <translation>d = √3 R: G most uniform.</translation>
    </message>
    <message>
        <source>Am gleichmäßigsten ist G bei d = √3 R.</source>
        <translation>G is most uniform at d = √3 R.</translation>
    </message>
</context>
<context>
    <name>koax::TForm1</name>
    <message>
        <source>Der Radius R</source>
        <translation>The radius R</translation>
    </message>
    <message>
        <source>Die Windungszahl n</source>
        <translation>The number of turns n</translation>
    </message>
    <message>
        <source>Die Stromstärke I</source>
        <translation>The current I</translation>
    </message>
    <message>
        <source>Bild und Messwerte</source>
        <translation>Picture and values</translation>
    </message>
    <message>
        <source>Messhilfen</source>
        <translation>Measuring aids</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Spulen</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Fadenstrahlrohr</source>
        <translation>Fine-beam tube</translation>
    </message>
    <message>
        <source>Hilfe (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Öffnet die Hilfe: jedes Bedienelement und die Physik dahinter</source>
        <translation>Opens the help: every control and the physics behind it</translation>
    </message>
</context>
<context>
    <name>koax::TypedNumberField</name>
    <message>
        <source>Hinweis zu %1</source>
        <translation>Note on %1</translation>
    </message>
    <message>
        <source>%1 reicht von %2 bis %3.</source>
        <translation>%1 ranges from %2 to %3.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. %2</source>
        <translation>“%1” is not a number. %2</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht einstellen: %2</source>
        <translation>%1 cannot be set: %2</translation>
    </message>
    <message>
        <source>Gerundet auf %1, in Schritten von %2.</source>
        <translation>Rounded to %1, in steps of %2.</translation>
    </message>
</context>
<context>
    <name>koax::VideoDialog</name>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>Animiertes WebP-Bild (*.webp)</source>
        <translation>Animated WebP image (*.webp)</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Der Abstand der Spulen läuft vom ersten bis zum letzten Bild gleichmäßig; jedes Bild zeigt die Ansicht mit allen Einstellungen und darunter die Bildunterschrift.</source>
        <translation>The coil distance runs evenly from the first frame to the last; each frame shows the view with all settings and the caption below it.</translation>
    </message>
    <message>
        <source>Abstand am Anfang:</source>
        <translation>Distance at the start:</translation>
    </message>
    <message>
        <source>Abstand am Ende:</source>
        <translation>Distance at the end:</translation>
    </message>
    <message>
        <source>Anzahl der Bilder:</source>
        <translation>Number of frames:</translation>
    </message>
    <message>
        <source>Bilder je Sekunde:</source>
        <translation>Frames per second:</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Die Endung wählt das Format: .mp4 (H.264, für Präsentationen und Browser) oder .webp (animiertes Bild, verlustfrei).</source>
        <translation>The extension chooses the format: .mp4 (H.264, for presentations and browsers) or .webp (animated image, lossless).</translation>
    </message>
    <message>
        <source>Durchsuchen …</source>
        <translation>Browse …</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>koax::VideoExport</name>
    <message>
        <source>Video speichern …</source>
        <translation>Save video …</translation>
    </message>
    <message>
        <source>Den Lauf des Abstands der Spulen als MP4-Video oder animiertes WebP-Bild speichern</source>
        <translation>Save the run of the coil distance as an MP4 video or an animated WebP image</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bild %1 von %2 gespeichert</source>
        <translation>Frame %1 of %2 saved</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt), daher kann sich das Fenster nicht öffnen; ohne Fenster schreibt „koaxring --export DATEI“ Bilder und Messwerte.</source>
        <translation>No screen found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open; without a window, “koaxring --export FILE” writes pictures and values.</translation>
    </message>
</context>
</TS>
