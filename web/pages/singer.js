// SPDX-License-Identifier: GPL-3.0-or-later
// The singer page. File names and user names reach the page only through textContent, never
// as markup, so a name containing "<" shows as typed. REFUSAL (web/refusals.h) holds the
// words of the refusals that the operator page shows too. A song shows as its record's
// "name", which the program makes (the same name its own windows show).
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

function paragraph(text) {
    const p = document.createElement('p');
    p.textContent = text;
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

// "21:05 Ann - Love Song" for each song sung tonight, newest first.
async function loadHistory() {
    let songs;
    try {
        songs = await (await fetch('/api/history')).json();
    } catch (error) {
        return;  // a failed request leaves the list as it was
    }
    if (songs.length === 0) {
        fill('history', [paragraph('Nobody has sung yet tonight.')]);
        return;
    }
    fill('history', songs.map(song => {
        const row = document.createElement('div');
        row.className = 'queue-item';
        row.textContent = String(song.time).slice(11, 16) + ' ' + song.singer + ' - ' + song.name;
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

// Lists the tracks matching the text in the search box.
async function searchNow() {
    const query = document.getElementById('searchBox').value;
    if (Array.from(query).length < 2) {
        fill('results', []);
        return;
    }
    let tracks;
    try {
        // One more than is shown tells whether there were more.
        const response = await fetch('/api/search?q=' + encodeURIComponent(query) +
                                     '&limit=' + (SHOWN_RESULTS + 1));
        tracks = await response.json();
    } catch (error) {
        return;  // a failed request shows nothing
    }
    if (!Array.isArray(tracks)) return;
    if (tracks.length === 0) {
        fill('results', [paragraph('No results found')]);
        return;
    }
    const rows = tracks.slice(0, SHOWN_RESULTS).map(track => {
        // A button: Tab reaches it, Enter or Space queues the song.
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'track';
        button.textContent = track.name;
        button.onclick = () => addToQueue(track.id);
        return button;
    });
    if (tracks.length > SHOWN_RESULTS) {
        rows.push(paragraph('Showing the first 200 songs. Type more to narrow the search.'));
    }
    fill('results', rows);
}

async function addToQueue(trackId) {
    const userName = document.getElementById('userName').value.trim();
    if (!userName) {
        alert('Please enter your name first!');
        return;
    }
    if (Array.from(userName).length > MAX_NAME_CHARS) {
        alert('Please use a shorter name (at most 100 characters).');
        return;
    }
    let response;
    try {
        response = await fetch('/api/queue/add', {
            method: 'POST',
            headers: {'Content-Type': 'application/json', 'X-Singer-Token': singerToken},
            body: JSON.stringify({trackId: trackId, userName: userName})
        });
    } catch (error) {
        return;  // a failed request shows nothing
    }
    if (response.status === 200) {
        alert('Added to queue!');
        document.getElementById('searchBox').value = '';
        fill('results', []);
    } else if (response.status === 404) {
        // The library was scanned again since the search: its ids have changed.
        alert(REFUSAL.SONG_GONE_TEXT);
        searchNow();
    } else if (response.status === 503) {
        alert('The queue is full. Please try again later.');
    } else if (response.status === 429 && response.headers.get('X-Songs-Waiting') === null) {
        // This phone added too many songs within a minute.
        alert('Too many songs at once \u2014 try again in a minute.');
    } else if (response.status === 429) {
        alert(REFUSAL.SONGS_WAITING_TEXT.replace('%1', response.headers.get('X-Songs-Waiting')));
    } else if (response.status === 409) {
        alert(REFUSAL.ALREADY_QUEUED_TEXT);
    } else {
        alert('Could not add the song. Please try again.');
    }
}

// Two names are the same singer when they match with the blanks around them trimmed and
// letter case ignored (the server's rotation goes by the same rule).
function singerKey(name) {
    return String(name).trim().toLowerCase();
}

// When an entry at a zero-based position starts: "next" for the first, else an estimate in
// minutes, rounded up.
function startsIn(position, seconds) {
    if (position === 0) return 'next';
    return 'in about ' + Math.max(1, Math.ceil(Number(seconds) / 60)) + ' min';
}

// Takes back a song this phone added, named as it was shown (its place, song and singer),
// so that a queue changed meanwhile loses nothing else; the server checks the token.
async function withdraw(index, entry) {
    try {
        await fetch('/api/queue/withdraw', {
            method: 'POST',
            headers: {'Content-Type': 'application/json', 'X-Singer-Token': singerToken},
            body: JSON.stringify({index: index, trackId: entry.track.id, userName: entry.user})
        });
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
        label.textContent = 'Now singing';
        const song = document.createElement('div');
        song.className = 'now-song';
        song.textContent = playing.track.name + ' - ' + playing.user;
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
        div.textContent = (i + 1) + '. ' + entry.track.name + ' - ' + entry.user;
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
        button.textContent = 'Withdraw';
        button.setAttribute('aria-describedby', div.id);
        button.onclick = () => withdraw(i, entry);
        row.replaceChildren(div, button);
        return row;
    });
    const yourNext = document.getElementById('yourNext');
    yourNext.textContent = mine < 0 ? '' : 'Your next song: ' +
        startsIn(mine, show.queue[mine].startsInSeconds) + ' (position ' + (mine + 1) + ')';
    yourNext.hidden = mine < 0;
    fill('queue', items.length ? items : [paragraph('Queue is empty')]);
}
