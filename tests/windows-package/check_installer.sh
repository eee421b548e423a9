#!/usr/bin/env bash
# Makes the installer and the zip of the Windows build in BUILD with cpack
# and tries them in a fresh Wine prefix of their own, made in ROOT: a silent
# install puts the files in Program Files and the Start-menu entry in place,
# the zip holds the same files, vokta-roster.exe runs from its installed
# folder, the Start-menu shortcut opens the window (on the X display the
# test is given), and a silent uninstall takes away every file and key the
# installer made but the user's settings. The prefix is removed when all
# holds.
#   check_installer.sh BUILD ROOT WINE_RUN VERSION PROGRAM...
set -euo pipefail
build=$1 root=$2 wine_run=$3 version=$4
shift 4
programs=("$@")

fail() {
  echo "check_installer.sh: $*" >&2
  exit 1
}

rm -rf "$root"
mkdir -p "$root/packages"
(cd "$build" && cpack -G "NSIS;ZIP" -B "$root/packages" >/dev/null)
setup=$root/packages/vokta-$version-win32-setup.exe
zip=$root/packages/vokta-$version-win32.zip
[[ -f $setup && -f $zip ]] || fail "cpack made no vokta-$version-win32-setup.exe and .zip"

prefix=$root/prefix
installed="$prefix/drive_c/Program Files/Vokta"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ヴォクタル"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vokta'
settings_key='HKCU\SOFTWARE\QOV\VOKTA_E\UNIT1'

win() {
  "$wine_run" "$root" "$@"
}

# Waits until every program in the prefix has ended and the registry is
# written to its files.
settle() {
  WINEPREFIX=$prefix wineserver --wait
}

# The names in a folder and below, one a line, sorted.
names_in() {
  (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
}

# Every file of the fresh prefix but the temporary ones, which the
# uninstaller's copy of itself leaves for Windows to clear.
lasting_files() {
  names_in "$prefix/drive_c" | grep -v '^users/[^/]*/Temp/'
}

expect_names() {
  local folder=$1 got
  shift
  got=$(names_in "$folder")
  [[ $got == "$(printf '%s\n' "$@" | LC_ALL=C sort)" ]] || fail "$folder holds:"$'\n'"$got"
}

# Waits up to 30 s for the main window, by its title.
window_shown() {
  local tries
  for ((tries = 0; tries < 60; tries++)); do
    xdotool search --name '^ヴォクタル$' >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  return 1
}

# A key exported as UTF-8 text (reg export writes UTF-16).
exported() {
  win reg export "$1" 'C:\key.reg' /y >/dev/null
  iconv -f UTF-16 -t UTF-8 "$prefix/drive_c/key.reg" | tr -d '\r'
  rm "$prefix/drive_c/key.reg"
}

win
lasting_files >"$root/files-before"
files=(VOKTA2_E.html LICENSE.txt)
shortcuts=(Uninstall.lnk)
has_window=false
for program in "${programs[@]}"; do
  files+=("$program.exe")
  if [[ $program == vokta ]]; then
    has_window=true
    shortcuts+=("ヴォクタル.lnk")
  fi
done
# A second install, as an upgrade makes it, over the first (which it
# uninstalls first) leaves the same files and shortcuts.
for run in first second; do
  win "$setup" /S || fail "the $run install ends with status $?"
  settle
  expect_names "$installed" "${files[@]}" Uninstall.exe
  expect_names "$menu" "${shortcuts[@]}"
done
entry=$(exported "$uninstall_key")
grep -qx '"DisplayName"="ヴォクタル"' <<<"$entry" || fail "the uninstall entry reads:"$'\n'"$entry"
grep -qx "\"DisplayVersion\"=\"$version\"" <<<"$entry" || fail "the uninstall entry reads:"$'\n'"$entry"

mkdir "$root/unzipped"
(cd "$root/unzipped" && cmake -E tar xf "$zip")
top=$(ls -A "$root/unzipped")
[[ $top == "vokta-$version-win32" ]] || fail "the zip holds $top, not one folder vokta-$version-win32"
diff -r --exclude=Uninstall.exe "$root/unzipped/vokta-$version-win32" "$installed" ||
  fail "the zip and the installer hold different files"

usage=$(win 'C:\Program Files\Vokta\vokta-roster.exe' --help) || fail "the installed vokta-roster.exe ends with status $?"
grep -q '^Usage: vokta-roster ' <<<"$usage" || fail "the installed vokta-roster.exe prints:"$'\n'"$usage"

# The window is ended by force, so that it writes no settings of its own.
if $has_window; then
  win start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\ヴォクタル\ヴォクタル.lnk' ||
    fail "the Start-menu shortcut does not start"
  window_shown || fail "the Start-menu shortcut opens no window ヴォクタル"
  WINEPREFIX=$prefix wineserver --kill
  settle
fi

# A setting as the window writes it: the uninstaller leaves it.
win reg add "$settings_key" /v Left /t REG_DWORD /d 120 /f >/dev/null
# The uninstaller runs from a copy in the temporary folder, so that it can
# delete itself and the program folder, and returns at once.
win 'C:\Program Files\Vokta\Uninstall.exe' /S || fail "the uninstaller ends with status $?"
settle
lasting_files | diff "$root/files-before" - || fail "the uninstaller leaves files"
# No key or value of the installer's in the whole registry: no name of
# ours but the settings' key. Wine writes ヴォクタル as \x30f4\x30a9....
left=$(grep -i -e 'vokta' -e '\\x30f4\\x30a9' "$prefix/system.reg" "$prefix/user.reg" |
       grep -v -F '[Software\\QOV\\VOKTA_E' || true)
[[ -z $left ]] || fail "the registry keeps:"$'\n'"$left"
grep -qx '"Left"=dword:00000078' <<<"$(exported "$settings_key")" || fail "the settings are gone"
settle
rm -rf "$root"
