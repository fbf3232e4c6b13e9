<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>Over Lumbra</translation>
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
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>Het spel gaat verder...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>Je laatste spel is automatisch geladen. Je kunt dit uitzetten</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>via &quot;Instellingen&quot; → &quot;Automatisch opslaan&quot;.</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>niet meer melden</translation>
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
        <translation>speelbord</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>dynamiet</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>vraagtekenbal</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>rode bal</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>groene bal</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blauwe bal</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gele bal</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>lichtblauwe bal</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>zwarte bal</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>paarse bal</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>steen</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, geselecteerd</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, bereikbaar</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, onbereikbaar</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>Let op! Lees dit goed!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>Je gebruikt Windows op dit moment met 256 kleuren of minder.
Lumbra werkt zo ook, maar ziet er met meer kleuren VEEL BETER
uit. We RADEN je STERK AAN om over te schakelen naar High of
True Color en Lumbra opnieuw te starten. Speel je met 256 kleuren,
dan knippert het scherm af en toe.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>Nooit meer waarschuwen</translation>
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
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Voor een andere spelmodus moet je een nieuw spel beginnen.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>Wil je dat echt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Error... sorry...</source>
        <extracomment>Caption of the message shown when a picture of the graphics library cannot be shown.</extracomment>
        <translation>Fout... sorry...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>Fout #1 opgetreden. Meld dit aan de maker van het spel.</translation>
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
        <translation>Fout bij het opslaan van de topscores</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>Lumbra kon de eregalerij niet in je instellingen opslaan. Je vermelding blijft in de lijst staan, en Lumbra probeert het opnieuw bij het afsluiten.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>Lumbra kon de eregalerij niet in je instellingen opslaan, dus de nieuwste vermeldingen ontbreken de volgende keer.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Topscores normale spelmodus</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Topscores moeilijke spelmodus</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Lokale topscores:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Internet-topscores:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Eregalerij</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Internet-topscores</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Je kunt de topscores van de officiële
website van Lumbra in dit venster laden
door op de knop hieronder te drukken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Topscores van de website tonen</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>Topscores van de website tonen!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>Mijn topscores insturen!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Je score is ingestuurd</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>De score staat binnen een paar dagen op de website</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>Lumbra kon de lijst met ingestuurde scores niet opslaan, dus na een herstart kan Lumbra deze scores opnieuw aanbieden.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Deze scores zijn al ingestuurd door een andere Lumbra die tegelijk draait.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Fout bij het insturen van de topscores</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Controleer je internetverbinding</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>De mailserver accepteert geen e-mailadres met andere letters dan A tot Z vóór de &quot;@&quot;. Gebruik een ander adres om in te sturen.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>De topscorepagina kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Ophalen van de topscores mislukt. Controleer
je internetverbinding en probeer het opnieuw.
Helpt dat niet, dan moet je Lumbra misschien
opnieuw starten als je online bent.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Spelregels van Lumbra</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>Toon de HTML-handleiding</translation>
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
        <translation>Dit is maar een korte handleiding om je op weg te helpen. Een uitgebreidere
inleiding vind je in Manual.htm in de hoofdmap van Lumbra, of druk
gewoon op de knop hieronder.

SPELREGELS:

Lumbra is een bordspel voor één speler waarin het om de hoogste score
draait. Het werkt onder Windows 95, Windows NT 4.0 of hoger.

Het doel is om meer dan vier ballen van dezelfde kleur op één horizontale,
verticale of diagonale rij te zetten. Ze verdwijnen dan en je krijgt
punten. Je kunt je topscore zelfs insturen naar de website van Lumbra.

Om een bal te verplaatsen, wijs je hem aan en klik je erop. Daarna wijs
je het doelvakje aan en klik je daarop.

Elke beurt waarin je geen rij van meer dan vier ballen maakt, verschijnen
er drie nieuwe ballen, dus het bord raakt snel vol. Een rij van meer dan
vijf ballen levert meer punten op, maar is riskant. Misschien kun je de
rij niet afmaken als er (door pech) een nieuwe bal op een ongunstige
plek verschijnt.

Na een tijdje (afhankelijk van je speelvaardigheid en geluk) raakt het
bord zo vol dat er bijna geen zinvolle zetten meer mogelijk zijn. Het
spel is afgelopen als het bord helemaal vol is.

In de normale modus varieert het aantal ballen dat erbij komt. Is het
bord bijna vol, dan komen er maar 2 ballen bij; is het bijna leeg, dan 3.
De moeilijke modus kent deze regel niet.

Bij 50 punten komt er 1 extra bal bij. Bij 100 punten verschijnen er
2 extra ballen, bij 150 punten 3 extra ballen, enzovoort. Bij 1000 punten
moet je een extra lading van 20 ballen overleven. Deze ballen verschijnen
pas na je volgende zet die geen rij van vijf of meer ballen maakt.
Zo wordt het spel geleidelijk moeilijker naarmate je beter wordt.

Voor meer details (ook over de jokers en de dynamietstaven) en een paar
strategietips kun je de HTML-handleiding lezen die bij het spel hoort.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Grafische bibliotheek niet geladen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen als grafische bibliotheek van Lumbra (een binair Qt-resourcebestand, gemaakt met rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>In de grafische bibliotheek &quot;%1&quot; ontbreekt de afbeelding &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>In de grafische bibliotheek &quot;%1&quot; is de afbeelding &quot;%2&quot; beschadigd.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>In de grafische bibliotheek &quot;%1&quot; is de afbeelding &quot;%2&quot; %3 pixels in plaats van %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>Het bestand &quot;%1&quot; is geen grafische bibliotheek van Lumbra.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>De grafische bibliotheek &quot;%1&quot; is beschadigd (afgekapt).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>De grafische bibliotheek &quot;%1&quot; is beschadigd.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>De grafische bibliotheek &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Extra grafische bibliotheken laden</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>Lumbra heeft standaard twee grafische bibliotheken: gekleurde ballen voor
True Color en voor 256 kleuren. Gebruik je Windows met meer dan 256 kleuren,
dan kun je ook extra grafische en geluidsbibliotheken downloaden van
de website van het spel. Heb je al een bibliotheek, ga dan gewoon verder.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>Ik heb mijn bibliotheek – verder</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>naar de website</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>Kleurdiepte is te laag!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>Je gebruikt Windows op dit moment met maar 256 kleuren of minder. Schakel over naar een hogere kleurdiepte voordat je een grafische uitbreiding laadt.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>&amp;Topscores bekijken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>&amp;Moeilijke spelmodus</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Animatiesnelheid</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Snel</translation>
    </message>
    <message>
        <source>L&amp;ightning</source>
        <translation>&amp;Bliksemsnel</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Standaardmuisaanwijzer gebruiken</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Automatisch opslaan</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>&amp;Geluid uit</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>&amp;Extra graphics laden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>&amp;Over Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>&amp;Opgenomen spel bekijken...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Spel uit de &amp;eregalerij bekijken</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item of the submenu &quot;Watch a Hall-of-Fame Game&quot;: %1 &quot;Regular&quot; or &quot;Difficult&quot;, %2 the entry&apos;s line of the hall of fame (&quot;1. 900 Rita&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Regular</source>
        <extracomment>The hall of fame of the regular game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>The hall of fame of the difficult game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>No hall-of-fame game has a record yet</source>
        <extracomment>The greyed item of the submenu &quot;Watch a Hall-of-Fame Game&quot; when it has nothing to list.</extracomment>
        <translation>Nog geen spel in de eregalerij heeft een opname</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>Bekijken &amp;stoppen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>Lumbra-bronbestand (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Lumbra-spelopname (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Opgenomen spel bekijken</translation>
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
        <translation>Voer je volledige naam of een bijnaam in</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>Gefeliciteerd! Je staat in de eregalerij!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Voer je volledige naam in...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Je topscores insturen via internet</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>Lumbra heeft nog wat gegevens nodig om je</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>topscores in te sturen</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>Wat is je e-mailadres?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>Waar kom je vandaan (land)?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Een e-mailadres bestaat uit een naam, &quot;@&quot; en een domein, zoals naam@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>Het deel vóór de &quot;@&quot; mag geen spaties, haakjes, aanhalingstekens of twee punten achter elkaar bevatten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>&quot;%1&quot; na de &quot;@&quot; is geen domein waar een e-mail heen kan.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>Het adres is langer dan een e-mail toestaat.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Typ je land op één regel, in hoogstens %n teken.</numerusform>
            <numerusform>Typ je land op één regel, in hoogstens %n tekens.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductLines</name>
    <message>
        <source> by Hollowick</source>
        <extracomment>Follows &quot;Lumbra 2.51&quot; (or &quot;Lumbra&quot;) in the About and rules dialogs; Hollowick is the maker&apos;s name and stays as it is.</extracomment>
        <translation> van Hollowick</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <extracomment>The makers&apos; e-mail address follows.</extracomment>
        <translation>e-mail: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Lumbra-website: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Fout bij het laden van een spelopname</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>De spelopname &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>De spelopname &quot;%1&quot; komt van een nieuwere versie van Lumbra. Werk Lumbra bij om hem te bekijken.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>De spelopname &quot;%1&quot; is beschadigd en kan niet worden bekeken.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>%1 geselecteerd</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 aangekomen op %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>%n bal verwijderd, %1</numerusform>
            <numerusform>%n ballen verwijderd, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n punt</numerusform>
            <numerusform>%n punten</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>nieuwe ballen: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Spoken. %1 the ball, %2 its square.</extracomment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Spoken, between the new balls.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>impossible move: no free path for the %1 to %2</source>
        <extracomment>Spoken. %1 the ball, %2 the empty square it cannot reach.</extracomment>
        <translation>onmogelijke zet: geen vrije weg voor de %1 naar %2</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>spel afgelopen, %n punt</numerusform>
            <numerusform>spel afgelopen, %n punten</numerusform>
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
        <translation>score: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>volgende: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>normale spelmodus</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>moeilijke spelmodus</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>Met de pijltjestoetsen ga je over de vakjes; spatie of Enter pakt een bal op en stuurt hem naar een leeg vakje. S zegt de score, N de volgende ballen, M de spelmodus.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Game over</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>Het spel is afgelopen. Je eindscore: %n punt. %1</numerusform>
            <numerusform>Het spel is afgelopen. Je eindscore: %n punten. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>Deze score komt in de eregalerij.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>Deze score haalt de eregalerij niet.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Een spelopname wordt afgespeeld; Esc stopt hem</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Bekijken gestopt; je spel gaat verder</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>Het bekeken spel is afgelopen met %n punt; je spel gaat verder</numerusform>
            <numerusform>Het bekeken spel is afgelopen met %n punten; je spel gaat verder</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>De spelopname is afgelopen; je spel gaat verder</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Fout bij het laden van de bronbestanden</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Je bronbestand &quot;lrestd.lrg&quot; lijkt te ontbreken. Installeer Lumbra opnieuw.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Je bronbestand &quot;lreslo.lgr&quot; lijkt te ontbreken. 
 Installeer Lumbra opnieuw.</translation>
    </message>
</context>
</TS>
