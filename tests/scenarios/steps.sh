# Steps that every scenario shares, made of the driver's verbs only: a box
# answered, the roster opened, a warlord picked, the roster written, and
# what the roster on disk must then hold. Click positions are control
# centres from resources/Unit1.layout, relative to the main window's client
# area (the fields add GroupBox2's 256,8, the list GroupBox1's 16,8).

SC_RECORD_SIZE=32
SC_AGE_BYTE=14      # Edit1
SC_STIPEND_BYTE=18  # Edit2
SC_MAIN_TITLE="ヴォクタル"

# True on the platform named (linux, windows): marks a check inside a
# shared scenario that only one platform's own controls can pass.
sc_platform() { [[ $SC_PLATFORM == "$1" ]]; }

# Presses KEY (Return) in the window TITLE until it is gone: under load a
# box may be mapped before it takes the keyboard.
sc_answer() {
  local title=$1 key=${2:-Return} attempt wid deadline
  sc_wait_window "$title"
  for attempt in 1 2 3 4 5; do
    wid=$(sc_find_window "$title") || return 0
    sc_focus "$wid"
    sc_key "$key"
    deadline=$((SECONDS + 3))
    while ((SECONDS < deadline)); do
      if ! sc_find_window "$title" >/dev/null; then
        sleep 0.3  # the window below takes the keyboard back
        return 0
      fi
      sleep 0.1
    done
  done
  sc_fail "window \"$title\" did not go with $key"
}

# Waits until window WID's outer box (sc_outer) is EXPECTED, or with "!",
# until it is no longer EXPECTED; sets SC_OUTER.
sc_wait_outer() {
  local wid=$1 deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    sc_outer "$wid"
    if [[ $2 == "!" ]]; then [[ $SC_OUTER != "$3" ]] && return 0; else [[ $SC_OUTER == "$2" ]] && return 0; fi
    sleep 0.2
  done
  sc_fail "window $wid's outer box is $SC_OUTER, not ${3:+other than }${3:-$2}"
}

# Runs COMMAND until it succeeds, for up to SECONDS; returns its last status.
sc_wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

# Starts the program and waits for its main window; sets main.
sc_start_main() {
  sc_start "$@"
  sc_wait_window "$SC_MAIN_TITLE"
  main=$SC_WINDOW
}

# The close box of the main window, then a clean end with exit code 0.
sc_close_main() {
  sc_close "$main"
  sc_wait_exit
  [[ $SC_EXIT == 0 ]] || sc_fail "exit code $SC_EXIT after the close box"
}

# A sample roster at $SC_WORK/busyo.bin, a copy kept as $SC_ORIGINAL.
sc_sample_roster() {
  sc_make_roster "$SC_WORK/busyo.bin"
  SC_ORIGINAL="$SC_TMP/original.bin"
  cp "$SC_WORK/busyo.bin" "$SC_ORIGINAL"
}

# A fresh display, a sample roster, the program started beside it with
# the roster opened through the file dialog; sets main.
sc_start_editing() {
  sc_begin
  sc_sample_roster
  sc_start_main
  sc_open_roster "busyo.bin"
}

# NAME typed key by key into the file dialog's name box, which has the
# focus when it opens, and confirmed.
sc_type_into_dialog() {
  sc_wait_window "$SC_FILE_DIALOG"
  sc_focus "$SC_WINDOW"
  sc_type "$1"
  sc_answer "$SC_FILE_DIALOG"
}

# Button1 "ファイル読み込み", then NAME (a bare name: the dialog starts in
# the program's working directory).
sc_open_roster() {
  sc_click "$main" 88 284
  sc_type_into_dialog "$1"
}

# The list's next warlord (the first when none is selected), picked with
# Down on the closed list.
sc_pick_next() {
  sc_click "$main" 124 51                     # ComboBox1 opens its list
  sleep 0.3
  sc_key Escape                               # closed without a pick
  sc_key Down
  sleep 0.2
}

# Button3 "ファイル書き込み", then OK on "データを書き換えました。";
# SHOT, when given, is a screenshot of the box.
sc_write_roster() {
  sc_click "$main" 456 284
  sc_wait_window "vokta"
  [[ -n ${1:-} ]] && sc_shot "$1"
  sc_answer "vokta"
}

# Prints the unsigned byte at OFFSET (from 0) of FILE.
sc_byte() {
  od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '
}

# Fails unless FILE differs from $SC_ORIGINAL in exactly these bytes,
# holding these values (decimal); with no pairs, unless it is identical.
sc_expect_changes() {
  local file=$1 position old new expected actual
  shift
  [[ $(stat -c %s "$file") == $(stat -c %s "$SC_ORIGINAL") ]] ||
    sc_fail "$file is $(stat -c %s "$file") bytes, the original $(stat -c %s "$SC_ORIGINAL")"
  expected=$(printf '%s\n' "$@")
  # cmp -l numbers bytes from 1 and prints their values in octal.
  actual=$(cmp -l "$SC_ORIGINAL" "$file" | while read -r position old new; do
    echo "$((position - 1))=$((8#$new))"
  done)
  [[ $actual == "$expected" ]] ||
    sc_fail "$file should differ from the original in [${expected//$'\n'/ }], differs in [${actual//$'\n'/ }]"
}

# Fails unless the settings under KEY are exactly these NAME=VALUE pairs.
sc_expect_settings() {
  local key=$1 stored expected
  shift
  stored=$(sc_settings "$key" | tr '\n' ' ')
  expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [[ $stored == "$expected" ]] || sc_fail "the settings under $key are [$stored], not [$expected]"
}
