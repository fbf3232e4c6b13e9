<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>О программе Lumbra</translation>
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
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>Игра продолжается...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>Последняя игра загружена автоматически. Это можно</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>отключить: «Настройки» → «Автосохранение игры».</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>больше не показывать</translation>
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
        <translation>игровое поле</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>джокер</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>динамит</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>шар-вопрос</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>красный шар</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелёный шар</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>синий шар</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жёлтый шар</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>голубой шар</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>чёрный шар</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>фиолетовый шар</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>камень</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, выбран</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, доступна</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, недоступна</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>Внимание! Прочтите внимательно!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>Сейчас Windows работает в режиме 256 цветов или меньше.
Lumbra будет работать, но с большим числом цветов
выглядит НАМНОГО ЛУЧШЕ. НАСТОЯТЕЛЬНО РЕКОМЕНДУЕМ
перейти на High Color или True Color и перезапустить Lumbra.
В режиме 256 цветов экран будет время от времени мигать.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>Не предупреждать</translation>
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
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Чтобы сменить режим, игру нужно начать заново.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>Вы действительно этого хотите?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Error... sorry...</source>
        <extracomment>Caption of the message shown when a picture of the graphics library cannot be shown.</extracomment>
        <translation>Ошибка... извините...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>Произошла ошибка № 1. Сообщите автору игры.</translation>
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
        <translation>Ошибка при сохранении рекордов</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>Не удалось записать зал славы в настройки. Ваша запись остаётся в списке, и Lumbra попробует ещё раз при закрытии.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>Не удалось записать зал славы в настройки, поэтому в следующий раз самых новых записей в нём не будет.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Рекорды: обычный режим</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Рекорды: сложный режим</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Локальные рекорды:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Рекорды в интернете:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Рекорды в интернете</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Рекорды с официального сайта Lumbra
можно загрузить в это окно, просто
нажав кнопку ниже.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Показать рекорды с сайта</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>Показать рекорды с сайта!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>Отправить мои рекорды на сайт!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Ваш рекорд успешно отправлен</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>Рекорд появится на сайте в течение нескольких дней</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>Не удалось сохранить список отправленных рекордов, поэтому после перезапуска Lumbra может снова предложить их отправить.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Эти рекорды уже отправила другая копия Lumbra, запущенная одновременно.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Ошибка при отправке рекордов</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Проверьте подключение к интернету</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>Почтовый сервер не принимает адрес, в котором перед «@» есть буквы, кроме A–Z. Укажите другой адрес.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>Не удалось прочитать страницу рекордов.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Не удалось получить рекорды. Проверьте
подключение к сети и попробуйте снова.
Если не поможет, возможно, придётся
перезапустить Lumbra после подключения.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Как играть в Lumbra</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>Открыть HTML-руководство</translation>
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
        <translation>Это лишь краткое руководство для начала. Подробнее об игре
рассказано в файле Manual.htm в главной папке Lumbra, или просто
нажмите кнопку ниже.

ПРАВИЛА:

Lumbra — настольная игра для одного игрока на лучший счёт.
Работает в Windows 95, Windows NT 4.0 и новее.

Цель игры — выстроить больше четырёх шаров одного цвета в одну
горизонтальную, вертикальную или диагональную линию: тогда они
исчезают и приносят очки. Свой рекорд можно даже отправить
на сайт Lumbra.

Чтобы передвинуть шар, наведите на него указатель и щёлкните,
затем наведите указатель на нужную клетку и щёлкните ещё раз.

В каждом раунде, где вам не удалось собрать линию больше чем
из четырёх шаров, появляются три новых шара, так что поле быстро
заполняется. Линия больше чем из пяти шаров приносит больше очков,
но это рискованно: если (по невезению) новый шар появится
в неудачном месте, линию, возможно, не удастся достроить.

Через какое-то время (в зависимости от мастерства и удачи) поле
заполняется так, что полезных ходов почти не остаётся. Игра
окончена, когда поле заполнено целиком.

В обычном режиме число добавляемых шаров меняется. Если поле
почти заполнено, добавляются только 2 шара, если почти пусто — 3.
В сложном режиме такого правила нет.

При 50 очках добавляется 1 дополнительный шар, при 100 очках —
2 дополнительных шара, при 150 — 3 и так далее. При 1000 очках
пришлось бы пережить дополнительные 20 шаров. Но эти шары
появляются только после вашего следующего хода, который
не собрал линию из пяти или более шаров.
Так игра постепенно усложняется по мере того, как вы играете лучше.

Подробности (в том числе о джокерах и динамитных шашках) и советы
по стратегии — в HTML-руководстве, которое прилагается к игре.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Графическая библиотека не загружена</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>Файл «%1» не удаётся прочитать как графическую библиотеку Lumbra (двоичный файл ресурсов Qt, созданный командой rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>В графической библиотеке «%1» нет изображения «%2».</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>В графической библиотеке «%1» повреждено изображение «%2».</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>В графической библиотеке «%1» изображение «%2» имеет размер %3 пикселей вместо %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>Файл «%1» не является графической библиотекой Lumbra.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>Графическая библиотека «%1» повреждена (обрезана).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>Графическая библиотека «%1» повреждена.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать графическую библиотеку «%1».</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Загрузка дополнительных графических библиотек</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>В комплекте Lumbra две графические библиотеки: цветные шары
для True Color и для 256 цветов. Если Windows работает с более чем
256 цветами, с сайта игры можно скачать дополнительные библиотеки
графики и звуков. Если библиотека уже скачана, просто продолжайте.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>Библиотека есть – дальше</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>открыть сайт игры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>Недостаточная глубина цвета!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>Сейчас Windows работает только с 256 цветами или меньше. Прежде чем загружать графическое дополнение, переключитесь на большую глубину цвета.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>&amp;Сложный режим</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>Скорость &amp;анимации</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычная</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Быстрая</translation>
    </message>
    <message>
        <source>L&amp;ightning</source>
        <translation>&amp;Молниеносная</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Стандартный указатель мыши</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Автосохранение игры</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>&amp;Выключить звук</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>&amp;Загрузить дополнительную графику</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Полный экран</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>&amp;О программе Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>&amp;Смотреть запись игры...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Смотреть игру из &amp;зала славы</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item of the submenu &quot;Watch a Hall-of-Fame Game&quot;: %1 &quot;Regular&quot; or &quot;Difficult&quot;, %2 the entry&apos;s line of the hall of fame (&quot;1. 900 Rita&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Regular</source>
        <extracomment>The hall of fame of the regular game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>The hall of fame of the difficult game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>No hall-of-fame game has a record yet</source>
        <extracomment>The greyed item of the submenu &quot;Watch a Hall-of-Fame Game&quot; when it has nothing to list.</extracomment>
        <translation>Ни у одной игры из зала славы пока нет записи</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>&amp;Остановить просмотр</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>Файл ресурсов Lumbra (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Запись игры Lumbra (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Смотреть запись игры</translation>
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
        <translation>Введите полное имя или псевдоним</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>Поздравляем! Вы попали в зал славы!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Введите ваше полное имя...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Отправка рекордов в интернет</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>Чтобы отправить ваши рекорды, Lumbra</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>нужны дополнительные сведения</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>Ваш адрес e-mail?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>Откуда вы (страна)?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Адрес e-mail состоит из имени, «@» и домена, например name@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>Часть до «@» не может содержать пробелы, скобки, кавычки или две точки подряд.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>«%1» после «@» — не домен, на который можно отправить почту.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>Адрес длиннее, чем допускает почта.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Введите страну в одну строку, не более %n символа.</numerusform>
            <numerusform>Введите страну в одну строку, не более %n символов.</numerusform>
            <numerusform>Введите страну в одну строку, не более %n символов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductLines</name>
    <message>
        <source> by Hollowick</source>
        <extracomment>Follows &quot;Lumbra 2.51&quot; (or &quot;Lumbra&quot;) in the About and rules dialogs; Hollowick is the maker&apos;s name and stays as it is.</extracomment>
        <translation> от Hollowick</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <extracomment>The makers&apos; e-mail address follows.</extracomment>
        <translation>e-mail: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Сайт Lumbra: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Ошибка при загрузке записи игры</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать запись игры «%1».</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>Запись игры «%1» сделана более новой версией Lumbra. Обновите Lumbra, чтобы её посмотреть.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>Запись игры «%1» повреждена, её нельзя посмотреть.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>%1 выбран</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 перемещён: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>убран %n шар, %1</numerusform>
            <numerusform>убрано %n шара, %1</numerusform>
            <numerusform>убрано %n шаров, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очка</numerusform>
            <numerusform>%n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>новые шары: %1</translation>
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
        <translation>ход невозможен: %1 — нет свободного пути до клетки %2</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>игра окончена, %n очко</numerusform>
            <numerusform>игра окончена, %n очка</numerusform>
            <numerusform>игра окончена, %n очков</numerusform>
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
        <translation>счёт: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>следующие: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>обычный режим</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>сложный режим</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>Стрелки — переход по клеткам; Пробел или Enter берёт шар и отправляет его на пустую клетку. S — счёт, N — следующие шары, M — режим игры.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Игра окончена</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>Игра окончена. Ваш итоговый счёт: %n очко. %1</numerusform>
            <numerusform>Игра окончена. Ваш итоговый счёт: %n очка. %1</numerusform>
            <numerusform>Игра окончена. Ваш итоговый счёт: %n очков. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>Результат попадает в зал славы.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>Результат не попадает в зал славы.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Идёт просмотр записи игры; Esc останавливает его</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Просмотр остановлен; ваша игра продолжается</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>Просмотренная игра окончена: %n очко; ваша игра продолжается</numerusform>
            <numerusform>Просмотренная игра окончена: %n очка; ваша игра продолжается</numerusform>
            <numerusform>Просмотренная игра окончена: %n очков; ваша игра продолжается</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>Запись игры закончилась; ваша игра продолжается</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Ошибка загрузки ресурсов</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Похоже, файл ресурсов «lrestd.lrg» отсутствует. Переустановите Lumbra.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Похоже, файл ресурсов «lreslo.lgr» отсутствует. 
 Переустановите Lumbra.</translation>
    </message>
</context>
</TS>
