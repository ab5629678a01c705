#!/usr/bin/env bash
# Builds the Debian packages (scripts/package.sh) and checks them as Debian checks them:
#  - a second build of the same files in another folder, at another time, in another time zone
#    and locale, gives .deb files with the same bytes (else the files that differ are named);
#  - the version and the release day of debian/changelog are the build's;
#  - each package holds its files; the desktop entries, metainfo and MIME type pass Debian's
#    validators; the manual pages read as man shows them, naming every option of the program;
#  - dh_missing fails the build on a file that the install puts down and no package claims;
#  - lintian -I --pedantic on the .changes (the source and both binaries) says nothing but the
#    tags listed below, each with its reason; overrides are ignored;
#  - autopkgtest (the null runner) installs the packages on this machine and runs debian/tests
#    on the installed programs: their commands, and their windows driven over the accessibility
#    bus (tessaly run as the user nobody); then both packages are purged and must leave nothing.
# Run as root: autopkgtest installs and purges the packages. The tests of the build run only
# when DEB_BUILD_OPTIONS does not hold nocheck. Exits non-zero on any failure, and says how long
# each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${PACKAGE_PACKAGES[@]}"

fail() { echo "check-packages: $*" >&2; exit 1; }
# A command that fails where no check names it (set -e) says where it stopped.
trap 'echo "check-packages: line $LINENO failed: $BASH_COMMAND" >&2' ERR
[ "$(id -u)" = 0 ] || fail "run as root: autopkgtest installs and purges the packages"

timings=()
part_start=$SECONDS
part() {
    [ -n "${part_name:-}" ] && timings+=("$(printf '%5d s  %s' $((SECONDS - part_start)) "$part_name")")
    part_name=$1
    part_start=$SECONDS
    echo "-- $1"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
out=build/deb
again=build/deb-again

part "dpkg-buildpackage: the source and binary packages (scripts/package.sh)"
scripts/package.sh -o "$out"

part "dpkg-buildpackage again, in another folder, time zone and locale"
TZ=Pacific/Kiritimati LC_ALL=C LANGUAGE= scripts/package.sh -o "$again" -b >"$work/again.log" 2>&1 \
    || { tail -n 60 "$work/again.log" >&2; fail "the second build failed"; }
debs=$(cd "$out" && ls -1 ./*.deb | sed 's|^\./||')
[ "$(cd "$again" && ls -1 ./*.deb | sed 's|^\./||')" = "$debs" ] \
    || fail "the second build made other packages: $(ls "$again")"
for deb in $debs; do
    if ! cmp -s "$out/$deb" "$again/$deb"; then
        # Name what differs: the members of the package, then the files inside them.
        mkdir -p "$work/a" "$work/b"
        dpkg-deb -R "$out/$deb" "$work/a/${deb%.deb}"
        dpkg-deb -R "$again/$deb" "$work/b/${deb%.deb}"
        diff -rq "$work/a/${deb%.deb}" "$work/b/${deb%.deb}" >&2 || true
        diff <(dpkg-deb -c "$out/$deb") <(dpkg-deb -c "$again/$deb") >&2 || true
        fail "$deb differs between the two builds"
    fi
    echo "$deb: the same $(stat -c %s "$out/$deb") bytes twice"
done

part "the version and release day of debian/changelog"
source_name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
tree="$out/$source_name-$upstream"
cmake_version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ "$upstream" = "$cmake_version" ] \
    || fail "debian/changelog says $upstream, CMakeLists.txt says $cmake_version"
release_day=$(sed -n 's/^set(QUORVIN_RELEASE_DATE "\(.*\)")$/\1/p' packaging/CMakeLists.txt)
changelog_day=$(date -u -d "@$(dpkg-parsechangelog -S Timestamp)" +%F)
[ "$release_day" = "$changelog_day" ] \
    || fail "debian/changelog is dated $changelog_day, the release day is $release_day"
echo "version $upstream (package $version), released $release_day"

part "the files each package holds"
quorvin_id=com.quorvin.Quorvin
tessaly_id=com.quorvin.Tessaly
sizes=(16 32 48 64 128 256)
stage="$work/stage"
share="$stage/usr/share"
declare -A expected
for program in quorvin tessaly; do
    id=$quorvin_id
    [ $program = tessaly ] && id=$tessaly_id
    files=(usr/bin/$program usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
        usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/$program.1.gz
        usr/share/doc/$program/copyright usr/share/doc/$program/changelog.Debian.gz)
    for size in "${sizes[@]}"; do
        files+=(usr/share/icons/hicolor/${size}x$size/apps/$id.png)
    done
    expected[$program]="${files[*]}"
done
expected[quorvin]+=" usr/share/mime/packages/$quorvin_id.xml"
for template in $(git ls-files -- '*/templates/*.html' ':!:tests'); do
    expected[tessaly]+=" usr/share/tessaly/templates/${template##*/}"
done
for program in quorvin tessaly; do
    deb="$out/${program}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
    dpkg-deb -x "$deb" "$stage"
    # Every file the package holds is one it should, and it holds every one of them.
    held=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
    wanted=$(tr ' ' '\n' <<<"${expected[$program]}" | sort)
    [ "$held" = "$wanted" ] || fail "$deb holds other files than it should:
$(diff <(echo "$wanted") <(echo "$held") | grep '^[<>]')"
    echo "$deb: Depends: $(dpkg-deb -f "$deb" Depends)"
    echo "$deb holds its $(wc -l <<<"$held") files"
done
for size in "${sizes[@]}"; do
    file "$share/icons/hicolor/${size}x$size/apps/$quorvin_id.png" | grep -q "$size x $size" \
        || fail "the ${size}px icon is not ${size}x$size"
done

part "desktop-file-validate, appstreamcli validate --no-net, update-mime-database"
# Its hints fail too: one says that an additional category lacks the main category it belongs to.
for entry in "$share"/applications/*.desktop; do
    said=$(desktop-file-validate "$entry" 2>&1) || fail "$said"
    [ -z "$said" ] || fail "$said"
    echo "${entry##*/}: valid, without a hint"
done
for metainfo in "$share"/metainfo/*.xml; do
    appstreamcli validate --no-net "$metainfo"
done
cp -r "$share/mime" "$work/mime"
update-mime-database "$work/mime" 2>/dev/null
grep -qx '50:application/x-quorvin-button:\*\.cvn' "$work/mime/globs2" \
    || fail "x.cvn is not mapped to application/x-quorvin-button"
grep -qx '50:application/x-quorvin-button:\*\.qvn' "$work/mime/globs2" \
    || fail "x.qvn is not mapped to application/x-quorvin-button"
grep "application/x-quorvin-button" "$work/mime/globs2"

part "the manual pages"
# man as a user runs it, on the packages' files, with groff's warnings on; the page holds its
# sections and every option that the packaged program's --help names, and its NAME line says
# what the package's description says.
for program in quorvin tessaly; do
    page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -M "$share/man" --warnings "$program" 2>"$work/man.err") \
        || fail "man $program failed: $(cat "$work/man.err")"
    [ -s "$work/man.err" ] && fail "man $program warns: $(cat "$work/man.err")"
    for section in NAME SYNOPSIS DESCRIPTION "OPTIONS AND COMMANDS" FILES "EXIT STATUS" EXAMPLES; do
        grep -qx "$section" <<<"$page" || fail "man $program has no section $section"
    done
    summary=$(dpkg-deb -f "$out/${program}_${version}_"*.deb Description | head -n 1)
    grep -qxF "       $program - $summary" <<<"$page" \
        || fail "man $program's NAME line is not '$program - $summary'"
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/$program" --help \
        | grep -oE -- '(^|[ ,[])--?[a-z][a-z-]*' | sed 's/^[ ,[]//' | sort -u)
    [ -n "$options" ] || fail "$program --help names no option"
    for option in $options; do
        grep -qe "$option\b" <<<"$page" || fail "man $program does not name $option"
    done
    echo "man $program: $(wc -l <<<"$page") lines, every section, $(wc -w <<<"$options") options"
done

part "dh_missing on a file that no package claims"
unclaimed=usr/share/quorvin-tessaly-unclaimed.txt
touch "$tree/debian/tmp/$unclaimed"
if (cd "$tree" && dh_missing) >"$work/missing.log" 2>&1; then
    rm "$tree/debian/tmp/$unclaimed"
    fail "dh_missing let $unclaimed through"
fi
rm "$tree/debian/tmp/$unclaimed"
grep -qF "$unclaimed" "$work/missing.log" || fail "dh_missing failed without naming the file"
(cd "$tree" && dh_missing) || fail "dh_missing fails on the build's own files"
echo "dh_missing fails on /$unclaimed, and passes on what the build installed"

part "lintian -I --pedantic on the .changes"
changes=$(ls "$out"/"${source_name}_${version}"_*.changes)
# Tags that cannot apply to a project that is not in the Debian archive, each with its reason:
#  initial-upload-closes-no-bugs: a first upload to Debian closes the bug that announced the
#    package (an ITP); no such bug exists for a package that is not uploaded to Debian.
# and tags that ask for addresses the project does not publish yet; the fields are filled when it
# does (debian/control's Homepage, debian/upstream/metadata's Repository), and the tags go:
#  no-homepage-field, upstream-metadata-missing-repository.
allowed='initial-upload-closes-no-bugs|no-homepage-field|upstream-metadata-missing-repository'
# (What lintian says on standard error, such as that it runs as root, is shown and not a tag.)
status=0
lintian -I --pedantic --no-override --color never "$changes" >"$work/lintian.out" || status=$?
cat "$work/lintian.out"
other=$(grep -vE "^[A-Z]: [a-z0-9+.-]+( [a-z]+)?: ($allowed)( |\$)" "$work/lintian.out" || true)
[ -z "$other" ] || fail "lintian says more than the tags allowed above"
[ $status = 0 ] || [ -s "$work/lintian.out" ] || fail "lintian failed (status $status)"

part "autopkgtest on the installed packages (null runner)"
status=0
autopkgtest "$changes" -- null || status=$?
[ $status = 0 ] || fail "autopkgtest failed (status $status)"

part "the packages purged"
# The files the packages installed (not the folders, which other packages share).
installed=$(dpkg-query -L quorvin tessaly | while read -r path; do
    if [ ! -d "$path" ]; then echo "$path"; fi
done)
[ -n "$installed" ] || fail "the packages are not installed"
apt-get purge -y -qq quorvin tessaly >/dev/null
for package in quorvin tessaly; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] \
        || fail "$package is still known to dpkg after the purge: $status"
done
left=$(while read -r path; do if [ -e "$path" ]; then echo "$path"; fi; done <<<"$installed")
[ -z "$left" ] || fail "the purge left files behind: $left"
for folder in /usr/share/tessaly /usr/share/doc/quorvin /usr/share/doc/tessaly; do
    [ ! -e "$folder" ] || fail "the purge left $folder behind"
done
echo "both packages purged, with nothing of theirs left"

part "done"
printf '%s\n' "${timings[@]}"
echo "-- packages checked in $SECONDS s"
