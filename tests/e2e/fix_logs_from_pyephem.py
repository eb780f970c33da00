#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sight logs of the --fix end-to-end tests, made backwards from a known position with
an independent ephemeris (PyEphem): each star's true altitude at the ship (lying stopped, or
under way, where she was at the sight), turned into the
sextant reading by the altitude corrections inverted (the Nautical Almanac's refraction
formula R = 0.0167 deg / tan(Ha + 7.32 / (Ha + 4.32)) x 0.28 P / (T + 273) and dip
1.76' sqrt(h)), less the index correction, rounded to 0.1'.

Usage: fix_logs_from_pyephem.py write DIR   writes the logs into DIR
       fix_logs_from_pyephem.py check DIR   checks every Hs in DIR's logs against PyEphem
                                            (within the 0.05' of its rounding)"""

import math
import os
import sys

import ephem

SHIP = ("36:45:00", "-14:20:00")  # 36 45.0 N, 014 20.0 W: where the sights are made
DR = "36 52.0 N\t014 28.0 W"  # about 9 NM from the ship
HEIGHT_M = 3.0
IC_MIN = -0.4
TEMP_C = 10.0
PRESSURE_HPA = 1010.0
FIRST_LINE = "# QUILLOR sight log 1"
COLUMNS = ("utc\tbody\tlimb\ths\tic\theight_m\ttemp_c\tpressure_hpa\tdr_lat\tdr_lon\tcourse\t"
           "speed_kn\tin_fix")
# An evening round from a ship lying stopped: azimuths about 168, 36 and 273 degrees.
EVENING = [("2026-03-15 19:30:00", "SIRIUS"), ("2026-03-15 19:32:30", "DUBHE"),
           ("2026-03-15 19:35:10", "HAMAL")]
# The same evening's round of five, each star a little more than two minutes after the one
# before: the sight log's tests type the last four in one line each.
ROUND = EVENING + [("2026-03-15 19:37:40", "REGULUS"), ("2026-03-15 19:40:20", "PROCYON")]
# The same evening from a ship under way at 10 kn on 045, at 36 45.0 N 014 20.0 W at HAMAL's
# 19:35:10 and at each sight before where she was then, by plane sailing back from there:
# the evening of the GPS test (tests/gps/gpsd_track.py's evening track).
UNDER_WAY_COURSE_DEG = 45.0
UNDER_WAY_SPEED_KN = 10.0
UNDER_WAY_AT = "2026-03-15 19:35:10"
# Each log: its sights, and whether the ship is under way.
LOGS = {
    "evening-three-stars.tsv": (EVENING, False),
    "one-star.tsv": (EVENING[:1], False),
    "evening-round.tsv": (ROUND, False),
    "evening-under-way.tsv": (EVENING, True),
}


def ship_at(when, under_way):
    """The ship's latitude and longitude in degrees at `when`: at SHIP, or under way."""
    lat = math.degrees(ephem.degrees(SHIP[0]))
    lon = math.degrees(ephem.degrees(SHIP[1]))
    if not under_way:
        return lat, lon
    hours = (ephem.Date(UNDER_WAY_AT.replace("-", "/")) - ephem.Date(when.replace("-", "/"))) * 24
    distance_nm = -UNDER_WAY_SPEED_KN * hours
    dlat = distance_nm * math.cos(math.radians(UNDER_WAY_COURSE_DEG)) / 60.0
    departure_nm = distance_nm * math.sin(math.radians(UNDER_WAY_COURSE_DEG))
    return lat + dlat, lon + departure_nm / math.cos(math.radians(lat + dlat / 2.0)) / 60.0


def true_altitude_deg(when, star, under_way=False):
    ship = ephem.Observer()
    lat, lon = ship_at(when, under_way)
    ship.lat, ship.lon = math.radians(lat), math.radians(lon)
    ship.elevation = 0
    ship.pressure = 0  # airless: the true altitude
    ship.date = ephem.Date(when.replace("-", "/"))
    body = ephem.star(star.title())
    body.compute(ship)
    return math.degrees(body.alt)


def refraction_min(ha_deg):
    r0_deg = 0.0167 / math.tan(math.radians(ha_deg + 7.32 / (ha_deg + 4.32)))
    return r0_deg * 60.0 * 0.28 * PRESSURE_HPA / (TEMP_C + 273.0)


def exact_hs_min(when, star, under_way=False):
    """The sextant altitude, in minutes, that corrects to the star's true altitude."""
    ho_deg = true_altitude_deg(when, star, under_way)
    ha_deg = ho_deg
    for _ in range(20):  # Ha - R(Ha) = Ho
        ha_deg = ho_deg + refraction_min(ha_deg) / 60.0
    dip_min = 1.76 * math.sqrt(HEIGHT_M)
    return ha_deg * 60.0 + dip_min - IC_MIN


def log_text(sights, under_way):
    made = ("# Made backwards at 36 45.0 N 014 20.0 W by tests/e2e/fix_logs_from_pyephem.py"
            if not under_way else
            "# Made backwards from a ship at 10 kn on 045, at 36 45.0 N 014 20.0 W at 19:35:10, "
            "by tests/e2e/fix_logs_from_pyephem.py")
    course, speed = ("%03.0f" % UNDER_WAY_COURSE_DEG, "%.1f" % UNDER_WAY_SPEED_KN) if under_way \
        else ("000", "0.0")
    lines = [FIRST_LINE, COLUMNS, made]
    for when, star in sights:
        tenths = round(exact_hs_min(when, star, under_way) * 10.0)
        hs = "%02d %04.1f" % (tenths // 600, (tenths % 600) / 10.0)
        lines.append("\t".join([when.replace(" ", "T") + "Z", star, "-", hs, "%+.1f" % IC_MIN,
                                "%.1f" % HEIGHT_M, "%.1f" % TEMP_C, "%.1f" % PRESSURE_HPA, DR,
                                course, speed, "yes"]))
    return "\n".join(lines) + "\n"


def check(folder):
    failures = []
    for name, (sights, under_way) in LOGS.items():
        with open(os.path.join(folder, name), encoding="utf-8") as log:
            rows = [line.rstrip("\n").split("\t") for line in log if not line.startswith("#")]
        rows = rows[1:]  # the column names
        if len(rows) != len(sights):
            failures.append("%s: %d sights, not %d" % (name, len(rows), len(sights)))
            continue
        for row, (when, star) in zip(rows, sights):
            degrees, minutes = row[3].split()
            hs_min = int(degrees) * 60 + float(minutes)
            exact = exact_hs_min(when, star, under_way)
            if row[1] != star or abs(hs_min - exact) > 0.05 + 1e-9:
                failures.append("%s: %s Hs %s, PyEphem gives %.3f'" % (name, row[1], row[3], exact))
    for failure in failures:
        print(failure, file=sys.stderr)
    print("%d fixture logs checked against PyEphem" % len(LOGS))
    return 1 if failures else 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("write", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    if sys.argv[1] == "check":
        return check(sys.argv[2])
    for name, (sights, under_way) in LOGS.items():
        with open(os.path.join(sys.argv[2], name), "w", encoding="utf-8") as log:
            log.write(log_text(sights, under_way))
    return 0


if __name__ == "__main__":
    sys.exit(main())
