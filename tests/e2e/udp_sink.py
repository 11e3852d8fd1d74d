#!/usr/bin/env python3
"""Prints every UDP datagram that arrives on ADDR:PORT as one line: its length, then its bytes."""
import socket
import sys

addr, port = sys.argv[1], int(sys.argv[2])
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind((addr, port))
print(f"sink: {addr}:{port}", flush=True)
while True:
    data, _ = sock.recvfrom(65536)
    print(len(data), data.hex(" ").upper(), flush=True)
