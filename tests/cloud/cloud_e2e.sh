#!/bin/bash
# Two machines, one player: tidelorn-cloud on a free port of 127.0.0.1, a settings file choosing a cloud
# channel, a first run that buys and uploads, a second run with an empty data folder that gets the
# progress back, and a third on the first machine over an older local save, which is kept aside.
# Usage: cloud_e2e.sh TIDELORN TIDELORN_CLOUD ASSETS WORK SCRIPTS SAVES
set -euo pipefail
GAME=$1 CLOUD=$2 ASSETS=$3 WORK=$4 SCRIPTS=$5 SAVES=$6
PLAYER=e2e-player-7
rm -rf "$WORK"
mkdir -p "$WORK/config/tidelorn" "$WORK/first" "$WORK/second"
printf 'e2e-sign-9\n' > "$WORK/signing.txt"
"$CLOUD" --db "$WORK/cloud.db" --port 0 --signing-text-file "$WORK/signing.txt" >"$WORK/cloud.out" 2>"$WORK/cloud.err" &
CLOUD_PID=$!
trap 'kill $CLOUD_PID 2>/dev/null || true; wait $CLOUD_PID 2>/dev/null || true' EXIT
for _ in $(seq 200); do grep -q listening "$WORK/cloud.out" 2>/dev/null && break; sleep 0.05; done
PORT=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$WORK/cloud.out")
[ -n "$PORT" ] || { echo "tidelorn-cloud did not start"; cat "$WORK/cloud.err"; exit 1; }
cat >"$WORK/config/tidelorn/settings.json" <<JSON
{"channel": "StartWechat", "cfgUrls": ["http://127.0.0.1:$PORT/config"], "signingText": "e2e-sign-9",
 "playerId": "$PLAYER"}
JSON
export XDG_CONFIG_HOME="$WORK/config"
unset TL_CHANNEL TL_CFG_URLS TL_SIGNING_TEXT TL_PLAYER_ID
play() {  # DATA-DIR SCRIPT
    if ! "$GAME" --headless --seed 7 --assets "$ASSETS" --data-dir "$1" --script "$SCRIPTS/$2" >"$1.log" 2>&1; then
        echo "$2 in $1 failed:"; tail -20 "$1.log"; exit 1
    fi
}
"$GAME" save pack "$SAVES/rich_game.json" "$WORK/first/gamedata_$PLAYER.dt"
play "$WORK/first" cloud_first_machine.txt
grep -q 'TCset ret 0' "$WORK/cloud.err" || { echo "nothing was uploaded"; cat "$WORK/cloud.err"; exit 1; }
play "$WORK/second" cloud_second_machine.txt
"$GAME" save pack "$SAVES/rich_game.json" "$WORK/first/gamedata_$PLAYER.dt"
play "$WORK/first" cloud_second_machine.txt
ls "$WORK/first" | grep -q "^gamedata_$PLAYER.dt.replaced-" || { echo "the older local save was not kept"; ls "$WORK/first"; exit 1; }
if grep -q 'e2e-sign-9' "$WORK"/first.log "$WORK"/second.log "$WORK/cloud.err" "$WORK/cloud.out"; then
    echo "the signing text appears in a log"; exit 1
fi
echo "cloud end to end: ok"
