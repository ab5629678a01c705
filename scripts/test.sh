#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says, then builds everything
# and runs every test: the unit and GUI tests (offscreen), the cores again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for
# FUZZ_SECONDS seconds (60 by default) on its seed corpus, then the release preset as README
# gives it, and the Debian packages: built twice for the same bytes, checked by lintian, and
# installed, tested (autopkgtest) and purged (scripts/check-packages.sh).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Format check"
# Lists every tracked C++ file that differs from clang-format's output, and fails if there is any.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror

echo "== Debug build and tests"
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

echo "== Cores under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== Fuzz targets, ${FUZZ_SECONDS:=60} s each"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
shopt -s nullglob
for target in build/fuzz/bin/fuzz_*; do
    name=${target##*/fuzz_}
    work=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
    echo "-- $name"
    if ! "$target" -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
            -artifact_prefix="$work/" "$work" >"$work.log" 2>&1; then
        tail -n 60 "$work.log" >&2
        echo "fuzz target $name failed" >&2
        exit 1
    fi
    grep -E 'stat::number_of_executed_units' "$work.log" || true
    rm -rf "$work" "$work.log"
done
echo "== Release build of everything, as README gives it"
cmake --preset release
cmake --build --preset release -j "$jobs"

echo "== Debian packages: two builds, validators, lintian, autopkgtest, purge"
# The package builds run no test (nocheck): the same tests ran above, on the debug build.
# scripts/package.sh alone runs them in the build, as a distribution's build does.
DEB_BUILD_OPTIONS=nocheck scripts/check-packages.sh

echo "== All tests passed"
