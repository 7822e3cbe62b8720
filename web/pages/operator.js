// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's page. File names and singers' names reach the page only through
// textContent, never as markup, so a name containing "<" shows as typed. REFUSAL
// (web/refusals.h) holds the server's refusal texts and the words both pages show. A song
// shows as "Title – Artist" when its record knows both, else as its record's "name", the
// file's name as the program makes it: the rule the program's windows follow (song_name).
const REFRESH_MS = 5000;    // the queue and the stage, while logged in
const SHOWN_RESULTS = 50;   // a search shows at most this many songs
const MAX_NAME_CHARS = 100; // the server refuses longer names
const NO_ANSWER = 'The program does not answer.';
// The server's own refusal, shown as a sentence: "Set an operator PIN in the program first."
const NO_PIN_SET_SENTENCE = REFUSAL.NO_PIN_SET[0].toUpperCase() + REFUSAL.NO_PIN_SET.slice(1) + '.';
let refreshTimer = null;
let searchTimer = null;
let stateRequests = 0;  // numbers the state requests...
let drawnRequest = 0;   // ...so that a late reply never replaces a newer one
let trackKeyEntry = null;  // the entry "Track Key…" was opened for, as the page showed it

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

function say(text) {
    document.getElementById('message').textContent = text;
}

// The PIN form instead of the desk, with why.
function showLogin(text) {
    clearInterval(refreshTimer);
    refreshTimer = null;
    document.getElementById('desk').hidden = true;
    document.getElementById('login').hidden = false;
    document.getElementById('loginMessage').textContent = text || '';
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
        say(NO_ANSWER);
        return null;
    }
    let data = null;
    try {
        data = await response.json();
    } catch (error) {}
    if (response.status === 403) {
        showLogin(data && data.error === REFUSAL.NO_PIN_SET ? NO_PIN_SET_SENTENCE : '');
        return null;
    }
    return {status: response.status, data: data, headers: response.headers};
}

async function login(event) {
    event.preventDefault();
    const field = document.getElementById('pin');
    const message = document.getElementById('loginMessage');
    let response;
    try {
        response = await fetch('/api/operator/login', {
            method: 'POST',
            headers: {'Content-Type': 'application/json'},
            body: JSON.stringify({pin: field.value})
        });
    } catch (error) {
        message.textContent = NO_ANSWER;
        return;
    }
    field.value = '';
    if (response.status === 200) {
        message.textContent = '';
        showDesk();
        refresh();
        return;
    }
    let data = null;
    try {
        data = await response.json();
    } catch (error) {}
    if (data && data.error === REFUSAL.NO_PIN_SET) {
        message.textContent = NO_PIN_SET_SENTENCE;
    } else if (response.status === 429) {
        message.textContent = 'Too many wrong PINs. Try again in ' +
            (response.headers.get('Retry-After') || 60) + ' seconds.';
    } else {
        message.textContent = 'Wrong PIN.';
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
    return key > 0 ? ' (Key +' + key + ')' : key < 0 ? ' (Key ' + key + ')' : '';
}

function draw(state) {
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
        if (playing.paused) facts.push('Paused');
        facts.push(key > 0 ? 'Key +' + key : 'Key ' + key);
        const tempo = Number(playing.tempo) || 100;
        if (tempo !== 100) facts.push('Tempo ' + tempo + ' %');
        if (playing.vocals) facts.push('Vocals on');
        stage.replaceChildren(element('div', 'now-label', 'Now singing'),
            element('div', 'now-song', songName(playing.track) + ' - ' + playing.user),
            element('div', 'now-state', facts.join(' \u00b7 ')));
        pause.textContent = playing.paused ? 'Resume' : 'Pause';
    } else {
        stage.replaceChildren(element('div', 'now-song', 'Nothing is playing'));
        pause.textContent = 'Pause';
    }

    const items = state.queue.map((entry, i) => {
        const item = element('div', 'queue-item' + (entry.held ? ' held' : ''));
        const text = element('div', 'entry-text', (i + 1) + '. ' +
            songName(entry.track) + ' - ' + entry.user + chosenKey(entry) +
            (entry.held ? ' (held)' : ''));
        // Screen readers tell which entry each button acts on: the entry describes it.
        text.id = 'queue-entry-' + i;
        const buttons = element('div', 'entry-buttons');
        const shown = {index: i, trackId: entry.track.id, userName: entry.user};
        const add = (label, name, more, enabled) => {
            const button = element('button', '', label);
            button.type = 'button';
            button.setAttribute('aria-describedby', text.id);
            button.disabled = !enabled;
            button.onclick = () => act(name, Object.assign({}, shown, more));
            buttons.appendChild(button);
        };
        const last = state.queue.length - 1;
        add('Move Up', 'move', {to: 'up'}, i > 0);
        add('Move Down', 'move', {to: 'down'}, i < last);
        add('Move to Top', 'move', {to: 'top'}, i > 0);
        add(entry.held ? 'Release' : 'Hold', 'hold', {held: !entry.held}, true);
        add('Remove', 'remove', {}, true);
        const trackKey = element('button', '', 'Track Key\u2026');
        trackKey.type = 'button';
        trackKey.setAttribute('aria-describedby', text.id);
        trackKey.onclick = () => openTrackKey(entry, shown);
        buttons.appendChild(trackKey);
        item.replaceChildren(text, buttons);
        return item;
    });
    const queue = document.getElementById('queue');
    queue.replaceChildren(...(items.length ? items : [element('p', '', 'Queue is empty')]));
}

// An action, then the state again whatever came of it.
async function act(name, body) {
    const reply = await call(name, body);
    if (reply) {
        if (reply.status === 200) {
            say('');
        } else if ((reply.status === 409 && ['move', 'hold', 'remove', 'trackkey'].includes(name)) ||
                   (reply.status === 404 && name === 'trackkey')) {
            say('The queue had changed; here it is again.');
        } else {
            say((reply.data && reply.data.error) || 'That did not work.');
        }
    }
    refresh();
}

// The choices of "Track Key…": every key from -6 to +6 ("Original" at 0), every tempo
// from 75 % to 125 % in steps of 5 %, as the program's dialog offers them.
function fillTrackKeyChoices() {
    const keys = document.getElementById('trackKeyKey');
    for (let key = -6; key <= 6; ++key) {
        const option = element('option', '', key === 0 ? 'Original' : key > 0 ? '+' + key : String(key));
        option.value = key;
        keys.appendChild(option);
    }
    const tempos = document.getElementById('trackKeyTempo');
    for (let tempo = 75; tempo <= 125; tempo += 5) {
        const option = element('option', '', tempo + '%');
        option.value = tempo;
        tempos.appendChild(option);
    }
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
        button.onclick = () => addForSinger(track.id);
        return button;
    });
    document.getElementById('results').replaceChildren(
        ...(rows.length ? rows : [element('p', '', 'No results found')]));
}

async function addForSinger(trackId) {
    const field = document.getElementById('singerName');
    const name = field.value.trim();
    if (!name || Array.from(name).length > MAX_NAME_CHARS) {
        say("Type the singer's name first (at most 100 characters).");
        field.focus();
        return;
    }
    const reply = await call('add', {trackId: trackId, userName: name});
    if (reply) {
        if (reply.status === 200) {
            say('Added for ' + name + '.');
            field.value = '';
            document.getElementById('searchBox').value = '';
            document.getElementById('results').replaceChildren();
        } else if (reply.status === 404) {
            say(REFUSAL.SONG_GONE_TEXT);
            searchNow();
        } else if (reply.status === 503) {
            say('The queue is full.');
        } else if (reply.status === 429) {
            // The fair limits, in the singers' page's words.
            say(REFUSAL.SONGS_WAITING_TEXT.replace('%1', reply.headers.get('X-Songs-Waiting')));
        } else if (reply.status === 409) {
            say(REFUSAL.ALREADY_QUEUED_TEXT);
        } else {
            say('Could not add the song.');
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
    showLogin('');
}

document.getElementById('login').addEventListener('submit', login);
fillTrackKeyChoices();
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
