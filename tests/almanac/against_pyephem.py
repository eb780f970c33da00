#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The almanac against an independent ephemeris: PyEphem (Debian's python3-ephem, its own
theories: VSOP87 for the planets, its lunar theory, the Hipparcos 1997 stars, IAU 1980
nutation), over instants spread from 1900 to 2100 and every body.

PyEphem's conventions are taken into account: its dates are UT with its own Delta T, so
each body is computed at the PyEphem date whose TT is the almanac's TT (the two Delta T
differ by minutes in 2100), and its hour angle is formed from PyEphem's apparent sidereal
time at the almanac's UT1; its ra and dec are apparent and referred to the equinox of date.

What is asserted, and why: PyEphem is itself good to about an arcsecond for the Sun, the
planets and the stars, and to a few arcseconds for the Moon, so the two agree far inside
the almanac's own 0.1' (Moon 0.2'), which is what is asserted: any fault that matters to a
navigator (a frame, a sign, a time scale, a wrong catalogue entry) is larger and fails it.
Hour angles (GHA, SHA) are compared on the sky, the difference times cos Dec: PyEphem's
classical apparent-place formulas in right ascension carry errors of a few tenths of an
arcsecond that sec Dec magnifies near the pole (for Polaris, up to 0.95' of hour angle,
0.7" on the sky). Semi-diameters and parallaxes are asserted to 0.05', half the printed
tenth. The largest differences found are printed."""

import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                "python"))
from ephem_reference import body_at_tt, gast_deg, moon_hp_arcmin  # noqa: E402

ARCMIN = 1.0 / 60.0

# Target accuracy (arcminutes): GHA and Dec of the Sun, planets, stars, Aries; the Moon.
LIMIT = {"default": 0.1, "MOON": 0.2}
# Semi-diameter and horizontal parallax (arcminutes): the printed tenth.
DISC_LIMIT = 0.05



def instants():
    rng = random.Random(20110113)
    fixed = ["1900-01-01T00:00:00", "1971-12-31T23:59:59", "1972-01-01T00:00:00",
             "2000-01-01T12:00:00", "2011-01-13T12:00:00", "2100-12-31T23:59:59"]
    spread = []
    for i in range(300):
        # Evenly over the two centuries, each at a random moment of its stretch.
        year = 1900 + (201 * i) // 300
        spread.append("%04d-%02d-%02dT%02d:%02d:%02d" % (
            year, rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23),
            rng.randint(0, 59), rng.randint(0, 59)))
    return fixed + spread


def run_probe(probe, when):
    text = subprocess.run([probe], input="\n".join(when) + "\n", capture_output=True,
                          text=True, check=True).stdout
    results = []
    for line in text.splitlines():
        if line.startswith("INSTANT "):
            _, iso, ut1, tt, dt = line.split()
            results.append({"iso": iso, "ut1": float(ut1), "tt": float(tt), "bodies": {}})
        else:
            name, gha, dec, sha, sd, hp = line.split("|")
            results[-1]["bodies"][name] = [float(x) for x in (gha, dec, sha, sd, hp)]
    return results


def angle_difference_min(a_deg, b_deg):
    return ((a_deg - b_deg + 180.0) % 360.0 - 180.0) * 60.0


def main():
    probe = sys.argv[1]
    worst = {}
    failures = []
    checks = [0]

    def note(body, field, diff, limit, iso):
        checks[0] += 1
        key = (body, field)
        if key not in worst or abs(diff) > abs(worst[key][0]):
            worst[key] = (diff, iso)
        if not abs(diff) <= limit:
            failures.append("%s %s %s: %+.3f' (limit %.2f')" % (iso, body, field, diff, limit))

    for result in run_probe(probe, instants()):
        iso = result["iso"]
        gast = gast_deg(result["ut1"])
        for name, (gha, dec, sha, sd, hp) in result["bodies"].items():
            limit = LIMIT.get(name, LIMIT["default"])
            if name == "ARIES":
                note("ARIES", "GHA", angle_difference_min(gha, gast), limit, iso)
                continue
            on_sky = math.cos(math.radians(dec))
            body = body_at_tt(name, result["tt"])
            ra_deg = math.degrees(body.g_ra)
            note(name, "GHA", angle_difference_min(gha, gast - ra_deg) * on_sky, limit, iso)
            note(name, "Dec", (dec - math.degrees(body.g_dec)) * 60.0, limit, iso)
            if not math.isnan(sha):
                note(name, "SHA", angle_difference_min(sha, 360.0 - ra_deg) * on_sky, limit, iso)
            if name == "SUN":
                note(name, "SD", sd - math.degrees(body.radius) * 60.0, DISC_LIMIT, iso)
                note(name, "HP", hp - 8.794 / body.earth_distance / 60.0, DISC_LIMIT, iso)
            if name == "MOON":
                hp_ref = moon_hp_arcmin(body)
                note(name, "HP", hp - hp_ref, DISC_LIMIT, iso)
                note(name, "SD", sd - math.degrees(body.radius) * 60.0, DISC_LIMIT, iso)
            if name in ("VENUS", "MARS"):
                note(name, "HP", hp - 8.794 / body.earth_distance / 60.0, DISC_LIMIT, iso)

    print("largest differences, almanac - PyEphem (arcminutes; GHA and SHA on the sky):")
    for (body, field), (diff, iso) in sorted(worst.items()):
        print("  %-16s %-4s %+8.4f'  at %s" % (body, field, diff, iso))
    print("\n".join(failures[:40]))
    print("%d passed, %d failed" % (checks[0] - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
