#!/bin/bash
# Publishing and picking up a hot update with the real game: "tidelorn assets pack" over an edited
# picture and table, a static server on a free port of 127.0.0.1, and headless starts that download
# what changed and show it on the dock. A start killed half way through a download leaves nothing that
# counts as present.
# Usage: hotfix_e2e.sh TIDELORN ASSETS WORK SCRIPTS
set -euo pipefail
GAME=$1 ASSETS=$2 WORK=$3 SCRIPTS=$4
rm -rf "$WORK"
mkdir -p "$WORK/config/tidelorn" "$WORK/src/Image/ui" "$WORK/src/csv/0" "$WORK/site" "$WORK/one" "$WORK/two"
HOLD="$WORK/hold"
# Both players are past the first-play guide, whose dimmed screen would cover the shop button; the
# record leaves the bait to the day's reset, so the bait shown is the published table's.
for d in one two; do
    "$GAME" save pack "$SCRIPTS/../fixtures/saves/past_guide_game.json" "$WORK/$d/gamedata_local.dt" >/dev/null
done
python3 "$SCRIPTS/hotfix_server.py" "$WORK/site" "$HOLD" >"$WORK/server.out" 2>"$WORK/server.log" &
SERVER=$!
GAME_PID=
trap 'rm -f "$HOLD"; [ -n "$GAME_PID" ] && kill $GAME_PID 2>/dev/null; kill $SERVER 2>/dev/null || true; wait 2>/dev/null || true' EXIT
for _ in $(seq 200); do [ -s "$WORK/server.out" ] && break; sleep 0.05; done
PORT=$(head -1 "$WORK/server.out")
[ -n "$PORT" ] || { echo "the content server did not start"; cat "$WORK/server.log"; exit 1; }
cat >"$WORK/config/tidelorn/settings.json" <<JSON
{"apiName": "live", "urlItems": [{"apiName": "live", "apiCfg": "http://127.0.0.1:$PORT",
                                  "apiAssets": "http://127.0.0.1:$PORT"}]}
JSON
export XDG_CONFIG_HOME="$WORK/config"
unset TL_HOTFIX_API_NAME

fail() { echo "$@"; exit 1; }
# The shop button drawn in one colour: a picture everyone sees on the dock.
publish() {  # COLOUR
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"><rect width="128" height="128" fill="%s"/></svg>' "$1" \
        >"$WORK/src/Image/ui/menu_shop.svg"
    sed 's/^defBait,50/defBait,77/' "$ASSETS/csv/0/Config_0.csv" >"$WORK/src/csv/0/Config_0.csv"
    "$GAME" assets pack "$WORK/src" "$WORK/site" >"$WORK/pack.out" || fail "assets pack failed"
}
play() {  # DATA-DIR SCRIPT
    (cd "$1" && "$GAME" --headless --seed 7 --language English --assets "$ASSETS" --data-dir "$1" \
        --script "$SCRIPTS/$2" >"$1.log" 2>&1)
}
packages() { grep -c '^GET /Other/.*\.zip' "$WORK/server.log" || true; }
# The colour at the shop button's centre of a 1920x1080 screenshot, as "R G B".
pixel() {  # PNG
    python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat, w = 8, b"", 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        bpp = {2: 3, 6: 4}[colour]
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
x, y = 1821, 189
print(*rows[y][x * bpp:x * bpp + 3])
PY
}
expect_colour() {  # PNG "R G B" WHAT
    local got; got=$(pixel "$1")
    [ "$got" = "$2" ] || fail "$3: the shop button shows $got, expected $2"
}

# First start, held half way through the first package for the loading screenshot.
publish '#ff00ff'
touch "$HOLD"
play "$WORK/one" hotfix_first_start.txt &
GAME_PID=$!
for _ in $(seq 600); do [ -s "$WORK/one/loading.png" ] && break; sleep 0.05; done
rm -f "$HOLD"
wait $GAME_PID || { tail -20 "$WORK/one.log"; fail "first start failed"; }
GAME_PID=
[ -s "$WORK/one/loading.png" ] || fail "no loading screenshot"
[ "$(packages)" = 2 ] || fail "first start: $(packages) package downloads, expected 2"
grep -q 'HotFix finished.' "$WORK/one.log" || fail "first start: no 'HotFix finished.'"
expect_colour "$WORK/one/dock.png" "255 0 255" "first start"

# Second start: nothing changed, nothing downloaded.
play "$WORK/one" hotfix_start.txt || { tail -20 "$WORK/one.log"; fail "second start failed"; }
[ "$(packages)" = 2 ] || fail "second start downloaded again: $(packages)"
expect_colour "$WORK/one/dock.png" "255 0 255" "second start"

# A changed picture: only its package comes, under its new name; the old file stays.
old=$(ls "$WORK/one/HotFixAssets" | grep '^Image-')
publish '#00ff00'
play "$WORK/one" hotfix_start.txt || { tail -20 "$WORK/one.log"; fail "start after the change failed"; }
[ "$(packages)" = 3 ] || fail "after the change: $(packages) package downloads, expected 3"
[ -f "$WORK/one/HotFixAssets/$old" ] || fail "the old package file went"
[ "$(ls "$WORK/one/HotFixAssets" | grep -c '^Image-')" = 2 ] || fail "the new package was not kept"
expect_colour "$WORK/one/dock.png" "0 255 0" "after the change"

# Killed half way through the first download: nothing of it counts on the next start.
touch "$HOLD"
held=$(grep -c '^HELD' "$WORK/server.log" || true)
"$GAME" --headless --frames 100000000 --assets "$ASSETS" --data-dir "$WORK/two" >"$WORK/two-killed.log" 2>&1 &
GAME_PID=$!
for _ in $(seq 600); do [ "$(grep -c '^HELD' "$WORK/server.log")" -gt "$held" ] && break; sleep 0.05; done
[ "$(grep -c '^HELD' "$WORK/server.log")" -gt "$held" ] || fail "the killed start never began a download"
sleep 0.3
kill -9 $GAME_PID
wait $GAME_PID 2>/dev/null || true
GAME_PID=
rm -f "$HOLD"
if ls "$WORK/two/HotFixAssets" 2>/dev/null | grep -q -e '\.zip$' -e '^files\.json$'; then
    fail "a killed download left: $(ls "$WORK/two/HotFixAssets")"
fi
play "$WORK/two" hotfix_start.txt || { tail -20 "$WORK/two.log"; fail "start after the kill failed"; }
for f in "$WORK"/two/HotFixAssets/*.zip; do
    name=$(basename "$f" .zip)
    [ "${name##*-}" = "$(md5sum <"$f" | cut -d' ' -f1)" ] || fail "$f does not match its md5"
done
expect_colour "$WORK/two/dock.png" "0 255 0" "after the kill"

# A package made by hand, not by the packer, with a broken picture and a broken prefab: the start
# still reaches the dock, on the shipped copies, and the log names the package and each file.
python3 - "$WORK/site/Other" <<'PY'
import hashlib, io, json, sys, zipfile
buf = io.BytesIO()
with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("Image/ui/menu_shop.svg", "a shop button, in words")
    z.writestr("prefab/ui/MainView.json", '{"name": "MainView", broken')
data = buf.getvalue()
md5 = hashlib.md5(data).hexdigest()
open("%s/broken-%s.zip" % (sys.argv[1], md5), "wb").write(data)
manifest = {"buildTime": "2027-01-01T00:00:00Z", "count": 1, "extension": ".zip",
            "fileList": [{"name": "broken", "md5": md5, "size": len(data)}]}
open(sys.argv[1] + "/files.json", "w").write(json.dumps(manifest))
PY
mkdir -p "$WORK/three" "$WORK/plain" "$WORK/noconfig"
"$GAME" save pack "$SCRIPTS/../fixtures/saves/past_guide_game.json" "$WORK/three/gamedata_local.dt" >/dev/null
"$GAME" save pack "$SCRIPTS/../fixtures/saves/past_guide_game.json" "$WORK/plain/gamedata_local.dt" >/dev/null
play "$WORK/three" hotfix_broken_start.txt || { tail -20 "$WORK/three.log"; fail "a broken package stopped the start"; }
grep -q '资源包broken中的Image/ui/menu_shop.svg无法加载' "$WORK/three.log" || fail "no error naming the broken picture"
grep -q '资源包broken中的prefab/ui/MainView.json无法加载' "$WORK/three.log" || fail "no error naming the broken prefab"
# The shop button as a start without any update shows it.
XDG_CONFIG_HOME="$WORK/noconfig" play "$WORK/plain" hotfix_broken_start.txt || fail "the start without an update failed"
expect_colour "$WORK/three/dock.png" "$(pixel "$WORK/plain/dock.png")" "a broken package"
echo "hot update end to end: ok"
