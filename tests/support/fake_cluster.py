#!/usr/bin/env python3
"""A DX cluster node of the tests: listens on a free local port, says the port
on standard output, then plays a script to the logger that connects, one
command a line, and says on standard output what it was told.

  prompt TEXT    send TEXT without a line end; say "got LINE" for the answer
  expect         say "got LINE" for the next line the logger sends
  line TEXT      send TEXT and CR LF
  bytes HEX      send the bytes written in hexadecimal
  endless N      send N bytes that are no line, without a line end
  drop           close the connection, say "dropped", and take the next one
  repeat N MS TEXT
                 send TEXT N times, one every MS milliseconds, "{n}" in it
                 replaced by the count from 1, "{k}" by a frequency of 20 m
                 in kHz that changes with it, and "{t}" by the monotonic
                 microseconds of the moment it is sent
  hold           keep the connection until the logger closes it

Each connection taken is said as "connected". At the script's end the node
keeps the connection, says "done", and answers nothing more.
"""
import socket
import sys
import time


def say(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


def read_line(connection, pending):
    while b"\n" not in pending[0]:
        chunk = connection.recv(4096)
        if not chunk:
            return None
        pending[0] += chunk
    line, _, rest = pending[0].partition(b"\n")
    pending[0] = rest
    return line.rstrip(b"\r").decode("latin-1")


def main():
    with open(sys.argv[1], encoding="latin-1") as script_file:
        script = [line.rstrip("\r\n") for line in script_file]
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    say(str(listener.getsockname()[1]))

    def accept():
        connection, _ = listener.accept()
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        say("connected")
        return connection

    connection = accept()
    pending = [b""]
    for command in script:
        word, _, rest = command.partition(" ")
        try:
            if word == "prompt":
                connection.sendall(rest.encode("latin-1"))
                say("got " + str(read_line(connection, pending)))
            elif word == "expect":
                say("got " + str(read_line(connection, pending)))
            elif word == "line":
                connection.sendall(rest.encode("latin-1") + b"\r\n")
            elif word == "bytes":
                connection.sendall(bytes.fromhex(rest))
            elif word == "endless":
                connection.sendall(b"x" * int(rest))
            elif word == "drop":
                connection.close()
                say("dropped")
                connection = accept()
                pending = [b""]
            elif word == "repeat":
                count, interval, text = rest.split(" ", 2)
                start = time.monotonic()
                for n in range(1, int(count) + 1):
                    due = start + (n - 1) * int(interval) / 1000.0
                    time.sleep(max(0.0, due - time.monotonic()))
                    now = time.monotonic_ns() // 1000
                    kilohertz = "%d.%d" % (14000 + (n * 7) % 350, n % 10)
                    sent = text.replace("{n}", str(n)).replace("{k}", kilohertz)
                    sent = sent.replace("{t}", str(now))
                    connection.sendall(sent.encode("latin-1") + b"\r\n")
            elif word == "hold":
                while connection.recv(4096):
                    pass
        except OSError as error:
            say("error " + str(error))
    say("done")
    try:
        while connection.recv(4096):
            pass
    except OSError:
        pass


if __name__ == "__main__":
    main()
