// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's page. File names and singers' names reach the page only through
// textContent, never as markup, so a name containing "<" shows as typed. REFUSAL
// (web/refusals.h) holds the server's refusal texts, which the page looks up to say them in
// the operator's language (lang.js; the operator's texts are the catalogue's keys that
// start with "op", the refusals of an add are the singer page's own words). A song
// shows as "Title – Artist" when its record knows both, else as its record's "name", the
// file's name as the program makes it: the rule the program's windows follow (song_name).
const REFRESH_MS = 5000;    // the queue and the stage, while logged in
const SHOWN_RESULTS = 50;   // a search shows at most this many songs
const MAX_NAME_CHARS = 100; // the server refuses longer names
const LOWEST_KEY = -6;      // the keys and tempos the server takes, as "Track Key…" offers them
const HIGHEST_KEY = 6;
const LOWEST_TEMPO = 75;    // per cent
const HIGHEST_TEMPO = 125;
const TEMPO_STEP = 5;
let refreshTimer = null;
let searchTimer = null;
let stateRequests = 0;  // numbers the state requests...
let drawnRequest = 0;   // ...so that a late reply never replaces a newer one
let trackKeyEntry = null;  // the entry "Track Key…" was opened for, as the page showed it
let lastState = null;      // the state last drawn, drawn again in another language
// What each message line says, as a key and its values (or a server's text as it came), so
// that a change of language says it again in the new one.
const messages = {message: null, loginMessage: null};

function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
}

// A record's shown name: "Title – Artist" when both are known, its "name" otherwise.
function songName(track) {
    return track.title && track.artist ? track.title + ' \u2013 ' + track.artist : track.name;
}

// A key change as the stage and "Track Key…" write it: "+2", "-3", "0" in English.
function signed(value) {
    return formatNumber(value, {signDisplay: 'exceptZero'});
}

// A tempo in per cent as the language writes it: "95%" in English, "95 %" in German.
function percent(value) {
    return formatNumber(value / 100, {style: 'percent'});
}

// Writes a message line (id) again: a key's text, a server's own words, or nothing.
function _drawMessage(id) {
    const said = messages[id];
    const line = document.getElementById(id);
    if (!said) {
        line.textContent = '';
    } else if (said.asSent !== undefined) {
        line.textContent = said.asSent;
    } else {
        const values = typeof said.values === 'function' ? said.values() : said.values;
        line.replaceChildren(...textNodes(said.key, values));
    }
}

// The stage's message line: the text of `key` with its values (or a function making them,
// for values written by the language's rules), or nothing without a key.
function say(key, values = {}) {
    messages.message = key ? {key, values} : null;
    _drawMessage('message');
}

// A refusal the page has no words for, as the server wrote it.
function sayAsSent(words) {
    messages.message = {asSent: words};
    _drawMessage('message');
}

function sayAtLogin(key, values = {}) {
    messages.loginMessage = key ? {key, values} : null;
    _drawMessage('loginMessage');
}

// The PIN form instead of the desk, with why (a key, or none).
function showLogin(key) {
    clearInterval(refreshTimer);
    refreshTimer = null;
    document.getElementById('desk').hidden = true;
    document.getElementById('login').hidden = false;
    sayAtLogin(key);
}

function showDesk() {
    document.getElementById('login').hidden = true;
    document.getElementById('desk').hidden = false;
    if (!refreshTimer) refreshTimer = setInterval(refresh, REFRESH_MS);
}

// One operator call: {status, data}, or null when it did not get through (no answer, or
// refused for want of a session, which brings the PIN form back).
async function call(name, body) {
    let response;
    try {
        response = await fetch('/api/operator/' + name, {
            method: 'POST',
            headers: {'Content-Type': 'application/json'},
            body: JSON.stringify(body || {})
        });
    } catch (error) {
        say('opNoAnswer');
        return null;
    }
    let data = null;
    try {
        data = await response.json();
    } catch (error) {}
    if (response.status === 403) {
        showLogin(data && data.error === REFUSAL.NO_PIN_SET ? 'opNoPinSet' : null);
        return null;
    }
    return {status: response.status, data: data, headers: response.headers};
}

async function login(event) {
    event.preventDefault();
    const field = document.getElementById('pin');
    let response;
    try {
        response = await fetch('/api/operator/login', {
            method: 'POST',
            headers: {'Content-Type': 'application/json'},
            body: JSON.stringify({pin: field.value})
        });
    } catch (error) {
        sayAtLogin('opNoAnswer');
        return;
    }
    field.value = '';
    if (response.status === 200) {
        sayAtLogin(null);
        showDesk();
        refresh();
        return;
    }
    let data = null;
    try {
        data = await response.json();
    } catch (error) {}
    if (data && data.error === REFUSAL.NO_PIN_SET) {
        sayAtLogin('opNoPinSet');
    } else if (response.status === 429) {
        sayAtLogin('opTooManyPins', {seconds: Number(response.headers.get('Retry-After')) || 60});
    } else {
        sayAtLogin('opWrongPin');
    }
    field.focus();
}

async function refresh() {
    const request = ++stateRequests;
    const reply = await call('state');
    if (!reply || reply.status !== 200 || !reply.data || request < drawnRequest) return;
    drawnRequest = request;
    showDesk();
    draw(reply.data);
}

// The key the singer chose when queueing, as the stage shows keys; the original (0) and
// no choice need no word.
function chosenKey(entry) {
    const key = Number(entry.key) || 0;
    return key ? [document.createTextNode(' '), ...textNodes('opChosenKey', {key: isolate(signed(key))})]
               : [];
}

function draw(state) {
    lastState = state;
    const stage = document.getElementById('nowSinging');
    const playing = state.nowPlaying;
    const pause = document.getElementById('pauseButton');
    const vocals = document.getElementById('vocalsButton');
    // Greyed for a song without guide vocals to switch; pressed while they play.
    vocals.disabled = !(playing && playing.vocalsSwitchable);
    vocals.setAttribute('aria-pressed', playing && playing.vocals ? 'true' : 'false');
    if (playing && playing.track) {
        const key = Number(playing.key) || 0;
        const facts = [];
        if (playing.paused) facts.push(textNodes('opPaused'));
        facts.push(textNodes('opStageKey', {key: isolate(signed(key))}));
        const tempo = Number(playing.tempo) || 100;
        if (tempo !== 100) facts.push(textNodes('opStageTempo', {tempo}));
        if (playing.vocals) facts.push(textNodes('opVocalsOn'));
        const song = element('div', 'now-song');
        song.replaceChildren(...textNodes('opNowSong', {song: isolate(songName(playing.track)),
                                                        singer: isolate(playing.user)}));
        const factsLine = element('div', 'now-state');
        factsLine.replaceChildren(...facts.flatMap((nodes, i) =>
            i ? [document.createTextNode(' \u00b7 '), ...nodes] : nodes));
        stage.replaceChildren(element('div', 'now-label', text('opNowSinging')), song, factsLine);
        pause.textContent = text(playing.paused ? 'opResume' : 'opPause');
    } else {
        stage.replaceChildren(element('div', 'now-song', text('opNothingPlaying')));
        pause.textContent = text('opPause');
    }

    const items = state.queue.map((entry, i) => {
        const item = element('div', 'queue-item' + (entry.held ? ' held' : ''));
        const row = element('div', 'entry-text');
        row.replaceChildren(...textNodes('opQueueRow', {position: i + 1,
                                                        song: isolate(songName(entry.track)),
                                                        singer: isolate(entry.user)}),
                            ...chosenKey(entry),
                            ...(entry.held ? [' ' + text('opHeld')] : []));
        // Screen readers tell which entry each button acts on: the entry describes it.
        row.id = 'queue-entry-' + i;
        const buttons = element('div', 'entry-buttons');
        const shown = {index: i, trackId: entry.track.id, userName: entry.user};
        const add = (label, name, more, enabled) => {
            const button = element('button', '', text(label));
            button.type = 'button';
            button.setAttribute('aria-describedby', row.id);
            button.disabled = !enabled;
            button.onclick = () => act(name, Object.assign({}, shown, more));
            buttons.appendChild(button);
        };
        const last = state.queue.length - 1;
        add('opMoveUp', 'move', {to: 'up'}, i > 0);
        add('opMoveDown', 'move', {to: 'down'}, i < last);
        add('opMoveToTop', 'move', {to: 'top'}, i > 0);
        add(entry.held ? 'opRelease' : 'opHold', 'hold', {held: !entry.held}, true);
        add('opRemove', 'remove', {}, true);
        const trackKey = element('button', '', text('opTrackKey'));
        trackKey.type = 'button';
        trackKey.setAttribute('aria-describedby', row.id);
        trackKey.onclick = () => openTrackKey(entry, shown);
        buttons.appendChild(trackKey);
        item.replaceChildren(row, buttons);
        return item;
    });
    const queue = document.getElementById('queue');
    queue.replaceChildren(...(items.length ? items : [element('p', '', text('opQueueEmpty'))]));
}

// The catalogue's key for each refusal of the operator's calls, by the reply's `error`.
const REFUSAL_TEXTS = new Map([
    [REFUSAL.QUEUE_EMPTY, 'opRefusalQueueEmpty'],
    [REFUSAL.NOTHING_PLAYING, 'opRefusalNothingPlaying'],
    [REFUSAL.NO_SONG_TO_RESTART, 'opRefusalNoSongToRestart'],
    [REFUSAL.NO_VOCALS, 'opRefusalNoVocals'],
    [REFUSAL.BUSY, 'opRefusalBusy'],
    [REFUSAL.STILL_RUNNING, 'opRefusalStillRunning'],
    [REFUSAL.KEY_RANGE, 'opRefusalKeyRange'],
    [REFUSAL.TEMPO_RANGE, 'opRefusalTempoRange'],
    [REFUSAL.QUEUE_CHANGED, 'opQueueChanged'],
    [REFUSAL.UNKNOWN_HOST, 'opRefusalUnknownHost'],
]);

// Says a refused call: a known refusal in the page's language, an unknown one as the server
// wrote it, and "That did not work." for a reply that names none.
function sayRefusal(reply) {
    const error = reply.data && typeof reply.data.error === 'string' ? reply.data.error : '';
    const key = REFUSAL_TEXTS.get(error);
    if (key) {
        say(key, () => ({lowest: isolate(signed(LOWEST_KEY)), highest: isolate(signed(HIGHEST_KEY)),
                         slowest: isolate(percent(LOWEST_TEMPO)), fastest: isolate(percent(HIGHEST_TEMPO)),
                         step: isolate(percent(TEMPO_STEP))}));
    } else if (error) {
        sayAsSent(error);
    } else {
        say('opFailed');
    }
}

// An action, then the state again whatever came of it.
async function act(name, body) {
    const reply = await call(name, body);
    if (reply) {
        if (reply.status === 200) {
            say(null);
        } else if ((reply.status === 409 && ['move', 'hold', 'remove', 'trackkey'].includes(name)) ||
                   (reply.status === 404 && name === 'trackkey')) {
            say('opQueueChanged');
        } else {
            sayRefusal(reply);
        }
    }
    refresh();
}

// The choices of "Track Key…": every key from -6 to +6 ("Original" at 0), every tempo
// from 75 % to 125 % in steps of 5 %, as the program's dialog offers them, written in the
// page's language ("+2", "95%" in English); the choice made is kept.
function fillTrackKeyChoices() {
    const keys = document.getElementById('trackKeyKey');
    const key = keys.value;
    keys.replaceChildren();
    for (let value = LOWEST_KEY; value <= HIGHEST_KEY; ++value) {
        const option = element('option', '', value === 0 ? text('opOriginal') : signed(value));
        option.value = value;
        keys.appendChild(option);
    }
    if (key !== '') keys.value = key;
    const tempos = document.getElementById('trackKeyTempo');
    const tempo = tempos.value;
    tempos.replaceChildren();
    for (let value = LOWEST_TEMPO; value <= HIGHEST_TEMPO; value += TEMPO_STEP) {
        const option = element('option', '', percent(value));
        option.value = value;
        tempos.appendChild(option);
    }
    if (tempo !== '') tempos.value = tempo;
}

// "Track Key…" for an entry: its track's own key and tempo, as the state told them.
function openTrackKey(entry, shown) {
    trackKeyEntry = shown;
    document.getElementById('trackKeySong').textContent = songName(entry.track);
    document.getElementById('trackKeyKey').value = String(Number(entry.trackKey) || 0);
    document.getElementById('trackKeyTempo').value = String(Number(entry.trackTempo) || 100);
    const dialog = document.getElementById('trackKeyDialog');
    dialog.returnValue = '';  // Escape closes without setting it
    dialog.showModal();
}

function trackKeyClosed() {
    const dialog = document.getElementById('trackKeyDialog');
    const entry = trackKeyEntry;
    trackKeyEntry = null;
    if (dialog.returnValue !== 'ok' || !entry) return;
    act('trackkey', Object.assign({}, entry, {
        key: Number(document.getElementById('trackKeyKey').value),
        tempo: Number(document.getElementById('trackKeyTempo').value)
    }));
}

async function searchNow() {
    const query = document.getElementById('searchBox').value;
    if (Array.from(query).length < 2) {
        document.getElementById('results').replaceChildren();
        return;
    }
    let tracks;
    try {
        const response = await fetch('/api/search?q=' + encodeURIComponent(query) +
                                     '&limit=' + SHOWN_RESULTS);
        tracks = await response.json();
    } catch (error) {
        return;  // a failed request shows nothing
    }
    if (!Array.isArray(tracks)) return;
    const rows = tracks.map(track => {
        const button = element('button', 'track', songName(track));
        button.type = 'button';
        button.dir = 'auto';  // a title keeps its own direction (common.css lines it up)
        button.onclick = () => addForSinger(track.id);
        return button;
    });
    document.getElementById('results').replaceChildren(
        ...(rows.length ? rows : [element('p', '', text('opNoResults'))]));
}

async function addForSinger(trackId) {
    const field = document.getElementById('singerName');
    const name = field.value.trim();
    if (!name || Array.from(name).length > MAX_NAME_CHARS) {
        say('opNameFirst', {count: MAX_NAME_CHARS});
        field.focus();
        return;
    }
    const reply = await call('add', {trackId: trackId, userName: name});
    if (reply) {
        if (reply.status === 200) {
            say('opAdded', {singer: isolate(name)});
            field.value = '';
            document.getElementById('searchBox').value = '';
            document.getElementById('results').replaceChildren();
        } else if (reply.status === 404) {
            say('songGone');
            searchNow();
        } else if (reply.status === 503) {
            say('opQueueFull');
        } else if (reply.status === 429) {
            // The fair limits, in the singers' page's words.
            say('refusalLimit', {count: Number(reply.headers.get('X-Songs-Waiting')) || 0});
        } else if (reply.status === 409) {
            say('refusalDuplicate');
        } else {
            say('opAddFailed');
        }
    }
    refresh();
}

// Ends this phone's session on the server, whatever the answer, and shows the PIN form.
async function logout() {
    try {
        await fetch('/api/operator/logout', {
            method: 'POST',
            headers: {'Content-Type': 'application/json'},
            body: '{}'
        });
    } catch (error) {}
    showLogin(null);
}

// A new language draws again what the page has made; the fields keep what was typed.
function drawLanguage() {
    document.title = text('opTitle');
    fillTrackKeyChoices();
    if (lastState) draw(lastState);
    _drawMessage('message');
    _drawMessage('loginMessage');
    if (document.getElementById('results').childElementCount) searchNow();
}

document.getElementById('login').addEventListener('submit', login);
fillTrackKeyChoices();
onLanguageChange(drawLanguage);
startLanguages(document.getElementById('language'));
document.getElementById('trackKeyDialog').addEventListener('close', trackKeyClosed);
document.getElementById('logoutButton').addEventListener('click', logout);
document.querySelectorAll('[data-action]').forEach(button => {
    // The tempo buttons name their direction: one call, {"to": "up"} or {"to": "down"}.
    const body = button.dataset.to ? {to: button.dataset.to} : undefined;
    button.addEventListener('click', () => act(button.dataset.action, body));
});
document.getElementById('searchBox').addEventListener('input', () => {
    clearTimeout(searchTimer);
    searchTimer = setTimeout(searchNow, 300);
});
refresh();
