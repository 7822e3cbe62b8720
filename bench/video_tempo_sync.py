#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A video song at a tempo: how far its sound is from the frame shown, over the whole song.

Drives the video engine alone (ao=null, real-time pace) as the program does, on FILE at
TEMPO percent, and prints mpv's avsync (the sound's position less the shown frame's, in ms of
the song) at the start, the middle and the end, with the frames shown and dropped.
Not part of make test. Usage: video_tempo_sync.py ENGINE FILE TEMPO
(ENGINE: the build's app/lyrentis-video)."""
import os, socket, subprocess, sys, statistics
engine, media, tempo = sys.argv[1], sys.argv[2], sys.argv[3]
W, H, SLOTS = 1280, 720, 4
stride = (W * 4 + 63) // 64 * 64
slot = (stride * H + 4095) // 4096 * 4096
fd = os.memfd_create("frames"); os.ftruncate(fd, slot * SLOTS)
a, b = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
os.dup2(b.fileno(), 50); os.dup2(fd, 51)
def pre(): os.dup2(50, 3); os.dup2(51, 4)
p = subprocess.Popen([engine, str(W), str(H), str(SLOTS), str(os.getpid())], preexec_fn=pre, pass_fds=(3, 4))
def send(*parts): a.send(b"\0".join(x.encode() for x in parts))
send("option", "ao", "null"); send("tempo", tempo); send("load", media)
a.settimeout(30)
t = -1; rows = []; drops = 0; frames = 0
while True:
    m = a.recv(70000).split(b"\0"); kind = m[0].decode()
    if kind == "frame": send("free", m[1].decode()); frames += 1
    elif kind == "time": t = float(m[1])
    elif kind == "av-sync" and t >= 0: rows.append((t, float(m[1]) * 1000))
    elif kind == "dropped": drops = int(m[1])
    elif kind in ("end", "error"): break
send("quit"); p.wait()
dur = max(r[0] for r in rows)
for name, lo, hi in [("start", 0.5, 5), ("middle", dur/2 - 5, dur/2 + 5), ("end", dur - 5, dur)]:
    v = [r[1] for r in rows if lo <= r[0] <= hi]
    print(f"{tempo} % {name:6s} ({lo:4.1f}-{hi:4.1f} s of the song): mean {statistics.mean(v):+6.1f} ms, "
          f"largest {max(v, key=abs):+6.1f} ms over {len(v)} readings")
print(f"{tempo} %: frames shown {frames}, dropped {drops}")
