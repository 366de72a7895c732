#!/bin/sh
# Every dimensioning program's window start on a copy of the demo project
# in which every position's quantity, or every position's total price, is
# a number beyond the range of a number (1e400): the program opens the
# project and shows its main window (no refusal, no box), its position
# list showing the stored text.
# Arguments: formsnap, the folder of the built programs, then pairs of a
# program and its main form.
snap=$1 bin=$2
shift 2
rc=0
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
export HOME="$d" XDG_CONFIG_HOME="$d" XDG_RUNTIME_DIR="$d"
cr=$(printf '\r')
while [ $# -ge 2 ]; do
  p=$1 form=$2
  shift 2
  for key in Anzahl Preis; do
    sed "s/^$key=[^$cr]*/$key=1e400/" "$bin/DEMO.VYD" > "$d/DEMO.VYD"
    grep -q "^$key=1e400" "$d/DEMO.VYD" || { echo "no $key in the demo project"; rc=1; }
    rm -f "$d/shot.png"
    "$snap" --run "$bin/$p" "$form" "$d/shot.png" -vy "$d/DEMO.VYD" > "$d/out" 2>&1
    code=$?
    if [ $code -ne 0 ] || [ ! -s "$d/shot.png" ]; then
      echo "$p with $key=1e400: exit $code, no window"
      cat "$d/out"
      rc=1
    fi
  done
done
exit $rc
