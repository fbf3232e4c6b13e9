<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>Acerca de Lumbra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>La partida continúa...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>Tu última partida se ha cargado automáticamente. Puedes desactivar</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>esta función en «Configuración» y «Guardado automático»</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>no volver a avisarme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>board</source>
        <extracomment>What a screen reader calls the 9 x 9 board.</extracomment>
        <translation>tablero</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>comodín</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>dinamita</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>bola de interrogación</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>bola roja</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola amarilla</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>bola celeste</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola negra</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola morada</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>piedra</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, seleccionada</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, alcanzable</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, inalcanzable</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>¡Atención! ¡Lee esto con cuidado!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>Windows está funcionando con 256 colores o menos. Lumbra
funciona así, pero se vería MUCHO MEJOR con más colores.
Te RECOMENDAMOS ENCARECIDAMENTE pasar a High Color
o True Color y reiniciar Lumbra. Con 256 colores,
la pantalla parpadeará de vez en cuando.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>No avisarme más</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ConfirmModeChange</name>
    <message>
        <source>Are you sure?</source>
        <extracomment>Asked before the game mode changes, which ends the running game.</extracomment>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Para cambiar el modo de juego, hay que reiniciar la partida.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>¿De verdad quieres hacerlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Error... sorry...</source>
        <extracomment>Caption of the message shown when a picture of the graphics library cannot be shown.</extracomment>
        <translation>Error... lo siento...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>Se ha producido el error n.º 1. Avisa al autor del juego.</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HallOfFameMessages</name>
    <message>
        <source>Error while saving highscores</source>
        <translation>Error al guardar los récords</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>Lumbra no ha podido guardar el salón de la fama en tu configuración. Tu entrada sigue en la lista y Lumbra lo volverá a intentar al cerrarse.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>Lumbra no ha podido guardar el salón de la fama en tu configuración, así que la próxima vez faltarán las entradas más recientes.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Récords del modo de juego normal</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Récords del modo de juego difícil</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Récords locales:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Récords de Internet:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Récords de Internet</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Puedes cargar en esta ventana los récords
del sitio web oficial de Lumbra con solo
pulsar el botón de abajo. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Ver los récords del sitio web</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>¡Ver los récords del sitio web!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>¡Enviar mis récords al sitio web!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Tu puntuación se ha enviado correctamente</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>La puntuación debería aparecer en el sitio web en pocos días</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>Lumbra no ha podido guardar su lista de puntuaciones enviadas, así que tras reiniciarse puede que vuelva a ofrecer estas puntuaciones.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Estas puntuaciones ya las ha enviado otro Lumbra abierto al mismo tiempo.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Error al enviar los récords</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Comprueba tu conexión a Internet</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>El servidor de correo no acepta direcciones con letras distintas de la A a la Z antes de la «@». Envía con otra dirección.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>No se ha podido leer la página de récords.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>No se han podido obtener los récords.
Comprueba tu conexión a Internet y vuelve
a intentarlo. Si no funciona, quizá tengas
que reiniciar Lumbra tras conectarte.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Cómo jugar a Lumbra</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>Ver el manual HTML</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This is just a short manual to get you started. For a more comprehensive
introduction take a look at the Manual.htm in the main Lumbra directory or
simply press the button below.

RULES:

Lumbra is a single player, highscore-oriented boardgame for Windows 95,
Windows NT 4.0 or higher. 

The aim is to align more than four balls of the same color into one
horizontal, vertical or diagonal row making them disappear and scoring
points. You can even post your Highscore to the Lumbra website.

To move a ball, point to it and click, then point and click on the
destination square.

Three new balls appear every round that you don&apos;t manage to align more
than four balls, so the board fills up quickly. Aligning more than five
balls scores more points, but it is risky. You might not be able to
complete the row if (by bad luck) a new ball appears in an unsuitable
place.

After some time (depending on your playing skill and luck) the board
fills up so that it is nearly impossible to make any useful moves. The
game is over when the board completely fills.

In Regular mode, the number of balls added to the board varies. If the
board is almost full, only 2 balls are added, if it&apos;s nearly empty, 3
balls are added. The Difficult mode does not have this feature. 

At 50 points, 1 extra ball is added. At 100 points 2 extra balls appear, at 150
3 extra balls and so on. At 1000 points you would have to survive an extra
drop of 20 balls. However, these balls appear after your next move that does
not complete a row of five or more balls. 
This way the game becomes gradually harder when you get better.

For further details (including the joker balls and dynamite bars) and some
strategy  hints, please read the HTML-manual that came with the game.</source>
        <extracomment>The rules in the &quot;How to play&quot; dialog. Each line break is kept as written; a line may be at most about 390 pixels wide in an 11-pixel sans face (the dialog&apos;s width, about 75 characters), and the text scrolls up and down. Choose the breaks for the translation. The blanks at the ends of some lines are the program&apos;s.</extracomment>
        <translation>Esto es solo un breve manual para empezar. Si quieres una introducción
más completa, echa un vistazo al archivo Manual.htm de la carpeta
principal de Lumbra o simplemente pulsa el botón de abajo.

REGLAS:

Lumbra es un juego de tablero individual en el que se trata de batir
récords, para Windows 95, Windows NT 4.0 o superior. 

El objetivo es alinear más de cuatro bolas del mismo color en una
línea horizontal, vertical o diagonal, con lo que desaparecen y sumas
puntos. Incluso puedes enviar tu récord al sitio web de Lumbra.

Para mover una bola, haz clic en ella y después en la casilla de
destino.

En cada turno en el que no consigues alinear más de cuatro bolas
aparecen tres bolas nuevas, así que el tablero se llena enseguida.
Alinear más de cinco bolas da más puntos, pero es arriesgado: quizá
no puedas completar la línea si (por mala suerte) aparece una bola
nueva en un lugar poco conveniente.

Al cabo de un rato (según tu habilidad y tu suerte) el tablero se
llena tanto que es casi imposible hacer jugadas útiles. La partida
termina cuando el tablero está completamente lleno.

En el modo normal, el número de bolas que se añaden varía: si el
tablero está casi lleno, solo se añaden 2 bolas; si está casi vacío,
se añaden 3. El modo difícil no tiene esta característica. 

Con 50 puntos se añade 1 bola extra. Con 100 puntos aparecen 2 bolas
extra, con 150, 3 bolas extra, y así sucesivamente. Con 1000 puntos
tendrías que sobrevivir a una tanda extra de 20 bolas. Pero estas
bolas solo aparecen después de tu siguiente jugada que no complete
una línea de cinco o más bolas. 
Así el juego se vuelve cada vez más difícil a medida que mejoras.

Para más detalles (incluidos los comodines y los cartuchos de
dinamita) y algunos consejos de estrategia, lee el manual HTML que
viene con el juego.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Biblioteca gráfica no cargada</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>El archivo «%1» no se puede leer como biblioteca gráfica de Lumbra (un archivo de recursos binario de Qt creado con rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>A la biblioteca gráfica «%1» le falta la imagen «%2».</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>En la biblioteca gráfica «%1» la imagen «%2» está dañada.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>En la biblioteca gráfica «%1» la imagen «%2» mide %3 píxeles en lugar de %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>El archivo «%1» no es una biblioteca gráfica de Lumbra.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>La biblioteca gráfica «%1» está dañada (truncada).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>La biblioteca gráfica «%1» está dañada.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la biblioteca gráfica «%1».</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Cargar bibliotecas gráficas adicionales</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>Lumbra trae dos bibliotecas gráficas: bolas de colores para los modos 
True Color y de 256 colores. Si usas Windows con más de 256 colores,
también puedes descargar otras bibliotecas de gráficos y sonidos del
sitio web del juego. Si ya tienes una biblioteca, continúa.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>Ya tengo la biblioteca: seguir</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>ir al sitio web del juego</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>¡Muy pocos colores!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>Windows está usando solo 256 colores o menos. Cambia a una profundidad de color mayor antes de cargar gráficos adicionales.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Ver &amp;récords</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>Modo de juego &amp;difícil</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Velocidad de animación</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>L&amp;ightning</source>
        <translation>Re&amp;lámpago</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Usar el puntero estándar</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>Desactivar el &amp;sonido</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>Cargar &amp;gráficos adicionales</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>&amp;Acerca de Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>&amp;Ver una partida grabada...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Ver una partida del salón de la &amp;fama</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item of the submenu &quot;Watch a Hall-of-Fame Game&quot;: %1 &quot;Regular&quot; or &quot;Difficult&quot;, %2 the entry&apos;s line of the hall of fame (&quot;1. 900 Rita&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Regular</source>
        <extracomment>The hall of fame of the regular game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>The hall of fame of the difficult game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>No hall-of-fame game has a record yet</source>
        <extracomment>The greyed item of the submenu &quot;Watch a Hall-of-Fame Game&quot; when it has nothing to list.</extracomment>
        <translation>Ninguna partida del salón de la fama tiene grabación todavía</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>&amp;Dejar de ver</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>Archivo de recursos de Lumbra (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Partida grabada de Lumbra (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Ver una partida grabada</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please enter your full name or a nickname</source>
        <extracomment>Window title of the name question; the dialog is 369 pixels wide.</extracomment>
        <translation>Escribe tu nombre completo o un apodo</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>¡Enhorabuena! ¡Has entrado en el salón de la fama!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Escribe tu nombre completo...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Enviar tus récords a Internet</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>Lumbra necesita algunos datos más para enviar</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>tus récords</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>¿Cuál es tu dirección de correo?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>¿De dónde eres (país)?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Una dirección de correo necesita un nombre, «@» y un dominio, como en name@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>La parte anterior a la «@» no puede contener espacios, paréntesis, comillas ni dos puntos seguidos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>«%1» después de la «@» no es un dominio al que se pueda enviar correo.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>La dirección es más larga de lo que permite el correo.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Escribe tu país en una sola línea, con %n carácter como máximo.</numerusform>
            <numerusform>Escribe tu país en una sola línea, con %n caracteres como máximo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductLines</name>
    <message>
        <source> by Hollowick</source>
        <extracomment>Follows &quot;Lumbra 2.51&quot; (or &quot;Lumbra&quot;) in the About and rules dialogs; Hollowick is the maker&apos;s name and stays as it is.</extracomment>
        <translation> por Hollowick</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <extracomment>The makers&apos; e-mail address follows.</extracomment>
        <translation>correo: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Web de Lumbra: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Error al cargar una partida grabada</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la partida grabada «%1».</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>La partida grabada «%1» procede de una versión más reciente de Lumbra. Actualiza Lumbra para verla.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>La partida grabada «%1» está dañada y no se puede ver.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>selección: %1</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 llega a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>%n bola eliminada, %1</numerusform>
            <numerusform>%n bolas eliminadas, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>bolas nuevas: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Spoken. %1 the ball, %2 its square.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Spoken, between the new balls.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>impossible move: no free path for the %1 to %2</source>
        <extracomment>Spoken. %1 the ball, %2 the empty square it cannot reach.</extracomment>
        <translation>jugada imposible: no hay camino libre hacia %2 para %1</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>fin de la partida, %n punto</numerusform>
            <numerusform>fin de la partida, %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Spoken, between the parts of one piece of news: an arrival, what followed, the score.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>score: %1</source>
        <extracomment>Spoken. %1 the score.</extracomment>
        <translation>puntuación: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>siguientes: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>modo de juego normal</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>modo de juego difícil</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>Las flechas recorren las casillas; Espacio o Intro toma una bola y la envía a una casilla vacía. S dice la puntuación, N las próximas bolas, M el modo de juego.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Fin de la partida</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>La partida ha terminado. Tu puntuación final: %n punto. %1</numerusform>
            <numerusform>La partida ha terminado. Tu puntuación final: %n puntos. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>Te da un lugar en el salón de la fama.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>No llega al salón de la fama.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Reproduciendo una partida grabada; Esc la detiene</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Reproducción detenida; tu partida continúa</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>La partida vista termina con %n punto; tu partida continúa</numerusform>
            <numerusform>La partida vista termina con %n puntos; tu partida continúa</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>La partida grabada ha terminado; tu partida continúa</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Error al cargar los recursos</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Parece que falta tu archivo de recursos «lrestd.lrg». Vuelve a instalar Lumbra.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Parece que falta tu archivo de recursos «lreslo.lgr». 
 Vuelve a instalar Lumbra.</translation>
    </message>
</context>
</TS>
