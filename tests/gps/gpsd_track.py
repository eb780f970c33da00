#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The GPS end to end: gpsd itself (Debian's gpsd), fed by its own fake receiver (gps.fake
of Debian's python3-gps, on a pseudo-terminal) with an NMEA log made here for a known
track, read through QUILLOR's gpsd module on a test-only probe.

The tracks, each a ship steaming 045 degrees at 10 knots, one fix a second, by plane
sailing from a position at one of its seconds (the position at t seconds is the track's by
definition); the log is named after its track:
- southern-track.nmea: from 33 51.2000 S 018 25.4000 W at 2026-12-24 17:30:00 UTC, for a
  minute;
- evening-track.nmea: the evening of tests/e2e/fix_logs_from_pyephem.py's evening-under-
  way.tsv, from 19:29:00 to 19:35:59 UTC on 2026-03-15, the GPS 0.4 NM on 210 from that
  ship all the way: at HAMAL's 19:35:10, when the ship is at 36 45.0 N 014 20.0 W, the
  GPS is 0.4 NM on 210 from there.
The receiver first spends three seconds without a fix, as one does while it acquires. The
log gives each position to 0.0001', as NMEA's ddmm.mmmm does; every fix the probe reads
must be the track's at its own time within 0.0001' and be one of the track's seconds.

Two daemons are run in turn: one that reads the receiver from the start (gpsd -n), whose
fix the first reading must give once gpsd has one, and one that opens the receiver only
when a client watches (gpsd's default), which has no fix to give at the first readings and
must give the track's through the connection the probe keeps.

The same daemon (gpsd -n) also serves a test of the whole program: with-gpsd runs a command
once gpsd has a fix, with QUILLOR_GPSD naming gpsd's address and QUILLOR_GPS_TRACK a file of
the track's positions, "start" and the ISO instant of second 0 on its first line, then
"SECONDS LAT_DEG LON_DEG" for each second.

Usage: gpsd_track.py write LOG          writes the NMEA log of LOG's track
       gpsd_track.py check LOG          checks that LOG is the track's log as written
       gpsd_track.py run PROBE LOG      the end-to-end test (exit 77: skipped, no gpsd)
       gpsd_track.py with-gpsd LOG COMMAND ...
                                        COMMAND's status (77: skipped, no gpsd)"""

import calendar
import json
import math
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

COURSE_DEG = 45.0
SPEED_KN = 10.0
ACQUIRING_SECONDS = 3
TOLERANCE_MIN = 0.0001
SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this test


def sailed(lat_deg, lon_deg, course_deg, distance_nm):
    """Plane sailing on the mean latitude: the position distance_nm on course_deg."""
    dlat_deg = distance_nm * math.cos(math.radians(course_deg)) / 60.0
    departure_nm = distance_nm * math.sin(math.radians(course_deg))
    lon = lon_deg + departure_nm / math.cos(math.radians(lat_deg + dlat_deg / 2.0)) / 60.0
    return lat_deg + dlat_deg, lon


class Track:
    """A ship at 10 kn on 045 from `start` (UTC), for `seconds`, at (lat, lon) at second
    `at`."""

    def __init__(self, start, seconds, at, lat_deg, lon_deg, comment):
        self.start = calendar.timegm(start)  # seconds since 1970, UTC
        self.seconds = seconds
        self.at = at
        self.lat_deg = lat_deg
        self.lon_deg = lon_deg
        self.comment = comment

    def position_deg(self, t):
        """The latitude and longitude (degrees, north and east positive) t seconds after
        the start."""
        return sailed(self.lat_deg, self.lon_deg, COURSE_DEG, SPEED_KN * (t - self.at) / 3600.0)


EVENING_SHIP_DEG = (36.75, -(14 + 20.0 / 60.0))  # at 19:35:10, the fix of the evening
TRACKS = {
    "southern-track.nmea": Track(
        (2026, 12, 24, 17, 30, 0), 60, 0, -(33 + 51.2 / 60.0), -(18 + 25.4 / 60.0),
        "A ship at 10 kn on 045 from 33 51.2000 S 018 25.4000 W, 2026-12-24 from 17:30:00 "
        "UTC"),
    "evening-track.nmea": Track(
        (2026, 3, 15, 19, 29, 0), 420, 370, *sailed(*EVENING_SHIP_DEG, 210.0, 0.4),
        "A GPS at 10 kn on 045, 0.4 NM on 210 from 36 45.0 N 014 20.0 W at 2026-03-15 "
        "19:35:10 UTC"),
}


def track_of(log_path):
    return TRACKS[os.path.basename(log_path)]


def nmea(body):
    checksum = 0
    for c in body:
        checksum ^= ord(c)
    return "$%s*%02X\r\n" % (body, checksum)


def angle_field(value_deg, degree_digits, positive, negative):
    """NMEA's ddmm.mmmm (dddmm.mmmm) and its hemisphere, rounded to 0.0001'."""
    ten_thousandths = round(abs(value_deg) * 60.0 * 10000.0)
    degrees, minutes = divmod(ten_thousandths, 60 * 10000)
    text = "%0*d%02d.%04d" % (degree_digits, degrees, minutes // 10000, minutes % 10000)
    return text, positive if value_deg >= 0 else negative


def epoch_sentences(track, t):
    stamp = time.gmtime(track.start + t)
    hhmmss = "%02d%02d%02d.00" % (stamp.tm_hour, stamp.tm_min, stamp.tm_sec)
    ddmmyy = "%02d%02d%02d" % (stamp.tm_mday, stamp.tm_mon, stamp.tm_year % 100)
    if t < 0:  # acquiring: no position, status V, quality 0
        return [nmea("GPRMC,%s,V,,,,,,,%s,,,N" % (hhmmss, ddmmyy)),
                nmea("GPGGA,%s,,,,,0,00,99.9,,M,,M,," % hhmmss)]
    lat, lon = track.position_deg(t)
    lat_text, lat_name = angle_field(lat, 2, "N", "S")
    lon_text, lon_name = angle_field(lon, 3, "E", "W")
    position = "%s,%s,%s,%s" % (lat_text, lat_name, lon_text, lon_name)
    return [nmea("GPRMC,%s,A,%s,%.1f,%.1f,%s,,,A" % (hhmmss, position, SPEED_KN, COURSE_DEG,
                                                     ddmmyy)),
            nmea("GPGGA,%s,%s,1,08,0.9,12.0,M,30.0,M,," % (hhmmss, position))]


def log_text(track):
    lines = ["# %s: made by tests/gps/gpsd_track.py\r\n" % track.comment]
    for t in range(-ACQUIRING_SECONDS, track.seconds):
        lines.extend(epoch_sentences(track, t))
    return "".join(lines)


def check(path):
    with open(path, "rb") as log:
        if log.read() != log_text(track_of(path)).encode("ascii"):
            print("%s is not the track's log: write it anew with gpsd_track.py write" % path)
            return 1
    print("%s is the track's log" % path)
    return 0


class FakeReceiver:
    """gpsd with gps.fake's pseudo-terminal receiver: the log's sentences fed on and on,
    the acquiring seconds once, then the seconds of the track over and over."""

    def __init__(self, fake, log_path, options):
        # gps.fake names gpsd's control socket after this process, in TMPDIR, and a stale
        # one left by the daemon before would be taken for the new one's: a folder each.
        self.folder = tempfile.mkdtemp(prefix="quillor-gpsd-")
        os.environ["TMPDIR"] = self.folder
        self.session = fake.TestSession(options=options)
        self.session.spawn()
        name = self.session.gps_add(log_path, pred=lambda index, receiver: True)
        self.receiver = self.session.fakegpslist[name]
        sentences = [s for s in self.receiver.testload.sentences if s.startswith(b"$")]
        acquiring = 2 * ACQUIRING_SECONDS
        self.first, self.again = sentences[:acquiring], sentences[acquiring:]
        self.stopped = threading.Event()
        self.feeder = threading.Thread(target=self.feed, daemon=True)
        self.feeder.start()

    def feed(self):
        index = 0
        while not self.stopped.is_set():
            if index < len(self.first):
                line = self.first[index]
            else:
                line = self.again[(index - len(self.first)) % len(self.again)]
            self.receiver.write(line)
            index += 1
            time.sleep(0.02)

    def close(self):
        self.stopped.set()
        self.feeder.join()
        self.session.cleanup()
        shutil.rmtree(self.folder, ignore_errors=True)


def wait_for_a_fix(port, seconds=20.0):
    """Waits until gpsd itself has a fix to give, as a plain client of its own asks."""
    deadline = time.monotonic() + seconds
    with socket.create_connection(("127.0.0.1", port), timeout=seconds) as client:
        client.sendall(b'?WATCH={"enable":true,"json":true};?POLL;\n')
        pending = b""
        while time.monotonic() < deadline:
            client.settimeout(max(0.01, deadline - time.monotonic()))
            pending += client.recv(65536)
            *lines, pending = pending.split(b"\n")
            for line in lines:
                report = json.loads(line)
                tpvs = report.get("tpv", []) if report["class"] == "POLL" else [report]
                if any(tpv.get("class") == "TPV" and tpv.get("mode", 0) >= 2 for tpv in tpvs):
                    return
    raise RuntimeError("gpsd had no fix after %.0f s" % seconds)


def read_through_probe(probe, port, calls):
    out = subprocess.run([probe, "127.0.0.1:%d" % port, str(calls), "200"], capture_output=True,
                         text=True, check=True, timeout=60).stdout
    return out.splitlines()


def check_fixes(track, name, lines, first_is_a_fix):
    """Every fix on the track at its own time, and at least one (the first reading, when
    gpsd had one already): a list of failures."""
    failures = []
    fixes = [line.split() for line in lines if line.startswith("fix ")]
    if not fixes:
        failures.append("%s: no fix in %d readings: %s" % (name, len(lines), lines))
    elif first_is_a_fix and not lines[0].startswith("fix "):
        failures.append("%s: gpsd had a fix, and the first reading was %s" % (name, lines[0]))
    for _, utc_ms, lat, lon, mode in fixes:
        t_ms = int(utc_ms) - track.start * 1000
        if t_ms % 1000 != 0 or not 0 <= t_ms // 1000 < track.seconds:
            failures.append("%s: fix at %s ms, not one of the track's seconds" % (name, utc_ms))
            continue
        lat_deg, lon_deg = track.position_deg(t_ms // 1000)
        dlat_min = abs(float(lat) - lat_deg) * 60.0
        dlon_min = abs(float(lon) - lon_deg) * 60.0
        if dlat_min > TOLERANCE_MIN or dlon_min > TOLERANCE_MIN or mode not in ("2", "3"):
            failures.append("%s: fix %s %s %s (mode %s) at t = %d s is %.6f' and %.6f' off the "
                            "track" % (name, utc_ms, lat, lon, mode, t_ms // 1000, dlat_min,
                                       dlon_min))
    print("%s: %d fixes in %d readings (%s), all on the track" % (name, len(fixes), len(lines), "".join("F" if l.startswith("fix") else "-" for l in lines))
          if not failures else "%s: %d failures" % (name, len(failures)))
    return failures


def find_gpsd():
    """True when gpsd is installed (its folder then on PATH), else False and the reason said."""
    search = os.environ.get("PATH", "") + os.pathsep + "/usr/sbin" + os.pathsep + "/usr/local/sbin"
    if shutil.which("gpsd", path=search) is None:
        print("SKIPPED: gpsd is not installed (Debian's gpsd and python3-gps; "
              "tools/install-deps test installs them)")
        return False
    os.environ["PATH"] = search
    return True


def run(probe, log_path):
    if not find_gpsd():
        return SKIPPED
    from gps import fake  # Debian's python3-gps: a missing one is a failure, not a skip

    failures = []
    # gpsd -n reads the receiver from the start: once it has a fix, the first reading gives
    # it. gpsd alone opens the receiver only for a client: the readings before it is open
    # and fixing give nothing, and the one connection kept gives the fixes after.
    for name, options, calls in (("gpsd -n (the receiver read from the start)", "-n", 5),
                                 ("gpsd (the receiver opened for a client)", "", 15)):
        receiver = FakeReceiver(fake, log_path, options)
        try:
            if options == "-n":
                wait_for_a_fix(receiver.session.port)
            lines = read_through_probe(probe, receiver.session.port, calls)
            failures += check_fixes(track_of(log_path), name, lines,
                                    first_is_a_fix=options == "-n")
        finally:
            receiver.close()
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


def with_gpsd(log_path, command):
    if not find_gpsd():
        return SKIPPED
    from gps import fake  # Debian's python3-gps: a missing one is a failure, not a skip

    receiver = FakeReceiver(fake, log_path, "-n")
    try:
        wait_for_a_fix(receiver.session.port)
        track = track_of(log_path)
        positions = os.path.join(receiver.folder, "track.txt")
        with open(positions, "w") as out:
            out.write("start %s\n" % time.strftime("%Y-%m-%dT%H:%M:%SZ",
                                                    time.gmtime(track.start)))
            for t in range(track.seconds):
                out.write("%d %.9f %.9f\n" % ((t,) + track.position_deg(t)))
        env = dict(os.environ, QUILLOR_GPSD="127.0.0.1:%d" % receiver.session.port,
                   QUILLOR_GPS_TRACK=positions)
        return subprocess.run(command, env=env, timeout=300).returncode
    finally:
        receiver.close()


def main(argv):
    if len(argv) == 3 and argv[1] == "write":
        with open(argv[2], "wb") as log:
            log.write(log_text(track_of(argv[2])).encode("ascii"))
        return 0
    if len(argv) == 3 and argv[1] == "check":
        return check(argv[2])
    if len(argv) == 4 and argv[1] == "run":
        return run(argv[2], argv[3])
    if len(argv) >= 4 and argv[1] == "with-gpsd":
        return with_gpsd(argv[2], argv[3:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
