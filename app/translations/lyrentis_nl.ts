<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Toevoegen voor een zanger</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Zoek een nummer…</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Zoek een nummer</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Gevonden nummers</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Naam van de zanger:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Naam van de zanger</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Niets gevonden</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>De eerste %1 nummers worden getoond. Typ verder om de zoekopdracht te verfijnen.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Kies een kortere naam (hoogstens %1 tekens).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Dat nummer staat niet meer in de bibliotheek. Zoek opnieuw.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>De wachtrij is vol. Probeer het later opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>Je hebt al %n nummer in de wachtrij. Wacht tot het gezongen is.</numerusform>
            <numerusform>Je hebt al %n nummers in de wachtrij. Wacht tot er één gezongen is.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Dat nummer staat al in de wachtrij.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis versie %1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>Muziekmappen:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Muziekmappen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Bibliotheek scannen</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Bezig met scannen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Scanfout</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Fout bij het scannen van de bibliotheek: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Geen mappen</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Voeg eerst mappen toe om te scannen.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Bibliotheek wordt gescand… Dit kan even duren.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Totaal aantal nummers: %1 (namen worden gelezen…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Wordt gelezen: %1
Bekeken bestanden: %2
Gevonden nummers: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Totaal aantal nummers: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Totaal aantal nummers: laden…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>%n nummer gescand.</numerusform>
            <numerusform>%n nummers gescand.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>%n bestand of map overgeslagen die niet kon worden gelezen; zie de lijst hieronder.</numerusform>
            <numerusform>%n bestanden of mappen overgeslagen die niet konden worden gelezen; zie de lijst hieronder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Scan en voeg je nummer toe</translation>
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
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Speler &amp; wachtrij</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Gezongen nummers exporteren…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Pauzemuziek</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfout</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Afspeelbediening:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Volgende uit de wachtrij afspelen</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Afspelen stoppen</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Speelt niet af</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Wachtrij leeg</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Geen nummers in de wachtrij.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>‘%1’ is een nummer van het type ‘%2’, dat deze versie niet kan afspelen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Geen audiobestand gevonden in het nummer.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Afspeelfout</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Fout bij het afspelen van het nummer: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>Hierna: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>Speelt nu: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Speelt niet af</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Sluiten (Esc)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Opnieuw beginnen (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Nummer overslaan (spatie)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Toonsoort + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Toonsoort - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Zang aan</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Hervatten (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Pauzeren (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Alleen audio – geen songtekstbestand</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Volgende zanger: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Druk op spatie om te beginnen</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Begint over %n s</numerusform>
            <numerusform>Begint over %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>Dat was het laatste nummer in de wachtrij.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Volgorde van de wachtrij:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Volgorde van de wachtrij</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Wie het eerst komt, het eerst zingt</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>Zangers om de beurt</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Bovenaan zetten</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Aanhouden</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Toevoegen voor een zanger…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Toonsoort van nummer…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Vrijgeven</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Wachtrij:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>aangehouden</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Wachtrij wissen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Weet je zeker dat je de hele wachtrij wilt wissen?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Webserver:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>De QR-code verschijnt zodra de server draait</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Poortrechten</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Poort 80 vereist beheerders-/rootrechten op Linux/Mac.
Mogelijk moet je het programma als beheerder uitvoeren of poort 8080 gebruiken.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Kan poort %1 niet gebruiken.

Poort 80 vereist beheerdersrechten.
Op Windows: als administrator uitvoeren
Op Linux/Mac: met sudo uitvoeren

Of gebruik in plaats daarvan poort 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Serverfout</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Kan de server niet starten: %1

De poort is misschien al in gebruik.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Kan de server niet starten: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Status: actief (mDNS ingeschakeld)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Status: actief</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Server stoppen</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>QR-code van %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Kan de QR-code niet maken</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Status: gestopt</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Server starten</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>De opgeslagen wachtrij kon niet worden gelezen (%1). Hij is apart gezet als %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis is niet goed afgesloten. De wachtrij met %n nummer, opgeslagen om %1, herstellen?</numerusform>
            <numerusform>Lyrentis is niet goed afgesloten. De wachtrij met %n nummers, opgeslagen om %1, herstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n nummer uit de opgeslagen wachtrij staat niet meer in de bibliotheek en is weggelaten.</numerusform>
            <numerusform>%n nummers uit de opgeslagen wachtrij staan niet meer in de bibliotheek en zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Opnieuw beginnen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Tussen nummers:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Volgende nummer vanzelf starten na</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Seconden voordat het volgende nummer start</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Vertraging songtekst</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Vertraging songtekst in milliseconden</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>PIN voor de host (6 cijfers of meer aanbevolen)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>PIN voor de host</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Scherm voor de songtekst</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>De code om mee te doen op het grote scherm tonen</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Achter de songtekst:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Achter de songtekst</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Eerlijke limieten:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>Hoogstens</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>wachtende nummers per zanger</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Maximaal aantal wachtende nummers per zanger</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Een nummer weigeren dat al in de wachtrij staat</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>nummers per minuut van één telefoon</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Maximaal aantal nummers per minuut van één telefoon</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Toonsoort:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Elke zanger laten beginnen in zijn laatste toonsoort voor het nummer</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Geluid:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Volume gelijktrekken</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Volume pauzemuziek</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Volume pauzemuziek in procent</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Map met pauzemuziek</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>Artiest: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Discnummer: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>geen namen</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>Het patroon heeft een ‘{’ zonder ‘}’ erna.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>Het patroon heeft een onbekend veld {%1}; gebruik {artist}, {title}, {disc} en {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>Het patroon heeft een scheidingsteken nodig tussen twee velden, zoals in {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>Het patroon bevat {%1} twee keer.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Een patroon moet {title} bevatten.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Artiest - Titel</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Titel - Artiest</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Disc - Artiest - Titel</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Disc - Titel - Artiest</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Artiest - Titel - Disc</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>Map is de artiest</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Mediatags</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Namen van nummers:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Namen van nummers in %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Aangepast patroon van %1</translation>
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
        <translation>De CD+G-nummers in deze map hebben de zangstem alleen op het linkerkanaal; V zet die aan en uit.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Niet toegepast: deze map houdt ‘%1’.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Voorbeeld: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Kies de map met pauzemuziek</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Geen pauzemuziek</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Map met de afbeeldingen of de video achter de songtekst</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Kies de map voor achter de songtekst</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN instellen</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Voorbeeld: nog geen nummers in deze map</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Een gewijzigd patroon wordt toegepast als je op OK drukt: de namen in de map worden opnieuw gelezen.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Nog geen muziekmappen.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>De eigen afbeelding van de disc</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Afbeeldingen uit een map</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Een video uit een map</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Aan: de hostpagina vraagt om deze PIN.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Uit: geen hostpagina.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>De PIN moet uit 4 tot 8 cijfers bestaan, of leeg zijn om hem uit te zetten.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Toonsoort %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Origineel</translation>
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
        <translation>QR-codebibliotheek niet geïnstalleerd.
Installeer hem met: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Toonsoort van nummer</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Toonsoort:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toonsoort</translation>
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
        <translation>Geldt vanaf de volgende keer dat het nummer start; een nummer dat nu speelt houdt zijn toonsoort en tempo.</translation>
    </message>
</context>
</TS>
