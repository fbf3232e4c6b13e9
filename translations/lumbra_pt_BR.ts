<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>Sobre o Lumbra</translation>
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
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>O jogo continua...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>Seu último jogo foi carregado automaticamente. Você pode desligar</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>este recurso em &quot;Configurações&quot; → &quot;Salvamento automático&quot;.</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>não mostrar de novo</translation>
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
        <translation>tabuleiro</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>curinga</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>dinamite</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>bola de interrogação</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>bola vermelha</translation>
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
        <translation>bola amarela</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>bola azul-clara</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola preta</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola roxa</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>peça</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, selecionada</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, alcançável</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, fora de alcance</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>Atenção! Leia com cuidado!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>O Windows está usando no momento 256 cores ou menos.
O Lumbra funciona assim, mas ficaria MUITO MELHOR com mais
cores. É ALTAMENTE RECOMENDÁVEL mudar para High ou True Color
e reiniciar o Lumbra. Se você jogar no modo de 256 cores, a tela
vai piscar de vez em quando.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>Não avisar mais</translation>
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
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Para mudar o modo de jogo, é preciso começar um novo jogo.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>Quer mesmo fazer isso?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Error... sorry...</source>
        <extracomment>Caption of the message shown when a picture of the graphics library cannot be shown.</extracomment>
        <translation>Erro... desculpe...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>Ocorreu o erro nº 1. Avise o autor do jogo.</translation>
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
        <translation>Erro ao salvar os recordes</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>O Lumbra não conseguiu gravar o hall da fama nas suas configurações. Sua entrada continua na lista, e o Lumbra tentará de novo ao fechar.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>O Lumbra não conseguiu gravar o hall da fama nas suas configurações; por isso, as entradas mais recentes vão faltar da próxima vez.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Recordes do modo normal</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Recordes do modo difícil</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Recordes locais:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Recordes da internet:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Hall da fama</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Recordes da internet</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Você pode carregar os recordes do site
oficial do Lumbra nesta janela
simplesmente pressionando o botão abaixo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Mostrar os recordes do site</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>Mostrar os recordes do site!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>Enviar meus recordes ao site!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Sua pontuação foi enviada com sucesso</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>A pontuação deve aparecer no site em poucos dias</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>O Lumbra não conseguiu salvar a lista de pontuações enviadas; por isso, depois de reiniciar, pode oferecer estas pontuações de novo.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Estas pontuações já foram enviadas por outro Lumbra aberto ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Erro ao enviar os recordes</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Verifique sua conexão com a internet</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>O servidor de e-mail não aceita um endereço com letras fora de A a Z antes do &quot;@&quot;. Envie com outro endereço.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>Não foi possível ler a página de recordes.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Falha ao obter os recordes. Verifique sua
conexão com a internet e tente de novo.
Se não adiantar, talvez seja preciso reiniciar
o Lumbra depois de ficar on-line.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Como jogar Lumbra</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>Mostrar o manual em HTML</translation>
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
        <translation>Este é só um manual curto para você começar. Para uma introdução mais
completa, veja o arquivo Manual.htm na pasta principal do Lumbra ou
simplesmente pressione o botão abaixo.

REGRAS:

Lumbra é um jogo de tabuleiro para um jogador, focado em recordes,
feito para Windows 95, Windows NT 4.0 ou superior.

O objetivo é alinhar mais de quatro bolas da mesma cor numa fileira
horizontal, vertical ou diagonal, fazendo com que desapareçam e marcando
pontos. Você pode até enviar seu recorde para o site do Lumbra.

Para mover uma bola, aponte para ela e clique; depois aponte para a casa
de destino e clique.

Em cada rodada em que você não consegue alinhar mais de quatro bolas,
aparecem três bolas novas, então o tabuleiro enche depressa. Alinhar
mais de cinco bolas rende mais pontos, mas é arriscado: talvez você não
consiga completar a fileira se (por azar) uma bola nova aparecer num
lugar inconveniente.

Depois de algum tempo (dependendo da sua habilidade e da sua sorte),
o tabuleiro fica tão cheio que é quase impossível fazer jogadas úteis.
O jogo termina quando o tabuleiro fica completamente cheio.

No modo normal, o número de bolas acrescentadas ao tabuleiro varia. Se o
tabuleiro estiver quase cheio, só 2 bolas são acrescentadas; se estiver
quase vazio, 3. O modo difícil não tem essa regra.

Aos 50 pontos, 1 bola extra é acrescentada. Aos 100 pontos aparecem
2 bolas extras, aos 150, 3 bolas extras, e assim por diante. Aos 1000
pontos você teria de sobreviver a uma leva extra de 20 bolas. Mas essas
bolas só aparecem depois da sua próxima jogada que não completar uma
fileira de cinco ou mais bolas.
Assim o jogo fica cada vez mais difícil à medida que você melhora.

Para mais detalhes (inclusive sobre os curingas e as bananas de
dinamite) e algumas dicas de estratégia, leia o manual em HTML que
acompanha o jogo.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Biblioteca gráfica não carregada</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>O arquivo &quot;%1&quot; não pode ser lido como biblioteca gráfica do Lumbra (um arquivo binário de recursos do Qt feito com rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>Falta a imagem &quot;%2&quot; na biblioteca gráfica &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>Na biblioteca gráfica &quot;%1&quot;, a imagem &quot;%2&quot; está danificada.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>Na biblioteca gráfica &quot;%1&quot;, a imagem &quot;%2&quot; tem %3 pixels em vez de %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>O arquivo &quot;%1&quot; não é uma biblioteca gráfica do Lumbra.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>A biblioteca gráfica &quot;%1&quot; está danificada (truncada).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>A biblioteca gráfica &quot;%1&quot; está danificada.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler a biblioteca gráfica &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Carregar bibliotecas gráficas adicionais</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>O Lumbra vem com duas bibliotecas gráficas: bolas coloridas para True Color
e para o modo de 256 cores. Se o Windows estiver usando mais de 256 cores,
você também pode baixar bibliotecas gráficas e de som adicionais no site
do jogo. Se você já baixou uma biblioteca, é só continuar.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>Já tenho a biblioteca – seguir</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>ir para o site do jogo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>Profundidade de cor muito baixa!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>O Windows está usando no momento apenas 256 cores ou menos. Mude para uma profundidade de cor maior antes de carregar um complemento gráfico.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Ver &amp;recordes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>Modo de jogo &amp;difícil</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Velocidade da animação</translation>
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
        <translation>Re&amp;lâmpago</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Usar cursor padrão do mouse</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Salvamento automático</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>Desligar &amp;som</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>&amp;Carregar gráficos adicionais</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>&amp;Sobre o Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>&amp;Assistir a uma gravação de jogo...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Assistir a um jogo do &amp;hall da fama</translation>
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
        <translation>Nenhum jogo do hall da fama tem gravação ainda</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>&amp;Parar de assistir</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>Arquivo de recursos do Lumbra (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Gravação de jogo do Lumbra (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Assistir a uma gravação de jogo</translation>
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
        <translation>Digite seu nome completo ou um apelido</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>Parabéns! Você entrou para o hall da fama!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Digite seu nome completo...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Enviar seus recordes pela internet</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>O Lumbra precisa de mais algumas informações</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>para enviar seus recordes</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>Qual é o seu e-mail?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>De onde você é (país)?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Um endereço de e-mail precisa de um nome, &quot;@&quot; e um domínio, como em nome@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>A parte antes do &quot;@&quot; não pode conter espaços, parênteses, aspas nem dois pontos seguidos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>&quot;%1&quot; depois do &quot;@&quot; não é um domínio para onde um e-mail possa ir.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>O endereço é mais longo do que um e-mail permite.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Digite seu país em uma linha, com no máximo %n caractere.</numerusform>
            <numerusform>Digite seu país em uma linha, com no máximo %n caracteres.</numerusform>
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
        <translation>e-mail: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Site do Lumbra: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Erro ao carregar uma gravação de jogo</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>Não foi possível ler a gravação de jogo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>A gravação de jogo &quot;%1&quot; foi feita por uma versão mais nova do Lumbra. Atualize o Lumbra para assisti-la.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>A gravação de jogo &quot;%1&quot; está danificada e não pode ser assistida.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>seleção: %1</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 chegou à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>%n bola removida, %1</numerusform>
            <numerusform>%n bolas removidas, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>bolas novas: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Spoken. %1 the ball, %2 its square.</extracomment>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Spoken, between the new balls.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>impossible move: no free path for the %1 to %2</source>
        <extracomment>Spoken. %1 the ball, %2 the empty square it cannot reach.</extracomment>
        <translation>jogada impossível: %1 não tem caminho livre até a %2</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>fim de jogo, %n ponto</numerusform>
            <numerusform>fim de jogo, %n pontos</numerusform>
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
        <translation>pontuação: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>próximas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>modo normal</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>modo difícil</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>Com as setas você anda pelas casas; Espaço ou Enter pega uma bola e a envia para uma casa vazia. S diz a pontuação, N as próximas bolas, M o modo de jogo.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Fim de jogo</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>O jogo acabou. Sua pontuação final: %n ponto. %1</numerusform>
            <numerusform>O jogo acabou. Sua pontuação final: %n pontos. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>A pontuação entra no hall da fama.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>A pontuação não entra no hall da fama.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Exibindo uma gravação de jogo; Esc a interrompe</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Exibição interrompida; seu jogo continua</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>O jogo assistido terminou com %n ponto; seu jogo continua</numerusform>
            <numerusform>O jogo assistido terminou com %n pontos; seu jogo continua</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>A gravação de jogo terminou; seu jogo continua</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Erro ao carregar os recursos</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Parece que o arquivo de recursos &quot;lrestd.lrg&quot; está faltando. Reinstale o Lumbra.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Parece que o arquivo de recursos &quot;lreslo.lgr&quot; está faltando. 
 Reinstale o Lumbra.</translation>
    </message>
</context>
</TS>
