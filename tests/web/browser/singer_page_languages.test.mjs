// SPDX-License-Identifier: GPL-3.0-or-later
// The singer page in the singer's language, in a real browser: Debian's chromium, driven by
// playwright-core, against the real web server (serve_fixture) on 127.0.0.1, at a phone's
// viewport (390 x 844 CSS pixels).
//   - the phone's languages (navigator.languages) pick the page's, Chinese by region,
//     Portuguese as Brazil's, Tagalog as Filipino, else English; the page stays hidden
//     until its language arrives, and shows in English when it cannot;
//   - Arabic lays the page out right to left and Japanese left to right, each with lang and
//     dir set and no axe-core violation of impact "serious" or "critical", names and songs
//     set apart in their own direction;
//   - the menu switches at once, keeps what was typed, and is remembered after a reload;
//   - counts follow the language's plural rules (Polish 1, 2 and 5 songs waiting, Russian
//     versions), refusals (of an add, of a withdrawal) are shown in German while the API
//     keeps its English words, and an unknown refusal is shown as the server wrote it;
//   - a pseudo-language 40 % longer than English, with accents, never scrolls a 360 px
//     wide page sideways.
//
//   node singer_page_languages.test.mjs <serve_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the server and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import { catalogue, noSidewaysScroll as fitsWidth, pseudoCatalogue, runPhoneTest, sleep,
         spilling as spillingOf, waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 150000;  // the whole test
const ENGLISH = catalogue('en');

await runPhoneTest({ script: 'singer_page_languages.test.mjs', wholeLimitMs: WHOLE_LIMIT_MS, axe: true },
                   async ({ page, context, base, program, step, screenshot, seriousViolations }) => {
    const dialogs = [];
    page.on('dialog', dialog => { dialogs.push(dialog.message()); dialog.accept(); });
    const nextDialog = async () => {
        const seen = dialogs.length;
        await waitFor(() => dialogs.length > seen, 'an alert');
        return dialogs[seen];
    };
    const texts = selector => page.$$eval(selector, nodes => nodes.map(node => node.textContent));
    // What playback would do, told to the fixture server; resolves once it is done.
    const tell = async line => {
        const done = () => (program.output().match(/^DONE /gm) || []).length;
        const before = done();
        program.child.stdin.write(line + '\n');
        await waitFor(() => done() > before, `the server to do "${line}"`);
    };
    const add = (trackId, userName, token = '') => fetch(base + '/api/queue/add', {
        method: 'POST', headers: { 'Content-Type': 'application/json', 'X-Singer-Token': token },
        body: JSON.stringify({ trackId, userName }),
    }).then(r => assert.equal(r.status, 200, `adding ${trackId} for ${userName}`));
    // The language a page shows: its root's lang and dir, and the Search tab's text.
    const shown = p => p.evaluate(() => ({
        lang: document.documentElement.lang,
        dir: document.documentElement.getAttribute('dir'),
        tab: document.getElementById('searchTabButton').textContent,
    }));
    const showsLanguage = async (p, tag) => {
        const expected = { lang: tag, dir: tag === 'ar' ? 'rtl' : 'ltr', tab: catalogue(tag).searchTab };
        await waitFor(async () => JSON.stringify(await shown(p)) === JSON.stringify(expected),
                      `the page in ${tag}`);
    };
    const choose = async tag => {
        await page.selectOption('#language', tag);
        await showsLanguage(page, tag);
    };
    const searchFor = async (text, selector = '#results .song') => {
        await page.click('#searchTabButton');
        await page.$eval('#results', results => results.replaceChildren());
        await page.fill('#searchBox', text.slice(0, -1));
        await page.focus('#searchBox');
        await page.keyboard.press(text.slice(-1));
        await waitFor(async () => (await page.$$(selector)).length > 0, `results for ${text}`);
    };
    const noSidewaysScroll = () => fitsWidth(page);
    // The rows, buttons and fields whose text spills out of their own box.
    const spilling = () => spillingOf(page, '.queue-item, .now-singing, .your-next, button, select');

    await step('the phone\'s languages pick the page\'s, else English', async () => {
        const cases = [
            [['fr-CA', 'en'], 'fr'], [['zh-TW'], 'zh-Hant'], [['zh-HK', 'en'], 'zh-Hant'],
            [['zh-CN'], 'zh-Hans'], [['zh-SG'], 'zh-Hans'], [['zh-Hant-MO'], 'zh-Hant'],
            [['pt-PT'], 'pt-BR'], [['tl'], 'fil'], [['xx', 'de-AT', 'fr'], 'de'],
            [['ar-EG'], 'ar'], [['xx'], 'en'], [[], 'en'],
        ];
        for (const [tags, tag] of cases) {
            const other = await context.newPage();
            try {
                await other.addInitScript(languages => {
                    Object.defineProperty(Navigator.prototype, 'languages', { get: () => languages });
                }, tags);
                await other.goto(base + '/');
                await showsLanguage(other, tag);
                assert.equal(await other.inputValue('#language'), tag, `the menu for ${tags}`);
            } finally {
                await Promise.race([other.close().catch(() => {}), sleep(10000)]);
            }
        }
    });

    await step('the page waits hidden for its language; without a catalogue it is English', async () => {
        const other = await context.newPage();
        try {
            await other.addInitScript(() => {
                Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['fr-FR'] });
            });
            let release;
            const held = new Promise(resolve => { release = resolve; });
            await other.route('**/lang/fr.json', async route => { await held; await route.continue(); });
            await other.goto(base + '/');
            const mainVisible = () => other.isVisible('main h1');
            assert.equal(await mainVisible(), false, 'hidden while French is on its way');
            release();
            await showsLanguage(other, 'fr');
            assert.equal(await mainVisible(), true);
            await other.unroute('**/lang/fr.json');

            await other.route('**/lang/fr.json', route => route.abort());
            await other.reload();
            await waitFor(mainVisible, 'the page shown without its catalogue');
            assert.deepEqual(await shown(other), { lang: 'en', dir: null, tab: ENGLISH.searchTab });
            assert.equal(await other.inputValue('#language'), 'en');
        } finally {
            await Promise.race([other.close().catch(() => {}), sleep(10000)]);
        }
    });

    // A queue to show: a song on stage, two of this phone's songs and another singer's.
    await page.goto(base + '/');
    const token = await page.evaluate(() => localStorage.getItem('singerToken'));
    await tell('clear');
    await add('1'.repeat(32), 'Ann');
    await tell('next');
    await add('3'.repeat(32), 'Zed', token);
    await add('5'.repeat(32), 'ليلى');
    await add('4'.repeat(32), 'Zed', token);
    await page.fill('#userName', 'Zed');

    for (const tag of ['ar', 'ja']) {
        await step(`the page in ${tag}: lang, dir, names set apart, no serious violation`, async () => {
            await choose(tag);
            const own = catalogue(tag);
            assert.equal(await page.textContent('#queueTabButton'), own.queueTab);
            assert.equal(await page.getAttribute('#userName', 'placeholder'), own.namePlaceholder);
            assert.equal(await page.title(), own.title);
            // Right to left in Arabic: the first tab is the rightmost.
            const search = await page.locator('#searchTabButton').boundingBox();
            const queue = await page.locator('#queueTabButton').boundingBox();
            assert.equal(search.x > queue.x, tag === 'ar', 'the order of the tabs');
            await searchFor('love');
            assert.deepEqual(await seriousViolations(), []);
            assert.ok(await noSidewaysScroll());
            await screenshot(`${tag}-search.png`);

            await page.click('#queueTabButton');
            await waitFor(async () => (await texts('#queue .queue-item')).length === 3, 'the queue');
            assert.deepEqual(await page.$$eval('#queue .queue-item', items =>
                [...items[0].querySelectorAll('bdi')].map(bdi => bdi.textContent)), ['1', 'Best', 'Zed']);
            assert.deepEqual(await texts('#nowSinging .now-song bdi'), ['Love Song', 'Ann']);
            assert.equal(await page.textContent('#queue .withdraw >> nth=0'), own.withdraw);
            assert.match(await page.textContent('#yourNext'), new RegExp('^' + own.yourNext
                .replace(/[()]/g, '\\$&').split('{when}')[0]));
            assert.deepEqual(await seriousViolations(), []);
            assert.ok(await noSidewaysScroll());
            await screenshot(`${tag}-queue.png`);
        });
    }

    await step('the menu switches at once, keeps what was typed, and is remembered', async () => {
        await choose('en');
        await searchFor('best');
        await page.selectOption('#keyChoice', '2');
        await choose('de');
        assert.equal(await page.inputValue('#userName'), 'Zed');
        assert.equal(await page.inputValue('#searchBox'), 'best');
        assert.equal(await page.inputValue('#keyChoice'), '2');
        assert.deepEqual(await texts('#results .track'), ['Best']);
        assert.equal(await page.textContent('#keyChoice option[value="2"]'), 'Tonart +2');
        assert.equal(await page.textContent('#keyChoice option[value="-6"]'), 'Tonart \u22126');
        assert.equal(await page.getAttribute('#searchBox', 'placeholder'),
                     catalogue('de').searchPlaceholder);
        await page.reload();
        await showsLanguage(page, 'de');
        assert.equal(await page.inputValue('#language'), 'de');
        assert.equal(await page.inputValue('#userName'), 'Zed');
        await page.selectOption('#keyChoice', '');
    });

    await step('Polish counts 1, 2 and 5 songs waiting by its own rules', async () => {
        await choose('pl');
        const said = {
            1: 'Masz już 1 piosenkę w kolejce. Poczekaj, aż zostanie zaśpiewana.',
            2: 'Masz już 2 piosenki w kolejce. Poczekaj, aż jedna z nich zostanie zaśpiewana.',
            5: 'Masz już 5 piosenek w kolejce. Poczekaj, aż jedna z nich zostanie zaśpiewana.',
        };
        for (const count of [1, 2, 5]) {
            await tell('clear');
            await tell(`limits ${count} 0`);
            for (let i = 0; i < count; ++i) await add('3'.repeat(32), 'Zed');
            await searchFor('love');
            const alert = nextDialog();
            await page.click('#results .track >> nth=0');
            assert.equal(await alert, said[count]);
        }
        await tell('limits 0 0');
        await tell('clear');
    });

    await step('Russian names the versions of a song by its own rules', async () => {
        await choose('ru');
        await searchFor('bohemian');
        assert.deepEqual(await texts('#results .versions'), ['3 версии']);
        assert.equal(await page.getAttribute('#results .artist', 'aria-label'),
                     'Песни исполнителя Queen');
    });

    await step('refusals in German; the API keeps its English; an unknown one as sent', async () => {
        await choose('de');
        await tell('limits 0 1');
        await add('3'.repeat(32), 'Zed');
        await searchFor('best');
        let response = page.waitForResponse(r => r.url().endsWith('/api/queue/add'));
        let alert = nextDialog();
        await page.click('#results .track');
        assert.equal((await (await response).json()).error, 'duplicate');
        assert.equal(await alert, 'Dieser Song steht schon auf der Warteliste.');

        // A key out of range, sent as another client might: the server's words in English,
        // the page's in German.
        await page.route('**/api/queue/add', route => route.continue({
            postData: JSON.stringify({ trackId: '4'.repeat(32), userName: 'Zed', key: 9 }) }));
        response = page.waitForResponse(r => r.url().endsWith('/api/queue/add'));
        alert = nextDialog();
        await page.click('#results .track');
        assert.deepEqual(await (await response).json(),
                         { error: 'key must be a whole number from -6 to 6' });
        assert.equal(await alert, 'Die Tonart muss eine ganze Zahl von \u22126 bis +6 sein.');
        await page.unroute('**/api/queue/add');

        await page.route('**/api/queue/add', route => route.fulfill({
            status: 400, contentType: 'application/json', body: '{"error": "the bar is closed"}' }));
        alert = nextDialog();
        await page.click('#results .track');
        assert.equal(await alert, 'the bar is closed');
        await page.unroute('**/api/queue/add');
        await tell('limits 0 0');

        // A song withdrawn from a queue that changed meanwhile.
        await tell('clear');
        const token = await page.evaluate(() => localStorage.getItem('singerToken'));
        await add('3'.repeat(32), 'Zed', token);
        await page.click('#queueTabButton');
        await waitFor(async () => (await texts('#queue .withdraw')).length === 1, 'a Withdraw');
        await tell('clear');
        await add('4'.repeat(32), 'Dee');
        alert = nextDialog();
        await page.click('#queue .withdraw');
        assert.equal(await alert, 'Die Warteliste hat sich geändert. Bitte schau noch einmal nach.');
        await tell('clear');
    });

    await step('a language 40 % longer than English never scrolls 360 px sideways', async () => {
        const long = pseudoCatalogue(ENGLISH);
        await page.route('**/lang/de.json', route => route.fulfill({
            status: 200, contentType: 'application/json', body: JSON.stringify(long) }));
        await page.setViewportSize({ width: 360, height: 800 });
        await page.reload();  // the choice kept is German: its catalogue is fetched again
        await waitFor(async () => (await page.textContent('#searchTabButton')) === long.searchTab,
                      'the long texts');
        await add('1'.repeat(32), 'Ann');
        await tell('next');
        const token = await page.evaluate(() => localStorage.getItem('singerToken'));
        await add('3'.repeat(32), 'Zed', token);
        await add('5'.repeat(32), 'Dee');

        await searchFor('filler');  // more songs than are shown: the long note below them
        assert.equal((await texts('#results > p')).length, 1);
        assert.ok(await noSidewaysScroll(), 'the search results');
        assert.deepEqual(await spilling(), [], 'the search results');
        await searchFor('bohemian');
        await page.click('#results .track');
        await waitFor(async () => page.isVisible('#results .version-list'), 'the versions');
        assert.ok(await noSidewaysScroll(), 'the versions');
        assert.deepEqual(await spilling(), [], 'the versions');
        await page.click('#queueTabButton');
        await waitFor(async () => (await texts('#queue .queue-item')).length === 2, 'the queue');
        assert.ok(await page.isVisible('#yourNext'));
        assert.ok(await noSidewaysScroll(), 'the queue');
        assert.deepEqual(await spilling(), [], 'the queue');
        await screenshot('pseudo-queue.png');
        await page.click('#historyTabButton');
        await waitFor(async () => (await texts('#history > *')).length > 0, 'the history');
        assert.ok(await noSidewaysScroll(), 'the history');
        assert.deepEqual(await spilling(), [], 'the history');
        await page.unroute('**/lang/de.json');
        await tell('clear');
    });
});
