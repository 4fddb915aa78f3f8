"""Walks the records of a MOF entity file's stream "Objects" with python3-olefile, as
a compound-file reader in Python would, and prints the seconds the walk took (opening
the file included, starting Python not). The entity-file benchmark runs it beside the
editor's own load of the same file."""

import struct
import sys
import time

import olefile


def walk(data):
    at = 0

    def integer():
        nonlocal at
        value, = struct.unpack_from("<i", data, at)
        at += 4
        return value

    def skip():
        nonlocal at
        size = integer()
        at += size

    size = integer()
    kind = bytes(data[at:at + size - 1])
    at += size
    for _ in range(5):
        skip()
    skip()
    if kind in (b"INTEGER", b"LOGIC"):
        for _ in range(integer()):
            word_size = integer()
            word = bytes(data[at:at + word_size - 1])
            at += word_size
            skip()
            integer()
            skip()
            if kind == b"INTEGER":
                if word == b"INTEGER":
                    integer(), integer()
                else:
                    skip(), skip()
                skip(), skip()
            for _ in range(integer()):
                integer()
                if kind == b"LOGIC":
                    skip(), skip(), skip(), integer(), integer(), skip(), skip()
                elif word == b"INTEGER":
                    integer(), integer()
                else:
                    skip(), skip()
        for _ in range(integer()):
            for _ in range(integer()):
                integer(), integer()
            skip()
            skip()
    return integer()


def main():
    start = time.perf_counter()
    ole = olefile.OleFileIO(sys.argv[1])
    end = walk(ole.openstream("Objects").read())
    seconds = time.perf_counter() - start
    if end != 1:
        print("end marker %d" % end, file=sys.stderr)
        return 1
    print("%.6f" % seconds)
    return 0


if __name__ == "__main__":
    sys.exit(main())
