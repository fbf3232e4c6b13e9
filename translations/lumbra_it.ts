<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>Informazioni su Lumbra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>La partita continua...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>La tua ultima partita è stata caricata automaticamente. Puoi</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>disattivarlo da «Impostazioni» e «Salvataggio automatico».</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>non dirmelo più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>board</source>
        <extracomment>What a screen reader calls the 9 x 9 board.</extracomment>
        <translation>tavoliere</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>jolly</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>dinamite</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>pallina col punto di domanda</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>pallina rossa</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>pallina verde</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>pallina blu</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>pallina gialla</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>pallina azzurra</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>pallina nera</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>pallina viola</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>pietra</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, selezionata</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, raggiungibile</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, irraggiungibile</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>Attenzione! Leggi con cura!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>Windows sta funzionando con 256 colori o meno.
Lumbra funziona anche così, ma sarebbe MOLTO PIÙ BELLO con una
profondità di colore maggiore. Ti CONSIGLIAMO VIVAMENTE di
passare a High Color o True Color e riavviare Lumbra. Se giochi
a 256 colori, lo schermo lampeggerà di tanto in tanto.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>Non avvisarmi più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfirmModeChange</name>
    <message>
        <source>Are you sure?</source>
        <extracomment>Asked before the game mode changes, which ends the running game.</extracomment>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Per cambiare modalità di gioco devi ricominciare la partita.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>Vuoi davvero farlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Errore... scusa...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>Si è verificato l&apos;errore n. 1. Avvisa l&apos;autore del gioco.</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HallOfFameMessages</name>
    <message>
        <source>Error while saving highscores</source>
        <translation>Errore nel salvataggio della classifica</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>Lumbra non è riuscito a scrivere l&apos;albo d&apos;oro nelle tue impostazioni. La tua voce resta nell&apos;elenco e Lumbra riproverà alla chiusura.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>Lumbra non è riuscito a scrivere l&apos;albo d&apos;oro nelle tue impostazioni, quindi la prossima volta mancheranno le voci più recenti.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Classifica – modalità normale</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Classifica – modalità difficile</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Classifica locale:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Classifica su Internet:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Albo d&apos;oro</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Classifica su Internet</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Puoi caricare in questa finestra la
classifica del sito ufficiale di Lumbra
premendo il pulsante qui sotto. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Mostra la classifica del sito</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>Mostra la classifica del sito!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>Invia i miei punteggi al sito!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Il tuo punteggio è stato inviato correttamente</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>Il punteggio dovrebbe comparire sul sito entro pochi giorni</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>Lumbra non è riuscito a salvare l&apos;elenco dei punteggi inviati, quindi dopo un riavvio potrebbe proporre di nuovo questi punteggi.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Questi punteggi sono già stati inviati da un altro Lumbra aperto nello stesso momento.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Errore nell&apos;invio dei punteggi</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Controlla la connessione a Internet</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>Il server di posta non accetta indirizzi e-mail con lettere diverse da A-Z prima della «@». Invia con un altro indirizzo.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>Impossibile leggere la pagina della classifica.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Impossibile scaricare la classifica.
Controlla la connessione a Internet e
riprova. Se non basta, potresti dover
riavviare Lumbra dopo esserti collegato.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Come si gioca a Lumbra</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>Mostra il manuale HTML</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Questo è solo un breve manuale per iniziare. Per un&apos;introduzione più
completa dai un&apos;occhiata al file Manual.htm nella cartella principale
di Lumbra, oppure premi semplicemente il pulsante qui sotto.

REGOLE:

Lumbra è un gioco da tavolo per un solo giocatore, basato sul
punteggio, per Windows 95, Windows NT 4.0 o successivi. 

Lo scopo è allineare più di quattro palline dello stesso colore in una
fila orizzontale, verticale o diagonale: così spariscono e guadagni
punti. Puoi perfino inviare il tuo punteggio al sito di Lumbra.

Per spostare una pallina, fai clic su di essa e poi sulla casella di
destinazione.

A ogni turno in cui non riesci ad allineare più di quattro palline ne
compaiono tre nuove, quindi il tavoliere si riempie in fretta.
Allineare più di cinque palline dà più punti, ma è rischioso: potresti
non riuscire a completare la fila se (per sfortuna) una nuova pallina
compare nel posto sbagliato.

Dopo un po&apos; (a seconda della tua abilità e fortuna) il tavoliere si
riempie tanto che è quasi impossibile fare mosse utili. La partita
finisce quando il tavoliere è completamente pieno.

In modalità normale il numero di palline aggiunte varia: se il
tavoliere è quasi pieno ne vengono aggiunte solo 2, se è quasi vuoto
3. La modalità difficile non ha questa caratteristica. 

A 50 punti si aggiunge 1 pallina extra. A 100 punti compaiono
2 palline extra, a 150 ne compaiono 3 e così via. A 1000 punti
dovresti sopravvivere a un&apos;aggiunta di 20 palline extra. Queste
palline però compaiono solo dopo la tua prossima mossa che non
completa una fila di cinque o più palline. 
Così il gioco diventa via via più difficile man mano che migliori.

Per altri dettagli (compresi i jolly e i candelotti di dinamite) e
qualche consiglio di strategia, leggi il manuale HTML fornito con
il gioco.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Libreria grafica non caricata</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>Il file «%1» non può essere letto come libreria grafica di Lumbra (un file di risorse binario di Qt creato con rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>Nella libreria grafica «%1» manca l&apos;immagine «%2».</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>Nella libreria grafica «%1» l&apos;immagine «%2» è danneggiata.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>Nella libreria grafica «%1» l&apos;immagine «%2» misura %3 pixel invece di %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>Il file «%1» non è una libreria grafica di Lumbra.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>La libreria grafica «%1» è danneggiata (troncata).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>La libreria grafica «%1» è danneggiata.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere la libreria grafica «%1».</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Caricamento di altre librerie grafiche</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>Lumbra include due librerie grafiche: palline colorate per le modalità 
True Color e 256 colori. Se Windows usa più di 256 colori, puoi anche
scaricare altre librerie di grafica e suoni dal sito del gioco.
Se hai già scaricato una libreria, vai pure avanti.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>Ho la mia libreria, avanti</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>vai al sito del gioco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>Profondità di colore troppo bassa!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>Windows sta usando solo 256 colori o meno. Passa a una profondità di colore maggiore prima di caricare altra grafica.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Mostra &amp;classifica</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>Modalità di gioco &amp;difficile</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Velocità delle animazioni</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>L&amp;ightning</source>
        <translation>&amp;Fulminea</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Usa il puntatore standard</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>Disattiva l&apos;&amp;audio</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>Carica altra &amp;grafica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;effettive</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>&amp;Informazioni su Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>&amp;Guarda una partita registrata...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Guarda una partita dell’&amp;albo d’oro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item of the submenu &quot;Watch a Hall-of-Fame Game&quot;: %1 &quot;Regular&quot; or &quot;Difficult&quot;, %2 the entry&apos;s line of the hall of fame (&quot;1. 900 Rita&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Regular</source>
        <extracomment>The hall of fame of the regular game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>The hall of fame of the difficult game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>No hall-of-fame game has a record yet</source>
        <extracomment>The greyed item of the submenu &quot;Watch a Hall-of-Fame Game&quot; when it has nothing to list.</extracomment>
        <translation>Nessuna partita dell’albo d’oro è ancora registrata</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>&amp;Interrompi la visione</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>File di risorse di Lumbra (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Partita registrata di Lumbra (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Guarda una partita registrata</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your full name or a nickname</source>
        <extracomment>Window title of the name question; the dialog is 369 pixels wide.</extracomment>
        <translation>Inserisci nome completo o soprannome</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>Congratulazioni! Sei entrato nell&apos;albo d&apos;oro!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Inserisci il tuo nome completo...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Invio dei tuoi punteggi su Internet</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>Lumbra ha bisogno di qualche informazione in più</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>per inviare i tuoi punteggi</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>Qual è il tuo indirizzo e-mail?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>Da dove vieni (paese)?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Un indirizzo e-mail ha bisogno di un nome, «@» e un dominio, come in name@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>La parte prima della «@» non può contenere spazi, parentesi, virgolette o due punti di fila.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>«%1» dopo la «@» non è un dominio a cui si possa inviare posta.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>L&apos;indirizzo è più lungo di quanto la posta consenta.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Scrivi il tuo paese su una riga, in non più di %n carattere.</numerusform>
            <numerusform>Scrivi il tuo paese su una riga, in non più di %n caratteri.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductLines</name>
    <message>
        <source> by Hollowick</source>
        <extracomment>Follows &quot;Lumbra 2.51&quot; (or &quot;Lumbra&quot;) in the About and rules dialogs; Hollowick is the maker&apos;s name and stays as it is.</extracomment>
        <translation> di Hollowick</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <extracomment>The makers&apos; e-mail address follows.</extracomment>
        <translation>e-mail: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Sito di Lumbra: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Errore nel caricamento di una partita registrata</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere la partita registrata «%1».</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>La partita registrata «%1» proviene da una versione più recente di Lumbra. Aggiorna Lumbra per guardarla.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>La partita registrata «%1» è danneggiata e non si può guardare.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>selezione: %1</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 arriva in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>%n pallina rimossa, %1</numerusform>
            <numerusform>%n palline rimosse, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>nuove palline: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Spoken. %1 the ball, %2 its square.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Spoken, between the new balls.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>impossible move: no free path for the %1 to %2</source>
        <extracomment>Spoken. %1 the ball, %2 the empty square it cannot reach.</extracomment>
        <translation>mossa impossibile: nessun percorso libero verso %2 per %1</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>partita finita, %n punto</numerusform>
            <numerusform>partita finita, %n punti</numerusform>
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
        <translation>punteggio: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>prossime: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>modalità normale</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>modalità difficile</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>I tasti freccia si spostano tra le caselle; Spazio o Invio prende una pallina e la manda su una casella vuota. S dice il punteggio, N le prossime palline, M la modalità di gioco.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Partita finita</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>La partita è finita. Punteggio finale: %n punto. %1</numerusform>
            <numerusform>La partita è finita. Punteggio finale: %n punti. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>Vale un posto nell&apos;albo d&apos;oro.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>Non basta per entrare nell&apos;albo d&apos;oro.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Riproduzione di una partita registrata; Esc la interrompe</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Visione interrotta; la tua partita continua</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>La partita guardata finisce con %n punto; la tua partita continua</numerusform>
            <numerusform>La partita guardata finisce con %n punti; la tua partita continua</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>La partita registrata è finita; la tua partita continua</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Errore nel caricamento delle risorse</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Sembra che manchi il file di risorse «lrestd.lrg». Reinstalla Lumbra.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Sembra che manchi il file di risorse «lreslo.lgr». 
 Reinstalla Lumbra.</translation>
    </message>
</context>
</TS>
