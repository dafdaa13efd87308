#!/usr/bin/env python3
"""Listens on a UDP port and writes each datagram to a file whole, one a line
(its line ends written as \\n), as a score board would receive them."""
import socket
import sys


def main():
    port, path = int(sys.argv[1]), sys.argv[2]
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", port))
    with open(path, "a", encoding="utf-8") as out:
        while True:
            data, _ = s.recvfrom(65536)
            text = data.decode("utf-8", "replace").replace("\r", "").replace("\n", "\\n")
            out.write(text + "\n")
            out.flush()


if __name__ == "__main__":
    main()
