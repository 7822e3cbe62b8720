// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: bounded waits, the fixture server (serve_fixture) on a free
// port of 127.0.0.1, the options Debian's chromium is launched with, and for the tests of
// the pages' languages the catalogues, a longer pseudo-language and the sideways check.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';

export const STEP_LIMIT_MS = 10000;  // any single wait

export const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

export async function waitFor(condition, what, limit = STEP_LIMIT_MS) {
    const deadline = Date.now() + limit;
    for (;;) {
        const value = await condition();
        if (value) return value;
        if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
        await sleep(20);
    }
}

// Starts the fixture server at `serverPath` on a free port; resolves to { child, port,
// output }, where output() is all the server has printed so far.
export function startServer(serverPath) {
    return new Promise((resolve, reject) => {
        const child = spawn(serverPath, ['0'], { stdio: ['pipe', 'pipe', 'inherit'] });
        let output = '';
        const timer = setTimeout(() => reject(new Error('the server did not start')), 30000);
        child.on('error', error => { clearTimeout(timer); reject(error); });
        child.on('exit', code => { clearTimeout(timer); reject(new Error(`server exited (${code})`)); });
        child.stdout.on('data', chunk => {
            output += chunk;
            const match = /LISTENING (\d+)/.exec(output);
            if (match) {
                clearTimeout(timer);
                resolve({ child, port: Number(match[1]), output: () => output });
            }
        });
    });
}

export async function stopServer(child) {
    if (!child || child.exitCode !== null) return;
    const exited = new Promise(resolve => child.once('exit', resolve));
    child.kill('SIGTERM');
    const done = await Promise.race([exited.then(() => true), sleep(5000).then(() => false)]);
    if (!done) child.kill('SIGKILL');
}

// The catalogue of a language (web/pages/lang/TAG.json), as the server sends it.
const LANG = new URL('../../../web/pages/lang/', import.meta.url);
export const catalogue = tag => JSON.parse(readFileSync(new URL(tag + '.json', LANG), 'utf8'));

// English made longer and accented, as a translation may be: each text 40 % longer, every
// letter with a mark, the placeholders kept. A plural text is made longer form by form.
const ACCENTED = Object.fromEntries([...'aeiouncsyzAEIOUNCSYZ'].map((c, i) => [c, 'áéíöüñçšýžÁÉÍÖÜÑÇŠÝŽ'[i]]));
export function pseudo(text) {
    if (typeof text !== 'string') {
        return Object.fromEntries(Object.entries(text).map(([form, t]) => [form, pseudo(t)]));
    }
    const accented = text.split(/(\{\w+\})/)
        .map(piece => piece.startsWith('{') ? piece : [...piece].map(c => ACCENTED[c] || c).join(''))
        .join('');
    const extra = Math.ceil(text.length * 0.4);
    return accented + ' ' + 'ŵőŕđš ļőñğéŕ '.repeat(Math.ceil(extra / 13)).slice(0, extra);
}

// A whole catalogue in the pseudo-language.
export const pseudoCatalogue = english =>
    Object.fromEntries(Object.entries(english).map(([key, t]) => [key, pseudo(t)]));

// Whether the page fits its width: nothing makes it scroll sideways.
export const noSidewaysScroll = page => page.evaluate(
    () => document.documentElement.scrollWidth <= document.documentElement.clientWidth);

// The elements matching `selector` whose text spills out of their own box, by id, class
// or text.
export const spilling = (page, selector) => page.$$eval(selector,
    nodes => nodes.filter(node => node.offsetParent !== null &&
                          (node.scrollWidth > node.clientWidth + 1 ||
                           node.scrollHeight > node.clientHeight + 1))
        .map(node => node.id || node.className || node.textContent));

export const browserOptions = {
    executablePath: '/usr/bin/chromium',
    headless: true,
    timeout: 60000,
    // Keep the browser off the system D-Bus: other tests start and stop a bus, and
    // chromium aborts when a bus it is connected to goes away.
    env: { ...process.env, DBUS_SYSTEM_BUS_ADDRESS: 'disabled:', DBUS_SESSION_BUS_ADDRESS: 'disabled:' },
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
};

// Runs a browser test script, `node SCRIPT <fixture executable> [--screenshots DIR]`: starts
// the fixture (startServer), opens Debian's chromium on a fresh profile at a phone's
// viewport (390 x 844 CSS pixels), and calls body with
//   page, context (the browser's, for more pages), base (the fixture's URL), program (startServer's { child, port, output }),
//   screenshotDir (or null), step(name, body) (runs one step and says "ok - name"),
//   screenshot(name) (a full-page PNG in screenshotDir, when given), and, with `axe`,
//   seriousViolations() (axe-core's violations of impact "serious" or "critical").
// The whole run is bounded by wholeLimitMs; the fixture and the browser are ended whatever
// happens; the process exits 0 when body returned, 1 when it threw.
export async function runPhoneTest({ script, wholeLimitMs, axe = false }, body) {
    const { mkdirSync, mkdtempSync, readFileSync, rmSync } = await import('node:fs');
    const { createRequire } = await import('node:module');
    const { tmpdir } = await import('node:os');
    const path = (await import('node:path')).default;

    const executable = process.argv[2];
    const screenshotsAt = process.argv.indexOf('--screenshots');
    const screenshotDir = screenshotsAt > 0 ? process.argv[screenshotsAt + 1] : null;
    if (!executable) {
        console.error(`usage: node ${script} <fixture executable> [--screenshots DIR]`);
        process.exit(2);
    }
    let chromium;
    let axeSource = null;
    try {
        ({ chromium } = await import('playwright-core'));
        if (axe) {
            axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                                     'utf8');
        }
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
        console.error(`${script} ran out of time`);
        if (program) program.child.kill('SIGKILL');
        process.exit(1);
    }, wholeLimitMs);

    let failed = false;
    try {
        program = await startServer(executable);
        context = await chromium.launchPersistentContext(profile, {
            ...browserOptions,
            viewport: { width: 390, height: 844 },
        });
        context.setDefaultTimeout(STEP_LIMIT_MS);
        const page = context.pages()[0] ?? await context.newPage();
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
        const step = async (name, stepBody) => {
            await stepBody();
            console.log(`ok - ${name}`);
        };
        await body({ page, context, base: `http://127.0.0.1:${program.port}`, program, screenshotDir,
                     step, screenshot, seriousViolations });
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
}
