#!/bin/sh
# Compiles sources as the Debian package build does (Debian's hardening flags, then the release
# build's -O3) with every warning an error: the optimiser's warnings (-Wrestrict, -Wstringop-*)
# appear only there, never in the debug build that the other tests use.
# Usage: compile_with_package_flags.sh COMPILER SOURCE_ROOT FILE...
set -eu
compiler=$1
root=$2
shift 2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
status=0
for file in "$@"; do
    # shellcheck disable=SC2086 # the flags are words
    "$compiler" $flags -O3 -DNDEBUG -Wall -Wextra -Werror -std=c++20 -I"$root" \
        -c "$root/$file" -o /dev/null || status=1
done
exit $status
