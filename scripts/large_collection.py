#!/usr/bin/env python3
"""Writes a large text collection of small levels for measuring memory and time.

    scripts/large_collection.py OUT.sok [LEVELS]

LEVELS (636483 unless given) small levels, a few shapes repeated, each with a
comment line, a "Title:" line and a blank line after it: about 100 bytes a
level, so the default makes a collection of about 62 MiB, under the game's
64 MiB input limit.
The file is for measuring only and is never committed.
"""

import sys

# Small levels of about 10 x 8 cells, each with one keeper.
SHAPES = [
    ["  ####", "###  #", "# $ .#", "# @$.#", "######"],
    ["#####", "#.  #", "#$$ #", "#. @#", "#####"],
    ["######", "#.@  #", "# $$ #", "#.   #", "######"],
    ["  #####", "###   #", "#.@$  #", "### $.#", "  #####"],
]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 636483
    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as out:
        out.write("Title: Large generated collection\nAuthor: Generator\n\n")
        for n in range(1, count + 1):
            rows = SHAPES[n % len(SHAPES)]
            out.write("; level %d of the generated set\n%s\nTitle: Generated level %d\n\n" % (n, "\n".join(rows), n))


if __name__ == "__main__":
    main()
