#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The session file against kill -9, with the real program.

Each round starts the program (a copy of session_fixture, the whole program as main()
composes it, in a fresh folder, so that the folder is its data folder) with its web server
on the loopback port its command line names, sends up to ADDS songs
from phones at random moments, and kills it with SIGKILL at a random moment. Then:
  - karaoke_session.json must be whole and hold a prefix of the songs sent in order, never
    more than the accepted ones plus the one in flight;
  - a restart, answered "Restore" (the fixture's "restore" argument), must offer that
    many songs and serve exactly that queue;
  - SIGTERM must end it cleanly and leave no file, and the next start must ask nothing.

  - the oldest accepted song missing from the file at the kill must have been accepted at
    most --max-age seconds (default 0.5) before it; 0 leaves that unchecked (make test,
    where the machine's load is unknown).

The age is measured from when the phone had the server's answer (the song was in the
queue by then) to the moment just before the kill.

Usage: session_crash.py SESSION_FIXTURE [--rounds N] [--adds N] [--seed N]
                        [--max-age SECONDS]
Prints one line per round and a summary; exits 1 on the first broken property.
"""
import argparse
import http.client
import json
import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

SESSION = 'karaoke_session.json'
TRACKS = [('%032x' % (i + 1)) for i in range(12)]
KEEPING = 'Keeping the session in '
START_LIMIT = 120.0  # seconds for a start under the sanitizers on a loaded machine


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def write_library(folder):
    records = [{'id': t, 'filename': 'Song %d.zip' % i, 'path': '/.',
                'fullPath': '/nowhere/Song %d.zip' % i, 'type': 'mp3+g', 'size': 1}
               for i, t in enumerate(TRACKS)]
    with open(os.path.join(folder, 'karaoke_library.json'), 'w') as f:
        json.dump(records, f, indent=2)
    # The phones here are one address adding hundreds of songs a second: no limit per phone.
    with open(os.path.join(folder, 'karaoke_settings.json'), 'w') as f:
        json.dump({'folders': [], 'maxAddsPerMinute': 0}, f, indent=2)


class Program:
    def __init__(self, folder, answer):
        self.port = free_port()
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen', SDL_AUDIODRIVER='dummy',
                   ASAN_OPTIONS=os.environ.get('ASAN_OPTIONS', 'detect_leaks=0'))
        self.out_path = os.path.join(folder, 'stdout-%d.txt' % self.port)
        self.out = open(self.out_path, 'w')
        self.child = subprocess.Popen([os.path.join(folder, 'lyrentis'), str(self.port), answer],
                                      cwd=folder, env=env, stdout=self.out,
                                      stderr=subprocess.STDOUT)
        # Started: the server answers, and the library is read (the restore box, if any,
        # comes only then), which the program tells with the line below.
        deadline = time.monotonic() + START_LIMIT
        while time.monotonic() < deadline:
            if self.child.poll() is not None:
                raise AssertionError('the program ended at start: ' + self.output())
            try:
                if (KEEPING in self.output() and
                        self.request('GET', '/api/queue')[0] == 200):
                    return
            except OSError:
                pass
            time.sleep(0.1)
        raise AssertionError('no start within %d s' % START_LIMIT)

    def request(self, method, path, body=None):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        try:
            headers = {'Content-Type': 'application/json'} if body is not None else {}
            connection.request(method, path, body=body, headers=headers)
            reply = connection.getresponse()
            return reply.status, reply.read()
        finally:
            connection.close()

    def queue(self):
        status, body = self.request('GET', '/api/queue')
        assert status == 200, status
        return [(e['track']['id'], e['user']) for e in json.loads(body)]

    def output(self):
        self.out.flush()
        with open(self.out_path) as f:
            return f.read()

    def end(self, how):
        self.child.send_signal(how)
        try:
            self.child.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.child.kill()
            self.child.wait()
            raise AssertionError('no exit within 60 s of signal %d' % how)
        self.out.close()
        return self.child.returncode


def crash_round(folder, rng, adds, max_age):
    program = Program(folder, 'restore')
    sent, accepted = [], []  # (track, user); accepted as (index in sent, when)
    in_flight = [None]
    stop = threading.Event()

    def phones():
        for n in range(adds):
            if stop.is_set():
                return
            entry = (rng.choice(TRACKS), 'phone %d' % rng.randrange(8))
            sent.append(entry)
            in_flight[0] = len(sent) - 1
            try:
                status, _ = program.request('POST', '/api/queue/add', json.dumps(
                    {'trackId': entry[0], 'userName': entry[1]}))
            except OSError:
                return  # killed meanwhile
            if status == 200:
                accepted.append((len(sent) - 1, time.monotonic()))
            in_flight[0] = None
            time.sleep(rng.uniform(0, 0.03))

    thread = threading.Thread(target=phones)
    thread.start()
    time.sleep(rng.uniform(0.2, 4.0))
    killed_at = time.monotonic()
    program.end(signal.SIGKILL)
    stop.set()
    thread.join(timeout=30)

    # Whole, and a prefix of what was sent, never past the accepted ones and one in flight.
    path = os.path.join(folder, SESSION)
    if not os.path.exists(path):
        saved = []
    else:
        with open(path) as f:
            text = f.read()
        document = json.loads(text)  # raises on a broken file
        assert document['version'] == 1, document
        saved = [(e['trackId'], e['user']) for e in document['queue']]
    limit = len(accepted) + (1 if in_flight[0] is not None else 0)
    assert len(saved) <= limit, 'the file holds %d songs, only %d were sent and accepted' % (
        len(saved), limit)
    assert saved == sent[:len(saved)], 'the file is not a prefix of what was sent'
    # How old the oldest accepted song missing from the file was at the kill.
    missing = [when for index, when in accepted if index >= len(saved)]
    lag = killed_at - min(missing) if missing else 0.0
    if not os.path.exists(path):
        assert not accepted or lag < 5, 'no file %.2f s after an accepted add' % lag
    assert not max_age or lag <= max_age, (
        'an accepted song was missing from the file %.3f s after it was accepted' % lag)

    # Restore through the program's own loader and box.
    program = Program(folder, 'restore')
    output = program.output()
    if saved:
        question = 'Restore the queue of %d songs saved at' % len(saved)
        assert question in output, output
    served = program.queue()
    assert served == saved, 'restored %s, saved %s' % (served, saved)
    # A clean end leaves no file, nor a temporary one a kill left in the middle of a write
    # (the start removes those); the next start asks nothing.
    program.end(signal.SIGTERM)
    assert not os.path.exists(path), 'the file outlived a clean end'
    leftovers = [n for n in os.listdir(folder) if n.startswith(SESSION + '.')]
    assert not leftovers, 'temporary files left: %s' % leftovers
    program = Program(folder, 'restore')
    assert 'did not close properly' not in program.output()
    assert program.queue() == []
    program.end(signal.SIGINT)
    assert not os.path.exists(path)
    return len(sent), len(accepted), len(saved), lag


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('executable')
    parser.add_argument('--rounds', type=int, default=20)
    parser.add_argument('--adds', type=int, default=200)
    parser.add_argument('--seed', type=int, default=int(time.time()))
    parser.add_argument('--max-age', type=float, default=0.5)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    print('seed %d' % args.seed, flush=True)
    lags, adds = [], []
    with tempfile.TemporaryDirectory(prefix='lyrentis-crash-') as folder:
        shutil.copy2(args.executable, os.path.join(folder, 'lyrentis'))
        write_library(folder)
        for round_number in range(1, args.rounds + 1):
            try:
                sent, accepted, saved, lag = crash_round(folder, rng, args.adds, args.max_age)
            except AssertionError as failure:
                print('not ok - round %d: %s' % (round_number, failure), flush=True)
                return 1
            lags.append(lag)
            adds.append(accepted)
            print('ok - round %d: sent %d, accepted %d, in the file %d, oldest missing %.3f s'
                  % (round_number, sent, accepted, saved, lag), flush=True)
    print('rounds %d, accepted adds per round %d to %d (mean %.0f), worst age of an accepted '
          'song missing from the file at the kill: %.3f s' % (
              len(lags), min(adds), max(adds), sum(adds) / len(adds), max(lags)), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
