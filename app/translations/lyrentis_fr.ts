<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Ajouter pour un chanteur</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Chanson&#xa0;:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Rechercher une chanson…</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Rechercher une chanson</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Chansons trouvées</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Nom du chanteur&#xa0;:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Nom du chanteur</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>Affichage des %1 premières chansons. Tapez la suite pour affiner la recherche.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Choisissez un nom plus court (%1 caractères au maximum).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Cette chanson n’est plus dans la bibliothèque. Relancez la recherche.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>La file d’attente est pleine. Réessayez plus tard.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>Vous avez déjà %n chanson en attente. Attendez qu’elle soit chantée.</numerusform>
            <numerusform>Vous avez déjà %n chansons en attente. Attendez que l’une d’elles soit chantée.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Cette chanson est déjà dans la file d’attente.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis version %1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>Dossiers de musique&#xa0;:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Dossiers de musique</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Analyser la bibliothèque</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Erreur d’analyse</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Erreur lors de l’analyse de la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Ajoutez d’abord des dossiers à analyser.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Analyse de la bibliothèque… Cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Nombre de morceaux&#xa0;: %1 (lecture des noms…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Lecture&#xa0;: %1
Fichiers examinés&#xa0;: %2
Morceaux trouvés&#xa0;: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Nombre de morceaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Nombre de morceaux&#xa0;: chargement…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>%n morceau analysé.</numerusform>
            <numerusform>%n morceaux analysés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>%n fichier ou dossier illisible a été ignoré ; voir la liste ci-dessous.</numerusform>
            <numerusform>%n fichiers ou dossiers illisibles ont été ignorés ; voir la liste ci-dessous.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Scannez pour ajouter votre chanson</translation>
    </message>
</context>
<context>
    <name>LyricsScreen</name>
    <message>
        <source>%1 (%2 × %3)</source>
        <extracomment>a screen in the list of the &quot;Lyrics screen&quot; setting: %1 is its name as the system gives it, %2 its width and %3 its height in pixels</extracomment>
        <translation>%1 (%2 × %3)</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Administration</source>
        <translation>Gestion</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Lecture &amp; file d’attente</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Exporter les chansons chantées…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Musique d’entracte</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d’exportation</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Contrôle de la lecture&#xa0;:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Lire la suivante dans la file</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Arrêter la lecture</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Aucune lecture en cours</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>File d’attente vide</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Aucune chanson dans la file d’attente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>«&#xa0;%1&#xa0;» est un morceau de type «&#xa0;%2&#xa0;», que cette version ne peut pas lire</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Aucun fichier audio trouvé dans le morceau.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Erreur lors de la lecture du morceau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>À suivre&#xa0;: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>En cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Aucune lecture en cours</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Quitter (Échap)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Recommencer (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Passer la chanson (Espace)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Tonalité + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Tonalité - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Voix activée</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Reprendre (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Pause (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Audio seul – pas de fichier de paroles</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Prochain chanteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Appuyez sur Espace pour commencer</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Début dans %n s</numerusform>
            <numerusform>Début dans %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>C’était la dernière chanson de la file d’attente.</translation>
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
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Ordre de la file d’attente&#xa0;:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Ordre de la file d’attente</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Premier arrivé, premier servi</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>Chanteurs à tour de rôle</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Retirer la sélection</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placer en tête</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Ajouter pour un chanteur…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Tonalité du morceau…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>File d’attente&#xa0;:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>File d’attente</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>suspendue</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Vider la file d’attente</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Voulez-vous vraiment vider toute la file d’attente&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Serveur web&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port réseau</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>Le code QR apparaîtra au démarrage du serveur</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Autorisation du port</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Le port 80 nécessite les droits d’administrateur/root sous Linux/Mac.
Vous devrez peut-être lancer le programme en tant qu’administrateur ou utiliser le port 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Impossible d’utiliser le port %1.

Le port 80 nécessite les droits d’administrateur.
Sous Windows&#xa0;: exécuter en tant qu’administrateur
Sous Linux/Mac&#xa0;: exécuter avec sudo

Ou utilisez plutôt le port 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Impossible de démarrer le serveur&#xa0;: %1

Le port est peut-être déjà utilisé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Impossible de démarrer le serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>État&#xa0;: en marche (mDNS activé)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>État&#xa0;: en marche</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Arrêter le serveur</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>Code QR de %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Échec de la création du code QR</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>État&#xa0;: arrêté</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Démarrer le serveur</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Impossible de lire la file d’attente enregistrée (%1). Elle a été mise de côté sous le nom %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis ne s’est pas fermé correctement. Restaurer la file d’attente de %n chanson enregistrée à %1&#xa0;?</numerusform>
            <numerusform>Lyrentis ne s’est pas fermé correctement. Restaurer la file d’attente de %n chansons enregistrée à %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n chanson de la file d’attente enregistrée n’est plus dans la bibliothèque et a été omise.</numerusform>
            <numerusform>%n chansons de la file d’attente enregistrée ne sont plus dans la bibliothèque et ont été omises.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Repartir de zéro</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Entre les chansons&#xa0;:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Lancer la chanson suivante automatiquement après</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Secondes avant le début de la chanson suivante</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Décalage des paroles</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Décalage des paroles en millisecondes</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>PIN de l’animateur (6 chiffres ou plus recommandés)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>PIN de l’animateur</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Écran des paroles</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Afficher le code pour participer sur le grand écran</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Derrière les paroles&#xa0;:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Derrière les paroles</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Limites équitables&#xa0;:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>Au maximum</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>chansons en attente par chanteur</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Nombre maximum de chansons en attente par chanteur</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Refuser une chanson déjà en attente</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>chansons par minute depuis un même téléphone</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Nombre maximum de chansons par minute depuis un même téléphone</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Tonalité&#xa0;:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Faire démarrer chaque chanteur dans sa dernière tonalité pour la chanson</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Égaliser le volume</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Volume de la musique d’entracte</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Volume de la musique d’entracte en pourcentage</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Dossier de la musique d’entracte</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>Artiste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>Titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>aucun nom</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>Le modèle contient une «&#xa0;{&#xa0;» sans «&#xa0;}&#xa0;» après.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>Le modèle contient un champ inconnu {%1}&#xa0;; utilisez {artist}, {title}, {disc} et {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>Le modèle doit avoir un séparateur entre deux champs, comme dans {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>Le modèle contient {%1} deux fois.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Un modèle doit contenir {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Artiste - Titre</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Titre - Artiste</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Disque - Artiste - Titre</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Disque - Titre - Artiste</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Artiste - Titre - Disque</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>Le dossier est l’artiste</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Balises du fichier</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Noms des morceaux&#xa0;:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Noms des morceaux de %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Modèle personnalisé de %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>Multiplexé</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Multiplexé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>Les chansons CD+G du dossier n’ont la voix guide que sur le canal gauche&#xa0;; V l’active et la désactive.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Non appliqué&#xa0;: ce dossier garde «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Exemple&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Choisir le dossier de la musique d’entracte</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Pas de musique d’entracte</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Dossier des images ou de la vidéo derrière les paroles</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Choisir le dossier derrière les paroles</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Définir le PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Exemple&#xa0;: aucun morceau dans ce dossier pour l’instant</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Un modèle modifié s’applique quand vous cliquez sur OK&#xa0;: les noms du dossier sont relus.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Aucun dossier de musique pour l’instant.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>L’image propre au disque</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Des images d’un dossier</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Une vidéo d’un dossier</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Activé&#xa0;: la page de l’animateur demande ce PIN.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Désactivé&#xa0;: pas de page de l’animateur.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>Le PIN doit comporter de 4 à 8 chiffres, ou être vide pour le désactiver.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Tonalité %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Tempo %1&#xa0;%</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>Bibliothèque de codes QR non installée.
Installez-la avec&#xa0;: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Tonalité du morceau</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Tonalité&#xa0;:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>Tempo&#xa0;:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>Appliqué au prochain lancement du morceau&#xa0;; une chanson en cours garde sa tonalité et son tempo.</translation>
    </message>
</context>
</TS>
