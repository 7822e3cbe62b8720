<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message>
        <source>Add for a Singer</source>
        <translation>Adicionar para um cantor</translation>
    </message>
    <message>
        <source>Song:</source>
        <translation>Música:</translation>
    </message>
    <message>
        <source>Search for a song...</source>
        <translation>Busque uma música...</translation>
    </message>
    <message>
        <source>Search for a song</source>
        <translation>Buscar uma música</translation>
    </message>
    <message>
        <source>Songs found</source>
        <translation>Músicas encontradas</translation>
    </message>
    <message>
        <source>Singer&apos;s name:</source>
        <translation>Nome do cantor:</translation>
    </message>
    <message>
        <source>Singer&apos;s name</source>
        <translation>Nome do cantor</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>verb: queues the chosen song for the singer</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Showing the first %1 songs. Type more to narrow the search.</source>
        <extracomment>%1: how many songs are listed (200)</extracomment>
        <translation>Mostrando as primeiras %1 músicas. Digite mais para refinar a busca.</translation>
    </message>
    <message>
        <source>Please use a shorter name (at most %1 characters).</source>
        <extracomment>%1: the most characters a name may have</extracomment>
        <translation>Use um nome mais curto (no máximo %1 caracteres).</translation>
    </message>
    <message>
        <source>That song is no longer in the library. Please search again.</source>
        <translation>Essa música não está mais na biblioteca. Busque de novo.</translation>
    </message>
    <message>
        <source>The queue is full. Please try again later.</source>
        <translation>A fila está cheia. Tente de novo mais tarde.</translation>
    </message>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>Você já tem %n música na fila. Espere até ela ser cantada.</numerusform>
            <numerusform>Você já tem %n músicas na fila. Espere até uma delas ser cantada.</numerusform>
        </translation>
    </message>
    <message>
        <source>That song is already in the queue.</source>
        <translation>Essa música já está na fila.</translation>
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
        <translation>Pastas de música:</translation>
    </message>
    <message>
        <source>Music Folders</source>
        <translation>Pastas de música</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>verb: takes the selected folder off the list</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Scan Library</source>
        <translation>Examinar biblioteca</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Examinando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scan Error</source>
        <translation>Erro ao examinar</translation>
    </message>
    <message>
        <source>Error scanning library: %1</source>
        <extracomment>%1: the reason, from the system, in English</extracomment>
        <translation>Erro ao examinar a biblioteca: %1</translation>
    </message>
    <message>
        <source>No Folders</source>
        <translation>Nenhuma pasta</translation>
    </message>
    <message>
        <source>Please add folders to scan first.</source>
        <translation>Adicione pastas para examinar primeiro.</translation>
    </message>
    <message>
        <source>Scanning library... This may take a moment.</source>
        <translation>Examinando a biblioteca... Isso pode levar um momento.</translation>
    </message>
    <message>
        <source>Total Tracks: %1 (reading track names…)</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Total de faixas: %1 (lendo os nomes das faixas…)</translation>
    </message>
    <message>
        <source>Reading: %1
Files looked at: %2
Tracks found: %3</source>
        <extracomment>%1: the folder being read; %2: files looked at so far; %3: tracks found so far</extracomment>
        <translation>Lendo: %1
Arquivos verificados: %2
Faixas encontradas: %3</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>title of the box at the end of a library scan</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Total Tracks: %1</source>
        <extracomment>%1: the number of tracks in the library</extracomment>
        <translation>Total de faixas: %1</translation>
    </message>
    <message>
        <source>Total Tracks: Loading…</source>
        <extracomment>shown until the library file has been read</extracomment>
        <translation>Total de faixas: carregando…</translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>%n faixa verificada.</numerusform>
            <numerusform>%n faixas verificadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>%n arquivo ou pasta que não pôde ser lido foi ignorado; veja a lista abaixo.</numerusform>
            <numerusform>%n arquivos ou pastas que não puderam ser lidos foram ignorados; veja a lista abaixo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinCode</name>
    <message>
        <source>Scan to add your song</source>
        <extracomment>above the QR code on the big screen: phones scan it to reach the singers&apos; page</extracomment>
        <translation>Escaneie para adicionar sua música</translation>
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
        <translation>Administração</translation>
    </message>
    <message>
        <source>Player &amp; Queue</source>
        <extracomment>the frame with playback and the song queue</extracomment>
        <translation>Reprodução e fila</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Export History…</source>
        <translation>Exportar histórico…</translation>
    </message>
    <message>
        <source>Break Music</source>
        <extracomment>a toggle button: plays music from a folder between singers</extracomment>
        <translation>Música de intervalo</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file type filter of the save dialog; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1: the file chosen; %2: the system&apos;s reason, in English</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackPanel</name>
    <message>
        <source>Playback Control:</source>
        <translation>Controle de reprodução:</translation>
    </message>
    <message>
        <source>▶ Play Next in Queue</source>
        <extracomment>the sign ▶ stays in front</extracomment>
        <translation>▶ Tocar a próxima da fila</translation>
    </message>
    <message>
        <source>⏹ Stop Playback</source>
        <extracomment>the sign ⏹ stays in front</extracomment>
        <translation>⏹ Parar reprodução</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nada tocando</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>Queue Empty</source>
        <translation>Fila vazia</translation>
    </message>
    <message>
        <source>No songs in queue.</source>
        <translation>Nenhuma música na fila.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a track of type &quot;%2&quot;, which this version cannot play</source>
        <extracomment>%1 is the track&apos;s file, %2 its type as the library names it (&quot;ogg&quot;)</extracomment>
        <translation>“%1” é uma faixa do tipo “%2”, que esta versão não consegue tocar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No audio file found in track.</source>
        <translation>Nenhum arquivo de áudio encontrado na faixa.</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <extracomment>%1 says why, in the words of the file&apos;s reader or the video engine</extracomment>
        <translation>Erro de reprodução</translation>
    </message>
    <message>
        <source>Error playing track: %1</source>
        <translation>Erro ao tocar a faixa: %1</translation>
    </message>
    <message>
        <source>Up next: %1 – %2</source>
        <extracomment>the line on the big screen while a song plays: %1 is the next song&apos;s name, %2 the singer who sings it</extracomment>
        <translation>A seguir: %1 – %2</translation>
    </message>
    <message>
        <source>Now Playing: %1</source>
        <extracomment>%1 is the song&apos;s name</extracomment>
        <translation>Tocando agora: %1</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nada tocando</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Exit (ESC)</source>
        <extracomment>button: ends the song and closes the player window; ESC is its key</extracomment>
        <translation>Sair (ESC)</translation>
    </message>
    <message>
        <source>Restart (R)</source>
        <extracomment>button: the song again from its beginning; R is its key</extracomment>
        <translation>Recomeçar (R)</translation>
    </message>
    <message>
        <source>Skip Song (Space)</source>
        <extracomment>button: ends the song and starts the next one; Space is its key</extracomment>
        <translation>Pular música (Espaço)</translation>
    </message>
    <message>
        <source>Key + (+)</source>
        <extracomment>button: the song one semitone higher; + is its key</extracomment>
        <translation>Tom + (+)</translation>
    </message>
    <message>
        <source>Key - (-)</source>
        <extracomment>button: the song one semitone lower; - is its key</extracomment>
        <translation>Tom - (-)</translation>
    </message>
    <message>
        <source>Vocals on</source>
        <extracomment>shown while the song&apos;s guide vocals play along</extracomment>
        <translation>Voz guia ligada</translation>
    </message>
    <message>
        <source>Resume (P)</source>
        <extracomment>button: the music goes on where it was paused; P is its key</extracomment>
        <translation>Continuar (P)</translation>
    </message>
    <message>
        <source>Pause (P)</source>
        <extracomment>button: the music holds where it is; P is its key</extracomment>
        <translation>Pausar (P)</translation>
    </message>
    <message>
        <source>Audio Only - No Lyrics File</source>
        <extracomment>across the big screen: the song plays without lyrics on screen</extracomment>
        <translation>Só áudio - sem arquivo de letra</translation>
    </message>
    <message>
        <source>Next singer: %1</source>
        <extracomment>on the card between songs: %1 is the name of the singer whose turn it is</extracomment>
        <translation>Próximo cantor: %1</translation>
    </message>
    <message>
        <source>Press Space to start</source>
        <extracomment>on the card between songs: the Space key starts the next singer&apos;s song</extracomment>
        <translation>Pressione Espaço para começar</translation>
    </message>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Começa em %n s</numerusform>
            <numerusform>Começa em %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last song in the queue.</source>
        <extracomment>on the card between songs when nobody is waiting to sing</extracomment>
        <translation>Essa era a última música da fila.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a button; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>QueueOrderChoice</name>
    <message>
        <source>Queue order:</source>
        <extracomment>how the queue picks the next song</extracomment>
        <translation>Ordem da fila:</translation>
    </message>
    <message>
        <source>Queue order</source>
        <translation>Ordem da fila</translation>
    </message>
    <message>
        <source>First come, first served</source>
        <translation>Por ordem de chegada</translation>
    </message>
    <message>
        <source>Singer rotation</source>
        <extracomment>a queue order: each singer in turn, one song at a time</extracomment>
        <translation>Rodízio de cantores</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Refresh</source>
        <extracomment>rebuilds the queue list now</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Remover selecionadas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>empties the whole queue</extracomment>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover para o início</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>verb: keeps the song in the queue without singing it</extracomment>
        <translation>Reter</translation>
    </message>
    <message>
        <source>Add for a Singer…</source>
        <extracomment>opens a dialog that queues a song for a singer without a phone</extracomment>
        <translation>Adicionar para um cantor…</translation>
    </message>
    <message>
        <source>Track Key…</source>
        <extracomment>opens a dialog that sets the key and tempo a track starts at</extracomment>
        <translation>Tom da faixa…</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>verb: lets a held song be sung again</extracomment>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Song Queue:</source>
        <translation>Fila de músicas:</translation>
    </message>
    <message>
        <source>Song Queue</source>
        <extracomment>the list of songs waiting to be sung</extracomment>
        <translation>Fila de músicas</translation>
    </message>
    <message>
        <source>held</source>
        <extracomment>marks a queue entry kept back from singing until released</extracomment>
        <translation>retida</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Limpar fila</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire queue?</source>
        <translation>Tem certeza de que deseja limpar a fila inteira?</translation>
    </message>
</context>
<context>
    <name>ServerPanel</name>
    <message>
        <source>Web Server:</source>
        <translation>Servidor web:</translation>
    </message>
    <message>
        <source>Address:</source>
        <extracomment>the host name or address singers&apos; phones use to reach the page</extracomment>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Port:</source>
        <extracomment>the network port the web server listens on</extracomment>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>QR Code will appear when server starts</source>
        <translation>O QR code aparecerá quando o servidor iniciar</translation>
    </message>
    <message>
        <source>Port Permission</source>
        <translation>Permissão da porta</translation>
    </message>
    <message>
        <source>Port 80 requires administrator/root privileges on Linux/Mac.
You may need to run as administrator or use port 8080.</source>
        <translation>A porta 80 exige privilégios de administrador/root no Linux/Mac.
Talvez seja preciso executar como administrador ou usar a porta 8080.</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Cannot bind to port %1.

Port 80 requires administrator privileges.
On Windows: Run as Administrator
On Linux/Mac: Run with sudo

Or use port 8080 instead.</source>
        <extracomment>%1: the port number</extracomment>
        <translation>Não é possível usar a porta %1.

A porta 80 exige privilégios de administrador.
No Windows: execute como administrador
No Linux/Mac: execute com sudo

Ou use a porta 8080.</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <source>Failed to start server: %1

Port may already be in use.</source>
        <extracomment>%1: the system&apos;s reason, in English</extracomment>
        <translation>Falha ao iniciar o servidor: %1

A porta pode já estar em uso.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to start server: %1</source>
        <extracomment>%1: the reason, in English</extracomment>
        <translation>Falha ao iniciar o servidor: %1</translation>
    </message>
    <message>
        <source>Status: Running (mDNS enabled)</source>
        <extracomment>mDNS: the server is announced on the local network under its name</extracomment>
        <translation>Status: em execução (mDNS ativado)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1: the address by name; %2: the same server by its number</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Status: Running</source>
        <translation>Status: em execução</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Parar servidor</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <extracomment>%1: the web address the code holds</extracomment>
        <translation>QR code de %1</translation>
    </message>
    <message>
        <source>QR code generation failed</source>
        <translation>Falha ao gerar o QR code</translation>
    </message>
    <message>
        <source>Status: Stopped</source>
        <translation>Status: parado</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Iniciar servidor</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>The saved queue could not be read (%1). It was set aside as %2.</source>
        <extracomment>%1: the reason, in English; %2: the file name it was renamed to</extracomment>
        <translation>Não foi possível ler a fila salva (%1). Ela foi guardada à parte como %2.</translation>
    </message>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>O Lyrentis não foi fechado corretamente. Restaurar a fila de %n música salva às %1?</numerusform>
            <numerusform>O Lyrentis não foi fechado corretamente. Restaurar a fila de %n músicas salva às %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n música da fila salva não está mais na biblioteca e foi deixada de fora.</numerusform>
            <numerusform>%n músicas da fila salva não estão mais na biblioteca e foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>verb: puts the saved songs back in the queue</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <extracomment>starts with an empty queue, forgetting the saved one</extracomment>
        <translation>Começar do zero</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Between Songs:</source>
        <extracomment>heading of the settings for the pause between two songs</extracomment>
        <translation>Entre músicas:</translation>
    </message>
    <message>
        <source>Start the next song by itself after</source>
        <extracomment>before a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>Iniciar a próxima música automaticamente após</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>after a number box: &quot;Start the next song by itself after [15] seconds&quot;</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Seconds before the next song starts</source>
        <translation>Segundos até a próxima música começar</translation>
    </message>
    <message>
        <source>Lyrics delay</source>
        <translation>Atraso da letra</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, after a number box: &quot;Lyrics delay [0] ms&quot;</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>Lyrics delay in milliseconds</source>
        <translation>Atraso da letra em milissegundos</translation>
    </message>
    <message>
        <source>Operator PIN (6 digits or more recommended)</source>
        <translation>PIN do operador (recomendado 6 dígitos ou mais)</translation>
    </message>
    <message>
        <source>Operator PIN</source>
        <translation>PIN do operador</translation>
    </message>
    <message>
        <source>Lyrics screen</source>
        <extracomment>the screen (monitor) that shows the lyrics full-screen</extracomment>
        <translation>Tela da letra</translation>
    </message>
    <message>
        <source>Show the join code on the big screen</source>
        <translation>Mostrar o código de acesso na tela grande</translation>
    </message>
    <message>
        <source>Behind the lyrics:</source>
        <translation>Atrás da letra:</translation>
    </message>
    <message>
        <source>Behind the lyrics</source>
        <translation>Atrás da letra</translation>
    </message>
    <message>
        <source>Fair Limits:</source>
        <extracomment>heading of the limits that keep the queue fair between singers</extracomment>
        <translation>Limites justos:</translation>
    </message>
    <message>
        <source>At most</source>
        <extracomment>before a number box: &quot;At most [3] songs waiting per singer&quot; and &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>No máximo</translation>
    </message>
    <message>
        <source>songs waiting per singer</source>
        <extracomment>after a number box: &quot;At most [3] songs waiting per singer&quot;</extracomment>
        <translation>músicas na fila por cantor</translation>
    </message>
    <message>
        <source>Songs waiting per singer at most</source>
        <translation>Máximo de músicas na fila por cantor</translation>
    </message>
    <message>
        <source>Refuse a song that is already waiting</source>
        <translation>Recusar uma música que já está na fila</translation>
    </message>
    <message>
        <source>songs a minute from one phone</source>
        <extracomment>after a number box: &quot;At most [10] songs a minute from one phone&quot;</extracomment>
        <translation>músicas por minuto do mesmo celular</translation>
    </message>
    <message>
        <source>Songs a minute from one phone at most</source>
        <translation>Máximo de músicas por minuto do mesmo celular</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>heading: the musical key a song is sung in</extracomment>
        <translation>Tom:</translation>
    </message>
    <message>
        <source>Start each singer at their last key for the song</source>
        <translation>Começar cada cantor no último tom que ele usou na música</translation>
    </message>
    <message>
        <source>Sound:</source>
        <extracomment>heading of the sound settings</extracomment>
        <translation>Som:</translation>
    </message>
    <message>
        <source>Even out loudness</source>
        <translation>Nivelar o volume</translation>
    </message>
    <message>
        <source>Break music volume</source>
        <translation>Volume da música de intervalo</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>percent, after a number box: &quot;Break music volume [40] %&quot;</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Break music volume in percent</source>
        <translation>Volume da música de intervalo em porcentagem</translation>
    </message>
    <message>
        <source>Break music folder</source>
        <translation>Pasta da música de intervalo</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>the language of the program&apos;s windows</extracomment>
        <translation>Idioma</translation>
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
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <extracomment>%1: the disc&apos;s number a file name was read as, as in SC8125-05</extracomment>
        <translation>Disco: %1</translation>
    </message>
    <message>
        <source>no names</source>
        <extracomment>an example file name was read as no artist, title or disc</extracomment>
        <translation>sem nomes</translation>
    </message>
    <message>
        <source>The pattern has a &quot;{&quot; with no &quot;}&quot; after it.</source>
        <translation>O padrão tem um “{” sem “}” depois.</translation>
    </message>
    <message>
        <source>The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and {any}.</source>
        <extracomment>%1: the unknown field&apos;s name as typed; the names in braces are kept as they are</extracomment>
        <translation>O padrão tem um campo desconhecido {%1}; use {artist}, {title}, {disc} e {any}.</translation>
    </message>
    <message>
        <source>The pattern needs a separator between two fields, as in {artist} - {title}.</source>
        <extracomment>the names in braces are kept as they are</extracomment>
        <translation>O padrão precisa de um separador entre dois campos, como em {artist} - {title}.</translation>
    </message>
    <message>
        <source>The pattern has {%1} twice.</source>
        <extracomment>%1: the field&apos;s name, as in {title}</extracomment>
        <translation>O padrão tem {%1} duas vezes.</translation>
    </message>
    <message>
        <source>A pattern needs {title}.</source>
        <extracomment>{title} is kept as it is</extracomment>
        <translation>Um padrão precisa de {title}.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>the windows speak the system&apos;s language
----------
the lyrics go to a screen the program chooses</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <extracomment>how track names are read: the artist, a separator, then the title</extracomment>
        <translation>Artista - Título</translation>
    </message>
    <message>
        <source>Title - Artist</source>
        <extracomment>how track names are read: the title, a separator, then the artist</extracomment>
        <translation>Título - Artista</translation>
    </message>
    <message>
        <source>Disc - Artist - Title</source>
        <extracomment>how track names are read: the disc&apos;s number, the artist, then the title</extracomment>
        <translation>Disco - Artista - Título</translation>
    </message>
    <message>
        <source>Disc - Title - Artist</source>
        <extracomment>how track names are read: the disc&apos;s number, the title, then the artist</extracomment>
        <translation>Disco - Título - Artista</translation>
    </message>
    <message>
        <source>Artist - Title - Disc</source>
        <extracomment>how track names are read: the artist, the title, then the disc&apos;s number</extracomment>
        <translation>Artista - Título - Disco</translation>
    </message>
    <message>
        <source>Folder is the artist</source>
        <extracomment>how track names are read: the folder&apos;s name is the artist&apos;s</extracomment>
        <translation>A pasta é o artista</translation>
    </message>
    <message>
        <source>Media tags</source>
        <extracomment>how track names are read: from the tags inside the media file</extracomment>
        <translation>Tags do arquivo</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>a pattern the operator types</extracomment>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Track names:</source>
        <extracomment>heading: how the names of the tracks are read from their files&apos; names</extracomment>
        <translation>Nomes das faixas:</translation>
    </message>
    <message>
        <source>Track names of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Nomes das faixas de %1</translation>
    </message>
    <message>
        <source>Custom pattern of %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Padrão personalizado de %1</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <extracomment>a folder&apos;s CD+G songs carry the guide vocals on one channel</extracomment>
        <translation>Multiplexado</translation>
    </message>
    <message>
        <source>Multiplex: %1</source>
        <extracomment>%1: a music folder</extracomment>
        <translation>Multiplexado: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s CD+G songs carry the guide vocals on the left channel only; V switches them on and off.</source>
        <translation>As músicas CD+G da pasta têm a voz guia só no canal esquerdo; V liga e desliga a voz.</translation>
    </message>
    <message>
        <source>Not applied: this folder keeps “%1”.</source>
        <extracomment>%1: the name pattern the folder had when the dialog opened</extracomment>
        <translation>Não aplicado: esta pasta mantém “%1”.</translation>
    </message>
    <message>
        <source>Example: %1 → %2</source>
        <extracomment>%1: a track&apos;s file name; %2: the names read from it, as in &quot;Artist: Queen · Title: Bohemian Rhapsody&quot;</extracomment>
        <translation>Exemplo: %1 → %2</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>opens a folder chooser</extracomment>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose the break music folder</source>
        <translation>Escolha a pasta da música de intervalo</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>takes the break music folder away</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No break music</source>
        <translation>Sem música de intervalo</translation>
    </message>
    <message>
        <source>Folder of the pictures or the video behind the lyrics</source>
        <translation>Pasta das imagens ou do vídeo atrás da letra</translation>
    </message>
    <message>
        <source>Choose the folder behind the lyrics</source>
        <translation>Escolha a pasta do fundo da letra</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>no break music folder is chosen</extracomment>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Definir PIN</translation>
    </message>
    <message>
        <source>Example: no tracks in this folder yet</source>
        <translation>Exemplo: ainda não há faixas nesta pasta</translation>
    </message>
    <message>
        <source>A changed pattern is applied when you press OK: the folder&apos;s names are read again.</source>
        <translation>Um padrão alterado é aplicado quando você clica em OK: os nomes da pasta são lidos de novo.</translation>
    </message>
    <message>
        <source>No music folders yet.</source>
        <translation>Nenhuma pasta de música ainda.</translation>
    </message>
    <message>
        <source>The disc&apos;s own picture</source>
        <translation>A imagem do próprio disco</translation>
    </message>
    <message>
        <source>Pictures from a folder</source>
        <translation>Imagens de uma pasta</translation>
    </message>
    <message>
        <source>A video from a folder</source>
        <translation>Um vídeo de uma pasta</translation>
    </message>
    <message>
        <source>On: the operator&apos;s page asks for this PIN.</source>
        <translation>Ligado: a página do operador pede este PIN.</translation>
    </message>
    <message>
        <source>Off: no operator&apos;s page.</source>
        <translation>Desligado: sem página do operador.</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits, or empty to turn it off.</source>
        <translation>O PIN deve ter de 4 a 8 dígitos, ou ficar vazio para desativá-lo.</translation>
    </message>
</context>
<context>
    <name>ShownTexts</name>
    <message>
        <source>Key %1</source>
        <extracomment>%1: semitones from the song&apos;s original key, with its sign: +2, -3 or 0</extracomment>
        <translation>Tom %1</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the song&apos;s own key, not moved up or down</extracomment>
        <translation>Tom original</translation>
    </message>
    <message>
        <source>Tempo %1 %</source>
        <extracomment>%1: the speed in percent of the song&apos;s own, 75 to 125</extracomment>
        <translation>Andamento %1 %</translation>
    </message>
    <message>
        <source>QR code library not installed.
Install it with: sudo apt install libqrencode4</source>
        <extracomment>two lines; the package name stays as it is</extracomment>
        <translation>A biblioteca de QR code não está instalada.
Instale com: sudo apt install libqrencode4</translation>
    </message>
</context>
<context>
    <name>TrackKeyDialog</name>
    <message>
        <source>Track Key</source>
        <extracomment>title: the key and tempo a track starts at</extracomment>
        <translation>Tom da faixa</translation>
    </message>
    <message>
        <source>Key:</source>
        <extracomment>the musical key, in semitones from the original</extracomment>
        <translation>Tom:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <extracomment>the speed, in percent of the original</extracomment>
        <translation>Andamento:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Used from the track&apos;s next start on; a song playing now keeps its key and tempo.</source>
        <translation>Vale a partir do próximo início da faixa; uma música que está tocando mantém seu tom e andamento.</translation>
    </message>
</context>
</TS>
