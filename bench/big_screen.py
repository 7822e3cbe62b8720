#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The big screen as the room sees it, and what drawing it costs.

Runs the real program (soak_program, built with -DLYRENTIS_BENCH=ON, and the video engine
beside it) on its own X display with two screens: the laptop's (1280 x 800, with openbox,
where the main window goes) and the TV's (1920 x 1080, where the player window goes). Two
CD+G songs of 45 s are queued through the web API and played, three times over: with
"Behind the lyrics" on the disc's own picture, on pictures from a folder, and on a video
from a folder. It saves screenshots of the TV (the idle screen before the first song, each
song playing, the card between songs) and prints the CPU of the program and its video
engines while a song plays, as a percentage of one core, for the three in one run.

Not part of make test. Needs Xvfb, openbox, ffmpeg and ImageMagick's import.
Usage: big_screen.py BUILD_DIR OUT_DIR [--seconds N] [--display :N]
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soak  # noqa: E402  (the songs, the data files, the program and its web client)

SONG_SECONDS = 45


def cpu_ticks(pid):
    """utime + stime of `pid` and of its children, grandchildren and so on."""
    total, pending = 0, [pid]
    while pending:
        p = pending.pop()
        try:
            with open('/proc/%d/stat' % p) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            total += int(fields[11]) + int(fields[12])
            for task in os.listdir('/proc/%d/task' % p):
                with open('/proc/%d/task/%s/children' % (p, task)) as f:
                    pending += [int(c) for c in f.read().split()]
        except OSError:
            pass
    return total


def ffmpeg(*args):
    subprocess.run(['ffmpeg', '-loglevel', 'error', '-y'] + list(args), check=True)


def make_material(base, rng):
    music = os.path.join(base, 'music')
    os.makedirs(music)
    names = []
    for i, title in enumerate(['Queen - Bohemian Rhapsody', 'ABBA - Waterloo']):
        with open(os.path.join(music, title + '.cdg'), 'wb') as f:
            f.write(soak.cdg_song(SONG_SECONDS, rng))
        ffmpeg('-f', 'lavfi', '-i', 'sine=frequency=%d:duration=%d' % (330 + 110 * i, SONG_SECONDS),
               '-ac', '2', '-ar', '44100', '-b:a', '64k', os.path.join(music, title + '.mp3'))
        names.append(title + '.cdg')
    pictures = os.path.join(base, 'pictures')
    os.makedirs(pictures)
    for i, source in enumerate(['testsrc2=size=1600x1200', 'mandelbrot=size=1280x720']):
        ffmpeg('-f', 'lavfi', '-i', source, '-frames:v', '1',
               os.path.join(pictures, 'picture%d.png' % i))
    videos = os.path.join(base, 'videos')
    os.makedirs(videos)
    ffmpeg('-f', 'lavfi', '-i', 'testsrc2=size=1280x720:rate=30:duration=10', '-c:v', 'libx264',
           '-pix_fmt', 'yuv420p', os.path.join(videos, 'loop.mp4'))
    return music, names, {'disc': '', 'pictures': pictures, 'video': videos}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('build')
    parser.add_argument('out')
    parser.add_argument('--seconds', type=int, default=25, help='CPU measured over this long')
    parser.add_argument('--display', default=':79')
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    tv = args.display + '.1'

    def shot(name):
        path = os.path.join(args.out, name)
        subprocess.run(['import', '-display', tv, '-window', 'root', path], check=True)
        print('screenshot', path, flush=True)

    xvfb = subprocess.Popen(['Xvfb', args.display, '-screen', '0', '1280x800x24', '-screen', '1',
                             '1920x1080x24', '-nolisten', 'tcp'],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    wm = subprocess.Popen(['openbox'], env=dict(os.environ, DISPLAY=args.display + '.0'),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    base = tempfile.mkdtemp(prefix='lyrentis-big-screen-')
    results = {}
    try:
        music, names, folders = make_material(base, random.Random(7))
        for mode, folder in folders.items():
            data = os.path.join(base, 'data-' + mode)
            os.makedirs(data)
            ids = soak.write_data_files(data, music, names)
            settings_path = os.path.join(data, 'karaoke_settings.json')
            with open(settings_path) as f:
                settings = json.load(f)
            settings.update(behindLyrics=mode, behindLyricsFolder=folder)
            with open(settings_path, 'w') as f:
                json.dump(settings, f, indent=2)
            shutil.copy2(os.path.join(args.build, 'bench', 'soak_program'),
                         os.path.join(data, 'lyrentis'))
            shutil.copy2(os.path.join(args.build, 'app', 'lyrentis-video'),
                         os.path.join(data, 'lyrentis-video'))
            program = soak.Program(data, args.display + '.0', soak.free_port())
            late = 0
            try:
                client = soak.Client(program.port, soak.Stats())
                for _ in range(120):
                    try:
                        status, body = client.call('start', 'GET', '/api/tracks')
                        if status == 200 and len(json.loads(body)) == len(names):
                            break
                    except OSError:
                        pass
                    time.sleep(0.5)
                status, _ = client.call('login', 'POST', '/api/operator/login', {'pin': soak.PIN})
                if status != 200:
                    raise RuntimeError('operator login answered %d' % status)
                if mode == 'disc':
                    time.sleep(2)
                    shot('idle-before-first-song.png')
                for track, singer in zip(ids, ['Mika', 'Noor']):
                    status, body = client.call('add', 'POST', '/api/queue/add',
                                               {'trackId': track, 'userName': singer})
                    if status != 200:
                        raise RuntimeError('add answered %d: %s' % (status, body))
                started = time.monotonic()
                client.call('play', 'POST', '/api/operator/play-next', {})
                time.sleep(8)
                shot('playing-%s.png' % mode)
                before, at = cpu_ticks(program.child.pid), time.monotonic()
                time.sleep(args.seconds)
                used = (cpu_ticks(program.child.pid) - before) / os.sysconf('SC_CLK_TCK')
                results[mode] = 100.0 * used / (time.monotonic() - at)
                print('%-8s %5.1f %% of one core (the program and its video engines, %d s)' %
                      (mode, results[mode], args.seconds), flush=True)
                if mode == 'disc':
                    # The card comes up when the song has played to its end.
                    while time.monotonic() - started < SONG_SECONDS + 60:
                        status, body = client.call('state', 'POST', '/api/operator/state', {})
                        if status == 200 and json.loads(body).get('nowPlaying') is None:
                            break
                        time.sleep(0.5)
                    time.sleep(1.0)
                    shot('card.png')
                late = program.output().count('Late lyrics tick')
            finally:
                program.end()
            if late:
                print('%s: %d late lyrics ticks' % (mode, late))
    finally:
        wm.terminate()
        xvfb.terminate()
        shutil.rmtree(base, ignore_errors=True)
    print(json.dumps(results))


if __name__ == '__main__':
    main()
