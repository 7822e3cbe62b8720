#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reference for bench_library_search: SQLite FTS5 answering the same queries over the
same songs, through Python's sqlite3 module.

    fts5_reference.py TRACKS LIMIT QUERY...

Builds an in-memory FTS5 table of TRACKS rows "artist title", as bench/big_library.h names
record i ("Chanteuse <i / 100>", "Été à Paris <i>"), with the unicode61 tokenizer removing
diacritics (so "ete" finds "Été"), then times each query as a prefix query of every word
("paris 4567" is MATCH 'paris* 4567*'), LIMIT rows or all of them when LIMIT is 0, fetching
the row ids. Prints one line per query: the query, the rows found, microseconds per query.
"""
import sqlite3
import sys
import time

MIN_SECONDS = 0.5  # each query is repeated at least this long


def main():
    tracks, limit, queries = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
    db = sqlite3.connect(":memory:")
    db.execute("CREATE VIRTUAL TABLE songs USING fts5(body, tokenize='unicode61 remove_diacritics 2')")
    db.executemany("INSERT INTO songs(rowid, body) VALUES (?, ?)",
                   ((i, f"Chanteuse {i // 100} Été à Paris {i}") for i in range(tracks)))
    db.commit()
    sql = "SELECT rowid FROM songs WHERE songs MATCH ?" + (f" LIMIT {limit}" if limit else "")
    for query in queries:
        match = " ".join(word + "*" for word in query.split())
        rows = len(db.execute(sql, (match,)).fetchall())  # warm
        runs = 0
        start = time.perf_counter()
        while True:
            db.execute(sql, (match,)).fetchall()
            runs += 1
            elapsed = time.perf_counter() - start
            if elapsed >= MIN_SECONDS and runs >= 3:
                break
        print(f"{query}\t{rows}\t{elapsed / runs * 1e6:.1f}", flush=True)


if __name__ == "__main__":
    main()
