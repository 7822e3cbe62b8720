// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's page in a real browser against the whole program: Debian's chromium,
// driven by playwright-core, at a phone's viewport (390 x 844 CSS pixels), against
// operator_fixture (the real main window and web server, PIN 2468, four songs queued for
// Ann, Bo, Cy and Dee). The operator logs in (after a wrong PIN), plays the first song,
// skips it, moves Dee's song to the top, adds one for a walk-in singer and sets a track's
// own key and tempo with "Track Key…"; the main
// window's queue list and now-playing line show the result, no box opened on the host's
// screen, and axe-core finds no violation of impact "serious" or "critical" on the PIN
// form or the desk. Then the tempo buttons on a video song.
//
//   node operator_page.test.mjs <operator_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the program and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import path from 'node:path';
import { STEP_LIMIT_MS, runPhoneTest, waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 150000;  // the whole test

await runPhoneTest({ script: 'operator_page.test.mjs', wholeLimitMs: WHOLE_LIMIT_MS, axe: true },
                   async ({ page, base, program, screenshotDir, step, screenshot, seriousViolations }) => {
    // Asks the program about its main window: one line out, the answer line's text back.
    const ask = async (line, answer) => {
        const before = program.output().length;
        program.child.stdin.write(line + '\n');
        const pattern = new RegExp('^' + answer + ' (.*)$', 'm');
        return waitFor(() => {
            const match = pattern.exec(program.output().slice(before));
            return match ? match[1] : null;
        }, `the program's answer to "${line}"`);
    };
    const dialogs = [];
    page.on('dialog', dialog => { dialogs.push(dialog.message()); dialog.accept(); });
    const queueTexts = () => page.$$eval('#queue .entry-text', nodes => nodes.map(n => n.textContent));
    const stageText = () => page.textContent('#nowSinging');

    await step('the page asks for the PIN, and a wrong one is refused', async () => {
        await page.goto(base + '/operator');
        await page.waitForSelector('#login:not([hidden])');
        assert.equal(await page.isHidden('#desk'), true);
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('operator-login.png');
        await page.getByLabel('Operator PIN').fill('1111');
        await page.getByRole('button', { name: 'Log in' }).click();
        await waitFor(async () => (await page.textContent('#loginMessage')) === 'Wrong PIN.',
                      'the wrong PIN message');
        assert.equal(await page.isHidden('#desk'), true);
    });

    await step('the right PIN opens the desk with the queue', async () => {
        await page.getByLabel('Operator PIN').fill('2468');
        await page.getByRole('button', { name: 'Log in' }).click();
        await page.waitForSelector('#desk:not([hidden])');
        await waitFor(async () => (await queueTexts()).length === 4, 'four entries');
        assert.deepEqual(await queueTexts(), ['1. Moon River - Ann', '2. Blue Sky - Bo',
                                              '3. Rain Song - Cy', '4. Star Light - Dee']);
        assert.equal(await stageText(), 'Nothing is playing');
    });

    await step('Play Next, then Skip, as the window\'s buttons', async () => {
        await page.getByRole('button', { name: 'Play Next' }).click();
        await waitFor(async () => (await stageText()).includes('Moon River - Ann'), 'Moon River on stage');
        assert.equal(await ask('playing', 'PLAYING'), 'Now Playing: Moon River');
        await page.getByRole('button', { name: 'Skip' }).click();
        // The next song starts 100 ms after the skip; the page refreshes every 5 s.
        await waitFor(async () => (await ask('playing', 'PLAYING')) === 'Now Playing: Blue Sky',
                      'Blue Sky in the main window');
        await waitFor(async () => (await stageText()).includes('Blue Sky - Bo'),
                      'Blue Sky on the page', 2 * STEP_LIMIT_MS);
        // A song without guide vocals: the switch is greyed.
        assert.equal(await page.getByRole('button', { name: 'Vocals on/off' }).isDisabled(), true);
        await waitFor(async () => (await queueTexts()).length === 2, 'two entries left');
        assert.deepEqual(await queueTexts(), ['1. Rain Song - Cy', '2. Star Light - Dee']);
    });

    await step('Move to Top puts Dee\'s song first', async () => {
        const dee = page.locator('.queue-item', { hasText: 'Star Light - Dee' });
        await dee.getByRole('button', { name: 'Move to Top' }).click();
        await waitFor(async () => (await queueTexts())[0] === '1. Star Light - Dee', 'Dee first');
        assert.deepEqual(await queueTexts(), ['1. Star Light - Dee', '2. Rain Song - Cy']);
    });

    await step('Add for a singer queues a song for a walk-in', async () => {
        await page.getByLabel("Singer's name").fill('Walk-in Wendy');
        await page.getByLabel('Search for a song').fill('moon');
        const found = page.getByRole('button', { name: 'Moon River', exact: true });
        await found.waitFor();
        await found.click();
        await waitFor(async () => (await queueTexts()).length === 3, 'three entries');
        assert.deepEqual(await queueTexts(), ['1. Star Light - Dee', '2. Rain Song - Cy',
                                              '3. Moon River - Walk-in Wendy']);
        assert.equal(await page.textContent('#message'), 'Added for Walk-in Wendy.');
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('operator-desk.png');
    });

    await step('Track Key… keeps the track\'s own key and tempo; Cancel keeps nothing', async () => {
        const trackOf = async (text) => page.evaluate(async (wanted) => {
            const state = await (await fetch('/api/operator/state', {
                method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{}',
            })).json();
            const entry = state.queue.find(e => e.user === wanted);
            return [entry.trackKey ?? null, entry.trackTempo ?? null];
        }, text);
        const cy = page.locator('.queue-item', { hasText: 'Rain Song - Cy' });
        const dialog = page.getByRole('dialog', { name: 'Track Key' });
        await cy.getByRole('button', { name: 'Track Key\u2026' }).click();
        await dialog.waitFor();
        assert.equal(await page.textContent('#trackKeySong'), 'Rain Song');
        assert.equal(await dialog.getByLabel('Key').inputValue(), '0');
        assert.equal(await dialog.getByLabel('Tempo').inputValue(), '100');
        await dialog.getByLabel('Key').selectOption({ label: '+2' });
        await dialog.getByLabel('Tempo').selectOption({ label: '95%' });
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('operator-track-key.png');
        await dialog.getByRole('button', { name: 'OK' }).click();
        await waitFor(async () => (await trackOf('Cy'))[0] === 2, 'the track\'s own key kept');
        assert.deepEqual(await trackOf('Cy'), [2, 95]);

        // Opened again after the page's refresh: the kept values; Cancel changes nothing.
        await waitFor(async () => {
            await cy.getByRole('button', { name: 'Track Key\u2026' }).click();
            await dialog.waitFor();
            const shown = await dialog.getByLabel('Key').inputValue();
            if (shown === '2') return true;
            await dialog.getByRole('button', { name: 'Cancel' }).click();
            return false;
        }, 'the dialog showing the kept key', 2 * STEP_LIMIT_MS);
        assert.equal(await dialog.getByLabel('Tempo').inputValue(), '95');
        await dialog.getByLabel('Key').selectOption({ label: '-4' });
        await dialog.getByRole('button', { name: 'Cancel' }).click();
        assert.deepEqual(await trackOf('Cy'), [2, 95]);
        assert.deepEqual(await queueTexts(), ['1. Star Light - Dee', '2. Rain Song - Cy',
                                              '3. Moon River - Walk-in Wendy']);
    });

    await step('the main window\'s list shows the result', async () => {
        const rows = JSON.parse(await ask('rows', 'ROWS'));
        assert.equal(rows.length, 3, JSON.stringify(rows));
        ['Star Light - Dee', 'Rain Song - Cy', 'Moon River - Walk-in Wendy'].forEach((text, i) =>
            assert.ok(rows[i].includes(text), `row ${i + 1}: ${rows[i]}`));
        assert.equal(await ask('playing', 'PLAYING'), 'Now Playing: Blue Sky');
        assert.equal(await ask('boxes', 'BOXES'), '0');
        assert.deepEqual(dialogs, []);
        if (screenshotDir) await ask('shot ' + path.join(screenshotDir, 'main-window.png'), 'SHOT');
    });

    await step('Tempo + and Tempo \u2212 step a video song on stage', async () => {
        const message = () => page.textContent('#message');
        assert.equal(await ask('video', 'VIDEO'), 'Now Playing: two_tracks');
        await page.getByRole('button', { name: 'Tempo +' }).click();
        await waitFor(async () => (await stageText()).includes('Tempo 105 %'), 'Tempo 105 % shown');
        assert.equal(await message(), '');
        await page.getByRole('button', { name: 'Tempo \u2212' }).click();
        await page.getByRole('button', { name: 'Tempo \u2212' }).click();
        await waitFor(async () => (await stageText()).includes('Tempo 95 %'), 'Tempo 95 % shown');
        assert.equal(await ask('tempo', 'TEMPO'), '95');
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('operator-tempo.png');
    });

    await step('Log out ends the session: the PIN is asked for again', async () => {
        await page.getByRole('button', { name: 'Log out' }).click();
        await page.waitForSelector('#login:not([hidden])');
        assert.equal(await page.isHidden('#desk'), true);
        const state = await page.evaluate(async () => (await fetch('/api/operator/state', {
            method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{}',
        })).status);
        assert.equal(state, 403);
        await page.reload();
        await page.waitForSelector('#login:not([hidden])');
        assert.equal(await page.isHidden('#desk'), true);
    });
});
