#!/usr/bin/env bash
# Without the IPA faces the windows draw Japanese with the face fontconfig
# finds for Japanese: with a font configuration whose only Japanese face is
# Droid Sans Fallback, the group box caption "武将名" shows, unlike the empty
# boxes drawn where no face has Japanese at all.
#   test_japanese_fallback_face.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_japanese_fallback_face.sh PATH-TO-VOKTA}

droid=/usr/share/fonts/truetype/droid
latin=/usr/share/fonts/truetype/dejavu
[[ -d $droid && -d $latin ]] || { echo "fonts-droid-fallback or fonts-dejavu-core is missing" >&2; exit 77; }

rw_setup
rw_start_xvfb

# A font configuration of the given folders only.
fonts_conf() {
  local name=$1 dir
  shift
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    for dir in "$@"; do echo "<dir>$dir</dir>"; done
    echo "<cachedir>$RW_TMP/fontconfig-cache</cachedir></fontconfig>"
  } >"$RW_TMP/$name.conf"
}
fonts_conf droid "$droid" "$latin"
fonts_conf latin "$latin"

# The caption of GroupBox1 (16,8; its text 8 units in) with the fonts of
# configuration $1.
caption() {
  FONTCONFIG_FILE="$RW_TMP/$1.conf" rw_start "$program"
  rw_wait_window "ヴォクタル"
  local main=$RW_WINDOW
  sleep 0.5
  import -display "$DISPLAY" -window "$main" -crop 64x22+20+4 +repage "$RW_TMP/caption-$1.png" ||
    rw_fail "no screenshot with the $1 fonts"
  rw_close "$main"
  rw_wait_exit 10
}
caption droid
caption latin
[[ -n ${RW_SHOTS:-} ]] && cp "$RW_TMP"/caption-*.png "$RW_SHOTS/"
ink=$(convert "$RW_TMP/caption-droid.png" -threshold 40% -negate -format '%[fx:round(mean*w*h)]' info:)
((ink > 60)) || rw_fail "the caption shows no text with Droid Sans Fallback ($ink dark pixels)"
[[ $(compare -metric AE "$RW_TMP/caption-droid.png" "$RW_TMP/caption-latin.png" null: 2>&1) != 0 ]] ||
  rw_fail "with Droid Sans Fallback the caption is drawn as without any Japanese face"
rw_log "ok"
