#!/usr/bin/env bash
# Plays through the script driver as a newcomer would, and takes pictures on the way.
# Usage: play_one_hand.sh PICTURE_FOLDER brelvan-drive --config FILE [OPTIONS]
set -euo pipefail

readonly PICTURES=$1
readonly PATIENCE_SECONDS=180
readonly BID_PANEL=screen.bottomPanel.bidPanel
readonly DEALER_LOG=screen.bottomPanel.historyPanel.panel_mc.historyText
mkdir -p "$PICTURES"
rm -f "$PICTURES"/*.png
coproc DRIVER { "${@:2}" 2>"$PICTURES/traces.txt"; }

fail() {
    echo "play_one_hand: $* (see $PICTURES/traces.txt)" >&2
    exit 1
}

# Sends a command and leaves its answer in $answer. Succeeds when the driver says so.
ask() {
    [[ -n ${DRIVER[1]:-} ]] && echo "$*" >&"${DRIVER[1]}" && read -r answer <&"${DRIVER[0]}" ||
        fail "the client has ended"
    [[ $answer == '{"ok":true'* ]]
}

send() { ask "$@" || fail "$*: $answer"; }
is_screen() { ask screen && [[ $answer == *"\"$1\"}" ]]; }
is_shown() { ask get "$1" && [[ $answer == *'"shown":true'* ]]; }

# Lets the client run until the command succeeds.
await() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        send wait 100
    done
}

tap() { await ask tap "$1"; }

# Gives portraits and animations a moment to arrive first.
picture() {
    send wait 600
    send shot "$PICTURES/$1.png"
    echo "  $1.png"
}

# Leaves in $payouts how often the dealer has paid somebody.
count_payouts() {
    send get "$DEALER_LOG"
    payouts=$(grep -o ' wins ' <<<"$answer" | wc -l) || true
}

# Stays in the hand at the least cost. Succeeds once the dealer has paid more often than that.
play_until_paid() {
    ask tap "$BID_PANEL.checkButton" || ask tap "$BID_PANEL.callButton" || ask tap "$BID_PANEL.allInButton" || true
    count_payouts
    ((payouts > $1))
}

picture 1-login
tap screen.preloader.facebookLogin
await is_screen start
picture 2-start
tap screen.playNowButton
tap screen.pokerTable.seat0.freeButton
await is_shown cashierDialog
picture 3-buy-in
tap cashierDialog.okButton
await is_shown "$BID_PANEL"
picture 4-your-turn
count_payouts
await play_until_paid "$payouts"
picture 5-end-of-hand
# A player who has lost everything is standing already, and is offered the cashier.
ask tap cashierDialog.closeButton || ask tap screen.standUpButton || true
tap screen.lobbyButton
await is_screen lobby
picture 6-lobby

# The end of its input ends the driver.
driver_pid=$DRIVER_PID
exec {DRIVER[1]}>&-
wait "$driver_pid"
