// Made by tools/texts-from-tsv; edit the table of translations and run it again.
// The Spanish texts, in the order of TextId.
#include "text/builtin_texts.h"

namespace rotolamento {

// clang-format off
const BuiltinTexts kSpanishTexts = {{
    "Movimiento ",  // TITLE_HEAD_1
    "de rodadura y deslizamiento ",  // TITLE_HEAD_2
    "de un disco sobre una guía",  // TITLE_HEAD_3
    "ntroducción al tema",  // TITLE_MENU_INTRO
    "jecución del programa",  // TITLE_MENU_RUN
    " Salida al sistema operativo",  // TITLE_MENU_EXIT
    "realizado por los desarrolladores de Rotolamento",  // TITLE_CREDIT_1
    "para el estudio de la cinemática plana",  // TITLE_CREDIT_2
    "con los estudiantes y profesores que lo usan",  // TITLE_CREDIT_3
    "proyecto Rotolamento, software libre para la enseñanza - curso 2026/27",  // TITLE_CREDIT_4
    "(versión 4.3)",  // TITLE_RELEASE
    "      RESUMEN DEL TEMA TRATADO",  // INTRO_LINE_01
    " Durante el movimiento de un disco sobre una guía (movimiento plano) existe un",  // INTRO_LINE_02
    "  punto, el centro instantáneo de rotación, cuya velocidad es nula en ese instante.",  // INTRO_LINE_03
    " La trayectoria de este punto es una recta para el observador fijo y se llama",  // INTRO_LINE_04
    "  base, mientras que es una circunferencia para el observador solidario con el",  // INTRO_LINE_05
    "  disco y se llama ruleta.",  // INTRO_LINE_06
    "      EL PROGRAMA",  // INTRO_LINE_07
    " pide fijar las velocidades del centro del disco y del punto de contacto del",  // INTRO_LINE_08
    "  disco con la guía.",  // INTRO_LINE_09
    " Mientras tanto se muestra la determinación gráfica del centro instantáneo",  // INTRO_LINE_10
    "  de rotación.",  // INTRO_LINE_11
    " Superada esta fase, se pasa al movimiento del disco.",  // INTRO_LINE_12
    " Aquí, mientras el disco se mueve sobre la guía, se ve que la base y la ruleta",  // INTRO_LINE_13
    "  son las trayectorias del centro instantáneo de rotación.",  // INTRO_LINE_14
    " La función SPRITE permite pasar de un sistema de referencia al otro.",  // INTRO_LINE_15
    " Además:",  // INTRO_LINE_16
    "  - se puede ver el movimiento del disco sobre la guía a la vez que la",  // INTRO_LINE_17
    "  rodadura de la ruleta sobre la base (gráficamente inútil si la velocidad",  // INTRO_LINE_18
    "  del punto de contacto del disco es nula);",  // INTRO_LINE_19
    "  - se pueden elegir puntos cualesquiera del disco para ver su trayectoria.",  // INTRO_LINE_20
    "      NOTAS TÉCNICAS",  // INTRO_LINE_21
    " El programa se realizó en un 286 a 20 MHz y no se adapta automáticamente a",  // INTRO_LINE_22
    "  las prestaciones de otras máquinas.",  // INTRO_LINE_23
    " Aun así, la velocidad de ejecución puede regularse sobre la marcha de dos",  // INTRO_LINE_24
    "  maneras, actuando:",  // INTRO_LINE_25
    "  - sobre el desplazamiento del disco entre dos fotogramas (por defecto=3 píxeles)",  // INTRO_LINE_26
    "  - sobre el tiempo de espera entre dos fotogramas (por defecto=0 décimas de s).",  // INTRO_LINE_27
    " pulse una tecla para continuar...",  // INTRO_LINE_28
    "                      Ajuste de las velocidades",  // ENTRY_TITLE_1
    "      y determinación gráfica del centro instantáneo de rotación",  // ENTRY_TITLE_2
    "use las teclas O y P para fijar la velocidad del CENTRO ",  // ENTRY_KEYS_CENTRE
    "use las teclas K y L para fijar la velocidad del PUNTO DE CONTACTO ",  // ENTRY_KEYS_CONTACT
    "fijadas las velocidades, pulse la tecla INTRO",  // ENTRY_CONFIRM
    "CIR fuera de imagen",  // ENTRY_ICR_OFF_SCREEN
    "CIR indeterminado",  // ENTRY_ICR_UNDETERMINED
    "ESPACIO",  // KEY_SPACE
    "INTRO",  // KEY_RETURN
    "INICIO",  // KEY_HOME
    "RePág",  // KEY_PGUP
    "AvPág",  // KEY_PGDN
    "ESC",  // KEY_ESC
    "CUALQUIER OTRA TECLA",  // KEY_ANY_OTHER
    "una tecla",  // KEY_ANY_INTRO
    "cualquier tecla",  // KEY_ANY_PASSAGE
    "una tecla para empezar",  // KEY_ANY_START
    "menú",  // STATUS_ESC_NEW
    "Cómo cambiar la velocidad de ejecución:",  // STATUS_TOP_HEADING
    "1/10 s/fotograma:",  // STATUS_TOP_DELAY
    "píxeles/fotograma:",  // STATUS_TOP_PIXELS
    "imagen fija",  // STATUS_FREEZE
    "sprite",  // STATUS_PASSAGE
    "repetir",  // STATUS_REPEAT
    "base y ruleta",  // STATUS_ROLLING
    "opciones de vista",  // STATUS_OPTIONS
    "cambiar velocidades",  // STATUS_VELOCITIES
    "elegir puntos para trayectorias",  // STATUS_POINTS
    "pulse una tecla para empezar...",  // STATUS_START_PROMPT
    "V E L O C I D A D E S     N U L A S",  // STILL_TITLE
    "nuevas velocidades",  // STILL_NEW_VELOCITIES
    "M E N U    D E    V I S U A L I Z A C I O N",  // OPTIONS_TITLE
    "guía de deslizamiento del disco",  // OPTIONS_ITEM_GUIDE
    "disco",  // OPTIONS_ITEM_DISC
    "base (curva fija del CIR)",  // OPTIONS_ITEM_FIXED_CENTRODE
    "ruleta (curva móvil del CIR)",  // OPTIONS_ITEM_MOVING_CENTRODE
    "centro instantáneo (sistema fijo)",  // OPTIONS_ITEM_ICR_FIXED
    "centro instantáneo (sistema móvil)",  // OPTIONS_ITEM_ICR_MOVING
    "trayectorias de puntos del disco",  // OPTIONS_ITEM_TRAJECTORIES
    "punto que genera la trayectoria",  // OPTIONS_ITEM_GENERATING_POINT
    "sistema de referencia móvil (disco)",  // OPTIONS_ITEM_MOVING_FRAME
    "sistema de referencia fijo (guía)",  // OPTIONS_ITEM_FIXED_FRAME
    "Sí",  // OPTIONS_YES
    "No",  // OPTIONS_NO
    "elegir opción",  // OPTIONS_LEGEND_CHOOSE
    "cambiar ajuste",  // OPTIONS_LEGEND_CHANGE
    "confirmar y salir",  // OPTIONS_LEGEND_CONFIRM
    "elegir punto",  // CHOOSER_LEGEND_CHOOSE
    "confirmar elección",  // CHOOSER_LEGEND_CONFIRM
    "anular operación",  // CHOOSER_LEGEND_CANCEL
    "borrar trayectorias",  // CHOOSER_LEGEND_CLEAR
    "I M A G E N     F I J A",  // FREEZE_TITLE
    "sprite",  // FREEZE_LEGEND_PASSAGE
    "reanudar",  // FREEZE_LEGEND_RESUME
    "PASO  DE  UN  SISTEMA  DE  REFERENCIA  AL  OTRO",  // PASSAGE_TITLE
    "pulse cualquier tecla...",  // PASSAGE_PRESS_KEY
    "R U L E T A    S O B R E    L A    B A S E",  // ROLLING_TITLE
    "Espere: construcción rápida de la base y de la ruleta",  // ROLLING_WAIT
    "imagen fija",  // ROLLING_LEGEND_FREEZE
    "repetir",  // ROLLING_LEGEND_REPEAT
    "volver al movimiento del disco",  // ROLLING_LEGEND_BACK
    "reanudar",  // ROLLING_PAUSED_LEGEND_RESUME
    "volver al movimiento del disco",  // ROLLING_PAUSED_LEGEND_BACK
    "programa terminado.",  // CONSOLE_END
    " error gráfico: ",  // CONSOLE_GRAPHICS_ERROR
    "ningún error",  // GRAPHICS_ERROR_OK
    "ninguna pantalla gráfica disponible",  // GRAPHICS_ERROR_NOT_DETECTED
    "controlador gráfico no válido",  // GRAPHICS_ERROR_INVALID_DRIVER
    "modo gráfico no válido para este controlador",  // GRAPHICS_ERROR_INVALID_MODE
    "error en los parámetros gráficos",  // GRAPHICS_ERROR_PARAMETERS
    "error gráfico {code}",  // GRAPHICS_ERROR_OTHER
    "control de integridad: no se puede leer el archivo del programa.",  // SELF_CHECK_UNREADABLE
    "control de integridad: el archivo del programa no lleva su sello.",  // SELF_CHECK_UNSEALED
    "control de integridad: el archivo del programa ha sido modificado.",  // SELF_CHECK_MODIFIED
    "es",  // PAGE_HTML_LANG
    "Pantalla completa",  // PAGE_FULLSCREEN
    "Salir de pantalla completa",  // PAGE_LEAVE_FULLSCREEN
    "Guardar imagen",  // PAGE_SAVE_PICTURE
    "Proyector",  // PAGE_PROJECTOR
    "colores para fondo blanco, para proyector e impresión (Mayús+F11)",  // PAGE_PROJECTOR_HINT
    "Empezar de nuevo",  // PAGE_RESTART
    "Teclas",  // PAGE_KEYS
    "teclas",  // PAGE_KEYS_LABEL
    "haga clic o pulse una tecla para continuar",  // PAGE_CLICK_TO_CONTINUE
    "programa terminado: pulse una tecla para empezar de nuevo",  // PAGE_PROGRAM_ENDED
    "Idioma",  // PAGE_LANGUAGE
    "Otro idioma…",  // PAGE_LANGUAGE_OTHER
    "Archivo de traducción rechazado:",  // PAGE_LANGUAGE_FILE_REFUSED
    "Idioma desconocido en la dirección:",  // PAGE_LANGUAGE_UNKNOWN
    "Cerrar",  // PAGE_CLOSE
    "Italiano",  // LANGUAGE_NAME_IT
    "English",  // LANGUAGE_NAME_EN
    "Español",  // LANGUAGE_NAME_ES
    "Français",  // LANGUAGE_NAME_FR
    "Deutsch",  // LANGUAGE_NAME_DE
    "grabando {clock}",  // WINDOW_RECORDING
    "guardado {file}",  // WINDOW_SAVED
    "guardados {gif} y {csv}",  // WINDOW_SAVED_RECORDING
    "no hay imagen que guardar",  // WINDOW_NO_PICTURE
    "memoria insuficiente para guardar la imagen",  // WINDOW_NO_MEMORY
    "no se puede guardar la imagen en la carpeta actual: {why}",  // WINDOW_CANNOT_SAVE
    "no se puede grabar: no queda ningún nombre libre en la carpeta actual",  // WINDOW_NO_FREE_NAME
    "no se puede codificar {file}",  // WINDOW_CANNOT_ENCODE
    "no se puede escribir {file}",  // WINDOW_CANNOT_WRITE
    "no se puede escribir en la salida estándar: {reason}",  // WINDOW_CANNOT_WRITE_OUTPUT
    "{error}; lo grabado hasta entonces se conserva en {gif} y {csv}",  // WINDOW_RECORDING_KEPT
    "{file}, línea {line}: clave desconocida {key}",  // LANG_FILE_UNKNOWN_KEY
    "{file}, línea {line}: el carácter {char} de {key} no está en la página de códigos 437",  // LANG_FILE_BAD_CHARACTER
    "{file}, línea {line}: el texto de {key} mide {width} píxeles, su espacio es de {room}",  // LANG_FILE_TOO_WIDE
    "{file}, línea {line}: línea ilegible (se espera CLAVE=TEXTO o un comentario #)",  // LANG_FILE_UNREADABLE_LINE
    "{file}, línea {line}: el texto de {key} no está codificado en UTF-8",  // LANG_FILE_NOT_UTF8
    "{file}, línea {line}: la clave {key} ya aparece en la línea {first}",  // LANG_FILE_DUPLICATE_KEY
    "{file}: el archivo supera 1 MB",  // LANG_FILE_TOO_LARGE
    "{file}: no se puede leer el archivo",  // LANG_FILE_CANNOT_READ
    "{file}: faltan claves, se muestran en español: {keys}",  // LANG_FILE_MISSING_KEYS
    "# {screen}; espacio {room} píxeles",  // LANG_FILE_TEMPLATE_ROOM
    "disco en reposo",  // VALUES_KIND_AT_REST
    "rodadura pura",  // VALUES_KIND_PURE_ROLLING
    "rodadura con deslizamiento",  // VALUES_KIND_ROLLING_SLIDING
    "deslizamiento puro",  // VALUES_KIND_PURE_SLIDING
    "giro alrededor del centro",  // VALUES_KIND_TURNING
    "v centro",  // VALUES_CENTRE_SPEED
    "v deslizamiento",  // VALUES_SLIP_SPEED
    "omega",  // VALUES_OMEGA
    "CIR-centro",  // VALUES_ICR_FROM_CENTRE
    "CIR-guía",  // VALUES_ICR_FROM_GUIDE
    "CIR en el infinito",  // VALUES_ICR_AT_INFINITY
    "CIR indeterminado",  // VALUES_ICR_UNDEFINED
    "punto: IP",  // VALUES_POINT_DISTANCE
    "punto: |v|",  // VALUES_POINT_SPEED
    "px/s",  // VALUES_UNIT_SPEED
    "°/s",  // VALUES_UNIT_ANGULAR
    "px",  // VALUES_UNIT_LENGTH
    "rad/s",  // VALUES_UNIT_RADIAN
    "omega+ antihorario, CIR+ ↓",  // VALUES_SIGNS
    "FIN",  // KEY_END
    "F O T O G R A M A   A   F O T O G R A M A",  // STEP_TITLE
    "adelante",  // STEP_LEGEND_FORWARD
    "atrás",  // STEP_LEGEND_BACK
    "primero",  // STEP_LEGEND_FIRST
    "último",  // STEP_LEGEND_LAST
    "sprite",  // STEP_LEGEND_PASSAGE
    "reanudar",  // STEP_LEGEND_RESUME
    "Reproducir",  // PAGE_TIME_PLAY
    "Pausa",  // PAGE_TIME_PAUSE
    "Un paso atrás",  // PAGE_STEP_BACK
    "Un paso adelante",  // PAGE_STEP_FORWARD
    "Descargar datos",  // PAGE_DOWNLOAD_DATA
    "rotolamento-datos.csv",  // PAGE_DATA_FILE
    "Descargar datos para hoja de cálculo (; y ,)",  // PAGE_DOWNLOAD_SHEET
    "rotolamento-datos-hoja.csv",  // PAGE_SHEET_FILE
    "rodadura pura, un punto del borde: cicloide",  // SETUP_EXAMPLE_CYCLOID
    "rodadura pura, un punto interior: cicloide acortada",  // SETUP_EXAMPLE_CURTATE
    "rodadura pura, un punto exterior, en la pestaña: cicloide alargada",  // SETUP_EXAMPLE_PROLATE
    "rodadura pura hacia atrás",  // SETUP_EXAMPLE_BACKWARDS
    "rodadura con deslizamiento hacia delante, centro instantáneo bajo la guía",  // SETUP_EXAMPLE_SLIDE_BELOW
    "rodadura con deslizamiento hacia delante, centro instantáneo sobre el centro del disco",  // SETUP_EXAMPLE_SLIDE_ABOVE
    "deslizamiento puro",  // SETUP_EXAMPLE_SLIDING
    "giro sin desplazamiento",  // SETUP_EXAMPLE_TURNING
    "Ejemplos",  // PAGE_EXAMPLES
    "Copiar enlace",  // PAGE_COPY_LINK
    "Copiar configuración",  // PAGE_COPY_SETUP
    "Copiado:",  // PAGE_COPIED
    "Copie el texto seleccionado (Ctrl+C):",  // PAGE_COPY_BY_HAND
    "Un enlace abre la lección solo si la página está en un servidor web; se ha copiado en su lugar el texto de la configuración:",  // PAGE_LINK_NEEDS_SERVER
    "Configuración no válida en la dirección:",  // PAGE_SETUP_REFUSED
    "E J E R C I C I O S",  // EXERCISE_TITLE
    "pregunta",  // EXERCISE_SCORE_QUESTION
    "aciertos",  // EXERCISE_SCORE_RIGHT
    "serie n.º",  // EXERCISE_SCORE_SEED
    "mover la cruz",  // EXERCISE_LEGEND_MOVE
    "confirmar",  // EXERCISE_LEGEND_CONFIRM
    "elegir",  // EXERCISE_LEGEND_CHOOSE
    "siguiente pregunta",  // EXERCISE_LEGEND_NEXT
    "nueva serie",  // EXERCISE_LEGEND_NEW
    "volver al movimiento",  // EXERCISE_LEGEND_BACK
    "volver al menú",  // EXERCISE_LEGEND_TO_TITLE
    "¿Dónde está el centro instantáneo de rotación? Lleve allí la cruz.",  // EXERCISE_ASK_ICR
    "¿Qué punto del disco está en reposo en este instante?",  // EXERCISE_ASK_REST
    "¿Qué punto del disco se mueve más rápido en este instante?",  // EXERCISE_ASK_FASTEST
    "¿Qué trayectoria describe el punto blanco? Elija 1, 2 o 3.",  // EXERCISE_ASK_PATH
    "en amarillo la velocidad del centro, en verde la del punto de contacto",  // EXERCISE_HINT_ARROWS
    "¡Correcto!",  // EXERCISE_VERDICT_RIGHT
    "Casi.",  // EXERCISE_VERDICT_CLOSE
    "Incorrecto.",  // EXERCISE_VERDICT_WRONG
    "distancia:",  // EXERCISE_DISTANCE
    "su velocidad es nula: todo punto del disco gira a su alrededor",  // EXERCISE_WHY_ICR_RIGHT
    "el centro del disco se mueve: no puede ser el centro de rotación",  // EXERCISE_WHY_AXLE
    "el punto de contacto se desliza sobre la guía: no está en reposo",  // EXERCISE_WHY_CONTACT_SLIDES
    "velocidades horizontales: el CIR está en la vertical que pasa por el centro",  // EXERCISE_WHY_OFF_VERTICAL
    "la recta que pasa por las puntas de las flechas corta la vertical en el CIR",  // EXERCISE_WHY_HEIGHT
    "el punto en reposo es el centro instantáneo de rotación",  // EXERCISE_WHY_REST_IS_ICR
    "la velocidad crece con la distancia al CIR: el más lejano es el más rápido",  // EXERCISE_WHY_FASTEST
    "movimiento del centro más giro a su alrededor: esta es la trayectoria",  // EXERCISE_WHY_PATH_RIGHT
    "una traslación: cada punto se mueve como el centro",  // EXERCISE_WHY_PATH_TRANSLATION
    "giro sin avanzar: cada punto gira alrededor del centro fijo",  // EXERCISE_WHY_PATH_TURNING
    "el punto de contacto se desliza: no es la trayectoria de la rodadura pura",  // EXERCISE_WHY_PATH_NOT_ROLLING
    "el centro del disco se mueve: el punto no gira alrededor del eje",  // EXERCISE_WHY_PATH_NOT_CIRCLE
    "el disco gira: el punto no se mueve en línea recta",  // EXERCISE_WHY_PATH_NOT_LINE
    "Serie terminada. Respuestas correctas:",  // EXERCISE_END
    "Toca para poner la cruz; tócala otra vez o pulsa INTRO para confirmar.",  // EXERCISE_HOW_CONFIRM
    "Toca el disco: la respuesta es un punto del disco.",  // EXERCISE_OFF_DISC
    "Toca dentro de la escena, entre las dos barras.",  // EXERCISE_OFF_SCENE
    "desde el eje: la cruz",  // EXERCISE_FROM_AXLE_GUESS
    "la respuesta",  // EXERCISE_FROM_AXLE_ANSWER
    "centro instantáneo",  // EXERCISE_KIND_ICR
    "punto en reposo",  // EXERCISE_KIND_REST
    "punto más rápido",  // EXERCISE_KIND_FASTEST
    "trayectoria",  // EXERCISE_KIND_PATH
    "incorrectas",  // EXERCISE_REVIEW_WRONG
    "ver una pregunta",  // EXERCISE_LEGEND_REVIEW
    "volver al resumen",  // EXERCISE_LEGEND_TO_REVIEW
    "Ejercicios",  // PAGE_EXERCISES
    "sonda: |v|",  // VALUES_PROBE_SPEED
    "hacia la derecha",  // PAGE_SAY_TO_RIGHT
    "hacia la izquierda",  // PAGE_SAY_TO_LEFT
    "centro instantáneo de rotación debajo de la guía",  // PAGE_SAY_ICR_BELOW_GUIDE
    "centro instantáneo de rotación en el punto de contacto",  // PAGE_SAY_ICR_AT_CONTACT
    "centro instantáneo de rotación entre el punto de contacto y el centro del disco",  // PAGE_SAY_ICR_BETWEEN
    "centro instantáneo de rotación en el centro del disco",  // PAGE_SAY_ICR_AT_CENTRE
    "centro instantáneo de rotación por encima del centro del disco",  // PAGE_SAY_ICR_ABOVE_CENTRE
    "centro instantáneo de rotación en el infinito: el disco se traslada",  // PAGE_SAY_ICR_AT_INFINITY
    "centro instantáneo de rotación indeterminado",  // PAGE_SAY_ICR_UNDEFINED
    "Más",  // PAGE_MORE
    "Ayuda: las teclas de esta pantalla",  // PAGE_HELP
    "Teclas de esta pantalla",  // PAGE_HELP_HEADING
    "Todas las teclas del programa",  // PAGE_HELP_ALL_KEYS
    "Esc cierra este panel; mientras está abierto, las teclas no llegan al programa.",  // PAGE_HELP_CLOSED_KEYS
    "Menú inicial",  // PAGE_SCREEN_TITLE
    "Introducción",  // PAGE_SCREEN_INTRO
    "Ajuste de las velocidades",  // PAGE_SCREEN_ENTRY
    "Antes del movimiento",  // PAGE_SCREEN_START
    "Animación",  // PAGE_SCREEN_ANIMATION
    "Velocidades nulas",  // PAGE_SCREEN_STILL
    "Menú de visualización",  // PAGE_SCREEN_OPTIONS
    "Elección del punto de la trayectoria",  // PAGE_SCREEN_CHOOSER
    "Imagen fija",  // PAGE_SCREEN_FREEZE
    "Paso de un sistema de referencia al otro",  // PAGE_SCREEN_PASSAGE
    "Ruleta sobre la base",  // PAGE_SCREEN_ROLLING
    "Ruleta sobre la base, en pausa",  // PAGE_SCREEN_ROLLING_PAUSED
    "Fotograma a fotograma",  // PAGE_SCREEN_STEPS
    "Ejercicios",  // PAGE_SCREEN_EXERCISES
    "introducción al tema",  // PAGE_KEY_TITLE_INTRO
    "ejecutar el programa",  // PAGE_KEY_TITLE_RUN
    "salir del programa",  // PAGE_KEY_TITLE_EXIT
    "continuar",  // PAGE_KEY_CONTINUE
    "iniciar el movimiento",  // PAGE_KEY_START
    "velocidad del centro: flecha hacia la izquierda",  // PAGE_KEY_CENTRE_LEFT
    "velocidad del centro: flecha hacia la derecha",  // PAGE_KEY_CENTRE_RIGHT
    "velocidad del punto de contacto: flecha hacia la izquierda",  // PAGE_KEY_CONTACT_LEFT
    "velocidad del punto de contacto: flecha hacia la derecha",  // PAGE_KEY_CONTACT_RIGHT
    "confirmar las velocidades y pasar al movimiento del disco",  // PAGE_KEY_CONFIRM_VELOCITIES
    "mostrar u ocultar el cuadro de valores",  // PAGE_KEY_VALUES
    "mostrar u ocultar los vectores velocidad",  // PAGE_KEY_VECTORS
    "fotograma a fotograma, uno adelante",  // PAGE_KEY_STEP_FORWARD
    "fotograma a fotograma, uno atrás",  // PAGE_KEY_STEP_BACK
    "volver al menú inicial",  // PAGE_KEY_TO_TITLE
    "un píxel más por fotograma: más rápido",  // PAGE_KEY_MORE_PIXELS
    "un píxel menos por fotograma: más lento",  // PAGE_KEY_FEWER_PIXELS
    "una décima de segundo más entre fotogramas: más lento",  // PAGE_KEY_LONGER_WAIT
    "una décima de segundo menos entre fotogramas: más rápido",  // PAGE_KEY_SHORTER_WAIT
    "punto: altura (px)",  // GRAPH_POINT_HEIGHT
    "punto: |v| (px/s)",  // GRAPH_POINT_SPEED
    "centro: x (px)",  // GRAPH_CENTRE_X
    "t (s)",  // GRAPH_TIME_AXIS
    "mostrar u ocultar las gráficas del movimiento",  // PAGE_KEY_GRAPHS
    "no se puede guardar la imagen: no queda ningún nombre libre en la carpeta actual",  // WINDOW_NO_FREE_PICTURE_NAME
    "configuración: {setup}",  // WINDOW_SETUP
    "la pantalla ha rechazado la ventana (error X {code})",  // WINDOW_DISPLAY_REFUSED
    "{file}, línea {line}: el archivo parece estar en Latin-1 (ISO 8859-1, Windows-1252), no en UTF-8: en el editor elija «Guardar como» y la codificación UTF-8",  // LANG_FILE_LATIN1
    "{file}, línea {line}: un espacio entre {key} y '=': escriba {key}=TEXTO (los espacios tras '=' forman parte del texto)",  // LANG_FILE_BLANK_BEFORE_EQUALS
    "{file}: no es un archivo normal",  // LANG_FILE_NOT_REGULAR
    "{file}, línea {line}: la línea de la barra con \"{text}\" se sale {over} píxeles de la barra: acorte sus textos",  // LANG_FILE_OUT_OF_BAR
    "# Rotolamento, los textos de un idioma. Traduzca el texto que sigue a cada '=' (UTF-8, con las letras de la página de códigos 437).",  // LANG_FILE_TEMPLATE_HEAD_1
    "# El espacio es el ancho en píxeles que el texto puede ocupar en pantalla; los espacios al principio o al final de un texto cuentan.",  // LANG_FILE_TEMPLATE_HEAD_2
    "# Una clave omitida conserva el texto del idioma sobre el que se carga el archivo (--lang; sin él, el italiano). Los comentarios nombran las pantallas en inglés.",  // LANG_FILE_TEMPLATE_HEAD_3
    "pruebe 'rotolamento --help'",  // COMMAND_TRY_HELP
    "la opción {option} necesita un valor",  // COMMAND_NEEDS_VALUE
    "la opción {option} aparece dos veces",  // COMMAND_GIVEN_TWICE
    "indique las teclas una sola vez, con --keys o con --keys-file",  // COMMAND_KEYS_ONCE
    "la opción --out necesita una carpeta",  // COMMAND_OUT_NEEDS_FOLDER
    "paleta desconocida '{name}' (default o projector)",  // COMMAND_UNKNOWN_PALETTE
    "indique la paleta una sola vez, con --palette o en la configuración",  // COMMAND_PALETTE_IN_SETUP
    "indique el idioma una sola vez, con --lang o en la configuración",  // COMMAND_LANGUAGE_IN_SETUP
    "idioma desconocido '{code}' ({choices})",  // COMMAND_UNKNOWN_LANGUAGE
    "--setup y --exercise no pueden ir juntos",  // COMMAND_SETUP_AND_EXERCISE
    "opción desconocida '{option}'",  // COMMAND_UNKNOWN_OPTION
    "--keys, --keys-file y --out necesitan --headless",  // COMMAND_NEEDS_HEADLESS
    "la serie de --exercise es un número de 0 a 999999, no '{value}'",  // COMMAND_EXERCISE_SERIES
    "configuración no válida: {why}",  // COMMAND_BAD_SETUP
    "no se puede leer el archivo '{file}'",  // COMMAND_CANNOT_READ
    "'{file}' no es un archivo normal",  // COMMAND_NOT_A_FILE
    "el archivo de teclas '{file}' supera 16 MB",  // COMMAND_KEY_FILE_TOO_LARGE
    "no se puede usar '{folder}' como carpeta de salida: {why}",  // COMMAND_OUT_FOLDER
    "memoria agotada",  // COMMAND_OUT_OF_MEMORY
    "la configuración supera los 1000 caracteres",  // SETUP_ERROR_TOO_LONG
    "{value} no es un campo de una configuración",  // SETUP_ERROR_NOT_A_FIELD
    "{field}: aparece dos veces",  // SETUP_ERROR_GIVEN_TWICE
    "{field}: {value} no es una versión que este programa lea (1)",  // SETUP_ERROR_VERSION
    "{field}: {value} no son dos números {form}",  // SETUP_ERROR_NOT_TWO_NUMBERS
    "{field}: {value} no es un número par de -600 a 600",  // SETUP_ERROR_NOT_EVEN_VELOCITY
    "{field}: {value} no está entre {low} y {high}",  // SETUP_ERROR_OUT_OF_RANGE
    "{field}: {value} no es una opción de visualización ({choices})",  // SETUP_ERROR_NOT_A_SWITCH
    "{field}: {value} no es un punto de coordenadas pares a menos de 62 píxeles del centro",  // SETUP_ERROR_POINT_TOO_FAR
    "{field}: {value} no es ni on ni off",  // SETUP_ERROR_NOT_ON_OFF
    "{field}: {value} no es ni default ni projector",  // SETUP_ERROR_NOT_A_PALETTE
    "{field}: {value} no es un idioma del programa ({choices})",  // SETUP_ERROR_NOT_A_LANGUAGE
    "{value} no es ni una configuración ni un ejemplo ({choices})",  // SETUP_ERROR_NOT_AN_EXAMPLE
    "Serie de ejercicios no válida en la dirección (un número de 0 a 999999):",  // PAGE_EXERCISE_REFUSED
    "terminado por {signal}",  // COMMAND_ENDED_BY_SIGNAL
    "se ha perdido la conexión con la pantalla",  // WINDOW_DISPLAY_LOST
    "Código del resultado:",  // EXERCISE_END_CODE
    "Escriba su nombre junto al código y entréguelo al profesor.",  // EXERCISE_END_CODE_HINT
    "Resultados de la clase",  // RESULTS_TITLE
    "Serie n.º",  // RESULTS_SERIES
    "Nombre",  // RESULTS_COLUMN_NAME
    "Correctas",  // RESULTS_COLUMN_SCORE
    "Casi",  // RESULTS_COLUMN_CLOSE
    "Pregunta",  // RESULTS_COLUMN_QUESTION
    "correctas",  // RESULTS_COLUMN_RIGHT
    "casi",  // RESULTS_COLUMN_NEAR
    "incorrectas",  // RESULTS_COLUMN_WRONG
    "sin nombre, línea",  // RESULTS_NO_NAME
    "Ideas erróneas",  // RESULTS_MISCONCEPTIONS
    "alumnos",  // RESULTS_COLUMN_STUDENTS
    "el eje del disco tomado por el centro instantáneo de rotación",  // RESULTS_MISCONCEPTION_AXLE
    "el punto de contacto tomado como en reposo mientras se desliza",  // RESULTS_MISCONCEPTION_CONTACT
    "el punto más rápido tomado por el del borde delantero",  // RESULTS_MISCONCEPTION_FRONT
    "la trayectoria de un disco que se desliza tomada por una curva",  // RESULTS_MISCONCEPTION_CURVE
    "Códigos no contados",  // RESULTS_LEFT_OUT
    "línea",  // RESULTS_LINE
    "código no válido (¿mal copiado?)",  // RESULTS_UNREADABLE
    "serie sin terminar",  // RESULTS_UNFINISHED
    "de otra serie, n.º",  // RESULTS_OTHER_SERIES
    "repetido, ya en la línea",  // RESULTS_REPEATED
    "Ningún código válido.",  // RESULTS_NONE
    "La plataforma no aceptó un dato: los ejercicios continúan, pero su registro de calificaciones puede quedar incompleto.",  // PAGE_SCORM_REFUSED
    "La plataforma no inició la sesión: los ejercicios funcionan, pero la puntuación no le llegará.",  // PAGE_SCORM_NO_START
    "Resultados de la clase",  // PAGE_RESULTS
    "Pegue aquí los códigos de los alumnos, uno por línea (si lo desea, antes el nombre y un tabulador).",  // PAGE_RESULTS_PASTE
    "Mostrar la tabla",  // PAGE_RESULTS_SHOW
    "--csv requiere --results",  // COMMAND_CSV_NEEDS_RESULTS
    "--results solo va con --lang, --lang-file y --csv",  // COMMAND_RESULTS_ALONE
    "el archivo de códigos '{file}' supera 1 MB",  // COMMAND_CODES_TOO_LARGE
    "no se puede escribir '{file}': {why}",  // COMMAND_CANNOT_WRITE_CSV
    ",",  // DECIMAL_MARK
}};
// clang-format on

}  // namespace rotolamento
