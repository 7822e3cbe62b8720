// SPDX-License-Identifier: GPL-3.0-or-later
// Songs with several versions on the singer page, in a real browser: Debian's chromium,
// driven by playwright-core, against the real web server (serve_fixture) on 127.0.0.1, at
// a phone's viewport (390 x 844 CSS pixels). The fixture holds "Bohemian Rhapsody" by
// Queen in three folders, each from another disc.
//   - a search shows the title large with the artist below and "3 versions";
//   - tapping the row lists the versions by disc and folder, and choosing one queues that
//     very file; tapping the artist lists the artist's songs;
//   - the buttons are at least 44 px tall, reached with Tab, and axe-core finds no
//     violation of impact "serious" or "critical".
//
//   node singer_page_versions.test.mjs <serve_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the server and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import { runPhoneTest, waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 90000;  // the whole test
const TOUCH_PX = 44;           // the least height of a touch target

await runPhoneTest({ script: 'singer_page_versions.test.mjs', wholeLimitMs: WHOLE_LIMIT_MS, axe: true },
                   async ({ page, base, step, screenshot, seriousViolations }) => {
    const dialogs = [];
    page.on('dialog', dialog => { dialogs.push(dialog.message()); dialog.accept(); });
    const texts = selector => page.$$eval(selector, nodes => nodes.map(node => node.textContent));
    const box = async selector => (await page.locator(selector).first().boundingBox());
    const song = '#results .song:has(.versions)';

    await step('a search shows the title, the artist below it and "3 versions"', async () => {
        await page.goto(base + '/');
        await page.fill('#userName', 'Freddie');
        await page.focus('#searchBox');
        await page.keyboard.type('bohemian');
        await waitFor(async () => (await texts('#results .song')).length > 0, 'the results');
        assert.equal(await page.locator('#results .song').count(), 1);
        assert.deepEqual(await texts(`${song} .track`), ['Bohemian Rhapsody 3 versions']);
        assert.deepEqual(await texts(`${song} .artist`), ['Queen']);
        assert.deepEqual(await texts(`${song} .versions`), ['3 versions']);
        const title = await box(`${song} .track`);
        const artist = await box(`${song} .artist`);
        assert.ok(artist.y >= title.y + title.height, 'the artist is below the title');
        const size = px => page.$eval(px, node => parseFloat(getComputedStyle(node).fontSize));
        assert.ok(await size(`${song} .track`) > await size(`${song} .artist`),
                  'the title is larger than the artist');
        // Named for a screen reader by what it shows, and tall enough for a thumb.
        assert.equal(await page.getByRole('button', { name: 'Bohemian Rhapsody 3 versions' }).count(), 1);
        assert.equal(await page.getByRole('button', { name: 'Songs by Queen' }).count(), 1);
        assert.ok((await box(`${song} .track`)).height >= TOUCH_PX);
        assert.ok(artist.height >= TOUCH_PX);
        assert.equal(await page.getAttribute(`${song} .track`, 'aria-expanded'), 'false');
        assert.ok(!(await page.isVisible(`${song} .version-list`)));
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('versions-row.png');
    });

    await step('tapping the row lists its versions by disc and folder', async () => {
        await page.click(`${song} .track`);
        await waitFor(async () => page.isVisible(`${song} .version-list`), 'the versions');
        assert.equal(await page.getAttribute(`${song} .track`, 'aria-expanded'), 'true');
        assert.deepEqual(await texts(`${song} .version .disc`), ['SC8125-05', 'PH1102-11', 'ZK0003-02']);
        assert.deepEqual(await texts(`${song} .version .folder`), ['/Pop', '/Rock', '/Zeta']);
        for (const version of await page.locator(`${song} .version`).all()) {
            assert.ok((await version.boundingBox()).height >= TOUCH_PX);
        }
        assert.equal(dialogs.length, 0, 'nothing was queued yet');
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('versions-open.png');
    });

    await step('choosing a version queues that file', async () => {
        const rock = (await (await fetch(base + '/api/search?q=bohemian&songs=1')).json())[0]
            .versions.find(version => version.path === '/Rock');
        // From the keyboard: Tab reaches the second version, Enter chooses it.
        await page.focus(`${song} .version >> nth=0`);
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'PH1102-11 /Rock');
        await page.keyboard.press('Enter');
        await waitFor(() => dialogs.length === 1, 'the alert');
        assert.equal(dialogs[0], 'Added to queue!');
        const queue = await (await fetch(base + '/api/queue')).json();
        assert.deepEqual(queue.map(entry => [entry.track.id, entry.user]), [[rock.id, 'Freddie']]);
        assert.equal(queue[0].track.fullPath, '/music/Rock/Queen - Bohemian Rhapsody.zip');
    });

    await step("tapping the artist lists the artist's songs", async () => {
        await page.focus('#searchBox');
        await page.keyboard.type('rhapsody');
        await waitFor(async () => (await texts(`${song} .artist`)).length === 1, 'the results');
        await page.click(`${song} .artist`);
        await waitFor(async () => (await texts('#results .artist-heading')).length === 1, 'the list');
        assert.deepEqual(await texts('#results .artist-heading'), ['Queen']);
        assert.deepEqual(await texts('#results .song .track'), ['Bohemian Rhapsody 3 versions']);
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('versions-artist.png');
    });
});
