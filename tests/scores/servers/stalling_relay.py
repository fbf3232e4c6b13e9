# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

"""A mail relay that answers like any other until one point of the exchange
and then says nothing more, holding the connection open:

    python3 stalling_relay.py PORT data          silent after the DATA command
    python3 stalling_relay.py PORT end_of_data   silent after the mail's end
"""
import socket
import sys
import threading

port, silent_after = int(sys.argv[1]), sys.argv[2]
held = []  # kept open, so the other side waits for an answer


def serve(connection):
    held.append(connection)
    reader = connection.makefile("rb")
    connection.sendall(b"220 stalling relay\r\n")
    in_data = False
    for line in reader:
        if in_data:
            if line == b".\r\n":
                if silent_after == "end_of_data":
                    return
                in_data = False
                connection.sendall(b"250 Ok: queued\r\n")
            continue
        command = line[:4].upper()
        if command in (b"EHLO", b"HELO"):
            connection.sendall(b"250 stalling relay\r\n")
        elif command == b"DATA":
            if silent_after == "data":
                return
            in_data = True
            connection.sendall(b"354 End data with <CR><LF>.<CR><LF>\r\n")
        elif command == b"QUIT":
            connection.sendall(b"221 Bye\r\n")
            return
        else:
            connection.sendall(b"250 Ok\r\n")


server = socket.create_server(("127.0.0.1", port))
while True:
    connection, _ = server.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
