#!/bin/sh
# Every dimensioning program's re-pricing run on a copy of the demo project
# whose first position of the program has no Anzahl: the position is not
# priced as one piece but kept as it was and named (exit 2).
# Arguments: the folder of the built programs, then pairs of a program and
# the section of its first demo position.
bin=$1
shift
rc=0
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
export HOME="$d" XDG_CONFIG_HOME="$d" XDG_RUNTIME_DIR="$d" VTM_FRONTEND=headless
while [ $# -ge 2 ]; do
  p=$1 section=$2
  shift 2
  rm -rf "$d/run"
  mkdir "$d/run"
  r=$d/run
  cp "$bin/$p" "$bin"/*.LNG "$bin/PLSAMPLE.DAT" "$r/" || exit 1
  awk -v s="[$section]" '/^\[/ { inside = (index($0, s) == 1) } !(inside && /^Anzahl=/)' "$bin/DEMO.VYD" > "$r/DEMO.VYD"
  grep -q "^Anzahl=" "$bin/DEMO.VYD" || { echo "demo without Anzahl"; exit 1; }
  prices() { awk -v s="[$section]" '/^\[/ { inside = (index($0, s) == 1) } inside && /^Pre/' "$1"; }
  before=$(prices "$r/DEMO.VYD")
  "$r/$p" -pu "$r/DEMO.VYD" 2> "$d/err"
  code=$?
  [ $code -eq 2 ] || { echo "$p without Anzahl: exit $code"; cat "$d/err"; rc=1; }
  grep -q "$section: has no quantity (Anzahl); prices kept" "$d/err" || { echo "$p: $section not named"; cat "$d/err"; rc=1; }
  [ "$(prices "$r/DEMO.VYD")" = "$before" ] || { echo "$p: $section re-priced"; rc=1; }
done
exit $rc
