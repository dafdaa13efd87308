#!/usr/bin/env python3
"""A TCP relay from a local port to a server's, for the station's end-to-end
test: killed, it cuts a position off its server; started again, it lets the
position back."""
import selectors
import socket
import sys


def main():
    listen_port, target_port = int(sys.argv[1]), int(sys.argv[2])
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", listen_port))
    server.listen()
    sel = selectors.DefaultSelector()
    sel.register(server, selectors.EVENT_READ)
    peer = {}
    while True:
        for key, _ in sel.select():
            s = key.fileobj
            if s.fileno() < 0:  # closed with its peer in this round
                continue
            if s is server:
                client, _ = server.accept()
                try:
                    upstream = socket.create_connection(("127.0.0.1", target_port))
                except OSError:
                    client.close()
                    continue
                peer[client], peer[upstream] = upstream, client
                sel.register(client, selectors.EVENT_READ)
                sel.register(upstream, selectors.EVENT_READ)
                continue
            try:
                data = s.recv(65536)
            except OSError:
                data = b""
            other = peer.get(s)
            if data and other is not None:
                try:
                    other.sendall(data)
                    continue
                except OSError:
                    pass
            for end in (s, other):
                if end is None or end.fileno() < 0:
                    continue
                sel.unregister(end)
                end.close()
                peer.pop(end, None)


if __name__ == "__main__":
    main()
