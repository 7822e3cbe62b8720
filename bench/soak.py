#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A night at the karaoke, compressed: the real program for --minutes (default 60).

The program (a copy of the executable in a fresh folder, so that the folder is its data
folder) runs under its own Xvfb display with openbox, the music played through SDL's
"disk" driver (real-time pace, into /dev/null). The script made CD+G tracks for it (a
sine tone and lyrics-like tiles). Meanwhile:
  - songs play back to back: when nothing is on stage and the queue holds a song, the
    operator's page's "play-next" starts it; each song is skipped after 20 s to 3 min
    unless it ends first, and its key is changed now and then;
  - 5 phones each read GET /api/show every 15 s and queue a song when they have fewer
    than 2 waiting;
  - every 10 minutes "Scan Library" is clicked in the main window (xdotool) and its
    boxes answered.
Recorded: the program's resident memory every 10 s (growth from the end of the first
--warmup minutes, default 10, to the end: at most 5 MB), the lyrics ticks the program
reports late (its "Late lyrics tick: N ms" lines, a tick more than 100 ms after its time:
none allowed) and every request's time (at most 200 ms).

Not part of make test. Needs Xvfb, openbox, xdotool, ffmpeg. It runs soak_program (the
whole program as main() composes it, built with -DLYRENTIS_BENCH=ON), which starts the web
server on the port its command line names.

Usage: soak.py SOAK_PROGRAM [--minutes N] [--warmup N] [--rescan-minutes N]
               [--display :N] [--seed N] [--screenshot FILE.png]
Prints a line a minute and a summary; exits 1 when a limit was broken.
"""
import argparse
import hashlib
import http.client
import json
import os
import random
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

PIN = '2468'
SONGS = 8
RSS_LIMIT_KB = 5 * 1024
REQUEST_LIMIT_S = 0.200
SHOW_EVERY_S = 15
PHONES = 5
START_LIMIT_S = 60

# CD+G (packets of 24 bytes, 300 a second): command 9, then the instruction.
CDG_COMMAND, MEMORY_PRESET, TILE_BLOCK, LOAD_COLOR_TABLE_LO = 9, 1, 6, 30


def cdg_song(seconds, rng):
    """Lyrics-like graphics: a colour table, then 20 tiles a second along text rows,
    the screen cleared every 20 s; the other packets are empty."""
    packets = bytearray(24 * 300 * seconds)

    def put(index, instruction, data):
        at = 24 * index
        packets[at] = CDG_COMMAND
        packets[at + 1] = instruction
        packets[at + 4:at + 4 + len(data)] = bytes(data)

    colours = []
    for c in range(8):
        red, green, blue = (c * 2) & 15, (c * 5) & 15, (15 - c * 2) & 15
        colours += [(red << 2) | (green >> 2), ((green & 3) << 4) | blue]
    put(0, LOAD_COLOR_TABLE_LO, colours)
    for second in range(seconds):
        base = second * 300
        if second % 20 == 0:
            put(base + 1, MEMORY_PRESET, [0, 0])
        row = 3 + (second // 4) % 12
        for t in range(20):
            column = 2 + (second * 20 + t) % 46
            put(base + 10 + t * 14, TILE_BLOCK,
                [1 + t % 7, 0, row, column] + [rng.randrange(64) for _ in range(12)])
    return packets


def make_songs(folder, rng):
    os.makedirs(folder)
    names = []
    for i in range(SONGS):
        seconds = rng.randrange(150, 300)
        name = 'Soak Song %d' % (i + 1)
        with open(os.path.join(folder, name + '.cdg'), 'wb') as f:
            f.write(cdg_song(seconds, rng))
        subprocess.run(['ffmpeg', '-loglevel', 'error', '-y', '-f', 'lavfi', '-i',
                        'sine=frequency=%d:duration=%d' % (220 + 40 * i, seconds), '-ac', '2',
                        '-ar', '44100', '-b:a', '64k', os.path.join(folder, name + '.mp3')],
                       check=True)
        names.append(name + '.cdg')
    return names


def write_data_files(data, music, names):
    # The library file as a scan writes it (ids are the MD5 of the full path), so that a
    # rescan keeps every id.
    records = []
    for name in names:
        full = music + '/' + name
        records.append({'id': hashlib.md5(full.encode()).hexdigest(), 'filename': name,
                        'path': '/', 'fullPath': full, 'type': 'mp3+g',
                        'size': os.path.getsize(full)})
    with open(os.path.join(data, 'karaoke_library.json'), 'w') as f:
        json.dump(records, f, indent=2)
    salt = os.urandom(16)
    key = hashlib.pbkdf2_hmac('sha256', PIN.encode(), salt, 1000)
    settings = {'folders': [music],
                'operatorPin': 'pbkdf2-sha256$1000$%s$%s' % (salt.hex(), key.hex())}
    with open(os.path.join(data, 'karaoke_settings.json'), 'w') as f:
        json.dump(settings, f, indent=2)
    return [r['id'] for r in records]


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Stats:
    def __init__(self):
        self.lock = threading.Lock()
        self.times = {}  # request kind: [seconds]
        self.failures = []
        self.events = []  # (seconds since the start, what happened), for --timeline
        self.started = time.monotonic()

    def event(self, text):
        with self.lock:
            self.events.append((time.monotonic() - self.started, text))

    def record(self, kind, seconds):
        with self.lock:
            self.times.setdefault(kind, []).append(seconds)

    def fail(self, text):
        with self.lock:
            self.failures.append(text)


class Client:
    # source: the loopback address the client connects from, as a phone of its own would
    # (the server counts each address's adds); None: the system's choice.
    def __init__(self, port, stats, source=None):
        self.port, self.stats, self.source = port, stats, source
        self.cookie = None

    def call(self, kind, method, path, body=None, headers=None):
        headers = dict(headers or {})
        if body is not None:
            headers['Content-Type'] = 'application/json'
            body = json.dumps(body)
        if self.cookie:
            headers['Cookie'] = self.cookie
        started = time.monotonic()
        connection = http.client.HTTPConnection(
            '127.0.0.1', self.port, timeout=10,
            source_address=(self.source, 0) if self.source else None)
        try:
            connection.request(method, path, body=body, headers=headers)
            reply = connection.getresponse()
            data = reply.read()
        finally:
            connection.close()
        self.stats.record(kind, time.monotonic() - started)
        cookie = reply.getheader('Set-Cookie')
        if cookie:
            self.cookie = cookie.split(';')[0]
        return reply.status, data


class Program:
    def __init__(self, folder, display, port):
        self.port = port
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb',
                   SDL_AUDIODRIVER='disk', SDL_DISKAUDIOFILE='/dev/null')
        self.out_path = os.path.join(folder, 'stdout.txt')
        self.out = open(self.out_path, 'w')
        self.child = subprocess.Popen([os.path.join(folder, 'lyrentis'), str(port)], cwd=folder,
                                      env=env, stdout=self.out, stderr=subprocess.STDOUT)

    def output(self):
        self.out.flush()
        with open(self.out_path, errors='replace') as f:
            return f.read()

    def rss_kb(self):
        with open('/proc/%d/status' % self.child.pid) as f:
            for line in f:
                if line.startswith('VmRSS:'):
                    return int(line.split()[1])
        return 0

    def end(self):
        self.child.terminate()
        try:
            self.child.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.child.kill()
            self.child.wait()
        self.out.close()


def xdotool(display, *args):
    return subprocess.run(['xdotool'] + list(args), env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True, timeout=20).stdout.split()


def answer_box(display, title, limit):
    """Presses Return in the box of that title once it shows; whether it did."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        found = xdotool(display, 'search', '--onlyvisible', '--name', '^%s$' % title)
        if found:
            # Keys typed through XTEST reach the focused window; Qt ignores sent ones.
            xdotool(display, 'windowactivate', '--sync', found[0])
            xdotool(display, 'key', 'Return')
            return True
        time.sleep(0.5)
    return False


def rescan(display, stats):
    """Clicks "Scan Library" in the main window and answers the boxes of the scan."""
    stats.event('rescan')
    windows = xdotool(display, 'search', '--onlyvisible', '--name', '^Lyrentis v')
    if not windows:
        stats.fail('rescan: no main window')
        return False
    window = windows[0]
    xdotool(display, 'windowactivate', '--sync', window)
    # "Scan Library" is the third button under the folder list, on the left half.
    xdotool(display, 'mousemove', '--window', window, *SCAN_BUTTON, 'click', '1')
    if not answer_box(display, 'Scanning', 20):
        stats.fail('rescan: the "Scanning" box did not show')
        return False
    if not answer_box(display, 'Complete', 120):
        stats.fail('rescan: the scan did not complete within 120 s')
        return False
    stats.event('rescan complete')
    return True


# Where "Scan Library" is in the 800 x 600 main window (x, y from its top left corner).
SCAN_BUTTON = ('233', '147')


def phone(number, client, ids, stop, rng):
    token = 'soak-phone-token-%04d' % number
    time.sleep(rng.uniform(0, SHOW_EVERY_S))
    while not stop.is_set():
        try:
            status, body = client.call('GET /api/show', 'GET', '/api/show',
                                       headers={'X-Singer-Token': token})
            show = json.loads(body) if status == 200 else {}
            queue = show.get('queue', []) if isinstance(show, dict) else []
            mine = sum(1 for entry in queue if entry.get('mine'))
            if mine < 2:
                status, _ = client.call('POST /api/queue/add', 'POST', '/api/queue/add',
                                        {'trackId': rng.choice(ids),
                                         'userName': 'Phone %d' % number},
                                        {'X-Singer-Token': token})
                if status != 200:
                    client.stats.fail('add answered %d' % status)
        except (OSError, ValueError) as error:
            client.stats.fail('phone %d: %s' % (number, error))
        stop.wait(SHOW_EVERY_S)


def conductor(client, stop, rng, counts):
    """Plays songs back to back, skips each after 20 s to 3 min, changes keys; counts the
    songs that came on stage (a skip starts the next one by itself)."""
    skip_at = None
    on_stage = None  # (track id, singer, elapsed seconds) of the song last seen
    next_key = time.monotonic() + rng.uniform(10, 40)
    while not stop.is_set():
        try:
            status, body = client.call('operator state', 'POST', '/api/operator/state', {})
            state = json.loads(body) if status == 200 else {}
            now = time.monotonic()
            playing = state.get('nowPlaying')
            if playing:
                seen = (playing['track']['id'], playing['user'], playing['elapsedSeconds'])
                if on_stage is None or seen[:2] != on_stage[:2] or seen[2] < on_stage[2]:
                    counts['songs'] += 1
                    client.stats.event('on stage: ' + playing['track']['filename'])
                    skip_at = None
                on_stage = seen
            else:
                on_stage = None
            if playing is None:
                skip_at = None
                if state.get('queue'):
                    client.call('operator action', 'POST', '/api/operator/play-next', {})
            else:
                if skip_at is None:
                    skip_at = now + rng.uniform(20, 180)
                elif now >= skip_at:
                    client.stats.event('skip')
                    client.call('operator action', 'POST', '/api/operator/skip', {})
                    counts['skips'] += 1
                    skip_at = None
                if now >= next_key:
                    action = rng.choice(['key-up', 'key-down'])
                    client.stats.event(action)
                    client.call('operator action', 'POST', '/api/operator/' + action, {})
                    counts['keys'] += 1
                    next_key = now + rng.uniform(10, 40)
        except (OSError, ValueError) as error:
            client.stats.fail('conductor: %s' % error)
        stop.wait(1.0)


def watch_late_ticks(program, stats, stop):
    """Timestamps the program's late tick lines as they come, for --timeline."""
    seen = 0
    while not stop.wait(0.5):
        lines = re.findall(r'Late lyrics tick: \d+ ms', program.output())
        for line in lines[seen:]:
            stats.event(line)
        seen = len(lines)


def start_display(display, folder):
    xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    wm = subprocess.Popen(['openbox'], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return [wm, xvfb]


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('executable')
    parser.add_argument('--minutes', type=float, default=60)
    parser.add_argument('--warmup', type=float, default=10,
                        help='minutes before the memory growth is counted')
    parser.add_argument('--rescan-minutes', type=float, default=10)
    parser.add_argument('--display', default=':87')
    parser.add_argument('--seed', type=int, default=int(time.time()))
    parser.add_argument('--screenshot', help='a PNG of the screen at the end')
    parser.add_argument('--timeline', action='store_true',
                        help='print the songs, skips, key changes, rescans and late ticks')
    args = parser.parse_args()
    rng = random.Random(args.seed)
    print('seed %d, %g minutes' % (args.seed, args.minutes), flush=True)

    folder = tempfile.mkdtemp(prefix='lyrentis-soak-')
    helpers = start_display(args.display, folder)
    program = None
    stop = threading.Event()
    threads = []
    stats = Stats()
    counts = {'songs': 0, 'skips': 0, 'keys': 0, 'rescans': 0}
    try:
        shutil.copy2(args.executable, os.path.join(folder, 'lyrentis'))
        music = os.path.join(folder, 'music')
        ids = write_data_files(folder, music, make_songs(music, rng))
        program = Program(folder, args.display, free_port())
        operator = Client(program.port, stats)
        deadline = time.monotonic() + START_LIMIT_S
        while True:
            if time.monotonic() > deadline or program.child.poll() is not None:
                raise RuntimeError('no start: ' + program.output())
            try:
                status, body = operator.call('start', 'GET', '/api/tracks')
                if status == 200 and len(json.loads(body)) == SONGS:
                    break
            except OSError:
                pass
            time.sleep(0.5)
        status, _ = operator.call('login', 'POST', '/api/operator/login', {'pin': PIN})
        if status != 200:
            raise RuntimeError('operator login answered %d' % status)
        for n in range(PHONES):
            threads.append(threading.Thread(
                target=phone,
                args=(n + 1, Client(program.port, stats, '127.0.0.%d' % (n + 2)), ids, stop,
                      random.Random(rng.random()))))
        threads.append(threading.Thread(target=conductor,
                                        args=(operator, stop, random.Random(rng.random()),
                                              counts)))
        threads.append(threading.Thread(target=watch_late_ticks, args=(program, stats, stop)))
        stats.started = time.monotonic()
        for thread in threads:
            thread.start()

        started = time.monotonic()
        end = started + args.minutes * 60
        warm_at = started + args.warmup * 60
        rss = []  # (minutes, kB)
        warm_kb = None
        next_scan = started + args.rescan_minutes * 60
        next_line = started + 60
        while time.monotonic() < end:
            if program.child.poll() is not None:
                raise RuntimeError('the program ended: ' + program.output()[-2000:])
            now = time.monotonic()
            kb = program.rss_kb()
            rss.append(((now - started) / 60, kb))
            if warm_kb is None and now >= warm_at:
                warm_kb = kb
            if now >= next_scan:
                counts['rescans'] += rescan(args.display, stats)
                next_scan += args.rescan_minutes * 60
            if now >= next_line:
                print('%4.1f min: RSS %d kB, songs %d, skips %d, key changes %d, rescans %d'
                      % ((now - started) / 60, kb, counts['songs'], counts['skips'],
                         counts['keys'], counts['rescans']), flush=True)
                next_line += 60
            time.sleep(10 - (time.monotonic() - now) % 10)
        if args.screenshot:
            subprocess.run(['import', '-display', args.display, '-window', 'root',
                            args.screenshot], timeout=30)
    finally:
        stop.set()
        for thread in threads:
            thread.join(timeout=30)
        output = program.output() if program else ''
        if program:
            program.end()
        for helper in helpers:
            helper.terminate()
            helper.wait(timeout=10)
        shutil.rmtree(folder, ignore_errors=True)

    late = [int(m) for m in re.findall(r'Late lyrics tick: (\d+) ms', output)]
    end_kb = rss[-1][1]
    warm_kb = warm_kb if warm_kb is not None else rss[0][1]
    growth = end_kb - warm_kb
    peak_growth = max(kb for minute, kb in rss if minute >= args.warmup) - warm_kb \
        if any(minute >= args.warmup for minute, _ in rss) else 0
    all_times = [t for kind, times in stats.times.items() if kind != 'start' for t in times]
    slow = [t for t in all_times if t > REQUEST_LIMIT_S]
    print('songs on stage %d, skips %d, key changes %d, rescans %d'
          % (counts['songs'], counts['skips'], counts['keys'], counts['rescans']))
    print('RSS: %d kB at %g min, %d kB at the end: growth %+d kB (peak %+d kB), limit %d kB'
          % (warm_kb, args.warmup, end_kb, growth, peak_growth, RSS_LIMIT_KB))
    print('late lyrics ticks (over 100 ms): %d%s' % (
        len(late), ', worst %d ms' % max(late) if late else ''))
    for kind, times in sorted(stats.times.items()):
        print('%-20s %6d requests, median %6.1f ms, 99%% %6.1f ms, worst %6.1f ms' % (
            kind, len(times), 1000 * percentile(times, 0.5), 1000 * percentile(times, 0.99),
            1000 * max(times)))
    if args.timeline:
        for seconds, text in stats.events:
            print('%7.1f s  %s' % (seconds, text))
    for failure in stats.failures[:20]:
        print('failure: ' + failure)
    ok = (growth <= RSS_LIMIT_KB and not late and not slow and not stats.failures and
          counts['songs'] > 0)
    print('PASS' if ok else 'FAIL: %d requests over 200 ms, %d late ticks, %d failures' % (
        len(slow), len(late), len(stats.failures)))
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
