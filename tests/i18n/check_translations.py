#!/usr/bin/env python3
"""Fails when the English translation does not match the sources.

Runs scripts/update_translations.sh into a copy of i18n/dravent_en.ts, keeping what it would
drop, and reads the copy: a text in the sources that the .ts lacks arrives there unfinished,
a text gone from the sources shows as vanished or obsolete, and a message left unfinished or
empty in the .ts stays so. Each is named with its context.
Usage: check_translations.py SOURCE_ROOT [TS]
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

BAD_TYPES = {"unfinished": "not translated", "vanished": "gone from the sources",
             "obsolete": "gone from the sources"}


def problems(ts: pathlib.Path):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in BAD_TYPES:
                yield f"{name}: {source!r}: {BAD_TYPES[kind]}"
            elif not (translation.text or "").strip() and message.get("numerus") != "yes":
                yield f"{name}: {source!r}: empty translation"


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    ts = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else root / "i18n" / "dravent_en.ts"
    with tempfile.TemporaryDirectory() as work:
        copy = pathlib.Path(work) / ts.name
        shutil.copyfile(ts, copy)
        subprocess.run([str(root / "scripts" / "update_translations.sh"), str(copy)],
                       check=True, env={**os.environ, "KEEP_OBSOLETE": "1"})
        found = list(problems(copy))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} message(s) of {ts} need work: run scripts/update_translations.sh "
              "and write the English of each", file=sys.stderr)
        return 1
    print(f"{ts.name}: every text of the sources is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
