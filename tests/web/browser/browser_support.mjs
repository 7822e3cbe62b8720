// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: bounded waits, the fixture server (serve_fixture) on a free
// port of 127.0.0.1, and the options Debian's chromium is launched with.
import { spawn } from 'node:child_process';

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
