// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's page in the operator's language, in a real browser: Debian's chromium,
// driven by playwright-core, against serve_fixture (the real web server, no operator PIN
// set) at a phone's viewport (390 x 844 CSS pixels). That server refuses every operator
// call for want of a PIN; the desk is shown from a state the test answers for the server,
// made of the server's own records, and a refused action gets the status and body the
// server sends.
//   - the server's own refusal of the PIN is shown in German while its reply keeps its
//     English words; so are a playback action refused, a tempo out of range (its numbers
//     written the German way) and an add refused for a singer's songs waiting, and a
//     refusal the page does not know is shown as the server wrote it; the message line
//     changes language with the menu;
//   - counts follow the language's plural rules (Russian seconds to wait after wrong PINs);
//   - Arabic lays the desk and "Track Key…" out right to left and Japanese left to right,
//     each with lang and dir set, names and songs set apart in their own direction, and no
//     axe-core violation of impact "serious" or "critical";
//   - a pseudo-language 40 % longer than English never scrolls a 360 px wide page
//     sideways, on the PIN form, the desk or the dialog.
//
//   node operator_page_languages.test.mjs <serve_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the server and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import { catalogue, noSidewaysScroll, pseudoCatalogue, runPhoneTest, spilling,
         waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 150000;  // the whole test
const ENGLISH = catalogue('en');
const NO_PIN_SET = 'set an operator PIN in the program first';  // the server's words

await runPhoneTest({ script: 'operator_page_languages.test.mjs', wholeLimitMs: WHOLE_LIMIT_MS, axe: true },
                   async ({ page, base, step, screenshot, seriousViolations }) => {
    const texts = selector => page.$$eval(selector, nodes => nodes.map(node => node.textContent));
    const message = () => page.textContent('#message');
    // The page in a language: lang and dir on its root, and its heading's text.
    const showsLanguage = async (tag, own = catalogue(tag)) => {
        const expected = JSON.stringify({ lang: tag, dir: tag === 'ar' ? 'rtl' : 'ltr', title: own.opTitle });
        await waitFor(async () => expected === JSON.stringify(await page.evaluate(() => ({
            lang: document.documentElement.lang,
            dir: document.documentElement.getAttribute('dir'),
            title: document.querySelector('h1 span').textContent,
        }))), `the page in ${tag}`);
    };
    const choose = async tag => {
        await page.selectOption('#language', tag);
        await showsLanguage(tag);
    };

    // The desk's state, as the server would send it, from the server's own records: a
    // paused song on stage at key -2 and 90 %, three entries (one with the singer's key,
    // one held, one whose track has its own key and tempo), names in two scripts.
    const records = await (await fetch(base + '/api/tracks')).json();
    const record = id => records.find(track => track.id === id.repeat(32));
    const state = {
        nowPlaying: { track: record('1'), user: 'ليلى', elapsedSeconds: 5, paused: true, key: -2,
                      tempo: 90, vocalsSwitchable: true, vocals: true },
        queue: [{ track: record('3'), user: 'Zed', held: false, key: 2 },
                { track: record('5'), user: 'سامي', held: true },
                { track: record('6'), user: 'Ann', held: false, trackKey: -1, trackTempo: 95 }],
    };
    const showDesk = async () => {
        await page.route('**/api/operator/state', route => route.fulfill({
            status: 200, contentType: 'application/json', body: JSON.stringify(state) }));
        await page.reload();
        await page.waitForSelector('#desk:not([hidden])');
        await waitFor(async () => (await texts('#queue .entry-text')).length === 3, 'the queue');
    };
    // The reply of one operator call, as the server would refuse it.
    const refuse = (call, status, body, headers = {}) => page.route(`**/api/operator/${call}`,
        route => route.fulfill({ status, contentType: 'application/json', body, headers }));

    await step('the server\'s refusal of the PIN in German; its reply keeps its English', async () => {
        const reply = page.waitForResponse(r => r.url().endsWith('/api/operator/state'));
        await page.goto(base + '/operator');
        assert.deepEqual(await (await reply).json(), { error: NO_PIN_SET });
        await page.waitForSelector('#login:not([hidden])');
        await waitFor(async () => (await page.textContent('#loginMessage')) === ENGLISH.opNoPinSet,
                      'the English message');
        await choose('de');
        const german = catalogue('de');
        assert.equal(await page.textContent('#loginMessage'), german.opNoPinSet, 'said again in German');
        assert.equal(await page.title(), german.opTitle);

        await page.evaluate(() => { document.getElementById('loginMessage').textContent = ''; });
        await page.getByLabel(german.opPin).fill('2468');
        const login = page.waitForResponse(r => r.url().endsWith('/api/operator/login'));
        await page.getByRole('button', { name: german.opLogIn }).click();
        assert.deepEqual(await (await login).json(), { error: NO_PIN_SET });
        await waitFor(async () => (await page.textContent('#loginMessage')) === german.opNoPinSet,
                      'the German message after a login');
    });

    await step('refused actions and adds in German; an unknown refusal as sent', async () => {
        await showDesk();
        const german = catalogue('de');
        // German writes per cents as "75 %" (with a no-break space): as the browser does.
        const percent = value => page.evaluate(v => new Intl.NumberFormat('de', { style: 'percent' })
            .format(v / 100), value);
        const cases = [
            { button: '#pauseButton', call: 'pause', status: 409, error: 'nothing is playing',
              said: german.opRefusalNothingPlaying },
            { button: '[data-action="play-next"]', call: 'play-next', status: 409,
              error: 'the queue is empty', said: german.opRefusalQueueEmpty },
            { button: '[data-action="tempo"][data-to="up"]', call: 'tempo', status: 400,
              error: 'tempo must be a whole number from 75 to 125 in steps of 5',
              said: german.opRefusalTempoRange.replace('{slowest}', await percent(75))
                  .replace('{fastest}', await percent(125)).replace('{step}', await percent(5)) },
            { button: '[data-action="restart"]', call: 'restart', status: 504,
              error: 'the program is still at it; look at its screen', said: german.opRefusalStillRunning },
            { button: '[data-action="skip"]', call: 'skip', status: 400, error: 'the bar is closed',
              said: 'the bar is closed' },
        ];
        for (const c of cases) {
            await refuse(c.call, c.status, JSON.stringify({ error: c.error }));
            await page.click(c.button);
            await waitFor(async () => (await message()) === c.said, `"${c.said}" after ${c.call}`);
            await page.unroute(`**/api/operator/${c.call}`);
        }

        await refuse('add', 429, '{"error": "limit"}', { 'X-Songs-Waiting': '2' });
        await page.getByLabel(german.opSingerName).fill('Walk-in Wendy');
        await page.getByLabel(german.opSearchSong).fill('best');
        await page.getByRole('button', { name: 'Best', exact: true }).click();
        const waiting = german.refusalLimit.other.replace('{count}', '2');
        await waitFor(async () => (await message()) === waiting, 'the songs waiting, in German');
        await page.unroute('**/api/operator/add');
        await screenshot('operator-de-refused.png');

        // The message line speaks the language chosen since.
        await choose('en');
        assert.equal(await message(), ENGLISH.refusalLimit.other.replace('{count}', '2'));
        assert.equal(await page.inputValue('#singerName'), 'Walk-in Wendy', 'what was typed is kept');
        await page.unroute('**/api/operator/state');
    });

    await step('Russian counts the seconds to wait after wrong PINs by its own rules', async () => {
        await page.reload();
        await page.waitForSelector('#login:not([hidden])');
        await choose('ru');
        const forms = catalogue('ru').opTooManyPins;
        for (const [seconds, form] of [[1, 'one'], [3, 'few'], [5, 'many'], [21, 'one']]) {
            await page.route('**/api/operator/login', route => route.fulfill({
                status: 429, contentType: 'text/html', body: '<h1>429</h1>',
                headers: { 'Retry-After': String(seconds) } }));
            await page.getByLabel(catalogue('ru').opPin).fill('1111');
            await page.click('#login button[type="submit"]');
            const said = forms[form].replace('{seconds}', String(seconds));
            await waitFor(async () => (await page.textContent('#loginMessage')) === said, said);
            await page.unroute('**/api/operator/login');
        }
    });

    for (const tag of ['ar', 'ja']) {
        await step(`the desk in ${tag}: lang, dir, names set apart, no serious violation`, async () => {
            await choose(tag);
            await showDesk();
            const own = catalogue(tag);
            assert.equal(await page.title(), own.opTitle);
            assert.equal(await page.textContent('[data-action="play-next"]'), own.opPlayNext);
            assert.equal(await page.textContent('#pauseButton'), own.opResume, 'a paused song');
            assert.equal(await page.textContent('#queueHeading'), own.opQueue);
            assert.deepEqual(await texts('#queue .queue-item:nth-child(2) .entry-buttons button'),
                             [own.opMoveUp, own.opMoveDown, own.opMoveToTop, own.opRelease,
                              own.opRemove, own.opTrackKey]);
            // Names, songs and numbers each in their own direction, whatever the page's.
            assert.deepEqual(await texts('#nowSinging .now-song bdi'), ['Love Song', 'ليلى']);
            const [, song, singer] = await texts('#queue .queue-item:nth-child(2) bdi');
            assert.deepEqual([song, singer], [state.queue[1].track.name, 'سامي']);
            assert.ok((await page.textContent('#queue .queue-item:nth-child(2) .entry-text'))
                .endsWith(own.opHeld), 'the held entry says so');
            // Right to left in Arabic: Pause, the first of its row, is the rightmost.
            const pause = await page.locator('#pauseButton').boundingBox();
            const restart = await page.locator('[data-action="restart"]').boundingBox();
            assert.equal(pause.x > restart.x, tag === 'ar', 'the order of the buttons');
            assert.deepEqual(await seriousViolations(), []);
            assert.ok(await noSidewaysScroll(page));
            await screenshot(`operator-${tag}-desk.png`);

            const dialog = page.locator('#trackKeyDialog');
            await page.locator('#queue .queue-item:nth-child(3)')
                .getByRole('button', { name: own.opTrackKey }).click();
            await dialog.waitFor();
            assert.equal(await page.textContent('#trackKeyHeading'), own.opTrackKeyTitle);
            assert.equal(await page.inputValue('#trackKeyKey'), '-1');
            assert.equal(await page.inputValue('#trackKeyTempo'), '95');
            assert.equal(await page.textContent('#trackKeyKey option[value="0"]'), own.opOriginal);
            assert.deepEqual(await seriousViolations(), []);
            await screenshot(`operator-${tag}-track-key.png`);
            await dialog.getByRole('button', { name: own.opCancel }).click();
            await page.unroute('**/api/operator/state');
        });
    }

    await step('a language 40 % longer than English never scrolls 360 px sideways', async () => {
        const long = pseudoCatalogue(ENGLISH);
        await page.route('**/lang/de.json', route => route.fulfill({
            status: 200, contentType: 'application/json', body: JSON.stringify(long) }));
        await page.setViewportSize({ width: 360, height: 800 });
        // Kept as this phone's choice, German is fetched after the reload: the long texts.
        await page.evaluate(() => localStorage.setItem('language', 'de'));
        await page.reload();
        await showsLanguage('de', long);
        await page.waitForSelector('#login:not([hidden])');
        await waitFor(async () => (await page.textContent('#loginMessage')) === long.opNoPinSet,
                      'the long no-PIN message');
        assert.ok(await noSidewaysScroll(page), 'the PIN form');
        assert.deepEqual(await spilling(page, '#login button, #login .message'), [], 'the PIN form');

        await showDesk();
        await showsLanguage('de', long);
        const spilt = () => spilling(page, '.queue-item, .now-singing, button, select');
        assert.ok(await noSidewaysScroll(page), 'the desk');
        assert.deepEqual(await spilt(), [], 'the desk');
        await screenshot('operator-pseudo-desk.png');
        await page.locator('#queue .queue-item:nth-child(1)')
            .getByRole('button', { name: long.opTrackKey }).click();
        await page.locator('#trackKeyDialog').waitFor();
        assert.ok(await noSidewaysScroll(page), 'the dialog');
        assert.deepEqual(await spilt(), [], 'the dialog');
        await page.click('#trackKeyDialog button[value="cancel"]');
        await page.unroute('**/lang/de.json');
    });
});
