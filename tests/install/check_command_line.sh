#!/usr/bin/env bash
# --help and --version of both programs answer and exit 0 with no display at all: no
# DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM. The panel without them cannot start,
# which shows the answers come before any window.
# Usage: check_command_line.sh DRAVENT DRAVENT_CAMSIM VERSION
source "$(dirname "$0")/lib.sh"
dravent=$1
camsim=$2
version=$3

headless() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_CONFIG_HOME="$work/config" "$@"
}

for flag in --help -h; do
  help=$(headless "$dravent" "$flag") || fail "dravent $flag exited with $?"
  for text in "Usage: $dravent" "--help" "--version" "Показать эту справку" \
              "Show this help" "Kelmora/$(basename "$dravent").conf"; do
    grep -qF -- "$text" <<<"$help" || fail "dravent $flag does not say '$text'"
  done
done
# A panel told to speak English answers in English alone, and leaves its profile as it was.
english=$work/english/Kelmora
mkdir -p "$english"
printf '[Interface]\nLanguage=en\n' >"$english/$(basename "$dravent").conf"
cp "$english/$(basename "$dravent").conf" "$work/english.conf"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/english" \
  "$dravent" --help) || fail "dravent --help in English exited with $?"
grep -qF "Show this help and exit." <<<"$help" || fail "the English help does not say 'Show this help'"
grep -qF "Settings: ~/.config/Kelmora/" <<<"$help" || fail "the English help names no profile"
! grep -qF "Показать" <<<"$help" || fail "the English help still speaks Russian"
cmp -s "$english/$(basename "$dravent").conf" "$work/english.conf" ||
  fail "the English help changed the profile"

for flag in --version -v; do
  answer=$(headless "$dravent" "$flag") || fail "dravent $flag exited with $?"
  [ "$answer" = "dravent $version" ] || fail "dravent $flag said '$answer'"
done
answer=$(headless "$camsim" --version) || fail "dravent-camsim --version exited with $?"
[ "$answer" = "dravent-camsim $version" ] || fail "dravent-camsim --version said '$answer'"
[ ! -e "$work/config" ] || fail "answering the command line touched the profile"

# The control: the same environment without an option leaves the panel no display.
if headless timeout 60 "$dravent" >/dev/null 2>&1; then
  fail "the panel started without a display, so the answers above prove nothing"
fi
echo "--help and --version answer without a display"
