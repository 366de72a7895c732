#!/bin/sh
# Every dimensioning program's re-pricing run on a copy of the demo project
# whose PRFILE names a file that is no price list or a list with a damaged
# head (no FAKTOR, one below 1 or above 100000, DECIMALS beyond 4): exit 1, the project byte for byte as it was, the list named.
# Arguments: the folder of the built programs, then the programs.
bin=$1
shift
rc=0
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
export HOME="$d" XDG_CONFIG_HOME="$d" XDG_RUNTIME_DIR="$d" VTM_FRONTEND=headless
for p in "$@"; do
  rm -rf "$d/run"
  mkdir "$d/run"
  cp "$bin/$p" "$bin"/*.LNG "$bin/PLSAMPLE.DAT" "$d/run/" || exit 1
  r=$d/run
  : > "$r/EMPTY.DAT"
  head -c 4096 "$bin/$p" > "$r/GARBAGE.DAT"
  head -n 9 "$bin/PLSAMPLE.DAT" > "$r/CUT.DAT"
  sed 's/^FAKTOR=.*/FAKTOR=0/' "$bin/PLSAMPLE.DAT" > "$r/FAKTOR0.DAT"
  sed 's/^FAKTOR=.*/FAKTOR=hundert/' "$bin/PLSAMPLE.DAT" > "$r/FAKTORTEXT.DAT"
  sed 's/^FAKTOR=.*/FAKTOR=-100/' "$bin/PLSAMPLE.DAT" > "$r/FAKTORNEG.DAT"
  sed 's/^DECIMALS=.*/DECIMALS=50/' "$bin/PLSAMPLE.DAT" > "$r/DECIMALS50.DAT"
  sed 's/^DECIMALS=.*/DECIMALS=99999/' "$bin/PLSAMPLE.DAT" > "$r/DECIMALS99999.DAT"
  sed '/^FAKTOR=/d' "$bin/PLSAMPLE.DAT" > "$r/NOFAKTOR.DAT"
  sed 's/^FAKTOR=.*/FAKTOR=0,0001/' "$bin/PLSAMPLE.DAT" > "$r/FAKTORSMALL.DAT"
  sed 's/^FAKTOR=.*/FAKTOR=1000000000/' "$bin/PLSAMPLE.DAT" > "$r/FAKTORHUGE.DAT"
  for list in "$p" "$p.LNG" DEMO.VYD EMPTY.DAT GARBAGE.DAT CUT.DAT FAKTOR0.DAT FAKTORTEXT.DAT FAKTORNEG.DAT DECIMALS50.DAT \
      DECIMALS99999.DAT NOFAKTOR.DAT FAKTORSMALL.DAT FAKTORHUGE.DAT; do
    sed "s/^PRFILE=.*/PRFILE=$list/" "$bin/DEMO.VYD" > "$r/DEMO.VYD"
    cp "$r/DEMO.VYD" "$d/before"
    "$r/$p" -pu "$r/DEMO.VYD" 2> "$d/err"
    code=$?
    [ $code -eq 1 ] || { echo "$p with $list: exit $code"; rc=1; }
    cmp -s "$d/before" "$r/DEMO.VYD" || { echo "$p with $list: project changed"; rc=1; }
    grep -q "price list \"$list\" .*nothing changed" "$d/err" || { echo "$p with $list: list not named"; cat "$d/err"; rc=1; }
  done
  # The sample list itself still prices.
  cp "$bin/DEMO.VYD" "$r/DEMO.VYD"
  "$r/$p" -pu "$r/DEMO.VYD" 2> "$d/err" || { echo "$p with PLSAMPLE.DAT: exit $?"; cat "$d/err"; rc=1; }
done
exit $rc
