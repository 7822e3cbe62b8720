<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Magdagdag para sa Mang-aawit</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Kanta:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Maghanap ng kanta...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Maghanap ng kanta</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Mga nahanap na kanta</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Pangalan ng mang-aawit:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Pangalan ng mang-aawit</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Idagdag</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Walang nahanap</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>Ipinapakita ang unang %1 kanta. Mag-type pa para paliitin ang paghahanap.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Gumamit ng mas maikling pangalan (hanggang %1 karakter lang).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Wala na sa library ang kantang iyan. Maghanap ulit.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>Puno na ang pila. Subukan ulit mamaya.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>May %n kanta ka nang naghihintay. Hintaying makanta muna ito.</numerusform>
            <numerusform>May %n kanta ka nang naghihintay. Hintaying makanta muna ang isa.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Nasa pila na ang kantang iyan.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis bersyon %1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>Mga Folder ng Musika:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Mga Folder ng Musika</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Magdagdag ng Folder</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Alisin</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>I-scan ang Library</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Nag-i-scan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Error sa Pag-scan</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Nagka-error sa pag-scan ng library: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Walang Folder</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Magdagdag muna ng mga folder na i-scan.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Ini-scan ang library... Maaaring matagalan ito nang kaunti.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Kabuuang Track: %1 (binabasa ang mga pangalan ng track…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Binabasa: %1
Mga file na natingnan: %2
Mga track na nahanap: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Tapos na</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Kabuuang Track: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Kabuuang Track: Nilo-load…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>Na-scan ang %n track.</numerusform>
            <numerusform>Na-scan ang %n na track.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>Nilaktawan ang %n file o folder na hindi mabasa; tingnan ang listahan sa ibaba.</numerusform>
            <numerusform>Nilaktawan ang %n na file o folder na hindi mabasa; tingnan ang listahan sa ibaba.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>I-scan para idagdag ang kanta mo</translation>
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
        <translation>Pamamahala</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Player at Pila</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Mga Setting…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>I-export ang Kasaysayan…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Musika sa Pahinga</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Mga CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error sa Pag-export</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Hindi maisulat ang %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Kontrol sa Pag-play:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ I-play ang Susunod sa Pila</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Ihinto ang Pag-play</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Walang tumutugtog</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Walang Laman ang Pila</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Walang kanta sa pila.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>Ang &apos;%1&apos; ay track na uri &quot;%2&quot;, na hindi kayang i-play ng bersyong ito</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>May Error</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Walang nahanap na audio file sa track.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Error sa Pag-play</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Nagka-error sa pag-play ng track: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>Susunod: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>Tumutugtog Ngayon: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Walang tumutugtog</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Lumabas (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Ulitin (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Laktawan ang Kanta (Space)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Tono + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Tono - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Naka-on ang gabay na boses</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Ituloy (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>I-pause (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Audio Lang - Walang File ng Liriko</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Susunod na mang-aawit: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Pindutin ang Space para magsimula</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Magsisimula sa loob ng %n s</numerusform>
            <numerusform>Magsisimula sa loob ng %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>Iyon na ang huling kanta sa pila.</translation>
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
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Ilapat</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Oo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Itapon</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ibalik ang mga Default</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Tulong</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Pagkakasunod ng pila:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Pagkakasunod ng pila</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Kung sino ang nauna, siya ang una</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>Salitan ng mang-aawit</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>I-refresh</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Alisin ang Napili</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Alisin Lahat</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Itaas</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Ibaba</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ilipat sa Pinakaitaas</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Ipagpaliban</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Magdagdag para sa Mang-aawit…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Tono ng Track…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Ibalik</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Pila ng Kanta:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Pila ng Kanta</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>nakabinbin</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>I-clear ang Pila</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Sigurado ka bang gusto mong i-clear ang buong pila?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Server ng Web:</translation>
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
        <translation>Numero ng Port:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Numero ng Port</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>Lalabas ang QR code kapag nagsimula na ang server</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Pahintulot sa Port</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Kailangan ng port 80 ang pribilehiyo ng administrator/root sa Linux/Mac.
Maaaring kailangan mong patakbuhin ito bilang administrator o gamitin ang port 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Tinanggihan ang Pahintulot</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Hindi magamit ang port %1.

Kailangan ng port 80 ang pribilehiyo ng administrator.
Sa Windows: Patakbuhin bilang Administrator
Sa Linux/Mac: Patakbuhin gamit ang sudo

O gamitin na lang ang port 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Error sa Server</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Hindi masimulan ang server: %1

Maaaring ginagamit na ang port.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>May Error</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Hindi masimulan ang server: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Katayuan: Tumatakbo (naka-on ang mDNS)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Katayuan: Tumatakbo</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Ihinto ang Server</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>QR code ng %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Hindi nagawa ang QR code</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Katayuan: Nakahinto</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Simulan ang Server</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Hindi mabasa ang naka-save na pila (%1). Itinabi ito bilang %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Hindi nagsara nang maayos ang Lyrentis. Ibalik ang pila na may %n kanta na na-save noong %1?</numerusform>
            <numerusform>Hindi nagsara nang maayos ang Lyrentis. Ibalik ang pila na may %n kanta na na-save noong %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n kanta mula sa naka-save na pila ang wala na sa library kaya hindi isinama.</numerusform>
            <numerusform>%n kanta mula sa naka-save na pila ang wala na sa library kaya hindi isinama.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Ibalik</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Magsimula nang Bago</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Sa Pagitan ng mga Kanta:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Kusang simulan ang susunod na kanta pagkalipas ng</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Mga segundo bago magsimula ang susunod na kanta</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Antala ng liriko</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Antala ng liriko sa milisegundo</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>PIN ng Operator (inirerekomenda ang 6 na digit o higit pa)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>PIN ng Operator</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Screen ng liriko</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Ipakita ang code sa pagsali sa malaking screen</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Sa likod ng liriko:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Sa likod ng liriko</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Patas na Limitasyon:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>Hanggang</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>kantang naghihintay bawat mang-aawit</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Pinakamaraming kantang naghihintay bawat mang-aawit</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Tanggihan ang kantang naghihintay na</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>kanta kada minuto mula sa isang telepono</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Pinakamaraming kanta kada minuto mula sa isang telepono</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Simulan ang bawat mang-aawit sa huli niyang tono para sa kanta</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Tunog:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Pantayin ang lakas ng tunog</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Lakas ng musika sa pahinga</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Lakas ng musika sa pahinga sa porsiyento</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Folder ng musika sa pahinga</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Wika</translation>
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
        <translation>Pamagat: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Disko: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>walang pangalan</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>May &quot;{&quot; ang pattern na walang &quot;}&quot; pagkatapos.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>May hindi kilalang field na {%1} ang pattern; gamitin ang {artist}, {title}, {disc} at {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>Kailangan ng pattern ng separator sa pagitan ng dalawang field, gaya ng {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>Dalawang beses ang {%1} sa pattern.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Kailangan ng pattern ang {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Awtomatiko</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Artista - Pamagat</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Pamagat - Artista</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Disko - Artista - Pamagat</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Disko - Pamagat - Artista</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Artista - Pamagat - Disko</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>Ang folder ang artista</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Mga tag ng media</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Sariling pattern…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Mga pangalan ng track:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Mga pangalan ng track sa %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Sariling pattern ng %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>Multiplex na boses</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Multiplex na boses: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>Nasa kaliwang channel lang ang gabay na boses ng mga CD+G na kanta sa folder na ito; pinapa-on at pinapa-off ito ng V.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Hindi inilapat: pinapanatili ng folder na ito ang “%1”.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Halimbawa: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Pumili…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Piliin ang folder ng musika sa pahinga</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Alisin</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Walang musika sa pahinga</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Folder ng mga larawan o video sa likod ng liriko</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Piliin ang folder sa likod ng liriko</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(wala)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Itakda ang PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Halimbawa: wala pang track sa folder na ito</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Ilalapat ang binagong pattern kapag pinindot mo ang OK: babasahin ulit ang mga pangalan sa folder.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Wala pang folder ng musika.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>Sariling larawan ng disko</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Mga larawan mula sa folder</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Video mula sa folder</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Naka-on: hihingin ng page ng operator ang PIN na ito.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Naka-off: walang page ng operator.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>Dapat 4 hanggang 8 digit ang PIN, o iwanang blangko para i-off ito.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Tono %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Orihinal</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Bilis %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>Hindi naka-install ang library ng QR code.
I-install ito gamit ang: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Tono ng Track</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>Bilis:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Bilis</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>Gagamitin mula sa susunod na pagsisimula ng track; pananatilihin ng kantang tumutugtog ngayon ang tono at bilis nito.</translation>
    </message>
</context>
</TS>
