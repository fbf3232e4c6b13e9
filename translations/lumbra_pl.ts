<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>O programie Lumbra</translation>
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
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>Gra toczy się dalej...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>Ostatnia gra została wczytana automatycznie. Możesz to wyłączyć</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>w menu „Ustawienia”, opcja „Autozapis gry”.</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>nie pokazuj więcej</translation>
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
        <translation>plansza</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>dynamit</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>kula ze znakiem zapytania</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>czerwona kula</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zielona kula</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>niebieska kula</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>żółta kula</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>jasnoniebieska kula</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>czarna kula</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>fioletowa kula</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>kamień</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, zaznaczone</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, osiągalne</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, nieosiągalne</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>Uwaga! Przeczytaj uważnie!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>Windows działa obecnie w trybie 256 kolorów lub mniej.
Lumbra będzie działać, ale wyglądałaby DUŻO LEPIEJ przy większej
głębi kolorów. ZDECYDOWANIE ZALECAMY przełączenie na High lub
True Color i ponowne uruchomienie Lumbry. W trybie 256 kolorów
ekran będzie od czasu do czasu migotał.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>Nie ostrzegaj więcej</translation>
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
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Aby zmienić tryb gry, trzeba zacząć nową grę.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>Czy na pewno tego chcesz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Error... sorry...</source>
        <extracomment>Caption of the message shown when a picture of the graphics library cannot be shown.</extracomment>
        <translation>Błąd... przepraszamy...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>Wystąpił błąd nr 1. Powiadom autora gry.</translation>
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
        <translation>Błąd zapisu najlepszych wyników</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>Nie udało się zapisać galerii sław w ustawieniach. Twój wpis zostaje na liście, a Lumbra spróbuje ponownie przy zamykaniu.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>Nie udało się zapisać galerii sław w ustawieniach, więc następnym razem zabraknie najnowszych wpisów.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Najlepsze wyniki – tryb zwykły</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Najlepsze wyniki – tryb trudny</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Wyniki lokalne:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Wyniki w internecie:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Najlepsze wyniki w internecie</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Najlepsze wyniki z oficjalnej strony
Lumbry możesz wczytać do tego okna,
po prostu naciskając przycisk poniżej.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Pokaż wyniki ze strony</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>Pokaż wyniki ze strony!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>Wyślij moje wyniki na stronę!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Twój wynik został wysłany</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>Wynik powinien pojawić się na stronie w ciągu kilku dni</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>Nie udało się zapisać listy wysłanych wyników, więc po ponownym uruchomieniu Lumbra może znów zaproponować ich wysłanie.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Te wyniki zostały już wysłane przez inną kopię Lumbry działającą w tym samym czasie.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Błąd wysyłania najlepszych wyników</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Sprawdź połączenie z internetem</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>Serwer pocztowy nie przyjmie adresu e-mail z literami spoza zakresu A–Z przed znakiem „@”. Wyślij wynik z innego adresu.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>Nie udało się odczytać strony z wynikami.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Nie udało się pobrać wyników. Sprawdź
połączenie z internetem i spróbuj ponownie.
Jeśli to nie pomoże, uruchom Lumbrę
ponownie po połączeniu z siecią.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Jak grać w Lumbrę</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>Pokaż instrukcję HTML</translation>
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
        <translation>To tylko krótka instrukcja na początek. Dokładniejsze wprowadzenie
znajdziesz w pliku Manual.htm w głównym katalogu Lumbry. Możesz też
po prostu nacisnąć przycisk poniżej.

ZASADY:

Lumbra to gra planszowa dla jednego gracza, w której liczy się wynik,
przeznaczona dla Windows 95, Windows NT 4.0 lub nowszych.

Celem gry jest ustawienie więcej niż czterech kul tego samego koloru
w jednej linii poziomej, pionowej lub ukośnej. Wtedy kule znikają,
a ty zdobywasz punkty. Swój najlepszy wynik możesz nawet wysłać
na stronę internetową Lumbry.

Aby przesunąć kulę, wskaż ją i kliknij, a potem wskaż i kliknij
pole docelowe.

W każdej rundzie, w której nie ułożysz linii z więcej niż czterech kul,
pojawiają się trzy nowe kule, więc plansza szybko się zapełnia. Linia
z więcej niż pięciu kul daje więcej punktów, ale to ryzykowne: jeśli
nowa kula (na nieszczęście) pojawi się w niefortunnym miejscu, możesz
nie zdołać dokończyć linii.

Po pewnym czasie (zależnie od umiejętności i szczęścia) plansza zapełnia
się tak, że sensowne ruchy stają się prawie niemożliwe. Gra kończy się,
gdy plansza jest całkiem zapełniona.

W trybie zwykłym liczba dokładanych kul się zmienia. Gdy plansza jest
prawie pełna, dochodzą tylko 2 kule, a gdy jest prawie pusta – 3 kule.
W trybie trudnym tej zasady nie ma.

Przy 50 punktach dochodzi 1 dodatkowa kula, przy 100 punktach
2 dodatkowe kule, przy 150 punktach 3 i tak dalej. Przy 1000 punktach
trzeba przetrwać dodatkowy zrzut 20 kul. Kule te pojawiają się jednak
dopiero po twoim następnym ruchu, który nie tworzy linii z pięciu lub
więcej kul.
W ten sposób gra staje się coraz trudniejsza, w miarę jak grasz lepiej.

Więcej szczegółów (także o jokerach i laskach dynamitu) oraz kilka
wskazówek strategicznych znajdziesz w instrukcji HTML dołączonej do gry.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Nie wczytano biblioteki graficznej</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>Pliku „%1” nie można odczytać jako biblioteki graficznej Lumbry (binarnego pliku zasobów Qt utworzonego poleceniem rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>W bibliotece graficznej „%1” brakuje obrazka „%2”.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>W bibliotece graficznej „%1” obrazek „%2” jest uszkodzony.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>W bibliotece graficznej „%1” obrazek „%2” ma %3 pikseli zamiast %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>Plik „%1” nie jest biblioteką graficzną Lumbry.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>Biblioteka graficzna „%1” jest uszkodzona (ucięta).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>Biblioteka graficzna „%1” jest uszkodzona.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać biblioteki graficznej „%1”.</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Wczytywanie dodatkowych bibliotek graficznych</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>Lumbra ma standardowo dwie biblioteki graficzne: kolorowe kule dla trybu
True Color i trybu 256 kolorów. Jeśli Windows używa więcej niż 256 kolorów,
możesz też pobrać dodatkowe biblioteki graficzne i dźwiękowe ze strony
internetowej gry. Jeśli masz już pobraną bibliotekę, po prostu kontynuuj.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>Mam bibliotekę – dalej</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>przejdź na stronę gry</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>Za mała głębia kolorów!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>Windows działa obecnie tylko w trybie 256 kolorów lub mniej. Przed wczytaniem dodatku graficznego przełącz na większą głębię kolorów.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Najlepsze &amp;wyniki</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>&amp;Trudny tryb gry</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Szybkość animacji</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalna</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybka</translation>
    </message>
    <message>
        <source>L&amp;ightning</source>
        <translation>&amp;Błyskawiczna</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Standardowy kursor myszy</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Autozapis gry</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>&amp;Wyłącz dźwięk</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>Wczytaj &amp;dodatkową grafikę</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>&amp;O programie Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>&amp;Obejrzyj zapis gry...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Obejrzyj grę z &amp;galerii sław</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item of the submenu &quot;Watch a Hall-of-Fame Game&quot;: %1 &quot;Regular&quot; or &quot;Difficult&quot;, %2 the entry&apos;s line of the hall of fame (&quot;1. 900 Rita&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Regular</source>
        <extracomment>The hall of fame of the regular game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>The hall of fame of the difficult game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>No hall-of-fame game has a record yet</source>
        <extracomment>The greyed item of the submenu &quot;Watch a Hall-of-Fame Game&quot; when it has nothing to list.</extracomment>
        <translation>Żadna gra z galerii sław nie ma jeszcze zapisu</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>Za&amp;trzymaj oglądanie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>Plik zasobów Lumbry (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Zapis gry Lumbra (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Obejrzyj zapis gry</translation>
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
        <translation>Podaj imię i nazwisko albo pseudonim</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>Gratulacje! Trafiasz do galerii sław!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Podaj imię i nazwisko...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Wysyłanie wyników do internetu</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>Lumbra potrzebuje kilku dodatkowych informacji,</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>aby wysłać twoje wyniki</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>Twój adres e-mail?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>Skąd jesteś (kraj)?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Adres e-mail składa się z nazwy, znaku „@” i domeny, np. nazwa@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>Część przed „@” nie może zawierać spacji, nawiasów, cudzysłowów ani dwóch kropek z rzędu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>„%1” po znaku „@” nie jest domeną, do której można wysłać pocztę.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>Adres jest dłuższy, niż pozwala poczta e-mail.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Wpisz kraj w jednym wierszu, najwyżej %n znak.</numerusform>
            <numerusform>Wpisz kraj w jednym wierszu, najwyżej %n znaki.</numerusform>
            <numerusform>Wpisz kraj w jednym wierszu, najwyżej %n znaków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductLines</name>
    <message>
        <source> by Hollowick</source>
        <extracomment>Follows &quot;Lumbra 2.51&quot; (or &quot;Lumbra&quot;) in the About and rules dialogs; Hollowick is the maker&apos;s name and stays as it is.</extracomment>
        <translation> autorstwa Hollowick</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <extracomment>The makers&apos; e-mail address follows.</extracomment>
        <translation>e-mail: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Strona Lumbry: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Błąd podczas wczytywania zapisu gry</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać zapisu gry „%1”.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>Zapis gry „%1” pochodzi z nowszej wersji programu Lumbra. Zaktualizuj program Lumbra, aby go obejrzeć.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>Zapis gry „%1” jest uszkodzony i nie można go obejrzeć.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>wybrano: %1</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 – koniec ruchu: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>usunięto %n kulę, %1</numerusform>
            <numerusform>usunięto %n kule, %1</numerusform>
            <numerusform>usunięto %n kul, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>nowe kule: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Spoken. %1 the ball, %2 its square.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Spoken, between the new balls.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>impossible move: no free path for the %1 to %2</source>
        <extracomment>Spoken. %1 the ball, %2 the empty square it cannot reach.</extracomment>
        <translation>ruch niemożliwy: %1 nie ma wolnej drogi na pole: %2</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>koniec gry, %n punkt</numerusform>
            <numerusform>koniec gry, %n punkty</numerusform>
            <numerusform>koniec gry, %n punktów</numerusform>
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
        <translation>wynik: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>następne: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>tryb zwykły</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>tryb trudny</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>Klawisze strzałek przenoszą między polami; spacja lub Enter podnosi kulę i wysyła ją na puste pole. S podaje wynik, N następne kule, M tryb gry.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Koniec gry</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>Koniec gry. Twój wynik końcowy: %n punkt. %1</numerusform>
            <numerusform>Koniec gry. Twój wynik końcowy: %n punkty. %1</numerusform>
            <numerusform>Koniec gry. Twój wynik końcowy: %n punktów. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>Wynik trafia do galerii sław.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>Wynik nie trafia do galerii sław.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Odtwarzanie zapisu gry; Esc je zatrzymuje</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Oglądanie zatrzymane; twoja gra toczy się dalej</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>Oglądana gra zakończona: %n punkt; twoja gra toczy się dalej</numerusform>
            <numerusform>Oglądana gra zakończona: %n punkty; twoja gra toczy się dalej</numerusform>
            <numerusform>Oglądana gra zakończona: %n punktów; twoja gra toczy się dalej</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>Zapis gry się skończył; twoja gra toczy się dalej</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Błąd wczytywania zasobów</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Wygląda na to, że brakuje pliku zasobów „lrestd.lrg”. Zainstaluj Lumbrę ponownie.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Wygląda na to, że brakuje pliku zasobów „lreslo.lgr”. 
 Zainstaluj Lumbrę ponownie.</translation>
    </message>
</context>
</TS>
