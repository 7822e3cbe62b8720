<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Thêm bài cho người hát</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Bài hát:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Tìm bài hát...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Tìm bài hát</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Bài hát tìm được</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Tên người hát:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Tên người hát</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Không tìm thấy kết quả</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>Đang hiện %1 bài đầu tiên. Gõ thêm để thu hẹp tìm kiếm.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Vui lòng dùng tên ngắn hơn (tối đa %1 ký tự).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Bài hát đó không còn trong thư viện. Vui lòng tìm lại.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>Hàng chờ đã đầy. Vui lòng thử lại sau.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>Bạn đã có %n bài đang chờ. Vui lòng đợi đến khi một bài được hát.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Bài hát đó đã có trong hàng chờ.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Lyrentis v%1</source>
        <extracomment>the main window&apos;s title; %1: the program&apos;s version, as in 1.4.0</extracomment>
        <translation>Lyrentis phiên bản %1</translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message>
        <source>Music Folders:</source>
        <translation>Thư mục nhạc:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Thư mục nhạc</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Thêm thư mục</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Quét thư viện</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Đang quét</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Lỗi quét</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Lỗi khi quét thư viện: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Chưa có thư mục</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Vui lòng thêm thư mục để quét trước.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Đang quét thư viện... Việc này có thể mất một lúc.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Tổng số bản nhạc: %1 (đang đọc tên bản nhạc…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Đang đọc: %1
Số tệp đã xem: %2
Số bản nhạc tìm thấy: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Tổng số bản nhạc: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Tổng số bản nhạc: Đang tải…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>Đã quét %n bản nhạc.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>Đã bỏ qua %n tệp hoặc thư mục không đọc được; xem danh sách bên dưới.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Quét mã để thêm bài của bạn</translation>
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
        <translation>Quản lý</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Trình phát và hàng chờ</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Xuất lịch sử…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Nhạc nghỉ</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Tệp CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Không ghi được %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Điều khiển phát:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Phát bài tiếp theo trong hàng chờ</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Dừng phát</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Không phát</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Hàng chờ trống</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Không có bài hát nào trong hàng chờ.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>“%1” là bản nhạc loại “%2”, phiên bản này không phát được</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Không tìm thấy tệp âm thanh trong bản nhạc.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Lỗi phát</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Lỗi khi phát bản nhạc: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>Tiếp theo: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>Đang phát: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Không phát</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Thoát (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Phát lại từ đầu (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Bỏ qua bài (Phím cách)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Tông + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Tông - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Đang bật giọng hát mẫu</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Tiếp tục (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Tạm dừng (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Chỉ có âm thanh - Không có tệp lời bài hát</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Người hát tiếp theo: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Nhấn phím cách để bắt đầu</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Bắt đầu sau %n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>Đó là bài cuối cùng trong hàng chờ.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Thứ tự hàng chờ:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Thứ tự hàng chờ</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Ai đến trước hát trước</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>Xoay vòng người hát</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Xóa mục đã chọn</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Chuyển lên đầu</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Giữ lại</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Thêm bài cho người hát…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Tông của bản nhạc…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Bỏ giữ</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Hàng chờ bài hát:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Hàng chờ bài hát</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>đang giữ</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Xóa hàng chờ</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ hàng chờ không?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Máy chủ web:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>Mã QR sẽ hiện khi máy chủ khởi động</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Quyền dùng cổng</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Cổng 80 cần quyền quản trị/root trên Linux/Mac.
Bạn có thể cần chạy với quyền quản trị hoặc dùng cổng 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Không có quyền</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Không thể dùng cổng %1.

Cổng 80 cần quyền quản trị.
Trên Windows: Chạy với quyền quản trị (Run as Administrator)
Trên Linux/Mac: Chạy bằng sudo

Hoặc dùng cổng 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Lỗi máy chủ</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Không khởi động được máy chủ: %1

Có thể cổng đang được dùng.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Không khởi động được máy chủ: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Trạng thái: Đang chạy (đã bật mDNS)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 hoặc %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Trạng thái: Đang chạy</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Dừng máy chủ</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>Mã QR của %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Không tạo được mã QR</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Trạng thái: Đã dừng</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Khởi động máy chủ</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Không đọc được hàng chờ đã lưu (%1). Tệp đã được cất riêng với tên %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis đã không đóng đúng cách. Khôi phục hàng chờ gồm %n bài đã lưu lúc %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n bài trong hàng chờ đã lưu không còn trong thư viện nên đã bị bỏ qua.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Bắt đầu mới</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Giữa các bài:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Tự động phát bài tiếp theo sau</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>giây</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Số giây trước khi bài tiếp theo bắt đầu</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Độ trễ lời bài hát</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Độ trễ lời bài hát tính bằng mili giây</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>Mã PIN của người điều khiển (nên từ 6 chữ số trở lên)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>Mã PIN của người điều khiển</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Màn hình lời bài hát</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Hiện mã tham gia trên màn hình lớn</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Phía sau lời bài hát:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Phía sau lời bài hát</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Giới hạn công bằng:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>bài đang chờ cho mỗi người hát</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Số bài đang chờ tối đa cho mỗi người hát</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Từ chối bài đã có trong hàng chờ</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>bài mỗi phút từ một điện thoại</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Số bài tối đa mỗi phút từ một điện thoại</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Tông:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Mỗi người hát bắt đầu ở tông lần trước của họ cho bài đó</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Âm thanh:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Cân bằng âm lượng</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Âm lượng nhạc nghỉ</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Âm lượng nhạc nghỉ tính theo phần trăm</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Thư mục nhạc nghỉ</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>Nghệ sĩ: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>Tên bài: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Đĩa: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>không có tên</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>Mẫu có dấu “{” mà không có “}” phía sau.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>Mẫu có trường không xác định {%1}; hãy dùng {artist}, {title}, {disc} và {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>Mẫu cần một dấu phân cách giữa hai trường, ví dụ {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>Mẫu có {%1} hai lần.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Mẫu cần có {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Nghệ sĩ - Tên bài</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Tên bài - Nghệ sĩ</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Đĩa - Nghệ sĩ - Tên bài</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Đĩa - Tên bài - Nghệ sĩ</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Nghệ sĩ - Tên bài - Đĩa</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>Thư mục là nghệ sĩ</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Thẻ trong tệp</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Tên bản nhạc:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Tên bản nhạc của %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Mẫu tùy chỉnh của %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>Multiplex (tách kênh)</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Multiplex (tách kênh): %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>Các bài CD+G trong thư mục này chỉ có giọng hát mẫu ở kênh trái; phím V bật và tắt giọng này.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Chưa áp dụng: thư mục này giữ “%1”.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Ví dụ: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Chọn thư mục nhạc nghỉ</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Không có nhạc nghỉ</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Thư mục chứa ảnh hoặc video phía sau lời bài hát</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Chọn thư mục cho phía sau lời bài hát</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(không có)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Đặt mã PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Ví dụ: thư mục này chưa có bản nhạc nào</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Mẫu đã đổi sẽ được áp dụng khi bạn nhấn Đồng ý: tên trong thư mục sẽ được đọc lại.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Chưa có thư mục nhạc nào.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>Ảnh riêng của đĩa</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Ảnh từ một thư mục</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Video từ một thư mục</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Bật: trang người điều khiển sẽ hỏi mã PIN này.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Tắt: không có trang người điều khiển.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>Mã PIN phải gồm 4 đến 8 chữ số, hoặc để trống để tắt.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Tông %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Gốc</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Nhịp độ %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>Chưa cài thư viện mã QR.
Hãy cài bằng lệnh: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Tông của bản nhạc</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Tông:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tông</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>Nhịp độ:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Nhịp độ</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>Áp dụng từ lần phát tiếp theo của bản nhạc; bài đang phát vẫn giữ tông và nhịp độ hiện tại.</translation>
    </message>
</context>
</TS>
