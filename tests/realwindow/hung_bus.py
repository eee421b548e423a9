#!/usr/bin/python3
"""A session bus that accepts every connection and never answers.

  hung_bus.py SOCKET LOG

Writes "accepted" to LOG for each connection and "closed" when its client
closes it; answers nothing, so a client waits on it until its own timeout.
"""
import select
import socket
import sys

path, log = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(8)
held = []


def note(what):
    with open(log, "a") as out:
        out.write(what + "\n")


while True:
    ready, _, _ = select.select([server] + held, [], [])
    for connection in ready:
        if connection is server:
            client, _ = server.accept()
            held.append(client)
            note("accepted")
        elif not connection.recv(4096):
            held.remove(connection)
            connection.close()
            note("closed")
