#!/usr/bin/env bash
# Builds and starts one of the programs: scripts/run.sh [quorvin|tessaly] (quorvin by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

program=${1:-quorvin}
case "$program" in
    quorvin|tessaly) ;;
    *) echo "usage: scripts/run.sh [quorvin|tessaly]" >&2; exit 2 ;;
esac

ensure_packages "${BUILD_PACKAGES[@]}"
cmake --preset release -DQUORVIN_BUILD_TESTS=OFF -DQUORVIN_BUILD_BENCHMARKS=OFF >/dev/null
# When the program cannot be built, the build itself says why.
cmake --build --preset release --target "$program"
exec "build/release/bin/$program" "${@:2}"
