#!/usr/bin/env python3
"""Serves the web build's page on this machine only:
    tools/web/serve.py [--port N] [SITE]        (default: build-web/site, port 8080; 0 picks one)
Prints the address once it listens, then serves until stopped. Browsers only run the
service worker and the persistent storage on a secure origin, which 127.0.0.1 is. A file the
site keeps gzipped beside itself (<name>.gz) goes gzipped to a browser that takes it, as any
web host sends the page, so that a throttled line here costs what it costs a phone."""

import argparse
import functools
import http.server
import sys
from pathlib import Path


class Handler(http.server.SimpleHTTPRequestHandler):
    # WebAssembly compiles while it downloads only when served with its own type.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def send_head(self):
        path = Path(self.translate_path(self.path))
        packed = path.with_name(path.name + ".gz")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not packed.is_file() \
                or not path.is_file():
            return super().send_head()
        body = packed.open("rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(packed.stat().st_size))
        self.end_headers()
        return body

    def end_headers(self):
        # Every request asks again, so that a rebuilt page is what the browser gets.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="Serves the web build on 127.0.0.1")
    parser.add_argument("site", nargs="?", type=Path,
                        default=Path(__file__).resolve().parents[2] / "build-web" / "site")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not (args.site / "index.html").is_file():
        sys.exit(f"serve: no page in {args.site} (build it first: ./play.sh --web)")
    handler = functools.partial(Handler, directory=str(args.site))
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as error:
        sys.exit(f"serve: cannot listen on 127.0.0.1:{args.port}: {error.strerror} "
                 "(choose another with --port)")
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
