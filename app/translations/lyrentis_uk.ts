<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Додати для співака</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Пісня:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Знайти пісню...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Знайти пісню</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Знайдені пісні</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Ім’я співака:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Ім’я співака</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Додати</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>Показано лише перші пісні (%1). Уточніть запит, щоб звузити пошук.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Виберіть коротше ім’я (не більше %1 симв.).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Цієї пісні вже немає в бібліотеці. Пошукайте ще раз.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>Черга заповнена. Спробуйте пізніше.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>У вас уже %n пісня в черзі. Зачекайте, доки її заспівають.</numerusform>
            <numerusform>У вас уже %n пісні в черзі. Зачекайте, доки одну з них заспівають.</numerusform>
            <numerusform>У вас уже %n пісень у черзі. Зачекайте, доки одну з них заспівають.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Ця пісня вже в черзі.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis, версія %1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>Теки з музикою:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Теки з музикою</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Додати теку</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Сканувати бібліотеку</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Сканування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Помилка сканування</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Помилка під час сканування бібліотеки: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Немає тек</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Спершу додайте теки для сканування.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Сканування бібліотеки... Це може тривати деякий час.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Усього треків: %1 (читання назв треків…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Читання: %1
Переглянуто файлів: %2
Знайдено треків: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Усього треків: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Усього треків: завантаження…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>Проскановано %n трек.</numerusform>
            <numerusform>Проскановано %n треки.</numerusform>
            <numerusform>Проскановано %n треків.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>Пропущено %n файл або теку, які не вдалося прочитати; див. список нижче.</numerusform>
            <numerusform>Пропущено %n файли або теки, які не вдалося прочитати; див. список нижче.</numerusform>
            <numerusform>Пропущено %n файлів або тек, які не вдалося прочитати; див. список нижче.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Скануйте, щоб додати свою пісню</translation>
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
        <translation>Керування</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Програвач і черга</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Експортувати історію…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Музика в перервах</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Керування відтворенням:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Наступна пісня з черги</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Зупинити відтворення</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Нічого не грає</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Черга порожня</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>У черзі немає пісень.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>«%1» — трек типу «%2», ця версія не може його відтворити</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>У треку не знайдено аудіофайлу.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Помилка відтворення</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Помилка під час відтворення треку: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>Далі: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>Зараз грає: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Нічого не грає</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Вийти (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Спочатку (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Пропустити пісню (Пробіл)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Тональність + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Тональність - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Вокал увімкнено</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Продовжити (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Пауза (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Лише звук — немає файлу з текстом</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Наступний співак: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Натисніть Пробіл, щоб почати</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Початок за %n с</numerusform>
            <numerusform>Початок за %n с</numerusform>
            <numerusform>Початок за %n с</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>Це була остання пісня в черзі.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не зберігати</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Порядок черги:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Порядок черги</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>У порядку надходження</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>По колу між співаками</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Вилучити вибране</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>На початок черги</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Відкласти</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Додати для співака…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Тональність треку…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Черга пісень:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Черга пісень</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>відкладено</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Очистити чергу</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Ви справді хочете очистити всю чергу?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Вебсервер:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>QR-код з’явиться після запуску сервера</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Доступ до порту</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Для порту 80 у Linux/Mac потрібні права адміністратора/root.
Можливо, доведеться запустити програму від імені адміністратора або використати порт 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Не вдалося зайняти порт %1.

Для порту 80 потрібні права адміністратора.
У Windows: запустіть від імені адміністратора
У Linux/Mac: запустіть через sudo

Або використайте порт 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Помилка сервера</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Не вдалося запустити сервер: %1

Можливо, порт уже зайнятий.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Не вдалося запустити сервер: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Стан: працює (mDNS увімкнено)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Стан: працює</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Зупинити сервер</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>QR-код для %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Не вдалося створити QR-код</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Стан: зупинено</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Запустити сервер</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Не вдалося прочитати збережену чергу (%1). Файл відкладено під назвою %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis було закрито некоректно. Відновити збережену о %1 чергу з %n пісні?</numerusform>
            <numerusform>Lyrentis було закрито некоректно. Відновити збережену о %1 чергу з %n пісень?</numerusform>
            <numerusform>Lyrentis було закрито некоректно. Відновити збережену о %1 чергу з %n пісень?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n пісню зі збереженої черги більше не знайдено в бібліотеці, її пропущено.</numerusform>
            <numerusform>%n пісні зі збереженої черги більше не знайдено в бібліотеці, їх пропущено.</numerusform>
            <numerusform>%n пісень зі збереженої черги більше не знайдено в бібліотеці, їх пропущено.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Почати заново</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Між піснями:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Автоматично запускати наступну пісню через</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Секунди до початку наступної пісні</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Затримка тексту</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>мс</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Затримка тексту в мілісекундах</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>PIN оператора (рекомендовано від 6 цифр)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>PIN оператора</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Екран для тексту</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Показувати код для входу на великому екрані</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Тло під текстом:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Тло під текстом</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Чесні обмеження:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>Не більше</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>пісень у черзі на одного співака</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Максимум пісень у черзі на одного співака</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Відхиляти пісню, яка вже є в черзі</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>пісень за хвилину з одного телефона</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Максимум пісень за хвилину з одного телефона</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Тональність:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Починати з останньої тональності співака для цієї пісні</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Звук:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Вирівнювати гучність</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Гучність музики в перервах</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Гучність музики в перервах у відсотках</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Тека з музикою для перерв</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>Виконавець: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>Назва: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Диск: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>без назв</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>У шаблоні є «{» без закривальної «}».</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>У шаблоні невідоме поле {%1}; використовуйте {artist}, {title}, {disc} і {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>У шаблоні між двома полями потрібен роздільник, наприклад {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>У шаблоні поле {%1} трапляється двічі.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>У шаблоні має бути поле {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Виконавець - Назва</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Назва - Виконавець</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Диск - Виконавець - Назва</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Диск - Назва - Виконавець</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Виконавець - Назва - Диск</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>Тека — це виконавець</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Теги медіафайлу</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Власний шаблон…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Назви треків:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Назви треків у теці %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Власний шаблон для теки %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>Мультиплекс</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Мультиплекс: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>У піснях CD+G з цієї теки опорний вокал записано лише в лівому каналі; клавіша V вмикає і вимикає його.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Не застосовано: ця тека зберігає «%1».</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Приклад: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Виберіть теку з музикою для перерв</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Без музики в перервах</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Тека із зображеннями або відео для тла під текстом</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Виберіть теку для тла під текстом</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Задати PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Приклад: у цій теці ще немає треків</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Змінений шаблон застосовується після натискання «Гаразд»: назви в теці буде прочитано заново.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Тек із музикою ще немає.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>Обкладинка самого диска</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Зображення з теки</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Відео з теки</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Увімк.: сторінка оператора запитує цей PIN.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Вимк.: сторінки оператора немає.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>PIN має складатися з 4–8 цифр; залиште поле порожнім, щоб вимкнути його.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Тональність %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Оригінальна</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Темп %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>Бібліотеку QR-кодів не встановлено.
Встановіть її командою: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Тональність треку</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Тональність:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Тональність</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>Діє з наступного запуску треку; пісня, яка грає зараз, зберігає свою тональність і темп.</translation>
    </message>
</context>
</TS>
