#!/usr/bin/env bash
# Builds the Debian packages (scripts/package.sh) and checks them and what they install: the
# installed tree under a DESTDIR, Debian's validators on the desktop entries, metainfo and MIME
# type, the manual pages as man shows them, the installed programs run from that tree: without
# the test hooks, driven over the accessibility bus as a screen reader drives them (quorvin
# opening a file, tessaly from a folder it may not write as the user nobody), and dpkg-deb and
# lintian on the packages, where any warning or info fails. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh

fail() { echo "check-packages: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)
quorvin_id=com.quorvin.Quorvin
tessaly_id=com.quorvin.Tessaly
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
stage="$work/stage"

echo "-- cmake --install into a DESTDIR"
DESTDIR="$stage" cmake --install build/package >/dev/null
share="$stage/usr/share"
sizes=(16 32 48 64 128 256)
expected=(usr/bin/quorvin usr/bin/tessaly usr/share/mime/packages/$quorvin_id.xml)
for template in tessaly/templates/*.html; do
    expected+=(usr/share/tessaly/templates/${template##*/})
done
for id in $quorvin_id $tessaly_id; do
    expected+=(usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
        usr/share/icons/hicolor/scalable/apps/$id.svg)
    for size in "${sizes[@]}"; do
        expected+=(usr/share/icons/hicolor/${size}x$size/apps/$id.png)
    done
done
for program in quorvin tessaly; do
    expected+=(usr/share/doc/$program/copyright usr/share/doc/$program/changelog.gz
        usr/share/man/man1/$program.1.gz)
done
for file in "${expected[@]}"; do
    [ -f "$stage/$file" ] || fail "not installed: /$file"
done
for size in "${sizes[@]}"; do
    file "$share/icons/hicolor/${size}x$size/apps/$quorvin_id.png" | grep -q "$size x $size" \
        || fail "the ${size}px icon is not ${size}x$size"
done
echo "${#expected[@]} files installed where expected"

echo "-- desktop-file-validate"
# Its hints fail too: one says that an additional category lacks the main category it belongs to.
for entry in "$share"/applications/*.desktop; do
    said=$(desktop-file-validate "$entry" 2>&1) || fail "$said"
    [ -z "$said" ] || fail "$said"
    echo "${entry##*/}: valid, without a hint"
done
echo "-- appstreamcli validate --no-net"
for metainfo in "$share"/metainfo/*.xml; do
    appstreamcli validate --no-net "$metainfo"
done
echo "-- update-mime-database"
cp -r "$share/mime" "$work/mime"
update-mime-database "$work/mime" 2>/dev/null
grep -qx '50:application/x-quorvin-button:\*\.cvn' "$work/mime/globs2" \
    || fail "x.cvn is not mapped to application/x-quorvin-button"
grep -qx '50:application/x-quorvin-button:\*\.qvn' "$work/mime/globs2" \
    || fail "x.qvn is not mapped to application/x-quorvin-button"
grep "application/x-quorvin-button" "$work/mime/globs2"

echo "-- the manual pages"
# man as a user runs it, on the installed tree, with groff's warnings on; the page holds its
# sections and every option that the installed program's --help names.
for program in quorvin tessaly; do
    page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -M "$share/man" --warnings "$program" 2>"$work/man.err") \
        || fail "man $program failed: $(cat "$work/man.err")"
    [ -s "$work/man.err" ] && fail "man $program warns: $(cat "$work/man.err")"
    for section in NAME SYNOPSIS DESCRIPTION "OPTIONS AND COMMANDS" FILES "EXIT STATUS" EXAMPLES; do
        grep -qx "$section" <<<"$page" || fail "man $program has no section $section"
    done
    grep -qx "       $program - .*" <<<"$page" || fail "man $program has no NAME line"
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/$program" --help \
        | grep -oE -- '(^|[ ,[])--?[a-z][a-z-]*' | sed 's/^[ ,[]//' | sort -u)
    [ -n "$options" ] || fail "$program --help names no option"
    for option in $options; do
        grep -qe "$option\b" <<<"$page" || fail "man $program does not name $option"
    done
    echo "man $program: $(wc -l <<<"$page") lines, every section, $(wc -w <<<"$options") options"
done

echo "-- the installed programs"
for program in quorvin tessaly; do
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/$program" --version)
    [ "$answer" = "$program $version" ] || fail "$program --version said '$answer'"
    echo "$answer"
done

echo "-- the installed programs hold no test hook"
# The package preset builds neither tests nor benchmarks, so QUORVIN_TEST_HOOKS is off: the
# hooks' variables are named nowhere in the programs, and setting one changes nothing; with the
# hooks the program would end after its first frame and describe its windows.
for program in quorvin tessaly; do
    if grep -qaE 'QUORVIN_[A-Z_]+_FIRST_FRAME' "$stage/usr/bin/$program"; then
        fail "$program holds the test hooks: $(grep -aoE 'QUORVIN_[A-Z_]+_FIRST_FRAME' \
            "$stage/usr/bin/$program" | sort -u | tr '\n' ' ')"
    fi
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        QUORVIN_EXIT_AFTER_FIRST_FRAME=describe timeout 5 "$stage/usr/bin/$program" \
        >"$work/hook.out" 2>"$work/hook.err" || status=$?
    [ "$status" = 124 ] || fail "$program ended by itself (status $status) with" \
        "QUORVIN_EXIT_AFTER_FIRST_FRAME set: $(cat "$work/hook.out" "$work/hook.err")"
    [ ! -s "$work/hook.out" ] || fail "$program described its windows: $(cat "$work/hook.out")"
    echo "$program names no hook, and QUORVIN_EXIT_AFTER_FIRST_FRAME=describe leaves it running"
done

echo "-- the installed programs driven over the accessibility bus"
# As a user's assistive technology drives them: on a private X server and AT-SPI bus, controls
# found by the names a screen reader says (tests/screenreader/drive.py). A copy of the driver
# that every user may read, for the run as nobody.
source scripts/deps.sh
ensure_packages "${SCREENREADER_PACKAGES[@]}"
mkdir "$work/screenreader"
cp tests/screenreader/run_with_bus.sh tests/screenreader/drive.py "$work/screenreader/"
chmod -R a+rX "$work/screenreader"
# drive STEP... -- PROGRAM [ARGS...]; what the driver and the buses say is shown only when the
# run fails. A command in run_as runs the whole session (X server, buses, driver and program)
# as another user.
run_as=()
drive() {
    "${run_as[@]}" "$work/screenreader/run_with_bus.sh" drive.py "$@" \
        >"$work/drive.out" 2>"$work/drive.err" \
        || { cat "$work/drive.out" >&2; grep -v '^dbus-daemon' "$work/drive.err" >&2; return 1; }
}

# quorvin opening a subscription file: that page in front, with the file's values.
printf '%s\r\n' .subscription seller@example.com "Gold plan" G-1 "" "" 0 "" "" 0 "" "" 0 0 "" 1 \
    "" "" 1 "" 0 >"$work/plan.cvn"
# (A page tab list is named after the page in front.)
drive --wait "page tab list: Subscription Generator" \
    --wait "text: quorvin Email Address: = seller@example.com" \
    --wait "text: Subscription Name: = Gold plan" \
    --wait "text: Reference ID #: = G-1" \
    -- "$stage/usr/bin/quorvin" "$work/plan.cvn" \
    || fail "quorvin FILE does not show the subscription page with the file's values"
echo "quorvin plan.cvn opens on the subscription page with the file's values"

# quorvin with a file that is not there: the error box over the start-up page.
drive --wait "alert: Quorvin" \
    --wait "label: Cannot open file $work/missing.cvn: No such file or directory" \
    --wait "page tab list: Single Item Generator" \
    -- "$stage/usr/bin/quorvin" "$work/missing.cvn" \
    || fail "quorvin MISSING does not show the error box over the start-up page"
echo "quorvin missing.cvn shows the error box over the start-up page"

# tessaly installed where its user may not write: the page goes to the documents folder, the
# window says so, and nothing else is written. The whole session runs as nobody, as a user's
# own session does: the X server and the buses are that user's, and so is every file written.
readonly_copy="$work/readonly"
mkdir -p "$readonly_copy/bin"
cp "$stage/usr/bin/tessaly" "$readonly_copy/bin/"
chmod -R a+rX,go-w "$readonly_copy"
home="$work/home"
mkdir -p "$home/Documents"
printf '<p>%%name%%</p>\n' >"$home/listing.htm"
chown -R nobody:nogroup "$home"
touch "$work/before"
run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups
    env -i PATH=/usr/bin:/bin HOME="$home")
drive --press "Settings 2" \
    --set "Path to Template:" "$home/listing.htm" \
    --press "Build Page" \
    --wait "text: Page written to: = $home/Documents/ebay.html" \
    -- "$readonly_copy/bin/tessaly" \
    || fail "tessaly run as nobody does not show that it wrote $home/Documents/ebay.html"
run_as=()
[ -f "$home/Documents/ebay.html" ] || fail "no ebay.html in the documents folder"
[ "$(cat "$home/Documents/ebay.html")" = "$(printf '<p></p>\r')" ] || fail "wrong page written"
written=$(find "$readonly_copy" "$home" -newer "$work/before" \( -type f -o -type l \) \
    ! -path "$home/.cache/*" ! -path "$home/.config/quorvin/Tessaly.ini" | sort)
[ "$written" = "$home/Documents/ebay.html" ] || fail "tessaly wrote more than its page: $written"
echo "tessaly from a read-only folder wrote $home/Documents/ebay.html, and said so"

echo "-- the packages"
for program in quorvin tessaly; do
    id=$quorvin_id
    [ $program = tessaly ] && id=$tessaly_id
    deb=$(ls build/package/${program}_"$version"_*.deb)
    echo "$deb: Depends: $(dpkg-deb -f "$deb" Depends)"
    contents=$(dpkg-deb -c "$deb")
    held=0
    for file in "${expected[@]}"; do
        case "$file" in
            *"$id"* | */"$program" | */"$program"/*)
                grep -qF "./$file" <<<"$contents" || fail "$deb does not hold /$file"
                held=$((held + 1)) ;;
        esac
    done
    echo "$deb holds its $held files"
    # Not a word from lintian, and none hidden: overrides are ignored.
    lintian --display-info --no-override --fail-on error,warning,info "$deb"
done
echo "-- packages checked"
