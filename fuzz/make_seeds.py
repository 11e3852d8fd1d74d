#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/ (see docs/FUZZING.md
for the input formats). Run again after a format changes."""
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data.encode("latin-1") if isinstance(data, str) else data)


def group_strings():
    examples = ["3,5,7-10", "1-64", "", "0", "64", "65", "3,65,7", "7-70", "12-3", "-5", "5-",
                "1-3-5", "10-12,2-4", "123", "3, 5", "0," * 15 + "1-20"]
    for i, text in enumerate(examples):
        write("fuzz_group_string", f"example{i:02}", text)


def frame(address, command1, command2, data1, data2):
    body = bytes([address, command1, command2, data1, data2])
    return b"\xff" + body + bytes([sum(body) % 256])


def chunk(control, data):
    return bytes([control, len(data) % 256]) + data


def receive_streams():
    stop5 = frame(5, 0, 0, 0, 0)
    reply_a = frame(1, 0, 0x61, 0x12, 0x34)
    reply_a1 = frame(1, 0, 0xA1, 0x77, 0x05)
    write("fuzz_receive_buffer", "two_frames", chunk(0, stop5 + reply_a))
    write("fuzz_receive_buffer", "stray_then_frame", chunk(0, b"\x01\x02\x03") + chunk(0, stop5))
    write("fuzz_receive_buffer", "net_twenty", chunk(1, reply_a + reply_a1 + reply_a[:6]))
    write("fuzz_receive_buffer", "lost_sync", chunk(0, stop5 + reply_a[1:] + reply_a1))
    overflow = bytes(range(256)) + bytes(44)
    write("fuzz_receive_buffer", "overflow", bytes([6, len(overflow) - 256]) + overflow)


def text(name_index, value):
    return bytes([name_index, 0, len(value)]) + value.encode()


def integer(name_index, value):
    return bytes([name_index, 1]) + struct.pack(">i", value)


def default_profile(flags=b"\x00"):
    addresses = [f"192.168.0.{n}" for n in range(93, 101)]
    records = [text(0, "255.255.255.0"), integer(1, 6000)]
    records += [text(2 + i, a) for i, a in enumerate(addresses)]
    records += [text(10, "1-64")] + [text(11 + i, "") for i in range(7)]
    ints = [2400, 0, 1, 0, 1, 220, 1, 1]  # BaudRate .. Top
    records += [integer(18 + i, v) for i, v in enumerate(ints)]
    return flags + b"".join(records)


def profiles():
    write("fuzz_load_settings", "defaults", default_profile())
    window = b"\x01" + struct.pack(">ii", 40, 700)
    write("fuzz_load_settings", "defaults_with_window", default_profile(window))
    # Hue 300 (low 8 bits 44), a short address and a random name.
    extra = integer(23, 300) + text(4, "10.1") + bytes([26, 3]) + b"Odd" + bytes([0, 0])
    write("fuzz_load_settings", "defaults_hue300", default_profile() + extra)


group_strings()
receive_streams()
profiles()
