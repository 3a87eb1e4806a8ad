// Made by tools/texts-from-tsv; edit the table of translations and run it again.
// The German texts, in the order of TextId.
#include "text/builtin_texts.h"

namespace rotolamento {

// clang-format off
const BuiltinTexts kGermanTexts = {{
    "ROLL- ",  // TITLE_HEAD_1
    "UND GLEITBEWEGUNG ",  // TITLE_HEAD_2
    "EINER SCHEIBE AUF EINER FÜHRUNG",  // TITLE_HEAD_3
    "nformationen zum Thema",  // TITLE_MENU_INTRO
    "xperiment starten",  // TITLE_MENU_RUN
    " Zurück zum Betriebssystem",  // TITLE_MENU_EXIT
    "erstellt von den Entwicklern von Rotolamento",  // TITLE_CREDIT_1
    "für das Studium der ebenen Kinematik",  // TITLE_CREDIT_2
    "mit den Schülern und Lehrkräften, die es nutzen",  // TITLE_CREDIT_3
    "Projekt Rotolamento, freie Software für den Unterricht - Schuljahr 2026/27",  // TITLE_CREDIT_4
    "(Version 4.3)",  // TITLE_RELEASE
    "      ZUSAMMENFASSUNG DES THEMAS",  // INTRO_LINE_01
    " Bei der Bewegung einer Scheibe auf einer Führung (ebene Bewegung) gibt es einen",  // INTRO_LINE_02
    "  Punkt, den Momentanpol, dessen Geschwindigkeit in diesem Augenblick null ist.",  // INTRO_LINE_03
    " Die Bahn dieses Punktes ist für den ruhenden Beobachter eine Gerade und heißt",  // INTRO_LINE_04
    "  Rastpolbahn; für den mit der Scheibe bewegten Beobachter ist sie ein Kreis",  // INTRO_LINE_05
    "  und heißt Gangpolbahn.",  // INTRO_LINE_06
    "      DAS PROGRAMM",  // INTRO_LINE_07
    " verlangt die Eingabe der Geschwindigkeiten des Mittelpunkts der Scheibe und",  // INTRO_LINE_08
    "  ihres Berührpunkts mit der Führung.",  // INTRO_LINE_09
    " Dabei wird die zeichnerische Bestimmung des Momentanpols",  // INTRO_LINE_10
    "  gezeigt.",  // INTRO_LINE_11
    " Danach beginnt die Bewegung der Scheibe.",  // INTRO_LINE_12
    " Während sich die Scheibe auf der Führung bewegt, sieht man, dass die beiden",  // INTRO_LINE_13
    "  Polbahnen die Bahnen des Momentanpols sind.",  // INTRO_LINE_14
    " Die Funktion SPRITE wechselt von einem Bezugssystem in das andere.",  // INTRO_LINE_15
    " Außerdem:",  // INTRO_LINE_16
    "  - man kann die Bewegung der Scheibe auf der Führung zugleich mit dem",  // INTRO_LINE_17
    "  Abrollen der Gangpolbahn auf der Rastpolbahn sehen (zeichnerisch nutzlos,",  // INTRO_LINE_18
    "  wenn die Geschwindigkeit des Berührpunkts der Scheibe null ist);",  // INTRO_LINE_19
    "  - man kann beliebige Punkte der Scheibe wählen und ihre Bahnkurven sehen.",  // INTRO_LINE_20
    "      TECHNISCHE HINWEISE",  // INTRO_LINE_21
    " Das Programm entstand auf einem 286 mit 20 MHz und passt sich nicht selbst an",  // INTRO_LINE_22
    "  die Leistung anderer Rechner an.",  // INTRO_LINE_23
    " Trotzdem lässt sich die Ablaufgeschwindigkeit während des Laufs auf zwei Arten",  // INTRO_LINE_24
    "  einstellen, über:",  // INTRO_LINE_25
    "  - die Verschiebung der Scheibe von einem Bild zum nächsten (Vorgabe=3 Pixel)",  // INTRO_LINE_26
    "  - die Wartezeit von einem Bild zum nächsten (Vorgabe=0 Zehntelsekunden).",  // INTRO_LINE_27
    " weiter mit einer beliebigen Taste...",  // INTRO_LINE_28
    "                   EINSTELLEN DER GESCHWINDIGKEITEN",  // ENTRY_TITLE_1
    "            UND ZEICHNERISCHE BESTIMMUNG DES MOMENTANPOLS",  // ENTRY_TITLE_2
    "mit den Tasten O und P die Geschwindigkeit des MITTELPUNKTS einstellen ",  // ENTRY_KEYS_CENTRE
    "mit den Tasten K und L die Geschwindigkeit des BERÜHRPUNKTS einstellen ",  // ENTRY_KEYS_CONTACT
    "nach dem Einstellen der Geschwindigkeiten EINGABE drücken",  // ENTRY_CONFIRM
    "Pol nicht im Bild",  // ENTRY_ICR_OFF_SCREEN
    "Pol unbestimmt",  // ENTRY_ICR_UNDETERMINED
    "LEER",  // KEY_SPACE
    "EINGABE",  // KEY_RETURN
    "POS1",  // KEY_HOME
    "Bild↑",  // KEY_PGUP
    "Bild↓",  // KEY_PGDN
    "ESC",  // KEY_ESC
    "JEDE ANDERE TASTE",  // KEY_ANY_OTHER
    "eine Taste",  // KEY_ANY_INTRO
    "beliebige Taste",  // KEY_ANY_PASSAGE
    "eine Taste zum Starten",  // KEY_ANY_START
    "Menü",  // STATUS_ESC_NEW
    "SO ÄNDERN SIE DIE ABLAUFGESCHWINDIGKEIT:",  // STATUS_TOP_HEADING
    "1/10 s/Bild:",  // STATUS_TOP_DELAY
    "Pixel/Bild:",  // STATUS_TOP_PIXELS
    "Standbild",  // STATUS_FREEZE
    "Sprite",  // STATUS_PASSAGE
    "von vorn",  // STATUS_REPEAT
    "Polbahnen rollen",  // STATUS_ROLLING
    "Anzeige wählen",  // STATUS_OPTIONS
    "Geschwindigkeiten ändern",  // STATUS_VELOCITIES
    "Punkte für Bahnkurven wählen",  // STATUS_POINTS
    "zum Starten eine Taste drücken...",  // STATUS_START_PROMPT
    "G E S C H W I N D I G K E I T E N     N U L L",  // STILL_TITLE
    "neue Geschwindigkeiten",  // STILL_NEW_VELOCITIES
    "A N Z E I G E O P T I O N E N",  // OPTIONS_TITLE
    "Führungsbahn der Scheibe",  // OPTIONS_ITEM_GUIDE
    "Scheibe",  // OPTIONS_ITEM_DISC
    "Rastpolbahn",  // OPTIONS_ITEM_FIXED_CENTRODE
    "Gangpolbahn",  // OPTIONS_ITEM_MOVING_CENTRODE
    "Momentanpol (ruhendes System)",  // OPTIONS_ITEM_ICR_FIXED
    "Momentanpol (bewegtes System)",  // OPTIONS_ITEM_ICR_MOVING
    "Bahnkurven der Scheibenpunkte",  // OPTIONS_ITEM_TRAJECTORIES
    "Punkt, der die Bahnkurve beschreibt",  // OPTIONS_ITEM_GENERATING_POINT
    "bewegtes Bezugssystem (scheibenfest)",  // OPTIONS_ITEM_MOVING_FRAME
    "ruhendes Bezugssystem (raumfest)",  // OPTIONS_ITEM_FIXED_FRAME
    "Ja",  // OPTIONS_YES
    "Nein",  // OPTIONS_NO
    "Option wählen",  // OPTIONS_LEGEND_CHOOSE
    "Einstellung ändern",  // OPTIONS_LEGEND_CHANGE
    "bestätigen, zurück",  // OPTIONS_LEGEND_CONFIRM
    "Punkt wählen",  // CHOOSER_LEGEND_CHOOSE
    "Wahl bestätigen",  // CHOOSER_LEGEND_CONFIRM
    "abbrechen",  // CHOOSER_LEGEND_CANCEL
    "Bahnen löschen",  // CHOOSER_LEGEND_CLEAR
    "S T A N D B I L D",  // FREEZE_TITLE
    "Sprite",  // FREEZE_LEGEND_PASSAGE
    "weiter",  // FREEZE_LEGEND_RESUME
    "WECHSEL  VON  EINEM  BEZUGSSYSTEM  ZUM  ANDEREN",  // PASSAGE_TITLE
    "beliebige Taste drücken...",  // PASSAGE_PRESS_KEY
    "A B R O L L E N    D E R    P O L B A H N E N",  // ROLLING_TITLE
    "Bitte warten: schnelle Konstruktion der Rast- und Gangpolbahn",  // ROLLING_WAIT
    "Standbild",  // ROLLING_LEGEND_FREEZE
    "von vorn",  // ROLLING_LEGEND_REPEAT
    "zurück zur Scheibenbewegung",  // ROLLING_LEGEND_BACK
    "weiter",  // ROLLING_PAUSED_LEGEND_RESUME
    "zurück zur Scheibenbewegung",  // ROLLING_PAUSED_LEGEND_BACK
    "Programm beendet.",  // CONSOLE_END
    " Grafikfehler: ",  // CONSOLE_GRAPHICS_ERROR
    "kein Fehler",  // GRAPHICS_ERROR_OK
    "kein Grafikbildschirm verfügbar",  // GRAPHICS_ERROR_NOT_DETECTED
    "ungültiger Grafiktreiber",  // GRAPHICS_ERROR_INVALID_DRIVER
    "Grafikmodus für diesen Treiber ungültig",  // GRAPHICS_ERROR_INVALID_MODE
    "Fehler in den Grafikparametern",  // GRAPHICS_ERROR_PARAMETERS
    "Grafikfehler {code}",  // GRAPHICS_ERROR_OTHER
    "Integritätsprüfung: die Programmdatei kann nicht gelesen werden.",  // SELF_CHECK_UNREADABLE
    "Integritätsprüfung: die Programmdatei trägt ihr Siegel nicht.",  // SELF_CHECK_UNSEALED
    "Integritätsprüfung: die Programmdatei wurde verändert.",  // SELF_CHECK_MODIFIED
    "de",  // PAGE_HTML_LANG
    "Vollbild",  // PAGE_FULLSCREEN
    "Vollbild beenden",  // PAGE_LEAVE_FULLSCREEN
    "Bild speichern",  // PAGE_SAVE_PICTURE
    "Beamer",  // PAGE_PROJECTOR
    "Farben für weißen Hintergrund, für Beamer und Druck (Umschalt+F11)",  // PAGE_PROJECTOR_HINT
    "Neu starten",  // PAGE_RESTART
    "Tasten",  // PAGE_KEYS
    "Tasten",  // PAGE_KEYS_LABEL
    "zum Fortfahren klicken oder eine Taste drücken",  // PAGE_CLICK_TO_CONTINUE
    "Programm beendet: eine Taste drücken, um neu zu starten",  // PAGE_PROGRAM_ENDED
    "Sprache",  // PAGE_LANGUAGE
    "Andere Sprache…",  // PAGE_LANGUAGE_OTHER
    "Übersetzungsdatei abgelehnt:",  // PAGE_LANGUAGE_FILE_REFUSED
    "Unbekannte Sprache in der Adresse:",  // PAGE_LANGUAGE_UNKNOWN
    "Schließen",  // PAGE_CLOSE
    "Italiano",  // LANGUAGE_NAME_IT
    "English",  // LANGUAGE_NAME_EN
    "Español",  // LANGUAGE_NAME_ES
    "Français",  // LANGUAGE_NAME_FR
    "Deutsch",  // LANGUAGE_NAME_DE
    "Aufnahme {clock}",  // WINDOW_RECORDING
    "gespeichert: {file}",  // WINDOW_SAVED
    "gespeichert: {gif} und {csv}",  // WINDOW_SAVED_RECORDING
    "kein Bild zum Speichern",  // WINDOW_NO_PICTURE
    "nicht genug Speicher, um das Bild zu speichern",  // WINDOW_NO_MEMORY
    "das Bild kann im aktuellen Ordner nicht gespeichert werden: {why}",  // WINDOW_CANNOT_SAVE
    "Aufnahme nicht möglich: kein freier Name im aktuellen Ordner",  // WINDOW_NO_FREE_NAME
    "Kodieren nicht möglich: {file}",  // WINDOW_CANNOT_ENCODE
    "Schreiben nicht möglich: {file}",  // WINDOW_CANNOT_WRITE
    "die Standardausgabe kann nicht geschrieben werden: {reason}",  // WINDOW_CANNOT_WRITE_OUTPUT
    "{error}; das bis dahin Aufgezeichnete bleibt in {gif} und {csv} erhalten",  // WINDOW_RECORDING_KEPT
    "{file}, Zeile {line}: unbekannter Schlüssel {key}",  // LANG_FILE_UNKNOWN_KEY
    "{file}, Zeile {line}: das Zeichen {char} in {key} ist nicht in Codepage 437",  // LANG_FILE_BAD_CHARACTER
    "{file}, Zeile {line}: der Text von {key} ist {width} Pixel breit, verfügbar sind {room}",  // LANG_FILE_TOO_WIDE
    "{file}, Zeile {line}: unlesbare Zeile (erwartet SCHLÜSSEL=TEXT oder # Kommentar)",  // LANG_FILE_UNREADABLE_LINE
    "{file}, Zeile {line}: der Text von {key} ist nicht in UTF-8",  // LANG_FILE_NOT_UTF8
    "{file}, Zeile {line}: der Schlüssel {key} steht schon in Zeile {first}",  // LANG_FILE_DUPLICATE_KEY
    "{file}: die Datei ist größer als 1 MB",  // LANG_FILE_TOO_LARGE
    "{file}: die Datei kann nicht gelesen werden",  // LANG_FILE_CANNOT_READ
    "{file}: fehlende Schlüssel, auf Deutsch angezeigt: {keys}",  // LANG_FILE_MISSING_KEYS
    "# {screen}; Platz {room} Pixel",  // LANG_FILE_TEMPLATE_ROOM
    "Scheibe in Ruhe",  // VALUES_KIND_AT_REST
    "reines Rollen",  // VALUES_KIND_PURE_ROLLING
    "Rollen mit Gleiten",  // VALUES_KIND_ROLLING_SLIDING
    "reines Gleiten",  // VALUES_KIND_PURE_SLIDING
    "Drehung um den Mittelpunkt",  // VALUES_KIND_TURNING
    "v Mitte",  // VALUES_CENTRE_SPEED
    "v Gleiten",  // VALUES_SLIP_SPEED
    "Omega",  // VALUES_OMEGA
    "Pol-Mitte",  // VALUES_ICR_FROM_CENTRE
    "Pol-Führung",  // VALUES_ICR_FROM_GUIDE
    "Pol im Unendlichen",  // VALUES_ICR_AT_INFINITY
    "Pol unbestimmt",  // VALUES_ICR_UNDEFINED
    "Punkt: IP",  // VALUES_POINT_DISTANCE
    "Punkt: |v|",  // VALUES_POINT_SPEED
    "px/s",  // VALUES_UNIT_SPEED
    "°/s",  // VALUES_UNIT_ANGULAR
    "px",  // VALUES_UNIT_LENGTH
    "rad/s",  // VALUES_UNIT_RADIAN
    "Omega+ linksdrehend, Pol+ ↓",  // VALUES_SIGNS
    "ENDE",  // KEY_END
    "B I L D   F Ü R   B I L D",  // STEP_TITLE
    "vor",  // STEP_LEGEND_FORWARD
    "zurück",  // STEP_LEGEND_BACK
    "erstes",  // STEP_LEGEND_FIRST
    "letztes",  // STEP_LEGEND_LAST
    "Sprite",  // STEP_LEGEND_PASSAGE
    "weiter",  // STEP_LEGEND_RESUME
    "Abspielen",  // PAGE_TIME_PLAY
    "Pause",  // PAGE_TIME_PAUSE
    "Schritt zurück",  // PAGE_STEP_BACK
    "Schritt vor",  // PAGE_STEP_FORWARD
    "Daten herunterladen",  // PAGE_DOWNLOAD_DATA
    "rotolamento-daten.csv",  // PAGE_DATA_FILE
    "Daten für Tabellenkalkulation herunterladen (; und ,)",  // PAGE_DOWNLOAD_SHEET
    "rotolamento-daten-tabelle.csv",  // PAGE_SHEET_FILE
    "reines Rollen, ein Punkt des Randes: Zykloide",  // SETUP_EXAMPLE_CYCLOID
    "reines Rollen, ein innerer Punkt: verkürzte Zykloide",  // SETUP_EXAMPLE_CURTATE
    "reines Rollen, ein äußerer Punkt am Spurkranz: verlängerte Zykloide",  // SETUP_EXAMPLE_PROLATE
    "reines Rollen rückwärts",  // SETUP_EXAMPLE_BACKWARDS
    "Rollen mit Gleiten vorwärts, Momentanpol unter der Führung",  // SETUP_EXAMPLE_SLIDE_BELOW
    "Rollen mit Gleiten vorwärts, Momentanpol über dem Scheibenmittelpunkt",  // SETUP_EXAMPLE_SLIDE_ABOVE
    "reines Gleiten",  // SETUP_EXAMPLE_SLIDING
    "Drehung auf der Stelle",  // SETUP_EXAMPLE_TURNING
    "Beispiele",  // PAGE_EXAMPLES
    "Link kopieren",  // PAGE_COPY_LINK
    "Einstellung kopieren",  // PAGE_COPY_SETUP
    "Kopiert:",  // PAGE_COPIED
    "Markierten Text kopieren (Strg+C):",  // PAGE_COPY_BY_HAND
    "Ein Link öffnet die Lektion nur, wenn die Seite auf einem Webserver liegt; stattdessen wurde der Text der Einstellung kopiert:",  // PAGE_LINK_NEEDS_SERVER
    "Ungültige Einstellung in der Adresse:",  // PAGE_SETUP_REFUSED
    "Ü B U N G E N",  // EXERCISE_TITLE
    "Frage",  // EXERCISE_SCORE_QUESTION
    "richtig",  // EXERCISE_SCORE_RIGHT
    "Serie Nr.",  // EXERCISE_SCORE_SEED
    "Kreuz bewegen",  // EXERCISE_LEGEND_MOVE
    "bestätigen",  // EXERCISE_LEGEND_CONFIRM
    "wählen",  // EXERCISE_LEGEND_CHOOSE
    "nächste Frage",  // EXERCISE_LEGEND_NEXT
    "neue Serie",  // EXERCISE_LEGEND_NEW
    "zurück zur Bewegung",  // EXERCISE_LEGEND_BACK
    "zurück zum Menü",  // EXERCISE_LEGEND_TO_TITLE
    "Wo liegt der Momentanpol? Setzen Sie das Kreuz dorthin.",  // EXERCISE_ASK_ICR
    "Welcher Punkt der Scheibe ruht in diesem Augenblick?",  // EXERCISE_ASK_REST
    "Welcher Punkt der Scheibe ist jetzt am schnellsten?",  // EXERCISE_ASK_FASTEST
    "Welche Bahn beschreibt der weiße Punkt? Wählen Sie 1, 2 oder 3.",  // EXERCISE_ASK_PATH
    "gelb: Geschwindigkeit der Mitte, grün: die des Berührpunkts",  // EXERCISE_HINT_ARROWS
    "Richtig!",  // EXERCISE_VERDICT_RIGHT
    "Fast.",  // EXERCISE_VERDICT_CLOSE
    "Falsch.",  // EXERCISE_VERDICT_WRONG
    "Abstand:",  // EXERCISE_DISTANCE
    "seine Geschwindigkeit ist null: jeder Punkt dreht sich um ihn",  // EXERCISE_WHY_ICR_RIGHT
    "die Scheibenmitte bewegt sich: sie kann nicht der Momentanpol sein",  // EXERCISE_WHY_AXLE
    "der Berührpunkt gleitet auf der Führung: er ruht nicht",  // EXERCISE_WHY_CONTACT_SLIDES
    "Geschwindigkeiten waagerecht: Momentanpol auf der Senkrechten durch die Mitte",  // EXERCISE_WHY_OFF_VERTICAL
    "die Gerade durch beide Pfeilspitzen schneidet die Senkrechte im Momentanpol",  // EXERCISE_WHY_HEIGHT
    "der ruhende Punkt ist der Momentanpol",  // EXERCISE_WHY_REST_IS_ICR
    "v wächst mit dem Abstand vom Momentanpol: der fernste Punkt ist am schnellsten",  // EXERCISE_WHY_FASTEST
    "Bewegung der Mitte plus Drehung um sie: das ist die Bahn",  // EXERCISE_WHY_PATH_RIGHT
    "eine Translation: jeder Punkt bewegt sich wie die Mitte",  // EXERCISE_WHY_PATH_TRANSLATION
    "Drehung auf der Stelle: jeder Punkt kreist um die feste Mitte",  // EXERCISE_WHY_PATH_TURNING
    "der Berührpunkt gleitet: das ist nicht die Bahn des reinen Rollens",  // EXERCISE_WHY_PATH_NOT_ROLLING
    "die Scheibenmitte bewegt sich: der Punkt kreist nicht um die Achse",  // EXERCISE_WHY_PATH_NOT_CIRCLE
    "die Scheibe dreht sich: der Punkt bewegt sich nicht geradlinig",  // EXERCISE_WHY_PATH_NOT_LINE
    "Serie beendet. Richtige Antworten:",  // EXERCISE_END
    "Tippen setzt das Kreuz; erneut tippen oder EINGABE bestätigt.",  // EXERCISE_HOW_CONFIRM
    "Auf die Scheibe tippen: die Antwort ist ein Punkt der Scheibe.",  // EXERCISE_OFF_DISC
    "Innerhalb der Szene tippen, zwischen den beiden Leisten.",  // EXERCISE_OFF_SCENE
    "von der Achse: Kreuz",  // EXERCISE_FROM_AXLE_GUESS
    "Antwort",  // EXERCISE_FROM_AXLE_ANSWER
    "Momentanpol",  // EXERCISE_KIND_ICR
    "ruhender Punkt",  // EXERCISE_KIND_REST
    "schnellster Punkt",  // EXERCISE_KIND_FASTEST
    "Bahnkurve",  // EXERCISE_KIND_PATH
    "falsch",  // EXERCISE_REVIEW_WRONG
    "Frage ansehen",  // EXERCISE_LEGEND_REVIEW
    "zur Übersicht",  // EXERCISE_LEGEND_TO_REVIEW
    "Übungen",  // PAGE_EXERCISES
    "Messpunkt: |v|",  // VALUES_PROBE_SPEED
    "nach rechts",  // PAGE_SAY_TO_RIGHT
    "nach links",  // PAGE_SAY_TO_LEFT
    "Momentanpol unterhalb der Führung",  // PAGE_SAY_ICR_BELOW_GUIDE
    "Momentanpol im Berührpunkt",  // PAGE_SAY_ICR_AT_CONTACT
    "Momentanpol zwischen Berührpunkt und Scheibenmittelpunkt",  // PAGE_SAY_ICR_BETWEEN
    "Momentanpol im Scheibenmittelpunkt",  // PAGE_SAY_ICR_AT_CENTRE
    "Momentanpol oberhalb des Scheibenmittelpunkts",  // PAGE_SAY_ICR_ABOVE_CENTRE
    "Momentanpol im Unendlichen: die Scheibe verschiebt sich",  // PAGE_SAY_ICR_AT_INFINITY
    "Momentanpol unbestimmt",  // PAGE_SAY_ICR_UNDEFINED
    "Mehr",  // PAGE_MORE
    "Hilfe: die Tasten dieses Bildschirms",  // PAGE_HELP
    "Tasten dieses Bildschirms",  // PAGE_HELP_HEADING
    "Alle Tasten des Programms",  // PAGE_HELP_ALL_KEYS
    "Esc schließt dieses Fenster; solange es offen ist, erreichen Tasten das Programm nicht.",  // PAGE_HELP_CLOSED_KEYS
    "Startmenü",  // PAGE_SCREEN_TITLE
    "Einführung",  // PAGE_SCREEN_INTRO
    "Einstellen der Geschwindigkeiten",  // PAGE_SCREEN_ENTRY
    "Vor der Bewegung",  // PAGE_SCREEN_START
    "Animation",  // PAGE_SCREEN_ANIMATION
    "Geschwindigkeiten null",  // PAGE_SCREEN_STILL
    "Anzeigeoptionen",  // PAGE_SCREEN_OPTIONS
    "Wahl des Punkts für die Bahn",  // PAGE_SCREEN_CHOOSER
    "Standbild",  // PAGE_SCREEN_FREEZE
    "Wechsel von einem Bezugssystem zum anderen",  // PAGE_SCREEN_PASSAGE
    "Abrollen der Polbahnen",  // PAGE_SCREEN_ROLLING
    "Abrollen der Polbahnen, angehalten",  // PAGE_SCREEN_ROLLING_PAUSED
    "Bild für Bild",  // PAGE_SCREEN_STEPS
    "Übungen",  // PAGE_SCREEN_EXERCISES
    "Informationen zum Thema",  // PAGE_KEY_TITLE_INTRO
    "Experiment starten",  // PAGE_KEY_TITLE_RUN
    "Programm beenden",  // PAGE_KEY_TITLE_EXIT
    "weiter",  // PAGE_KEY_CONTINUE
    "Bewegung starten",  // PAGE_KEY_START
    "Geschwindigkeit des Mittelpunkts: Pfeil nach links",  // PAGE_KEY_CENTRE_LEFT
    "Geschwindigkeit des Mittelpunkts: Pfeil nach rechts",  // PAGE_KEY_CENTRE_RIGHT
    "Geschwindigkeit des Berührpunkts: Pfeil nach links",  // PAGE_KEY_CONTACT_LEFT
    "Geschwindigkeit des Berührpunkts: Pfeil nach rechts",  // PAGE_KEY_CONTACT_RIGHT
    "Geschwindigkeiten bestätigen und zur Bewegung der Scheibe übergehen",  // PAGE_KEY_CONFIRM_VELOCITIES
    "Wertekasten ein- oder ausblenden",  // PAGE_KEY_VALUES
    "Geschwindigkeitsvektoren ein- oder ausblenden",  // PAGE_KEY_VECTORS
    "Bild für Bild, ein Bild vorwärts",  // PAGE_KEY_STEP_FORWARD
    "Bild für Bild, ein Bild zurück",  // PAGE_KEY_STEP_BACK
    "zurück zum Startmenü",  // PAGE_KEY_TO_TITLE
    "ein Pixel mehr pro Bild: schneller",  // PAGE_KEY_MORE_PIXELS
    "ein Pixel weniger pro Bild: langsamer",  // PAGE_KEY_FEWER_PIXELS
    "eine Zehntelsekunde mehr zwischen den Bildern: langsamer",  // PAGE_KEY_LONGER_WAIT
    "eine Zehntelsekunde weniger zwischen den Bildern: schneller",  // PAGE_KEY_SHORTER_WAIT
    "Punkt: Höhe (px)",  // GRAPH_POINT_HEIGHT
    "Punkt: |v| (px/s)",  // GRAPH_POINT_SPEED
    "Mitte: x (px)",  // GRAPH_CENTRE_X
    "t (s)",  // GRAPH_TIME_AXIS
    "Diagramme der Bewegung ein- oder ausblenden",  // PAGE_KEY_GRAPHS
    "das Bild kann nicht gespeichert werden: kein freier Name im aktuellen Ordner",  // WINDOW_NO_FREE_PICTURE_NAME
    "Einstellung: {setup}",  // WINDOW_SETUP
    "die Anzeige hat das Fenster abgelehnt (X-Fehler {code})",  // WINDOW_DISPLAY_REFUSED
    "{file}, Zeile {line}: die Datei scheint in Latin-1 (ISO 8859-1, Windows-1252) zu sein, nicht in UTF-8: im Editor „Speichern unter“ wählen und die Codierung UTF-8",  // LANG_FILE_LATIN1
    "{file}, Zeile {line}: ein Leerzeichen zwischen {key} und '=': {key}=TEXT schreiben (Leerzeichen nach '=' gehören zum Text)",  // LANG_FILE_BLANK_BEFORE_EQUALS
    "{file}: keine normale Datei",  // LANG_FILE_NOT_REGULAR
    "{file}, Zeile {line}: die Zeile der Leiste mit \"{text}\" ragt {over} Pixel über die Leiste hinaus: ihre Texte kürzen",  // LANG_FILE_OUT_OF_BAR
    "# Rotolamento, die Texte einer Sprache. Den Text nach jedem '=' übersetzen (UTF-8, mit den Buchstaben der Codepage 437).",  // LANG_FILE_TEMPLATE_HEAD_1
    "# Der Platz ist die Breite in Pixeln, die der Text auf dem Bildschirm einnehmen darf; Leerzeichen am Anfang oder Ende eines Textes zählen.",  // LANG_FILE_TEMPLATE_HEAD_2
    "# Ein ausgelassener Schlüssel behält den Text der Sprache, über die die Datei geladen wird (--lang; ohne es Italienisch). Die Kommentare nennen die Bildschirme auf Englisch.",  // LANG_FILE_TEMPLATE_HEAD_3
    "siehe 'rotolamento --help'",  // COMMAND_TRY_HELP
    "die Option {option} braucht einen Wert",  // COMMAND_NEEDS_VALUE
    "die Option {option} ist zweimal angegeben",  // COMMAND_GIVEN_TWICE
    "die Tasten nur einmal angeben, mit --keys oder mit --keys-file",  // COMMAND_KEYS_ONCE
    "die Option --out braucht einen Ordner",  // COMMAND_OUT_NEEDS_FOLDER
    "unbekannte Palette '{name}' (default oder projector)",  // COMMAND_UNKNOWN_PALETTE
    "die Palette nur einmal angeben, mit --palette oder in der Einstellung",  // COMMAND_PALETTE_IN_SETUP
    "die Sprache nur einmal angeben, mit --lang oder in der Einstellung",  // COMMAND_LANGUAGE_IN_SETUP
    "unbekannte Sprache '{code}' ({choices})",  // COMMAND_UNKNOWN_LANGUAGE
    "--setup und --exercise schließen einander aus",  // COMMAND_SETUP_AND_EXERCISE
    "unbekannte Option '{option}'",  // COMMAND_UNKNOWN_OPTION
    "--keys, --keys-file und --out brauchen --headless",  // COMMAND_NEEDS_HEADLESS
    "die Serie von --exercise ist eine Zahl von 0 bis 999999, nicht '{value}'",  // COMMAND_EXERCISE_SERIES
    "ungültige Einstellung: {why}",  // COMMAND_BAD_SETUP
    "die Datei '{file}' kann nicht gelesen werden",  // COMMAND_CANNOT_READ
    "'{file}' ist keine normale Datei",  // COMMAND_NOT_A_FILE
    "die Tastendatei '{file}' ist größer als 16 MB",  // COMMAND_KEY_FILE_TOO_LARGE
    "'{folder}' kann nicht als Ausgabeordner dienen: {why}",  // COMMAND_OUT_FOLDER
    "Speicher erschöpft",  // COMMAND_OUT_OF_MEMORY
    "die Einstellung ist länger als 1000 Zeichen",  // SETUP_ERROR_TOO_LONG
    "{value} ist kein Feld einer Einstellung",  // SETUP_ERROR_NOT_A_FIELD
    "{field}: zweimal angegeben",  // SETUP_ERROR_GIVEN_TWICE
    "{field}: {value} ist keine Version, die dieses Programm liest (1)",  // SETUP_ERROR_VERSION
    "{field}: {value} sind nicht zwei Zahlen {form}",  // SETUP_ERROR_NOT_TWO_NUMBERS
    "{field}: {value} ist keine gerade Zahl von -600 bis 600",  // SETUP_ERROR_NOT_EVEN_VELOCITY
    "{field}: {value} liegt nicht zwischen {low} und {high}",  // SETUP_ERROR_OUT_OF_RANGE
    "{field}: {value} ist kein Anzeigeschalter ({choices})",  // SETUP_ERROR_NOT_A_SWITCH
    "{field}: {value} ist kein Punkt mit geraden Koordinaten weniger als 62 Pixel vom Mittelpunkt",  // SETUP_ERROR_POINT_TOO_FAR
    "{field}: {value} ist weder on noch off",  // SETUP_ERROR_NOT_ON_OFF
    "{field}: {value} ist weder default noch projector",  // SETUP_ERROR_NOT_A_PALETTE
    "{field}: {value} ist keine Sprache des Programms ({choices})",  // SETUP_ERROR_NOT_A_LANGUAGE
    "{value} ist weder eine Einstellung noch ein Beispiel ({choices})",  // SETUP_ERROR_NOT_AN_EXAMPLE
    "Ungültige Übungsserie in der Adresse (eine Zahl von 0 bis 999999):",  // PAGE_EXERCISE_REFUSED
    "beendet durch {signal}",  // COMMAND_ENDED_BY_SIGNAL
    "die Verbindung zur Anzeige ist abgebrochen",  // WINDOW_DISPLAY_LOST
    "Ergebniscode:",  // EXERCISE_END_CODE
    "Schreiben Sie Ihren Namen neben den Code und geben Sie ihn der Lehrkraft.",  // EXERCISE_END_CODE_HINT
    "Ergebnisse der Klasse",  // RESULTS_TITLE
    "Serie Nr.",  // RESULTS_SERIES
    "Name",  // RESULTS_COLUMN_NAME
    "Richtig",  // RESULTS_COLUMN_SCORE
    "Fast",  // RESULTS_COLUMN_CLOSE
    "Frage",  // RESULTS_COLUMN_QUESTION
    "richtig",  // RESULTS_COLUMN_RIGHT
    "fast",  // RESULTS_COLUMN_NEAR
    "falsch",  // RESULTS_COLUMN_WRONG
    "ohne Namen, Zeile",  // RESULTS_NO_NAME
    "Fehlvorstellungen",  // RESULTS_MISCONCEPTIONS
    "Lernende",  // RESULTS_COLUMN_STUDENTS
    "die Achse für den Momentanpol gehalten",  // RESULTS_MISCONCEPTION_AXLE
    "der Berührpunkt für ruhend gehalten, obwohl er gleitet",  // RESULTS_MISCONCEPTION_CONTACT
    "der vordere Randpunkt für den schnellsten gehalten",  // RESULTS_MISCONCEPTION_FRONT
    "die Bahn einer gleitenden Scheibe für eine Kurve gehalten",  // RESULTS_MISCONCEPTION_CURVE
    "Nicht gezählte Codes",  // RESULTS_LEFT_OUT
    "Zeile",  // RESULTS_LINE
    "ungültiger Code (falsch abgeschrieben?)",  // RESULTS_UNREADABLE
    "Serie nicht beendet",  // RESULTS_UNFINISHED
    "aus einer anderen Serie, Nr.",  // RESULTS_OTHER_SERIES
    "wiederholt, schon in Zeile",  // RESULTS_REPEATED
    "Kein gültiger Code.",  // RESULTS_NONE
    "Die Lernplattform hat einen Wert nicht angenommen: Die Übungen gehen weiter, aber ihr Notenbuch bleibt womöglich unvollständig.",  // PAGE_SCORM_REFUSED
    "Die Lernplattform hat die Sitzung nicht begonnen: Die Übungen funktionieren, aber die Punktzahl erreicht sie nicht.",  // PAGE_SCORM_NO_START
    "Ergebnisse der Klasse",  // PAGE_RESULTS
    "Fügen Sie hier die Codes der Lernenden ein, einen pro Zeile (auf Wunsch davor den Namen und einen Tabulator).",  // PAGE_RESULTS_PASTE
    "Tabelle zeigen",  // PAGE_RESULTS_SHOW
    "--csv verlangt --results",  // COMMAND_CSV_NEEDS_RESULTS
    "--results geht nur mit --lang, --lang-file und --csv",  // COMMAND_RESULTS_ALONE
    "die Codedatei '{file}' ist größer als 1 MB",  // COMMAND_CODES_TOO_LARGE
    "'{file}' kann nicht geschrieben werden: {why}",  // COMMAND_CANNOT_WRITE_CSV
    ",",  // DECIMAL_MARK
}};
// clang-format on

}  // namespace rotolamento
