"""Walks the stream "Objects" of a MOF entity file record by record, with olefile as
an independent compound-file reader, and prints every record as "name=value". The
layout is followed from the records themselves (the kind and type words), so the
comparing side sees exactly what a reader in stream order would get. Pictures print
as their size and MD5. Exit code 1 when the container or the stream is not as it
must be: one stream "Objects" and nothing after the end marker."""

import hashlib
import struct
import sys

import olefile


class Stream:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def integer(self):
        value, = struct.unpack_from("<i", self.data, self.at)
        self.at += 4
        return value

    def text(self):
        length = self.integer()
        raw = self.data[self.at:self.at + length]
        if length < 1 or len(raw) != length or raw[-1] != 0:
            raise ValueError("bad text record at %d" % self.at)
        self.at += length
        return raw[:-1].decode("cp1253")

    def picture(self):
        size = self.integer()
        raw = self.data[self.at:self.at + size]
        if len(raw) != size:
            raise ValueError("bad picture record")
        self.at += size
        return "%d:%s" % (size, hashlib.md5(raw).hexdigest())


def walk_items(s, out, logical, kind):
    count = s.integer()
    out("items", count)
    for _ in range(count):
        k = s.integer()
        if logical:
            first, name, second = s.text(), s.text(), s.text()
            constants = (s.integer(), s.integer(), s.text(), s.text())
            out(" item", "%d %s %s %s %s" % (k, first, name, second, constants))
        elif kind == "INTEGER":
            out(" item", "%d %d %d" % (k, s.integer(), s.integer()))
        else:
            out(" item", "%d %s %s" % (k, s.text(), s.text()))


def walk_property(s, out, logical):
    kind = s.text()
    out("property", kind)
    out(" name", s.text())
    out(" number", s.integer())
    out(" desc", s.text())
    if not logical:
        if kind == "INTEGER":
            out(" range", "%d %d" % (s.integer(), s.integer()))
        elif kind == "DOUBLE":
            out(" range", "%s %s" % (s.text(), s.text()))
        else:
            raise ValueError("unexpected type word " + kind)
        out(" init", s.text())
        out(" unit", s.text())
    elif kind not in ("EVENTUAL", "DISCRETE"):
        raise ValueError("unexpected type word " + kind)
    walk_items(s, out, logical, kind)


def walk(s, out):
    kind = s.text()
    out("kind", kind)
    for name in ("version", "guid", "name", "desc", "icon"):
        out(name, s.text())
    out("picture", s.picture())
    if kind in ("INTEGER", "LOGIC"):
        count = s.integer()
        out("properties", count)
        for _ in range(count):
            walk_property(s, out, kind == "LOGIC")
        combinations = s.integer()
        out("combinations", combinations)
        for _ in range(combinations):
            m = s.integer()
            pairs = ["%d,%d" % (s.integer(), s.integer()) for _ in range(m)]
            out("combination", " ".join(pairs))
            out(" icon", s.text())
            out(" picture", s.picture())
    out("end", s.integer())
    if s.at != len(s.data):
        raise ValueError("%d bytes after the end marker" % (len(s.data) - s.at))


def main():
    ole = olefile.OleFileIO(sys.argv[1])
    streams = ole.listdir(streams=True, storages=True)
    if streams != [["Objects"]]:
        print("unexpected entries: %r" % streams, file=sys.stderr)
        return 1
    lines = []
    walk(Stream(ole.openstream("Objects").read()),
         lambda name, value: lines.append("%s=%s" % (name, value)))
    sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
