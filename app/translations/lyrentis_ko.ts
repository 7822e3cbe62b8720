<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>가수 대신 노래 추가</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>노래:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>노래 검색...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>노래 검색</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>검색된 노래</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>가수 이름:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>가수 이름</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>추가</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>검색 결과가 없습니다</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>처음 %1곡만 표시합니다. 검색어를 더 입력해 범위를 좁히세요.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>이름을 더 짧게 입력하세요(최대 %1자).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>그 노래는 이제 라이브러리에 없습니다. 다시 검색하세요.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>대기열이 가득 찼습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>이미 %n곡이 대기 중입니다. 한 곡을 부를 때까지 기다려 주세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>그 노래는 이미 대기열에 있습니다.</translation>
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
        <translation>음악 폴더:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>음악 폴더</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>제거</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>라이브러리 스캔</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>스캔 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>스캔 오류</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>라이브러리를 스캔하는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>먼저 스캔할 폴더를 추가하세요.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>라이브러리를 스캔하는 중... 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>전체 트랙: %1(트랙 이름 읽는 중…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>읽는 중: %1
확인한 파일: %2
찾은 트랙: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>전체 트랙: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>전체 트랙: 불러오는 중…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>트랙 %n개를 스캔했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>읽을 수 없는 파일 또는 폴더 %n개를 건너뛰었습니다. 아래 목록을 확인하세요.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>스캔해서 노래를 추가하세요</translation>
    </message>
</context>
<context>
    <name>LyricsScreen</name>
    <message>
        <source>%1 (%2 × %3)</source>
        <extracomment>a screen in the list of the &quot;Lyrics screen&quot; setting: %1 is its name as the system gives it, %2 its width and %3 its height in pixels</extracomment>
        <translation>%1(%2 × %3)</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Administration</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>재생 및 대기열</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>기록 내보내기…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>휴식 음악</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>재생 제어:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ 대기열의 다음 곡 재생</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ 재생 중지</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>재생 중 아님</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>대기열 비어 있음</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>대기열에 노래가 없습니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>&apos;%1&apos;은(는) &quot;%2&quot; 형식의 트랙이라 이 버전에서 재생할 수 없습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>트랙에 오디오 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>재생 오류</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>트랙 재생 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>다음 곡: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>재생 중: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>재생 중 아님</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>나가기 (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>처음부터 (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>곡 건너뛰기 (스페이스)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>키 + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>키 - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>가이드 보컬 켜짐</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>계속 재생 (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>일시 정지 (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>오디오만 재생 - 가사 파일 없음</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>다음 가수: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>스페이스 키를 눌러 시작하세요</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>%n초 후 시작</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>대기열의 마지막 노래였습니다.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>대기열 순서:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>대기열 순서</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>선착순</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>가수별로 돌아가며</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>선택 항목 제거</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>보류</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>가수 대신 노래 추가…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>트랙 키…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>보류 해제</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>노래 대기열:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>노래 대기열</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>보류됨</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>대기열 지우기</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>대기열 전체를 지우시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>웹 서버:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>서버가 시작되면 QR 코드가 표시됩니다</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>포트 권한</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Linux/Mac에서 포트 80을 사용하려면 관리자/root 권한이 필요합니다.
관리자 권한으로 실행하거나 포트 8080을 사용하세요.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>권한 거부됨</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>포트 %1에 바인딩할 수 없습니다.

포트 80을 사용하려면 관리자 권한이 필요합니다.
Windows: 관리자 권한으로 실행
Linux/Mac: sudo로 실행

또는 포트 8080을 사용하세요.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>서버 오류</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>서버를 시작하지 못했습니다: %1

포트가 이미 사용 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>서버를 시작하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>상태: 실행 중(mDNS 사용)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>상태: 실행 중</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>서버 중지</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>%1의 QR 코드</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>QR 코드를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>상태: 중지됨</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>서버 시작</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>저장된 대기열을 읽을 수 없습니다(%1). 파일 이름을 %2(으)로 바꿔 따로 보관했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis가 제대로 종료되지 않았습니다. %1에 저장된 대기열(%n곡)을 복원하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>저장된 대기열 중 %n곡은 라이브러리에 더 이상 없어서 제외했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>복원</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>새로 시작</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>곡 사이:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>다음 곡 자동 시작</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>초 후</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>다음 곡이 시작되기까지의 시간(초)</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>가사 지연</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>가사 지연(밀리초)</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>운영자 PIN(6자리 이상 권장)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>운영자 PIN</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>가사 화면</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>큰 화면에 참여 코드 표시</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>가사 배경:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>가사 배경</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>공정 제한:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>최대</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>곡까지 대기(가수 1명당)</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>가수 1명당 최대 대기 곡 수</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>이미 대기 중인 노래는 거부</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>곡까지(휴대폰 1대에서 1분당)</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>휴대폰 1대에서 1분당 최대 곡 수</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>키:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>가수마다 그 노래에서 마지막으로 쓴 키로 시작</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>사운드:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>음량 고르게 맞추기</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>휴식 음악 볼륨</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>휴식 음악 볼륨(퍼센트)</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>휴식 음악 폴더</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>아티스트: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>제목: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>디스크: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>패턴에 &quot;{&quot; 뒤에 &quot;}&quot;가 없습니다.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>패턴에 알 수 없는 필드 {%1}이(가) 있습니다. {artist}, {title}, {disc}, {any}를 사용하세요.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>두 필드 사이에는 구분 기호가 필요합니다. 예: {artist} - {title}</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>패턴에 {%1}이(가) 두 번 있습니다.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>패턴에는 {title}이(가) 있어야 합니다.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>자동</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>아티스트 - 제목</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>제목 - 아티스트</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>디스크 - 아티스트 - 제목</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>디스크 - 제목 - 아티스트</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>아티스트 - 제목 - 디스크</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>폴더 이름이 아티스트</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>미디어 태그</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>트랙 이름:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1의 트랙 이름</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1의 사용자 지정 패턴</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>멀티플렉스</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>멀티플렉스: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>이 폴더의 CD+G 노래는 왼쪽 채널에만 가이드 보컬이 있습니다. V 키로 켜고 끕니다.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>적용 안 됨: 이 폴더는 “%1”을(를) 그대로 사용합니다.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>예: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>휴식 음악 폴더 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>휴식 음악 없음</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>가사 뒤에 표시할 사진 또는 동영상 폴더</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>가사 배경 폴더 선택</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN 설정</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>예: 이 폴더에 아직 트랙이 없습니다</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>바뀐 패턴은 확인을 누르면 적용되며, 폴더의 이름을 다시 읽습니다.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>아직 음악 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>디스크 자체 그림</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>폴더의 사진</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>폴더의 동영상</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>켜짐: 운영자 페이지에서 이 PIN을 요구합니다.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>꺼짐: 운영자 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>PIN은 4~8자리 숫자여야 합니다. 비워 두면 꺼집니다.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>키 %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>원키</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>템포 %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>QR 코드 라이브러리가 설치되어 있지 않습니다.
설치 명령: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>트랙 키</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>키:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>템포:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>트랙을 다음에 시작할 때부터 적용됩니다. 지금 재생 중인 노래는 키와 템포가 그대로 유지됩니다.</translation>
    </message>
</context>
</TS>
