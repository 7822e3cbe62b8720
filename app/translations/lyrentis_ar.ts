<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>إضافة لمغنٍّ</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>الأغنية:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>ابحث عن أغنية...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>ابحث عن أغنية</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>الأغاني التي وُجدت</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>اسم المغني:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>اسم المغني</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>تُعرض أول %1 أغنية فقط. اكتب المزيد لتضييق البحث.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>استخدم اسمًا أقصر (الحد الأقصى للأحرف: %1).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>لم تعد هذه الأغنية في المكتبة. ابحث مرة أخرى.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>قائمة الانتظار ممتلئة. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>لديك %n أغنية تنتظر بالفعل. انتظر حتى تُغنّى إحداها.</numerusform>
            <numerusform>لديك أغنية واحدة تنتظر بالفعل. انتظر حتى تُغنّى.</numerusform>
            <numerusform>لديك أغنيتان تنتظران بالفعل. انتظر حتى تُغنّى إحداهما.</numerusform>
            <numerusform>لديك %n أغانٍ تنتظر بالفعل. انتظر حتى تُغنّى إحداها.</numerusform>
            <numerusform>لديك %n أغنية تنتظر بالفعل. انتظر حتى تُغنّى إحداها.</numerusform>
            <numerusform>لديك %n أغنية تنتظر بالفعل. انتظر حتى تُغنّى إحداها.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>هذه الأغنية في قائمة الانتظار بالفعل.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis الإصدار %1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>مجلدات الموسيقى:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>مجلدات الموسيقى</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>فحص المكتبة</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>خطأ في الفحص</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>حدث خطأ أثناء فحص المكتبة: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>لا توجد مجلدات</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>أضف مجلدات لفحصها أولًا.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>جارٍ فحص المكتبة... قد يستغرق هذا بعض الوقت.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>إجمالي المقاطع: %1 (جارٍ قراءة أسماء المقاطع…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>جارٍ قراءة: %1
الملفات التي فُحصت: %2
المقاطع التي وُجدت: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>إجمالي المقاطع: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>إجمالي المقاطع: جارٍ التحميل…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>لم يُفحص أي مقطع (%n).</numerusform>
            <numerusform>فُحص مقطع واحد (%n).</numerusform>
            <numerusform>فُحص مقطعان (%n).</numerusform>
            <numerusform>فُحصت %n مقاطع.</numerusform>
            <numerusform>فُحص %n مقطعًا.</numerusform>
            <numerusform>فُحص %n مقطع.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>لم يُتخطَّ أي ملف أو مجلد (%n).</numerusform>
            <numerusform>تُخطّي ملف أو مجلد واحد (%n) تعذّرت قراءته؛ انظر القائمة أدناه.</numerusform>
            <numerusform>تُخطّي ملفان أو مجلدان (%n) تعذّرت قراءتهما؛ انظر القائمة أدناه.</numerusform>
            <numerusform>تُخطّيت %n ملفات أو مجلدات تعذّرت قراءتها؛ انظر القائمة أدناه.</numerusform>
            <numerusform>تُخطّي %n ملفًا أو مجلدًا تعذّرت قراءتها؛ انظر القائمة أدناه.</numerusform>
            <numerusform>تُخطّي %n ملف أو مجلد تعذّرت قراءتها؛ انظر القائمة أدناه.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>امسح الرمز لإضافة أغنيتك</translation>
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
        <translation>الإدارة</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>المشغّل وقائمة الانتظار</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>تصدير السجل…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>موسيقى الاستراحة</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>التحكم في التشغيل:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ تشغيل التالي في قائمة الانتظار</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>لا شيء قيد التشغيل</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>قائمة الانتظار فارغة</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>لا توجد أغانٍ في قائمة الانتظار.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>«%1» مقطع من النوع «%2»، ولا يستطيع هذا الإصدار تشغيله</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>لم يُعثر على ملف صوتي في المقطع.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>خطأ في التشغيل</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>حدث خطأ أثناء تشغيل المقطع: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>التالي: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>قيد التشغيل: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>لا شيء قيد التشغيل</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>خروج (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>من البداية (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>تخطي الأغنية (مسافة)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>الطبقة + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>الطبقة - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>الصوت الإرشادي مفعّل</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>استئناف (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>إيقاف مؤقت (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>صوت فقط - لا يوجد ملف كلمات</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>المغني التالي: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>اضغط مسافة للبدء</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>تبدأ بعد %n ث</numerusform>
            <numerusform>تبدأ بعد %n ث</numerusform>
            <numerusform>تبدأ بعد %n ث</numerusform>
            <numerusform>تبدأ بعد %n ث</numerusform>
            <numerusform>تبدأ بعد %n ث</numerusform>
            <numerusform>تبدأ بعد %n ث</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>كانت هذه آخر أغنية في قائمة الانتظار.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>ترتيب قائمة الانتظار:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>ترتيب قائمة الانتظار</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>الأسبقية لمن يأتي أولًا</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>التناوب بين المغنين</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>إزالة المحدد</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>نقل إلى البداية</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>إضافة لمغنٍّ…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>طبقة المقطع…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>إلغاء التعليق</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>قائمة انتظار الأغاني:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>قائمة انتظار الأغاني</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>معلّقة</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>مسح قائمة الانتظار</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>هل تريد بالتأكيد مسح قائمة الانتظار بالكامل؟</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>خادم الويب:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>سيظهر رمز QR عند تشغيل الخادم</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>صلاحية المنفذ</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>يتطلب المنفذ 80 صلاحيات المسؤول/root على Linux/Mac.
قد تحتاج إلى التشغيل كمسؤول أو استخدام المنفذ 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>تعذّر الربط بالمنفذ %1.

يتطلب المنفذ 80 صلاحيات المسؤول.
على Windows: شغّل البرنامج كمسؤول
على Linux/Mac: شغّله باستخدام sudo

أو استخدم المنفذ 8080 بدلًا منه.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>خطأ في الخادم</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>تعذّر تشغيل الخادم: %1

قد يكون المنفذ مستخدمًا بالفعل.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>تعذّر تشغيل الخادم: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>الحالة: يعمل (mDNS مفعّل)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>الحالة: يعمل</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>إيقاف الخادم</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>رمز QR للعنوان %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>تعذّر إنشاء رمز QR</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>الحالة: متوقف</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>تشغيل الخادم</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>تعذّرت قراءة قائمة الانتظار المحفوظة (%1). نُقلت جانبًا باسم %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>لم يُغلَق Lyrentis بشكل صحيح. هل تريد استعادة قائمة الانتظار المحفوظة في الساعة %1 وفيها %n أغنية؟</numerusform>
            <numerusform>لم يُغلَق Lyrentis بشكل صحيح. هل تريد استعادة قائمة الانتظار المحفوظة في الساعة %1 وفيها أغنية واحدة؟</numerusform>
            <numerusform>لم يُغلَق Lyrentis بشكل صحيح. هل تريد استعادة قائمة الانتظار المحفوظة في الساعة %1 وفيها أغنيتان؟</numerusform>
            <numerusform>لم يُغلَق Lyrentis بشكل صحيح. هل تريد استعادة قائمة الانتظار المحفوظة في الساعة %1 وفيها %n أغانٍ؟</numerusform>
            <numerusform>لم يُغلَق Lyrentis بشكل صحيح. هل تريد استعادة قائمة الانتظار المحفوظة في الساعة %1 وفيها %n أغنية؟</numerusform>
            <numerusform>لم يُغلَق Lyrentis بشكل صحيح. هل تريد استعادة قائمة الانتظار المحفوظة في الساعة %1 وفيها %n أغنية؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>تُركت %n أغنية من قائمة الانتظار المحفوظة لأنها لم تعد في المكتبة.</numerusform>
            <numerusform>تُركت أغنية واحدة من قائمة الانتظار المحفوظة لأنها لم تعد في المكتبة.</numerusform>
            <numerusform>تُركت أغنيتان من قائمة الانتظار المحفوظة لأنهما لم تعودا في المكتبة.</numerusform>
            <numerusform>تُركت %n أغانٍ من قائمة الانتظار المحفوظة لأنها لم تعد في المكتبة.</numerusform>
            <numerusform>تُركت %n أغنية من قائمة الانتظار المحفوظة لأنها لم تعد في المكتبة.</numerusform>
            <numerusform>تُركت %n أغنية من قائمة الانتظار المحفوظة لأنها لم تعد في المكتبة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>بدء من جديد</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>بين الأغاني:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>ابدأ الأغنية التالية تلقائيًا بعد</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>الثواني قبل بدء الأغنية التالية</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>تأخير الكلمات</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>تأخير الكلمات بالمللي ثانية</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>رمز PIN للمضيف (يُنصح بـ 6 أرقام أو أكثر)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>رمز PIN للمضيف</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>شاشة الكلمات</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>إظهار رمز الانضمام على الشاشة الكبيرة</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>خلف الكلمات:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>خلف الكلمات</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>حدود عادلة:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>بحد أقصى</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>أغانٍ في الانتظار لكل مغنٍّ</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>الحد الأقصى للأغاني المنتظرة لكل مغنٍّ</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>رفض الأغنية الموجودة في الانتظار بالفعل</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>أغانٍ في الدقيقة من هاتف واحد</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>الحد الأقصى للأغاني في الدقيقة من هاتف واحد</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>الطبقة:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>ابدأ كل مغنٍّ بآخر طبقة استخدمها لهذه الأغنية</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>الصوت:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>موازنة مستوى الصوت</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>مستوى صوت موسيقى الاستراحة</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>٪</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>مستوى صوت موسيقى الاستراحة بالنسبة المئوية</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>مجلد موسيقى الاستراحة</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>الفنان: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>العنوان: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>القرص: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>بلا أسماء</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>في النمط «{» لا تليه «}».</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>في النمط حقل غير معروف {%1}؛ استخدم {artist} و{title} و{disc} و{any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>يحتاج النمط إلى فاصل بين كل حقلين، مثل {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>الحقل {%1} مكرر في النمط.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>يجب أن يحتوي النمط على {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>الفنان - العنوان</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>العنوان - الفنان</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>القرص - الفنان - العنوان</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>القرص - العنوان - الفنان</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>الفنان - العنوان - القرص</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>اسم المجلد هو الفنان</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>وسوم ملف الوسائط</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>مخصص…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>أسماء المقاطع:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>أسماء المقاطع في %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>النمط المخصص لـ %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>تعدد الإرسال</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>تعدد الإرسال: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>أغاني CD+G في هذا المجلد تحمل الصوت الإرشادي في القناة اليسرى فقط؛ يشغّله المفتاح V ويوقفه.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>لم يُطبَّق: يحتفظ هذا المجلد بـ «%1».</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>مثال: %1 ← %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>اختر مجلد موسيقى الاستراحة</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>مسح</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>بلا موسيقى استراحة</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>مجلد الصور أو الفيديو خلف الكلمات</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>اختر المجلد الذي يظهر خلف الكلمات</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>تعيين رمز PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>مثال: لا توجد مقاطع في هذا المجلد بعد</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>يُطبَّق النمط المعدَّل عند الضغط على «موافق»: تُقرأ أسماء المجلد من جديد.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>لا توجد مجلدات موسيقى بعد.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>صورة القرص نفسه</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>صور من مجلد</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>فيديو من مجلد</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>مفعّل: تطلب صفحة المضيف رمز PIN هذا.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>معطّل: لا توجد صفحة للمضيف.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>يجب أن يتكون رمز PIN من 4 إلى 8 أرقام، أو اتركه فارغًا لتعطيله.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>الطبقة %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>الأصلية</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>السرعة %1 ٪</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>مكتبة رمز QR غير مثبتة.
ثبّتها بالأمر: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>طبقة المقطع</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>الطبقة:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>يُطبَّق من التشغيل التالي للمقطع؛ الأغنية التي تُعزف الآن تحتفظ بطبقتها وسرعتها.</translation>
    </message>
</context>
</TS>
