#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs the whole suite, windows included: a leak, an
# out-of-bounds access, a use after free or undefined behaviour fails the run.
# Left out:
# - test_mofreader and test_grapherontop, which load the JNI library into a Java VM:
#   the VM would need the sanitizer's runtime preloaded, and its own signal handling
#   and allocations would then be reported as the library's;
# - the fuzzing tests, which build their own project with clang and AddressSanitizer
#   in every ordinary run already;
# - the package tests, which check the Debian package built from the ordinary tree
#   (a package of sanitized programs is nothing a user installs).
# OSTREL_JOBS, when set, limits the parallel build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${OSTREL_JOBS:-$(nproc)}"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
export QT_QPA_PLATFORM=offscreen
# Whole stacks for every allocation, so that the suppressions (see the file) can
# match allocations made inside libraries built without frame pointers.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
left_out='^(test_mofreader|test_grapherontop|entityfiles_fuzz_.*|test_package|test_package_install)$'
if ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E "$left_out"; then
  exit 0
fi
# A suite whose only fault was LeakSanitizer's own crash at exit (see the script)
# runs once more; any other failure fails the run.
log=build-sanitize/Testing/Temporary/LastTest.log
failed=$(sed -n 's/^[0-9]*:\(.*\)$/\1/p' build-sanitize/Testing/Temporary/LastTestsFailed.log | sort)
tracer_crashed=$(python3 scripts/lsan_tracer_crashes.py "$log" | sort)
if [[ -z "$tracer_crashed" || "$failed" != "$tracer_crashed" ]]; then
  exit 1
fi
echo "LeakSanitizer's tracer crashed at the exit of: $tracer_crashed; running them again" >&2
ctest --test-dir build-sanitize --output-on-failure -R "^($(paste -sd'|' <<<"$tracer_crashed"))\$"
