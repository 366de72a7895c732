#!/usr/bin/env python3
"""A small web server for the transfer tests, and a forward proxy.

  server.py origin ROOT [--tls CERT KEY]
  server.py proxy USER PASSWORD

Listens on 127.0.0.1 at a free port and prints the port as the first line
of its output. The origin serves the files of ROOT and a few answers of
its own:

  /echo-headers       the request's header lines as the body
  /status/CODE        that status with a small HTML page
  /truncated          declares 5000 bytes, sends 1000 and closes
  /nolength/N         N bytes without a declared length (ended by close)
  /chunked-broken     a chunked body that breaks off after its first chunk
  /flaky/NAME         the first time as /chunked-broken, then 3000 bytes
                      without a declared length
  /trickle/N[/...]    declares N bytes and sends one every tenth of a second
  /huge[/...]         declares 3 GB and sends as fast as it is taken, until
                      the client goes (at most 256 MB)

A file of ROOT beside which NAME.trickle exists is sent a byte every tenth
of a second.

The proxy asks for Basic authentication with USER and PASSWORD (407 with a
realm, also to CONNECT), then forwards GET requests without the
Proxy-Authorization header and tunnels CONNECT.
"""
import base64
import http.client
import http.server
import os
import select
import socket
import socketserver
import ssl
import sys
import time
import urllib.parse


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class Origin(http.server.BaseHTTPRequestHandler):
    root = "."
    seen = set()

    def log_message(self, *args):
        pass

    def send_body(self, code, body, ctype="application/octet-stream", length=True):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        if length:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/echo-headers":
            self.send_body(200, str(self.headers).encode("latin-1"), "text/plain")
        elif path.startswith("/status/"):
            code = int(path.split("/")[2])
            self.send_body(code, b"<html><body>Status %d</body></html>" % code, "text/html")
        elif path == "/truncated":
            self.send_response(200)
            self.send_header("Content-Length", "5000")
            self.end_headers()
            self.wfile.write(b"t" * 1000)
            self.wfile.flush()
            self.close_connection = True
        elif path.startswith("/nolength/"):
            n = int(path.split("/")[2])
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            block = b"n" * 65536
            while n > 0:
                self.wfile.write(block[: min(n, len(block))])
                n -= len(block)
            self.close_connection = True
        elif path.startswith("/trickle/"):
            n = int(path.split("/")[2])
            self.send_response(200)
            self.send_header("Content-Length", str(n))
            self.end_headers()
            self.wfile.flush()
            try:
                for _ in range(n):
                    self.wfile.write(b"t")
                    self.wfile.flush()
                    time.sleep(0.1)
            except OSError:
                pass
            self.close_connection = True
        elif path == "/huge" or path.startswith("/huge/"):
            self.send_response(200)
            self.send_header("Content-Length", "3000000000")
            self.end_headers()
            block = b"h" * 65536
            try:
                for _ in range(4096):
                    self.wfile.write(block)
            except OSError:
                pass
            self.close_connection = True
        elif path.startswith("/flaky/") and path in Origin.seen:
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(b"f" * 3000)
            self.close_connection = True
        elif path == "/chunked-broken" or path.startswith("/flaky/"):
            Origin.seen.add(path)
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            self.wfile.write(b"400\r\n" + b"c" * 1024 + b"\r\n")
            self.wfile.flush()
            self.close_connection = True
        else:
            rel = urllib.parse.unquote(path).lstrip("/")
            full = os.path.realpath(os.path.join(self.root, rel))
            if not full.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(full):
                self.send_body(404, b"<html><body>Not Found</body></html>", "text/html")
                return
            with open(full, "rb") as f:
                body = f.read()
            if not os.path.exists(full + ".trickle"):
                self.send_body(200, body)
                return
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.flush()
            try:
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(0.1)
            except OSError:
                pass
            self.close_connection = True


class Proxy(http.server.BaseHTTPRequestHandler):
    expected = ""

    def log_message(self, *args):
        pass

    def authorised(self):
        if self.headers.get("Proxy-Authorization", "") == self.expected:
            return True
        body = b"<html><body>Proxy authentication required</body></html>"
        self.send_response(407)
        self.send_header("Proxy-Authenticate", 'Basic realm="Suite Test Proxy"')
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        return False

    def do_GET(self):
        if not self.authorised():
            return
        url = urllib.parse.urlsplit(self.path)
        conn = http.client.HTTPConnection(url.hostname, url.port or 80, timeout=30)
        headers = {k: v for k, v in self.headers.items()
                   if k.lower() not in ("proxy-authorization", "proxy-connection", "connection")}
        target = url.path + ("?" + url.query if url.query else "")
        conn.request("GET", target, headers=headers)
        answer = conn.getresponse()
        self.send_response(answer.status, answer.reason)
        for k, v in answer.getheaders():
            if k.lower() not in ("content-length", "transfer-encoding", "connection"):
                self.send_header(k, v)
        if answer.getheader("Content-Length") is not None:
            body = answer.read()
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        # A body without length is passed on in chunks as it comes; when
        # the server's breaks off, so does the one passed on.
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        while True:
            try:
                data = answer.read1(65536)
            except http.client.IncompleteRead as e:
                if e.partial:
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(e.partial), e.partial))
                self.close_connection = True
                return
            if not data:
                break
            self.wfile.write(b"%x\r\n%s\r\n" % (len(data), data))
        self.wfile.write(b"0\r\n\r\n")

    def do_CONNECT(self):
        if not self.authorised():
            return
        host, port = self.path.rsplit(":", 1)
        upstream = socket.create_connection((host, int(port)), timeout=30)
        self.send_response(200, "Connection established")
        self.end_headers()
        self.wfile.flush()
        client = self.connection
        sockets = [client, upstream]
        while True:
            ready, _, _ = select.select(sockets, [], [], 30)
            if not ready:
                break
            for s in ready:
                data = s.recv(65536)
                if not data:
                    upstream.close()
                    self.close_connection = True
                    return
                (upstream if s is client else client).sendall(data)


def main():
    mode = sys.argv[1]
    if mode == "origin":
        Origin.root = sys.argv[2]
        server = Server(("127.0.0.1", 0), Origin)
        if len(sys.argv) > 3 and sys.argv[3] == "--tls":
            ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            ctx.load_cert_chain(sys.argv[4], sys.argv[5])
            server.socket = ctx.wrap_socket(server.socket, server_side=True)
    else:
        Proxy.expected = "Basic " + base64.b64encode(
            (sys.argv[2] + ":" + sys.argv[3]).encode("cp1252")).decode("ascii")
        server = Server(("127.0.0.1", 0), Proxy)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
