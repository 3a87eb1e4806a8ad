// Made by tools/texts-from-tsv; edit the table of translations and run it again.
// The French texts, in the order of TextId.
#include "text/builtin_texts.h"

namespace rotolamento {

// clang-format off
const BuiltinTexts kFrenchTexts = {{
    "MOUVEMENT ",  // TITLE_HEAD_1
    "DE ROULEMENT ET DE GLISSEMENT ",  // TITLE_HEAD_2
    "D'UN DISQUE SUR UN GUIDE",  // TITLE_HEAD_3
    "ntroduction au sujet",  // TITLE_MENU_INTRO
    "xécution du programme",  // TITLE_MENU_RUN
    " Sortie vers le système",  // TITLE_MENU_EXIT
    "réalisé par les développeurs de Rotolamento",  // TITLE_CREDIT_1
    "pour l'étude de la cinématique plane",  // TITLE_CREDIT_2
    "avec les élèves et les enseignants qui l'utilisent",  // TITLE_CREDIT_3
    "projet Rotolamento, logiciel libre pour l'enseignement - année 2026/27",  // TITLE_CREDIT_4
    "(version 4.3)",  // TITLE_RELEASE
    "      RÉSUMÉ DU SUJET TRAITÉ",  // INTRO_LINE_01
    " Pendant le mouvement d'un disque sur un guide (mouvement plan), il existe un",  // INTRO_LINE_02
    "  point, le centre instantané de rotation, dont la vitesse est nulle à cet instant.",  // INTRO_LINE_03
    " La trajectoire de ce point est une droite pour l'observateur fixe et s'appelle",  // INTRO_LINE_04
    "  la base, tandis que c'est un cercle pour l'observateur lié au disque : elle",  // INTRO_LINE_05
    "  s'appelle alors la roulante.",  // INTRO_LINE_06
    "      LE PROGRAMME",  // INTRO_LINE_07
    " demande de régler les vitesses du centre du disque et du point de contact du",  // INTRO_LINE_08
    "  disque avec le guide.",  // INTRO_LINE_09
    " Pendant ce temps, il montre la construction graphique du centre instantané",  // INTRO_LINE_10
    "  de rotation.",  // INTRO_LINE_11
    " Cette étape franchie, on passe au mouvement du disque.",  // INTRO_LINE_12
    " Là, pendant que le disque se déplace sur le guide, on voit que la base et la",  // INTRO_LINE_13
    "  roulante sont les trajectoires du centre instantané de rotation.",  // INTRO_LINE_14
    " La fonction SPRITE permet de passer d'un référentiel à l'autre.",  // INTRO_LINE_15
    " De plus :",  // INTRO_LINE_16
    "  - on peut voir le mouvement du disque sur le guide en même temps que le",  // INTRO_LINE_17
    "  roulement de la roulante sur la base (sans intérêt graphique si la vitesse",  // INTRO_LINE_18
    "  du point de contact du disque est nulle) ;",  // INTRO_LINE_19
    "  - on peut choisir des points quelconques du disque pour voir leur trajectoire.",  // INTRO_LINE_20
    "      NOTES TECHNIQUES",  // INTRO_LINE_21
    " Le programme a été réalisé sur un 286 à 20 MHz et ne s'adapte pas de lui-même",  // INTRO_LINE_22
    "  aux performances d'autres machines.",  // INTRO_LINE_23
    " Malgré cela, la vitesse d'exécution peut être réglée en cours d'exécution, de",  // INTRO_LINE_24
    "  deux façons, en agissant :",  // INTRO_LINE_25
    "  - sur le déplacement du disque d'une image à l'autre (par défaut=3 pixels)",  // INTRO_LINE_26
    "  - sur le temps d'attente d'une image à l'autre (par défaut=0 dixième de s).",  // INTRO_LINE_27
    " appuyez sur une touche pour continuer...",  // INTRO_LINE_28
    "                         RÉGLAGE DES VITESSES",  // ENTRY_TITLE_1
    "      ET CONSTRUCTION GRAPHIQUE DU CENTRE INSTANTANÉ DE ROTATION",  // ENTRY_TITLE_2
    "utilisez les touches O et P pour régler la vitesse du CENTRE ",  // ENTRY_KEYS_CENTRE
    "utilisez les touches K et L pour régler la vitesse du POINT DE CONTACT ",  // ENTRY_KEYS_CONTACT
    "une fois les vitesses réglées, appuyez sur ENTRÉE",  // ENTRY_CONFIRM
    "CIR hors écran",  // ENTRY_ICR_OFF_SCREEN
    "CIR indéterminé",  // ENTRY_ICR_UNDETERMINED
    "ESPACE",  // KEY_SPACE
    "ENTRÉE",  // KEY_RETURN
    "DÉBUT",  // KEY_HOME
    "PgPréc",  // KEY_PGUP
    "PgSuiv",  // KEY_PGDN
    "ESC",  // KEY_ESC
    "TOUTE AUTRE TOUCHE",  // KEY_ANY_OTHER
    "une touche",  // KEY_ANY_INTRO
    "une touche",  // KEY_ANY_PASSAGE
    "une touche pour démarrer",  // KEY_ANY_START
    "menu",  // STATUS_ESC_NEW
    "COMMENT RÉGLER LA VITESSE D'EXÉCUTION :",  // STATUS_TOP_HEADING
    "1/10 s/image :",  // STATUS_TOP_DELAY
    "pixels/image :",  // STATUS_TOP_PIXELS
    "arrêt sur image",  // STATUS_FREEZE
    "sprite",  // STATUS_PASSAGE
    "répéter",  // STATUS_REPEAT
    "base et roulante",  // STATUS_ROLLING
    "options d'affichage",  // STATUS_OPTIONS
    "changer les vitesses",  // STATUS_VELOCITIES
    "choisir des points à tracer",  // STATUS_POINTS
    "appuyez sur une touche pour commencer...",  // STATUS_START_PROMPT
    "V I T E S S E S     N U L L E S",  // STILL_TITLE
    "nouvelles vitesses",  // STILL_NEW_VELOCITIES
    "O P T I O N S    D ' A F F I C H A G E",  // OPTIONS_TITLE
    "guide de roulement du disque",  // OPTIONS_ITEM_GUIDE
    "disque",  // OPTIONS_ITEM_DISC
    "base (courbe fixe du CIR)",  // OPTIONS_ITEM_FIXED_CENTRODE
    "roulante (courbe mobile du CIR)",  // OPTIONS_ITEM_MOVING_CENTRODE
    "centre instantané (référentiel fixe)",  // OPTIONS_ITEM_ICR_FIXED
    "centre instantané (référentiel mobile)",  // OPTIONS_ITEM_ICR_MOVING
    "trajectoires des points du disque",  // OPTIONS_ITEM_TRAJECTORIES
    "point qui décrit la trajectoire",  // OPTIONS_ITEM_GENERATING_POINT
    "référentiel mobile lié au disque",  // OPTIONS_ITEM_MOVING_FRAME
    "référentiel fixe lié au guide",  // OPTIONS_ITEM_FIXED_FRAME
    "Oui",  // OPTIONS_YES
    "Non",  // OPTIONS_NO
    "choix de l'option",  // OPTIONS_LEGEND_CHOOSE
    "changer le réglage",  // OPTIONS_LEGEND_CHANGE
    "valider et quitter",  // OPTIONS_LEGEND_CONFIRM
    "choix du point",  // CHOOSER_LEGEND_CHOOSE
    "valider le choix",  // CHOOSER_LEGEND_CONFIRM
    "annuler",  // CHOOSER_LEGEND_CANCEL
    "effacer les tracés",  // CHOOSER_LEGEND_CLEAR
    "A R R E T     S U R     I M A G E",  // FREEZE_TITLE
    "sprite",  // FREEZE_LEGEND_PASSAGE
    "reprendre",  // FREEZE_LEGEND_RESUME
    "CHANGEMENT  DE  RÉFÉRENTIEL",  // PASSAGE_TITLE
    "appuyez sur une touche...",  // PASSAGE_PRESS_KEY
    "R O U L A N T E    S U R    L A    B A S E",  // ROLLING_TITLE
    "Patientez : construction rapide de la base et de la roulante",  // ROLLING_WAIT
    "arrêt sur image",  // ROLLING_LEGEND_FREEZE
    "répéter",  // ROLLING_LEGEND_REPEAT
    "retour au mouvement du disque",  // ROLLING_LEGEND_BACK
    "reprendre",  // ROLLING_PAUSED_LEGEND_RESUME
    "retour au mouvement du disque",  // ROLLING_PAUSED_LEGEND_BACK
    "programme terminé.",  // CONSOLE_END
    " erreur graphique : ",  // CONSOLE_GRAPHICS_ERROR
    "aucune erreur",  // GRAPHICS_ERROR_OK
    "aucun écran graphique disponible",  // GRAPHICS_ERROR_NOT_DETECTED
    "pilote graphique non valide",  // GRAPHICS_ERROR_INVALID_DRIVER
    "mode graphique non valide pour ce pilote",  // GRAPHICS_ERROR_INVALID_MODE
    "erreur dans les paramètres graphiques",  // GRAPHICS_ERROR_PARAMETERS
    "erreur graphique {code}",  // GRAPHICS_ERROR_OTHER
    "contrôle d'intégrité : impossible de lire le fichier du programme.",  // SELF_CHECK_UNREADABLE
    "contrôle d'intégrité : le fichier du programme ne porte pas son sceau.",  // SELF_CHECK_UNSEALED
    "contrôle d'intégrité : le fichier du programme a été modifié.",  // SELF_CHECK_MODIFIED
    "fr",  // PAGE_HTML_LANG
    "Plein écran",  // PAGE_FULLSCREEN
    "Quitter le plein écran",  // PAGE_LEAVE_FULLSCREEN
    "Enregistrer l'image",  // PAGE_SAVE_PICTURE
    "Projecteur",  // PAGE_PROJECTOR
    "couleurs pour fond blanc, pour projecteur et impression (Maj+F11)",  // PAGE_PROJECTOR_HINT
    "Recommencer",  // PAGE_RESTART
    "Touches",  // PAGE_KEYS
    "touches",  // PAGE_KEYS_LABEL
    "cliquez ou appuyez sur une touche pour continuer",  // PAGE_CLICK_TO_CONTINUE
    "programme terminé : appuyez sur une touche pour recommencer",  // PAGE_PROGRAM_ENDED
    "Langue",  // PAGE_LANGUAGE
    "Autre langue…",  // PAGE_LANGUAGE_OTHER
    "Fichier de traduction refusé :",  // PAGE_LANGUAGE_FILE_REFUSED
    "Langue inconnue dans l'adresse :",  // PAGE_LANGUAGE_UNKNOWN
    "Fermer",  // PAGE_CLOSE
    "Italiano",  // LANGUAGE_NAME_IT
    "English",  // LANGUAGE_NAME_EN
    "Español",  // LANGUAGE_NAME_ES
    "Français",  // LANGUAGE_NAME_FR
    "Deutsch",  // LANGUAGE_NAME_DE
    "enregistrement {clock}",  // WINDOW_RECORDING
    "enregistré {file}",  // WINDOW_SAVED
    "enregistrés {gif} et {csv}",  // WINDOW_SAVED_RECORDING
    "aucune image à enregistrer",  // WINDOW_NO_PICTURE
    "mémoire insuffisante pour enregistrer l'image",  // WINDOW_NO_MEMORY
    "impossible d'enregistrer l'image dans le dossier courant : {why}",  // WINDOW_CANNOT_SAVE
    "enregistrement impossible : aucun nom libre dans le dossier courant",  // WINDOW_NO_FREE_NAME
    "impossible d'encoder {file}",  // WINDOW_CANNOT_ENCODE
    "impossible d'écrire {file}",  // WINDOW_CANNOT_WRITE
    "impossible d'écrire sur la sortie standard : {reason}",  // WINDOW_CANNOT_WRITE_OUTPUT
    "{error} ; ce qui a été enregistré jusque-là est conservé dans {gif} et {csv}",  // WINDOW_RECORDING_KEPT
    "{file}, ligne {line} : clé inconnue {key}",  // LANG_FILE_UNKNOWN_KEY
    "{file}, ligne {line} : le caractère {char} de {key} n'est pas dans la page de code 437",  // LANG_FILE_BAD_CHARACTER
    "{file}, ligne {line} : le texte de {key} fait {width} pixels, sa place est de {room}",  // LANG_FILE_TOO_WIDE
    "{file}, ligne {line} : ligne illisible (attendu CLÉ=TEXTE ou un commentaire #)",  // LANG_FILE_UNREADABLE_LINE
    "{file}, ligne {line} : le texte de {key} n'est pas codé en UTF-8",  // LANG_FILE_NOT_UTF8
    "{file}, ligne {line} : la clé {key} est déjà donnée ligne {first}",  // LANG_FILE_DUPLICATE_KEY
    "{file} : le fichier dépasse 1 Mo",  // LANG_FILE_TOO_LARGE
    "{file} : impossible de lire le fichier",  // LANG_FILE_CANNOT_READ
    "{file} : clés manquantes, affichées en français : {keys}",  // LANG_FILE_MISSING_KEYS
    "# {screen} ; place {room} pixels",  // LANG_FILE_TEMPLATE_ROOM
    "disque au repos",  // VALUES_KIND_AT_REST
    "roulement sans glissement",  // VALUES_KIND_PURE_ROLLING
    "roulement avec glissement",  // VALUES_KIND_ROLLING_SLIDING
    "glissement pur",  // VALUES_KIND_PURE_SLIDING
    "rotation autour du centre",  // VALUES_KIND_TURNING
    "v centre",  // VALUES_CENTRE_SPEED
    "v glissement",  // VALUES_SLIP_SPEED
    "oméga",  // VALUES_OMEGA
    "CIR-centre",  // VALUES_ICR_FROM_CENTRE
    "CIR-guide",  // VALUES_ICR_FROM_GUIDE
    "CIR à l'infini",  // VALUES_ICR_AT_INFINITY
    "CIR indéterminé",  // VALUES_ICR_UNDEFINED
    "point : IP",  // VALUES_POINT_DISTANCE
    "point : |v|",  // VALUES_POINT_SPEED
    "px/s",  // VALUES_UNIT_SPEED
    "°/s",  // VALUES_UNIT_ANGULAR
    "px",  // VALUES_UNIT_LENGTH
    "rad/s",  // VALUES_UNIT_RADIAN
    "oméga+ antihoraire, CIR+ ↓",  // VALUES_SIGNS
    "FIN",  // KEY_END
    "I M A G E   P A R   I M A G E",  // STEP_TITLE
    "avancer",  // STEP_LEGEND_FORWARD
    "reculer",  // STEP_LEGEND_BACK
    "premier",  // STEP_LEGEND_FIRST
    "dernier",  // STEP_LEGEND_LAST
    "sprite",  // STEP_LEGEND_PASSAGE
    "reprendre",  // STEP_LEGEND_RESUME
    "Lecture",  // PAGE_TIME_PLAY
    "Pause",  // PAGE_TIME_PAUSE
    "Un pas en arrière",  // PAGE_STEP_BACK
    "Un pas en avant",  // PAGE_STEP_FORWARD
    "Télécharger les données",  // PAGE_DOWNLOAD_DATA
    "rotolamento-donnees.csv",  // PAGE_DATA_FILE
    "Télécharger les données pour tableur (; et ,)",  // PAGE_DOWNLOAD_SHEET
    "rotolamento-donnees-tableur.csv",  // PAGE_SHEET_FILE
    "roulement sans glissement, un point de la circonférence : cycloïde",  // SETUP_EXAMPLE_CYCLOID
    "roulement sans glissement, un point intérieur : cycloïde raccourcie",  // SETUP_EXAMPLE_CURTATE
    "roulement sans glissement, un point extérieur, sur le boudin : cycloïde allongée",  // SETUP_EXAMPLE_PROLATE
    "roulement sans glissement vers l'arrière",  // SETUP_EXAMPLE_BACKWARDS
    "roulement avec glissement vers l'avant, centre instantané sous le guide",  // SETUP_EXAMPLE_SLIDE_BELOW
    "roulement avec glissement vers l'avant, centre instantané au-dessus du centre du disque",  // SETUP_EXAMPLE_SLIDE_ABOVE
    "glissement pur",  // SETUP_EXAMPLE_SLIDING
    "rotation sur place",  // SETUP_EXAMPLE_TURNING
    "Exemples",  // PAGE_EXAMPLES
    "Copier le lien",  // PAGE_COPY_LINK
    "Copier la configuration",  // PAGE_COPY_SETUP
    "Copié :",  // PAGE_COPIED
    "Copiez le texte sélectionné (Ctrl+C) :",  // PAGE_COPY_BY_HAND
    "Un lien n'ouvre la leçon que si la page est sur un serveur web ; le texte de la configuration a été copié à la place :",  // PAGE_LINK_NEEDS_SERVER
    "Configuration refusée dans l'adresse :",  // PAGE_SETUP_REFUSED
    "E X E R C I C E S",  // EXERCISE_TITLE
    "question",  // EXERCISE_SCORE_QUESTION
    "justes",  // EXERCISE_SCORE_RIGHT
    "série n°",  // EXERCISE_SCORE_SEED
    "déplacer la croix",  // EXERCISE_LEGEND_MOVE
    "valider",  // EXERCISE_LEGEND_CONFIRM
    "choisir",  // EXERCISE_LEGEND_CHOOSE
    "question suivante",  // EXERCISE_LEGEND_NEXT
    "nouvelle série",  // EXERCISE_LEGEND_NEW
    "retour au mouvement",  // EXERCISE_LEGEND_BACK
    "retour au menu",  // EXERCISE_LEGEND_TO_TITLE
    "Où est le centre instantané de rotation ? Placez-y la croix.",  // EXERCISE_ASK_ICR
    "Quel point du disque est immobile à cet instant ?",  // EXERCISE_ASK_REST
    "Quel point du disque est le plus rapide à cet instant ?",  // EXERCISE_ASK_FASTEST
    "Quelle trajectoire décrit le point blanc ? Choisissez 1, 2 ou 3.",  // EXERCISE_ASK_PATH
    "en jaune la vitesse du centre, en vert celle du point de contact",  // EXERCISE_HINT_ARROWS
    "Juste !",  // EXERCISE_VERDICT_RIGHT
    "Presque.",  // EXERCISE_VERDICT_CLOSE
    "Faux.",  // EXERCISE_VERDICT_WRONG
    "distance :",  // EXERCISE_DISTANCE
    "sa vitesse est nulle : chaque point du disque tourne autour de lui",  // EXERCISE_WHY_ICR_RIGHT
    "le centre du disque bouge : il ne peut pas être le centre de rotation",  // EXERCISE_WHY_AXLE
    "le point de contact glisse sur le guide : il n'est pas immobile",  // EXERCISE_WHY_CONTACT_SLIDES
    "vitesses horizontales : le CIR est sur la verticale passant par le centre",  // EXERCISE_WHY_OFF_VERTICAL
    "la droite passant par les pointes des flèches coupe la verticale au CIR",  // EXERCISE_WHY_HEIGHT
    "le point immobile est le centre instantané de rotation",  // EXERCISE_WHY_REST_IS_ICR
    "la vitesse croît avec la distance au CIR : le plus éloigné va le plus vite",  // EXERCISE_WHY_FASTEST
    "mouvement du centre plus rotation autour de lui : voilà la trajectoire",  // EXERCISE_WHY_PATH_RIGHT
    "une translation : chaque point se déplace comme le centre",  // EXERCISE_WHY_PATH_TRANSLATION
    "rotation sur place : chaque point tourne autour du centre fixe",  // EXERCISE_WHY_PATH_TURNING
    "le point de contact glisse : ce n'est pas un roulement sans glissement",  // EXERCISE_WHY_PATH_NOT_ROLLING
    "le centre du disque bouge : le point ne tourne pas autour de l'axe",  // EXERCISE_WHY_PATH_NOT_CIRCLE
    "le disque tourne : le point ne va pas en ligne droite",  // EXERCISE_WHY_PATH_NOT_LINE
    "Série terminée. Bonnes réponses :",  // EXERCISE_END
    "Touchez pour placer la croix ; touchez-la encore ou ENTRÉE pour valider.",  // EXERCISE_HOW_CONFIRM
    "Touchez le disque : la réponse est un point du disque.",  // EXERCISE_OFF_DISC
    "Touchez dans la scène, entre les deux barres.",  // EXERCISE_OFF_SCENE
    "depuis l'axe : la croix",  // EXERCISE_FROM_AXLE_GUESS
    "la réponse",  // EXERCISE_FROM_AXLE_ANSWER
    "centre instantané",  // EXERCISE_KIND_ICR
    "point immobile",  // EXERCISE_KIND_REST
    "point le plus rapide",  // EXERCISE_KIND_FASTEST
    "trajectoire",  // EXERCISE_KIND_PATH
    "fausses",  // EXERCISE_REVIEW_WRONG
    "revoir une question",  // EXERCISE_LEGEND_REVIEW
    "retour au bilan",  // EXERCISE_LEGEND_TO_REVIEW
    "Exercices",  // PAGE_EXERCISES
    "sonde : |v|",  // VALUES_PROBE_SPEED
    "vers la droite",  // PAGE_SAY_TO_RIGHT
    "vers la gauche",  // PAGE_SAY_TO_LEFT
    "centre instantané de rotation sous le guide",  // PAGE_SAY_ICR_BELOW_GUIDE
    "centre instantané de rotation au point de contact",  // PAGE_SAY_ICR_AT_CONTACT
    "centre instantané de rotation entre le point de contact et le centre du disque",  // PAGE_SAY_ICR_BETWEEN
    "centre instantané de rotation au centre du disque",  // PAGE_SAY_ICR_AT_CENTRE
    "centre instantané de rotation au-dessus du centre du disque",  // PAGE_SAY_ICR_ABOVE_CENTRE
    "centre instantané de rotation à l'infini : le disque est en translation",  // PAGE_SAY_ICR_AT_INFINITY
    "centre instantané de rotation indéterminé",  // PAGE_SAY_ICR_UNDEFINED
    "Plus",  // PAGE_MORE
    "Aide : les touches de cet écran",  // PAGE_HELP
    "Touches de cet écran",  // PAGE_HELP_HEADING
    "Toutes les touches du programme",  // PAGE_HELP_ALL_KEYS
    "Esc ferme ce panneau ; tant qu'il est ouvert, les touches n'atteignent pas le programme.",  // PAGE_HELP_CLOSED_KEYS
    "Menu d'accueil",  // PAGE_SCREEN_TITLE
    "Introduction",  // PAGE_SCREEN_INTRO
    "Réglage des vitesses",  // PAGE_SCREEN_ENTRY
    "Avant le mouvement",  // PAGE_SCREEN_START
    "Animation",  // PAGE_SCREEN_ANIMATION
    "Vitesses nulles",  // PAGE_SCREEN_STILL
    "Options d'affichage",  // PAGE_SCREEN_OPTIONS
    "Choix du point à tracer",  // PAGE_SCREEN_CHOOSER
    "Arrêt sur image",  // PAGE_SCREEN_FREEZE
    "Changement de référentiel",  // PAGE_SCREEN_PASSAGE
    "Roulante sur la base",  // PAGE_SCREEN_ROLLING
    "Roulante sur la base, en pause",  // PAGE_SCREEN_ROLLING_PAUSED
    "Image par image",  // PAGE_SCREEN_STEPS
    "Exercices",  // PAGE_SCREEN_EXERCISES
    "introduction au sujet",  // PAGE_KEY_TITLE_INTRO
    "lancer le programme",  // PAGE_KEY_TITLE_RUN
    "quitter le programme",  // PAGE_KEY_TITLE_EXIT
    "continuer",  // PAGE_KEY_CONTINUE
    "lancer le mouvement",  // PAGE_KEY_START
    "vitesse du centre : flèche vers la gauche",  // PAGE_KEY_CENTRE_LEFT
    "vitesse du centre : flèche vers la droite",  // PAGE_KEY_CENTRE_RIGHT
    "vitesse du point de contact : flèche vers la gauche",  // PAGE_KEY_CONTACT_LEFT
    "vitesse du point de contact : flèche vers la droite",  // PAGE_KEY_CONTACT_RIGHT
    "valider les vitesses et passer au mouvement du disque",  // PAGE_KEY_CONFIRM_VELOCITIES
    "afficher ou masquer le cadre des valeurs",  // PAGE_KEY_VALUES
    "afficher ou masquer les vecteurs vitesse",  // PAGE_KEY_VECTORS
    "image par image, une image en avant",  // PAGE_KEY_STEP_FORWARD
    "image par image, une image en arrière",  // PAGE_KEY_STEP_BACK
    "retour au menu d'accueil",  // PAGE_KEY_TO_TITLE
    "un pixel de plus par image : plus rapide",  // PAGE_KEY_MORE_PIXELS
    "un pixel de moins par image : plus lent",  // PAGE_KEY_FEWER_PIXELS
    "un dixième de seconde de plus entre les images : plus lent",  // PAGE_KEY_LONGER_WAIT
    "un dixième de seconde de moins entre les images : plus rapide",  // PAGE_KEY_SHORTER_WAIT
    "point : haut. (px)",  // GRAPH_POINT_HEIGHT
    "point : |v| (px/s)",  // GRAPH_POINT_SPEED
    "centre : x (px)",  // GRAPH_CENTRE_X
    "t (s)",  // GRAPH_TIME_AXIS
    "afficher ou masquer les graphiques du mouvement",  // PAGE_KEY_GRAPHS
    "impossible d'enregistrer l'image : aucun nom libre dans le dossier courant",  // WINDOW_NO_FREE_PICTURE_NAME
    "configuration : {setup}",  // WINDOW_SETUP
    "l'affichage a refusé la fenêtre (erreur X {code})",  // WINDOW_DISPLAY_REFUSED
    "{file}, ligne {line} : le fichier semble écrit en Latin-1 (ISO 8859-1, Windows-1252), pas en UTF-8 : dans l'éditeur, choisissez « Enregistrer sous » et l'encodage UTF-8",  // LANG_FILE_LATIN1
    "{file}, ligne {line} : une espace entre {key} et '=' : écrivez {key}=TEXTE (les espaces après '=' font partie du texte)",  // LANG_FILE_BLANK_BEFORE_EQUALS
    "{file} : ce n'est pas un fichier ordinaire",  // LANG_FILE_NOT_REGULAR
    "{file}, ligne {line} : la ligne de la barre avec « {text} » dépasse de {over} pixels : raccourcissez ses textes",  // LANG_FILE_OUT_OF_BAR
    "# Rotolamento, les textes d'une langue. Traduisez le texte après chaque '=' (UTF-8, avec les lettres de la page de code 437).",  // LANG_FILE_TEMPLATE_HEAD_1
    "# La place est la largeur en pixels que le texte peut occuper à l'écran ; les espaces au début ou à la fin d'un texte comptent.",  // LANG_FILE_TEMPLATE_HEAD_2
    "# Une clé omise garde le texte de la langue sur laquelle le fichier est chargé (--lang ; sans lui, l'italien). Les commentaires nomment les écrans en anglais.",  // LANG_FILE_TEMPLATE_HEAD_3
    "essayez 'rotolamento --help'",  // COMMAND_TRY_HELP
    "l'option {option} attend une valeur",  // COMMAND_NEEDS_VALUE
    "l'option {option} est donnée deux fois",  // COMMAND_GIVEN_TWICE
    "donnez les touches une seule fois, avec --keys ou avec --keys-file",  // COMMAND_KEYS_ONCE
    "l'option --out attend un dossier",  // COMMAND_OUT_NEEDS_FOLDER
    "palette inconnue '{name}' (default ou projector)",  // COMMAND_UNKNOWN_PALETTE
    "donnez la palette une seule fois, avec --palette ou dans la configuration",  // COMMAND_PALETTE_IN_SETUP
    "donnez la langue une seule fois, avec --lang ou dans la configuration",  // COMMAND_LANGUAGE_IN_SETUP
    "langue inconnue '{code}' ({choices})",  // COMMAND_UNKNOWN_LANGUAGE
    "--setup et --exercise ne vont pas ensemble",  // COMMAND_SETUP_AND_EXERCISE
    "option inconnue '{option}'",  // COMMAND_UNKNOWN_OPTION
    "--keys, --keys-file et --out demandent --headless",  // COMMAND_NEEDS_HEADLESS
    "la série de --exercise est un nombre de 0 à 999999, pas '{value}'",  // COMMAND_EXERCISE_SERIES
    "configuration refusée : {why}",  // COMMAND_BAD_SETUP
    "impossible de lire le fichier '{file}'",  // COMMAND_CANNOT_READ
    "'{file}' n'est pas un fichier ordinaire",  // COMMAND_NOT_A_FILE
    "le fichier de touches '{file}' dépasse 16 Mo",  // COMMAND_KEY_FILE_TOO_LARGE
    "impossible d'utiliser '{folder}' comme dossier de sortie : {why}",  // COMMAND_OUT_FOLDER
    "mémoire épuisée",  // COMMAND_OUT_OF_MEMORY
    "la configuration dépasse 1000 caractères",  // SETUP_ERROR_TOO_LONG
    "{value} n'est pas un champ de configuration",  // SETUP_ERROR_NOT_A_FIELD
    "{field} : donné deux fois",  // SETUP_ERROR_GIVEN_TWICE
    "{field} : {value} n'est pas une version que ce programme lit (1)",  // SETUP_ERROR_VERSION
    "{field} : {value} n'est pas un couple de nombres {form}",  // SETUP_ERROR_NOT_TWO_NUMBERS
    "{field} : {value} n'est pas un nombre pair de -600 à 600",  // SETUP_ERROR_NOT_EVEN_VELOCITY
    "{field} : {value} n'est pas entre {low} et {high}",  // SETUP_ERROR_OUT_OF_RANGE
    "{field} : {value} n'est pas une option d'affichage ({choices})",  // SETUP_ERROR_NOT_A_SWITCH
    "{field} : {value} n'est pas un point de coordonnées paires à moins de 62 pixels du centre",  // SETUP_ERROR_POINT_TOO_FAR
    "{field} : {value} n'est ni on ni off",  // SETUP_ERROR_NOT_ON_OFF
    "{field} : {value} n'est ni default ni projector",  // SETUP_ERROR_NOT_A_PALETTE
    "{field} : {value} n'est pas une langue du programme ({choices})",  // SETUP_ERROR_NOT_A_LANGUAGE
    "{value} n'est ni une configuration ni un exemple ({choices})",  // SETUP_ERROR_NOT_AN_EXAMPLE
    "Série d'exercices refusée dans l'adresse (un nombre de 0 à 999999) :",  // PAGE_EXERCISE_REFUSED
    "arrêté par {signal}",  // COMMAND_ENDED_BY_SIGNAL
    "la connexion à l'affichage a été perdue",  // WINDOW_DISPLAY_LOST
    "Code du résultat :",  // EXERCISE_END_CODE
    "Écrivez votre nom à côté du code et remettez-le au professeur.",  // EXERCISE_END_CODE_HINT
    "Résultats de la classe",  // RESULTS_TITLE
    "Série n°",  // RESULTS_SERIES
    "Nom",  // RESULTS_COLUMN_NAME
    "Justes",  // RESULTS_COLUMN_SCORE
    "Presque",  // RESULTS_COLUMN_CLOSE
    "Question",  // RESULTS_COLUMN_QUESTION
    "justes",  // RESULTS_COLUMN_RIGHT
    "presque",  // RESULTS_COLUMN_NEAR
    "fausses",  // RESULTS_COLUMN_WRONG
    "sans nom, ligne",  // RESULTS_NO_NAME
    "Conceptions erronées",  // RESULTS_MISCONCEPTIONS
    "élèves",  // RESULTS_COLUMN_STUDENTS
    "l'axe du disque pris pour le centre instantané de rotation",  // RESULTS_MISCONCEPTION_AXLE
    "le point de contact cru immobile alors qu'il glisse",  // RESULTS_MISCONCEPTION_CONTACT
    "le point le plus rapide pris pour celui du bord à l'avant",  // RESULTS_MISCONCEPTION_FRONT
    "la trajectoire d'un disque qui glisse prise pour une courbe",  // RESULTS_MISCONCEPTION_CURVE
    "Codes non comptés",  // RESULTS_LEFT_OUT
    "ligne",  // RESULTS_LINE
    "code non valable (mal recopié ?)",  // RESULTS_UNREADABLE
    "série non terminée",  // RESULTS_UNFINISHED
    "d'une autre série, n°",  // RESULTS_OTHER_SERIES
    "répété, déjà à la ligne",  // RESULTS_REPEATED
    "Aucun code valable.",  // RESULTS_NONE
    "La plateforme n'a pas accepté une donnée : les exercices continuent, mais son carnet de notes risque de rester incomplet.",  // PAGE_SCORM_REFUSED
    "La plateforme n'a pas ouvert la session : les exercices fonctionnent, mais le score ne lui parviendra pas.",  // PAGE_SCORM_NO_START
    "Résultats de la classe",  // PAGE_RESULTS
    "Collez ici les codes des élèves, un par ligne (si vous le souhaitez, le nom et une tabulation avant).",  // PAGE_RESULTS_PASTE
    "Afficher le tableau",  // PAGE_RESULTS_SHOW
    "--csv demande --results",  // COMMAND_CSV_NEEDS_RESULTS
    "--results ne va qu'avec --lang, --lang-file et --csv",  // COMMAND_RESULTS_ALONE
    "le fichier de codes '{file}' dépasse 1 Mo",  // COMMAND_CODES_TOO_LARGE
    "impossible d'écrire '{file}' : {why}",  // COMMAND_CANNOT_WRITE_CSV
    ",",  // DECIMAL_MARK
}};
// clang-format on

}  // namespace rotolamento
