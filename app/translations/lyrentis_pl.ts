<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Dodaj dla śpiewającego</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Piosenka:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Szukaj piosenki...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Szukaj piosenki</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Znalezione piosenki</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Imię śpiewającego:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Imię śpiewającego</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>Pokazano pierwsze piosenki (%1). Wpisz więcej, aby zawęzić wyszukiwanie.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Użyj krótszego imienia (limit znaków: %1).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Tej piosenki nie ma już w bibliotece. Wyszukaj ponownie.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>Kolejka jest pełna. Spróbuj ponownie później.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>Masz już %n piosenkę w kolejce. Poczekaj, aż zostanie zaśpiewana.</numerusform>
            <numerusform>Masz już %n piosenki w kolejce. Poczekaj, aż jedna z nich zostanie zaśpiewana.</numerusform>
            <numerusform>Masz już %n piosenek w kolejce. Poczekaj, aż jedna z nich zostanie zaśpiewana.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Ta piosenka jest już w kolejce.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis v%1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>Foldery z muzyką:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Foldery z muzyką</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Skanuj bibliotekę</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Błąd skanowania</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Błąd podczas skanowania biblioteki: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Brak folderów</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Najpierw dodaj foldery do skanowania.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Skanowanie biblioteki... To może chwilę potrwać.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Łącznie utworów: %1 (wczytywanie nazw utworów…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Odczyt: %1
Przejrzane pliki: %2
Znalezione utwory: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Łącznie utworów: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Łącznie utworów: wczytywanie…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>Przeskanowano %n utwór.</numerusform>
            <numerusform>Przeskanowano %n utwory.</numerusform>
            <numerusform>Przeskanowano %n utworów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>Pominięto %n plik lub folder, którego nie udało się odczytać; zobacz listę poniżej.</numerusform>
            <numerusform>Pominięto %n pliki lub foldery, których nie udało się odczytać; zobacz listę poniżej.</numerusform>
            <numerusform>Pominięto %n plików lub folderów, których nie udało się odczytać; zobacz listę poniżej.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Zeskanuj, aby dodać swoją piosenkę</translation>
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
        <translation>Administracja</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Odtwarzacz i kolejka</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Eksportuj historię…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Muzyka w przerwie</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Sterowanie odtwarzaniem:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Odtwórz następną z kolejki</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nic nie jest odtwarzane</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Kolejka pusta</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Brak piosenek w kolejce.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>„%1” to utwór typu „%2”, którego ta wersja nie potrafi odtworzyć</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Nie znaleziono pliku audio w utworze.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Błąd odtwarzania</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Błąd odtwarzania utworu: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>Następnie: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>Teraz odtwarzane: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nic nie jest odtwarzane</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Wyjdź (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Od początku (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Pomiń piosenkę (Spacja)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Tonacja + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Tonacja - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Wokal włączony</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Wznów (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Pauza (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Tylko dźwięk - brak pliku z tekstem</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Następny śpiewający: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Naciśnij spację, aby rozpocząć</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Start za %n s</numerusform>
            <numerusform>Start za %n s</numerusform>
            <numerusform>Start za %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>To była ostatnia piosenka w kolejce.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Porządek kolejki:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Porządek kolejki</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Kto pierwszy, ten lepszy</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>Śpiewający na zmianę</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Przenieś na początek</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Dodaj dla śpiewającego…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Tonacja utworu…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Cofnij wstrzymanie</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Kolejka piosenek:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Kolejka piosenek</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>wstrzymana</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Wyczyść kolejkę</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Czy na pewno wyczyścić całą kolejkę?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Serwer WWW:</translation>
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
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>Kod QR pojawi się po uruchomieniu serwera</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Uprawnienia do portu</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Port 80 wymaga uprawnień administratora/roota w systemie Linux/Mac.
Może być konieczne uruchomienie jako administrator lub użycie portu 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Nie można powiązać z portem %1.

Port 80 wymaga uprawnień administratora.
W systemie Windows: uruchom jako administrator
W systemie Linux/Mac: uruchom przez sudo

Lub użyj portu 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Błąd serwera</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Nie udało się uruchomić serwera: %1

Port może być już zajęty.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Nie udało się uruchomić serwera: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Stan: działa (mDNS włączony)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Stan: działa</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Zatrzymaj serwer</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>Kod QR dla %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Nie udało się wygenerować kodu QR</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Stan: zatrzymany</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Uruchom serwer</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Nie można odczytać zapisanej kolejki (%1). Odłożono ją jako %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis nie został poprawnie zamknięty. Przywrócić kolejkę zapisaną o %1 (%n piosenka)?</numerusform>
            <numerusform>Lyrentis nie został poprawnie zamknięty. Przywrócić kolejkę zapisaną o %1 (%n piosenki)?</numerusform>
            <numerusform>Lyrentis nie został poprawnie zamknięty. Przywrócić kolejkę zapisaną o %1 (%n piosenek)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n piosenka z zapisanej kolejki zniknęła z biblioteki i została pominięta.</numerusform>
            <numerusform>%n piosenki z zapisanej kolejki zniknęły z biblioteki i zostały pominięte.</numerusform>
            <numerusform>%n piosenek z zapisanej kolejki zniknęło z biblioteki i zostało pominiętych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Zacznij od nowa</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Między piosenkami:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Uruchom następną piosenkę samoczynnie po</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>sekundach</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Liczba sekund do startu następnej piosenki</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Opóźnienie tekstu</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Opóźnienie tekstu w milisekundach</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>PIN operatora (zalecane co najmniej 6 cyfr)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>PIN operatora</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Ekran z tekstem</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Pokazuj kod dołączenia na dużym ekranie</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Tło tekstu:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Tło tekstu</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Uczciwe limity:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>Limit piosenek:</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>w kolejce na śpiewającego</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Limit piosenek w kolejce na śpiewającego</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Odrzucaj piosenkę, która już czeka w kolejce</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>na minutę z jednego telefonu</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Limit piosenek na minutę z jednego telefonu</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Tonacja:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Ustawiaj każdemu śpiewającemu jego ostatnią tonację dla tej piosenki</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Wyrównuj głośność</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Głośność muzyki w przerwie</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Głośność muzyki w przerwie w procentach</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Folder z muzyką w przerwie</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>Wykonawca: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>Tytuł: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Płyta: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>brak nazw</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>Wzorzec zawiera „{” bez zamykającego „}”.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>Wzorzec zawiera nieznane pole {%1}; użyj {artist}, {title}, {disc} i {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>Wzorzec wymaga separatora między dwoma polami, np. {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>Wzorzec zawiera {%1} dwa razy.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Wzorzec musi zawierać {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Wykonawca - Tytuł</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Tytuł - Wykonawca</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Płyta - Wykonawca - Tytuł</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Płyta - Tytuł - Wykonawca</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Wykonawca - Tytuł - Płyta</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>Folder to wykonawca</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Tagi pliku</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Własny…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Nazwy utworów:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Nazwy utworów w %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Własny wzorzec dla %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>Multipleks</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Multipleks: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>Piosenki CD+G z tego folderu mają wokal tylko w lewym kanale; klawisz V go włącza i wyłącza.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Nie zastosowano: folder zachowuje „%1”.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Przykład: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Wybierz folder z muzyką w przerwie</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Bez muzyki w przerwie</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Folder ze zdjęciami lub filmem w tle tekstu</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Wybierz folder tła tekstu</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Ustaw PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Przykład: w tym folderze nie ma jeszcze utworów</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Zmieniony wzorzec zostanie zastosowany po naciśnięciu OK: nazwy w folderze zostaną odczytane ponownie.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Nie ma jeszcze folderów z muzyką.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>Grafika z samej płyty</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Zdjęcia z folderu</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Film z folderu</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Włączony: strona operatora wymaga tego PIN-u.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Wyłączony: brak strony operatora.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>PIN musi mieć od 4 do 8 cyfr lub być pusty, aby go wyłączyć.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Tonacja %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Oryginalna</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Tempo %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>Biblioteka kodów QR nie jest zainstalowana.
Zainstaluj ją poleceniem: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Tonacja utworu</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Tonacja:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonacja</translation>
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
        <translation>Obowiązuje od następnego uruchomienia utworu; odtwarzana teraz piosenka zachowuje swoją tonację i tempo.</translation>
    </message>
</context>
</TS>
