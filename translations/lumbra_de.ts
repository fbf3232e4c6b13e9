<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>Über Lumbra</translation>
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
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>Das Spiel geht weiter...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>Ihr letztes Spiel wurde automatisch geladen. Sie können das unter</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>„Einstellungen“, „Spiel automatisch speichern“ abschalten.</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>nicht mehr anzeigen</translation>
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
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>Dynamit</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>Fragezeichenkugel</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>rote Kugel</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>grüne Kugel</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gelbe Kugel</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>hellblaue Kugel</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>schwarze Kugel</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>lila Kugel</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, ausgewählt</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, erreichbar</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>Achtung! Bitte genau lesen!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>Windows läuft zurzeit mit 256 Farben oder weniger. Lumbra
läuft auch so, würde aber mit mehr Farben VIEL BESSER
aussehen. Es wird DRINGEND EMPFOHLEN, auf High Color oder
True Color umzuschalten und Lumbra neu zu starten. Bei 256
Farben flackert der Bildschirm hin und wieder.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>Nie wieder warnen</translation>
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
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Um den Spielmodus zu wechseln, muss das Spiel neu beginnen.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Error... sorry...</source>
        <extracomment>Caption of the message shown when a picture of the graphics library cannot be shown.</extracomment>
        <translation>Fehler... Entschuldigung...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>Fehler Nr. 1 ist aufgetreten. Bitte benachrichtigen Sie den Autor des Spiels.</translation>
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
        <translation>Fehler beim Speichern der Bestenliste</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>Lumbra konnte die Ruhmeshalle nicht in Ihre Einstellungen schreiben. Ihr Eintrag bleibt in der Liste, und Lumbra versucht es beim Beenden noch einmal.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>Lumbra konnte die Ruhmeshalle nicht in Ihre Einstellungen schreiben, deshalb fehlen beim nächsten Mal die neuesten Einträge.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Bestenliste – normaler Spielmodus</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Bestenliste – schwieriger Spielmodus</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Lokale Bestenliste:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Internet-Bestenliste:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Internet-Bestenliste</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Sie können die Bestenliste der offiziellen
Lumbra-Website in dieses Fenster laden:
Drücken Sie einfach unten auf den Knopf. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Bestenliste der Website anzeigen</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>Bestenliste der Website anzeigen!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>Meine Punkte einsenden!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Ihre Punkte wurden erfolgreich eingesendet</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>Die Punkte sollten in wenigen Tagen auf der Website stehen</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>Lumbra konnte seine Liste der eingesendeten Punkte nicht speichern, daher bietet es diese Punkte nach einem Neustart vielleicht noch einmal an.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Diese Punkte wurden bereits von einem anderen Lumbra eingesendet, das zur selben Zeit läuft.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Fehler beim Einsenden der Punkte</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Bitte prüfen Sie Ihre Internetverbindung</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>Das Mail-Relay nimmt keine E-Mail-Adresse mit anderen Buchstaben als A bis Z vor dem „@“ an. Bitte senden Sie mit einer anderen Adresse ein.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>Die Bestenlisten-Seite ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Die Bestenliste ließ sich nicht abrufen.
Bitte prüfen Sie Ihre Internetverbindung
und versuchen Sie es erneut. Hilft das
nicht, starten Sie Lumbra online neu.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Spielanleitung für Lumbra</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>HTML-Handbuch anzeigen</translation>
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
        <translation>Dies ist nur eine kurze Anleitung für den Einstieg. Eine ausführlichere
Einführung finden Sie in der Datei Manual.htm im Lumbra-Hauptordner,
oder drücken Sie einfach unten auf den Knopf.

REGELN:

Lumbra ist ein Brettspiel für eine Person, bei dem es um Bestleistungen
geht, für Windows 95, Windows NT 4.0 oder neuer. 

Ziel ist es, mehr als vier Kugeln derselben Farbe in eine waagerechte,
senkrechte oder diagonale Reihe zu bringen. Dann verschwinden sie, und
Sie bekommen Punkte. Sie können Ihre Punkte sogar auf der
Lumbra-Website einsenden.

Um eine Kugel zu ziehen, klicken Sie sie an und klicken dann auf das
Zielfeld.

In jeder Runde, in der Sie nicht mehr als vier Kugeln in eine Reihe
bringen, erscheinen drei neue Kugeln, daher füllt sich das Spielfeld
schnell. Mehr als fünf Kugeln in einer Reihe bringen mehr Punkte, sind
aber riskant: Erscheint (mit etwas Pech) eine neue Kugel an einer
ungünstigen Stelle, können Sie die Reihe vielleicht nicht vollenden.

Nach einiger Zeit (je nach Können und Glück) ist das Spielfeld so
voll, dass kaum noch sinnvolle Züge möglich sind. Das Spiel ist vorbei,
wenn das Spielfeld ganz voll ist.

Im normalen Spielmodus ist die Zahl der neuen Kugeln unterschiedlich:
Ist das Spielfeld fast voll, kommen nur 2 Kugeln hinzu, ist es fast
leer, kommen 3. Im schwierigen Spielmodus gibt es das nicht. 

Bei 50 Punkten kommt 1 Zusatzkugel hinzu. Bei 100 Punkten erscheinen
2 Zusatzkugeln, bei 150 Punkten 3 und so weiter. Bei 1000 Punkten
müssten Sie einen Nachschub von 20 Zusatzkugeln überstehen. Diese
Kugeln erscheinen allerdings erst nach Ihrem nächsten Zug, der keine
Reihe aus fünf oder mehr Kugeln vollendet. 
So wird das Spiel nach und nach schwerer, je besser Sie werden.

Weitere Einzelheiten (auch zu den Jokern und Dynamitstangen) und
einige Tipps zur Strategie finden Sie im HTML-Handbuch, das dem Spiel
beiliegt.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Grafikbibliothek nicht geladen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>Die Datei „%1“ lässt sich nicht als Lumbra-Grafikbibliothek lesen (eine binäre Qt-Ressourcendatei, erstellt mit rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>Der Grafikbibliothek „%1“ fehlt das Bild „%2“.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>In der Grafikbibliothek „%1“ ist das Bild „%2“ beschädigt.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>In der Grafikbibliothek „%1“ hat das Bild „%2“ %3 Pixel statt %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>Die Datei „%1“ ist keine Lumbra-Grafikbibliothek.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>Die Grafikbibliothek „%1“ ist beschädigt (abgeschnitten).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>Die Grafikbibliothek „%1“ ist beschädigt.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>Die Grafikbibliothek „%1“ lässt sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Zusätzliche Grafikbibliotheken laden</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>Lumbra bringt zwei Grafikbibliotheken mit: farbige Kugeln für True Color 
und für 256 Farben. Läuft Windows mit mehr als 256 Farben, können Sie
von der Website des Spiels weitere Grafik- und Tonbibliotheken laden.
Haben Sie schon eine Bibliothek heruntergeladen, fahren Sie einfach fort.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>Bibliothek vorhanden – weiter</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>zur Website des Spiels</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>Farbtiefe zu gering!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>Windows läuft zurzeit mit nur 256 Farben oder weniger. Bitte stellen Sie eine höhere Farbtiefe ein, bevor Sie zusätzliche Grafiken laden.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Bestenliste &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>&amp;Schwieriger Spielmodus</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Animationstempo</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>L&amp;ightning</source>
        <translation>&amp;Blitzschnell</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Standard-Mauszeiger verwenden</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Spiel automatisch speichern</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>&amp;Ton ausschalten</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>&amp;Zusätzliche Grafiken laden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>Ü&amp;ber Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>Spielaufzeichnung an&amp;sehen...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Spiel aus der &amp;Ruhmeshalle ansehen</translation>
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
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>No hall-of-fame game has a record yet</source>
        <extracomment>The greyed item of the submenu &quot;Watch a Hall-of-Fame Game&quot; when it has nothing to list.</extracomment>
        <translation>Noch kein Spiel der Ruhmeshalle hat eine Aufzeichnung</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>Ansehen b&amp;eenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>Lumbra-Ressourcendatei (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Lumbra-Spielaufzeichnung (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Spielaufzeichnung ansehen</translation>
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
        <translation>Bitte vollen Namen oder Spitznamen eingeben</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>Herzlichen Glückwunsch! Sie sind in der Ruhmeshalle!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Bitte geben Sie Ihren vollen Namen ein...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Ihre Punkte im Internet einsenden</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>Lumbra braucht noch einige Angaben, um Ihre</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>Punkte einzusenden</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>Wie lautet Ihre E-Mail-Adresse?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>Woher kommen Sie (Land)?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Eine E-Mail-Adresse braucht einen Namen, „@“ und eine Domain, wie in name@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>Der Teil vor „@“ darf keine Leerzeichen, Klammern, Anführungszeichen und keine zwei Punkte hintereinander enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>„%1“ nach „@“ ist keine Domain, an die eine Mail gehen kann.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>Die Adresse ist länger, als eine Mail erlaubt.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Bitte geben Sie Ihr Land in einer Zeile ein, mit höchstens %n Zeichen.</numerusform>
            <numerusform>Bitte geben Sie Ihr Land in einer Zeile ein, mit höchstens %n Zeichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductLines</name>
    <message>
        <source> by Hollowick</source>
        <extracomment>Follows &quot;Lumbra 2.51&quot; (or &quot;Lumbra&quot;) in the About and rules dialogs; Hollowick is the maker&apos;s name and stays as it is.</extracomment>
        <translation> von Hollowick</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <extracomment>The makers&apos; e-mail address follows.</extracomment>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Lumbra-Website: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Fehler beim Laden einer Spielaufzeichnung</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>Die Spielaufzeichnung „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>Die Spielaufzeichnung „%1“ stammt von einer neueren Version von Lumbra. Bitte aktualisieren Sie Lumbra, um sie anzusehen.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>Die Spielaufzeichnung „%1“ ist beschädigt und kann nicht angesehen werden.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 erreicht %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>%n Kugel entfernt, %1</numerusform>
            <numerusform>%n Kugeln entfernt, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>neue Kugeln: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Spoken. %1 the ball, %2 its square.</extracomment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Spoken, between the new balls.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>impossible move: no free path for the %1 to %2</source>
        <extracomment>Spoken. %1 the ball, %2 the empty square it cannot reach.</extracomment>
        <translation>unmöglicher Zug: %1 findet keinen freien Weg nach %2</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>Spiel vorbei, %n Punkt</numerusform>
            <numerusform>Spiel vorbei, %n Punkte</numerusform>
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
        <translation>Punktestand: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>als Nächstes: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>normaler Spielmodus</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>schwieriger Spielmodus</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>Mit den Pfeiltasten geht es über die Felder; Leertaste oder Eingabe nimmt eine Kugel auf und schickt sie auf ein leeres Feld. S nennt den Punktestand, N die nächsten Kugeln, M den Spielmodus.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Spiel vorbei</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>Das Spiel ist vorbei. Ihr Endstand: %n Punkt. %1</numerusform>
            <numerusform>Das Spiel ist vorbei. Ihr Endstand: %n Punkte. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>Er reicht für einen Platz in der Ruhmeshalle.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>Er reicht nicht für die Ruhmeshalle.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Eine Spielaufzeichnung wird gezeigt; Esc beendet sie</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Ansehen beendet; Ihr Spiel geht weiter</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>Das angesehene Spiel endet mit %n Punkt; Ihr Spiel geht weiter</numerusform>
            <numerusform>Das angesehene Spiel endet mit %n Punkten; Ihr Spiel geht weiter</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>Die Spielaufzeichnung ist zu Ende; Ihr Spiel geht weiter</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Fehler beim Laden der Ressourcen</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Ihre Ressourcendatei „lrestd.lrg“ scheint zu fehlen. Bitte installieren Sie Lumbra neu.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Ihre Ressourcendatei „lreslo.lgr“ scheint zu fehlen. 
 Bitte installieren Sie Lumbra neu.</translation>
    </message>
</context>
</TS>
