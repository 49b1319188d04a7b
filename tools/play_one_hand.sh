#!/usr/bin/env bash
# Plays through the script driver as a newcomer would, and takes pictures on the way.
# Usage: play_one_hand.sh PICTURE_FOLDER brelvan-drive --config FILE [OPTIONS]
set -euo pipefail

readonly PICTURES=$1
readonly PATIENCE_SECONDS=120
mkdir -p "$PICTURES"
rm -f "$PICTURES"/*.png
coproc DRIVER { "${@:2}"; }

fail() {
    echo "play_one_hand: $*" >&2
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

# picture NAME [MILLISECONDS]: gives pictures and animations that long to arrive.
picture() {
    send wait "${2:-500}"
    send shot "$PICTURES/$1.png"
    echo "  $1.png"
}

picture 1-login
tap screen.preloader.facebookLogin
await is_screen start
picture 2-start
