// SPDX-License-Identifier: GPL-3.0-or-later
// The singer page for keyboard and screen-reader users, in a real browser: Debian's
// chromium, driven by playwright-core, against the real web server (serve_fixture) on
// 127.0.0.1, at a phone's viewport (390 x 844 CSS pixels).
//   - axe-core finds no violation of impact "serious" or "critical" on the Search tab with
//     results and on the Queue tab with entries (contrast, names, roles);
//   - the tabs and the songs found are reached with Tab and work with Enter and Space,
//     the tabs with the arrow keys too, and a song queued so lands in the server's queue.
//
//   node singer_page_a11y.test.mjs <serve_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the server and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import { runPhoneTest, waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 90000;  // the whole test
const MAX_TABS = 20;           // Tab presses to reach any control of the page

await runPhoneTest({ script: 'singer_page_a11y.test.mjs', wholeLimitMs: WHOLE_LIMIT_MS, axe: true },
                   async ({ page, base, step, screenshot, seriousViolations }) => {
    const dialogs = [];
    page.on('dialog', dialog => { dialogs.push(dialog.message()); dialog.accept(); });
    const texts = selector => page.$$eval(selector, nodes => nodes.map(node => node.textContent));
    const queueNow = async () => (await fetch(base + '/api/queue')).json();

    // What has the keyboard focus: its tag, classes and text.
    const focused = () => page.evaluate(() => {
        const element = document.activeElement;
        return element ? `${element.tagName.toLowerCase()}.${[...element.classList].join('.')} ` +
                         `"${element.textContent}"` : '';
    });
    // Presses Tab until the element matching `selector` has the focus; fails after MAX_TABS.
    const tabTo = async selector => {
        for (let i = 0; i < MAX_TABS; ++i) {
            if (await page.$eval(selector, element => element === document.activeElement)) return;
            await page.keyboard.press('Tab');
        }
        throw new Error(`Tab never reached ${selector}; the focus is on ${await focused()}`);
    };
    const selectedTab = () => page.$$eval('[role="tab"][aria-selected="true"]',
                                          tabs => tabs.map(tab => tab.textContent));


    await step('the page has one main landmark, a tab list and named controls', async () => {
        await page.goto(base + '/');
        assert.equal(await page.$$eval('main', nodes => nodes.length), 1);
        assert.equal(await page.getByRole('tablist').count(), 1);
        assert.equal(await page.getByRole('tab', { name: 'Search', selected: true }).count(), 1);
        assert.equal(await page.getByRole('tab', { name: 'Queue', selected: false }).count(), 1);
        assert.equal(await page.getByRole('tab', { name: 'Sung Tonight', selected: false }).count(),
                     1);
        assert.equal(await page.getByRole('tabpanel').count(), 1);  // the other one is hidden
        assert.equal(await page.getByRole('textbox', { name: 'Enter your name' }).count(), 1);
    });

    await step('the tabs work from the keyboard: Tab, Enter, Space and the arrows', async () => {
        await page.focus('#userName');
        await tabTo('.tab[data-tab="queue"]');
        await page.keyboard.press('Enter');
        await waitFor(async () => await page.isVisible('#queueTab'), 'the Queue tab');
        assert.deepEqual(await selectedTab(), ['Queue']);
        assert.deepEqual(await texts('.tab.active'), ['Queue']);
        assert.ok(!(await page.isVisible('#searchTab')));
        await waitFor(async () => (await texts('#queue p')).length === 1, 'the queue list');

        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.$eval('.tab[data-tab="search"]',
                                      element => element === document.activeElement), true);
        await page.keyboard.press('Space');
        await waitFor(async () => await page.isVisible('#searchTab'), 'the Search tab');
        assert.deepEqual(await selectedTab(), ['Search']);
        assert.ok(!(await page.isVisible('#queueTab')));

        // Arrows move to the next tab and open it, and wrap around.
        await page.keyboard.press('ArrowRight');
        assert.deepEqual(await selectedTab(), ['Queue']);
        assert.match(await focused(), /"Queue"$/);
        await page.keyboard.press('ArrowRight');
        assert.deepEqual(await selectedTab(), ['Sung Tonight']);
        // The panel has a size once its list, fetched on opening, is drawn.
        await waitFor(async () => await page.isVisible('#historyTab'), 'the Sung Tonight tab');
        await page.keyboard.press('ArrowRight');
        assert.deepEqual(await selectedTab(), ['Search']);
        await page.keyboard.press('End');
        assert.deepEqual(await selectedTab(), ['Sung Tonight']);
        await page.keyboard.press('ArrowLeft');
        assert.deepEqual(await selectedTab(), ['Queue']);
        await page.keyboard.press('ArrowLeft');
        assert.deepEqual(await selectedTab(), ['Search']);
        assert.match(await focused(), /"Search"$/);
        assert.ok(await page.isVisible('#searchTab'));
    });

    await step('the Search tab with results has no serious or critical violation', async () => {
        await page.fill('#userName', 'Kay');
        await page.focus('#searchBox');
        await page.keyboard.type('love');
        await waitFor(async () => (await texts('#results .track')).length === 2, 'the results');
        // Each song found is a button named by its title.
        assert.equal(await page.getByRole('button', { name: 'Love Song', exact: true }).count(), 1);
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('a11y-search.png');
    });

    await step('Tab reaches a song found, and Enter queues it', async () => {
        assert.deepEqual(await queueNow(), []);
        await tabTo('#results .song:nth-child(2) .track');
        assert.match(await focused(), /^button\.track "love songs"$/);
        await screenshot('a11y-focus.png');
        await page.keyboard.press('Enter');
        await waitFor(() => dialogs.length === 1, 'the alert');
        assert.equal(dialogs[0], 'Added to queue!');
        const queue = await queueNow();
        assert.equal(queue.length, 1);
        assert.equal(queue[0].track.filename, 'love songs.cdg');
        assert.equal(queue[0].user, 'Kay');

        // Space does the same.
        await page.focus('#searchBox');
        await page.keyboard.type('best');
        await waitFor(async () => (await texts('#results .track')).length === 1, 'Best');
        await tabTo('#results .track');
        await page.keyboard.press('Space');
        await waitFor(() => dialogs.length === 2, 'the second alert');
        assert.equal(dialogs[1], 'Added to queue!');
        assert.deepEqual((await queueNow()).map(entry => entry.track.filename),
                         ['love songs.cdg', 'Best.zip.zip']);
    });

    await step('the Queue tab with entries has no serious or critical violation', async () => {
        await page.click('.tab[data-tab="queue"]');
        await waitFor(async () => (await texts('#queue .queue-item')).length === 2, 'the entries');
        assert.deepEqual(await texts('#queue .queue-item'),
                         ['1. love songs - Kay', '2. Best - Kay']);
        // The singer's own entries are highlighted; the tab is checked with them.
        assert.equal(await page.$$eval('#queue .queue-item.mine', nodes => nodes.length), 2);
        // Both were added from this phone: each has a Withdraw button described by its entry.
        assert.deepEqual(await page.$$eval('#queue .withdraw', buttons => buttons.map(button =>
                             document.getElementById(button.getAttribute('aria-describedby'))
                                 .textContent)),
                         ['1. love songs - Kay', '2. Best - Kay']);
        assert.equal(await page.getByRole('button', { name: 'Withdraw', exact: true }).count(), 2);
        assert.deepEqual(await seriousViolations(), []);
        await screenshot('a11y-queue.png');
    });
});
