#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The true altitudes of the fix tests' made sights against an independent ephemeris:
PyEphem (Debian's python3-ephem). The probe prints each made sight (body, UT, the known
position, the UT1 and TT of the instant) with the altitude the tests turn into an Hs; here
the same altitude is formed from PyEphem's apparent geocentric place (at the PyEphem date
whose TT is the almanac's TT) and its apparent sidereal time at the almanac's UT1, by the
altitude formula.

What is asserted, and why: the two agree to well inside 0.1' (the almanac's own accuracy,
and what the fix's 0.15 NM allows for), so the known answers of the fix tests rest on more
than the almanac under test. The largest difference is printed."""

import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                "python"))
from ephem_reference import body_at_tt, gast_deg  # noqa: E402

LIMIT_MIN = 0.1


def altitude_deg(lat_deg, lon_deg, ut1_jd, tt_jd, name):
    gast = math.radians(gast_deg(ut1_jd))
    body = body_at_tt(name, tt_jd)
    lha = gast - body.g_ra + math.radians(lon_deg)
    lat = math.radians(lat_deg)
    dec = body.g_dec
    return math.degrees(math.asin(math.sin(lat) * math.sin(dec) +
                                  math.cos(lat) * math.cos(dec) * math.cos(lha)))


def main():
    text = subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True).stdout
    failures = []
    worst = (0.0, "")
    count = 0
    for line in text.splitlines():
        name, iso, lat, lon, ut1, tt, altitude = line.split("|")
        reference = altitude_deg(float(lat), float(lon), float(ut1), float(tt), name)
        diff = (float(altitude) - reference) * 60.0
        count += 1
        where = "%s %s at %s %s" % (name, iso, lat, lon)
        if abs(diff) > abs(worst[0]):
            worst = (diff, where)
        if not abs(diff) <= LIMIT_MIN:
            failures.append("%s: %+.3f' (limit %.1f')" % (where, diff, LIMIT_MIN))
    print("largest difference, tests - PyEphem: %+.4f' (%s)" % worst)
    print("\n".join(failures))
    print("%d made sights, %d failed" % (count, len(failures)))
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
