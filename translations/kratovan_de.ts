<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Skin</name>
    <message>
        <location filename="../src/window/ui/skin.cpp" line="30"/>
        <source>The skin &quot;%1&quot; is not a picture that can be read (PNG or BMP).</source>
        <translation>Der Skin „%1“ ist kein lesbares Bild (PNG oder BMP).</translation>
    </message>
    <message>
        <location filename="../src/window/ui/skin.cpp" line="41"/>
        <source>The skin &quot;%1&quot; is %2 x %3 pixels: a skin is a picture of 4 x 4 square tiles, as wide as it is high.</source>
        <translation>Der Skin „%1“ ist %2 x %3 Pixel groß: Ein Skin ist ein Bild aus 4 x 4 quadratischen Kacheln, so breit wie hoch.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/skin.cpp" line="49"/>
        <source>The skin &quot;%1&quot; has tiles of %2 pixels; tiles of %3 to %4 pixels can be used.</source>
        <translation>Der Skin „%1“ hat Kacheln von %2 Pixeln; brauchbar sind Kacheln von %3 bis %4 Pixeln.</translation>
    </message>
</context>
<context>
    <name>SkinChoice</name>
    <message>
        <location filename="../src/window/ui/skin_choice.cpp" line="81"/>
        <source>The skin &quot;%1&quot; is not in the skins folder any more; the board keeps its look.</source>
        <translation>Der Skin „%1“ ist nicht mehr im Skin-Ordner; das Spielbrett behält sein Aussehen.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/skin_choice.cpp" line="87"/>
        <source>The board keeps its look.</source>
        <translation>Das Spielbrett behält sein Aussehen.</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="30"/>
        <source>Level number up by ten</source>
        <translation>Levelnummer um zehn höher</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="31"/>
        <source>++: the level number up by ten, without starting the level (Shift+keypad +)</source>
        <translation>++: die Levelnummer um zehn höher, ohne den Level zu beginnen (Umschalt+Ziffernblock +)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="32"/>
        <source>Level number down by ten</source>
        <translation>Levelnummer um zehn niedriger</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="33"/>
        <source>- -: the level number down by ten, without starting the level (Shift+keypad -)</source>
        <translation>- -: die Levelnummer um zehn niedriger, ohne den Level zu beginnen (Umschalt+Ziffernblock -)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="34"/>
        <source>Level number</source>
        <translation>Levelnummer</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="35"/>
        <source>Level number: start the level shown (Enter)</source>
        <translation>Levelnummer: den gezeigten Level beginnen (Eingabe)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="36"/>
        <source>Level number up</source>
        <translation>Levelnummer höher</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="37"/>
        <source>+: the level number up by one, without starting the level (keypad +)</source>
        <translation>+: die Levelnummer um eins höher, ohne den Level zu beginnen (Ziffernblock +)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="38"/>
        <source>Level number down</source>
        <translation>Levelnummer niedriger</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="39"/>
        <source>-: the level number down by one, without starting the level (keypad -)</source>
        <translation>-: die Levelnummer um eins niedriger, ohne den Level zu beginnen (Ziffernblock -)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="40"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="41"/>
        <source>START: start the level shown again (Enter)</source>
        <translation>START: den gezeigten Level neu beginnen (Eingabe)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="42"/>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="43"/>
        <source>UNDO: take back a move (Backspace or Ctrl+Z)</source>
        <translation>ZURÜCK: einen Zug zurücknehmen (Rücktaste oder Strg+Z)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="44"/>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="45"/>
        <source>MOVIE: the movie panel, which replays the level&apos;s solution (M)</source>
        <translation>FILM: die Filmleiste, die die Lösung des Levels abspielt (M)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="46"/>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="47"/>
        <location filename="../src/window/main_window/window_access.cpp" line="65"/>
        <source>LEVELS: choose another level collection (L)</source>
        <translation>LEVEL: eine andere Levelsammlung wählen (L)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="48"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="48"/>
        <location filename="../src/window/main_window/window_access.cpp" line="66"/>
        <source>HELP: how to play (F1)</source>
        <translation>HILFE: wie man spielt (F1)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="49"/>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="49"/>
        <location filename="../src/window/main_window/window_access.cpp" line="67"/>
        <source>EXIT: end the game (Ctrl+Q)</source>
        <translation>ENDE: das Spiel beenden (Strg+Q)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="51"/>
        <source>Movie: level number up by ten</source>
        <translation>Film: Levelnummer um zehn höher</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="52"/>
        <source>++: the level number up by ten, without loading its movie (Shift+keypad +)</source>
        <translation>++: die Levelnummer um zehn höher, ohne den Film zu laden (Umschalt+Ziffernblock +)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="53"/>
        <source>Movie: level number down by ten</source>
        <translation>Film: Levelnummer um zehn niedriger</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="54"/>
        <source>- -: the level number down by ten, without loading its movie (Shift+keypad -)</source>
        <translation>- -: die Levelnummer um zehn niedriger, ohne den Film zu laden (Umschalt+Ziffernblock -)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="55"/>
        <source>Movie: level number</source>
        <translation>Film: Levelnummer</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="56"/>
        <source>Level number: load the movie of the level shown (Enter)</source>
        <translation>Levelnummer: den Film des gezeigten Levels laden (Eingabe)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="57"/>
        <source>Movie: level number up</source>
        <translation>Film: Levelnummer höher</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="58"/>
        <source>+: the level number up by one, without loading its movie (keypad +)</source>
        <translation>+: die Levelnummer um eins höher, ohne den Film zu laden (Ziffernblock +)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="59"/>
        <source>Movie: level number down</source>
        <translation>Film: Levelnummer niedriger</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="60"/>
        <source>-: the level number down by one, without loading its movie (keypad -)</source>
        <translation>-: die Levelnummer um eins niedriger, ohne den Film zu laden (Ziffernblock -)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="61"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="62"/>
        <source>LOAD: load the movie of the level shown (Enter)</source>
        <translation>LADEN: den Film des gezeigten Levels laden (Eingabe)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="63"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="63"/>
        <source>GAME: back to the game panel (M)</source>
        <translation>SPIEL: zurück zur Spielleiste (M)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="64"/>
        <source>Movie: levels</source>
        <translation>Film: Level</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="66"/>
        <source>Movie: help</source>
        <translation>Film: Hilfe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="67"/>
        <source>Movie: exit</source>
        <translation>Film: Ende</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="68"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="68"/>
        <source>Stop the movie (Space while it plays)</source>
        <translation>Den Film anhalten (Leertaste, während er läuft)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="69"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="70"/>
        <source>Play the movie; press again to play faster (Space)</source>
        <translation>Den Film abspielen; noch einmal drücken spielt ihn schneller (Leertaste)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="71"/>
        <source>Back to the start</source>
        <translation>Zurück zum Anfang</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="72"/>
        <source>Back to the start of the movie (R)</source>
        <translation>Zurück zum Anfang des Films (R)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="73"/>
        <source>Step back</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="73"/>
        <source>One step back (comma)</source>
        <translation>Einen Schritt zurück (Komma)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="74"/>
        <source>Step forward</source>
        <translation>Einen Schritt vor</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="74"/>
        <source>One step forward (period)</source>
        <translation>Einen Schritt vor (Punkt)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="75"/>
        <source>Ten steps back</source>
        <translation>Zehn Schritte zurück</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="76"/>
        <source>Ten steps back (Shift+comma)</source>
        <translation>Zehn Schritte zurück (Umschalt+Komma)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="77"/>
        <source>Ten steps forward</source>
        <translation>Zehn Schritte vor</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="78"/>
        <source>Ten steps forward (Shift+period)</source>
        <translation>Zehn Schritte vor (Umschalt+Punkt)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="80"/>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="81"/>
        <source>Board picture</source>
        <translation>Bild des Spielbretts</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="82"/>
        <source>Title picture</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="83"/>
        <source>Side picture</source>
        <translation>Seitenbild</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="84"/>
        <source>Game panel</source>
        <translation>Spielleiste</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="85"/>
        <source>Movie panel</source>
        <translation>Filmleiste</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="86"/>
        <source>Game panel title</source>
        <translation>Titel der Spielleiste</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="87"/>
        <source>Movie panel title</source>
        <translation>Titel der Filmleiste</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="88"/>
        <source>Steps caption</source>
        <translation>Beschriftung Züge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="89"/>
        <source>Steps</source>
        <translation>Züge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="90"/>
        <source>Pushes caption</source>
        <translation>Beschriftung Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="91"/>
        <source>Pushes</source>
        <translation>Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="92"/>
        <source>Time caption</source>
        <translation>Beschriftung Zeit</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="93"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="94"/>
        <source>Level by caption</source>
        <translation>Beschriftung Level von</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="95"/>
        <source>Level by</source>
        <translation>Level von</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="96"/>
        <source>Title caption</source>
        <translation>Beschriftung Titel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="97"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="98"/>
        <source>Best moves caption</source>
        <translation>Beschriftung Beste Züge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="99"/>
        <source>Best moves</source>
        <translation>Beste Züge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="100"/>
        <source>Movie steps caption</source>
        <translation>Beschriftung Filmzüge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="101"/>
        <source>Movie steps</source>
        <translation>Filmzüge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="102"/>
        <source>Movie pushes caption</source>
        <translation>Beschriftung Filmschübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="103"/>
        <source>Movie pushes</source>
        <translation>Filmschübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="104"/>
        <source>Movie step</source>
        <translation>Filmschritt</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="105"/>
        <source>Best pushes caption</source>
        <translation>Beschriftung Beste Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="106"/>
        <source>Best pushes</source>
        <translation>Beste Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="130"/>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="130"/>
        <source>%1 outside</source>
        <translation>%1 außen</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="132"/>
        <source>wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="132"/>
        <source>%1 walls</source>
        <translation>%1 Mauern</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="133"/>
        <source>box</source>
        <translation>Kiste</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="133"/>
        <source>%1 boxes</source>
        <translation>%1 Kisten</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="134"/>
        <source>goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="134"/>
        <source>%1 goals</source>
        <translation>%1 Ziele</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="136"/>
        <source>box on a goal</source>
        <translation>Kiste auf einem Ziel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="136"/>
        <source>%1 boxes on goals</source>
        <translation>%1 Kisten auf Zielen</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="137"/>
        <source>floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="137"/>
        <source>%1 floor</source>
        <translation>%1 Boden</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="138"/>
        <source>obstacle</source>
        <translation>Hindernis</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="138"/>
        <source>%1 obstacles</source>
        <translation>%1 Hindernisse</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="166"/>
        <source>The board: the arrow keys walk and push, T tells the position in words</source>
        <translation>Das Spielbrett: die Pfeiltasten gehen und schieben, T beschreibt die Stellung in Worten</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="193"/>
        <source>No level is open yet; any key opens the level chooser.</source>
        <translation>Noch ist kein Level geöffnet; jede Taste öffnet die Levelauswahl.</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="194"/>
        <source>Level %1 of %2: %3 moves, %4 pushes.</source>
        <translation>Level %1 von %2: %3 Züge, %4 Schübe.</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="216"/>
        <source>keeper on a goal</source>
        <translation>Lagerarbeiter auf einem Ziel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="216"/>
        <source>keeper</source>
        <translation>Lagerarbeiter</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="229"/>
        <source>Row %1: %2.</source>
        <translation>Reihe %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="235"/>
        <source>No movie</source>
        <translation>Kein Film</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="236"/>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>kratovan::ErrorBox</name>
    <message>
        <location filename="../src/window/ui/error_box.cpp" line="16"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>kratovan::Graphics</name>
    <message>
        <location filename="../src/window/ui/graphics.cpp" line="46"/>
        <source>Cannot load the picture %1</source>
        <translation>Das Bild %1 lässt sich nicht laden</translation>
    </message>
    <message>
        <location filename="../src/window/ui/graphics.cpp" line="54"/>
        <source>The picture %1 is smaller than %2 x %3 pixels</source>
        <translation>Das Bild %1 ist kleiner als %2 x %3 Pixel</translation>
    </message>
</context>
<context>
    <name>kratovan::HelpWindow</name>
    <message>
        <location filename="../src/window/ui/help_window.cpp" line="14"/>
        <source>KRATOVAN plus - Help</source>
        <translation>KRATOVAN plus – Hilfe</translation>
    </message>
</context>
<context>
    <name>kratovan::LevelBrowser</name>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="53"/>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;none yet</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;noch keine</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="54"/>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2 moves, %3 pushes&lt;br&gt;&lt;small&gt;%4&lt;/small&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2 Züge, %3 Schübe&lt;br&gt;&lt;small&gt;%4&lt;/small&gt;</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="74"/>
        <source>Levels - %1</source>
        <translation>Level – %1</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="92"/>
        <source>%1 levels, %2 solved</source>
        <translation>%1 Level, %2 gelöst</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="120"/>
        <source>All levels</source>
        <translation>Alle Level</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="120"/>
        <source>Unsolved</source>
        <translation>Ungelöst</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="120"/>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="123"/>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="123"/>
        <source>By size</source>
        <translation>Nach Größe</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="123"/>
        <source>By boxes</source>
        <translation>Nach Kisten</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="161"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="163"/>
        <source>Watch best</source>
        <translation>Beste ansehen</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="165"/>
        <source>New level…</source>
        <translation>Neuer Level …</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="167"/>
        <source>Edit a copy…</source>
        <translation>Kopie bearbeiten …</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="269"/>
        <location filename="../src/window/levels/level_browser.cpp" line="300"/>
        <location filename="../src/window/levels/level_browser.cpp" line="342"/>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="270"/>
        <source>Level %1: %2</source>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="271"/>
        <source>%1 × %2 cells, %3 boxes</source>
        <translation>%1 × %2 Felder, %3 Kisten</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="274"/>
        <source>Best by moves</source>
        <translation>Beste nach Zügen</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="275"/>
        <source>Best by pushes</source>
        <translation>Beste nach Schüben</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_browser.cpp" line="276"/>
        <source>&lt;b&gt;Solver&lt;/b&gt;&lt;br&gt;no solution kept</source>
        <translation>&lt;b&gt;Löser&lt;/b&gt;&lt;br&gt;keine Lösung gespeichert</translation>
    </message>
</context>
<context>
    <name>kratovan::LevelEditorWindow</name>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="98"/>
        <source>KRATOVAN level editor</source>
        <translation>KRATOVAN-Leveleditor</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="162"/>
        <source>EDITOR</source>
        <translation>EDITOR</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="177"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="178"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="188"/>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="197"/>
        <source>Solver</source>
        <translation>Löser</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="205"/>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="206"/>
        <source>SOLUTION</source>
        <translation>LÖSUNG</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="207"/>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="208"/>
        <source>COPY</source>
        <translation>KOPIEREN</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="209"/>
        <source>NORMALISE</source>
        <translation>NORMIEREN</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="210"/>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="211"/>
        <source>UNDO</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="212"/>
        <source>REDO</source>
        <translation>VOR</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="213"/>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="244"/>
        <source>A new level, saved to %1</source>
        <translation>Ein neuer Level, gespeichert in %1</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="245"/>
        <source>A copy of a level of %1, saved to %2</source>
        <translation>Die Kopie eines Levels aus %1, gespeichert in %2</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="296"/>
        <source>Normalised.</source>
        <translation>Normiert.</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="298"/>
        <source>The level is in the standard form already.</source>
        <translation>Der Level hat schon die übliche Form.</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="335"/>
        <source>%1 x %2 cells: paint round the edge to grow</source>
        <translation>%1 x %2 Felder: Male am Rand, um zu vergrößern</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="352"/>
        <source>%1 (%2 s, %3 positions)</source>
        <translation>%1 (%2 s, %3 Stellungen)</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="398"/>
        <source>The solver&apos;s solution plays: SOLUTION or any edit stops it.</source>
        <translation>Die Lösung des Lösers läuft: LÖSUNG oder jede Änderung hält sie an.</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="406"/>
        <source>The solution is played: SOLUTION shows the level again.</source>
        <translation>Die Lösung ist abgespielt: LÖSUNG zeigt wieder den Level.</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="425"/>
        <source>Mend the problems the checks name first.</source>
        <translation>Behebe zuerst die Probleme, die die Prüfungen nennen.</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="436"/>
        <source>Not saved.</source>
        <translation>Nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="440"/>
        <source>Saved as level %1 of %2.</source>
        <translation>Gespeichert als Level %1 von %2.</translation>
    </message>
    <message>
        <location filename="../src/window/editor/level_editor_window.cpp" line="450"/>
        <source>Copied as XSB.</source>
        <translation>Als XSB kopiert.</translation>
    </message>
</context>
<context>
    <name>kratovan::LevelGridModel</name>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="36"/>
        <source>Cannot be played</source>
        <translation>Nicht spielbar</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="39"/>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="40"/>
        <source>Solved: %1 m, %2 p</source>
        <translation>Gelöst: %1 Z, %2 S</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="40"/>
        <source>Solved: %1 moves, %2 pushes</source>
        <translation>Gelöst: %1 Züge, %2 Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="44"/>
        <source>Attempted: %1 move</source>
        <translation>Begonnen: %1 Zug</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="44"/>
        <source>Attempted: %1 moves</source>
        <translation>Begonnen: %1 Züge</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="48"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_grid.cpp" line="216"/>
        <source>%1 × %2, %3 boxes</source>
        <translation>%1 × %2, %3 Kisten</translation>
    </message>
</context>
<context>
    <name>kratovan::SettingsDialog</name>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="21"/>
        <source>instant</source>
        <translation>sofort</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="22"/>
        <source>%1 ms a step (default)</source>
        <translation>%1 ms je Schritt (Voreinstellung)</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="23"/>
        <source>%1 ms a step</source>
        <translation>%1 ms je Schritt</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="28"/>
        <source>%1 ms a move (as play starts a movie)</source>
        <translation>%1 ms je Zug (wie ein Film beginnt)</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="30"/>
        <source>%1 ms a move</source>
        <translation>%1 ms je Zug</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="40"/>
        <source>as the system&apos;s</source>
        <translation>wie das System</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="66"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="68"/>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="74"/>
        <source>The mouse wheel takes back and redoes moves</source>
        <translation>Das Mausrad nimmt Züge zurück und wiederholt sie</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="83"/>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="88"/>
        <source>Keeper&apos;s walks and pushes:</source>
        <translation>Gehen und Schieben des Lagerarbeiters:</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="89"/>
        <source>A solution found by S plays at:</source>
        <translation>Eine mit S gefundene Lösung läuft mit:</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="90"/>
        <source>Time limit of a solve (S):</source>
        <translation>Zeitgrenze beim Lösen (S):</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="91"/>
        <source>Time limit of a hint (H):</source>
        <translation>Zeitgrenze beim Tipp (H):</translation>
    </message>
    <message>
        <location filename="../src/window/settings/settings_dialog.cpp" line="93"/>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>kratovan::SolverPanel</name>
    <message>
        <location filename="../src/window/main_window/solver_panel.cpp" line="39"/>
        <source>HINT</source>
        <translation>TIPP</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/solver_panel.cpp" line="39"/>
        <source>SOLVER</source>
        <translation>LÖSER</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/solver_panel.cpp" line="56"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/solver_panel.cpp" line="58"/>
        <source>Positions</source>
        <translation>Stellungen</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/solver_panel.cpp" line="60"/>
        <source>Escape cancels</source>
        <translation>Escape bricht ab</translation>
    </message>
</context>
<context>
    <name>kratovan::TLevelpac</name>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="48"/>
        <source>Levelpack?</source>
        <translation>Levelpaket?</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="62"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="63"/>
        <source>Levels…</source>
        <translation>Level …</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="66"/>
        <source>The levels of the selected collection, with previews (B)</source>
        <translation>Die Level der gewählten Sammlung, mit Vorschaubildern (B)</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="135"/>
        <source>Number of levels:</source>
        <translation>Anzahl der Level:</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="136"/>
        <source>Choose a levelpack:</source>
        <translation>Wähle ein Levelpaket:</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="137"/>
        <source>Search for the &apos;Level of the Month&apos;</source>
        <translation>Den „Level des Monats“ findest du</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="138"/>
        <source>on the Internet</source>
        <translation>im Internet</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="190"/>
        <source>Reading the collections…</source>
        <translation>Die Sammlungen werden gelesen …</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="222"/>
        <source>Reading the collections: %1 of %2…</source>
        <translation>Die Sammlungen werden gelesen: %1 von %2 …</translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="299"/>
        <source>Number of levels: %1</source>
        <translation>Anzahl der Level: %1</translation>
    </message>
</context>
<context>
    <name>kratovan::Tmoviesafe</name>
    <message>
        <location filename="../src/window/movies/save_solution_dialog.cpp" line="37"/>
        <source>Super!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <location filename="../src/window/movies/save_solution_dialog.cpp" line="54"/>
        <source>Level %1 was solved in %2 Steps and %3 Pushes!</source>
        <translation>Level %1 gelöst mit %2 Zügen und %3 Schüben!</translation>
    </message>
    <message>
        <location filename="../src/window/movies/save_solution_dialog.cpp" line="56"/>
        <source>The old solution contained %1 Steps and %2 Pushes!</source>
        <translation>Die alte Lösung hatte %1 Züge und %2 Schübe!</translation>
    </message>
    <message>
        <location filename="../src/window/movies/save_solution_dialog.cpp" line="86"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../src/window/movies/save_solution_dialog.cpp" line="87"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../src/window/movies/save_solution_dialog.cpp" line="96"/>
        <source>Do you want to save the new movie?</source>
        <translation>Willst du den neuen Film speichern?</translation>
    </message>
</context>
<context>
    <name>kratovan::ToolPalette</name>
    <message>
        <location filename="../src/window/editor/tool_palette.h" line="24"/>
        <source>Wall (W)</source>
        <translation>Mauer (W)</translation>
    </message>
    <message>
        <location filename="../src/window/editor/tool_palette.h" line="25"/>
        <source>Floor (F)</source>
        <translation>Boden (F)</translation>
    </message>
    <message>
        <location filename="../src/window/editor/tool_palette.h" line="26"/>
        <source>Goal (G)</source>
        <translation>Ziel (G)</translation>
    </message>
    <message>
        <location filename="../src/window/editor/tool_palette.h" line="27"/>
        <source>Box (B)</source>
        <translation>Kiste (B)</translation>
    </message>
    <message>
        <location filename="../src/window/editor/tool_palette.h" line="28"/>
        <source>Keeper (K)</source>
        <translation>Lagerarbeiter (K)</translation>
    </message>
    <message>
        <location filename="../src/window/editor/tool_palette.h" line="29"/>
        <source>Eraser (X; the right button erases too)</source>
        <translation>Radierer (X; die rechte Maustaste radiert auch)</translation>
    </message>
</context>
<context>
    <name>kratovan::Tsokoban</name>
    <message>
        <location filename="../src/window/main_window/tsokoban.cpp" line="312"/>
        <source>(no level pack is open yet)</source>
        <translation>(noch ist kein Levelpaket geöffnet)</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/tsokoban.cpp" line="315"/>
        <source>kratovan.hlp</source>
        <extracomment>The help file of this language, in the game&apos;s working directory.</extracomment>
        <translation>kratovan_de.hlp</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/tsokoban_browser.cpp" line="81"/>
        <source>The levels pasted from the clipboard are no collection file to browse.</source>
        <translation>Die aus der Zwischenablage eingefügten Level sind keine Sammlungsdatei, die sich durchblättern lässt.</translation>
    </message>
</context>
<context>
    <name>kratovan::WindowControls</name>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="64"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="89"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="128"/>
        <source>Steps</source>
        <translation>Züge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="67"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="91"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="131"/>
        <source>Pushes</source>
        <translation>Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="69"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="93"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="71"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="95"/>
        <source>Level by</source>
        <translation>Level von</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="74"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="98"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="77"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="101"/>
        <source>Best moves</source>
        <translation>Min. Züge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="79"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="103"/>
        <source>Best pushes</source>
        <translation>Min. Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="109"/>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="111"/>
        <source>UNDO</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="113"/>
        <source>MOVIE</source>
        <translation>FILM</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="115"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="142"/>
        <source>LEVELS</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="117"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="144"/>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="119"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="146"/>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="138"/>
        <source>LOAD</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="140"/>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
</context>
<context>
    <name>kratovan::core</name>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="22"/>
        <source>Resumed at move %1</source>
        <translation>Weiter bei Zug %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="23"/>
        <source>Solution: %1 moves, %2 pushes — Ctrl+Y plays it in the game</source>
        <translation>Lösung: %1 Züge, %2 Schübe – Strg+Y spielt sie im Spiel</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="24"/>
        <source>The solver found a solution of %1 moves, but after the %2 moves made it does not fit into the game&apos;s history of %3 moves.</source>
        <translation>Der Löser hat eine Lösung mit %1 Zügen gefunden, aber nach den %2 schon gemachten Zügen passt sie nicht mehr in den Zugspeicher des Spiels von %3 Zügen.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="27"/>
        <source>The solution was kept in the records, but its movie could not be saved: %1</source>
        <translation>Die Lösung steht in den Rekorden, aber ihr Film ließ sich nicht speichern: %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="28"/>
        <source>The moves made on this level could not be kept: %1</source>
        <translation>Die Züge in diesem Level ließen sich nicht aufbewahren: %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="29"/>
        <source>The records of this level hold a solution that does not solve it, which is not shown:</source>
        <translation>Die Rekorde dieses Levels enthalten eine Lösung, die ihn nicht löst; sie wird nicht gezeigt:</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="31"/>
        <source>The clipboard holds no Sokoban level to play: nothing was changed.</source>
        <translation>In der Zwischenablage steht kein spielbarer Sokoban-Level; es bleibt alles, wie es war.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="32"/>
        <source>The solution of level %1 (line %2) is refused: %3</source>
        <translation>Die Lösung von Level %1 (Zeile %2) wird abgelehnt: %3</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="33"/>
        <source>This level cannot be copied: %1</source>
        <translation>Dieser Level lässt sich nicht kopieren: %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="34"/>
        <source>The title or the author of this level holds a line end, so it cannot be copied</source>
        <translation>Titel oder Autor dieses Levels enthalten einen Zeilenumbruch, darum lässt er sich nicht kopieren</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="36"/>
        <source>A level of this collection cannot be played:</source>
        <translation>Ein Level dieser Sammlung ist nicht spielbar:</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="37"/>
        <source>Some levels of this collection cannot be played:</source>
        <translation>Einige Level dieser Sammlung sind nicht spielbar:</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="38"/>
        <source>No level of the file &quot;%1&quot; can be played:</source>
        <translation>Kein Level der Datei „%1“ ist spielbar:</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="39"/>
        <source>Level %1 of &quot;%2&quot; cannot be played: %3</source>
        <translation>Level %1 von „%2“ ist nicht spielbar: %3</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="40"/>
        <source>The movies and records of the level packs bundled before could not all be carried over to the collections that replaced them:</source>
        <translation>Die Filme und Rekorde der früher mitgelieferten Levelpakete ließen sich nicht alle auf die Sammlungen übertragen, die sie ersetzen:</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="44"/>
        <source>1 box</source>
        <translation>1 Kiste</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="45"/>
        <source>1 goal</source>
        <translation>1 Ziel</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="46"/>
        <source>one keeper</source>
        <translation>ein Lagerarbeiter</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="47"/>
        <source>no keeper yet</source>
        <translation>noch kein Lagerarbeiter</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="48"/>
        <source>%1, %2: a level needs both</source>
        <translation>%1, %2: Ein Level braucht beides</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="49"/>
        <source>%1, %2: too few boxes</source>
        <translation>%1, %2: zu wenige Kisten</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="50"/>
        <source>%1, %2: every goal is covered already</source>
        <translation>%1, %2: Auf jedem Ziel steht schon eine Kiste</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="51"/>
        <source>%1, %2 (%3 to spare)</source>
        <translation>%1, %2 (%3 übrig)</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="52"/>
        <source>1 box, 1 goal</source>
        <translation>1 Kiste, 1 Ziel</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="53"/>
        <source>%1 boxes, %2 goals</source>
        <translation>%1 Kisten, %2 Ziele</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="54"/>
        <source>reach: place the keeper first</source>
        <translation>Erreichbarkeit: Setze zuerst den Lagerarbeiter</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="55"/>
        <source>every box and goal within reach</source>
        <translation>jede Kiste und jedes Ziel erreichbar</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="56"/>
        <source>%1 and %2 out of the keeper&apos;s reach</source>
        <translation>%1 und %2 außer Reichweite des Lagerarbeiters</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="57"/>
        <source>%1 out of the keeper&apos;s reach</source>
        <translation>%1 außer Reichweite des Lagerarbeiters</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="58"/>
        <source>outer wall: place the keeper first</source>
        <translation>Außenmauer: Setze zuerst den Lagerarbeiter</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="59"/>
        <source>the outer wall is open: the outside counts as wall</source>
        <translation>die Außenmauer ist offen: Das Außen zählt als Mauer</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="60"/>
        <source>the outer wall is closed</source>
        <translation>die Außenmauer ist geschlossen</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="61"/>
        <source>dead squares: place the keeper first</source>
        <translation>tote Felder: Setze zuerst den Lagerarbeiter</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="62"/>
        <source>no dead squares</source>
        <translation>keine toten Felder</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="63"/>
        <source>1 dead square marked</source>
        <translation>1 totes Feld markiert</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="64"/>
        <source>checking after a pause in editing</source>
        <translation>prüft nach einer Pause im Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="65"/>
        <source>not checked: mend the problems above</source>
        <translation>nicht geprüft: Behebe die Probleme oben</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="66"/>
        <source>searching for a solution</source>
        <translation>sucht eine Lösung</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="67"/>
        <source>solvable: %1 moves, %2 pushes</source>
        <translation>lösbar: %1 Züge, %2 Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="68"/>
        <source>unsolvable (proven)</source>
        <translation>unlösbar (bewiesen)</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="69"/>
        <source>not solved within the memory limit</source>
        <translation>innerhalb der Speichergrenze nicht gelöst</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="70"/>
        <source>not solved within %1 s</source>
        <translation>in %1 s nicht gelöst</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="71"/>
        <source>not checked: %1</source>
        <translation>nicht geprüft: %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="72"/>
        <source>The level has no keeper yet.</source>
        <translation>Der Level hat noch keinen Lagerarbeiter.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="73"/>
        <source>The level cannot be written as text: %1</source>
        <translation>Der Level lässt sich nicht als Text schreiben: %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="74"/>
        <source>Row %1 of the level holds no wall, so its text would not read back as a level: close the outer wall (Normalise does).</source>
        <translation>Reihe %1 des Levels enthält keine Mauer, darum ließe sich sein Text nicht wieder als Level lesen: Schließe die Außenmauer (NORMIEREN tut das).</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="78"/>
        <source>There is nothing to solve: no goal is left uncovered.</source>
        <translation>Hier gibt es nichts zu lösen: Auf jedem Ziel steht schon eine Kiste.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="79"/>
        <source>This position cannot be solved: %1. Take back moves (Backspace) until the marks are gone.</source>
        <translation>Diese Stellung ist nicht mehr lösbar: %1. Nimm Züge zurück (Rücktaste), bis die Markierungen verschwinden.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="81"/>
        <source>No hint: this position cannot be solved: %1. Take back moves (Backspace) until the marks are gone.</source>
        <translation>Kein Tipp: Diese Stellung ist nicht mehr lösbar: %1. Nimm Züge zurück (Rücktaste), bis die Markierungen verschwinden.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="84"/>
        <source>a marked box stands where no push can bring it to a goal</source>
        <translation>Eine markierte Kiste steht dort, wo kein Schub sie mehr auf ein Ziel bringen kann</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="85"/>
        <source>a marked box is off a goal and can never be moved again</source>
        <translation>Eine markierte Kiste steht neben den Zielen und lässt sich nie mehr bewegen</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="86"/>
        <source>the marked boxes fence off an area that needs a box moved, and none of them can move</source>
        <translation>Die markierten Kisten sperren einen Bereich ab, in dem eine Kiste bewegt werden müsste, und keine von ihnen kann sich bewegen</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="88"/>
        <source>This position cannot be solved: the solver searched every position that can be reached from here (%1). Take back moves (Backspace) and try again.</source>
        <translation>Diese Stellung ist nicht lösbar: Der Löser hat jede Stellung durchsucht, die von hier aus erreichbar ist (%1). Nimm Züge zurück (Rücktaste) und versuche es noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="91"/>
        <source>No hint: this position cannot be solved: the solver searched every position that can be reached from here (%1). Take back moves (Backspace) and try again.</source>
        <translation>Kein Tipp: Diese Stellung ist nicht lösbar: Der Löser hat jede Stellung durchsucht, die von hier aus erreichbar ist (%1). Nimm Züge zurück (Rücktaste) und versuche es noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="94"/>
        <source>The solver gave up %1 (%2 searched) without finding a solution. The position may still be solvable.</source>
        <translation>Der Löser hat %1 aufgegeben (%2 durchsucht), ohne eine Lösung zu finden. Die Stellung kann trotzdem lösbar sein.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="97"/>
        <source>No hint: the solver gave up %1 (%2 searched) without finding a solution. The position may still be solvable.</source>
        <translation>Kein Tipp: Der Löser hat %1 aufgegeben (%2 durchsucht), ohne eine Lösung zu finden. Die Stellung kann trotzdem lösbar sein.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="100"/>
        <source>at its memory limit of %1 MB</source>
        <translation>an seiner Speichergrenze von %1 MB</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="101"/>
        <source>after %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="102"/>
        <source>1 position</source>
        <translation>1 Stellung</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="103"/>
        <source>%1 positions</source>
        <translation>%1 Stellungen</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="104"/>
        <source>The solver ran out of memory.</source>
        <translation>Dem Löser ist der Speicher ausgegangen.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="105"/>
        <source>The solver failed: %1</source>
        <translation>Der Löser ist gescheitert: %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="107"/>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="108"/>
        <source>Cannot read file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="109"/>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="110"/>
        <source>it is %1, not a regular file</source>
        <translation>sie ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="111"/>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="112"/>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="113"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="114"/>
        <source>it is read-only, so it is not replaced</source>
        <translation>sie ist schreibgeschützt und wird darum nicht ersetzt</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="115"/>
        <source>it names no file</source>
        <translation>der Name nennt keine Datei</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="116"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="117"/>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="118"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="119"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="126"/>
        <source>%1 boxes</source>
        <translation>%1 Kisten</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="127"/>
        <source>%1 goals</source>
        <translation>%1 Ziele</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="128"/>
        <source>%1 dead squares marked</source>
        <translation>%1 tote Felder markiert</translation>
    </message>
</context>
</TS>
