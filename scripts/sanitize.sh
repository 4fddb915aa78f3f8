#!/usr/bin/env bash
# Builds the windowless test suites with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs them: a leak, an out-of-bounds access or undefined
# behaviour fails the run. Only these suites, so that the run stays short on small
# machines; the suites that load the JNI library into a Java VM are left out, since
# the VM would need the sanitizer's runtime preloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
suites=(
  test_inifile test_cp1253 test_languagetexts
  test_entitymodel test_generalprocedures
  test_compoundfile test_entityfile_parts test_entityfiles test_entityfile_faults
  test_exchanged_files test_streamedentitydocument test_convert
  test_overviewcombinations test_viewgeometry test_cellnames
  test_capture_fmt test_capture_controlstate test_capture_secondslist test_capture_input
  test_startchoice
)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_SANITIZE=ON
cmake --build build-sanitize -j"${OSTREL_JOBS:-$(nproc)}" --target "${suites[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each suite with the runs of it under other locales.
pattern="^($(IFS='|'; echo "${suites[*]}"))(_.+)?\$"
ctest --test-dir build-sanitize --output-on-failure -j"${OSTREL_JOBS:-$(nproc)}" -R "$pattern"
