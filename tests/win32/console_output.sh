#!/usr/bin/env bash
# vokta-roster.exe in a terminal: Wine gives a program started there a
# console, which the tool writes in UTF-16; the terminal must show the same
# text the tool writes to a file in UTF-8.
#   console_output.sh WINE_RUN ROOT TOOL SAMPLE_MAKER WORK
set -euo pipefail
wine_run=$1 root=$2 tool=$3 sample_maker=$4 work=$5

rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$wine_run" "$root" "$sample_maker" busyo.bin
"$wine_run" "$root" "$tool" show busyo.bin 1 >to-file.txt
script -qec "$(printf '%q ' "$wine_run" "$root" "$tool" show busyo.bin 1)" /dev/null >terminal.raw

# The console draws with escape sequences (cursor moves stand for blanks):
# only the printed characters are compared.
printed() { sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$1" | tr -d ' \r\n'; }
if [[ $(printed terminal.raw) != "$(printed to-file.txt)" ]]; then
  echo "the terminal shows:" >&2
  printed terminal.raw >&2
  echo >&2
  echo "the file holds:" >&2
  cat to-file.txt >&2
  exit 1
fi
# The name of record 1, data in every language of the tool's, in UTF-8.
grep -q "$(printf '\xe9\x9c\xa7\xe5\x80\x89\xe6\xad\xa3\xe9\x83\x8e')" to-file.txt  # 霧倉正郎
