#!/usr/bin/env bash
# Builds the Debian packages with dpkg-buildpackage from debian/: the source package and the
# binary packages quorvin and tessaly, unsigned. They land in build/deb/ (or in the folder given
# with -o):
#   quorvin-tessaly_<version>.dsc, quorvin-tessaly_<upstream>.orig.tar.xz and
#     quorvin-tessaly_<version>.debian.tar.xz    the source package
#   quorvin_<version>_<arch>.deb, tessaly_<version>_<arch>.deb    the programs
#   quorvin-dbgsym_..., tessaly-dbgsym_<version>_<arch>.deb       their debugging symbols
#   quorvin-tessaly_<version>_<arch>.changes and .buildinfo       what the build made, and how
# The tree that was built stays beside them, in quorvin-tessaly-<upstream>/.
#
#   scripts/package.sh [-o DIR] [DPKG-BUILDPACKAGE-OPTION...]
#
# The upstream tarball holds the files of this clone that git knows or would add (committed or
# not), without debian/; its bytes depend on those files alone. The tests run in the build
# (dh_auto_test) unless DEB_BUILD_OPTIONS holds nocheck. Other options go to dpkg-buildpackage:
# -b builds the binary packages alone. Install the programs with
#   sudo apt install ./build/deb/quorvin_<version>_<arch>.deb ./build/deb/tessaly_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${PACKAGE_PACKAGES[@]}"
# The build dependencies as debian/control declares them; a build that runs no test (nocheck)
# builds with the nocheck profile too, which leaves out those that only run the tests.
profiles=()
[[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] && profiles=(-Pnocheck)
ensure_build_dependencies "${profiles[@]}"

out=build/deb
if [ "${1:-}" = -o ]; then
    out=$2
    shift 2
fi

source=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
epoch=$(dpkg-parsechangelog -S Timestamp)
tree="$out/$source-$upstream"
rm -rf "$out"
mkdir -p "$out"

# The upstream tarball, in a form that depends on the files alone: sorted, with the time of the
# release in debian/changelog, no owner, and the modes git gives (executable or not). A file
# that git tracks and the clone has deleted is left out.
umask 022
git ls-files -z --cached --others --exclude-standard -- . ':!:debian' \
    | while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done \
    | tar --null --files-from=- --format=gnu --sort=name --mtime="@$epoch" --owner=0 --group=0 \
        --numeric-owner --mode='u+rw,go-w,a+rX' --transform="s|^|$source-$upstream/|" -cf - \
    | xz -6 -T1 >"$out/${source}_$upstream.orig.tar.xz"
tar -xf "$out/${source}_$upstream.orig.tar.xz" -C "$out"
git ls-files -z --cached --others --exclude-standard -- debian \
    | while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done \
    | tar --null --files-from=- -cf - | tar -xf - -C "$tree"

(cd "$tree" && dpkg-buildpackage -us -uc -J"$(nproc)" "${profiles[@]}" "$@")
echo "Built in $out/:"
ls -1 "$out" | grep -v "^$source-$upstream\$"
