#!/usr/bin/env python3
"""Names the failed tests of a CTest log whose only fault is LeakSanitizer's own crash.

LeakSanitizer stops every thread at exit to scan memory. When a detached thread (Qt
starts its threads detached) is still tearing itself down at that moment, the
sanitizer's tracer can take a SIGSEGV and report "LeakSanitizer has encountered a
fatal error": no leak was found or missed, the check itself did not run. Such a test
is worth one more run; a test with any other fault is not.

Usage: lsan_tracer_crashes.py Testing/Temporary/LastTest.log
Prints one test name per line.
"""

import re
import sys

TRACER_CRASH = re.compile(r"^Tracer caught signal \d+:", re.M)
LSAN_FATAL = "LeakSanitizer has encountered a fatal error."
# What a real fault prints: a sanitizer report, a failed check of Qt Test, a crash.
REAL_FAULTS = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|^FAIL!|"
    r"Received signal|Caught unhandled exception",
    re.M,
)
QT_TEST_TOTALS = re.compile(r"^Totals: \d+ passed, 0 failed", re.M)


def test_blocks(log):
    """Yields (name, output, passed) for each test the log holds."""
    for block in re.split(r"^(?=\d+/\d+ Testing: )", log, flags=re.M):
        name = re.search(r"^\d+/\d+ Test: (.+)$", block, re.M)
        output = re.search(r"^Output:\n-{58}\n(.*?)^<end of output>$", block, re.M | re.S)
        if name and output:
            yield name.group(1), output.group(1), "\nTest Passed." in block


def only_tracer_crash(output):
    return (
        TRACER_CRASH.search(output) is not None
        and LSAN_FATAL in output
        and QT_TEST_TOTALS.search(output) is not None
        and REAL_FAULTS.search(output) is None
    )


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log_file:
        log = log_file.read()
    for name, output, passed in test_blocks(log):
        if not passed and only_tracer_crash(output):
            print(name)


if __name__ == "__main__":
    main()
