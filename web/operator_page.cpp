// SPDX-License-Identifier: GPL-3.0-or-later
#include "operator_page.h"

// The singer page's colours and type. File names and singers' names reach the page only
// through textContent, never as markup, so a name containing "<" shows as typed.
const std::string_view OPERATOR_PAGE = R"PAGE(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Karaoke Operator</title>
<style>
body { font-family: Arial, sans-serif; margin: 0; padding: 16px; background: #1a1a2e; color: #eee; }
.container { max-width: 800px; margin: 0 auto; }
h1 { color: #16c79a; text-align: center; margin: 8px 0 16px; }
h2 { color: #16c79a; font-size: 18px; margin: 20px 0 8px; }
label { display: block; margin: 8px 0 2px; }
input, button { padding: 12px; margin: 5px 0; font-size: 16px; font-family: inherit; border-radius: 5px; border: none; }
input { width: calc(100% - 26px); background: #1a1a2e; color: #eee; border: 1px solid #16c79a; }
button { background: #16c79a; color: #1a1a2e; cursor: pointer; }
button:hover { background: #11a67d; }
button:disabled { background: #2a3550; color: #b8c2d6; cursor: default; }
:focus-visible { outline: 3px solid #f5c542; outline-offset: 2px; }
.section { background: #16213e; padding: 15px; border-radius: 5px; margin-bottom: 16px; }
.wide { width: 100%; }
.controls { display: grid; grid-template-columns: 1fr 1fr; gap: 6px; }
.controls button { margin: 0; }
.controls .wide { grid-column: 1 / -1; }
.now-singing { background: #16c79a; color: #1a1a2e; padding: 10px; margin: 0 0 10px; border-radius: 5px; }
.now-label { font-size: 12px; text-transform: uppercase; letter-spacing: 1px; }
.now-song { font-size: 18px; font-weight: bold; overflow-wrap: anywhere; }
.now-state { font-size: 14px; margin-top: 4px; }
.queue-item { background: #16213e; padding: 10px; margin: 6px 0; border-radius: 5px; }
.queue-item.held { box-shadow: inset 4px 0 #f5c542; }
.entry-text { overflow-wrap: anywhere; }
.entry-buttons { display: flex; flex-wrap: wrap; gap: 4px; margin-top: 6px; }
.entry-buttons button { margin: 0; padding: 8px 10px; font-size: 14px; background: #1a1a2e; color: #eee; border: 1px solid #16c79a; }
.entry-buttons button:hover { background: #1f2f4e; }
.track { display: block; width: 100%; text-align: left; color: #eee; background: #1a1a2e; padding: 12px; margin: 6px 0; }
.track:hover { background: #1f2f4e; }
.message { min-height: 1.2em; color: #f5c542; margin: 8px 0 0; }
</style>
</head>
<body>
<main class="container">
<h1>&#127908; Karaoke Operator</h1>
<form id="login" class="section" hidden>
<label for="pin">Operator PIN</label>
<input type="password" id="pin" inputmode="numeric" autocomplete="current-password" maxlength="8">
<button type="submit" class="wide">Log in</button>
<p id="loginMessage" class="message" role="status"></p>
</form>
<div id="desk" hidden>
<section class="section" aria-labelledby="stageHeading">
<h2 id="stageHeading">On stage</h2>
<div id="nowSinging" class="now-singing"></div>
<div class="controls">
<button type="button" class="wide" data-action="play-next">Play Next</button>
<button type="button" id="pauseButton" data-action="pause">Pause</button>
<button type="button" data-action="restart">Restart</button>
<button type="button" data-action="skip">Skip</button>
<button type="button" data-action="stop">Stop</button>
<button type="button" data-action="key-up">Key +</button>
<button type="button" data-action="key-down">Key &minus;</button>
</div>
<p id="message" class="message" role="status"></p>
</section>
<section class="section" aria-labelledby="queueHeading">
<h2 id="queueHeading">Queue</h2>
<div id="queue"></div>
</section>
<section class="section" aria-labelledby="addHeading">
<h2 id="addHeading">Add for a singer</h2>
<label for="singerName">Singer's name</label>
<input type="text" id="singerName" maxlength="100" autocomplete="off">
<label for="searchBox">Search for a song</label>
<input type="search" id="searchBox" autocomplete="off">
<div id="results"></div>
</section>
<button type="button" id="logoutButton" class="wide">Log out</button>
</div>
</main>
<script>
const REFRESH_MS = 5000;    // the queue and the stage, while logged in
const SHOWN_RESULTS = 50;   // a search shows at most this many songs
const MAX_NAME_CHARS = 100; // the server refuses longer names
let refreshTimer = null;
let searchTimer = null;
let stateRequests = 0;  // numbers the state requests...
let drawnRequest = 0;   // ...so that a late reply never replaces a newer one

// The file name with its first ".zip" and then its first ".cdg" removed.
function displayName(filename) {
    return String(filename).replace('.zip', '').replace('.cdg', '');
}

function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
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
        say('The program does not answer.');
        return null;
    }
    let data = null;
    try {
        data = await response.json();
    } catch (error) {}
    if (response.status === 403) {
        showLogin(data && data.error === 'set an operator PIN in the program first'
                      ? 'Set an operator PIN in the program first.' : '');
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
        message.textContent = 'The program does not answer.';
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
    if (data && data.error === 'set an operator PIN in the program first') {
        message.textContent = 'Set an operator PIN in the program first.';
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

function draw(state) {
    const stage = document.getElementById('nowSinging');
    const playing = state.nowPlaying;
    const pause = document.getElementById('pauseButton');
    if (playing && playing.track) {
        const key = Number(playing.key) || 0;
        const facts = [];
        if (playing.paused) facts.push('Paused');
        facts.push(key > 0 ? 'Key +' + key : 'Key ' + key);
        stage.replaceChildren(element('div', 'now-label', 'Now singing'),
            element('div', 'now-song', displayName(playing.track.filename) + ' - ' + playing.user),
            element('div', 'now-state', facts.join(' \u00b7 ')));
        pause.textContent = playing.paused ? 'Resume' : 'Pause';
    } else {
        stage.replaceChildren(element('div', 'now-song', 'Nothing is playing'));
        pause.textContent = 'Pause';
    }

    const items = state.queue.map((entry, i) => {
        const item = element('div', 'queue-item' + (entry.held ? ' held' : ''));
        const text = element('div', 'entry-text', (i + 1) + '. ' +
            displayName(entry.track.filename) + ' - ' + entry.user + (entry.held ? ' (held)' : ''));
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
        } else if (reply.status === 409 && ['move', 'hold', 'remove'].includes(name)) {
            say('The queue had changed; here it is again.');
        } else {
            say((reply.data && reply.data.error) || 'That did not work.');
        }
    }
    refresh();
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
        const button = element('button', 'track', displayName(track.filename));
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
            say('That song is no longer in the library. Please search again.');
            searchNow();
        } else if (reply.status === 503) {
            say('The queue is full.');
        } else if (reply.status === 429) {
            // The fair limits, in the singers' page's words.
            say('You already have ' + reply.headers.get('X-Songs-Waiting') + ' songs waiting. ' +
                'Please wait until one has been sung.');
        } else if (reply.status === 409) {
            say('That song is already in the queue.');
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
document.getElementById('logoutButton').addEventListener('click', logout);
document.querySelectorAll('[data-action]').forEach(button => {
    button.addEventListener('click', () => act(button.dataset.action));
});
document.getElementById('searchBox').addEventListener('input', () => {
    clearTimeout(searchTimer);
    searchTimer = setTimeout(searchNow, 300);
});
refresh();
</script>
</body>
</html>
)PAGE";
