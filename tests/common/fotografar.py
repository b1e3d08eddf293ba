#!/usr/bin/env python3
"""Shows a page in headless chromium, in a view of 400 x 300, and saves its
picture once the pixel at (x, y) has a colour, or the last picture when the
time is up.

    fotografar.py <chromium> <address> <picture.png> <x> <y> <RRGGBB> <seconds>

Chromium's own --screenshot waits in virtual time, which runs on while work
that is off the page's thread (compiling a WebAssembly module) has not
finished, so a loaded machine gets the picture of a page still starting.
This drives the browser over its DevTools pipe and waits in real time."""

import base64
import fcntl
import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TOLERANCE = 40


def pixel(png, x, y):
    """The (r, g, b) at (x, y) of an 8-bit RGB or RGBA PNG, as chromium writes."""
    width, height, depth, kind = struct.unpack(">IIBB", png[16:26])
    if depth != 8 or kind not in (2, 6) or x >= width or y >= height:
        return None
    channels = 3 if kind == 2 else 4
    data, at = b"", 8
    while at < len(png):
        (length,) = struct.unpack(">I", png[at : at + 4])
        if png[at + 4 : at + 8] == b"IDAT":
            data += png[at + 8 : at + 8 + length]
        at += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    previous = bytearray(stride)
    for row in range(y + 1):
        start = row * (stride + 1)
        kind_of_filter = raw[start]
        line = bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind_of_filter == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                best = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + best) & 0xFF
        previous = line
    return tuple(previous[x * channels : x * channels + 3])


class Browser:
    def __init__(self, chromium, profile):
        self.commands_r, self.commands_w = os.pipe()
        self.answers_r, self.answers_w = os.pipe()
        arguments = [chromium, "--headless", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile,
                     "--remote-debugging-pipe", "about:blank"]
        # Chromium refuses to start as root with its sandbox on.
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")
        # The pipe is the browser's descriptors 3 (what it reads) and 4.
        self.process = subprocess.Popen(
            arguments, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, pass_fds=(3, 4), preexec_fn=self.give_pipe)
        os.close(self.commands_r)
        os.close(self.answers_w)
        self.pending = b""
        self.last = 0

    def give_pipe(self):
        # Moved out of the way first, so that neither lands on the other.
        reads = fcntl.fcntl(self.commands_r, fcntl.F_DUPFD, 10)
        writes = fcntl.fcntl(self.answers_w, fcntl.F_DUPFD, 10)
        os.dup2(reads, 3)
        os.dup2(writes, 4)

    def send(self, method, params=None, session=None):
        self.last += 1
        message = {"id": self.last, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.commands_w, json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self.pending:
                chunk = os.read(self.answers_r, 1 << 20)
                if not chunk:
                    raise RuntimeError("the browser ended")
                self.pending += chunk
            text, self.pending = self.pending.split(b"\0", 1)
            answer = json.loads(text)
            if answer.get("id") == self.last:
                if "error" in answer:
                    raise RuntimeError(answer["error"])
                return answer["result"]

    def close(self):
        try:
            self.send("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def main():
    chromium, address, picture, x, y, colour, seconds = sys.argv[1:8]
    x, y, seconds = int(x), int(y), float(seconds)
    wanted = tuple(int(colour[i : i + 2], 16) for i in (0, 2, 4))
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(chromium, profile)
        try:
            target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
            session = browser.send("Target.attachToTarget",
                                   {"targetId": target, "flatten": True})["sessionId"]
            browser.send("Emulation.setDeviceMetricsOverride",
                         {"width": 400, "height": 300, "deviceScaleFactor": 1, "mobile": False},
                         session)
            browser.send("Page.navigate", {"url": address}, session)
            end = time.monotonic() + seconds
            png = None
            while True:
                try:
                    png = base64.b64decode(
                        browser.send("Page.captureScreenshot", {"format": "png"}, session)["data"])
                except RuntimeError:
                    pass  # a page still being committed has no picture yet
                seen = pixel(png, x, y) if png else None
                if seen and all(abs(a - b) <= TOLERANCE for a, b in zip(seen, wanted)):
                    break
                if time.monotonic() > end:
                    break
                time.sleep(0.25)
            if png:
                with open(picture, "wb") as out:
                    out.write(png)
        finally:
            browser.close()


if __name__ == "__main__":
    main()
