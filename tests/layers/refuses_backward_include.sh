#!/usr/bin/env bash
# The layer check refuses each kind of breach in a small tree, and accepts the same tree clean.
set -uo pipefail
python=$1
check=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/model" "$tree/protocol" "$tree/links/linux" "$tree/links/posix" "$tree/links/win" \
  "$tree/ui"
echo '#pragma once' > "$tree/model/Record.h"
echo '#include "model/Record.h"' > "$tree/protocol/Frame.h"
echo '#include <unistd.h>' > "$tree/links/linux/Port.cpp"
printf '#include <winsock2.h>\n#include <Windows.h>\n' > "$tree/links/win/Port.cpp"
echo '#include <QWidget>' > "$tree/ui/Window.cpp"
mkdir -p "$tree/app" "$tree/ui/texts"
# Comments in the core may name an operator text; ui/ holds the texts themselves.
printf '%s\n' '// shows "Ошибка порта"' '/* "Выход" */ const char* kUrl = "http://x//y";' \
  > "$tree/links/Link.h"
echo 'const char* kText = "Ошибка порта";' > "$tree/ui/texts/Faults.cpp"
if ! "$python" "$check" "$tree"; then echo "a clean tree was refused"; exit 1; fi

status=0
expect_refused() {
  local file=$1 line=$2
  local saved
  saved=$(cat "$tree/$file" 2>/dev/null || true)
  echo "$line" >> "$tree/$file"
  if "$python" "$check" "$tree" >/dev/null; then echo "not refused: $file: $line"; status=1; fi
  printf '%s\n' "$saved" > "$tree/$file"
}
expect_refused model/Record.h '#include "protocol/Frame.h"'   # a record reaching up
expect_refused protocol/Frame.h '#include "links/Link.h"'     # protocol reaching into links
expect_refused protocol/Frame.h '#include <sys/socket.h>'     # POSIX outside links/linux
expect_refused model/Record.h '#include <QString>'            # Qt in the core
expect_refused protocol/Frame.h '#include "nowhere/Thing.h"'  # a folder that is no layer
expect_refused protocol/Frame.h '#include <winsock2.h>'       # Windows outside links/win
expect_refused links/linux/Port.cpp '#include <Windows.h>'    # ... in any spelling
expect_refused links/Link.h '#include <ioapiset.h>'           # an API set header
expect_refused links/win/Port.cpp '#include <sys/socket.h>'   # POSIX in the Windows back-end
expect_refused links/win/Port.cpp '#include "links/linux/Fd.h"'  # one back-end in the other
expect_refused links/posix/Port.cpp '#include <unistd.h>'   # the back-end's old folder is no back-end
expect_refused links/Link.h 'const char* kText = "Ошибка порта";'     # an operator text in a link
expect_refused app/Start.cpp 'Show("Выход"); // "x"'                  # ... in the application
expect_refused model/Record.h 'auto s = "a\"Камера"; // quoted quote'  # ... after an escaped quote
exit $status
