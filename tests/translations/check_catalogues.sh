#!/usr/bin/env bash
# Fails when lupdate would change a catalogue (a text the sources mark that the .ts files lack, or
# one they hold that the sources no longer have), or when a shipped language has an entry that is
# not translated. lupdate runs into copies in a temporary folder, as scripts/update-translations.sh
# runs it; translations/ is left as it is.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/scripts/update-translations.sh" --into "$work" 2>/dev/null
status=0
for ts in "$root"/translations/*.ts; do
    name=$(basename "$ts")
    if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
        echo "$name: lupdate would change it; run scripts/update-translations.sh and translate:"
        grep '^[-+] *<source>' "$work/$name.diff" | head -20 || true
        status=1
    fi
    if grep -q 'type="unfinished"' "$ts"; then
        echo "$name: $(grep -c 'type="unfinished"' "$ts") unfinished entries"
        status=1
    fi
done
exit $status
