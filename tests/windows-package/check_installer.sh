#!/usr/bin/env bash
# Makes the installer and the zip of the Windows build in BUILD with cpack
# and tries them in a fresh Wine prefix of their own, made in ROOT. The
# installer asks for no administrator rights (its manifest says asInvoker)
# and shows its pages in Japanese in a Japanese locale, in English in
# another. A silent install is the current user's: the files in
# %LOCALAPPDATA%\Programs\Vokta, the Start-menu entry in the user's menu, the
# uninstall entry under HKCU with its size, folder, icon and quiet
# uninstall, and nothing machine-wide. A second install over another
# version removes that first. The zip holds the same files,
# vokta-roster.exe runs from its installed folder, the Start-menu shortcut
# opens the window (on the X display the test is given), and a silent
# uninstall takes away every file and key the installer made but the user's
# settings. The prefix is removed when all holds.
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
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vokta'
machine_uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vokta'
settings_key='HKCU\SOFTWARE\QOV\VOKTA_E\UNIT1'

win() {
  "$wine_run" "$root" "$@"
}

# A folder of the user's environment (LOCALAPPDATA), as Windows names it.
user_folder() {
  win cmd.exe /c "echo %$1%" </dev/null | tr -d '\r\n'
}

# The Linux path of a folder on drive C:.
on_linux() {
  [[ $1 == [Cc]:\\* ]] || fail "$1 is not on drive C:"
  local rest=${1:3}
  echo "$prefix/drive_c/${rest//\\//}"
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


# A key exported as UTF-8 text (reg export writes UTF-16).
exported() {
  win reg export "$1" 'C:\key.reg' /y >/dev/null
  iconv -f UTF-16 -t UTF-8 "$prefix/drive_c/key.reg" | tr -d '\r'
  rm "$prefix/drive_c/key.reg"
}

# Waits up to 30 s for a window named exactly $1.
window_named() {
  local tries
  for ((tries = 0; tries < 60; tries++)); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  return 1
}

grep -aq 'level="asInvoker"' "$setup" || fail "the installer's manifest does not run it as the user who starts it"

win
location="$(user_folder LOCALAPPDATA)\\Programs\\Vokta"
installed=$(on_linux "$location")
menu=$(on_linux "$(user_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\ヴォクタル")
lasting_files >"$root/files-before"

# The first page's caption, in the locale's language; the installer is then
# ended by force, having installed nothing.
for shown in "ja_JP.UTF-8:ヴォクタル セットアップ" "C.UTF-8:ヴォクタル Setup"; do
  LANG=${shown%%:*} LC_ALL=${shown%%:*} win "$setup" </dev/null >/dev/null 2>&1 &
  window_named "${shown#*:}" || fail "no installer window \"${shown#*:}\" under LANG=${shown%%:*}"
  WINEPREFIX=$prefix wineserver --kill
  wait || true
  settle
done
lasting_files | diff "$root/files-before" - || fail "the installer's first page left files"

files=(VOKTA2_E.html VOKTA2_E.en.html LICENSE.txt)
shortcuts=(Uninstall.lnk)
has_window=false
for program in "${programs[@]}"; do
  files+=("$program.exe")
  if [[ $program == vokta ]]; then
    has_window=true
    shortcuts+=("ヴォクタル.lnk")
  fi
done
# A second install over another version (the first, given an older
# version's number), which it removes first, leaves the same files and
# shortcuts.
for run in first second; do
  win "$setup" /S || fail "the $run install ends with status $?"
  settle
  expect_names "$installed" "${files[@]}" Uninstall.exe
  expect_names "$menu" "${shortcuts[@]}"
  [[ $run == first ]] && win reg add "$uninstall_key" /v DisplayVersion /t REG_SZ /d 0.9.0 /f >/dev/null
done
entry=$(exported "$uninstall_key")
exported_location=${location//\\/\\\\}  # reg export doubles each backslash
for value in '"DisplayName"="ヴォクタル"' "\"DisplayVersion\"=\"$version\"" "\"InstallLocation\"=\"$exported_location\"" \
             "\"DisplayIcon\"=\"$exported_location\\\\vokta.exe,0\"" \
             "\"QuietUninstallString\"=\"\\\"$exported_location\\\\Uninstall.exe\\\" /S\"" \
             '"NoModify"=dword:00000001' '"NoRepair"=dword:00000001'; do
  grep -qxF "$value" <<<"$entry" || fail "the uninstall entry has no $value; it reads:"$'\n'"$entry"
done
grep -qx '"EstimatedSize"=dword:0000[0-9a-f]\{4\}' <<<"$entry" || fail "the uninstall entry has no size:"$'\n'"$entry"
# Nothing for all users: no entry, no folder in Program Files, no shortcut.
win reg query "$machine_uninstall_key" >/dev/null 2>&1 && fail "the install made an entry under HKLM"
[[ ! -e "$prefix/drive_c/Program Files/Vokta" ]] || fail "the install wrote to Program Files"
[[ ! -e "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ヴォクタル" ]] ||
  fail "the install made a shortcut for all users"

mkdir "$root/unzipped"
(cd "$root/unzipped" && cmake -E tar xf "$zip")
top=$(ls -A "$root/unzipped")
[[ $top == "vokta-$version-win32" ]] || fail "the zip holds $top, not one folder vokta-$version-win32"
diff -r --exclude=Uninstall.exe "$root/unzipped/vokta-$version-win32" "$installed" ||
  fail "the zip and the installer hold different files"

usage=$(win "$location\\vokta-roster.exe" --help) || fail "the installed vokta-roster.exe ends with status $?"
grep -q '^Usage: vokta-roster ' <<<"$usage" || fail "the installed vokta-roster.exe prints:"$'\n'"$usage"

# The window is ended by force, so that it writes no settings of its own.
if $has_window; then
  win start "$(WINEPREFIX=$prefix winepath -w "$menu/ヴォクタル.lnk" 2>/dev/null)" ||
    fail "the Start-menu shortcut does not start"
  window_named ヴォクタル || fail "the Start-menu shortcut opens no window ヴォクタル"
  WINEPREFIX=$prefix wineserver --kill
  settle
fi

# A setting as the window writes it: the uninstaller leaves it.
win reg add "$settings_key" /v Left /t REG_DWORD /d 120 /f >/dev/null
# The uninstaller runs from a copy in the temporary folder, so that it can
# delete itself and the program folder, and returns at once.
win "$location\\Uninstall.exe" /S || fail "the uninstaller ends with status $?"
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
