<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumbra</source>
        <translation>À propos de Lumbra</translation>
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
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>AutosaveNotice</name>
    <message>
        <source>The game goes on...</source>
        <translation>La partie continue...</translation>
    </message>
    <message>
        <source>Your last game has automatically been loaded. You can turn off this</source>
        <extracomment>This and the next text are one sentence broken over two labels, each at most 316 pixels wide; the second names the menu &quot;Settings&quot; and its item &quot;Autosave Game&quot;.</extracomment>
        <translation>Votre dernière partie a été chargée automatiquement. Pour l’éviter,</translation>
    </message>
    <message>
        <source>feature by clicking on &quot;Settings&quot; and &quot;Autosave Game&quot;</source>
        <translation>cliquez sur «&#xa0;Paramètres&#xa0;» puis «&#xa0;Sauvegarde automatique&#xa0;».</translation>
    </message>
    <message>
        <source>don&apos;t tell me again</source>
        <translation>ne plus me le dire</translation>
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
        <translation>plateau</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board as a screen reader names it, counted from 1 at the left.</extracomment>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board as a screen reader names it, counted from 1 at the top.</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of an empty square.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>dynamite</source>
        <translation>dynamite</translation>
    </message>
    <message>
        <source>question ball</source>
        <translation>boule mystère</translation>
    </message>
    <message>
        <source>red ball</source>
        <extracomment>A ball of one of the seven colours, as a screen reader names it; also put into &quot;%1 selected&quot;, &quot;%1 arrived at %2&quot; and &quot;impossible move: no free path for the %1 to %2&quot;.</extracomment>
        <translation>boule rouge</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>boule verte</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>boule bleue</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>boule jaune</translation>
    </message>
    <message>
        <source>light blue ball</source>
        <translation>boule bleu clair</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>boule noire</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>boule violette</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>pierre</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a square stands, counted from 1 at the top left.</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A square as a screen reader names it: %1 its place (&quot;row 3, column 5&quot;), %2 what lies on it (&quot;red ball&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to a square&apos;s name when its ball is the selected one.</extracomment>
        <translation>, sélectionnée</translation>
    </message>
    <message>
        <source>, reachable</source>
        <extracomment>Added to an empty square&apos;s name while a ball is selected: whether it can travel there.</extracomment>
        <translation>, accessible</translation>
    </message>
    <message>
        <source>, out of reach</source>
        <translation>, inaccessible</translation>
    </message>
</context>
<context>
    <name>ColourDepthWarning</name>
    <message>
        <source>Warning! Please read closely!</source>
        <translation>Attention&#x202f;! Lisez bien ceci&#x202f;!</translation>
    </message>
    <message>
        <source>You are currently running Windows at 256 Colors or less.
Lumbra will run at this color resolution, but it would look MUCH BETTER
with a higher color depth. It is HIGHLY RECOMMENDED that you
switch to High or True Color and restart Lumbra. If you play in 256-color
mode, the screen will be flashing from time to time.</source>
        <extracomment>Five lines, one label each, in a 343-pixel dialog: keep five lines of at most about 70 characters each, broken where you choose.</extracomment>
        <translation>Windows fonctionne actuellement en 256 couleurs ou moins.
Lumbra fonctionne ainsi, mais il serait BIEN PLUS BEAU avec
davantage de couleurs. Il est VIVEMENT RECOMMANDÉ de passer
en High Color ou True Color et de redémarrer Lumbra. En 256 couleurs,
l’écran clignotera de temps en temps.</translation>
    </message>
    <message>
        <source>Never warn me again</source>
        <translation>Ne plus m’avertir</translation>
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
        <translation>Êtes-vous sûr&#x202f;?</translation>
    </message>
    <message>
        <source>In order to change the game mode, you have to restart the game.</source>
        <translation>Pour changer de mode de jeu, il faut recommencer la partie.</translation>
    </message>
    <message>
        <source>Do you really want to do this?</source>
        <translation>Voulez-vous vraiment le faire&#x202f;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Error... sorry...</source>
        <extracomment>Caption of the message shown when a picture of the graphics library cannot be shown.</extracomment>
        <translation>Erreur... désolé...</translation>
    </message>
    <message>
        <source>Error #1 occured. Please inform the game&apos;s author.</source>
        <translation>L’erreur nº 1 s’est produite. Veuillez en informer l’auteur du jeu.</translation>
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
        <translation>Erreur d’enregistrement des meilleurs scores</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings. Your entry stays in the list, and Lumbra tries again when it closes.</source>
        <translation>Lumbra n’a pas pu écrire le tableau d’honneur dans vos paramètres. Votre entrée reste dans la liste, et Lumbra réessaiera en se fermant.</translation>
    </message>
    <message>
        <source>Lumbra could not write the hall of fame to your settings, so the newest entries will be missing next time.</source>
        <translation>Lumbra n’a pas pu écrire le tableau d’honneur dans vos paramètres&#xa0;: les entrées les plus récentes manqueront la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>Highscores</name>
    <message>
        <source>Highscores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Regular Game Mode Highscores</source>
        <extracomment>Window title of the high-score dialog in the regular game mode.</extracomment>
        <translation>Meilleurs scores – mode de jeu normal</translation>
    </message>
    <message>
        <source>Difficult Game mode highscores</source>
        <extracomment>Window title of the high-score dialog in the difficult game mode.</extracomment>
        <translation>Meilleurs scores – mode de jeu difficile</translation>
    </message>
    <message>
        <source>Local Highscores:</source>
        <extracomment>Heading over the local list, 19-pixel text, at most about 290 pixels wide.</extracomment>
        <translation>Scores locaux&#xa0;:</translation>
    </message>
    <message>
        <source>Internet Highscores:</source>
        <extracomment>Heading over the internet list, 19-pixel text, at most about 300 pixels wide.</extracomment>
        <translation>Scores sur Internet&#xa0;:</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <extracomment>What a screen reader calls the local list.</extracomment>
        <translation>Tableau d’honneur</translation>
    </message>
    <message>
        <source>Internet high scores</source>
        <extracomment>What a screen reader calls the internet list.</extracomment>
        <translation>Meilleurs scores sur Internet</translation>
    </message>
    <message>
        <source>You can load the highscores from the official
Lumbra Website into this window simply by
pressing the button below. </source>
        <extracomment>Three lines in the list of internet high scores before a page is fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Vous pouvez charger dans cette fenêtre les
meilleurs scores du site officiel de Lumbra
en appuyant sur le bouton ci-dessous. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display the Website Highscores</source>
        <extracomment>The three captions of one 209-pixel button: before the dialog first shows, before a page is fetched, and once a page is held.</extracomment>
        <translation>Afficher les scores du site</translation>
    </message>
    <message>
        <source>Display The Website Highscores!</source>
        <translation>Afficher les scores du site&#x202f;!</translation>
    </message>
    <message>
        <source>Post My Highscores To The Homepage!</source>
        <translation>Envoyer mes scores au site&#x202f;!</translation>
    </message>
    <message>
        <source>Your score has been successfully posted</source>
        <translation>Votre score a bien été envoyé</translation>
    </message>
    <message>
        <source>The score should be on the website within a few days</source>
        <translation>Le score devrait apparaître sur le site d’ici quelques jours</translation>
    </message>
    <message>
        <source>Lumbra could not save its list of posted scores, so after a restart it may offer these scores again.</source>
        <extracomment>Follows &quot;The score should be on the website within a few days&quot; and &quot;. &quot;.</extracomment>
        <translation>Lumbra n’a pas pu enregistrer sa liste des scores envoyés&#xa0;: après un redémarrage, il pourrait proposer à nouveau ces scores.</translation>
    </message>
    <message>
        <source>These scores have already been posted by another Lumbra running at the same time.</source>
        <translation>Ces scores ont déjà été envoyés par un autre Lumbra ouvert en même temps.</translation>
    </message>
    <message>
        <source>Error while posting highscores</source>
        <translation>Erreur lors de l’envoi des scores</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Veuillez vérifier votre connexion à Internet</translation>
    </message>
    <message>
        <source>The mail relay cannot take an e-mail address with letters beyond A to Z before the &quot;@&quot;. Please post with another address.</source>
        <translation>Le relais de messagerie n’accepte pas d’adresse e-mail contenant, avant le «&#xa0;@&#xa0;», d’autres lettres que A à Z. Veuillez envoyer avec une autre adresse.</translation>
    </message>
    <message>
        <source>The high-score page could not be read.</source>
        <translation>La page des meilleurs scores n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Highscore retrieval failed, please check your
connection to the Internet and try again.
If that does not help, You might have to restart
Lumbra after getting online.</source>
        <extracomment>Four lines in the list of internet high scores when the page could not be fetched, each at most about 290 pixels wide in a 15-pixel serif face (about 45 characters).</extracomment>
        <translation>Les scores n’ont pas pu être récupérés.
Vérifiez votre connexion à Internet
et réessayez. Sinon, redémarrez peut-être
Lumbra une fois connecté.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play Lumbra</source>
        <translation>Comment jouer à Lumbra</translation>
    </message>
    <message>
        <source>Show me the HTML-manual</source>
        <translation>Afficher le manuel HTML</translation>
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
        <translation>Ceci n’est qu’un court manuel pour bien démarrer. Pour une présentation
plus complète, consultez le fichier Manual.htm dans le dossier principal
de Lumbra, ou appuyez simplement sur le bouton ci-dessous.

RÈGLES&#xa0;:

Lumbra est un jeu de plateau pour un joueur, axé sur les meilleurs
scores, pour Windows 95, Windows NT 4.0 ou plus récent. 

Le but est d’aligner plus de quatre boules de la même couleur sur une
ligne horizontale, verticale ou diagonale&#xa0;: elles disparaissent et vous
marquez des points. Vous pouvez même envoyer votre score au site
de Lumbra.

Pour déplacer une boule, cliquez dessus, puis cliquez sur la case
de destination.

À chaque tour où vous n’alignez pas plus de quatre boules, trois
nouvelles boules apparaissent&#xa0;: le plateau se remplit donc vite.
Aligner plus de cinq boules rapporte plus de points, mais c’est risqué&#xa0;:
vous pourriez ne pas réussir à compléter la ligne si, par malchance,
une nouvelle boule apparaît à un endroit gênant.

Au bout d’un moment (selon votre habileté et votre chance), le plateau
est si rempli qu’il devient presque impossible de jouer des coups
utiles. La partie est terminée quand le plateau est entièrement rempli.

En mode normal, le nombre de boules ajoutées varie&#xa0;: si le plateau
est presque plein, seules 2 boules sont ajoutées&#x202f;; s’il est presque
vide, 3 boules sont ajoutées. Le mode difficile n’a pas cette règle. 

À 50 points, 1 boule supplémentaire est ajoutée. À 100 points,
2 boules supplémentaires apparaissent, à 150, 3, et ainsi de suite.
À 1000 points, il vous faudrait survivre à l’arrivée de 20 boules
supplémentaires. Toutefois, ces boules n’apparaissent qu’après votre
prochain coup qui ne complète pas de ligne de cinq boules ou plus. 
Ainsi, le jeu devient peu à peu plus difficile à mesure que vous
progressez.

Pour plus de détails (notamment sur les jokers et les bâtons de
dynamite) et quelques conseils de stratégie, lisez le manuel HTML
fourni avec le jeu.</translation>
    </message>
</context>
<context>
    <name>LibraryMessages</name>
    <message>
        <source>Graphics library not loaded</source>
        <translation>Bibliothèque graphique non chargée</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a Lumbra graphics library (a Qt binary resource file made with rcc -binary).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu comme une bibliothèque graphique de Lumbra (un fichier de ressources binaire Qt créé avec rcc -binary).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; lacks the picture &quot;%2&quot;.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name (it stays as it is).</extracomment>
        <translation>Il manque l’image «&#xa0;%2&#xa0;» dans la bibliothèque graphique «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is damaged.</source>
        <translation>Dans la bibliothèque graphique «&#xa0;%1&#xa0;», l’image «&#xa0;%2&#xa0;» est endommagée.</translation>
    </message>
    <message>
        <source>In the graphics library &quot;%1&quot; the picture &quot;%2&quot; is %3 pixels instead of %4.</source>
        <extracomment>%1 the library&apos;s file, %2 a picture&apos;s name, %3 and %4 sizes such as &quot;97 x 33&quot;.</extracomment>
        <translation>Dans la bibliothèque graphique «&#xa0;%1&#xa0;», l’image «&#xa0;%2&#xa0;» mesure %3 pixels au lieu de %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Lumbra graphics library.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une bibliothèque graphique de Lumbra.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged (truncated).</source>
        <translation>La bibliothèque graphique «&#xa0;%1&#xa0;» est endommagée (tronquée).</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; is damaged.</source>
        <translation>La bibliothèque graphique «&#xa0;%1&#xa0;» est endommagée.</translation>
    </message>
    <message>
        <source>The graphics library &quot;%1&quot; cannot be read.</source>
        <translation>La bibliothèque graphique «&#xa0;%1&#xa0;» ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>LoadLibraries</name>
    <message>
        <source>Loading additional graphic libraries</source>
        <translation>Chargement d’autres bibliothèques graphiques</translation>
    </message>
    <message>
        <source>Lumbra comes with two graphic libraries by default: Colored balls for true color 
and 256-color modes. If you are running Windows with more than 256 colors,
you can also download some additional Graphic and sound libraries from
the game&apos;s website. If you have already downloaded a library, simply proceed.</source>
        <extracomment>Four lines, one label each, in a 423-pixel dialog: keep four lines of at most about 80 characters each, broken where you choose.</extracomment>
        <translation>Lumbra est livré avec deux bibliothèques graphiques&#xa0;: des boules de couleur 
pour True Color et 256 couleurs. Si Windows affiche plus de 256 couleurs,
vous pouvez télécharger d’autres bibliothèques graphiques et sonores sur
le site du jeu. Si vous avez déjà téléchargé une bibliothèque, continuez.</translation>
    </message>
    <message>
        <source>I have my graphic library- go on</source>
        <translation>J’ai ma bibliothèque, continuer</translation>
    </message>
    <message>
        <source>go to the game&apos;s website</source>
        <translation>aller sur le site du jeu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Color Depth is too low!</source>
        <translation>Pas assez de couleurs&#x202f;!</translation>
    </message>
    <message>
        <source>You are currently running windows with only 256 colors or less. Please switch to a higher color depth before loading an graphic addon.</source>
        <translation>Windows fonctionne actuellement avec 256 couleurs ou moins. Veuillez passer à un affichage avec plus de couleurs avant de charger d’autres graphismes.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>&quot;&amp;&quot; marks the access key (Alt plus the letter). Within one menu (Game; Settings; Animation Speed; View; Help) and within the menu bar no two items may share a key.</extracomment>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Voir les &amp;meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Difficult Game Mode</source>
        <translation>Mode de jeu &amp;difficile</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Vitesse d’animation</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>L&amp;ightning</source>
        <translation>É&amp;clair</translation>
    </message>
    <message>
        <source>Use Standard Mouse Cursor</source>
        <translation>Utiliser le pointeur standard</translation>
    </message>
    <message>
        <source>Autosave Game</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <source>Turn &amp;Sound Off</source>
        <translation>Couper le &amp;son</translation>
    </message>
    <message>
        <source>&amp;Load Additional Graphics</source>
        <translation>&amp;Charger d’autres graphismes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Lumbra</source>
        <translation>À &amp;propos de Lumbra</translation>
    </message>
    <message>
        <source>&amp;Watch a Game Record...</source>
        <translation>&amp;Regarder une partie enregistrée...</translation>
    </message>
    <message>
        <source>Watch a Hall-of-&amp;Fame Game</source>
        <translation>Regarder une partie du &amp;tableau d’honneur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item of the submenu &quot;Watch a Hall-of-Fame Game&quot;: %1 &quot;Regular&quot; or &quot;Difficult&quot;, %2 the entry&apos;s line of the hall of fame (&quot;1. 900 Rita&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Regular</source>
        <extracomment>The hall of fame of the regular game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Difficult</source>
        <extracomment>The hall of fame of the difficult game mode, in &quot;%1: %2&quot;.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>No hall-of-fame game has a record yet</source>
        <extracomment>The greyed item of the submenu &quot;Watch a Hall-of-Fame Game&quot; when it has nothing to list.</extracomment>
        <translation>Aucune partie du tableau d’honneur n’est encore enregistrée</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>&amp;Arrêter de regarder</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumbra resource file (*.lgr)</source>
        <extracomment>The file type offered when the player loads a graphics library; keep &quot;(*.lgr)&quot;.</extracomment>
        <translation>Fichier de ressources Lumbra (*.lgr)</translation>
    </message>
    <message>
        <source>Lumbra game record (*.lmrc)</source>
        <extracomment>The file type offered when the player chooses a game record to watch; keep &quot;(*.lmrc)&quot;.</extracomment>
        <translation>Partie enregistrée Lumbra (*.lmrc)</translation>
    </message>
    <message>
        <source>Watch a Game Record</source>
        <extracomment>The caption of the file dialog that chooses a game record to watch.</extracomment>
        <translation>Regarder une partie enregistrée</translation>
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
        <translation>Votre nom complet ou un pseudonyme</translation>
    </message>
    <message>
        <source>Congratulations! You made it into the hall of Fame!</source>
        <translation>Félicitations&#x202f;! Vous entrez au tableau d’honneur&#x202f;!</translation>
    </message>
    <message>
        <source>Please enter Your full name...</source>
        <translation>Veuillez saisir votre nom complet...</translation>
    </message>
    <message>
        <source>Posting Your Highscores To The Internet</source>
        <translation>Envoi de vos scores sur Internet</translation>
    </message>
    <message>
        <source>Lumbra needs some additional information to post</source>
        <extracomment>This and &quot;your highscores&quot; are one sentence broken over two labels of 13-pixel text, each at most 353 pixels wide.</extracomment>
        <translation>Lumbra a besoin de quelques informations pour</translation>
    </message>
    <message>
        <source>your highscores</source>
        <translation>envoyer vos scores</translation>
    </message>
    <message>
        <source>What&apos;s your e-mail adress?</source>
        <extracomment>Above the e-mail field. The misspelling is the English original&apos;s; translate normally.</extracomment>
        <translation>Quelle est votre adresse e-mail&#x202f;?</translation>
    </message>
    <message>
        <source>Where are you from (Country)?</source>
        <translation>D’où venez-vous (pays)&#x202f;?</translation>
    </message>
    <message>
        <source>An e-mail address needs a name, &quot;@&quot; and a domain, as in name@example.org.</source>
        <extracomment>Shown under the e-mail field of the posting question (353 pixels, up to four lines of 13-pixel text).</extracomment>
        <translation>Une adresse e-mail comporte un nom, «&#xa0;@&#xa0;» et un domaine, comme name@example.org.</translation>
    </message>
    <message>
        <source>The part before &quot;@&quot; cannot hold blanks, brackets, quotes or two dots in a row.</source>
        <translation>La partie avant «&#xa0;@&#xa0;» ne peut contenir ni espaces, ni parenthèses, ni guillemets, ni deux points à la suite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;@&quot; is not a domain a mail can go to.</source>
        <extracomment>%1 what the player typed after the &quot;@&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» après «&#xa0;@&#xa0;» n’est pas un domaine auquel un message peut être envoyé.</translation>
    </message>
    <message>
        <source>The address is longer than a mail allows.</source>
        <translation>L’adresse est plus longue que ce qu’un message permet.</translation>
    </message>
    <message numerus="yes">
        <source>Please type your country on one line, in at most %n characters.</source>
        <extracomment>Shown under the country field. %n the most characters a country may have.</extracomment>
        <translation>
            <numerusform>Veuillez saisir votre pays sur une seule ligne, en %n caractère au plus.</numerusform>
            <numerusform>Veuillez saisir votre pays sur une seule ligne, en %n caractères au plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductLines</name>
    <message>
        <source> by Hollowick</source>
        <extracomment>Follows &quot;Lumbra 2.51&quot; (or &quot;Lumbra&quot;) in the About and rules dialogs; Hollowick is the maker&apos;s name and stays as it is.</extracomment>
        <translation> par Hollowick</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <extracomment>The makers&apos; e-mail address follows.</extracomment>
        <translation>e-mail&#xa0;: </translation>
    </message>
    <message>
        <source>Lumbra Website: </source>
        <extracomment>The game&apos;s web address follows.</extracomment>
        <translation>Site de Lumbra&#xa0;: </translation>
    </message>
</context>
<context>
    <name>RecordWatchMessages</name>
    <message>
        <source>Error while loading a game record</source>
        <extracomment>The caption of the message box that refuses a game record.</extracomment>
        <translation>Erreur au chargement d’une partie enregistrée</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; cannot be read.</source>
        <translation>La partie enregistrée «&#xa0;%1&#xa0;» ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; was written by a newer version of Lumbra. Please update Lumbra to watch it.</source>
        <translation>La partie enregistrée «&#xa0;%1&#xa0;» vient d’une version plus récente de Lumbra. Veuillez mettre Lumbra à jour pour la regarder.</translation>
    </message>
    <message>
        <source>The game record &quot;%1&quot; is damaged and cannot be watched.</source>
        <translation>La partie enregistrée «&#xa0;%1&#xa0;» est endommagée et ne peut pas être regardée.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 selected</source>
        <extracomment>Spoken by the screen reader. %1 the ball (&quot;red ball&quot;).</extracomment>
        <translation>sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 arrived at %2</source>
        <extracomment>Spoken. %1 the ball, %2 the square it went to (&quot;row 1, column 5&quot;).</extracomment>
        <translation>%1 arrive en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n balls removed, %1</source>
        <extracomment>Spoken. %n the balls removed, %1 the points they scored (&quot;12 points&quot;); the new score follows.</extracomment>
        <translation>
            <numerusform>%n boule retirée, %1</numerusform>
            <numerusform>%n boules retirées, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>Spoken, the points of removed balls, put into &quot;%n balls removed, %1&quot;.</extracomment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>new balls: %1</source>
        <extracomment>Spoken. %1 the new balls, each a &quot;%1 at %2&quot;, joined by &quot;; &quot;.</extracomment>
        <translation>nouvelles boules&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Spoken. %1 the ball, %2 its square.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Spoken, between the new balls.</extracomment>
        <translation>&#x202f;; </translation>
    </message>
    <message>
        <source>impossible move: no free path for the %1 to %2</source>
        <extracomment>Spoken. %1 the ball, %2 the empty square it cannot reach.</extracomment>
        <translation>coup impossible&#xa0;: aucun chemin libre vers %2 pour %1</translation>
    </message>
    <message numerus="yes">
        <source>game over, %n points</source>
        <extracomment>Spoken. %n the final score.</extracomment>
        <translation>
            <numerusform>partie terminée, %n point</numerusform>
            <numerusform>partie terminée, %n points</numerusform>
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
        <translation>score&#xa0;: %1</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Spoken. %1 the three balls of the preview, joined by &quot;, &quot;.</extracomment>
        <translation>à suivre&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Spoken, between the balls of the preview.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>regular game mode</source>
        <translation>mode de jeu normal</translation>
    </message>
    <message>
        <source>difficult game mode</source>
        <translation>mode de jeu difficile</translation>
    </message>
    <message>
        <source>Arrow keys move over the squares; Space or Return picks up a ball and sends it to an empty square. S says the score, N the next balls, M the game mode.</source>
        <extracomment>How the board is played, read when a screen reader enters it. S, N and M are the keys themselves and stay as they are.</extracomment>
        <translation>Les flèches parcourent les cases&#x202f;; Espace ou Entrée prend une boule et l’envoie sur une case vide. S donne le score, N les prochaines boules, M le mode de jeu.</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The game-over dialog&apos;s name for a screen reader; its caption and picture carry no words.</extracomment>
        <translation>Partie terminée</translation>
    </message>
    <message numerus="yes">
        <source>The game is over. Your final score: %n points. %1</source>
        <extracomment>The game-over dialog&apos;s description for a screen reader. %n the final score, %1 one of the two sentences about the hall of fame.</extracomment>
        <translation>
            <numerusform>La partie est terminée. Votre score final&#xa0;: %n point. %1</numerusform>
            <numerusform>La partie est terminée. Votre score final&#xa0;: %n points. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It earns a place in the hall of fame.</source>
        <translation>Il vous vaut une place au tableau d’honneur.</translation>
    </message>
    <message>
        <source>It does not reach the hall of fame.</source>
        <translation>Il ne suffit pas pour le tableau d’honneur.</translation>
    </message>
    <message>
        <source>Watching a game record; Escape stops it</source>
        <extracomment>Spoken when a game record starts to play in the window; Escape is the key.</extracomment>
        <translation>Lecture d’une partie enregistrée&#x202f;; Échap l’arrête</translation>
    </message>
    <message>
        <source>Watching stopped; your game goes on</source>
        <extracomment>Spoken when the player stops watching a game record.</extracomment>
        <translation>Lecture arrêtée&#x202f;; votre partie continue</translation>
    </message>
    <message numerus="yes">
        <source>The watched game is over with %n points; your game goes on</source>
        <extracomment>Spoken when a watched game record has played to its game&apos;s end. %n the final score.</extracomment>
        <translation>
            <numerusform>La partie regardée se termine avec %n point&#x202f;; votre partie continue</numerusform>
            <numerusform>La partie regardée se termine avec %n points&#x202f;; votre partie continue</numerusform>
        </translation>
    </message>
    <message>
        <source>The game record has ended; your game goes on</source>
        <extracomment>Spoken when a watched game record ends before its game did.</extracomment>
        <translation>La partie enregistrée est terminée&#x202f;; votre partie continue</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Error while loading resources</source>
        <translation>Erreur lors du chargement des ressources</translation>
    </message>
    <message>
        <source>Your resource File &quot;lrestd.lrg&quot; seems to be missing. Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lrestd.lrg&quot; exactly as written.</extracomment>
        <translation>Votre fichier de ressources «&#xa0;lrestd.lrg&#xa0;» semble manquer. Veuillez réinstaller Lumbra.</translation>
    </message>
    <message>
        <source>Your resource File &quot;lreslo.lgr&quot; seems to be missing. 
 Please re-install Lumbra.</source>
        <extracomment>Keep the file name &quot;lreslo.lgr&quot; exactly as written; &quot;
&quot; breaks the line.</extracomment>
        <translation>Votre fichier de ressources «&#xa0;lreslo.lgr&#xa0;» semble manquer. 
 Veuillez réinstaller Lumbra.</translation>
    </message>
</context>
</TS>
