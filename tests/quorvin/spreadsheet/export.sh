#!/bin/sh
# Exports items.fods as a spreadsheet program saves a CSV table, into the two files the tests
# read: UTF-8 with semicolons (as in locales with a decimal comma) and Windows-1252 with commas.
# Needs LibreOffice (Debian: libreoffice-calc-nogui). LibreOffice 7.4 writes no byte-order mark;
# the tests add one to the UTF-8 export, as other spreadsheet programs save it.
set -e
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
HOME="$work" soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1' \
    --outdir "$work/utf8" items.fods
HOME="$work" soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,1,1' \
    --outdir "$work/cp1252" items.fods
cp "$work/utf8/items.csv" items-utf8-semicolon.csv
cp "$work/cp1252/items.csv" items-windows-1252.csv
