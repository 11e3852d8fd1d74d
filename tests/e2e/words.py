#!/usr/bin/env python3
"""An operator text in the panel's English, from the translation the panel is built with.

Usage: words.py TS TEXT [CONTEXT]
Prints the English of the Russian TEXT (in CONTEXT where given; otherwise the text must have one
English in every context). A text the file does not hold is an error.
"""
import sys
import xml.etree.ElementTree as ET


def main() -> int:
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    ts, text = sys.argv[1:3]
    wanted = sys.argv[3] if len(sys.argv) == 4 else None
    found = set()
    for context in ET.parse(ts).getroot().iter("context"):
        if wanted is not None and context.findtext("name") != wanted:
            continue
        for message in context.iter("message"):
            if message.findtext("source") == text:
                found.add(message.findtext("translation"))
    if len(found) != 1:
        print(f"words: {text!r} has {len(found)} translations in {ts}", file=sys.stderr)
        return 1
    print(found.pop())
    return 0


if __name__ == "__main__":
    sys.exit(main())
