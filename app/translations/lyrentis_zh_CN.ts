<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>代演唱者点歌</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>歌曲：</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>搜索歌曲…</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>搜索歌曲</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>找到的歌曲</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>演唱者名字：</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>演唱者名字</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>添加</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>没有找到结果</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>只显示前 %1 首歌。多输入几个字可以缩小范围。</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>请用短一点的名字（最多 %1 个字符）。</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>这首歌已不在曲库中，请重新搜索。</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>点歌列表已满，请稍后再试。</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>你已经有 %n 首歌在等待了。请等其中一首唱完再点。</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>这首歌已经在点歌列表里了。</translation>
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
        <translation>音乐文件夹：</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>音乐文件夹</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>扫描曲库</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>扫描错误</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>扫描曲库时出错：%1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>没有文件夹</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>请先添加要扫描的文件夹。</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>正在扫描曲库…可能需要一点时间。</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>曲目总数：%1（正在读取曲目名称…）</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>正在读取：%1
已查看文件：%2
已找到曲目：%3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>曲目总数：%1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>曲目总数：正在加载…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>已扫描 %n 首曲目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>已跳过 %n 个无法读取的文件或文件夹，详见下方列表。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>扫码点歌</translation>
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
        <translation>管理</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>播放与点歌列表</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>导出演唱记录…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>间歇音乐</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>播放控制：</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ 播放点歌列表中的下一首</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ 停止播放</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>未在播放</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>点歌列表为空</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>点歌列表中没有歌曲。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>“%1”是“%2”类型的曲目，此版本无法播放</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>曲目中没有找到音频文件。</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>播放错误</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>播放曲目时出错：%1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>下一首：%1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>正在播放：%1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>未在播放</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>退出 (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>从头开始 (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>切歌 (空格)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>升调 (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>降调 (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>原唱：开</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>继续 (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>暂停 (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>仅音频 - 无歌词文件</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>下一位演唱者：%1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>按空格键开始</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>%n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>刚才是点歌列表中的最后一首歌。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>点歌顺序：</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>点歌顺序</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>先到先唱</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>演唱者轮流</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>移除所选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>全部清空</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>暂缓</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>代演唱者点歌…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>曲目音调…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>取消暂缓</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>点歌列表：</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>点歌列表</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>已暂缓</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>清空点歌列表</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>确定要清空整个点歌列表吗？</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Web 服务器：</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>服务器启动后将显示二维码</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>端口权限</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>在 Linux/Mac 上使用端口 80 需要管理员/root 权限。
你可能需要以管理员身份运行，或改用端口 8080。</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>无法绑定端口 %1。

端口 80 需要管理员权限。
Windows：以管理员身份运行
Linux/Mac：使用 sudo 运行

或改用端口 8080。</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>无法启动服务器：%1

端口可能已被占用。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>无法启动服务器：%1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>状态：运行中（已启用 mDNS）</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>状态：运行中</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>停止服务器</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>%1 的二维码</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>二维码生成失败</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>状态：已停止</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>启动服务器</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>无法读取保存的点歌列表（%1），已将其重命名为 %2 另行保留。</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis 未正常关闭。是否恢复 %1 保存的点歌列表（%n 首歌）？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>保存的点歌列表中有 %n 首歌已不在曲库中，已略过。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>重新开始</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>歌曲之间：</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>下一首歌自动开始前等待</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>下一首歌开始前的秒数</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>歌词延迟</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>歌词延迟（毫秒）</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>主持人 PIN（建议 6 位或以上）</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>主持人 PIN</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>歌词屏幕</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>在大屏幕上显示加入码</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>歌词背景：</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>歌词背景</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>公平限制：</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>最多</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>首歌在等待（每位演唱者）</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>每位演唱者最多在等待的歌曲数</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>拒绝已在等待中的歌曲</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>首歌/分钟（每部手机）</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>每部手机每分钟最多点歌数</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>音调：</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>每位演唱者从其上次唱这首歌的音调开始</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>声音：</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>响度均衡</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>间歇音乐音量</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>间歇音乐音量（百分比）</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>间歇音乐文件夹</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Artist: %1</source>
        <extracomment>%1: the artist&apos;s name a file name was read as</extracomment>
        <translation>歌手：%1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>%1: the song&apos;s title a file name was read as</extracomment>
        <translation>歌名：%1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>碟号：%1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>无名称</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>格式中有“{”但后面没有“}”。</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>格式中有未知字段 {%1}；请使用 {artist}、{title}、{disc} 和 {any}。</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>两个字段之间需要分隔符，例如 {artist} - {title}。</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>格式中 {%1} 出现了两次。</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>格式必须包含 {title}。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>歌手 - 歌名</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>歌名 - 歌手</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>碟号 - 歌手 - 歌名</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>碟号 - 歌名 - 歌手</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>歌手 - 歌名 - 碟号</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>文件夹名即歌手</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>媒体标签</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>曲目名称：</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1 的曲目名称</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>%1 的自定义格式</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>多路复用</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>多路复用：%1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>此文件夹中的 CD+G 歌曲只在左声道带有原唱；按 V 键开关原唱。</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>未应用：此文件夹保留“%1”。</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>示例：%1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>选择间歇音乐文件夹</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>无间歇音乐</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>歌词背景所用图片或视频的文件夹</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>选择歌词背景文件夹</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>设置 PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>示例：此文件夹中还没有曲目</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>更改后的格式在按“确定”后生效：将重新读取该文件夹中的名称。</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>还没有音乐文件夹。</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>碟片自带的图片</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>文件夹中的图片</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>文件夹中的视频</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>开：主持人页面会要求输入此 PIN。</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>关：没有主持人页面。</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>PIN 必须是 4 到 8 位数字，留空则关闭。</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>音调 %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>原调</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>速度 %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>未安装二维码库。
安装方法：sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>曲目音调</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>音调：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>音调</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>从该曲目下次开始播放时生效；正在播放的歌曲保持原来的音调和速度。</translation>
    </message>
</context>
</TS>
