<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Aggiungi per un cantante</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Canzone:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Cerca una canzone…</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Cerca una canzone</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Canzoni trovate</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Nome del cantante:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Nome del cantante</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>Vengono mostrate le prime %1 canzoni. Scrivi ancora per restringere la ricerca.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Usa un nome più corto (al massimo %1 caratteri).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Questa canzone non è più nella libreria. Cerca di nuovo.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>La coda è piena. Riprova più tardi.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>Hai già %n canzone in attesa. Aspetta che venga cantata.</numerusform>
            <numerusform>Hai già %n canzoni in attesa. Aspetta che ne venga cantata una.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Questa canzone è già in coda.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis versione %1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>Cartelle musicali:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Cartelle musicali</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Analizza libreria</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analisi in corso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Errore di analisi</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Errore durante l’analisi della libreria: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Aggiungi prima le cartelle da analizzare.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Analisi della libreria in corso… Potrebbe volerci un momento.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Brani totali: %1 (lettura dei nomi dei brani…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Lettura di: %1
File esaminati: %2
Brani trovati: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Brani totali: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Brani totali: caricamento…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>Analizzato %n brano.</numerusform>
            <numerusform>Analizzati %n brani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>Saltato %n file o cartella che non è stato possibile leggere; vedi l&apos;elenco qui sotto.</numerusform>
            <numerusform>Saltati %n file o cartelle che non è stato possibile leggere; vedi l&apos;elenco qui sotto.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Scansiona per aggiungere la tua canzone</translation>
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
        <translation>Amministrazione</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Riproduzione &amp; coda</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Esporta le canzoni cantate…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Musica di pausa</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Controllo riproduzione:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Riproduci la prossima in coda</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Ferma la riproduzione</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nessuna riproduzione</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Coda vuota</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Nessuna canzone in coda.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>“%1” è un brano di tipo “%2”, che questa versione non può riprodurre</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Nessun file audio trovato nel brano.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Errore di riproduzione</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Errore durante la riproduzione del brano: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>A seguire: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>In riproduzione: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nessuna riproduzione</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Esci (Esc)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Ricomincia (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Salta canzone (Spazio)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Tonalità + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Tonalità - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Voce attiva</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Riprendi (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Pausa (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Solo audio – nessun file del testo</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Prossimo cantante: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Premi Spazio per iniziare</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Inizia tra %n s</numerusform>
            <numerusform>Inizia tra %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>Era l’ultima canzone in coda.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Ordine della coda:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Ordine della coda</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Chi prima arriva, prima canta</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>A turno tra i cantanti</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Rimuovi selezionate</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Svuota tutto</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Aggiungi per un cantante…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Tonalità del brano…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Riattiva</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Coda delle canzoni:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Coda delle canzoni</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>sospesa</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Svuota coda</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Vuoi davvero svuotare l’intera coda?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Server web:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>Il codice QR apparirà all’avvio del server</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Permesso della porta</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>La porta 80 richiede i privilegi di amministratore/root su Linux/Mac.
Potrebbe essere necessario eseguire il programma come amministratore o usare la porta 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Impossibile usare la porta %1.

La porta 80 richiede i privilegi di amministratore.
Su Windows: esegui come amministratore
Su Linux/Mac: esegui con sudo

Oppure usa la porta 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Errore del server</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Impossibile avviare il server: %1

La porta potrebbe essere già in uso.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Impossibile avviare il server: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Stato: attivo (mDNS abilitato)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 oppure %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Stato: attivo</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Ferma server</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>Codice QR di %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Impossibile generare il codice QR</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Stato: fermo</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Avvia server</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Impossibile leggere la coda salvata (%1). È stata messa da parte come %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis non è stato chiuso correttamente. Ripristinare la coda di %n canzone salvata alle %1?</numerusform>
            <numerusform>Lyrentis non è stato chiuso correttamente. Ripristinare la coda di %n canzoni salvata alle %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n canzone della coda salvata non è più nella libreria ed è stata esclusa.</numerusform>
            <numerusform>%n canzoni della coda salvata non sono più nella libreria e sono state escluse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Ricomincia da capo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Tra una canzone e l’altra:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Avvia automaticamente la canzone successiva dopo</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Secondi prima che inizi la canzone successiva</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Ritardo del testo</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Ritardo del testo in millisecondi</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>PIN del gestore (consigliate 6 cifre o più)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>PIN del gestore</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Schermo del testo</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Mostra il codice per partecipare sul grande schermo</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Dietro il testo:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Dietro il testo</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Limiti equi:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>Al massimo</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>canzoni in attesa per cantante</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Numero massimo di canzoni in attesa per cantante</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Rifiuta una canzone già in attesa</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>canzoni al minuto dallo stesso telefono</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Numero massimo di canzoni al minuto dallo stesso telefono</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Fai partire ogni cantante dalla sua ultima tonalità per la canzone</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Uniforma il volume</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Volume della musica di pausa</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Volume della musica di pausa in percentuale</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Cartella della musica di pausa</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>Artista: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>Titolo: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Disco: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>nessun nome</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>Lo schema contiene una “{” senza “}” dopo.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>Lo schema contiene un campo sconosciuto {%1}; usa {artist}, {title}, {disc} e {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>Lo schema richiede un separatore tra due campi, come in {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>Lo schema contiene {%1} due volte.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Uno schema deve contenere {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Artista - Titolo</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Titolo - Artista</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Disco - Artista - Titolo</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Disco - Titolo - Artista</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Artista - Titolo - Disco</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>La cartella è l’artista</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Tag del file</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Nomi dei brani:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Nomi dei brani di %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Schema personalizzato di %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Multiplex: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>Le canzoni CD+G della cartella hanno la voce guida solo sul canale sinistro; V la attiva e disattiva.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Non applicato: questa cartella mantiene “%1”.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Esempio: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Scegli la cartella della musica di pausa</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Nessuna musica di pausa</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Cartella delle immagini o del video dietro il testo</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Scegli la cartella dietro il testo</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Imposta PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Esempio: ancora nessun brano in questa cartella</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Uno schema modificato viene applicato quando premi OK: i nomi della cartella vengono riletti.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Ancora nessuna cartella musicale.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>L’immagine del disco stesso</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Immagini da una cartella</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Un video da una cartella</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Attivo: la pagina del gestore chiede questo PIN.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Disattivo: nessuna pagina del gestore.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>Il PIN deve avere da 4 a 8 cifre, oppure essere vuoto per disattivarlo.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Tonalità %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Tempo %1%</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>Libreria dei codici QR non installata.
Installala con: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Tonalità del brano</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>Vale dal prossimo avvio del brano; una canzone in riproduzione mantiene la sua tonalità e il suo tempo.</translation>
    </message>
</context>
</TS>
