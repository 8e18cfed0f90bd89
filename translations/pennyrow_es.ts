<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>A desktop tape calculator with a running total.

Copyright (C) %1 The Pennyrow developers.
It is free software under the MIT licence.

Home page: %2
Source code: %3
</source>
        <translation>Una calculadora de cinta con un total acumulado.

Copyright (C) %1 Los desarrolladores de Pennyrow.
Es software libre bajo la licencia MIT.

Página web: %2
Código fuente: %3
</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Clear tape</source>
        <translation>Borrar la cinta</translation>
    </message>
    <message>
        <source>Clears the tape; in subtotal mode leaves it; during reading stops it. Key: Escape</source>
        <translation>Borra la cinta; en el modo de subtotal, sale de él; durante la lectura, la detiene. Tecla: Esc</translation>
    </message>
    <message>
        <source>Record tape</source>
        <translation>Guardar la cinta</translation>
    </message>
    <message>
        <source>Saves the tape. Key: R</source>
        <translation>Guarda la cinta. Tecla: R</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Adds the tax on the total as a new line. Key: X or Z</source>
        <translation>Añade el impuesto sobre el total como una línea nueva. Tecla: X o Z</translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation>Insertar línea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimir</translation>
    </message>
    <message>
        <source>Deletes the character at the cursor, or an emptied line. Key: Delete</source>
        <translation>Suprime el carácter en el cursor, o una línea vaciada. Tecla: Supr</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Cursor a la izquierda</translation>
    </message>
    <message>
        <source>Moves the cursor one character left. Key: Left arrow</source>
        <translation>Mueve el cursor un carácter a la izquierda. Tecla: flecha izquierda</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor a la derecha</translation>
    </message>
    <message>
        <source>Moves the cursor one character right. Key: Right arrow</source>
        <translation>Mueve el cursor un carácter a la derecha. Tecla: flecha derecha</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Línea arriba</translation>
    </message>
    <message>
        <source>Stores the line and moves up one line. Key: Up arrow</source>
        <translation>Guarda la línea y sube una línea. Tecla: flecha arriba</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Línea abajo</translation>
    </message>
    <message>
        <source>Stores the line and moves down one line. Key: Down arrow or Enter</source>
        <translation>Guarda la línea y baja una línea. Tecla: flecha abajo o Intro</translation>
    </message>
    <message>
        <source>Home or end</source>
        <translation>Inicio o fin</translation>
    </message>
    <message>
        <source>Goes to the first line, or from the first line to the end of the tape. Keys: Home, End</source>
        <translation>Va a la primera línea, o de la primera línea al final de la cinta. Teclas: Inicio, Fin</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Types a decimal point. Key: period or comma</source>
        <translation>Escribe un punto decimal. Tecla: punto o coma</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Types plus. Key: +</source>
        <translation>Escribe más. Tecla: +</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Types minus. Key: -</source>
        <translation>Escribe menos. Tecla: -</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Types times. Key: *</source>
        <translation>Escribe por. Tecla: *</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Dividido entre</translation>
    </message>
    <message>
        <source>Types divided by. Key: /</source>
        <translation>Escribe dividido entre. Tecla: /</translation>
    </message>
    <message>
        <source>Speak subtotal</source>
        <translation>Leer el subtotal</translation>
    </message>
    <message>
        <source>Reads the subtotal range aloud. Key: S</source>
        <translation>Lee en voz alta el rango del subtotal. Tecla: S</translation>
    </message>
    <message>
        <source>Speak tape</source>
        <translation>Leer la cinta</translation>
    </message>
    <message>
        <source>Reads the tape aloud from the current line. Key: S</source>
        <translation>Lee la cinta en voz alta desde la línea actual. Tecla: S</translation>
    </message>
    <message>
        <source>Types %1. Key: %1</source>
        <translation>Escribe %1. Tecla: %1</translation>
    </message>
    <message>
        <source>Inserts a character space, or opens a blank line. Keys: Insert; Ctrl+Enter opens the line wherever the cursor stands</source>
        <translation>Inserta un espacio, o abre una línea en blanco. Teclas: Insert; Ctrl+Intro abre la línea esté donde esté el cursor</translation>
    </message>
</context>
<context>
    <name>AddCommand</name>
    <message>
        <source>not accepted: %1: %2</source>
        <translation>no aceptado: %1: %2</translation>
    </message>
    <message>
        <source>the tape file cannot be read: %1: %2</source>
        <translation>el archivo de la cinta no se puede leer: %1: %2</translation>
    </message>
    <message>
        <source>the tape file could not be read whole, so nothing was added; open it in the window to keep what it holds: %1</source>
        <translation>el archivo de la cinta no se pudo leer entero, así que no se añadió nada; ábralo en la ventana para conservar lo que contiene: %1</translation>
    </message>
    <message>
        <source>the tape file was changed by another window or program meanwhile; that file was kept as %1</source>
        <translation>otra ventana u otro programa cambió entretanto el archivo de la cinta; ese archivo se conservó como %1</translation>
    </message>
    <message>
        <source>another program kept the tape&apos;s folder locked for two seconds; nothing was added: %1</source>
        <translation>otro programa mantuvo bloqueada la carpeta de la cinta durante dos segundos; no se añadió nada: %1</translation>
    </message>
    <message>
        <source>the tape file is read-only; nothing was added: %1</source>
        <translation>el archivo de la cinta es de solo lectura; no se añadió nada: %1</translation>
    </message>
    <message>
        <source>the tape file could not be written (%1); nothing was added: %2</source>
        <translation>no se pudo escribir el archivo de la cinta (%1); no se añadió nada: %2</translation>
    </message>
    <message>
        <source>no expression to add on standard input</source>
        <translation>ninguna expresión que añadir en la entrada estándar</translation>
    </message>
    <message>
        <source>the tape&apos;s window is busy (a question, a readback or subtotal mode); nothing was added</source>
        <translation>la ventana de la cinta está ocupada (una pregunta, una lectura o el modo de subtotal); no se añadió nada</translation>
    </message>
    <message>
        <source>the tape&apos;s window does not answer; nothing was added</source>
        <translation>la ventana de la cinta no responde; no se añadió nada</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the window is laid out from left to right in every language, as its amounts are</source>
        <translation>la ventana se dispone de izquierda a derecha en todos los idiomas, como sus importes</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>option %1 is not taken: %2</source>
        <translation>la opción %1 no se acepta: %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>la opción %1 no lleva valor</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>option %1 works only with %2</source>
        <translation>la opción %1 solo funciona con %2</translation>
    </message>
    <message>
        <source>options %1 and %2 do not go together</source>
        <translation>las opciones %1 y %2 no van juntas</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version, copyright and licence and exit</source>
        <translation>mostrar la versión, el copyright y la licencia y salir</translation>
    </message>
    <message>
        <source>print the recorded tape and exit, without a window</source>
        <translation>imprimir la cinta guardada y salir, sin ventana</translation>
    </message>
    <message>
        <source>with --print-tape: print it as CSV, for a spreadsheet</source>
        <translation>con --print-tape: imprimirla como CSV, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>with --print-tape: the changes not recorded yet instead</source>
        <translation>con --print-tape: en su lugar, los cambios aún no guardados</translation>
    </message>
    <message>
        <source>end the options</source>
        <translation>fin de las opciones</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, among them -platform NAME,
-display HOST:SCREEN, -style NAME, and -geometry +X+Y for its place on
X11 (-qwindowgeometry +X+Y elsewhere); it refuses -reverse, since it keeps
its layout from left to right.
</source>
        <translation>La ventana acepta también las opciones estándar de Qt, entre ellas -platform
NOMBRE, -display EQUIPO:PANTALLA, -style NOMBRE y -geometry +X+Y para su sitio
en X11 (-qwindowgeometry +X+Y en otros); rechaza -reverse, ya que mantiene su
disposición de izquierda a derecha.
</translation>
    </message>
    <message>
        <source>The manual, with the keys: man pennyrow
</source>
        <translation>El manual (en inglés), con las teclas: man pennyrow
</translation>
    </message>
    <message>
        <source>Copyright (C) %1 The Pennyrow developers
License MIT &lt;https://spdx.org/licenses/MIT.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) %1 Los desarrolladores de Pennyrow
Licencia MIT &lt;https://spdx.org/licenses/MIT.html&gt;
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.
</translation>
    </message>
    <message>
        <source>option %1 works only with the window</source>
        <translation>la opción %1 solo funciona con la ventana</translation>
    </message>
    <message>
        <source>option %1 takes no tape file</source>
        <translation>la opción %1 no admite archivo de cinta</translation>
    </message>
    <message>
        <source>option %1 takes one tape file, not %2</source>
        <translation>la opción %1 admite un archivo de cinta, no %2</translation>
    </message>
    <message>
        <source>Usage: pennyrow [OPTION]... [FILE]...
  or:  pennyrow --print-tape [--unrecorded] [--csv | --pdf OUT] [FILE]
  or:  pennyrow --add EXPR [FILE]
</source>
        <translation>Uso: pennyrow [OPCIÓN]... [ARCHIVO]...
  o:  pennyrow --print-tape [--unrecorded] [--csv | --pdf SALIDA] [ARCHIVO]
  o:  pennyrow --add EXPR [ARCHIVO]
</translation>
    </message>
    <message>
        <source>A desktop tape calculator: type an expression, Enter adds it to the tape and
the grand total. Without options it opens the calculator window on the
tape in each FILE (a window each; a file not there yet is made at the first
Record), or on the default tape.
</source>
        <translation>Una calculadora de cinta: escriba una expresión, Intro la añade a la cinta
y al total general. Sin opciones abre la ventana con la cinta de cada
ARCHIVO (una ventana cada uno; un archivo que aún no existe se crea al
primer guardado), o con la cinta por omisión.
</translation>
    </message>
    <message>
        <source>open a window on a new tape, named at its first Record</source>
        <translation>abrir una ventana con una cinta nueva, que se nombra al guardarla</translation>
    </message>
    <message>
        <source>EXPR</source>
        <translation>EXPR</translation>
    </message>
    <message>
        <source>add EXPR to the tape as a line and print the new total; with - the expressions on standard input, one a line, all or none</source>
        <translation>añadir EXPR a la cinta como línea y escribir el nuevo total; con - las expresiones de la entrada estándar, una por línea, todas o ninguna</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>with --print-tape: write it to OUT as a PDF, as printed</source>
        <translation>con --print-tape: escribirla en SALIDA como PDF, tal como se imprime</translation>
    </message>
    <message>
        <source>The default tape is kept in $XDG_DATA_HOME/pennyrow/Pennyr20.txt (by default
~/.local/share/pennyrow/), or in Pennyr20.txt beside the program for a
portable copy. A tape in FILE keeps its unrecorded changes and the copies
kept aside beside it: rent.unrecorded.tape, rent.replaced-STAMP.tape.
With the tape&apos;s window open, --add puts the lines into the window, to be
recorded there; otherwise it changes the file as Record does.
</source>
        <translation>La cinta por omisión se guarda en $XDG_DATA_HOME/pennyrow/Pennyr20.txt (por
omisión en ~/.local/share/pennyrow/), o en Pennyr20.txt junto al programa
para una copia portátil. Una cinta en ARCHIVO guarda a su lado sus cambios
sin guardar y las copias apartadas: rent.unrecorded.tape,
rent.replaced-STAMP.tape. Con la ventana de la cinta abierta, --add pone las
líneas en la ventana, para guardarlas allí; si no, cambia el archivo como
lo hace Guardar.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well; 1 when the window has no display, the
tape file cannot be read or the output (standard output, the PDF, the
tape) cannot be written, or --add is not accepted, with the reason; 2 for
a command line that is refused; 3 when --unrecorded finds no unrecorded
changes, and prints nothing.
</source>
        <translation>Estado de salida: 0 si todo fue bien; 1 si la ventana no tiene pantalla, el
archivo de la cinta no se puede leer o la salida (la salida estándar, el
PDF, la cinta) no se puede escribir, o --add no se acepta, con el motivo; 2
para una línea de órdenes rechazada; 3 si --unrecorded no encuentra cambios
sin guardar, y no escribe nada.
</translation>
    </message>
</context>
<context>
    <name>CommandWindows</name>
    <message>
        <source>Digits, the point (or a comma), + - * /, ( ) and space type into the current line. A click on a tape row copies its expression or its amount into the line, a click on the total copies the total, and a right-click on the window opens the menu of every command.</source>
        <translation>Las cifras, el punto (o una coma), + - * /, ( ) y el espacio se escriben en la línea actual. Un clic en una fila de la cinta copia su expresión o su importe en la línea, un clic en el total copia el total, y un clic derecho en la ventana abre el menú de todas las órdenes.</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Pennyrow keys</source>
        <translation>Teclas de Pennyrow</translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation>Acerca de Pennyrow</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>it is a symbolic link, which is not followed</source>
        <translation>es un enlace simbólico, que no se sigue</translation>
    </message>
    <message>
        <source>no line was read</source>
        <translation>no se leyó ninguna línea</translation>
    </message>
    <message>
        <source>1 line was read</source>
        <translation>se leyó 1 línea</translation>
    </message>
    <message numerus="yes">
        <source>%n lines were read</source>
        <translation>
            <numerusform>se leyó %n línea</numerusform>
            <numerusform>se leyeron %n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>The unrecorded changes could not be read whole: %1 before the fault</source>
        <translation>Los cambios sin guardar no se pudieron leer enteros: %1 antes del fallo</translation>
    </message>
    <message>
        <source>the unrecorded changes could not be read whole: %1 before the fault</source>
        <translation>los cambios sin guardar no se pudieron leer enteros: %1 antes del fallo</translation>
    </message>
    <message>
        <source>there is a symbolic link in its place</source>
        <translation>en su lugar hay un enlace simbólico</translation>
    </message>
    <message>
        <source>there is a folder in its place</source>
        <translation>en su lugar hay una carpeta</translation>
    </message>
    <message>
        <source>there is something in its place that is not a file</source>
        <translation>en su lugar hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>the file in its place is another user&apos;s</source>
        <translation>el archivo en su lugar es de otro usuario</translation>
    </message>
    <message>
        <source>the file in its place may not be read and written</source>
        <translation>el archivo en su lugar no se puede leer y escribir</translation>
    </message>
    <message>
        <source>its folder cannot be read</source>
        <translation>su carpeta no se puede leer</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Clr</source>
        <translation>Borr</translation>
    </message>
    <message>
        <source>Rec</source>
        <translation>Grab</translation>
    </message>
    <message>
        <source>Sd</source>
        <translation>Lee</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Lt</source>
        <translation>Izq</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Rt</source>
        <translation>Der</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arr</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Aba</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Total, 1 item</source>
        <translation>Total, 1 partida</translation>
    </message>
    <message numerus="yes">
        <source>Total, %n items</source>
        <translation>
            <numerusform>Total, %n partida</numerusform>
            <numerusform>Total, %n partidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Line up</source>
        <translation>Línea arriba</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Línea abajo</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Página arriba</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Página abajo</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primera línea</translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation>Final de la cinta</translation>
    </message>
    <message>
        <source>Note on the line</source>
        <translation>Nota en la línea</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Read the tape aloud</source>
        <translation>Leer la cinta en voz alta</translation>
    </message>
    <message>
        <source>Clear the tape</source>
        <translation>Borrar la cinta</translation>
    </message>
    <message>
        <source>Store the line and go down</source>
        <translation>Guardar la línea y bajar</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Cursor a la izquierda</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor a la derecha</translation>
    </message>
    <message>
        <source>Erase the character before the cursor</source>
        <translation>Borrar el carácter antes del cursor</translation>
    </message>
    <message>
        <source>Insert a space, or a blank line</source>
        <translation>Insertar un espacio, o una línea en blanco</translation>
    </message>
    <message>
        <source>Delete a character, or an emptied line</source>
        <translation>Suprimir un carácter, o una línea vaciada</translation>
    </message>
    <message>
        <source>Percent: divide by 100</source>
        <translation>Por ciento: dividir entre 100</translation>
    </message>
    <message>
        <source>Paste amounts</source>
        <translation>Pegar importes</translation>
    </message>
    <message>
        <source>Subtotal mode</source>
        <translation>Modo de subtotal</translation>
    </message>
    <message>
        <source>Add the tax line</source>
        <translation>Añadir la línea de impuesto</translation>
    </message>
    <message>
        <source>Back the tax out of the total</source>
        <translation>Descontar el impuesto del total</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Tipo de impuesto</translation>
    </message>
    <message>
        <source>Copy the total</source>
        <translation>Copiar el total</translation>
    </message>
    <message>
        <source>Copy the whole tape</source>
        <translation>Copiar toda la cinta</translation>
    </message>
    <message>
        <source>Record the tape</source>
        <translation>Guardar la cinta</translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation>Imprimir la cinta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>All keys</source>
        <translation>Todas las teclas</translation>
    </message>
    <message>
        <source>This menu</source>
        <translation>Este menú</translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation>Acerca de Pennyrow</translation>
    </message>
    <message>
        <source>Open a blank line after this one</source>
        <translation>Abrir una línea en blanco después de esta</translation>
    </message>
    <message>
        <source>Record the tape under a new name</source>
        <translation>Guardar la cinta con otro nombre</translation>
    </message>
    <message>
        <source>Open a tape</source>
        <translation>Abrir una cinta</translation>
    </message>
    <message>
        <source>Open a recent tape</source>
        <translation>Abrir una cinta reciente</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Cinta nueva</translation>
    </message>
</context>
<context>
    <name>MenuGroup</name>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Note for line %1:</source>
        <translation>Nota para la línea %1:</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Digit groups in the answers and the total</source>
        <translation>Grupos de cifras en los resultados y el total</translation>
    </message>
    <message>
        <source>Adding-machine entry: 1234 is entered as 12.34</source>
        <translation>Entrada de sumadora: 1234 se introduce como 12.34</translation>
    </message>
    <message>
        <source>Percent as a desk calculator: 200-10% is 180</source>
        <translation>Por ciento como una calculadora de mesa: 200-10% es 180</translation>
    </message>
    <message>
        <source>Size of the window, in percent of its own</source>
        <translation>Tamaño de la ventana, en por ciento del suyo</translation>
    </message>
</context>
<context>
    <name>PrintTape</name>
    <message>
        <source>the tape file could not be read whole; printed are the lines before the fault: %1</source>
        <translation>el archivo de la cinta no se pudo leer entero; se imprimen las líneas antes del fallo: %1</translation>
    </message>
    <message>
        <source>there are no unrecorded changes: the tape file holds the tape as it was left</source>
        <translation>no hay cambios sin guardar: el archivo de la cinta la guarda tal como se dejó</translation>
    </message>
    <message>
        <source>the unrecorded changes cannot be read: %1: %2</source>
        <translation>los cambios sin guardar no se pueden leer: %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the tape file cannot be read: %1: %2</source>
        <translation>el archivo de la cinta no se puede leer: %1: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>no hay pantalla en la que abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>%1 (see pennyrow --help)</source>
        <translation>%1 (vea pennyrow --help)</translation>
    </message>
    <message>
        <source>a window has this tape open but does not answer (%1)</source>
        <translation>una ventana tiene esta cinta abierta pero no responde (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>no se pudo dibujar el PDF</translation>
    </message>
    <message>
        <source>the PDF could not be written to %1: %2</source>
        <translation>no se pudo escribir el PDF en %1: %2</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The tape could not be printed: the printing module pennyrow-print.so is missing beside the program.</source>
        <translation>No se pudo imprimir la cinta: falta el módulo de impresión pennyrow-print.so junto al programa.</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2</source>
        <translation>Subtotal de la línea %1: %2</translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3</source>
        <translation>Subtotal de las líneas %1 a %2: %3</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>saldo %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>editing; stored %1, %2</source>
        <translation>en edición; guardada %1, %2</translation>
    </message>
    <message>
        <source>Subtotal %1</source>
        <translation>Subtotal %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Tax rate %1 percent</source>
        <translation>Tipo de impuesto %1 por ciento</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Fila vacía</translation>
    </message>
    <message>
        <source>Tape recorded</source>
        <translation>Cinta guardada</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>Copied the tape</source>
        <translation>Cinta copiada</translation>
    </message>
    <message>
        <source>Tape cleared</source>
        <translation>Cinta borrada</translation>
    </message>
    <message>
        <source>No sound could be played</source>
        <translation>No se pudo reproducir ningún sonido</translation>
    </message>
    <message>
        <source>Lines %1 to %2 added</source>
        <translation>Líneas %1 a %2 añadidas</translation>
    </message>
    <message>
        <source>1 line, total %1</source>
        <translation>1 línea, total %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines, total %1</source>
        <translation>
            <numerusform>%n línea, total %1</numerusform>
            <numerusform>%n líneas, total %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2; total %3</source>
        <translation>Subtotal de la línea %1: %2; total %3</translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3; total %4</source>
        <translation>Subtotal de las líneas %1 a %2: %3; total %4</translation>
    </message>
    <message>
        <source>Tax %1 %: %2</source>
        <translation>Impuesto %1 %: %2</translation>
    </message>
    <message>
        <source>Undid the typing on line %1</source>
        <translation>Deshecho lo escrito en la línea %1</translation>
    </message>
    <message>
        <source>Redid the change to line %1</source>
        <translation>Rehecho el cambio en la línea %1</translation>
    </message>
    <message>
        <source>Undid the change to line %1</source>
        <translation>Deshecho el cambio en la línea %1</translation>
    </message>
    <message>
        <source>Redid the note on line %1</source>
        <translation>Rehecha la nota de la línea %1</translation>
    </message>
    <message>
        <source>Undid the note on line %1</source>
        <translation>Deshecha la nota de la línea %1</translation>
    </message>
    <message>
        <source>Redid the line inserted as line %1</source>
        <translation>Rehecha la línea insertada como línea %1</translation>
    </message>
    <message>
        <source>Undid the line inserted as line %1</source>
        <translation>Deshecha la línea insertada como línea %1</translation>
    </message>
    <message>
        <source>Redid the removal of line %1</source>
        <translation>Rehecha la eliminación de la línea %1</translation>
    </message>
    <message>
        <source>Undid the removal of line %1</source>
        <translation>Deshecha la eliminación de la línea %1</translation>
    </message>
    <message>
        <source>Redid the tax line</source>
        <translation>Rehecha la línea de impuesto</translation>
    </message>
    <message>
        <source>Undid the tax line</source>
        <translation>Deshecha la línea de impuesto</translation>
    </message>
    <message>
        <source>Redid Clear</source>
        <translation>Rehecho el borrado</translation>
    </message>
    <message>
        <source>Undid Clear: 1 line back</source>
        <translation>Deshecho el borrado: vuelve 1 línea</translation>
    </message>
    <message numerus="yes">
        <source>Undid Clear: %n lines back</source>
        <translation>
            <numerusform>Deshecho el borrado: vuelve %n línea</numerusform>
            <numerusform>Deshecho el borrado: vuelven %n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the recorded tape</source>
        <translation>De vuelta a la cinta guardada</translation>
    </message>
    <message>
        <source>The changes not recorded are back</source>
        <translation>Los cambios sin guardar han vuelto</translation>
    </message>
    <message>
        <source>Redid the lines pasted from line %1</source>
        <translation>Rehechas las líneas pegadas desde la línea %1</translation>
    </message>
    <message>
        <source>Undid the lines pasted from line %1</source>
        <translation>Deshechas las líneas pegadas desde la línea %1</translation>
    </message>
    <message>
        <source>Line %1 removed</source>
        <translation>Línea %1 eliminada</translation>
    </message>
    <message>
        <source>Line %1 emptied</source>
        <translation>Línea %1 vaciada</translation>
    </message>
    <message>
        <source>Top of the tape</source>
        <translation>Principio de la cinta</translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation>Final de la cinta</translation>
    </message>
    <message>
        <source>Stopped at line %1</source>
        <translation>Detenido en la línea %1</translation>
    </message>
    <message>
        <source>Stopped in the subtotal</source>
        <translation>Detenido en el subtotal</translation>
    </message>
    <message>
        <source>Stopped in the total</source>
        <translation>Detenido en el total</translation>
    </message>
    <message>
        <source>Read to the end of the range</source>
        <translation>Leído hasta el final del rango</translation>
    </message>
    <message>
        <source>Read to the end of the tape</source>
        <translation>Leído hasta el final de la cinta</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Impreso en %1</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>Impresión cancelada</translation>
    </message>
    <message>
        <source>The tape could not be printed to %1</source>
        <translation>No se pudo imprimir la cinta en %1</translation>
    </message>
    <message>
        <source>Redid the lines added from line %1</source>
        <translation>Rehechas las líneas añadidas desde la línea %1</translation>
    </message>
    <message>
        <source>Undid the lines added from line %1</source>
        <translation>Deshechas las líneas añadidas desde la línea %1</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>The tape file could not be read whole; it was kept as
%1</source>
        <translation>El archivo de la cinta no se pudo leer entero; se conservó como
%1</translation>
    </message>
    <message>
        <source>The tape file was changed by another window or program since this window read it; that file was kept as
%1</source>
        <translation>Otra ventana u otro programa cambió el archivo de la cinta desde que esta ventana lo leyó; ese archivo se conservó como
%1</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the tape file is read-only
%1</source>
        <translation>No se pudo guardar la cinta: el archivo de la cinta es de solo lectura
%1</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there could not be read whole and could not be kept aside (%1)
%2</source>
        <translation>No se pudo guardar la cinta: el archivo que había no se pudo leer entero ni apartar (%1)
%2</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there was changed by another window or program and could not be kept aside (%1)
%2</source>
        <translation>No se pudo guardar la cinta: otra ventana u otro programa cambió el archivo que había y no se pudo apartar (%1)
%2</translation>
    </message>
    <message>
        <source>The tape file could not be read, so the tape starts empty.</source>
        <translation>El archivo de la cinta no se pudo leer, así que la cinta empieza vacía.</translation>
    </message>
    <message>
        <source>The tape file could not be read whole: no line was read.</source>
        <translation>El archivo de la cinta no se pudo leer entero: no se leyó ninguna línea.</translation>
    </message>
    <message>
        <source>The tape file could not be read whole: 1 line was read.</source>
        <translation>El archivo de la cinta no se pudo leer entero: se leyó 1 línea.</translation>
    </message>
    <message numerus="yes">
        <source>The tape file could not be read whole: %n lines were read.</source>
        <translation>
            <numerusform>El archivo de la cinta no se pudo leer entero: se leyó %n línea.</numerusform>
            <numerusform>El archivo de la cinta no se pudo leer entero: se leyeron %n líneas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The file will be kept under a name of its own at the first Record:
%2</source>
        <translation>%1
El archivo se conservará con un nombre propio al guardar por primera vez:
%2</translation>
    </message>
    <message>
        <source>The tape could not be recorded: %1
%2</source>
        <translation>No se pudo guardar la cinta: %1
%2</translation>
    </message>
    <message>
        <source>Record screen ?</source>
        <translation>¿Guardar la cinta?</translation>
    </message>
    <message>
        <source>Clear screen ?</source>
        <translation>¿Borrar la cinta?</translation>
    </message>
    <message>
        <source>The tape could not be recorded: another program kept the tape&apos;s folder locked for two seconds; the tape stays in the window
%1</source>
        <translation>No se pudo guardar la cinta: otro programa mantuvo bloqueada la carpeta de la cinta durante dos segundos; la cinta sigue en la ventana
%1</translation>
    </message>
    <message>
        <source>The tape file could not be read (%1), so the tape starts empty.</source>
        <translation>El archivo de la cinta no se pudo leer (%1), así que la cinta empieza vacía.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>a parenthesis inside a parenthesis</source>
        <translation>un paréntesis dentro de un paréntesis</translation>
    </message>
    <message>
        <source>a parenthesis is closed that was not opened</source>
        <translation>se cierra un paréntesis que no se abrió</translation>
    </message>
    <message>
        <source>a parenthesis is not closed</source>
        <translation>un paréntesis no está cerrado</translation>
    </message>
    <message>
        <source>more points than digits</source>
        <translation>más puntos que cifras</translation>
    </message>
    <message>
        <source>the line ends with an operator</source>
        <translation>la línea termina en un operador</translation>
    </message>
    <message>
        <source>times or divided by needs a number before it</source>
        <translation>por o dividido entre necesita un número delante</translation>
    </message>
    <message>
        <source>two operators in a row</source>
        <translation>dos operadores seguidos</translation>
    </message>
    <message>
        <source>nothing between the parentheses</source>
        <translation>nada entre los paréntesis</translation>
    </message>
    <message>
        <source>an operator needs a number after it</source>
        <translation>un operador necesita un número detrás</translation>
    </message>
    <message>
        <source>a number right after a closing parenthesis</source>
        <translation>un número justo después de un paréntesis de cierre</translation>
    </message>
    <message>
        <source>two points in one number</source>
        <translation>dos puntos en un número</translation>
    </message>
    <message>
        <source>a point without digits</source>
        <translation>un punto sin cifras</translation>
    </message>
    <message>
        <source>a character that is not part of a sum</source>
        <translation>un carácter que no forma parte de un cálculo</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>división entre cero</translation>
    </message>
    <message>
        <source>the amount is too large</source>
        <translation>el importe es demasiado grande</translation>
    </message>
    <message>
        <source>the total would be too large</source>
        <translation>el total sería demasiado grande</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>la línea es demasiado larga</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la línea está vacía</translation>
    </message>
    <message>
        <source>percent goes at the end of the line</source>
        <translation>por ciento va al final de la línea</translation>
    </message>
    <message>
        <source>the amount above is too long to go on from</source>
        <translation>el importe de arriba es demasiado largo para seguir con él</translation>
    </message>
    <message>
        <source>the tape is full</source>
        <translation>la cinta está llena</translation>
    </message>
    <message>
        <source>line 100 is the last line of the tape</source>
        <translation>la línea 100 es la última de la cinta</translation>
    </message>
    <message>
        <source>the new line already follows the last line</source>
        <translation>la línea nueva ya sigue a la última línea</translation>
    </message>
    <message>
        <source>no stored line to note</source>
        <translation>no hay una línea guardada que anotar</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada que deshacer</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada que rehacer</translation>
    </message>
    <message>
        <source>the subtotal is too large</source>
        <translation>el subtotal es demasiado grande</translation>
    </message>
    <message>
        <source>no room on the tape for the tax line</source>
        <translation>no hay sitio en la cinta para la línea de impuesto</translation>
    </message>
    <message>
        <source>the tax line is too long</source>
        <translation>la línea de impuesto es demasiado larga</translation>
    </message>
    <message>
        <source>the tape is not recorded in subtotal mode</source>
        <translation>la cinta no se guarda en el modo de subtotal</translation>
    </message>
    <message>
        <source>the tape could not be recorded</source>
        <translation>no se pudo guardar la cinta</translation>
    </message>
    <message>
        <source>a tax rate is a percent such as 8.25</source>
        <translation>un tipo de impuesto es un porcentaje como 8.25</translation>
    </message>
    <message>
        <source>there is no tax to back out at this rate</source>
        <translation>a este tipo no hay impuesto que descontar</translation>
    </message>
    <message>
        <source>there is nothing to paste</source>
        <translation>no hay nada que pegar</translation>
    </message>
    <message>
        <source>what was pasted is no amount</source>
        <translation>lo pegado no es un importe</translation>
    </message>
    <message>
        <source>a comma followed by three digits could group thousands or be a decimal point</source>
        <translation>una coma seguida de tres cifras podría separar miles o ser un punto decimal</translation>
    </message>
    <message>
        <source>no room on the tape for the lines pasted</source>
        <translation>no hay sitio en la cinta para las líneas pegadas</translation>
    </message>
    <message>
        <source>Not accepted</source>
        <translation>No aceptado</translation>
    </message>
    <message>
        <source>Not accepted: %1</source>
        <translation>No aceptado: %1</translation>
    </message>
</context>
<context>
    <name>RollPaint</name>
    <message>
        <source>Pennyrow tape</source>
        <translation>Cinta de Pennyrow</translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation>Imprimir la cinta</translation>
    </message>
    <message>
        <source>Pennyrow tape, printed %1 %2</source>
        <translation>Cinta de Pennyrow, impresa el %1 a las %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Never ask</source>
        <translation>No preguntar nunca</translation>
    </message>
    <message>
        <source>Ask before a Clear</source>
        <translation>Preguntar antes de borrar</translation>
    </message>
    <message>
        <source>Ask before a Record</source>
        <translation>Preguntar antes de guardar</translation>
    </message>
    <message>
        <source>Ask before a Clear and before a Record</source>
        <translation>Preguntar antes de borrar y antes de guardar</translation>
    </message>
    <message>
        <source>Pennyrow settings</source>
        <translation>Ajustes de Pennyrow</translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation>Tipo de impuesto en por ciento:</translation>
    </message>
    <message>
        <source>Before Clear and Record:</source>
        <translation>Antes de Borrar y Guardar:</translation>
    </message>
    <message>
        <source>The tape file keeps these two; Record writes them with the tape.</source>
        <translation>El archivo de la cinta guarda estos dos; Guardar los escribe con la cinta.</translation>
    </message>
    <message>
        <source>The program keeps these for every tape, never in the tape file.</source>
        <translation>El programa guarda estos para todas las cintas, nunca en el archivo de la cinta.</translation>
    </message>
</context>
<context>
    <name>TapeFiles</name>
    <message>
        <source>Tapes (*%1)</source>
        <translation>Cintas (*%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open a tape</source>
        <translation>Abrir una cinta</translation>
    </message>
    <message>
        <source>Record the tape as</source>
        <translation>Guardar la cinta como</translation>
    </message>
    <message>
        <source>Untitled - Pennyrow</source>
        <translation>Sin título - Pennyrow</translation>
    </message>
    <message>
        <source>%1 - Pennyrow</source>
        <translation>%1 - Pennyrow</translation>
    </message>
</context>
<context>
    <name>Tax</name>
    <message>
        <source>Tax at %1 % backed out of %2</source>
        <translation>Impuesto del %1 % descontado de %2</translation>
    </message>
    <message>
        <source>Tax backed out of %1</source>
        <translation>Impuesto descontado de %1</translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation>Tipo de impuesto en por ciento:</translation>
    </message>
</context>
<context>
    <name>TotalField</name>
    <message>
        <source>Total</source>
        <extracomment>The total field&apos;s caption; at most 14 characters.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <extracomment>The total field&apos;s caption in subtotal mode; at most 14 characters.</extracomment>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <extracomment>The total field&apos;s caption after a subtotal grew too large; at most 14 characters.</extracomment>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>The changes not recorded yet cannot be kept beside the tape: %1.
%2
Until that is put right, only Record keeps what is typed.</source>
        <translation>Los cambios aún sin guardar no se pueden conservar junto a la cinta: %1.
%2
Hasta que se arregle, solo Guardar conserva lo que se escribe.</translation>
    </message>
    <message>
        <source>the changes found there could not be kept aside (%1)</source>
        <translation>los cambios encontrados allí no se pudieron apartar (%1)</translation>
    </message>
    <message>
        <source>%1, which is left alone</source>
        <translation>%1, que se deja como está</translation>
    </message>
    <message>
        <source>The tape was changed earlier and those changes were not recorded.</source>
        <translation>La cinta se cambió antes y esos cambios no se guardaron.</translation>
    </message>
    <message>
        <source>The tape was changed on %1 at %2 and those changes were not recorded.</source>
        <translation>La cinta se cambió el %1 a las %2 y esos cambios no se guardaron.</translation>
    </message>
    <message>
        <source>%1; those can be brought back.</source>
        <translation>%1; esas se pueden recuperar.</translation>
    </message>
    <message>
        <source>Bring them back, keep the recorded tape (the changes are then kept beside it, in a file of their own), or decide later (Ctrl+Z brings them back)?</source>
        <translation>¿Recuperarlos, conservar la cinta guardada (los cambios se guardan entonces junto a ella, en un archivo aparte) o decidir más tarde (Ctrl+Z los recupera)?</translation>
    </message>
    <message>
        <source>The changes not recorded at the last close cannot be read: %1.
%2
It is left alone; until it is moved away, only Record keeps what is typed.</source>
        <translation>Los cambios sin guardar al último cierre no se pueden leer: %1.
%2
Se deja como está; hasta que se quite de ahí, solo Guardar conserva lo que se escribe.</translation>
    </message>
    <message>
        <source>%1.
The file is kept under a name of its own before anything replaces it:
%2</source>
        <translation>%1.
El archivo se conserva con un nombre propio antes de que algo lo sustituya:
%2</translation>
    </message>
    <message>
        <source>Bring them back</source>
        <translation>Recuperarlos</translation>
    </message>
    <message>
        <source>Keep the recorded tape</source>
        <translation>Conservar la cinta guardada</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidir más tarde</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Balance %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <source>Current line</source>
        <translation>Línea actual</translation>
    </message>
    <message>
        <source>Type an expression; Enter stores it and adds it to the total</source>
        <translation>Escriba una expresión; Intro la guarda y la suma al total</translation>
    </message>
    <message>
        <source>No tape has been opened yet.</source>
        <translation>Todavía no se ha abierto ninguna cinta.</translation>
    </message>
    <message>
        <source>That tape is open in another window; record this one under another name.
%1</source>
        <translation>Esa cinta está abierta en otra ventana; guarde esta con otro nombre.
%1</translation>
    </message>
</context>
</TS>
