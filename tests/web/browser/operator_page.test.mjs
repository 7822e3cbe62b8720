// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's page in a real browser against the whole program: Debian's chromium,
// driven by playwright-core, at a phone's viewport (390 x 844 CSS pixels), against
// operator_fixture (the real main window and web server, PIN 2468, four songs queued for
// Ann, Bo, Cy and Dee). The operator logs in (after a wrong PIN), plays the first song,
// skips it, moves Dee's song to the top and adds one for a walk-in singer; the main
// window's queue list and now-playing line show the result, no box opened on the host's
// screen, and axe-core finds no violation of impact "serious" or "critical" on the PIN
// form or the desk.
//
//   node operator_page.test.mjs <operator_fixture executable> [--screenshots DIR]
//
// Every wait is bounded; the program and the browser are ended whatever happens.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { STEP_LIMIT_MS, browserOptions, sleep, startServer, stopServer, waitFor } from './browser_support.mjs';

const WHOLE_LIMIT_MS = 150000;  // the whole test

const fixturePath = process.argv[2];
const screenshotsAt = process.argv.indexOf('--screenshots');
const screenshotDir = screenshotsAt > 0 ? process.argv[screenshotsAt + 1] : null;
if (!fixturePath) {
    console.error('usage: node operator_page.test.mjs <operator_fixture> [--screenshots DIR]');
    process.exit(2);
}

let chromium;
let axeSource;
try {
    ({ chromium } = await import('playwright-core'));
    axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
} catch (error) {
    console.error('playwright-core or axe-core is missing: run tools/setup.sh ' +
                  '(npm ci in tests/web/browser)');
    console.error(String(error));
    process.exit(1);
}

let program = null;
let context = null;
const profile = mkdtempSync(path.join(tmpdir(), 'lyrentis-chromium-'));
const watchdog = setTimeout(() => {
    console.error('the operator page test ran out of time');
    if (program) program.child.kill('SIGKILL');
    process.exit(1);
}, WHOLE_LIMIT_MS);

// Asks the program about its main window: one line out, the answer line's text back.
async function ask(line, answer) {
    const before = program.output().length;
    program.child.stdin.write(line + '\n');
    const pattern = new RegExp('^' + answer + ' (.*)$', 'm');
    return waitFor(() => {
        const match = pattern.exec(program.output().slice(before));
        return match ? match[1] : null;
    }, `the program's answer to "${line}"`);
}

let failed = false;
try {
    program = await startServer(fixturePath);
    const base = `http://127.0.0.1:${program.port}`;
    context = await chromium.launchPersistentContext(profile, {
        ...browserOptions,
        viewport: { width: 390, height: 844 },
    });
    context.setDefaultTimeout(STEP_LIMIT_MS);
    const page = context.pages()[0] ?? await context.newPage();
    const dialogs = [];
    page.on('dialog', dialog => { dialogs.push(dialog.message()); dialog.accept(); });
    const screenshot = async name => {
        if (!screenshotDir) return;
        mkdirSync(screenshotDir, { recursive: true });
        await page.screenshot({ path: path.join(screenshotDir, name), fullPage: true });
    };
    const seriousViolations = async () => {
        if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
            await page.addScriptTag({ content: axeSource });
        }
        const result = await page.evaluate(() => axe.run(document));
        return result.violations
            .filter(violation => violation.impact === 'serious' || violation.impact === 'critical')
            .map(violation => `${violation.impact} ${violation.id}: ` +
                              violation.nodes.map(node => node.target.join(' ')).join(', '));
    };
    const queueTexts = () => page.$$eval('#queue .entry-text', nodes => nodes.map(n => n.textContent));
    const stageText = () => page.textContent('#nowSinging');
    const step = async (name, body) => {
        await body();
        console.log('ok -', name);
    };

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
} catch (error) {
    failed = true;
    console.error('not ok -', error && error.stack ? error.stack : error);
} finally {
    if (context) await Promise.race([context.close().catch(() => {}), sleep(10000)]);
    if (program) {
        program.child.stdin.end();
        await stopServer(program.child);
    }
    rmSync(profile, { recursive: true, force: true });
    clearTimeout(watchdog);
}
process.exit(failed ? 1 : 0);
