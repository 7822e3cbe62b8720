// SPDX-License-Identifier: GPL-3.0-or-later
// The singer page in a real browser: Debian's chromium, driven by playwright-core, against
// the real web server (serve_fixture) on 127.0.0.1 with a fixture library.
//
//   node singer_page.test.mjs <serve_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the server and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import { STEP_LIMIT_MS, runPhoneTest, sleep, waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 150000;  // the whole test
const SEARCH_DELAY_MS = 300;    // the page's search delay

await runPhoneTest({ script: 'singer_page.test.mjs', wholeLimitMs: WHOLE_LIMIT_MS },
                   async ({ page, context, base, program, step, screenshot }) => {
    const server = program;

    // What the page sends and which alerts it shows.
    const requests = [];
    const dialogs = [];
    page.on('request', request => {
        if (new URL(request.url()).pathname.startsWith('/api/')) {
            requests.push({ method: request.method(), url: new URL(request.url()), at: Date.now(),
                            body: request.postData(), headers: request.headers() });
        }
    });
    page.on('dialog', dialog => { dialogs.push(dialog.message()); dialog.accept(); });
    const searches = () => requests.filter(r => r.url.pathname === '/api/search');
    const adds = () => requests.filter(r => r.url.pathname === '/api/queue/add');
    const texts = selector => page.$$eval(selector, nodes => nodes.map(node => node.textContent));
    const nextDialog = async () => {
        const seen = dialogs.length;
        await waitFor(() => dialogs.length > seen, 'an alert');
        return dialogs[seen];
    };
    // Replaces the search text and types the last character, as a singer would; returns the
    // results shown for it. The old results are cleared first so that the wait below sees
    // the new ones (filling the box fires no key event, so the page itself searches once).
    const searchFor = async text => {
        const before = searches().length;
        await page.$eval('#results', results => results.replaceChildren());
        await page.fill('#searchBox', text.slice(0, -1));
        await page.focus('#searchBox');
        await page.keyboard.press(text.slice(-1));
        await waitFor(() => searches().length > before, `a search for ${text}`);
        await waitFor(async () => (await texts('#results > *')).length > 0, `results for ${text}`);
        return texts('#results > *');
    };


    await step('the page loads with its title and heading', async () => {
        await page.goto(base + '/');
        assert.equal(await page.title(), 'Karaoke Queue');
        assert.equal(await page.textContent('h1'), '\u{1F3A4} Karaoke Queue');
        assert.equal(await page.getAttribute('#userName', 'placeholder'), 'Enter your name');
        assert.equal(await page.getAttribute('#searchBox', 'placeholder'), 'Search for a song...');
        assert.ok(await page.isVisible('#searchTab'));
        assert.ok(!(await page.isVisible('#queueTab')));
    });

    await step('an empty queue shows "Queue is empty"', async () => {
        await page.click('.tab:text-is("Queue")');
        await waitFor(async () => (await texts('#queue p')).length === 1, 'the queue list');
        assert.deepEqual(await texts('#queue p'), ['Queue is empty']);
        assert.ok(await page.isVisible('#queueTab'));
        assert.ok(!(await page.isVisible('#searchTab')));
        assert.deepEqual(await texts('.tab.active'), ['Queue']);
        await page.click('.tab:text-is("Search")');
        assert.deepEqual(await texts('.tab.active'), ['Search']);
        assert.ok(await page.isVisible('#searchTab'));
    });

    await step('one letter sends nothing; a second sends one search 300 ms later', async () => {
        await page.fill('#userName', '<b>Ann</b> & co');
        await page.focus('#searchBox');
        await page.keyboard.press('l');
        await sleep(3 * SEARCH_DELAY_MS);
        assert.equal(searches().length, 0);
        assert.deepEqual(await texts('#results > *'), []);

        const pressed = Date.now();
        await page.keyboard.press('o');
        await waitFor(() => searches().length === 1, 'the search request');
        assert.ok(searches()[0].at - pressed >= SEARCH_DELAY_MS - 30,
                  `sent ${searches()[0].at - pressed} ms after the key`);
        assert.equal(searches()[0].url.search, '?q=lo&songs=1&limit=201');
        await waitFor(async () => (await texts('#results .track')).length > 0, 'the results');
        assert.deepEqual(await texts('#results .track'), ['Love Song', 'love songs']);
        await sleep(2 * SEARCH_DELAY_MS);
        assert.equal(searches().length, 1);
    });

    await step('a burst of keys sends one search, for the whole text', async () => {
        const before = searches().length;
        await page.fill('#searchBox', '');
        await page.type('#searchBox', 'best', { delay: 40 });
        await waitFor(() => searches().length > before, 'the search request');
        await sleep(2 * SEARCH_DELAY_MS);
        assert.equal(searches().length, before + 1);
        assert.equal(searches().at(-1).url.search, '?q=best&songs=1&limit=201');
        await waitFor(async () => (await texts('#results .track'))[0] === 'Best', 'Best');
        assert.deepEqual(await texts('#results .track'), ['Best']);
    });

    await step('songs show as the name the program gives them', async () => {
        // Titles starting with the word first, then the rest in library order.
        assert.deepEqual(await searchFor('song'),
                         ['Song', 'Love Song', 'love songs', '\u00e9t\u00e9 song', 'Video Clip.SONG']);
        assert.equal(searches().at(-1).url.search, '?q=song&songs=1&limit=201');
        assert.deepEqual(await searchFor('ete'), ['\u00e9t\u00e9 song']);
        assert.deepEqual(await searchFor('video clip'), ['Video Clip', 'Video Clip.SONG']);
        // The track suffix goes in any letter case; dots inside the name stay.
        assert.deepEqual(await searchFor('clip'), ['Clip', 'Video Clip', 'Video Clip.SONG']);
        assert.deepEqual(await searchFor('tune'), ['Tune']);
        assert.equal((await searchFor('a.b'))[0], 'a.b');
        assert.deepEqual(await searchFor('live'), ['Live']);
    });

    await step('file names with markup show as text', async () => {
        assert.deepEqual(await searchFor('markup'), ['<i>Markup</i> & Co']);
        assert.equal(await page.$('#results i'), null);
    });

    await step('a search shows at most 200 songs, then says so', async () => {
        const shown = await searchFor('filler');
        assert.equal(searches().at(-1).url.search, '?q=filler&songs=1&limit=201');
        assert.equal(shown.length, 201);
        assert.equal(shown[0], 'Filler 000');
        assert.equal(shown[199], 'Filler 199');
        assert.equal(shown[200], 'Showing the first 200 songs. Type more to narrow the search.');
        assert.equal(await page.$$eval('#results .track', nodes => nodes.length), 200);
        // Narrower: all of them, and no line; "20" inside a number comes after.
        const narrow = await searchFor('filler 20');
        assert.deepEqual(narrow, ['Filler 200', 'Filler 201', 'Filler 202', 'Filler 203', 'Filler 204',
                                  'Filler 020', 'Filler 120']);
    });

    await step('no match shows "No results found"', async () => {
        assert.deepEqual(await searchFor('zzz'), ['No results found']);
        assert.equal(await page.$$eval('#results p', nodes => nodes.length), 1);
    });

    await step('a failed search shows nothing and keeps the results', async () => {
        await searchFor('best');
        await page.route('**/api/search*', route => route.abort());
        const before = searches().length;
        await page.fill('#searchBox', 'lov');
        await page.focus('#searchBox');
        await page.keyboard.press('e');
        await waitFor(() => searches().length > before, 'the failing request');
        await sleep(SEARCH_DELAY_MS);
        assert.deepEqual(await texts('#results > *'), ['Best']);
        await page.unroute('**/api/search*');
    });

    await step('clicking a result adds it: alert, box and results emptied', async () => {
        assert.deepEqual(await searchFor('love s'), ['Love Song', 'love songs']);
        assert.equal(searches().at(-1).url.search, '?q=love%20s&songs=1&limit=201');
        await screenshot('search.png');
        const alert = nextDialog();
        await page.click('#results .track:text-is("Love Song")');
        assert.equal(await alert, 'Added to queue!');
        const add = adds().at(-1);
        assert.equal(add.method, 'POST');
        assert.equal(add.headers['content-type'], 'application/json');
        assert.deepEqual(JSON.parse(add.body), { trackId: '1'.repeat(32), userName: '<b>Ann</b> & co' });
        assert.equal(await page.inputValue('#searchBox'), '');
        assert.deepEqual(await texts('#results > *'), []);
    });

    await step('a blank name alerts "Please enter your name first!" and sends nothing', async () => {
        await page.fill('#userName', '   ');
        await searchFor('best');
        const before = adds().length;
        const alert = nextDialog();
        await page.click('#results .track');
        assert.equal(await alert, 'Please enter your name first!');
        await sleep(200);
        assert.equal(adds().length, before);
        assert.deepEqual(await texts('#results .track'), ['Best']);
    });

    await step('a name is sent trimmed', async () => {
        await page.fill('#userName', '  Zed  ');
        await searchFor('song');
        const alert = nextDialog();
        await page.click('#results .track:text-is("Song")');
        assert.equal(await alert, 'Added to queue!');
        assert.equal(JSON.parse(adds().at(-1).body).userName, 'Zed');
    });

    await step('the Queue tab lists the entries, names shown as typed', async () => {
        await page.click('.tab:text-is("Queue")');
        await waitFor(async () => (await texts('#queue .queue-item')).length === 2, 'two entries');
        assert.deepEqual(await texts('#queue .queue-item'),
                         ['1. Love Song - <b>Ann</b> & co', '2. Song - Zed']);
        assert.equal(await page.$('#queue b'), null);
        await screenshot('queue.png');
        const before = requests.filter(r => r.url.pathname === '/api/show').length;
        await page.click('text=Refresh Queue');
        await waitFor(() => requests.filter(r => r.url.pathname === '/api/show').length > before,
                      'the queue request');
    });
    // The queue as the server holds it, asked from here rather than by the page.
    const queueNow = async () => (await fetch(base + '/api/queue')).json();

    await step('a failed add says so, changes nothing, and only a 404 searches again', async () => {
        await page.click('.tab:text-is("Search")');
        await page.fill('#userName', 'Zed');
        await searchFor('best');
        const before = await queueNow();
        assert.equal(before.length, 2);
        const notFound = 'That song is no longer in the library. Please search again.';
        const failedAdd = 'Could not add the song. Please try again.';
        // What the page sends is replaced on its way, so that the server answers each status
        // itself: an id that a new scan has changed, a broken body, a body over the limit.
        const cases = [
            { status: 404, alert: notFound, searchesAgain: true,
              body: JSON.stringify({ trackId: 'f'.repeat(32), userName: 'Zed' }) },
            { status: 400, alert: failedAdd, searchesAgain: false, body: '{"trackId": ' },
            { status: 413, alert: failedAdd, searchesAgain: false,
              body: JSON.stringify({ trackId: '3'.repeat(32), userName: 'Zed', pad: 'p'.repeat(70000) }) },
        ];
        for (const c of cases) {
            await page.route('**/api/queue/add', route => route.continue({ postData: c.body }));
            const searchesBefore = searches().length;
            const response = page.waitForResponse(r => r.url().endsWith('/api/queue/add'));
            const alert = nextDialog();
            await page.click('#results .track:text-is("Best")');
            assert.equal((await response).status(), c.status);
            assert.equal(await alert, c.alert, `the alert for ${c.status}`);
            if (c.searchesAgain) {
                await waitFor(() => searches().length > searchesBefore, 'the search run again');
                assert.equal(searches().at(-1).url.search, '?q=best&songs=1&limit=201');
            } else {
                await sleep(SEARCH_DELAY_MS);
                assert.equal(searches().length, searchesBefore, `no search after ${c.status}`);
            }
            await waitFor(async () => (await texts('#results .track')).length > 0, 'the results');
            assert.deepEqual(await texts('#results .track'), ['Best']);
            assert.equal(await page.inputValue('#searchBox'), 'best');
            assert.deepEqual(await queueNow(), before, `the queue after ${c.status}`);
            await page.unroute('**/api/queue/add');
        }
    });

    await step('a name over 100 characters is refused before sending', async () => {
        const before = adds().length;
        await page.fill('#userName', 'x'.repeat(101));
        let alert = nextDialog();
        await page.click('#results .track:text-is("Best")');
        assert.equal(await alert, 'Please use a shorter name (at most 100 characters).');
        await sleep(200);
        assert.equal(adds().length, before);

        // Characters, not UTF-16 units: 100 microphones are 200 units and are taken.
        await page.fill('#userName', '\u{1F3A4}'.repeat(100));
        alert = nextDialog();
        await page.click('#results .track:text-is("Best")');
        assert.equal(await alert, 'Added to queue!');
        assert.equal((await queueNow()).at(-1).user, '\u{1F3A4}'.repeat(100));
    });

    await step('a form on another site cannot change the queue', async () => {
        const before = await queueNow();
        // A second tab of the same browser opens some other site. (The idle connections
        // that the browser opens ahead to the page's server hold up no one.)
        const other = await context.newPage();
        try {
            other.setDefaultTimeout(STEP_LIMIT_MS);
            const elsewhere = `http://localhost:${server.port}/elsewhere.html`;
            // A form whose text/plain body reads as JSON: {"index": 0, "x": "="}
            await other.route(elsewhere, route => route.fulfill({
                contentType: 'text/html',
                body: `<form method="POST" action="${base}/api/queue/remove" enctype="text/plain">
                       <input type="hidden" name='{"index": 0, "x": "' value='"}'></form>
                       <script>document.forms[0].submit();</script>`,
            }));
            const response = other.waitForResponse(r => r.url() === `${base}/api/queue/remove`);
            await other.goto(elsewhere, { waitUntil: 'commit' });
            assert.equal((await response).status(), 403);
        } finally {
            await Promise.race([other.close().catch(() => {}), sleep(10000)]);
        }
        assert.deepEqual(await queueNow(), before);
    });

    // What playback would do, told to the fixture server; resolves once it is done.
    const tell = async line => {
        const done = () => (server.output().match(/^DONE /gm) || []).length;
        const before = done();
        server.child.stdin.write(line + '\n');
        await waitFor(() => done() > before, `the server to do "${line}"`);
    };
    const postJson = (route, body) => fetch(base + route, {
        method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body),
    }).then(r => assert.equal(r.status, 200, `${route} ${JSON.stringify(body)}`));
    // Track lengths in the fixture: Love Song 200 s, love songs 150 s, Best.zip 180 s,
    // Song 240 s, <i>Markup</i> & Co 90 s, été song 300 s.
    const [LOVE_SONG, LOVE_SONGS, BEST, SONG, MARKUP, ETE] =
        ['1', '2', '3', '4', '5', '6'].map(digit => digit.repeat(32));
    // The Queue tab as a singer sees it: the stage, the "Your next song" line and the
    // entries, each with its estimate and whether it is highlighted as the singer's own.
    const queueView = target => target.evaluate(() => {
        const stage = document.getElementById('nowSinging');
        const yourNext = document.getElementById('yourNext');
        return {
            nowSinging: stage.hidden ? null : [...stage.children].map(node => node.textContent),
            yourNext: yourNext.hidden ? null : yourNext.textContent,
            entries: [...document.querySelectorAll('#queue .queue-item')].map(node =>
                [node.textContent, node.dataset.estimate, node.classList.contains('mine')]),
        };
    });
    const expectQueue = async (expected, target = page) => {
        try {
            await waitFor(async () => isDeepStrictEqual(await queueView(target), expected),
                          'the queue shown');
        } catch (error) {
            assert.deepEqual(await queueView(target), expected);
            throw error;
        }
    };

    await step('the name field remembers the name on this phone', async () => {
        await page.click('.tab:text-is("Search")');
        await page.fill('#userName', ' ann ');
        await page.reload();
        assert.equal(await page.inputValue('#userName'), ' ann ');
        assert.equal(await page.evaluate(() => localStorage.getItem('userName')), ' ann ');
    });

    await step('the Queue tab shows the stage, estimates and the singer\'s own songs', async () => {
        await tell('clear');
        await tell('rotation');
        for (const [user, trackId] of [['Ann', LOVE_SONG], ['Ann', BEST], ['ANN', MARKUP],
                                       ['Bob', SONG], ['Cy', LOVE_SONGS]]) {
            await postJson('/api/queue/add', { trackId, userName: user });
        }
        // Ann's first song goes on stage and plays for 20 s; rotation put Bob and Cy ahead
        // of her other two.
        await tell('next');
        await tell('advance 20');
        await tell('sync');
        await page.click('.tab:text-is("Queue")');
        await expectQueue({
            nowSinging: ['Now singing', 'Love Song - Ann'],
            yourNext: 'Your next song: in about 11 min (position 3)',
            entries: [
                ['1. Song - Bob', 'next', false],                 // 180 s left + 30 s
                ['2. love songs - Cy', 'in about 8 min', false],  // 210 + 240 + 30 = 480 s
                ['3. Best - Ann', 'in about 11 min', true],   // 480 + 150 + 30 = 660 s
                ['4. <i>Markup</i> & Co - ANN', 'in about 15 min', true],  // 870 s
            ],
        });
        // The estimate is shown beside the entry.
        assert.equal(await page.$eval('#queue .queue-item',
                                      node => getComputedStyle(node, '::after').content), '"next"');
        assert.equal(await page.$('#queue i'), null);
        await screenshot('queue-rotation.png');
    });

    await step('estimates follow a song added ahead and one removed', async () => {
        // A new singer's first song goes ahead of Ann's second.
        await postJson('/api/queue/add', { trackId: ETE, userName: 'Dee' });
        await tell('sync');
        await page.click('text=Refresh Queue');
        await expectQueue({
            nowSinging: ['Now singing', 'Love Song - Ann'],
            yourNext: 'Your next song: in about 11 min (position 3)',
            entries: [
                ['1. Song - Bob', 'next', false],
                ['2. love songs - Cy', 'in about 8 min', false],
                ['3. Best - Ann', 'in about 11 min', true],
                ['4. \u00e9t\u00e9 song - Dee', 'in about 15 min', false],
                ['5. <i>Markup</i> & Co - ANN', 'in about 20 min', true],  // 870 + 330 s
            ],
        });
        await postJson('/api/queue/remove', { index: 0 });
        await page.click('text=Refresh Queue');
        await expectQueue({
            nowSinging: ['Now singing', 'Love Song - Ann'],
            yourNext: 'Your next song: in about 7 min (position 2)',  // 210 + 150 + 30 s
            entries: [
                ['1. love songs - Cy', 'next', false],
                ['2. Best - Ann', 'in about 7 min', true],
                ['3. \u00e9t\u00e9 song - Dee', 'in about 10 min', false],
                ['4. <i>Markup</i> & Co - ANN', 'in about 16 min', true],
            ],
        });
        // Another name highlights other songs at once, without asking the server.
        const shows = requests.filter(r => r.url.pathname === '/api/show').length;
        await page.fill('#userName', 'Zed');
        await expectQueue({
            nowSinging: ['Now singing', 'Love Song - Ann'],
            yourNext: null,
            entries: [
                ['1. love songs - Cy', 'next', false],
                ['2. Best - Ann', 'in about 7 min', false],
                ['3. \u00e9t\u00e9 song - Dee', 'in about 10 min', false],
                ['4. <i>Markup</i> & Co - ANN', 'in about 16 min', false],
            ],
        });
        await page.fill('#userName', 'CY');
        await waitFor(async () => (await queueView(page)).yourNext === 'Your next song: next (position 1)',
                      'Cy\'s next song');
        assert.equal(requests.filter(r => r.url.pathname === '/api/show').length, shows);
    });

    await step('the Queue tab refreshes itself every 15 s while it is open', async () => {
        // A page of its own with a clock the test moves on.
        const other = await context.newPage();
        try {
            await other.clock.install();
            const shows = [];
            other.on('request', request => {
                if (new URL(request.url()).pathname === '/api/show') shows.push(request);
            });
            await other.goto(base + '/');
            await other.click('.tab:text-is("Queue")');
            await waitFor(() => shows.length === 1, 'the first request');
            await waitFor(async () => (await queueView(other)).entries.length === 4, 'the queue');

            await tell('next');  // Cy's song goes on stage
            await other.clock.runFor(14000);
            await sleep(300);
            assert.equal(shows.length, 1);
            await other.clock.runFor(1000);
            await expectQueue({
                nowSinging: ['Now singing', 'love songs - Cy'],
                yourNext: null,  // the remembered name, CY, has nothing waiting now
                entries: [
                    ['1. Best - Ann', 'next', false],                      // 150 + 30 s
                    ['2. \u00e9t\u00e9 song - Dee', 'in about 7 min', false],  // 180 + 210 s
                    ['3. <i>Markup</i> & Co - ANN', 'in about 12 min', false],  // 390 + 330 s
                ],
            }, other);
            assert.equal(shows.length, 2);

            // A refresh that fails keeps what is shown.
            const before = await queueView(other);
            await other.route('**/api/show', route => route.abort());
            await tell('stop');
            await other.clock.runFor(15000);
            await waitFor(() => shows.length === 3, 'the failing request');
            await sleep(300);
            assert.deepEqual(await queueView(other), before);
            await other.unroute('**/api/show');

            // Leaving the tab stops the refresh.
            await other.click('.tab:text-is("Search")');
            await other.clock.runFor(60000);
            await sleep(300);
            assert.equal(shows.length, 3);
        } finally {
            await Promise.race([other.close().catch(() => {}), sleep(10000)]);
        }
        await tell('fifo');
        await page.click('.tab:text-is("Search")');
    });

    await step('a singer withdraws their own song and sees no Withdraw on another\'s', async () => {
        await tell('clear');
        await postJson('/api/queue/add', { trackId: SONG, userName: 'Bob' });  // no token
        await page.fill('#userName', 'Ann');
        await searchFor('love song');
        const alert = nextDialog();
        await page.click('#results .track:text-is("Love Song")');
        assert.equal(await alert, 'Added to queue!');
        const token = adds().at(-1).headers['x-singer-token'];
        assert.match(token, /^[0-9a-f]{32}$/);
        await page.click('.tab:text-is("Queue")');
        await page.click('text=Refresh Queue');
        await waitFor(async () => (await texts('#queue .withdraw')).length === 1, 'one Withdraw');
        assert.deepEqual(await texts('#queue .queue-item'), ['1. Song - Bob', '2. Love Song - Ann']);
        assert.equal(await page.$eval('#queue .withdraw',
                                      b => b.parentNode.querySelector('.queue-item').textContent),
                     '2. Love Song - Ann');
        await page.click('#queue .withdraw');
        await waitFor(async () => (await texts('#queue .queue-item')).length === 1, 'the withdrawal');
        assert.deepEqual(await texts('#queue .queue-item'), ['1. Song - Bob']);
        assert.equal(await page.$('#queue .withdraw'), null);
        const withdrawal = requests.filter(r => r.url.pathname === '/api/queue/withdraw').at(-1);
        assert.equal(withdrawal.headers['x-singer-token'], token);
        assert.deepEqual(JSON.parse(withdrawal.body),
                         { index: 1, trackId: LOVE_SONG, userName: 'Ann' });
        assert.deepEqual((await queueNow()).map(e => e.user), ['Bob']);
        await tell('clear');
        await page.click('.tab:text-is("Search")');
    });

    await step('a phone that adds too many songs at once is asked to wait', async () => {
        await tell('clear');
        await tell('addlimit 1');
        await page.fill('#userName', 'Ann');
        await searchFor('love song');
        let alert = nextDialog();
        await page.click('#results .track:text-is("Love Song")');
        assert.equal(await alert, 'Added to queue!');
        await searchFor('love song');
        alert = nextDialog();
        await page.click('#results .track:text-is("Love Song")');
        assert.equal(await alert, 'Too many songs at once \u2014 try again in a minute.');
        assert.equal((await queueNow()).length, 1);
        await tell('addlimit 0');
        await tell('clear');
    });

    await step('the Sung Tonight tab lists the night\'s songs, newest first', async () => {
        await page.click('.tab[data-tab="history"]');
        await waitFor(async () => (await texts('#history > *')).length > 0, 'the history');
        assert.deepEqual(await texts('#history > *'), ['Nobody has sung yet tonight.']);
        for (const [name, id] of [['Ann', '1'], ['Bob', '5']]) {
            await fetch(base + '/api/queue/add', {
                method: 'POST', headers: { 'Content-Type': 'application/json' },
                body: JSON.stringify({ trackId: id.repeat(32), userName: name }),
            });
            await tell('next');
            await tell('sung');
        }
        await tell('stop');
        await page.click('.tab[data-tab="search"]');
        await page.click('.tab[data-tab="history"]');
        await waitFor(async () => (await texts('#history > *')).length === 2, 'two songs');
        assert.deepEqual(await texts('#history > *'),
                         ['21:05 Bob - <i>Markup</i> & Co', '21:05 Ann - Love Song']);
        await tell('clear');
        await page.click('.tab[data-tab="search"]');
    });

    await step('the fair limits say why a song was refused', async () => {
        await tell('limits 2 1');
        await page.fill('#userName', 'Zed');
        const add = async (search, name, status, text) => {
            await searchFor(search);
            const response = page.waitForResponse(r => r.url().endsWith('/api/queue/add'));
            const alert = nextDialog();
            await page.click(`#results .track:text-is("${name}")`);
            assert.equal((await response).status(), status, `the status for ${name}`);
            assert.equal(await alert, text, `the alert for ${name}`);
        };
        await add('best', 'Best', 200, 'Added to queue!');
        await add('best', 'Best', 409, 'That song is already in the queue.');
        await add('song', 'Song', 200, 'Added to queue!');
        await add('song', 'Love Song', 429,
                  'You already have 2 songs waiting. Please wait until one has been sung.');
        assert.deepEqual((await queueNow()).map(e => e.user), ['Zed', 'Zed']);
        await tell('limits 0 0');
        await tell('clear');
    });

    await step('the Key choice goes with the song queued, none for the original', async () => {
        assert.equal(await page.inputValue('#keyChoice'), '');
        const choices = await texts('#keyChoice option');
        assert.equal(choices.length, 13);
        assert.deepEqual([choices[0], choices[5], choices[6], choices[7], choices[12]],
                         ['Key \u22126', 'Key \u22121', 'Key: Original', 'Key +1', 'Key +6']);
        await page.fill('#userName', 'Zed');
        await page.selectOption('#keyChoice', '2');
        await searchFor('best');
        let alert = nextDialog();
        await page.click('#results .track:text-is("Best")');
        assert.equal(await alert, 'Added to queue!');
        assert.equal(JSON.parse(adds().at(-1).body).key, 2);
        await page.selectOption('#keyChoice', '-6');
        await searchFor('best');  // an add clears the results
        alert = nextDialog();
        await page.click('#results .track:text-is("Best")');
        assert.equal(await alert, 'Added to queue!');
        assert.equal(JSON.parse(adds().at(-1).body).key, -6);
        await page.selectOption('#keyChoice', '');
        await searchFor('best');  // an add clears the results
        alert = nextDialog();
        await page.click('#results .track:text-is("Best")');
        assert.equal(await alert, 'Added to queue!');
        assert.ok(!('key' in JSON.parse(adds().at(-1).body)));
        const show = await (await fetch(base + '/api/show')).json();
        assert.deepEqual(show.queue.map(e => e.key), [2, -6, undefined]);
        await page.click('.tab:text-is("Queue")');
        await waitFor(async () => (await texts('#queue .queue-item')).length === 3, 'three entries');
        assert.deepEqual(await texts('#queue .queue-item'),
                         ['1. Best - Zed (Key +2)', '2. Best - Zed (Key \u22126)', '3. Best - Zed']);
        await page.click('.tab:text-is("Search")');
        await tell('clear');
    });

    await step('a full queue says so and keeps the results', async () => {
        // Fill the queue to its 1,000 entries from here, a few requests at a time.
        let missing = 1000 - (await queueNow()).length;
        const addOne = () => fetch(base + '/api/queue/add', {
            method: 'POST', headers: { 'Content-Type': 'application/json' },
            body: JSON.stringify({ trackId: '4'.repeat(32), userName: 'filler' }),
        }).then(r => assert.equal(r.status, 200));
        while (missing > 0) {
            const batch = Math.min(missing, 8);
            await Promise.all(Array.from({ length: batch }, addOne));
            missing -= batch;
        }
        await page.fill('#userName', 'Zed');
        await searchFor('best');
        const response = page.waitForResponse(r => r.url().endsWith('/api/queue/add'));
        const alert = nextDialog();
        await page.click('#results .track:text-is("Best")');
        assert.equal((await response).status(), 503);
        assert.equal(await alert, 'The queue is full. Please try again later.');
        assert.deepEqual(await texts('#results .track'), ['Best']);
        assert.equal((await queueNow()).length, 1000);
    });
});
