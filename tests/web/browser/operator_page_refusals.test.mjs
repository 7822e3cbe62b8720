// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's page tells the refusals in the words it shares with the server and the
// singer page (web/refusals.h), in a real browser: Debian's chromium, driven by
// playwright-core, against serve_fixture (the real web server, no operator PIN set, so
// every operator call is refused for want of one). The refusals of an add need a logged-in
// desk, which that server never grants: there the state and the add are answered by the
// test, with the statuses and bodies the server sends.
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
            const found = page.getByRole('button', { name: 'Best.zip', exact: true });
            await found.waitFor();
            await found.click();
            await waitFor(async () => (await page.textContent('#message')) === c.said,
                          `"${c.said}" after ${c.status ?? 'no answer'}`);
            await page.unroute('**/api/operator/add');
        }
        await screenshot('operator-refused.png');
    });
});
