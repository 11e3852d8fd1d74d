#!/usr/bin/env python3
"""Sends damaged and valid traffic at the panel, reproducibly (a fixed seed).

  flood.py udp SOURCE TARGET PORT COUNT SEED [BURST]   datagrams of 0 to 1500 random bytes,
        some of them valid reply frames or frames with a first byte 0, from SOURCE to TARGET:PORT
  flood.py serial PATH COUNT SEED [BURST]              the same kind of bytes written into a
        serial line

COUNT 0 runs until the process is ended (SIGTERM). A pause of 1 ms follows every BURST sends
(64 for datagrams, 16 for serial writes unless given). Prints the number sent at the end.
"""
import random
import signal
import socket
import sys
import time

REPLY = bytes.fromhex("FF 01 00 61 12 34 A8")
ZERO_LEAD = bytes.fromhex("00 01 00 61 12 34 A8")
# Frames for device 1 only, so a relay never moves the endpoint.
SERIAL_FRAMES = [bytes.fromhex("FF 01 00 04 20 00 25"), bytes.fromhex("FF 01 00 00 00 00 01")]


def payload(rng, largest):
    pick = rng.random()
    if pick < 0.1:
        return REPLY
    if pick < 0.15:
        return ZERO_LEAD
    if pick < 0.2:
        return REPLY * rng.randint(2, 40)
    return rng.randbytes(rng.randint(0, largest))


def flood_udp(source, target, port, count, rng, burst):
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind((source, 0))
    while count == 0 or SENT[0] < count:
        try:
            sock.sendto(payload(rng, 1500), (target, port))
        except OSError as error:
            ERRORS[error.errno] = ERRORS.get(error.errno, 0) + 1
            time.sleep(0.001)  # a full buffer or a refused port: the next one goes on
        SENT[0] += 1
        if SENT[0] % burst == 0:
            time.sleep(0.001)


def flood_serial(path, count, rng, burst):
    with open(path, "wb", buffering=0) as line:
        while count == 0 or SENT[0] < count:
            chunk = rng.choice(SERIAL_FRAMES) if rng.random() < 0.5 else payload(rng, 40)
            line.write(chunk)
            SENT[0] += 1
            if SENT[0] % burst == 0:
                time.sleep(0.001)


SENT = [0]
ERRORS = {}


def main(argv):
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        if len(argv) in (7, 8) and argv[1] == "udp":
            burst = int(argv[7]) if len(argv) == 8 else 64
            flood_udp(argv[2], argv[3], int(argv[4]), int(argv[5]), random.Random(int(argv[6])),
                      burst)
        elif len(argv) in (5, 6) and argv[1] == "serial":
            burst = int(argv[5]) if len(argv) == 6 else 16
            flood_serial(argv[2], int(argv[3]), random.Random(int(argv[4])), burst)
        else:
            print(__doc__, file=sys.stderr)
            return 2
    finally:
        print("sent", SENT[0], "errors", ERRORS or "none", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
