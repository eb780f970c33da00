#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""--fix --format=gpx as a chart plotter's software reads it: well-formed XML by xmllint,
then read back by gpsbabel (its GPX reader, written out again by its GPX writer to nine
decimals) and every position held to the JSON report's within 0.0001' of latitude and of
longitude: the computed and the plotted fix at the fix's time, the DR of each sight listed
at its time and with its name, the GPS's position at the fix's time when the sights have
one, the EP with --at, and the DR's track in the order of the sights' times. The logs: an
evening of three stars, one sight alone (no fix), a log with every kind of line whose file
name holds markup and a control character, and the evening under way with the GPS's
columns, full and empty.

Usage: gpx_through_gpsbabel.py QUILLOR SIGHT_LOG_DIR"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from format_logs import gps_log, mixed_log, run

GPX = "{http://www.topografix.com/GPX/1/1}"
TOLERANCE_MIN = 0.0001
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def near(a_deg, b_deg):
    return abs(a_deg - b_deg) * 60 <= TOLERANCE_MIN


def read_back(path, folder):
    """The waypoints (name, lat, lon, time, desc) and the track points (lat, lon, time) of a
    GPX file as gpsbabel reads it, and its metadata's name."""
    again = os.path.join(folder, "again.gpx")
    subprocess.run(["gpsbabel", "-i", "gpx", "-f", path, "-o", "gpx", "-F", again], check=True,
                   capture_output=True)
    root = ElementTree.parse(again).getroot()
    text = lambda element, tag: element.findtext(GPX + tag)
    waypoints = [(text(w, "name"), float(w.get("lat")), float(w.get("lon")), text(w, "time"),
                  text(w, "desc")) for w in root.iter(GPX + "wpt")]
    track = [(float(p.get("lat")), float(p.get("lon")), text(p, "time"))
             for p in root.iter(GPX + "trkpt")]
    return text(root.find(GPX + "metadata"), "name"), waypoints, track


def check_log(quillor, log, folder, has_fix, more=()):
    what = os.path.basename(log) + " " + " ".join(more)
    gpx, err, status = run(quillor, ["--fix", log, "--format=gpx", *more])
    report = json.loads(run(quillor, ["--fix", log, "--format=json", *more])[0])
    check(status == (0 if has_fix else 1) and (err == "") == has_fix, f"{what}: status {status}")
    path = os.path.join(folder, "fix.gpx")
    with open(path, "w", encoding="utf-8") as f:
        f.write(gpx)
    lint = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
    check(lint.returncode == 0 and lint.stderr == "", f"{what}: xmllint: {lint.stderr}")
    if lint.returncode != 0:
        return
    title, waypoints, track = read_back(path, folder)
    check(title is not None and title.startswith("QUILLOR FIX "), f"{what}: metadata {title!r}")
    expected = []
    positions = {p["name"]: p for p in report["positions"]}
    if has_fix:
        for label in ("RUNNING FIX" if report["running"] else "FIX", "PLOTTED FIX"):
            expected.append((label, positions[label]["lat_deg"], positions[label]["lon_deg"],
                             report["fix_utc"]))
        if "GPS" in positions:
            expected.append(("GPS", positions["GPS"]["lat_deg"], positions["GPS"]["lon_deg"],
                             report["fix_utc"]))
    if report["ep_utc"] is not None:
        expected.append(("EP", positions["EP"]["lat_deg"], positions["EP"]["lon_deg"],
                         report["ep_utc"]))
    for s in report["sights"]:
        expected.append((f"DR {s['number']} {s['body']}", s["dr_lat_deg"], s["dr_lon_deg"],
                         s["utc"]))
    check(len(waypoints) == len(expected), f"{what}: {len(waypoints)} waypoints, not {len(expected)}")
    for (name, lat, lon, time, _), (want_name, want_lat, want_lon, want_time) in zip(waypoints,
                                                                                 expected):
        check(name == want_name and time == want_time, f"{what}: {name} {time}, not {want_name} "
              f"{want_time}")
        check(near(lat, want_lat) and near(lon, want_lon),
              f"{what}: {name} at {lat} {lon}, not {want_lat} {want_lon}")
    # The track: the DR from sight to sight in the order of their times.
    by_time = sorted(report["sights"], key=lambda s: s["utc"])
    check(len(track) == len(by_time), f"{what}: {len(track)} track points")
    for (lat, lon, time), s in zip(track, by_time):
        check(time == s["utc"] and near(lat, s["dr_lat_deg"]) and near(lon, s["dr_lon_deg"]),
              f"{what}: track point {lat} {lon} {time} for sight {s['number']}")
    return title


def main():
    quillor, logs = sys.argv[1], sys.argv[2]
    for tool in ("gpsbabel", "xmllint"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed (run tools/install-deps test)")
            return 1
    with tempfile.TemporaryDirectory() as folder:
        check_log(quillor, os.path.join(logs, "evening-three-stars.tsv"), folder, True)
        check_log(quillor, os.path.join(logs, "one-star.tsv"), folder, False)
        mixed = mixed_log(os.path.join(logs, "evening-three-stars.tsv"), folder)
        title = check_log(quillor, mixed, folder, True)
        # The EP at a later time, on the last leg.
        check_log(quillor, mixed, folder, True, ("--at", "2026-03-16T01:30:00"))
        # The evening under way with the GPS's columns: the GPS at the fix's time a waypoint
        # of its own; with the columns empty, none.
        under_way = os.path.join(logs, "evening-under-way.tsv")
        for with_gps, gps_shown in (("SIRIUS", "DUBHE", "HAMAL"), True), ((), False):
            log = gps_log(under_way, folder, with_gps, "gps.tsv")
            report = json.loads(run(quillor, ["--fix", log, "--format=json"])[0])
            check(("GPS" in [p["name"] for p in report["positions"]]) == gps_shown,
                  f"the GPS of {with_gps} in the positions")
            check_log(quillor, log, folder, True)
        # Markup comes back as the text it was; the control character as its visible \xHH.
        check(title == "QUILLOR FIX a <log> & \\x1B.tsv", f"the hostile file's name: {title!r}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
