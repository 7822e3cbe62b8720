// SPDX-License-Identifier: GPL-3.0-or-later
// The singer page. File names and user names reach the page only through textContent, never
// as markup, so a name containing "<" shows as typed. REFUSAL (web/refusals.h) holds the
// server's words of its refusals, which the page shows in its own language (lang.js: every
// text the page shows comes from there, by key). A song found shows its record's title and
// artist; without a title, its "name", which the program makes (the same name its own
// windows show).
let searchTimeout = null;
const MAX_NAME_CHARS = 100;  // the server refuses longer names
const SHOWN_RESULTS = 200;   // a search shows at most this many songs
const QUEUE_REFRESH_MS = 15000;  // while the Queue tab is open
const NAME_KEY = 'userName';     // where this phone keeps the singer's name
const TOKEN_KEY = 'singerToken'; // this phone's random device token, sent with each add
let queueRefresh = null;  // the Queue tab's refresh timer, while it is open
let lastShow = null;      // the latest /api/show reply, drawn again when the name changes
let showRequests = 0;     // numbers the /api/show requests...
let drawnRequest = 0;     // ...so that a late reply never replaces a newer one
let drawResults = null;   // draws the search results shown again, in a new language

// The name this phone remembers; storage may be switched off, which changes nothing else.
const nameField = document.getElementById('userName');
try {
    const saved = localStorage.getItem(NAME_KEY);
    if (saved !== null) nameField.value = saved;
} catch (error) {}
// The device token: 32 hex digits from the browser's random source, made once and kept, so
// that this phone can withdraw the songs it added. Without storage it lasts for the page.
let singerToken = '';
try {
    singerToken = localStorage.getItem(TOKEN_KEY) || '';
} catch (error) {}
if (!/^[A-Za-z0-9_-]{16,64}$/.test(singerToken)) {
    const bytes = crypto.getRandomValues(new Uint8Array(16));
    singerToken = Array.from(bytes, b => b.toString(16).padStart(2, '0')).join('');
    try {
        localStorage.setItem(TOKEN_KEY, singerToken);
    } catch (error) {}
}
nameField.addEventListener('input', () => {
    try {
        localStorage.setItem(NAME_KEY, nameField.value);
    } catch (error) {}
    drawShow();
});

// A paragraph of the page's text of a key.
function paragraph(key, values) {
    const p = document.createElement('p');
    p.replaceChildren(...textNodes(key, values));
    return p;
}

// Replaces the children of the element with the given id by the given nodes.
function fill(id, nodes) {
    const fragment = document.createDocumentFragment();
    for (const node of nodes) fragment.appendChild(node);
    document.getElementById(id).replaceChildren(fragment);
}

function showTab(tabName) {
    document.querySelectorAll('.tab, .tab-content').forEach(el => el.classList.remove('active'));
    document.querySelectorAll('.tab').forEach(tab => {
        const selected = tab.dataset.tab === tabName;
        if (selected) tab.classList.add('active');
        tab.setAttribute('aria-selected', String(selected));
    });
    document.getElementById(tabName + 'Tab').classList.add('active');
    clearInterval(queueRefresh);
    queueRefresh = null;
    if (tabName === 'history') loadHistory();
    if (tabName === 'queue') {
        loadQueue();
        queueRefresh = setInterval(loadQueue, QUEUE_REFRESH_MS);
    }
}

// The hour and minute of an ISO 8601 time as the server wrote it ("21:05"), in the
// language's digits.
function clockTime(time) {
    const two = {minimumIntegerDigits: 2, useGrouping: false};
    const text = String(time);
    return formatNumber(Number(text.slice(11, 13)), two) + ':' +
        formatNumber(Number(text.slice(14, 16)), two);
}

// "21:05 Ann - Love Song" for each song sung tonight, newest first.
async function loadHistory() {
    let songs;
    try {
        songs = await (await fetch('/api/history')).json();
    } catch (error) {
        return;  // a failed request leaves the list as it was
    }
    if (songs.length === 0) {
        fill('history', [paragraph('nobodyYet')]);
        return;
    }
    fill('history', songs.map(song => {
        const row = document.createElement('div');
        row.className = 'queue-item';
        row.replaceChildren(...textNodes('historyRow', {time: isolate(clockTime(song.time)),
                                                        singer: isolate(song.singer),
                                                        song: isolate(song.name)}));
        return row;
    }));
}

// The tabs from the keyboard (WAI-ARIA tabs pattern): Tab reaches each, Enter or Space
// opens it; the arrow keys, Home and End move to another tab and open it.
document.querySelector('[role="tablist"]').addEventListener('keydown', event => {
    const tabs = Array.from(document.querySelectorAll('.tab'));
    const at = tabs.indexOf(document.activeElement);
    const to = {ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: tabs.length - 1}[event.key];
    if (at < 0 || to === undefined) return;
    event.preventDefault();
    const tab = tabs[(to + tabs.length) % tabs.length];
    tab.focus();
    showTab(tab.dataset.tab);
});

// Called on every key release; only the last key of a burst leads to a request.
function search() {
    clearTimeout(searchTimeout);
    searchTimeout = setTimeout(searchNow, 300);
}

// The songs matching the text in the search box, each with its versions (records of the
// same artist and title in other folders).
async function searchNow() {
    const query = document.getElementById('searchBox').value;
    if (Array.from(query).length < 2) {
        fill('results', []);
        drawResults = null;
        return;
    }
    showSongs(await fetchSongs('q=' + encodeURIComponent(query)), []);
}

// The artist's songs, by title, in place of the search results.
async function showArtist(artist) {
    const songs = await fetchSongs('artist=' + encodeURIComponent(artist));
    const heading = document.createElement('h2');
    heading.className = 'artist-heading';
    heading.textContent = artist;
    showSongs(songs, [heading]);
    heading.tabIndex = -1;
    heading.focus();
}

// One more song than is shown tells whether there were more; null when the request failed.
async function fetchSongs(what) {
    try {
        const response = await fetch('/api/search?' + what + '&songs=1&limit=' + (SHOWN_RESULTS + 1));
        const songs = await response.json();
        return Array.isArray(songs) ? songs : null;
    } catch (error) {
        return null;
    }
}

// Fills the results with the songs after the `before` nodes; a failed request leaves them.
function showSongs(songs, before) {
    if (songs === null) return;
    drawResults = () => showSongs(songs, before);
    if (songs.length === 0) {
        fill('results', [...before, paragraph('noResults')]);
        return;
    }
    const rows = songs.slice(0, SHOWN_RESULTS).map((song, i) => songRow(song.versions, i));
    if (songs.length > SHOWN_RESULTS) rows.push(paragraph('moreResults', {count: SHOWN_RESULTS}));
    fill('results', [...before, ...rows]);
}

// A song found: its title large (the shown name when the title is unknown) and its artist
// below, which lists the artist's songs. A button: Tab reaches it, Enter or Space queues the
// song, or with several versions lists them to choose from.
function songRow(versions, index) {
    const first = versions[0];
    const row = document.createElement('div');
    row.className = 'song';
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'track';
    // The title in its own direction ("ABBA - Waterloo" in an Arabic page); the count of
    // versions, a line of its own, in the page's.
    button.dir = 'auto';
    button.textContent = first.title || first.name;
    row.appendChild(button);
    if (versions.length === 1) {
        button.onclick = () => addToQueue(first.id);
    } else {
        button.appendChild(document.createTextNode(' '));
        const count = document.createElement('span');
        count.className = 'versions';
        count.dir = document.documentElement.dir || 'ltr';
        count.replaceChildren(...textNodes('versions', {count: versions.length}));
        button.appendChild(count);
        const list = versionList(versions);
        list.id = 'versions-' + index;
        list.hidden = true;
        button.setAttribute('aria-expanded', 'false');
        button.setAttribute('aria-controls', list.id);
        button.onclick = () => {
            list.hidden = !list.hidden;
            button.setAttribute('aria-expanded', String(!list.hidden));
        };
        row.appendChild(list);
    }
    if (first.artist) {
        const artist = document.createElement('button');
        artist.type = 'button';
        artist.className = 'artist';
        artist.dir = 'auto';
        artist.textContent = first.artist;
        artist.setAttribute('aria-label', text('songsBy', {artist: first.artist}));
        artist.onclick = () => showArtist(first.artist);
        row.insertBefore(artist, button.nextSibling);
    }
    return row;
}

// The versions of one song, each named by its disc and its folder; choosing one queues it.
function versionList(versions) {
    const list = document.createElement('ul');
    list.className = 'version-list';
    for (const version of versions) {
        const item = document.createElement('li');
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'version';
        const disc = isolate(version.disc || text('noDisc'));
        disc.className = 'disc';
        button.appendChild(disc);
        button.appendChild(document.createTextNode(' '));
        const folder = isolate(version.path);
        folder.className = 'folder';
        button.appendChild(folder);
        button.onclick = () => addToQueue(version.id);
        item.appendChild(button);
        list.appendChild(item);
    }
    return list;
}

// The catalogue's key for each refusal the server may send this page, by the reply's
// `error`: its machine word or its English text, as refusals.h writes it.
const REFUSAL_TEXTS = new Map([
    [REFUSAL.LIMIT, 'refusalLimit'],
    [REFUSAL.DUPLICATE, 'refusalDuplicate'],
    [REFUSAL.ALREADY_QUEUED_TEXT, 'refusalDuplicate'],
    [REFUSAL.SONG_GONE_TEXT, 'songGone'],
    [REFUSAL.TOO_MANY_REQUESTS, 'refusalTooManyRequests'],
    [REFUSAL.KEY_RANGE, 'refusalKeyRange'],
    [REFUSAL.QUEUE_CHANGED, 'refusalQueueChanged'],
    [REFUSAL.UNKNOWN_HOST, 'refusalUnknownHost'],
]);
const LOWEST_KEY = -6;  // the server refuses a key outside these
const HIGHEST_KEY = 6;

// The `error` of a JSON refusal, or null for a reply without one.
async function refusalOf(response) {
    try {
        const body = await response.json();
        return body && typeof body.error === 'string' && body.error !== '' ? body.error : null;
    } catch (error) {
        return null;
    }
}

// What the page says for a refusal: a known one in the page's language, an unknown one as
// the server wrote it, and `otherwise` (a key) for a reply that names none.
function refusalText(response, error, otherwise) {
    const key = REFUSAL_TEXTS.get(error);
    if (key === undefined) return error !== null ? error : text(otherwise);
    return text(key, {count: Number(response.headers.get('X-Songs-Waiting')) || 0,
                      lowest: formatSigned(LOWEST_KEY), highest: formatSigned(HIGHEST_KEY)});
}

async function addToQueue(trackId) {
    const userName = document.getElementById('userName').value.trim();
    if (!userName) {
        alert(text('enterName'));
        return;
    }
    if (Array.from(userName).length > MAX_NAME_CHARS) {
        alert(text('nameTooLong', {count: MAX_NAME_CHARS}));
        return;
    }
    // The key chosen for the song; none sent for the original, so a remembered key applies.
    const request = {trackId: trackId, userName: userName};
    const key = document.getElementById('keyChoice').value;
    if (key !== '') request.key = Number(key);
    let response;
    try {
        response = await fetch('/api/queue/add', {
            method: 'POST',
            headers: {'Content-Type': 'application/json', 'X-Singer-Token': singerToken},
            body: JSON.stringify(request)
        });
    } catch (error) {
        return;  // a failed request shows nothing
    }
    if (response.status === 200) {
        alert(text('added'));
        document.getElementById('searchBox').value = '';
        fill('results', []);
        drawResults = null;
        return;
    }
    // 404: the library was scanned again since the search, and its ids have changed.
    const otherwise = {404: 'songGone', 503: 'queueFull'}[response.status] || 'addFailed';
    alert(refusalText(response, await refusalOf(response), otherwise));
    if (response.status === 404) searchNow();
}

// Two names are the same singer when they match with the blanks around them trimmed and
// letter case ignored (the server's rotation goes by the same rule).
function singerKey(name) {
    return String(name).trim().toLowerCase();
}

// The key the singer chose when queueing, as the choice names it; none for the original.
function keyNodes(entry) {
    const key = Number(entry.key) || 0;
    return key === 0 ? [] : [document.createTextNode(' '),
                             ...textNodes('keyTag', {key: isolate(formatSigned(key))})];
}

// When an entry at a zero-based position starts: "next" for the first, else an estimate in
// minutes, rounded up.
function startsIn(position, seconds) {
    if (position === 0) return text('next');
    return text('startsIn', {minutes: Math.max(1, Math.ceil(Number(seconds) / 60))});
}

// Takes back a song this phone added, named as it was shown (its place, song and singer),
// so that a queue changed meanwhile loses nothing else; the server checks the token.
async function withdraw(index, entry) {
    try {
        const response = await fetch('/api/queue/withdraw', {
            method: 'POST',
            headers: {'Content-Type': 'application/json', 'X-Singer-Token': singerToken},
            body: JSON.stringify({index: index, trackId: entry.track.id, userName: entry.user})
        });
        // The queue changed under the singer's eyes: say so, and show it as it is now.
        const error = response.ok ? null : await refusalOf(response);
        if (REFUSAL_TEXTS.has(error)) alert(refusalText(response, error, 'addFailed'));
    } catch (error) {}
    loadQueue();
}

async function loadQueue() {
    const request = ++showRequests;
    let show;
    try {
        const response = await fetch('/api/show', {headers: {'X-Singer-Token': singerToken}});
        show = await response.json();
    } catch (error) {
        return;  // a failed request shows nothing
    }
    if (!show || !Array.isArray(show.queue) || request < drawnRequest) return;
    drawnRequest = request;
    lastShow = show;
    drawShow();
}

// The song on stage, the singer's next song and the queue, from the latest reply; the
// entries of the singer named in the name field are highlighted.
function drawShow() {
    const show = lastShow;
    if (!show) return;
    const stage = document.getElementById('nowSinging');
    const playing = show.nowPlaying;
    if (playing && playing.track) {
        const label = document.createElement('div');
        label.className = 'now-label';
        label.textContent = text('nowSinging');
        const song = document.createElement('div');
        song.className = 'now-song';
        song.replaceChildren(...textNodes('nowSong', {song: isolate(playing.track.name),
                                                      singer: isolate(playing.user)}));
        stage.replaceChildren(label, song);
        stage.hidden = false;
    } else {
        stage.replaceChildren();
        stage.hidden = true;
    }

    const me = singerKey(nameField.value);
    let mine = -1;
    const items = show.queue.map((entry, i) => {
        const div = document.createElement('div');
        div.className = 'queue-item';
        div.replaceChildren(...textNodes('queueRow', {position: i + 1,
                                                      song: isolate(entry.track.name),
                                                      singer: isolate(entry.user)}),
                            ...keyNodes(entry));
        div.dataset.estimate = startsIn(i, entry.startsInSeconds);
        if (me !== '' && singerKey(entry.user) === me) {
            div.classList.add('mine');
            if (mine < 0) mine = i;
        }
        if (entry.mine !== true) return div;
        // Added from this phone: the entry and a button to withdraw it.
        const row = document.createElement('div');
        row.className = 'queue-row';
        // A screen reader tells which song the button withdraws: the entry describes it.
        div.id = 'queue-entry-' + i;
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'withdraw';
        button.textContent = text('withdraw');
        button.setAttribute('aria-describedby', div.id);
        button.onclick = () => withdraw(i, entry);
        row.replaceChildren(div, button);
        return row;
    });
    const yourNext = document.getElementById('yourNext');
    yourNext.replaceChildren(...(mine < 0 ? [] : textNodes('yourNext', {
        when: startsIn(mine, show.queue[mine].startsInSeconds), position: mine + 1})));
    yourNext.hidden = mine < 0;
    fill('queue', items.length ? items : [paragraph('queueEmpty')]);
}

// The Key choice's options, "Key +2" in the page's language.
function drawKeyChoices() {
    for (const option of document.querySelectorAll('#keyChoice option')) {
        if (option.value !== '') option.textContent = text('keyChoice', {key: formatSigned(Number(option.value))});
    }
}

// A new language draws again what the page has made; the fields keep what was typed.
onLanguageChange(() => {
    document.title = text('title');
    drawKeyChoices();
    if (drawResults) drawResults();
    drawShow();
    if (document.getElementById('historyTab').classList.contains('active')) loadHistory();
});
startLanguages(document.getElementById('language'));
