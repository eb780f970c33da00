#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 95 % error ellipse of `quillor --fix`, checked by simulation: 2 000 rounds of 3 to 6
stars, each made backwards from a random position and time with an independent ephemeris
(PyEphem, Debian's python3-ephem), every altitude given a random error of sigma (normal,
independent), logged with a DR some miles off and fixed by the real program with
`--sigma`. Between 93 % and 97 % of the true positions must lie inside the ellipse the
program prints around its fix (2 000 rounds put 95 % within 0.5 % by one standard error,
so the band is four of them either side).

Usage: ellipse_coverage.py QUILLOR [ROUNDS]"""

import concurrent.futures
import math
import os
import random
import subprocess
import sys
import tempfile

import ephem

ROUNDS = 2000
LOW, HIGH = 0.93, 0.97
SIGMAS_MIN = (0.5, 1.0, 2.0)
HEIGHT_M = 3.0
IC_MIN = -0.4
TEMP_C = 10.0
PRESSURE_HPA = 1010.0
FIRST_LINE = "# QUILLOR sight log 1"
COLUMNS = ("utc\tbody\tlimb\ths\tic\theight_m\ttemp_c\tpressure_hpa\tdr_lat\tdr_lon\tcourse\t"
           "speed_kn\tin_fix")
STARS = ["ACAMAR", "ACHERNAR", "ACRUX", "ADHARA", "ALDEBARAN", "ALIOTH", "ALKAID", "ALNILAM",
         "ALPHARD", "ALPHECCA", "ALPHERATZ", "ALTAIR", "ANKAA", "ANTARES", "ARCTURUS", "ATRIA",
         "AVIOR", "BELLATRIX", "BETELGEUSE", "CANOPUS", "CAPELLA", "DENEB", "DENEBOLA",
         "DIPHDA", "DUBHE", "ELNATH", "ELTANIN", "ENIF", "FOMALHAUT", "GACRUX", "GIENAH",
         "HADAR", "HAMAL", "KAUS AUSTRALIS", "KOCHAB", "MARKAB", "MENKAR", "MENKENT",
         "MIAPLACIDUS", "MIRFAK", "NUNKI", "PEACOCK", "POLLUX", "PROCYON", "RASALHAGUE",
         "REGULUS", "RIGEL", "RIGIL KENTAURUS", "SABIK", "SCHEDAR", "SHAULA", "SIRIUS", "SPICA",
         "SUHAIL", "VEGA", "ZUBENELGENUBI"]


def refraction_min(ha_deg):
    """The refraction the program's corrections take out (the Nautical Almanac's formula)."""
    r0_deg = 0.0167 / math.tan(math.radians(ha_deg + 7.32 / (ha_deg + 4.32)))
    return r0_deg * 60.0 * 0.28 * PRESSURE_HPA / (TEMP_C + 273.0)


def hs_text(ho_deg, error_min):
    """The sextant reading that corrects to ho_deg + error, rounded to 0.1'."""
    target = ho_deg + error_min / 60.0
    ha = target
    for _ in range(20):
        ha = target + refraction_min(ha) / 60.0
    hs_min = ha * 60.0 + 1.76 * math.sqrt(HEIGHT_M) - IC_MIN
    tenths = round(hs_min * 10.0)
    return "%02d %04.1f" % (tenths // 600, (tenths % 600) / 10.0)


def angle_text(deg, width, names):
    tenths = round(abs(deg) * 600.0)
    return "%0*d %04.1f %s" % (width, tenths // 600, (tenths % 600) / 10.0,
                              names[0] if deg >= 0 else names[1])


def spread_deg(azimuths):
    """The narrowest arc modulo 180 that holds every azimuth."""
    folded = sorted(a % 180.0 for a in azimuths)
    gaps = [folded[0] + 180.0 - folded[-1]] + [b - a for a, b in zip(folded, folded[1:])]
    return 180.0 - max(gaps)


def make_round(rng):
    """A position, an instant and 3 to 6 stars between 15 and 75 degrees up that cross."""
    while True:
        lat = rng.uniform(-60.0, 60.0)
        lon = rng.uniform(-180.0, 180.0)
        when = ephem.Date("2026/1/1") + rng.uniform(0.0, 365.0)
        ship = ephem.Observer()
        ship.lat, ship.lon = str(lat), str(lon)
        ship.elevation = 0
        ship.pressure = 0  # airless: the true altitude
        ship.date = when
        up = []
        for name in STARS:
            star = ephem.star(name.title())
            star.compute(ship)
            alt = math.degrees(star.alt)
            if 15.0 <= alt <= 75.0:
                up.append((name, alt, math.degrees(star.az)))
        count = rng.randint(3, 6)
        if len(up) < count:
            continue
        chosen = rng.sample(up, count)
        if spread_deg([a for _, _, a in chosen]) >= 60.0:
            return lat, lon, when, chosen


def log_text(lat, lon, when, stars, sigma_min, rng):
    """The round as a log: the sights a minute apart, all of the instant `when` (the ship
    stopped), the DR up to 12 NM off."""
    dr_lat = lat + rng.uniform(-12.0, 12.0) / 60.0
    dr_lon = lon + rng.uniform(-12.0, 12.0) / 60.0 / math.cos(math.radians(lat))
    dr = angle_text(dr_lat, 2, "NS") + "\t" + angle_text(dr_lon, 3, "EW")
    lines = [FIRST_LINE, COLUMNS]
    for i, (name, _, _) in enumerate(stars):
        t = ephem.Date(when + i * ephem.minute)
        ship = ephem.Observer()
        ship.lat, ship.lon = str(lat), str(lon)
        ship.elevation = 0
        ship.pressure = 0
        ship.date = t
        star = ephem.star(name.title())
        star.compute(ship)
        y, mo, d, h, mi, s = t.tuple()
        utc = "%04d-%02d-%02dT%02d:%02d:%02dZ" % (y, mo, d, h, mi, int(s))
        # The sight at the whole second logged: the ephemeris at that second.
        ship.date = ephem.Date("%04d/%02d/%02d %02d:%02d:%02d" % (y, mo, d, h, mi, int(s)))
        star.compute(ship)
        hs = hs_text(math.degrees(star.alt), rng.gauss(0.0, sigma_min))
        lines.append("\t".join([utc, name, "-", hs, "%+.1f" % IC_MIN, "%.1f" % HEIGHT_M,
                                "%.1f" % TEMP_C, "%.1f" % PRESSURE_HPA, dr, "000", "0.0", "yes"]))
    return "\n".join(lines) + "\n"


def fix_and_ellipse(text):
    """The FIX line's position (signed degrees) and the ellipse (NM, NM, degrees)."""
    fix = ellipse = None
    for line in text.splitlines():
        if line.startswith("FIX "):
            w = line.split()
            lat = (int(w[1]) + float(w[2]) / 60.0) * (1 if w[3] == "N" else -1)
            lon = (int(w[4]) + float(w[5]) / 60.0) * (1 if w[6] == "E" else -1)
            fix = (lat, lon)
        if line.startswith("ELLIPSE 95%"):
            w = line.replace(",", " ").split()
            ellipse = (float(w[2]), float(w[4]), float(w[8]))
    return fix, ellipse


def inside(fix, ellipse, lat, lon):
    """Whether the true position lies in the ellipse about the fix (a local plane: the
    miles are a few)."""
    north = (lat - fix[0]) * 60.0
    east = (lon - fix[1]) * 60.0 * math.cos(math.radians(fix[0]))
    major, minor, bearing = ellipse
    b = math.radians(bearing)
    along = east * math.sin(b) + north * math.cos(b)
    across = east * math.cos(b) - north * math.sin(b)
    return (along / major) ** 2 + (across / minor) ** 2 <= 1.0


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) == 3 else ROUNDS
    rng = random.Random(23)
    held = 0
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        cases = []
        for n in range(rounds):
            lat, lon, when, stars = make_round(rng)
            sigma = SIGMAS_MIN[n % len(SIGMAS_MIN)]
            path = os.path.join(folder, "round-%d.tsv" % n)
            with open(path, "w", encoding="utf-8") as log:
                log.write(log_text(lat, lon, when, stars, sigma, rng))
            cases.append((n, path, sigma, lat, lon))

        def fixed(case):
            n, path, sigma, lat, lon = case
            run = subprocess.run([program, "--fix", path, "--sigma", "%.1f" % sigma],
                                 capture_output=True, text=True, check=False)
            fix, ellipse = fix_and_ellipse(run.stdout)
            if run.returncode != 0 or fix is None or ellipse is None:
                return "round %d: status %d, %s%s" % (n, run.returncode, run.stderr, run.stdout)
            return inside(fix, ellipse, lat, lon)

        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for result in pool.map(fixed, cases):
                if isinstance(result, str):
                    failures.append(result)
                else:
                    held += result
    share = held / float(rounds)
    print("%d rounds of 3 to 6 stars: %.1f %% of the true positions inside the 95 %% ellipse"
          % (rounds, 100.0 * share))
    for failure in failures[:10]:
        print(failure, file=sys.stderr)
    return 0 if not failures and LOW <= share <= HIGH else 1


if __name__ == "__main__":
    sys.exit(main())
