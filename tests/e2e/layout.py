#!/usr/bin/env python3
"""Where a control sits in its window, from the layout table the build writes.

Usage: layout.py TABLE CAPTION NAME
Prints "x y w h width height": the control's rectangle and its template's size, in dialog units.
CAPTION is the window's caption in any of the table's languages.
Usage: layout.py TABLE --caption CAPTION LANGUAGE
Prints the caption of that window in LANGUAGE ("ru", "en").
A window or control the table does not hold is an error (non-zero, naming what it has).
"""
import json
import sys


def find_window(windows, caption, table):
    for window in windows:
        if caption == window["caption"] or caption in window.get("captions", {}).values():
            return window
    known = ", ".join(w["caption"] for w in windows)
    print(f"layout: no window captioned {caption!r} in {table} (it has: {known})",
          file=sys.stderr)
    return None


def main() -> int:
    if len(sys.argv) != 4 and not (len(sys.argv) == 5 and sys.argv[2] == "--caption"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    table = sys.argv[1]
    with open(table, encoding="utf-8") as file:
        windows = json.load(file)["windows"]
    if sys.argv[2] == "--caption":
        caption, language = sys.argv[3:]
        window = find_window(windows, caption, table)
        if window is None:
            return 1
        if language not in window["captions"]:
            print(f"layout: window {caption!r} has no caption in {language!r}", file=sys.stderr)
            return 1
        print(window["captions"][language])
        return 0
    caption, name = sys.argv[2:]
    window = find_window(windows, caption, table)
    if window is None:
        return 1
    control = next((c for c in window["controls"] if c["name"] == name), None)
    if control is None:
        known = " ".join(c["name"] for c in window["controls"])
        print(f"layout: window {caption!r} has no control {name!r} (it has: {known})",
              file=sys.stderr)
        return 1
    print(control["x"], control["y"], control["w"], control["h"], window["width"],
          window["height"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
