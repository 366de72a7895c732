#!/bin/sh
# Every dimensioning program's re-pricing run on files that are no
# project (empty, garbage, a FIFO, a device, a folder) and on projects that
# name no price list or a folder as their list: exit 1, the file named as
# what it is, no box about the program folder, nothing written.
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
  r=$d/run
  cp "$bin/$p" "$bin"/*.LNG "$bin/PLSAMPLE.DAT" "$r/" || exit 1
  mkdir "$r/LISTE.DAT" "$r/ORDNER.VYD"
  : > "$r/EMPTY.VYD"
  head -c 1048576 /dev/urandom | tr -d '[]' > "$r/GARBAGE.VYD"
  mkfifo "$r/FIFO.VYD"
  sed 's/^PRFILE=.*/PRFILE=/' "$bin/DEMO.VYD" > "$r/NOLIST.VYD"
  sed 's/^PRFILE=.*/PRFILE=LISTE.DAT/' "$bin/DEMO.VYD" > "$r/FOLDERLIST.VYD"
  for c in "EMPTY.VYD:no project file" "GARBAGE.VYD:no project file" "FIFO.VYD:is no regular file: no project file" \
           "ORDNER.VYD:is no regular file: no project file" "/dev/zero:is no regular file: no project file" \
           "NOLIST.VYD:price list \"\" names no price list" "FOLDERLIST.VYD:price list \"LISTE.DAT\" is no regular file"; do
    f=${c%%:*} why=${c#*:}
    case $f in /*) path=$f ;; *) path=$r/$f ;; esac
    [ -f "$path" ] && cp "$path" "$d/before"
    timeout 20 "$r/$p" -pu "$path" > "$d/out" 2> "$d/err" < /dev/null
    code=$?
    [ $code -eq 1 ] || { echo "$p on $f: exit $code"; cat "$d/err"; rc=1; }
    grep -qF "$why" "$d/err" || { echo "$p on $f: not named ($why)"; cat "$d/err"; rc=1; }
    if grep -q "IniRead\|75:" "$d/out" "$d/err"; then echo "$p on $f: a box about the program folder"; cat "$d/out" "$d/err"; rc=1; fi
    if [ -f "$path" ]; then cmp -s "$d/before" "$path" || { echo "$p on $f: changed"; rc=1; }; fi
  done
  # The window start calls what is no regular file so, not "not found".
  for f in "$r/FIFO.VYD" /dev/zero "$r/ORDNER.VYD"; do
    timeout 20 "$r/$p" -vy "$f" > "$d/out" 2> "$d/err" < /dev/null
    grep -qF "is no regular file: no project file" "$d/err" || { echo "$p -vy on $f: not named"; cat "$d/err"; rc=1; }
    if grep -q "not found" "$d/err"; then echo "$p -vy on $f: called not found"; rc=1; fi
  done
done
exit $rc
