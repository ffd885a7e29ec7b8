#!/usr/bin/env python3
"""A stand-in of the cross-promotion service, for trying the title screen's offer locally.

It answers GET /TrobixService.aspx with one advertised game laid out the way the game reads it:
    {"Name":"<game name>","Package":"<package>"}
The game reads that reply by byte position: the name starts at byte 10 and ends at the first
comma within bytes 10 to 46, the package follows the next colon and quote. So the name must be
at most 35 bytes with no comma, colon, quote or backslash (JSON escapes the quote and the
backslash, and the game would show the escapes), and the package must be an application id.
"""

import argparse
import http.server
import json
import re
import sys

PATH = "/TrobixService.aspx"
MAX_NAME_BYTES = 35
APPLICATION_ID = re.compile(r"[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+")


def name_problem(name):
    encoded = name.encode("utf-8")
    if not encoded:
        return "the name is empty"
    if len(encoded) > MAX_NAME_BYTES:
        return "the name is longer than %d bytes" % MAX_NAME_BYTES
    if any(c in name for c in ',:"\\') or any(ord(c) < 0x20 or ord(c) == 0x7F for c in name):
        return "the name holds a comma, colon, quote, backslash or control character"
    return None


def package_problem(package):
    if len(package) > 255 or not APPLICATION_ID.fullmatch(package):
        return "the package is not an application id (letters, digits and underscores in dot-separated parts)"
    return None


def reply_body(name, package):
    reply = {"Name": name, "Package": package}
    return json.dumps(reply, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def make_handler(body):
    class PromoHandler(http.server.BaseHTTPRequestHandler):
        server_version = "PromoStandIn/1"

        def do_GET(self):
            if self.path.split("?", 1)[0] != PATH:
                self.send_error(404, "only %s is served" % PATH)
                return
            self.send_response(200)
            self.send_header("Content-Type", "application/json; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    return PromoHandler


def main(argv):
    parser = argparse.ArgumentParser(description="Serve one cross-promotion offer on the loopback interface.")
    parser.add_argument("--port", type=int, default=8080, help="TCP port (0 picks a free one); default 8080")
    parser.add_argument("--bind", default="127.0.0.1", help="address to listen on; default 127.0.0.1")
    parser.add_argument("--name", default="Tooth Fairy Rush", help="the advertised game's name")
    parser.add_argument("--package", default="com.example.toothfairy", help="the advertised game's package")
    parser.add_argument("--print-body", action="store_true", help="print the reply body and exit")
    args = parser.parse_args(argv)

    problem = name_problem(args.name) or package_problem(args.package)
    if problem:
        print("serve.py: %s" % problem, file=sys.stderr)
        return 2
    if not 0 <= args.port <= 65535:
        print("serve.py: the port must be 0 to 65535", file=sys.stderr)
        return 2
    body = reply_body(args.name, args.package)
    if args.print_body:
        sys.stdout.buffer.write(body)
        return 0

    server = http.server.HTTPServer((args.bind, args.port), make_handler(body))
    host, port = server.server_address[:2]
    print("serving %s on http://%s:%d%s" % (body.decode("utf-8"), host, port, PATH), flush=True)
    print("play with: ./play --promo-host %s:%d" % (host, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
