#!/bin/bash
# The more-games panel in the running game: a static list and picture server on a free port of
# 127.0.0.1, a run with the list address set (the dock button opens the panel, the list and both
# pictures arrive without an error line, Esc closes it) and a run without one (no button).
# Usage: moregames_e2e.sh TIDELORN ASSETS WORK SCRIPTS FIXTURES
set -euo pipefail
GAME=$1 ASSETS=$2 WORK=$3 SCRIPTS=$4 FIXTURES=$5
rm -rf "$WORK"
mkdir -p "$WORK/site/pic" "$WORK/config" "$WORK/with" "$WORK/without"
cp "$FIXTURES/sun.png" "$FIXTURES/sea.png" "$WORK/site/pic/"
# Both players are past the first-play guide, whose dimmed screen would keep the dock button shut.
for d in with without; do
    "$GAME" save pack "$SCRIPTS/../fixtures/saves/past_guide_game.json" "$WORK/$d/gamedata_local.dt" >/dev/null
done
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$WORK/site" >"$WORK/site.out" 2>"$WORK/site.err" &
SITE_PID=$!
trap 'kill $SITE_PID 2>/dev/null || true; wait $SITE_PID 2>/dev/null || true' EXIT
for _ in $(seq 200); do grep -q "port" "$WORK/site.out" 2>/dev/null && break; sleep 0.05; done
PORT=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$WORK/site.out" | head -1)
[ -n "$PORT" ] || { echo "the list server did not start"; cat "$WORK/site.err"; exit 1; }
U="http://127.0.0.1:$PORT"
cat >"$WORK/site/games.json" <<JSON
{"games": [
 {"name": "Sunny Farm", "sprite": "$U/pic/sun.png", "gameId": "sun", "show": true, "useAd": false, "unlocked": false},
 {"name": "Reef Racer", "sprite": "$U/pic/sea.png", "gameId": "reef", "show": true, "useAd": true, "unlocked": false},
 {"name": "Tidelorn", "sprite": "$U/pic/sea.png", "gameId": " TIDELORN ", "show": true}
]}
JSON
export XDG_CONFIG_HOME="$WORK/config"
unset TL_MORE_GAMES_URL TL_MORE_GAMES_HIDE TL_MORE_GAMES_PORTRAIT
play() {  # DATA-DIR SCRIPT
    if ! (cd "$WORK" && "$GAME" --headless --seed 7 --assets "$ASSETS" --data-dir "$1" --script "$SCRIPTS/$2" >"$1.log" 2>&1); then
        echo "$2 in $1 failed:"; tail -20 "$1.log"; exit 1
    fi
}
TL_MORE_GAMES_URL="$U/games.json" play "$WORK/with" moregames_with_list.txt
for f in /games.json /pic/sun.png /pic/sea.png; do
    grep -q "GET $f " "$WORK/site.err" || { echo "$f was never asked for"; cat "$WORK/site.err"; exit 1; }
done
# Two entries share one picture address; the hidden one asks for nothing of its own.
[ "$(grep -c 'GET /games.json ' "$WORK/site.err")" = 1 ] || { echo "the list was asked for more than once"; exit 1; }
play "$WORK/without" moregames_without_list.txt
echo "more games end to end: ok"
