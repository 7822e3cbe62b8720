// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's page tells the refusals in the words it shares with the server and the
// singer page (web/refusals.h), in a real browser: Debian's chromium, driven by
// playwright-core, against serve_fixture (the real web server, no operator PIN set, so
// every operator call is refused for want of one). The refusals of an add need a logged-in
// desk, which that server never grants: there the state and the add are answered by the
// test, with the statuses and bodies the server sends. Last, songs show as the program
// names them, as on the singer page: in the search, and on the stage and in the queue
// (there from the server's own records).
//
//   node operator_page_refusals.test.mjs <serve_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the server and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import { runPhoneTest, waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 90000;  // the whole test
const NO_PIN_SET = 'Set an operator PIN in the program first.';

await runPhoneTest({ script: 'operator_page_refusals.test.mjs', wholeLimitMs: WHOLE_LIMIT_MS },
                   async ({ page, base, step, screenshot }) => {
    const loginMessage = () => page.textContent('#loginMessage');

    await step('without a PIN in the program, the page says to set one', async () => {
        await page.goto(base + '/operator');
        await page.waitForSelector('#login:not([hidden])');
        await waitFor(async () => (await loginMessage()) === NO_PIN_SET, 'the no-PIN message');
        assert.equal(await page.isHidden('#desk'), true);
        await screenshot('operator-no-pin.png');
    });

    await step('a PIN typed anyway gets the same answer, not "Wrong PIN."', async () => {
        await page.evaluate(() => { document.getElementById('loginMessage').textContent = ''; });
        await page.getByLabel('Operator PIN').fill('2468');
        await page.getByRole('button', { name: 'Log in' }).click();
        await waitFor(async () => (await loginMessage()) === NO_PIN_SET, 'the no-PIN message');
        assert.equal(await page.isHidden('#desk'), true);
    });

    await step('an add refused is told in the words the singer page uses', async () => {
        await page.route('**/api/operator/state', route => route.fulfill({
            status: 200, contentType: 'application/json',
            body: '{"nowPlaying": null, "queue": []}',
        }));
        await page.reload();
        await page.waitForSelector('#desk:not([hidden])');
        await page.getByLabel("Singer's name").fill('Walk-in Wendy');
        await page.getByLabel('Search for a song').fill('best');
        const cases = [
            { status: 404, body: '{"error": "not found"}',
              said: 'That song is no longer in the library. Please search again.' },
            { status: 409, body: '{"error": "duplicate"}', said: 'That song is already in the queue.' },
            { status: 429, body: '{"error": "limit"}', headers: { 'X-Songs-Waiting': '3' },
              said: 'You already have 3 songs waiting. Please wait until one has been sung.' },
            { status: 503, body: '{"error": "service unavailable"}', said: 'The queue is full.' },
            { abort: true, said: 'The program does not answer.' },
        ];
        for (const c of cases) {
            await page.evaluate(() => { document.getElementById('message').textContent = ''; });
            await page.route('**/api/operator/add', route => c.abort ? route.abort() : route.fulfill({
                status: c.status, contentType: 'application/json', body: c.body,
                headers: c.headers ?? {},
            }));
            const found = page.getByRole('button', { name: 'Best', exact: true });
            await found.waitFor();
            await found.click();
            await waitFor(async () => (await page.textContent('#message')) === c.said,
                          `"${c.said}" after ${c.status ?? 'no answer'}`);
            await page.unroute('**/api/operator/add');
        }
        await screenshot('operator-refused.png');
    });

    await step('songs show as the name the program gives them, as on the singer page', async () => {
        // The old results are cleared first, so that the wait sees the new ones.
        const results = async query => {
            await page.$eval('#results', node => node.replaceChildren());
            await page.getByLabel('Search for a song').fill(query);
            return waitFor(async () => {
                const shown = await page.$$eval('#results .track', nodes => nodes.map(n => n.textContent));
                return shown.length > 0 ? shown : null;
            }, `the results for ${query}`);
        };
        assert.deepEqual(await results('clip'), ['Clip', 'Video Clip', 'Video Clip.SONG']);
        assert.deepEqual(await results('tune'), ['Tune']);
        assert.equal((await results('a.b'))[0], 'a.b');
        assert.deepEqual(await results('live'), ['Live']);

        // The stage and the queue, from the server's own records of these songs.
        const record = async filename => (await (await fetch(base + '/api/tracks')).json())
            .find(track => track.filename === filename);
        const [live, song, clip, ab] = await Promise.all(
            ['Live.MKV', 'Tune.ZIP', 'Clip.mp4', 'a.b.cdg'].map(record));
        await page.unroute('**/api/operator/state');
        await page.route('**/api/operator/state', route => route.fulfill({
            status: 200, contentType: 'application/json',
            body: JSON.stringify({
                nowPlaying: { track: live, user: 'Ann', elapsedSeconds: 5, paused: false, key: 0 },
                queue: [{ track: song, user: 'Bo', held: false }, { track: clip, user: 'Cy', held: false },
                        { track: ab, user: 'Dee', held: true }],
            }),
        }));
        await page.reload();
        await page.waitForSelector('#desk:not([hidden])');
        await waitFor(async () => (await page.$$('#queue .entry-text')).length === 3, 'three entries');
        assert.equal(await page.textContent('#nowSinging .now-song'), 'Live - Ann');
        assert.deepEqual(await page.$$eval('#queue .entry-text', nodes => nodes.map(n => n.textContent)),
                         ['1. Tune - Bo', '2. Clip - Cy', '3. a.b - Dee (held)']);
    });
});
