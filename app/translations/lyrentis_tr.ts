<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Şarkıcı İçin Ekle</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Şarkı:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Şarkı arayın...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Şarkı ara</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Bulunan şarkılar</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Şarkıcının adı:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Şarkıcının adı</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Sonuç bulunamadı</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>İlk %1 şarkı gösteriliyor. Aramayı daraltmak için daha fazla yazın.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Lütfen daha kısa bir ad kullanın (en fazla %1 karakter).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Bu şarkı artık kütüphanede yok. Lütfen yeniden arayın.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>Sıra dolu. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>Sırada bekleyen %n şarkınız var. Lütfen bir şarkınız söylenene kadar bekleyin.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Bu şarkı zaten sırada.</translation>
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
        <translation>Müzik Klasörleri:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Müzik Klasörleri</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Kütüphaneyi Tara</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Taranıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Tarama Hatası</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Kütüphane taranırken hata oluştu: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Klasör Yok</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Lütfen önce taranacak klasörleri ekleyin.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Kütüphane taranıyor... Bu biraz sürebilir.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Toplam Parça: %1 (parça adları okunuyor…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Okunuyor: %1
Bakılan dosya: %2
Bulunan parça: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Toplam Parça: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Toplam Parça: Yükleniyor…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>%n parça tarandı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>Okunamayan %n dosya veya klasör atlandı; aşağıdaki listeye bakın.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Şarkınızı eklemek için tarayın</translation>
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
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Çalar ve Sıra</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Geçmişi Dışa Aktar…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Mola Müziği</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Dışa Aktarma Hatası</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>%1 yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Çalma Denetimi:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Sıradakini Çal</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Çalmayı Durdur</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Çalmıyor</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Sıra Boş</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Sırada şarkı yok.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>“%1”, “%2” türünde bir parça; bu sürüm bu türü çalamıyor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Parçada ses dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Çalma Hatası</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Parça çalınırken hata oluştu: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>Sıradaki: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>Şimdi Çalıyor: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Çalmıyor</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Çıkış (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Baştan (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Şarkıyı Atla (Boşluk)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Ton + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Ton - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Vokal açık</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Devam (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Duraklat (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Yalnızca Ses - Şarkı Sözü Dosyası Yok</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Sıradaki şarkıcı: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Başlatmak için Boşluk tuşuna basın</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>%n sn sonra başlıyor</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>Sıradaki son şarkı buydu.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Sıra düzeni:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Sıra düzeni</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Geliş sırasına göre</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>Şarkıcılar dönüşümlü</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Seçileni Kaldır</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>En Üste Taşı</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Beklet</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Şarkıcı İçin Ekle…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Parça Tonu…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Serbest Bırak</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Şarkı Sırası:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Şarkı Sırası</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>bekletiliyor</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Sırayı Temizle</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Sıranın tamamını temizlemek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Web Sunucusu:</translation>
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
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>QR kod, sunucu başlayınca görünecek</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Bağlantı Noktası İzni</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>80 numaralı bağlantı noktası Linux/Mac&apos;te yönetici/root yetkisi gerektirir.
Programı yönetici olarak çalıştırmanız veya 8080 numaralı bağlantı noktasını kullanmanız gerekebilir.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>İzin Reddedildi</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>%1 numaralı bağlantı noktasına bağlanılamıyor.

80 numaralı bağlantı noktası yönetici yetkisi gerektirir.
Windows&apos;ta: Yönetici olarak çalıştırın
Linux/Mac&apos;te: sudo ile çalıştırın

Ya da bunun yerine 8080 numaralı bağlantı noktasını kullanın.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Sunucu Hatası</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Sunucu başlatılamadı: %1

Bağlantı noktası zaten kullanımda olabilir.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Sunucu başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Durum: Çalışıyor (mDNS etkin)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Durum: Çalışıyor</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Sunucuyu Durdur</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>%1 için QR kod</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>QR kod oluşturulamadı</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Durum: Durduruldu</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Sunucuyu Başlat</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Kayıtlı sıra okunamadı (%1). %2 adıyla kenara alındı.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis düzgün kapatılmadı. Saat %1 itibarıyla kaydedilen %n şarkılık sıra geri yüklensin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>Kayıtlı sıradaki %n şarkı artık kütüphanede olmadığı için dışarıda bırakıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Sıfırdan Başla</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Şarkılar Arası:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Sonraki şarkıyı kendiliğinden başlat:</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>saniye sonra</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Sonraki şarkı başlamadan önceki saniye</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Şarkı sözü gecikmesi</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Milisaniye cinsinden şarkı sözü gecikmesi</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>Operatör PIN&apos;i (6 veya daha fazla hane önerilir)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>Operatör PIN&apos;i</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Şarkı sözü ekranı</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Katılım kodunu büyük ekranda göster</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Sözlerin arka planı:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Sözlerin arka planı</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Adil Sınırlar:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>En fazla</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>bekleyen şarkı (şarkıcı başına)</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Şarkıcı başına en fazla bekleyen şarkı</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Zaten sırada bekleyen bir şarkıyı reddet</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>şarkı (bir telefondan dakikada)</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Bir telefondan dakikada en fazla şarkı</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Ton:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Her şarkıcıyı şarkı için son kullandığı tondan başlat</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Ses:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Ses yüksekliğini dengele</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Mola müziği ses düzeyi</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Yüzde olarak mola müziği ses düzeyi</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Mola müziği klasörü</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>Sanatçı: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>Başlık: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Disk: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>ad yok</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>Desende sonrasında “}” olmayan bir “{” var.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>Desende bilinmeyen bir alan var: {%1}; {artist}, {title}, {disc} ve {any} kullanın.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>Desen, iki alan arasında bir ayırıcı gerektirir; örneğin {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>Desende {%1} iki kez geçiyor.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Desende {title} bulunmalı.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Sanatçı - Başlık</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Başlık - Sanatçı</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Disk - Sanatçı - Başlık</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Disk - Başlık - Sanatçı</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Sanatçı - Başlık - Disk</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>Klasör adı sanatçıdır</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Medya etiketleri</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Özel…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Parça adları:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1 klasörünün parça adları</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1 klasörünün özel deseni</translation>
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
        <translation>Klasördeki CD+G şarkılarında kılavuz vokal yalnızca sol kanalda; V tuşu vokali açıp kapatır.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Uygulanmadı: bu klasör “%1” desenini koruyor.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Örnek: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Mola müziği klasörünü seçin</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Mola müziği yok</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Sözlerin arkasındaki resimlerin veya videonun klasörü</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Sözlerin arka planı için klasör seçin</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN Belirle</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Örnek: bu klasörde henüz parça yok</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Değiştirilen desen Tamam&apos;a bastığınızda uygulanır: klasördeki adlar yeniden okunur.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Henüz müzik klasörü yok.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>Diskin kendi görüntüsü</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Bir klasördeki resimler</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Bir klasördeki video</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Açık: operatör sayfası bu PIN&apos;i ister.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Kapalı: operatör sayfası yok.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>PIN 4 ila 8 haneli olmalı ya da kapatmak için boş bırakılmalı.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Ton %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Tempo %%1</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>QR kod kütüphanesi kurulu değil.
Şu komutla kurun: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Parça Tonu</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Ton:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ton</translation>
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
        <translation>Parçanın bir sonraki başlangıcından itibaren kullanılır; şu anda çalan şarkı kendi tonunu ve temposunu korur.</translation>
    </message>
</context>
</TS>
