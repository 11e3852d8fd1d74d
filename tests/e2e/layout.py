#!/usr/bin/env python3
"""Where a control sits in its window, from the layout table the build writes.

Usage: layout.py TABLE CAPTION NAME
Prints "x y w h width height": the control's rectangle and its template's size, in dialog units.
A window or control the table does not hold is an error (non-zero, naming what it has).
"""
import json
import sys


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    table, caption, name = sys.argv[1:]
    with open(table, encoding="utf-8") as file:
        windows = json.load(file)["windows"]
    window = next((w for w in windows if w["caption"] == caption), None)
    if window is None:
        known = ", ".join(w["caption"] for w in windows)
        print(f"layout: no window captioned {caption!r} in {table} (it has: {known})",
              file=sys.stderr)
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
