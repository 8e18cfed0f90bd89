<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>A desktop tape calculator with a running total.

Copyright (C) %1 The Pennyrow developers.
It is free software under the MIT licence.

Home page: %2
Source code: %3
</source>
        <translation>Une calculatrice à bande avec un total courant.

Copyright (C) %1 Les développeurs de Pennyrow.
C’est un logiciel libre sous la licence MIT.

Site : %2
Code source : %3
</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Clear tape</source>
        <translation>Effacer la bande</translation>
    </message>
    <message>
        <source>Clears the tape; in subtotal mode leaves it; during reading stops it. Key: Escape</source>
        <translation>Efface la bande ; en mode sous-total, en sort ; pendant la lecture, l’arrête. Touche : Échap</translation>
    </message>
    <message>
        <source>Record tape</source>
        <translation>Enregistrer la bande</translation>
    </message>
    <message>
        <source>Saves the tape. Key: R</source>
        <translation>Enregistre la bande. Touche : R</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Adds the tax on the total as a new line. Key: X or Z</source>
        <translation>Ajoute la taxe sur le total en nouvelle ligne. Touche : X ou Z</translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletes the character at the cursor, or an emptied line. Key: Delete</source>
        <translation>Supprime le caractère au curseur, ou une ligne vidée. Touche : Suppr</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Curseur à gauche</translation>
    </message>
    <message>
        <source>Moves the cursor one character left. Key: Left arrow</source>
        <translation>Déplace le curseur d’un caractère à gauche. Touche : flèche gauche</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Curseur à droite</translation>
    </message>
    <message>
        <source>Moves the cursor one character right. Key: Right arrow</source>
        <translation>Déplace le curseur d’un caractère à droite. Touche : flèche droite</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Ligne au-dessus</translation>
    </message>
    <message>
        <source>Stores the line and moves up one line. Key: Up arrow</source>
        <translation>Valide la ligne et monte d’une ligne. Touche : flèche haut</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Ligne en dessous</translation>
    </message>
    <message>
        <source>Stores the line and moves down one line. Key: Down arrow or Enter</source>
        <translation>Valide la ligne et descend d’une ligne. Touche : flèche bas ou Entrée</translation>
    </message>
    <message>
        <source>Home or end</source>
        <translation>Début ou fin</translation>
    </message>
    <message>
        <source>Goes to the first line, or from the first line to the end of the tape. Keys: Home, End</source>
        <translation>Va à la première ligne, ou de la première ligne à la fin de la bande. Touches : Début, Fin</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Types a decimal point. Key: period or comma</source>
        <translation>Tape un point décimal. Touche : point ou virgule</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Types plus. Key: +</source>
        <translation>Tape plus. Touche : +</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Types minus. Key: -</source>
        <translation>Tape moins. Touche : -</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Types times. Key: *</source>
        <translation>Tape fois. Touche : *</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Divisé par</translation>
    </message>
    <message>
        <source>Types divided by. Key: /</source>
        <translation>Tape divisé par. Touche : /</translation>
    </message>
    <message>
        <source>Speak subtotal</source>
        <translation>Lire le sous-total</translation>
    </message>
    <message>
        <source>Reads the subtotal range aloud. Key: S</source>
        <translation>Lit à voix haute la plage du sous-total. Touche : S</translation>
    </message>
    <message>
        <source>Speak tape</source>
        <translation>Lire la bande</translation>
    </message>
    <message>
        <source>Reads the tape aloud from the current line. Key: S</source>
        <translation>Lit la bande à voix haute depuis la ligne courante. Touche : S</translation>
    </message>
    <message>
        <source>Types %1. Key: %1</source>
        <translation>Tape %1. Touche : %1</translation>
    </message>
    <message>
        <source>Inserts a character space, or opens a blank line. Keys: Insert; Ctrl+Enter opens the line wherever the cursor stands</source>
        <translation>Insère un espace, ou ouvre une ligne vide. Touches : Inser ; Ctrl+Entrée ouvre la ligne où que soit le curseur</translation>
    </message>
</context>
<context>
    <name>AddCommand</name>
    <message>
        <source>not accepted: %1: %2</source>
        <translation>refusé : %1 : %2</translation>
    </message>
    <message>
        <source>the tape file cannot be read: %1: %2</source>
        <translation>le fichier de la bande ne peut être lu : %1 : %2</translation>
    </message>
    <message>
        <source>the tape file could not be read whole, so nothing was added; open it in the window to keep what it holds: %1</source>
        <translation>le fichier de la bande n’a pu être lu en entier, donc rien n’a été ajouté ; ouvrez-le dans la fenêtre pour garder ce qu’il contient : %1</translation>
    </message>
    <message>
        <source>the tape file was changed by another window or program meanwhile; that file was kept as %1</source>
        <translation>le fichier de la bande a été modifié entre-temps par une autre fenêtre ou un autre programme ; ce fichier a été gardé sous %1</translation>
    </message>
    <message>
        <source>another program kept the tape&apos;s folder locked for two seconds; nothing was added: %1</source>
        <translation>un autre programme a gardé le dossier de la bande verrouillé pendant deux secondes ; rien n’a été ajouté : %1</translation>
    </message>
    <message>
        <source>the tape file is read-only; nothing was added: %1</source>
        <translation>le fichier de la bande est en lecture seule ; rien n’a été ajouté : %1</translation>
    </message>
    <message>
        <source>the tape file could not be written (%1); nothing was added: %2</source>
        <translation>le fichier de la bande n’a pu être écrit (%1) ; rien n’a été ajouté : %2</translation>
    </message>
    <message>
        <source>no expression to add on standard input</source>
        <translation>aucune expression à ajouter sur l’entrée standard</translation>
    </message>
    <message>
        <source>the tape&apos;s window is busy (a question, a readback or subtotal mode); nothing was added</source>
        <translation>la fenêtre de la bande est occupée (une question, une lecture ou le mode sous-total) ; rien n’a été ajouté</translation>
    </message>
    <message>
        <source>the tape&apos;s window does not answer; nothing was added</source>
        <translation>la fenêtre de la bande ne répond pas ; rien n’a été ajouté</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the window is laid out from left to right in every language, as its amounts are</source>
        <translation>la fenêtre est disposée de gauche à droite dans toutes les langues, comme ses montants</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option %1 is not taken: %2</source>
        <translation>l’option %1 n’est pas acceptée : %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l’option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>option %1 works only with %2</source>
        <translation>l’option %1 ne fonctionne qu’avec %2</translation>
    </message>
    <message>
        <source>options %1 and %2 do not go together</source>
        <translation>les options %1 et %2 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version, copyright and licence and exit</source>
        <translation>afficher la version, le copyright et la licence et quitter</translation>
    </message>
    <message>
        <source>print the recorded tape and exit, without a window</source>
        <translation>imprimer la bande enregistrée et quitter, sans fenêtre</translation>
    </message>
    <message>
        <source>with --print-tape: print it as CSV, for a spreadsheet</source>
        <translation>avec --print-tape : l’imprimer en CSV, pour un tableur</translation>
    </message>
    <message>
        <source>with --print-tape: the changes not recorded yet instead</source>
        <translation>avec --print-tape : à la place, les modifications pas encore enregistrées</translation>
    </message>
    <message>
        <source>end the options</source>
        <translation>fin des options</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, among them -platform NAME,
-display HOST:SCREEN, -style NAME, and -geometry +X+Y for its place on
X11 (-qwindowgeometry +X+Y elsewhere); it refuses -reverse, since it keeps
its layout from left to right.
</source>
        <translation>La fenêtre accepte aussi les options standard de Qt, dont -platform NOM,
-display HÔTE:ÉCRAN, -style NOM, et -geometry +X+Y pour sa place sous X11
(-qwindowgeometry +X+Y ailleurs) ; elle refuse -reverse, car elle garde sa
disposition de gauche à droite.
</translation>
    </message>
    <message>
        <source>The manual, with the keys: man pennyrow
</source>
        <translation>Le manuel (en anglais), avec les touches : man pennyrow
</translation>
    </message>
    <message>
        <source>Copyright (C) %1 The Pennyrow developers
License MIT &lt;https://spdx.org/licenses/MIT.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) %1 Les développeurs de Pennyrow
Licence MIT &lt;https://spdx.org/licenses/MIT.html&gt;
Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>option %1 works only with the window</source>
        <translation>l’option %1 ne va qu’avec la fenêtre</translation>
    </message>
    <message>
        <source>option %1 takes no tape file</source>
        <translation>l’option %1 ne prend aucun fichier de bande</translation>
    </message>
    <message>
        <source>option %1 takes one tape file, not %2</source>
        <translation>l’option %1 prend un seul fichier de bande, pas %2</translation>
    </message>
    <message>
        <source>Usage: pennyrow [OPTION]... [FILE]...
  or:  pennyrow --print-tape [--unrecorded] [--csv | --pdf OUT] [FILE]
  or:  pennyrow --add EXPR [FILE]
</source>
        <translation>Usage : pennyrow [OPTION]... [FICHIER]...
   ou : pennyrow --print-tape [--unrecorded] [--csv | --pdf SORTIE] [FICHIER]
   ou : pennyrow --add EXPR [FICHIER]
</translation>
    </message>
    <message>
        <source>A desktop tape calculator: type an expression, Enter adds it to the tape and
the grand total. Without options it opens the calculator window on the
tape in each FILE (a window each; a file not there yet is made at the first
Record), or on the default tape.
</source>
        <translation>Une calculatrice à bande : tapez une expression, Entrée l’ajoute à la bande
et au total général. Sans option, elle ouvre la fenêtre sur la bande de
chaque FICHIER (une fenêtre chacun ; un fichier absent est créé au premier
enregistrement), ou sur la bande par défaut.
</translation>
    </message>
    <message>
        <source>open a window on a new tape, named at its first Record</source>
        <translation>ouvrir une fenêtre sur une nouvelle bande, nommée au premier enregistrement</translation>
    </message>
    <message>
        <source>EXPR</source>
        <translation>EXPR</translation>
    </message>
    <message>
        <source>add EXPR to the tape as a line and print the new total; with - the expressions on standard input, one a line, all or none</source>
        <translation>ajouter EXPR à la bande comme ligne et écrire le nouveau total ; avec - les expressions de l’entrée standard, une par ligne, toutes ou aucune</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>with --print-tape: write it to OUT as a PDF, as printed</source>
        <translation>avec --print-tape : l’écrire dans SORTIE en PDF, telle qu’imprimée</translation>
    </message>
    <message>
        <source>The default tape is kept in $XDG_DATA_HOME/pennyrow/Pennyr20.txt (by default
~/.local/share/pennyrow/), or in Pennyr20.txt beside the program for a
portable copy. A tape in FILE keeps its unrecorded changes and the copies
kept aside beside it: rent.unrecorded.tape, rent.replaced-STAMP.tape.
With the tape&apos;s window open, --add puts the lines into the window, to be
recorded there; otherwise it changes the file as Record does.
</source>
        <translation>La bande par défaut est gardée dans $XDG_DATA_HOME/pennyrow/Pennyr20.txt
(par défaut ~/.local/share/pennyrow/), ou dans Pennyr20.txt à côté du
programme pour une copie portable. Une bande dans FICHIER garde à côté
d’elle ses modifications non enregistrées et les copies mises de côté :
rent.unrecorded.tape, rent.replaced-STAMP.tape. Si la fenêtre de la bande
est ouverte, --add y met les lignes, à enregistrer là ; sinon il modifie le
fichier comme le fait l’enregistrement.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well; 1 when the window has no display, the
tape file cannot be read or the output (standard output, the PDF, the
tape) cannot be written, or --add is not accepted, with the reason; 2 for
a command line that is refused; 3 when --unrecorded finds no unrecorded
changes, and prints nothing.
</source>
        <translation>Code de sortie : 0 si tout s’est bien passé ; 1 si la fenêtre n’a pas d’écran,
si le fichier de la bande ne peut être lu ou la sortie (la sortie standard,
le PDF, la bande) ne peut être écrite, ou si --add est refusé, avec la
raison ; 2 pour une ligne de commande refusée ; 3 si --unrecorded ne trouve
aucune modification non enregistrée, et n’écrit rien.
</translation>
    </message>
</context>
<context>
    <name>CommandWindows</name>
    <message>
        <source>Digits, the point (or a comma), + - * /, ( ) and space type into the current line. A click on a tape row copies its expression or its amount into the line, a click on the total copies the total, and a right-click on the window opens the menu of every command.</source>
        <translation>Les chiffres, le point (ou une virgule), + - * /, ( ) et l’espace s’écrivent dans la ligne courante. Un clic sur une ligne de la bande copie son expression ou son montant dans la ligne, un clic sur le total copie le total, et un clic droit sur la fenêtre ouvre le menu de toutes les commandes.</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Pennyrow keys</source>
        <translation>Touches de Pennyrow</translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation>À propos de Pennyrow</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>it is a symbolic link, which is not followed</source>
        <translation>c’est un lien symbolique, qui n’est pas suivi</translation>
    </message>
    <message>
        <source>no line was read</source>
        <translation>aucune ligne n’a été lue</translation>
    </message>
    <message>
        <source>1 line was read</source>
        <translation>1 ligne a été lue</translation>
    </message>
    <message numerus="yes">
        <source>%n lines were read</source>
        <translation>
            <numerusform>%n ligne a été lue</numerusform>
            <numerusform>%n lignes ont été lues</numerusform>
        </translation>
    </message>
    <message>
        <source>The unrecorded changes could not be read whole: %1 before the fault</source>
        <translation>Les modifications non enregistrées n’ont pu être lues en entier : %1 avant l’erreur</translation>
    </message>
    <message>
        <source>the unrecorded changes could not be read whole: %1 before the fault</source>
        <translation>les modifications non enregistrées n’ont pu être lues en entier : %1 avant l’erreur</translation>
    </message>
    <message>
        <source>there is a symbolic link in its place</source>
        <translation>un lien symbolique est à sa place</translation>
    </message>
    <message>
        <source>there is a folder in its place</source>
        <translation>un dossier est à sa place</translation>
    </message>
    <message>
        <source>there is something in its place that is not a file</source>
        <translation>quelque chose qui n’est pas un fichier est à sa place</translation>
    </message>
    <message>
        <source>the file in its place is another user&apos;s</source>
        <translation>le fichier à sa place appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the file in its place may not be read and written</source>
        <translation>le fichier à sa place ne peut être lu et écrit</translation>
    </message>
    <message>
        <source>its folder cannot be read</source>
        <translation>son dossier ne peut être lu</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Clr</source>
        <translation>Eff</translation>
    </message>
    <message>
        <source>Rec</source>
        <translation>Enr</translation>
    </message>
    <message>
        <source>Sd</source>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Lt</source>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supp</translation>
    </message>
    <message>
        <source>Rt</source>
        <translation>Dr</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ht</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Total, 1 item</source>
        <translation>Total, 1 article</translation>
    </message>
    <message numerus="yes">
        <source>Total, %n items</source>
        <translation>
            <numerusform>Total, %n article</numerusform>
            <numerusform>Total, %n articles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Line up</source>
        <translation>Ligne au-dessus</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Ligne en dessous</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation>Fin de la bande</translation>
    </message>
    <message>
        <source>Note on the line</source>
        <translation>Note sur la ligne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Read the tape aloud</source>
        <translation>Lire la bande à voix haute</translation>
    </message>
    <message>
        <source>Clear the tape</source>
        <translation>Effacer la bande</translation>
    </message>
    <message>
        <source>Store the line and go down</source>
        <translation>Valider la ligne et descendre</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Curseur à gauche</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Curseur à droite</translation>
    </message>
    <message>
        <source>Erase the character before the cursor</source>
        <translation>Effacer le caractère avant le curseur</translation>
    </message>
    <message>
        <source>Insert a space, or a blank line</source>
        <translation>Insérer un espace, ou une ligne vide</translation>
    </message>
    <message>
        <source>Delete a character, or an emptied line</source>
        <translation>Supprimer un caractère, ou une ligne vidée</translation>
    </message>
    <message>
        <source>Percent: divide by 100</source>
        <translation>Pour cent : diviser par 100</translation>
    </message>
    <message>
        <source>Paste amounts</source>
        <translation>Coller des montants</translation>
    </message>
    <message>
        <source>Subtotal mode</source>
        <translation>Mode sous-total</translation>
    </message>
    <message>
        <source>Add the tax line</source>
        <translation>Ajouter la ligne de taxe</translation>
    </message>
    <message>
        <source>Back the tax out of the total</source>
        <translation>Retirer la taxe du total</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Taux de taxe</translation>
    </message>
    <message>
        <source>Copy the total</source>
        <translation>Copier le total</translation>
    </message>
    <message>
        <source>Copy the whole tape</source>
        <translation>Copier toute la bande</translation>
    </message>
    <message>
        <source>Record the tape</source>
        <translation>Enregistrer la bande</translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation>Imprimer la bande</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>All keys</source>
        <translation>Toutes les touches</translation>
    </message>
    <message>
        <source>This menu</source>
        <translation>Ce menu</translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation>À propos de Pennyrow</translation>
    </message>
    <message>
        <source>Open a blank line after this one</source>
        <translation>Ouvrir une ligne vide après celle-ci</translation>
    </message>
    <message>
        <source>Record the tape under a new name</source>
        <translation>Enregistrer la bande sous un autre nom</translation>
    </message>
    <message>
        <source>Open a tape</source>
        <translation>Ouvrir une bande</translation>
    </message>
    <message>
        <source>Open a recent tape</source>
        <translation>Ouvrir une bande récente</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nouvelle bande</translation>
    </message>
</context>
<context>
    <name>MenuGroup</name>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Note for line %1:</source>
        <translation>Note pour la ligne %1 :</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Digit groups in the answers and the total</source>
        <translation>Groupes de chiffres dans les résultats et le total</translation>
    </message>
    <message>
        <source>Adding-machine entry: 1234 is entered as 12.34</source>
        <translation>Saisie comme sur une additionneuse : 1234 est saisi comme 12.34</translation>
    </message>
    <message>
        <source>Percent as a desk calculator: 200-10% is 180</source>
        <translation>Pour cent comme sur une calculatrice de bureau : 200-10% vaut 180</translation>
    </message>
    <message>
        <source>Size of the window, in percent of its own</source>
        <translation>Taille de la fenêtre, en pour cent de la sienne</translation>
    </message>
</context>
<context>
    <name>PrintTape</name>
    <message>
        <source>the tape file could not be read whole; printed are the lines before the fault: %1</source>
        <translation>le fichier de la bande n’a pu être lu en entier ; sont imprimées les lignes avant le défaut : %1</translation>
    </message>
    <message>
        <source>there are no unrecorded changes: the tape file holds the tape as it was left</source>
        <translation>il n’y a pas de modification non enregistrée : le fichier de la bande la garde telle qu’elle a été laissée</translation>
    </message>
    <message>
        <source>the unrecorded changes cannot be read: %1: %2</source>
        <translation>les modifications non enregistrées ne peuvent être lues : %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the tape file cannot be read: %1: %2</source>
        <translation>le fichier de la bande ne peut être lu : %1 : %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>pas d’écran où ouvrir la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture : %1</translation>
    </message>
    <message>
        <source>%1 (see pennyrow --help)</source>
        <translation>%1 (voir pennyrow --help)</translation>
    </message>
    <message>
        <source>a window has this tape open but does not answer (%1)</source>
        <translation>une fenêtre a cette bande ouverte mais ne répond pas (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n’a pu être dessiné</translation>
    </message>
    <message>
        <source>the PDF could not be written to %1: %2</source>
        <translation>le PDF n’a pu être écrit dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The tape could not be printed: the printing module pennyrow-print.so is missing beside the program.</source>
        <translation>La bande n’a pu être imprimée : le module d’impression pennyrow-print.so manque à côté du programme.</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanc</translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2</source>
        <translation>Sous-total de la ligne %1 : %2</translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3</source>
        <translation>Sous-total des lignes %1 à %2 : %3</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>note : %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>solde %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>editing; stored %1, %2</source>
        <translation>en cours de modification ; enregistré %1, %2</translation>
    </message>
    <message>
        <source>Subtotal %1</source>
        <translation>Sous-total %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Tax rate %1 percent</source>
        <translation>Taux de taxe %1 pour cent</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Rangée vide</translation>
    </message>
    <message>
        <source>Tape recorded</source>
        <translation>Bande enregistrée</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>Copied the tape</source>
        <translation>Bande copiée</translation>
    </message>
    <message>
        <source>Tape cleared</source>
        <translation>Bande effacée</translation>
    </message>
    <message>
        <source>No sound could be played</source>
        <translation>Aucun son n’a pu être joué</translation>
    </message>
    <message>
        <source>Lines %1 to %2 added</source>
        <translation>Lignes %1 à %2 ajoutées</translation>
    </message>
    <message>
        <source>1 line, total %1</source>
        <translation>1 ligne, total %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines, total %1</source>
        <translation>
            <numerusform>%n ligne, total %1</numerusform>
            <numerusform>%n lignes, total %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2; total %3</source>
        <translation>Sous-total de la ligne %1 : %2 ; total %3</translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3; total %4</source>
        <translation>Sous-total des lignes %1 à %2 : %3 ; total %4</translation>
    </message>
    <message>
        <source>Tax %1 %: %2</source>
        <translation>Taxe %1 % : %2</translation>
    </message>
    <message>
        <source>Undid the typing on line %1</source>
        <translation>Saisie annulée sur la ligne %1</translation>
    </message>
    <message>
        <source>Redid the change to line %1</source>
        <translation>Modification de la ligne %1 rétablie</translation>
    </message>
    <message>
        <source>Undid the change to line %1</source>
        <translation>Modification de la ligne %1 annulée</translation>
    </message>
    <message>
        <source>Redid the note on line %1</source>
        <translation>Note de la ligne %1 rétablie</translation>
    </message>
    <message>
        <source>Undid the note on line %1</source>
        <translation>Note de la ligne %1 annulée</translation>
    </message>
    <message>
        <source>Redid the line inserted as line %1</source>
        <translation>Ligne insérée en ligne %1 rétablie</translation>
    </message>
    <message>
        <source>Undid the line inserted as line %1</source>
        <translation>Ligne insérée en ligne %1 annulée</translation>
    </message>
    <message>
        <source>Redid the removal of line %1</source>
        <translation>Suppression de la ligne %1 rétablie</translation>
    </message>
    <message>
        <source>Undid the removal of line %1</source>
        <translation>Suppression de la ligne %1 annulée</translation>
    </message>
    <message>
        <source>Redid the tax line</source>
        <translation>Ligne de taxe rétablie</translation>
    </message>
    <message>
        <source>Undid the tax line</source>
        <translation>Ligne de taxe annulée</translation>
    </message>
    <message>
        <source>Redid Clear</source>
        <translation>Effacement rétabli</translation>
    </message>
    <message>
        <source>Undid Clear: 1 line back</source>
        <translation>Effacement annulé : 1 ligne revenue</translation>
    </message>
    <message numerus="yes">
        <source>Undid Clear: %n lines back</source>
        <translation>
            <numerusform>Effacement annulé : %n ligne revenue</numerusform>
            <numerusform>Effacement annulé : %n lignes revenues</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the recorded tape</source>
        <translation>Retour à la bande enregistrée</translation>
    </message>
    <message>
        <source>The changes not recorded are back</source>
        <translation>Les modifications non enregistrées sont revenues</translation>
    </message>
    <message>
        <source>Redid the lines pasted from line %1</source>
        <translation>Lignes collées à partir de la ligne %1 rétablies</translation>
    </message>
    <message>
        <source>Undid the lines pasted from line %1</source>
        <translation>Lignes collées à partir de la ligne %1 annulées</translation>
    </message>
    <message>
        <source>Line %1 removed</source>
        <translation>Ligne %1 supprimée</translation>
    </message>
    <message>
        <source>Line %1 emptied</source>
        <translation>Ligne %1 vidée</translation>
    </message>
    <message>
        <source>Top of the tape</source>
        <translation>Début de la bande</translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation>Fin de la bande</translation>
    </message>
    <message>
        <source>Stopped at line %1</source>
        <translation>Arrêté à la ligne %1</translation>
    </message>
    <message>
        <source>Stopped in the subtotal</source>
        <translation>Arrêté dans le sous-total</translation>
    </message>
    <message>
        <source>Stopped in the total</source>
        <translation>Arrêté dans le total</translation>
    </message>
    <message>
        <source>Read to the end of the range</source>
        <translation>Lu jusqu’à la fin de la plage</translation>
    </message>
    <message>
        <source>Read to the end of the tape</source>
        <translation>Lu jusqu’à la fin de la bande</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Imprimé sur %1</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>Impression annulée</translation>
    </message>
    <message>
        <source>The tape could not be printed to %1</source>
        <translation>La bande n’a pu être imprimée sur %1</translation>
    </message>
    <message>
        <source>Redid the lines added from line %1</source>
        <translation>Lignes ajoutées à partir de la ligne %1 rétablies</translation>
    </message>
    <message>
        <source>Undid the lines added from line %1</source>
        <translation>Lignes ajoutées à partir de la ligne %1 annulées</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>The tape file could not be read whole; it was kept as
%1</source>
        <translation>Le fichier de la bande n’a pu être lu en entier ; il a été gardé sous
%1</translation>
    </message>
    <message>
        <source>The tape file was changed by another window or program since this window read it; that file was kept as
%1</source>
        <translation>Le fichier de la bande a été modifié par une autre fenêtre ou un autre programme depuis que cette fenêtre l’a lu ; ce fichier a été gardé sous
%1</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the tape file is read-only
%1</source>
        <translation>La bande n’a pu être enregistrée : le fichier de la bande est en lecture seule
%1</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there could not be read whole and could not be kept aside (%1)
%2</source>
        <translation>La bande n’a pu être enregistrée : le fichier en place n’a pu être lu en entier ni mis de côté (%1)
%2</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there was changed by another window or program and could not be kept aside (%1)
%2</source>
        <translation>La bande n’a pu être enregistrée : le fichier en place a été modifié par une autre fenêtre ou un autre programme et n’a pu être mis de côté (%1)
%2</translation>
    </message>
    <message>
        <source>The tape file could not be read, so the tape starts empty.</source>
        <translation>Le fichier de la bande n’a pu être lu ; la bande commence donc vide.</translation>
    </message>
    <message>
        <source>The tape file could not be read whole: no line was read.</source>
        <translation>Le fichier de la bande n’a pu être lu en entier : aucune ligne n’a été lue.</translation>
    </message>
    <message>
        <source>The tape file could not be read whole: 1 line was read.</source>
        <translation>Le fichier de la bande n’a pu être lu en entier : 1 ligne a été lue.</translation>
    </message>
    <message numerus="yes">
        <source>The tape file could not be read whole: %n lines were read.</source>
        <translation>
            <numerusform>Le fichier de la bande n’a pu être lu en entier : %n ligne a été lue.</numerusform>
            <numerusform>Le fichier de la bande n’a pu être lu en entier : %n lignes ont été lues.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The file will be kept under a name of its own at the first Record:
%2</source>
        <translation>%1
Le fichier sera gardé sous un nom à lui au premier enregistrement :
%2</translation>
    </message>
    <message>
        <source>The tape could not be recorded: %1
%2</source>
        <translation>La bande n’a pu être enregistrée : %1
%2</translation>
    </message>
    <message>
        <source>Record screen ?</source>
        <translation>Enregistrer la bande ?</translation>
    </message>
    <message>
        <source>Clear screen ?</source>
        <translation>Effacer la bande ?</translation>
    </message>
    <message>
        <source>The tape could not be recorded: another program kept the tape&apos;s folder locked for two seconds; the tape stays in the window
%1</source>
        <translation>La bande n’a pu être enregistrée : un autre programme a tenu le dossier de la bande verrouillé pendant deux secondes ; la bande reste dans la fenêtre
%1</translation>
    </message>
    <message>
        <source>The tape file could not be read (%1), so the tape starts empty.</source>
        <translation>Le fichier de la bande n’a pu être lu (%1) ; la bande commence donc vide.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>a parenthesis inside a parenthesis</source>
        <translation>une parenthèse dans une parenthèse</translation>
    </message>
    <message>
        <source>a parenthesis is closed that was not opened</source>
        <translation>une parenthèse est fermée sans avoir été ouverte</translation>
    </message>
    <message>
        <source>a parenthesis is not closed</source>
        <translation>une parenthèse n’est pas fermée</translation>
    </message>
    <message>
        <source>more points than digits</source>
        <translation>plus de points que de chiffres</translation>
    </message>
    <message>
        <source>the line ends with an operator</source>
        <translation>la ligne finit par un opérateur</translation>
    </message>
    <message>
        <source>times or divided by needs a number before it</source>
        <translation>fois ou divisé par demande un nombre avant</translation>
    </message>
    <message>
        <source>two operators in a row</source>
        <translation>deux opérateurs de suite</translation>
    </message>
    <message>
        <source>nothing between the parentheses</source>
        <translation>rien entre les parenthèses</translation>
    </message>
    <message>
        <source>an operator needs a number after it</source>
        <translation>un opérateur demande un nombre après</translation>
    </message>
    <message>
        <source>a number right after a closing parenthesis</source>
        <translation>un nombre juste après une parenthèse fermante</translation>
    </message>
    <message>
        <source>two points in one number</source>
        <translation>deux points dans un nombre</translation>
    </message>
    <message>
        <source>a point without digits</source>
        <translation>un point sans chiffres</translation>
    </message>
    <message>
        <source>a character that is not part of a sum</source>
        <translation>un caractère qui ne fait pas partie d’un calcul</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <source>the amount is too large</source>
        <translation>le montant est trop grand</translation>
    </message>
    <message>
        <source>the total would be too large</source>
        <translation>le total serait trop grand</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>la ligne est trop longue</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la ligne est vide</translation>
    </message>
    <message>
        <source>percent goes at the end of the line</source>
        <translation>pour cent se met à la fin de la ligne</translation>
    </message>
    <message>
        <source>the amount above is too long to go on from</source>
        <translation>le montant au-dessus est trop long pour continuer</translation>
    </message>
    <message>
        <source>the tape is full</source>
        <translation>la bande est pleine</translation>
    </message>
    <message>
        <source>line 100 is the last line of the tape</source>
        <translation>la ligne 100 est la dernière de la bande</translation>
    </message>
    <message>
        <source>the new line already follows the last line</source>
        <translation>la nouvelle ligne suit déjà la dernière ligne</translation>
    </message>
    <message>
        <source>no stored line to note</source>
        <translation>pas de ligne enregistrée à annoter</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>rien à rétablir</translation>
    </message>
    <message>
        <source>the subtotal is too large</source>
        <translation>le sous-total est trop grand</translation>
    </message>
    <message>
        <source>no room on the tape for the tax line</source>
        <translation>pas de place sur la bande pour la ligne de taxe</translation>
    </message>
    <message>
        <source>the tax line is too long</source>
        <translation>la ligne de taxe est trop longue</translation>
    </message>
    <message>
        <source>the tape is not recorded in subtotal mode</source>
        <translation>la bande ne s’enregistre pas en mode sous-total</translation>
    </message>
    <message>
        <source>the tape could not be recorded</source>
        <translation>la bande n’a pu être enregistrée</translation>
    </message>
    <message>
        <source>a tax rate is a percent such as 8.25</source>
        <translation>un taux de taxe est un pourcentage comme 8.25</translation>
    </message>
    <message>
        <source>there is no tax to back out at this rate</source>
        <translation>il n’y a pas de taxe à retirer à ce taux</translation>
    </message>
    <message>
        <source>there is nothing to paste</source>
        <translation>il n’y a rien à coller</translation>
    </message>
    <message>
        <source>what was pasted is no amount</source>
        <translation>ce qui a été collé n’est pas un montant</translation>
    </message>
    <message>
        <source>a comma followed by three digits could group thousands or be a decimal point</source>
        <translation>une virgule suivie de trois chiffres pourrait grouper les milliers ou être un point décimal</translation>
    </message>
    <message>
        <source>no room on the tape for the lines pasted</source>
        <translation>pas de place sur la bande pour les lignes collées</translation>
    </message>
    <message>
        <source>Not accepted</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Not accepted: %1</source>
        <translation>Refusé : %1</translation>
    </message>
</context>
<context>
    <name>RollPaint</name>
    <message>
        <source>Pennyrow tape</source>
        <translation>Bande Pennyrow</translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation>Imprimer la bande</translation>
    </message>
    <message>
        <source>Pennyrow tape, printed %1 %2</source>
        <translation>Bande Pennyrow, imprimée le %1 à %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Never ask</source>
        <translation>Ne jamais demander</translation>
    </message>
    <message>
        <source>Ask before a Clear</source>
        <translation>Demander avant d’effacer</translation>
    </message>
    <message>
        <source>Ask before a Record</source>
        <translation>Demander avant d’enregistrer</translation>
    </message>
    <message>
        <source>Ask before a Clear and before a Record</source>
        <translation>Demander avant d’effacer et avant d’enregistrer</translation>
    </message>
    <message>
        <source>Pennyrow settings</source>
        <translation>Réglages de Pennyrow</translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation>Taux de taxe en pour cent :</translation>
    </message>
    <message>
        <source>Before Clear and Record:</source>
        <translation>Avant Effacer et Enregistrer :</translation>
    </message>
    <message>
        <source>The tape file keeps these two; Record writes them with the tape.</source>
        <translation>Le fichier de la bande garde ces deux-là ; Enregistrer les écrit avec la bande.</translation>
    </message>
    <message>
        <source>The program keeps these for every tape, never in the tape file.</source>
        <translation>Le programme garde ceux-ci pour toutes les bandes, jamais dans le fichier de la bande.</translation>
    </message>
</context>
<context>
    <name>TapeFiles</name>
    <message>
        <source>Tapes (*%1)</source>
        <translation>Bandes (*%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open a tape</source>
        <translation>Ouvrir une bande</translation>
    </message>
    <message>
        <source>Record the tape as</source>
        <translation>Enregistrer la bande sous</translation>
    </message>
    <message>
        <source>Untitled - Pennyrow</source>
        <translation>Sans titre - Pennyrow</translation>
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
        <translation>Taxe à %1 % retirée de %2</translation>
    </message>
    <message>
        <source>Tax backed out of %1</source>
        <translation>Taxe retirée de %1</translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation>Taux de taxe en pour cent :</translation>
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
        <translation>Sous-total</translation>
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
        <translation>Les modifications pas encore enregistrées ne peuvent être gardées à côté de la bande : %1.
%2
Tant que cela n’est pas réparé, seul l’enregistrement garde ce qui est tapé.</translation>
    </message>
    <message>
        <source>the changes found there could not be kept aside (%1)</source>
        <translation>les modifications qui s’y trouvaient n’ont pu être mises de côté (%1)</translation>
    </message>
    <message>
        <source>%1, which is left alone</source>
        <translation>%1, qui est laissé tel quel</translation>
    </message>
    <message>
        <source>The tape was changed earlier and those changes were not recorded.</source>
        <translation>La bande a été modifiée plus tôt et ces modifications n’ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>The tape was changed on %1 at %2 and those changes were not recorded.</source>
        <translation>La bande a été modifiée le %1 à %2 et ces modifications n’ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>%1; those can be brought back.</source>
        <translation>%1 ; celles-ci peuvent être ramenées.</translation>
    </message>
    <message>
        <source>Bring them back, keep the recorded tape (the changes are then kept beside it, in a file of their own), or decide later (Ctrl+Z brings them back)?</source>
        <translation>Les ramener, garder la bande enregistrée (les modifications sont alors gardées à côté, dans un fichier à part) ou décider plus tard (Ctrl+Z les ramène) ?</translation>
    </message>
    <message>
        <source>The changes not recorded at the last close cannot be read: %1.
%2
It is left alone; until it is moved away, only Record keeps what is typed.</source>
        <translation>Les modifications non enregistrées à la dernière fermeture ne peuvent être lues : %1.
%2
C’est laissé tel quel ; tant que ce n’est pas déplacé, seul l’enregistrement garde ce qui est tapé.</translation>
    </message>
    <message>
        <source>%1.
The file is kept under a name of its own before anything replaces it:
%2</source>
        <translation>%1.
Le fichier est gardé sous un nom à lui avant que quoi que ce soit ne le remplace :
%2</translation>
    </message>
    <message>
        <source>Bring them back</source>
        <translation>Les ramener</translation>
    </message>
    <message>
        <source>Keep the recorded tape</source>
        <translation>Garder la bande enregistrée</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Décider plus tard</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Balance %1</source>
        <translation>Solde %1</translation>
    </message>
    <message>
        <source>Current line</source>
        <translation>Ligne courante</translation>
    </message>
    <message>
        <source>Type an expression; Enter stores it and adds it to the total</source>
        <translation>Tapez une expression ; Entrée la valide et l’ajoute au total</translation>
    </message>
    <message>
        <source>No tape has been opened yet.</source>
        <translation>Aucune bande n’a encore été ouverte.</translation>
    </message>
    <message>
        <source>That tape is open in another window; record this one under another name.
%1</source>
        <translation>Cette bande est ouverte dans une autre fenêtre ; enregistrez celle-ci sous un autre nom.
%1</translation>
    </message>
</context>
</TS>
