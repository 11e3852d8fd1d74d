#!/usr/bin/env bash
# Brings the English translation up to date with the sources: every text in tr(), translate(),
# QT_TRANSLATE_NOOP or DRAVENT_TRANSLATE_NOOP (ui/texts, no Qt there) is in i18n/dravent_en.ts;
# a new one arrives unfinished, for its English to be written in the same commit, and one gone
# from the sources leaves the file. No line numbers are kept, so merges touch only changed texts.
# Usage: update_translations.sh [TS]   (default i18n/dravent_en.ts; the test passes a copy and
#        KEEP_OBSOLETE=1 so that a text gone from the sources shows)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$top/i18n/dravent_en.ts}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
obsolete=(-no-obsolete)
[ "${KEEP_OBSOLETE:-0}" = 1 ] && obsolete=()
cd "$top"
# The folders with operator texts; main.cpp has none of its own. lupdate reads each file alone,
# so it cannot see the classes of the headers: those two notes are dropped.
"$lupdate" -silent -locations none "${obsolete[@]}" -source-language ru -target-language en \
  -tr-function-alias QT_TRANSLATE_NOOP+=DRAVENT_TRANSLATE_NOOP \
  -extensions cpp,h ui res platform/qt -ts "$ts" \
  2> >(grep -v -e "Qualifying with unknown namespace" -e "Ignoring definition of undeclared" >&2)
