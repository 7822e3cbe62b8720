<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>歌い手の代わりに予約</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>曲：</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>曲を検索…</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>曲を検索</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>見つかった曲</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>歌い手の名前：</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>歌い手の名前</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>見つかりませんでした</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>最初の%1曲を表示しています。もっと入力して絞り込んでください。</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>名前を短くしてください（%1文字まで）。</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>その曲はもうライブラリにありません。もう一度検索してください。</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>予約リストがいっぱいです。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>すでに%n曲が順番待ちです。1曲歌い終わるまでお待ちください。</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>その曲はすでに予約リストにあります。</translation>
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
        <translation>音楽フォルダー：</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>音楽フォルダー</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>ライブラリをスキャン</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>スキャンエラー</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>ライブラリのスキャン中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>先にスキャンするフォルダーを追加してください。</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>ライブラリをスキャンしています… しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>総トラック数：%1（トラック名を読み込み中…）</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>読み込み中：%1
確認したファイル：%2
見つかったトラック：%3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>総トラック数：%1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>総トラック数：読み込み中…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>%n 件のトラックをスキャンしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>読み込めなかった %n 件のファイルまたはフォルダーをスキップしました。下の一覧をご覧ください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>スキャンして曲を予約</translation>
    </message>
</context>
<context>
    <name>LyricsScreen</name>
    <message>
        <source>%1 (%2 × %3)</source>
        <extracomment>a screen in the list of the &quot;Lyrics screen&quot; setting: %1 is its name as the system gives it, %2 its width and %3 its height in pixels</extracomment>
        <translation>%1（%2 × %3）</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Administration</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>プレーヤーと予約リスト</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>履歴をエクスポート…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>休憩BGM</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>CSVファイル (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>%1 に書き込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>再生操作：</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ 予約リストの次の曲を再生</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ 再生を停止</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>再生していません</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>予約リストが空です</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>予約リストに曲がありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>「%1」は「%2」形式のトラックのため、このバージョンでは再生できません</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>トラックに音声ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>再生エラー</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>トラックの再生中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>次の曲：%1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>再生中：%1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>再生していません</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>終了 (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>最初から (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>曲をスキップ (スペース)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>キー + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>キー - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>ガイドボーカル オン</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>再開 (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>一時停止 (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>音声のみ - 歌詞ファイルなし</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>次の歌い手：%1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>スペースキーでスタート</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>%n秒後に開始</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>予約リストの最後の曲でした。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>予約の順番：</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>予約の順番</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>先着順</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>歌い手ごとに交代</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>選択した曲を削除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>保留</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>歌い手の代わりに予約…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>トラックのキー…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>保留を解除</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>予約リスト：</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>予約リスト</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>予約リストをクリア</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>予約リストをすべてクリアしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Webサーバー：</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>アドレス：</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>ポート：</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>サーバーを起動するとQRコードが表示されます</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>ポートの権限</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>Linux/Macでポート80を使うには管理者（root）権限が必要です。
管理者として実行するか、ポート8080を使ってください。</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>ポート%1を使用できません。

ポート80を使うには管理者権限が必要です。
Windowsの場合：管理者として実行
Linux/Macの場合：sudoで実行

またはポート8080を使ってください。</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>サーバーエラー</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>サーバーを起動できませんでした：%1

ポートがすでに使用されている可能性があります。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>サーバーを起動できませんでした：%1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>状態：実行中（mDNS有効）</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>状態：実行中</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>サーバーを停止</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>%1 のQRコード</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>QRコードを生成できませんでした</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>状態：停止中</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>サーバーを起動</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>保存された予約リストを読み込めませんでした（%1）。%2 という名前で退避しました。</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentisが正しく終了しませんでした。%1に保存された予約リスト（%n曲）を復元しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>保存された予約リストのうち%n曲はもうライブラリにないため、除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>復元</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>新しく始める</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>曲と曲の間：</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>次の曲を自動で開始</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>秒後</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>次の曲が始まるまでの秒数</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>歌詞の遅延</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>歌詞の遅延（ミリ秒）</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>オペレーター用PIN（6桁以上を推奨）</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>オペレーター用PIN</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>歌詞を表示する画面</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>大画面に参加用コードを表示</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>歌詞の背景：</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>歌詞の背景</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>公平のための制限：</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>最大</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>曲まで順番待ち（歌い手1人あたり）</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>歌い手1人あたりの順番待ちの最大曲数</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>すでに順番待ちの曲は受け付けない</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>曲まで（1台のスマホから1分あたり）</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>1台のスマホから1分あたりの最大曲数</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>キー：</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>歌い手ごとに、その曲で前回使ったキーから始める</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>サウンド：</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>音量を均一にする</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>休憩BGMの音量</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>休憩BGMの音量（パーセント）</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>休憩BGMのフォルダー</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>アーティスト：%1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>タイトル：%1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>ディスク：%1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>パターンの「{」の後に「}」がありません。</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>パターンに不明なフィールド {%1} があります。{artist}、{title}、{disc}、{any} を使ってください。</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>2つのフィールドの間には区切り文字が必要です（例：{artist} - {title}）。</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>パターンに {%1} が2回あります。</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>パターンには {title} が必要です。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>アーティスト - タイトル</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>タイトル - アーティスト</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>ディスク - アーティスト - タイトル</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>ディスク - タイトル - アーティスト</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>アーティスト - タイトル - ディスク</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>フォルダー名がアーティスト</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>メディアタグ</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>トラック名：</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1 のトラック名</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1 のカスタムパターン</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>マルチプレックス</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>マルチプレックス：%1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>このフォルダーのCD+G曲は、左チャンネルだけにガイドボーカルが入っています。Vキーでオン／オフを切り替えます。</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>適用されていません：このフォルダーは「%1」のままです。</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>例：%1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>休憩BGMのフォルダーを選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>クリア</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>休憩BGMなし</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>歌詞の背景に使う画像または動画のフォルダー</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>歌詞の背景のフォルダーを選択</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PINを設定</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>例：このフォルダーにはまだトラックがありません</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>変更したパターンは［OK］を押すと適用され、フォルダー内の名前が読み直されます。</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>音楽フォルダーがまだありません。</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>ディスク付属の画像</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>フォルダー内の画像</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>フォルダー内の動画</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>オン：オペレーター用ページでこのPINを求めます。</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>オフ：オペレーター用ページはありません。</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>PINは4～8桁の数字にしてください。空欄にするとオフになります。</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>キー %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>原曲</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>テンポ %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>QRコードライブラリがインストールされていません。
インストールするには：sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>トラックのキー</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>キー：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>テンポ：</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>トラックを次に再生するときから使われます。再生中の曲のキーとテンポは変わりません。</translation>
    </message>
</context>
</TS>
