<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WindowAccess</name>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="30"/>
        <source>Level number up by ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="31"/>
        <source>++: the level number up by ten, without starting the level (Shift+keypad +)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="32"/>
        <source>Level number down by ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="33"/>
        <source>- -: the level number down by ten, without starting the level (Shift+keypad -)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="34"/>
        <source>Level number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="35"/>
        <source>Level number: start the level shown (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="36"/>
        <source>Level number up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="37"/>
        <source>+: the level number up by one, without starting the level (keypad +)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="38"/>
        <source>Level number down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="39"/>
        <source>-: the level number down by one, without starting the level (keypad -)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="40"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="41"/>
        <source>START: start the level shown again (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="42"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="43"/>
        <source>UNDO: take back a move (Backspace or Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="44"/>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="45"/>
        <source>MOVIE: the movie panel, which replays the level&apos;s solution (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="46"/>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="47"/>
        <location filename="../src/window/main_window/window_access.cpp" line="65"/>
        <source>LEVELS: choose another level collection (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="48"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="48"/>
        <location filename="../src/window/main_window/window_access.cpp" line="66"/>
        <source>HELP: how to play (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="49"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="49"/>
        <location filename="../src/window/main_window/window_access.cpp" line="67"/>
        <source>EXIT: end the game (Ctrl+Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="51"/>
        <source>Movie: level number up by ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="52"/>
        <source>++: the level number up by ten, without loading its movie (Shift+keypad +)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="53"/>
        <source>Movie: level number down by ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="54"/>
        <source>- -: the level number down by ten, without loading its movie (Shift+keypad -)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="55"/>
        <source>Movie: level number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="56"/>
        <source>Level number: load the movie of the level shown (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="57"/>
        <source>Movie: level number up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="58"/>
        <source>+: the level number up by one, without loading its movie (keypad +)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="59"/>
        <source>Movie: level number down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="60"/>
        <source>-: the level number down by one, without loading its movie (keypad -)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="61"/>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="62"/>
        <source>LOAD: load the movie of the level shown (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="63"/>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="63"/>
        <source>GAME: back to the game panel (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="64"/>
        <source>Movie: levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="66"/>
        <source>Movie: help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="67"/>
        <source>Movie: exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="68"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="68"/>
        <source>Stop the movie (Space while it plays)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="69"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="70"/>
        <source>Play the movie; press again to play faster (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="71"/>
        <source>Back to the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="72"/>
        <source>Back to the start of the movie (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="73"/>
        <source>Step back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="73"/>
        <source>One step back (comma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="74"/>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="74"/>
        <source>One step forward (period)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="75"/>
        <source>Ten steps back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="76"/>
        <source>Ten steps back (Shift+comma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="77"/>
        <source>Ten steps forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="78"/>
        <source>Ten steps forward (Shift+period)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="80"/>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="81"/>
        <source>Board picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="82"/>
        <source>Title picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="83"/>
        <source>Side picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="84"/>
        <source>Game panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="85"/>
        <source>Movie panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="86"/>
        <source>Game panel title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="87"/>
        <source>Movie panel title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="88"/>
        <source>Steps caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="89"/>
        <source>Steps</source>
        <translation type="unfinished">Züge</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="90"/>
        <source>Pushes caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="91"/>
        <source>Pushes</source>
        <translation type="unfinished">Schübe</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="92"/>
        <source>Time caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="93"/>
        <source>Time</source>
        <translation type="unfinished">Zeit</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="94"/>
        <source>Level by caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="95"/>
        <source>Level by</source>
        <translation type="unfinished">Level von</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="96"/>
        <source>Title caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="97"/>
        <source>Title</source>
        <translation type="unfinished">Titel</translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="98"/>
        <source>Best moves caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="99"/>
        <source>Best moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="100"/>
        <source>Movie steps caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="101"/>
        <source>Movie steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="102"/>
        <source>Movie pushes caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="103"/>
        <source>Movie pushes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="104"/>
        <source>Movie step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="105"/>
        <source>Best pushes caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="106"/>
        <source>Best pushes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="130"/>
        <source>outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="130"/>
        <source>%1 outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="132"/>
        <source>wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="132"/>
        <source>%1 walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="133"/>
        <source>box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="133"/>
        <source>%1 boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="134"/>
        <source>goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="134"/>
        <source>%1 goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="136"/>
        <source>box on a goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="136"/>
        <source>%1 boxes on goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="137"/>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="137"/>
        <source>%1 floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="138"/>
        <source>obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="138"/>
        <source>%1 obstacles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kratovan</name>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="166"/>
        <source>The board: the arrow keys walk and push, T tells the position in words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="193"/>
        <source>No level is open yet; any key opens the level chooser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="194"/>
        <source>Level %1 of %2: %3 moves, %4 pushes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="216"/>
        <source>keeper on a goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="216"/>
        <source>keeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="229"/>
        <source>Row %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="235"/>
        <source>No movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_access.cpp" line="236"/>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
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
    <name>kratovan::HelpWindow</name>
    <message>
        <location filename="../src/window/ui/help_window.cpp" line="14"/>
        <source>KRATOVAN plus - Help</source>
        <translation>KRATOVAN plus – Hilfe</translation>
    </message>
</context>
<context>
    <name>kratovan::Skin</name>
    <message>
        <location filename="../src/window/ui/skin.cpp" line="32"/>
        <source>The skin &quot;%1&quot; is not a picture that can be read (PNG or BMP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/ui/skin.cpp" line="43"/>
        <source>The skin &quot;%1&quot; is %2 x %3 pixels: a skin is a picture of 4 x 4 square tiles, as wide as it is high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/ui/skin.cpp" line="51"/>
        <source>The skin &quot;%1&quot; has tiles of %2 pixels; tiles of %3 to %4 pixels can be used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kratovan::SkinChoice</name>
    <message>
        <location filename="../src/window/ui/skin_choice.cpp" line="83"/>
        <source>The skin &quot;%1&quot; is not in the skins folder any more; the board keeps its look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/ui/skin_choice.cpp" line="89"/>
        <source>The board keeps its look.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/levels/level_pack_chooser.cpp" line="66"/>
        <source>The levels of the selected collection, with previews (B)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/window/main_window/window_controls.cpp" line="79"/>
        <location filename="../src/window/main_window/window_controls.cpp" line="103"/>
        <source>Best pushes</source>
        <translation type="unfinished"></translation>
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
        <source>There is nothing to solve: no goal is left uncovered.</source>
        <translation>Hier gibt es nichts zu lösen: Auf jedem Ziel steht schon eine Kiste.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="45"/>
        <source>This position cannot be solved: %1. Take back moves (Backspace) until the marks are gone.</source>
        <translation>Diese Stellung ist nicht mehr lösbar: %1. Nimm Züge zurück (Rücktaste), bis die Markierungen verschwinden.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="47"/>
        <source>No hint: this position cannot be solved: %1. Take back moves (Backspace) until the marks are gone.</source>
        <translation>Kein Tipp: Diese Stellung ist nicht mehr lösbar: %1. Nimm Züge zurück (Rücktaste), bis die Markierungen verschwinden.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="50"/>
        <source>a marked box stands where no push can bring it to a goal</source>
        <translation>Eine markierte Kiste steht dort, wo kein Schub sie mehr auf ein Ziel bringen kann</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="51"/>
        <source>a marked box is off a goal and can never be moved again</source>
        <translation>Eine markierte Kiste steht neben den Zielen und lässt sich nie mehr bewegen</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="52"/>
        <source>the marked boxes fence off an area that needs a box moved, and none of them can move</source>
        <translation>Die markierten Kisten sperren einen Bereich ab, in dem eine Kiste bewegt werden müsste, und keine von ihnen kann sich bewegen</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="54"/>
        <source>This position cannot be solved: the solver searched every position that can be reached from here (%1). Take back moves (Backspace) and try again.</source>
        <translation>Diese Stellung ist nicht lösbar: Der Löser hat jede Stellung durchsucht, die von hier aus erreichbar ist (%1). Nimm Züge zurück (Rücktaste) und versuche es noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="57"/>
        <source>No hint: this position cannot be solved: the solver searched every position that can be reached from here (%1). Take back moves (Backspace) and try again.</source>
        <translation>Kein Tipp: Diese Stellung ist nicht lösbar: Der Löser hat jede Stellung durchsucht, die von hier aus erreichbar ist (%1). Nimm Züge zurück (Rücktaste) und versuche es noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="60"/>
        <source>The solver gave up %1 (%2 searched) without finding a solution. The position may still be solvable.</source>
        <translation>Der Löser hat %1 aufgegeben (%2 durchsucht), ohne eine Lösung zu finden. Die Stellung kann trotzdem lösbar sein.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="63"/>
        <source>No hint: the solver gave up %1 (%2 searched) without finding a solution. The position may still be solvable.</source>
        <translation>Kein Tipp: Der Löser hat %1 aufgegeben (%2 durchsucht), ohne eine Lösung zu finden. Die Stellung kann trotzdem lösbar sein.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="66"/>
        <source>at its memory limit of %1 MB</source>
        <translation>an seiner Speichergrenze von %1 MB</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="67"/>
        <source>after %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="68"/>
        <source>1 position</source>
        <translation>1 Stellung</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="69"/>
        <source>%1 positions</source>
        <translation>%1 Stellungen</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="70"/>
        <source>The solver ran out of memory.</source>
        <translation>Dem Löser ist der Speicher ausgegangen.</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="71"/>
        <source>The solver failed: %1</source>
        <translation>Der Löser ist gescheitert: %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="73"/>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="74"/>
        <source>Cannot read file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="75"/>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="76"/>
        <source>it is %1, not a regular file</source>
        <translation>sie ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="77"/>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="78"/>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="79"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="80"/>
        <source>it is read-only, so it is not replaced</source>
        <translation>sie ist schreibgeschützt und wird darum nicht ersetzt</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="81"/>
        <source>it names no file</source>
        <translation>der Name nennt keine Datei</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="82"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="83"/>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="84"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location filename="../src/window/ui/core_messages.cpp" line="85"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
</context>
</TS>
