#!/usr/bin/env python3
"""A relay in front of a print server's socket that passes everything on both ways, except the
server's answer to one kind of IPP request, which it holds back for good: the client has asked,
the server has done it, and the answer never comes, as when a connection dies at that moment.

usage: ipp_relay.py LISTEN_SOCKET SERVER_SOCKET create-job|send-document|qt-attributes

qt-attributes is the request for a queue's attributes that Qt's print support makes through
libcups (cupsGetNamedDest), told from the program's own by an attribute it asks for.
"""
import os
import socket
import sys
import threading

# The operation, and bytes its request holds.
OPERATIONS = {
    "create-job": (0x0005, b""),
    "send-document": (0x0006, b""),
    "qt-attributes": (0x000B, b"printer-is-shared"),
}
# Enough of a request's body to hold its operation attributes.
LOOKED_AT = 4096


class Requests:
    """Reads the client's stream of HTTP requests and tells each one's IPP operation."""

    def __init__(self):
        self.buffer = b""
        self.state = "headers"
        self.left = 0  # of the body, or of the current chunk
        self.chunked = False
        self.body = b""  # the body's first bytes, until the operation is known

    def feed(self, data):
        """(operation, first bytes of the body) of each request whose body's start arrived."""
        self.buffer += data
        found = []
        while True:
            if self.state == "headers":
                end = self.buffer.find(b"\r\n\r\n")
                if end < 0:
                    return found
                headers = self.buffer[:end].decode("latin-1").lower()
                self.buffer = self.buffer[end + 4:]
                self.chunked = "transfer-encoding: chunked" in headers
                self.left = 0
                for line in headers.split("\r\n"):
                    if line.startswith("content-length:"):
                        self.left = int(line.split(":", 1)[1])
                self.body = b""
                self.state = "chunk-size" if self.chunked else "body"
                if not self.chunked and self.left == 0:
                    self.state = "headers"
            elif self.state == "chunk-size":
                end = self.buffer.find(b"\r\n")
                if end < 0:
                    return found
                size = int(self.buffer[:end].split(b";")[0] or b"0", 16)
                self.buffer = self.buffer[end + 2:]
                if size == 0:
                    self.state = "trailer"
                else:
                    self.left = size
                    self.state = "body"
            elif self.state == "trailer":
                end = self.buffer.find(b"\r\n")
                if end < 0:
                    return found
                self.buffer = self.buffer[end + 2:]
                if end == 0:
                    self.state = "headers"
            elif self.state == "chunk-end":
                if len(self.buffer) < 2:
                    return found
                self.buffer = self.buffer[2:]
                self.state = "chunk-size"
            else:  # body
                if not self.buffer:
                    return found
                taken = self.buffer[:self.left]
                self.buffer = self.buffer[len(taken):]
                self.left -= len(taken)
                if len(self.body) < LOOKED_AT:
                    self.body += taken[:LOOKED_AT - len(self.body)]
                    if len(self.body) == LOOKED_AT:
                        found.append(self.request())
                if self.left == 0:
                    self.state = "chunk-end" if self.chunked else "headers"
                    # The whole of a short request, or its first chunk.
                    if 4 <= len(self.body) < LOOKED_AT:
                        found.append(self.request())
                        self.body += b"\0" * LOOKED_AT


    def request(self):
        return int.from_bytes(self.body[2:4], "big"), self.body[:LOOKED_AT]


def relay(client, server_path, held):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(server_path)
    holding = threading.Event()

    def answers():
        while True:
            data = server.recv(65536)
            if not data:
                break
            if not holding.is_set():
                client.sendall(data)
        client.close()

    threading.Thread(target=answers, daemon=True).start()
    requests = Requests()
    try:
        while True:
            data = client.recv(65536)
            if not data:
                break
            operation, marker = held
            for found, body in requests.feed(data):
                if found == operation and marker in body:
                    holding.set()
            server.sendall(data)
    except OSError:
        pass
    server.close()


def main():
    listen_path, server_path, operation = sys.argv[1:4]
    held = OPERATIONS[operation]
    if os.path.exists(listen_path):
        os.unlink(listen_path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(listen_path)
    listener.listen(16)
    print("ready", flush=True)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=relay, args=(client, server_path, held), daemon=True).start()


if __name__ == "__main__":
    main()
