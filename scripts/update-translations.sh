#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the sources: every text a program
# marks for translation (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP) gets an entry,
# unfinished until a translator fills it, and entries whose text is gone are dropped. Each
# program's catalogues read its own folder and the shared folders it links (platform/, batch/).
# Run it after adding or changing a text, then translate the new entries (Qt Linguist, or by
# hand: each <translation type="unfinished"> of the .ts files) and commit the .ts files.
#
#   scripts/update-translations.sh              updates translations/*.ts
#   scripts/update-translations.sh --into DIR   updates copies in DIR, leaving translations/ as
#                                               it is (the catalogue test compares the two)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
into="$root/translations"
if [ "${1:-}" = "--into" ]; then
    into=$2
    mkdir -p "$into"
    cp "$root"/translations/*.ts "$into"/
fi

for program in quorvin tessaly; do
    sources=()
    for folder in "$program" platform batch; do
        sources+=("$root/$folder")
    done
    # -no-obsolete and -locations none keep the files stable: no line numbers that change with
    # every edit and no dead entries that branches would fight over. The English catalogue holds
    # only the texts with a number in them (-pluralonly): its singular and plural forms.
    options=(-silent -no-obsolete -locations none -extensions cpp,h -I "$root")
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$into/${program}"_{de,fr,it,es}.ts
    "$lupdate" "${options[@]}" -pluralonly "${sources[@]}" -ts "$into/${program}_en.ts"
done
