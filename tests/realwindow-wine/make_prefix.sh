#!/usr/bin/env bash
# Makes the Wine prefix the real-window tests copy, once:
#   make_prefix.sh WINE-RUN ROOT
# WINE-RUN is tools/wine-run.sh, which makes the prefix in ROOT/prefix; the
# Japanese faces the windows ask for, and the face of the system's own boxes
# and dialogs, are then mapped to the IPA fonts Debian has.
set -euo pipefail
wine_run=${1:?usage: make_prefix.sh WINE-RUN ROOT}
root=${2:?usage: make_prefix.sh WINE-RUN ROOT}
mkdir -p "$root"
exec {lock}>"$root/fonts.lock"
flock "$lock"
[[ -e $root/prefix/.fonts-mapped ]] && exit 0
"$wine_run" "$root"
replacements='HKCU\Software\Wine\Fonts\Replacements'
for pair in "ＭＳ Ｐゴシック=IPAPGothic" "ＭＳ ゴシック=IPAGothic" "MS UI Gothic=IPAPGothic"; do
  "$wine_run" "$root" reg add "$replacements" /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f >/dev/null
done
WINEPREFIX="$root/prefix" wineserver --wait
touch "$root/prefix/.fonts-mapped"
