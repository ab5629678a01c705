#!/usr/bin/env bash
# Builds the Debian packages of both programs: build/package/quorvin_<version>_<arch>.deb and
# build/package/tessaly_<version>_<arch>.deb. A release build for /usr with Debian's hardening
# flags, without tests or benchmarks. Install one with: sudo apt install ./build/package/<file>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

umask 022 # the packages' folders and files get the usual modes whoever builds them
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build --preset package -j "$(nproc)"
rm -f build/package/*.deb
(cd build/package && cpack -G DEB)
ls -1 build/package/*.deb
