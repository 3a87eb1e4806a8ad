// Made by tools/texts-from-tsv; edit the table of translations and run it again.
// The English texts, in the order of TextId.
#include "text/builtin_texts.h"

namespace rotolamento {

// clang-format off
const BuiltinTexts kEnglishTexts = {{
    "ROLLING ",  // TITLE_HEAD_1
    "AND SLIDING MOTION ",  // TITLE_HEAD_2
    "OF A DISC ON A GUIDE",  // TITLE_HEAD_3
    "ntroduction to the topic",  // TITLE_MENU_INTRO
    "xecute the program",  // TITLE_MENU_RUN
    " Exit to the operating system",  // TITLE_MENU_EXIT
    "made by the developers of Rotolamento",  // TITLE_CREDIT_1
    "for the study of plane kinematics",  // TITLE_CREDIT_2
    "with the students and teachers who use it",  // TITLE_CREDIT_3
    "Rotolamento project, free software for teaching - school year 2026/27",  // TITLE_CREDIT_4
    "(release 4.3)",  // TITLE_RELEASE
    "      SUMMARY OF THE TOPIC",  // INTRO_LINE_01
    " While a disc moves on a guide (motion in 2 dimensions) there is a point,",  // INTRO_LINE_02
    "  the instantaneous centre of rotation, whose velocity is zero at that instant.",  // INTRO_LINE_03
    " The path traced by this point is a straight line for the fixed observer and is",  // INTRO_LINE_04
    "  called the fixed centrode, while it is a circle for the observer moving with",  // INTRO_LINE_05
    "  the disc and is called the moving centrode.",  // INTRO_LINE_06
    "      THE PROGRAM",  // INTRO_LINE_07
    " asks you to set the velocities of the centre of the disc and of its point of",  // INTRO_LINE_08
    "  contact with the guide.",  // INTRO_LINE_09
    " Meanwhile it shows the graphical construction of the instantaneous centre",  // INTRO_LINE_10
    "  of rotation.",  // INTRO_LINE_11
    " After this step the disc starts moving.",  // INTRO_LINE_12
    " While the disc moves on the guide, you see that the two centrodes are the",  // INTRO_LINE_13
    "  trajectories of the instantaneous centre of rotation.",  // INTRO_LINE_14
    " The SPRITE function switches from one reference frame to the other.",  // INTRO_LINE_15
    " Moreover:",  // INTRO_LINE_16
    "  - you can watch the motion of the disc on the guide together with the",  // INTRO_LINE_17
    "  rolling of the moving centrode on the fixed one (graphically pointless when the",  // INTRO_LINE_18
    "  velocity of the contact point of the disc is zero);",  // INTRO_LINE_19
    "  - you can choose any points of the disc and see their trajectories.",  // INTRO_LINE_20
    "      TECHNICAL NOTES",  // INTRO_LINE_21
    " The program was written on a 286 at 20 MHz and does not adjust itself to the",  // INTRO_LINE_22
    "  speed of other machines.",  // INTRO_LINE_23
    " Even so, the running speed can be adjusted while the program runs, in two",  // INTRO_LINE_24
    "  ways, by changing:",  // INTRO_LINE_25
    "  - the displacement of the disc from one frame to the next (default=3 pixels)",  // INTRO_LINE_26
    "  - the waiting time from one frame to the next (default=0 tenths of a second).",  // INTRO_LINE_27
    " press a key to continue...",  // INTRO_LINE_28
    "                        SETTING THE VELOCITIES",  // ENTRY_TITLE_1
    "  AND GRAPHICAL CONSTRUCTION OF THE INSTANTANEOUS CENTRE OF ROTATION",  // ENTRY_TITLE_2
    "use the keys O and P to set the velocity of the CENTRE ",  // ENTRY_KEYS_CENTRE
    "use the keys K and L to set the velocity of the CONTACT POINT ",  // ENTRY_KEYS_CONTACT
    "when the velocities are set, press ENTER",  // ENTRY_CONFIRM
    "ICR off screen",  // ENTRY_ICR_OFF_SCREEN
    "ICR undefined",  // ENTRY_ICR_UNDETERMINED
    "SPACE",  // KEY_SPACE
    "ENTER",  // KEY_RETURN
    "HOME",  // KEY_HOME
    "PgUp",  // KEY_PGUP
    "PgDn",  // KEY_PGDN
    "ESC",  // KEY_ESC
    "ANY OTHER KEY",  // KEY_ANY_OTHER
    "a key",  // KEY_ANY_INTRO
    "any key",  // KEY_ANY_PASSAGE
    "a key to start",  // KEY_ANY_START
    "menu",  // STATUS_ESC_NEW
    "HOW TO CHANGE THE RUNNING SPEED:",  // STATUS_TOP_HEADING
    "1/10 s/frame:",  // STATUS_TOP_DELAY
    "pixels/frame:",  // STATUS_TOP_PIXELS
    "freeze frame",  // STATUS_FREEZE
    "sprite",  // STATUS_PASSAGE
    "restart",  // STATUS_REPEAT
    "roll centrodes",  // STATUS_ROLLING
    "display options",  // STATUS_OPTIONS
    "change velocities",  // STATUS_VELOCITIES
    "choose points for trajectories",  // STATUS_POINTS
    "press a key to start...",  // STATUS_START_PROMPT
    "Z E R O     V E L O C I T I E S",  // STILL_TITLE
    "new velocities",  // STILL_NEW_VELOCITIES
    "D I S P L A Y    O P T I O N S",  // OPTIONS_TITLE
    "guide the disc moves on",  // OPTIONS_ITEM_GUIDE
    "disc",  // OPTIONS_ITEM_DISC
    "fixed centrode",  // OPTIONS_ITEM_FIXED_CENTRODE
    "moving centrode",  // OPTIONS_ITEM_MOVING_CENTRODE
    "instantaneous centre (fixed frame)",  // OPTIONS_ITEM_ICR_FIXED
    "instantaneous centre (moving frame)",  // OPTIONS_ITEM_ICR_MOVING
    "trajectories of points of the disc",  // OPTIONS_ITEM_TRAJECTORIES
    "point tracing the trajectory",  // OPTIONS_ITEM_GENERATING_POINT
    "moving reference frame (on the disc)",  // OPTIONS_ITEM_MOVING_FRAME
    "fixed reference frame (on the guide)",  // OPTIONS_ITEM_FIXED_FRAME
    "Yes",  // OPTIONS_YES
    "No",  // OPTIONS_NO
    "choose option",  // OPTIONS_LEGEND_CHOOSE
    "change setting",  // OPTIONS_LEGEND_CHANGE
    "confirm and exit",  // OPTIONS_LEGEND_CONFIRM
    "choose point",  // CHOOSER_LEGEND_CHOOSE
    "confirm choice",  // CHOOSER_LEGEND_CONFIRM
    "cancel",  // CHOOSER_LEGEND_CANCEL
    "clear trajectories",  // CHOOSER_LEGEND_CLEAR
    "F R E E Z E     F R A M E",  // FREEZE_TITLE
    "sprite",  // FREEZE_LEGEND_PASSAGE
    "resume",  // FREEZE_LEGEND_RESUME
    "CHANGE  FROM  ONE  REFERENCE  FRAME  TO  THE  OTHER",  // PASSAGE_TITLE
    "press any key...",  // PASSAGE_PRESS_KEY
    "R O L L I N G    C E N T R O D E S",  // ROLLING_TITLE
    "Please wait: quick construction of the fixed and moving centrodes",  // ROLLING_WAIT
    "freeze frame",  // ROLLING_LEGEND_FREEZE
    "repeat",  // ROLLING_LEGEND_REPEAT
    "back to the disc's motion",  // ROLLING_LEGEND_BACK
    "resume",  // ROLLING_PAUSED_LEGEND_RESUME
    "back to the disc's motion",  // ROLLING_PAUSED_LEGEND_BACK
    "program ended.",  // CONSOLE_END
    " graphics error: ",  // CONSOLE_GRAPHICS_ERROR
    "no error",  // GRAPHICS_ERROR_OK
    "no graphics display available",  // GRAPHICS_ERROR_NOT_DETECTED
    "invalid graphics driver",  // GRAPHICS_ERROR_INVALID_DRIVER
    "graphics mode not valid for this driver",  // GRAPHICS_ERROR_INVALID_MODE
    "error in the graphics parameters",  // GRAPHICS_ERROR_PARAMETERS
    "graphics error {code}",  // GRAPHICS_ERROR_OTHER
    "integrity check: cannot read the program file.",  // SELF_CHECK_UNREADABLE
    "integrity check: the program file does not carry its seal.",  // SELF_CHECK_UNSEALED
    "integrity check: the program file has been modified.",  // SELF_CHECK_MODIFIED
    "en",  // PAGE_HTML_LANG
    "Full screen",  // PAGE_FULLSCREEN
    "Leave full screen",  // PAGE_LEAVE_FULLSCREEN
    "Save picture",  // PAGE_SAVE_PICTURE
    "Projector",  // PAGE_PROJECTOR
    "colours for a white background, for projector and print (Shift+F11)",  // PAGE_PROJECTOR_HINT
    "Start again",  // PAGE_RESTART
    "Keys",  // PAGE_KEYS
    "keys",  // PAGE_KEYS_LABEL
    "click or press a key to continue",  // PAGE_CLICK_TO_CONTINUE
    "program ended: press a key to start again",  // PAGE_PROGRAM_ENDED
    "Language",  // PAGE_LANGUAGE
    "Other language…",  // PAGE_LANGUAGE_OTHER
    "Translation file refused:",  // PAGE_LANGUAGE_FILE_REFUSED
    "Unknown language in the address:",  // PAGE_LANGUAGE_UNKNOWN
    "Close",  // PAGE_CLOSE
    "Italiano",  // LANGUAGE_NAME_IT
    "English",  // LANGUAGE_NAME_EN
    "Español",  // LANGUAGE_NAME_ES
    "Français",  // LANGUAGE_NAME_FR
    "Deutsch",  // LANGUAGE_NAME_DE
    "recording {clock}",  // WINDOW_RECORDING
    "saved {file}",  // WINDOW_SAVED
    "saved {gif} and {csv}",  // WINDOW_SAVED_RECORDING
    "no picture to save",  // WINDOW_NO_PICTURE
    "not enough memory to save the picture",  // WINDOW_NO_MEMORY
    "cannot save the picture in the current directory: {why}",  // WINDOW_CANNOT_SAVE
    "cannot record: no free name in the current directory",  // WINDOW_NO_FREE_NAME
    "cannot encode {file}",  // WINDOW_CANNOT_ENCODE
    "cannot write {file}",  // WINDOW_CANNOT_WRITE
    "cannot write the standard output: {reason}",  // WINDOW_CANNOT_WRITE_OUTPUT
    "{error}; what was recorded before is kept in {gif} and {csv}",  // WINDOW_RECORDING_KEPT
    "{file}, line {line}: unknown key {key}",  // LANG_FILE_UNKNOWN_KEY
    "{file}, line {line}: the character {char} of {key} is not in code page 437",  // LANG_FILE_BAD_CHARACTER
    "{file}, line {line}: the text of {key} is {width} pixels wide, its room is {room}",  // LANG_FILE_TOO_WIDE
    "{file}, line {line}: unreadable line (expected KEY=TEXT or a # comment)",  // LANG_FILE_UNREADABLE_LINE
    "{file}, line {line}: the text of {key} is not UTF-8",  // LANG_FILE_NOT_UTF8
    "{file}, line {line}: the key {key} is already given on line {first}",  // LANG_FILE_DUPLICATE_KEY
    "{file}: the file is over 1 MB",  // LANG_FILE_TOO_LARGE
    "{file}: cannot read the file",  // LANG_FILE_CANNOT_READ
    "{file}: missing keys, shown in English: {keys}",  // LANG_FILE_MISSING_KEYS
    "# {screen}; room {room} pixels",  // LANG_FILE_TEMPLATE_ROOM
    "disc at rest",  // VALUES_KIND_AT_REST
    "pure rolling",  // VALUES_KIND_PURE_ROLLING
    "rolling and sliding",  // VALUES_KIND_ROLLING_SLIDING
    "pure sliding",  // VALUES_KIND_PURE_SLIDING
    "turning about the centre",  // VALUES_KIND_TURNING
    "v centre",  // VALUES_CENTRE_SPEED
    "v slip",  // VALUES_SLIP_SPEED
    "omega",  // VALUES_OMEGA
    "ICR-centre",  // VALUES_ICR_FROM_CENTRE
    "ICR-guide",  // VALUES_ICR_FROM_GUIDE
    "ICR at infinity",  // VALUES_ICR_AT_INFINITY
    "ICR undefined",  // VALUES_ICR_UNDEFINED
    "point: IP",  // VALUES_POINT_DISTANCE
    "point: |v|",  // VALUES_POINT_SPEED
    "px/s",  // VALUES_UNIT_SPEED
    "°/s",  // VALUES_UNIT_ANGULAR
    "px",  // VALUES_UNIT_LENGTH
    "rad/s",  // VALUES_UNIT_RADIAN
    "omega+ anticlockwise, ICR+ ↓",  // VALUES_SIGNS
    "END",  // KEY_END
    "F R A M E   B Y   F R A M E",  // STEP_TITLE
    "forward",  // STEP_LEGEND_FORWARD
    "back",  // STEP_LEGEND_BACK
    "first",  // STEP_LEGEND_FIRST
    "last",  // STEP_LEGEND_LAST
    "sprite",  // STEP_LEGEND_PASSAGE
    "resume",  // STEP_LEGEND_RESUME
    "Play",  // PAGE_TIME_PLAY
    "Pause",  // PAGE_TIME_PAUSE
    "Step back",  // PAGE_STEP_BACK
    "Step forward",  // PAGE_STEP_FORWARD
    "Download data",  // PAGE_DOWNLOAD_DATA
    "rotolamento-data.csv",  // PAGE_DATA_FILE
    "Download data for spreadsheets (; and ,)",  // PAGE_DOWNLOAD_SHEET
    "rotolamento-data-sheet.csv",  // PAGE_SHEET_FILE
    "pure rolling, a point of the rim: cycloid",  // SETUP_EXAMPLE_CYCLOID
    "pure rolling, a point inside: curtate cycloid",  // SETUP_EXAMPLE_CURTATE
    "pure rolling, a point outside, on a flange: prolate cycloid",  // SETUP_EXAMPLE_PROLATE
    "pure rolling backwards",  // SETUP_EXAMPLE_BACKWARDS
    "rolling and sliding forwards, instantaneous centre below the guide",  // SETUP_EXAMPLE_SLIDE_BELOW
    "rolling and sliding forwards, instantaneous centre above the disc's centre",  // SETUP_EXAMPLE_SLIDE_ABOVE
    "pure sliding",  // SETUP_EXAMPLE_SLIDING
    "turning in place",  // SETUP_EXAMPLE_TURNING
    "Examples",  // PAGE_EXAMPLES
    "Copy link",  // PAGE_COPY_LINK
    "Copy set-up",  // PAGE_COPY_SETUP
    "Copied:",  // PAGE_COPIED
    "Copy the selected text (Ctrl+C):",  // PAGE_COPY_BY_HAND
    "A link opens the lesson only when the page is on a web server; the set-up text was copied instead:",  // PAGE_LINK_NEEDS_SERVER
    "Set-up refused in the address:",  // PAGE_SETUP_REFUSED
    "E X E R C I S E S",  // EXERCISE_TITLE
    "question",  // EXERCISE_SCORE_QUESTION
    "right",  // EXERCISE_SCORE_RIGHT
    "series no.",  // EXERCISE_SCORE_SEED
    "move the cross",  // EXERCISE_LEGEND_MOVE
    "confirm",  // EXERCISE_LEGEND_CONFIRM
    "choose",  // EXERCISE_LEGEND_CHOOSE
    "next question",  // EXERCISE_LEGEND_NEXT
    "new series",  // EXERCISE_LEGEND_NEW
    "back to the motion",  // EXERCISE_LEGEND_BACK
    "back to the menu",  // EXERCISE_LEGEND_TO_TITLE
    "Where is the instantaneous centre of rotation? Put the cross there.",  // EXERCISE_ASK_ICR
    "Which point of the disc is at rest at this instant?",  // EXERCISE_ASK_REST
    "Which point of the disc moves fastest at this instant?",  // EXERCISE_ASK_FASTEST
    "Which path does the white point trace? Choose 1, 2 or 3.",  // EXERCISE_ASK_PATH
    "yellow: the velocity of the centre; green: that of the contact point",  // EXERCISE_HINT_ARROWS
    "Right!",  // EXERCISE_VERDICT_RIGHT
    "Close.",  // EXERCISE_VERDICT_CLOSE
    "Wrong.",  // EXERCISE_VERDICT_WRONG
    "distance:",  // EXERCISE_DISTANCE
    "its velocity is zero: every point of the disc turns about it",  // EXERCISE_WHY_ICR_RIGHT
    "the centre of the disc moves: it cannot be the centre of rotation",  // EXERCISE_WHY_AXLE
    "the contact point slides on the guide: it is not at rest",  // EXERCISE_WHY_CONTACT_SLIDES
    "the velocities are horizontal: the ICR lies on the vertical through the centre",  // EXERCISE_WHY_OFF_VERTICAL
    "the line through both arrow tips meets the vertical at the ICR",  // EXERCISE_WHY_HEIGHT
    "the point at rest is the instantaneous centre of rotation",  // EXERCISE_WHY_REST_IS_ICR
    "speed grows with the distance from the ICR: the farthest point is fastest",  // EXERCISE_WHY_FASTEST
    "the centre's motion plus the turn about the centre: this is the path",  // EXERCISE_WHY_PATH_RIGHT
    "a translation: every point moves as the centre does",  // EXERCISE_WHY_PATH_TRANSLATION
    "turning in place: every point circles the fixed centre",  // EXERCISE_WHY_PATH_TURNING
    "the contact point slides: this is not the path of pure rolling",  // EXERCISE_WHY_PATH_NOT_ROLLING
    "the centre of the disc moves: the point does not go round the axle",  // EXERCISE_WHY_PATH_NOT_CIRCLE
    "the disc turns: the point does not move in a straight line",  // EXERCISE_WHY_PATH_NOT_LINE
    "Series over. Right answers:",  // EXERCISE_END
    "Tap to place the cross; tap it again or press ENTER to confirm.",  // EXERCISE_HOW_CONFIRM
    "Tap on the disc: the answer is a point of the disc.",  // EXERCISE_OFF_DISC
    "Tap inside the scene, between the two bars.",  // EXERCISE_OFF_SCENE
    "from the axle: the cross",  // EXERCISE_FROM_AXLE_GUESS
    "the answer",  // EXERCISE_FROM_AXLE_ANSWER
    "instantaneous centre",  // EXERCISE_KIND_ICR
    "point at rest",  // EXERCISE_KIND_REST
    "fastest point",  // EXERCISE_KIND_FASTEST
    "path",  // EXERCISE_KIND_PATH
    "wrong",  // EXERCISE_REVIEW_WRONG
    "see a question again",  // EXERCISE_LEGEND_REVIEW
    "back to the review",  // EXERCISE_LEGEND_TO_REVIEW
    "Exercises",  // PAGE_EXERCISES
    "probe: |v|",  // VALUES_PROBE_SPEED
    "to the right",  // PAGE_SAY_TO_RIGHT
    "to the left",  // PAGE_SAY_TO_LEFT
    "instantaneous centre below the guide",  // PAGE_SAY_ICR_BELOW_GUIDE
    "instantaneous centre at the contact point",  // PAGE_SAY_ICR_AT_CONTACT
    "instantaneous centre between the contact point and the disc centre",  // PAGE_SAY_ICR_BETWEEN
    "instantaneous centre at the disc centre",  // PAGE_SAY_ICR_AT_CENTRE
    "instantaneous centre above the disc centre",  // PAGE_SAY_ICR_ABOVE_CENTRE
    "instantaneous centre at infinity: the disc translates",  // PAGE_SAY_ICR_AT_INFINITY
    "instantaneous centre undefined",  // PAGE_SAY_ICR_UNDEFINED
    "More",  // PAGE_MORE
    "Help: the keys of this screen",  // PAGE_HELP
    "Keys of this screen",  // PAGE_HELP_HEADING
    "Every key of the program",  // PAGE_HELP_ALL_KEYS
    "Esc closes this panel; while it is open, keys do not reach the program.",  // PAGE_HELP_CLOSED_KEYS
    "Title menu",  // PAGE_SCREEN_TITLE
    "Introduction",  // PAGE_SCREEN_INTRO
    "Setting the velocities",  // PAGE_SCREEN_ENTRY
    "Before the motion",  // PAGE_SCREEN_START
    "Animation",  // PAGE_SCREEN_ANIMATION
    "Zero velocities",  // PAGE_SCREEN_STILL
    "Display options",  // PAGE_SCREEN_OPTIONS
    "Choosing the point to trace",  // PAGE_SCREEN_CHOOSER
    "Freeze frame",  // PAGE_SCREEN_FREEZE
    "Change from one reference frame to the other",  // PAGE_SCREEN_PASSAGE
    "Rolling centrodes",  // PAGE_SCREEN_ROLLING
    "Rolling centrodes, paused",  // PAGE_SCREEN_ROLLING_PAUSED
    "Frame by frame",  // PAGE_SCREEN_STEPS
    "Exercises",  // PAGE_SCREEN_EXERCISES
    "introduction to the topic",  // PAGE_KEY_TITLE_INTRO
    "run the program",  // PAGE_KEY_TITLE_RUN
    "leave the program",  // PAGE_KEY_TITLE_EXIT
    "continue",  // PAGE_KEY_CONTINUE
    "start the motion",  // PAGE_KEY_START
    "velocity of the centre: arrow to the left",  // PAGE_KEY_CENTRE_LEFT
    "velocity of the centre: arrow to the right",  // PAGE_KEY_CENTRE_RIGHT
    "velocity of the contact point: arrow to the left",  // PAGE_KEY_CONTACT_LEFT
    "velocity of the contact point: arrow to the right",  // PAGE_KEY_CONTACT_RIGHT
    "confirm the velocities and go on to the disc's motion",  // PAGE_KEY_CONFIRM_VELOCITIES
    "show or hide the box of values",  // PAGE_KEY_VALUES
    "show or hide the velocity vectors",  // PAGE_KEY_VECTORS
    "frame by frame, one frame forward",  // PAGE_KEY_STEP_FORWARD
    "frame by frame, one frame back",  // PAGE_KEY_STEP_BACK
    "back to the title menu",  // PAGE_KEY_TO_TITLE
    "one pixel more per frame: faster",  // PAGE_KEY_MORE_PIXELS
    "one pixel less per frame: slower",  // PAGE_KEY_FEWER_PIXELS
    "a tenth of a second more between frames: slower",  // PAGE_KEY_LONGER_WAIT
    "a tenth of a second less between frames: faster",  // PAGE_KEY_SHORTER_WAIT
    "point: height (px)",  // GRAPH_POINT_HEIGHT
    "point: |v| (px/s)",  // GRAPH_POINT_SPEED
    "centre: x (px)",  // GRAPH_CENTRE_X
    "t (s)",  // GRAPH_TIME_AXIS
    "show or hide the graphs of the motion",  // PAGE_KEY_GRAPHS
    "cannot save the picture: no free name in the current directory",  // WINDOW_NO_FREE_PICTURE_NAME
    "setup: {setup}",  // WINDOW_SETUP
    "the display refused the window (X error {code})",  // WINDOW_DISPLAY_REFUSED
    "{file}, line {line}: the file looks like Latin-1 (ISO 8859-1, Windows-1252), not UTF-8: in the editor choose Save As and the encoding UTF-8",  // LANG_FILE_LATIN1
    "{file}, line {line}: a blank between {key} and '=': write {key}=TEXT (blanks after '=' are part of the text)",  // LANG_FILE_BLANK_BEFORE_EQUALS
    "{file}: not a regular file",  // LANG_FILE_NOT_REGULAR
    "{file}, line {line}: the line of the bar with \"{text}\" runs {over} pixels out of its bar: shorten its texts",  // LANG_FILE_OUT_OF_BAR
    "# Rotolamento, the texts of one language. Translate the text after each '=' (UTF-8, in the letters of code page 437).",  // LANG_FILE_TEMPLATE_HEAD_1
    "# A room is the width in pixels the text may take on screen; blanks at the start or the end of a text count.",  // LANG_FILE_TEMPLATE_HEAD_2
    "# A key left out keeps the text of the language the file is loaded over (--lang; Italian without it).",  // LANG_FILE_TEMPLATE_HEAD_3
    "try 'rotolamento --help'",  // COMMAND_TRY_HELP
    "option {option} needs a value",  // COMMAND_NEEDS_VALUE
    "option {option} given twice",  // COMMAND_GIVEN_TWICE
    "give the keys only once, with --keys or with --keys-file",  // COMMAND_KEYS_ONCE
    "option --out needs a directory",  // COMMAND_OUT_NEEDS_FOLDER
    "unknown palette '{name}' (default or projector)",  // COMMAND_UNKNOWN_PALETTE
    "give the palette only once, with --palette or in the set-up",  // COMMAND_PALETTE_IN_SETUP
    "give the language only once, with --lang or in the set-up",  // COMMAND_LANGUAGE_IN_SETUP
    "unknown language '{code}' ({choices})",  // COMMAND_UNKNOWN_LANGUAGE
    "--setup and --exercise cannot go together",  // COMMAND_SETUP_AND_EXERCISE
    "unknown option '{option}'",  // COMMAND_UNKNOWN_OPTION
    "--keys, --keys-file and --out need --headless",  // COMMAND_NEEDS_HEADLESS
    "the series of --exercise is a number from 0 to 999999, not '{value}'",  // COMMAND_EXERCISE_SERIES
    "bad set-up: {why}",  // COMMAND_BAD_SETUP
    "cannot read the file '{file}'",  // COMMAND_CANNOT_READ
    "'{file}' is not a regular file",  // COMMAND_NOT_A_FILE
    "the key file '{file}' is larger than 16 MB",  // COMMAND_KEY_FILE_TOO_LARGE
    "cannot use '{folder}' as the output directory: {why}",  // COMMAND_OUT_FOLDER
    "out of memory",  // COMMAND_OUT_OF_MEMORY
    "the set-up is longer than 1000 characters",  // SETUP_ERROR_TOO_LONG
    "{value} is not a field of a set-up",  // SETUP_ERROR_NOT_A_FIELD
    "{field}: given twice",  // SETUP_ERROR_GIVEN_TWICE
    "{field}: {value} is not a version this program reads (1)",  // SETUP_ERROR_VERSION
    "{field}: {value} is not two numbers {form}",  // SETUP_ERROR_NOT_TWO_NUMBERS
    "{field}: {value} is not an even number from -600 to 600",  // SETUP_ERROR_NOT_EVEN_VELOCITY
    "{field}: {value} is not in {low}..{high}",  // SETUP_ERROR_OUT_OF_RANGE
    "{field}: {value} is not a display switch ({choices})",  // SETUP_ERROR_NOT_A_SWITCH
    "{field}: {value} is not an even point less than 62 pixels from the centre",  // SETUP_ERROR_POINT_TOO_FAR
    "{field}: {value} is neither on nor off",  // SETUP_ERROR_NOT_ON_OFF
    "{field}: {value} is neither default nor projector",  // SETUP_ERROR_NOT_A_PALETTE
    "{field}: {value} is not a language of the program ({choices})",  // SETUP_ERROR_NOT_A_LANGUAGE
    "{value} is neither a set-up nor an example ({choices})",  // SETUP_ERROR_NOT_AN_EXAMPLE
    "Series of exercises refused in the address (a number from 0 to 999999):",  // PAGE_EXERCISE_REFUSED
    "ended by {signal}",  // COMMAND_ENDED_BY_SIGNAL
    "the connection to the display was lost",  // WINDOW_DISPLAY_LOST
    "Result code:",  // EXERCISE_END_CODE
    "Write your name beside the code and hand it to your teacher.",  // EXERCISE_END_CODE_HINT
    "Class results",  // RESULTS_TITLE
    "Series no.",  // RESULTS_SERIES
    "Name",  // RESULTS_COLUMN_NAME
    "Right",  // RESULTS_COLUMN_SCORE
    "Close",  // RESULTS_COLUMN_CLOSE
    "Question",  // RESULTS_COLUMN_QUESTION
    "right",  // RESULTS_COLUMN_RIGHT
    "close",  // RESULTS_COLUMN_NEAR
    "wrong",  // RESULTS_COLUMN_WRONG
    "no name, line",  // RESULTS_NO_NAME
    "Misconceptions",  // RESULTS_MISCONCEPTIONS
    "students",  // RESULTS_COLUMN_STUDENTS
    "the axle taken for the centre of rotation",  // RESULTS_MISCONCEPTION_AXLE
    "the contact point taken as at rest while it slides",  // RESULTS_MISCONCEPTION_CONTACT
    "the fastest point taken as the rim point in front",  // RESULTS_MISCONCEPTION_FRONT
    "the path of a sliding disc taken as a curve",  // RESULTS_MISCONCEPTION_CURVE
    "Codes left out",  // RESULTS_LEFT_OUT
    "line",  // RESULTS_LINE
    "not a valid code (copied wrong?)",  // RESULTS_UNREADABLE
    "series not finished",  // RESULTS_UNFINISHED
    "of another series, no.",  // RESULTS_OTHER_SERIES
    "repeated, already on line",  // RESULTS_REPEATED
    "No valid code.",  // RESULTS_NONE
    "The learning platform did not accept a value: the exercises go on, but its gradebook may stay incomplete.",  // PAGE_SCORM_REFUSED
    "The learning platform did not start the session: the exercises work, but the score will not reach it.",  // PAGE_SCORM_NO_START
    "Class results",  // PAGE_RESULTS
    "Paste the students' codes here, one a line (if you like, a name and a tab before each).",  // PAGE_RESULTS_PASTE
    "Show the table",  // PAGE_RESULTS_SHOW
    "--csv needs --results",  // COMMAND_CSV_NEEDS_RESULTS
    "--results goes only with --lang, --lang-file and --csv",  // COMMAND_RESULTS_ALONE
    "the file of codes '{file}' is larger than 1 MB",  // COMMAND_CODES_TOO_LARGE
    "cannot write '{file}': {why}",  // COMMAND_CANNOT_WRITE_CSV
    ".",  // DECIMAL_MARK
}};
// clang-format on

}  // namespace rotolamento
