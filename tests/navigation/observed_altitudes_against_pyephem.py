#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The altitude corrections against an independent ephemeris: PyEphem's topocentric
altitudes (Debian's python3-ephem). Each sight is made backwards from what PyEphem sees at a
place: the body's centre at its airless topocentric altitude, the limb a semi-diameter below
or above it, the refraction formula inverted for Ha, the dip added for Hs. The probe works
the sight as the sight log does, with that place as its DR, and its Ho must be the altitude
of PyEphem's geocentric apparent place above the place's geodetic horizon, formed from its
apparent sidereal time by the altitude formula: the altitude Hc is computed for.

The sights: the Moon at Ha from 5 to 85 degrees, both limbs, at latitudes from 70 S to
70 N, bearing every way, on instants spread over 2026 and 2027, with heights of eye from 0 to
12 m; the Sun's limbs, Venus, Mars and stars beside it. Then the Moon's working page
(tests/fixtures/sightlog-moon-sight.txt, made the same way at the evening's ship of
tests/e2e/fix_logs_from_pyephem.py) is checked figure by figure.

What is asserted, and why: LIMIT_MIN, 0.02', where the reduction is to be within 0.05'.
PyEphem reduces to the topocentric place on its own Earth (axis ratio 0.996647, equatorial
radius 6378.16 km) where the almanac takes WGS 84 (0.99664719, 6378.137 km): the two move the
Moon by under a thousandth of a minute. PyEphem's Moon is 0.02' larger than the almanac's
(k = 0.2725 Earth radii), so the limb is placed with the almanac's k at PyEphem's topocentric
distance; the almanac's augmentation of the SD by sin HP sin Ha is a first-order formula,
short by up to 0.006' high in the sky. The almanac's and PyEphem's lunar distances differ by a
few kilometres, a thousandth of a minute of HP. What remains is a hundredth of a minute at
most; the parallax taken at the limb instead of the centre (up to 0.28') or the Earth's
figure left out (up to 0.2') fail it many times over. A figure printed to the tenth is held
to half a tenth more. The largest differences are printed."""

import datetime
import math
import os
import random
import re
import subprocess
import sys

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support", "python"))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import fix_logs_from_pyephem as evening  # noqa: E402  (the ship, the refraction formula)
from ephem_reference import KM_PER_AU, SOLAR_SYSTEM, body as reference_body  # noqa: E402

LIMIT_MIN = 0.02
PRINTED_MIN = 0.05  # half the printed tenth
HP_RADIUS_KM = 6378.14  # the Earth radius the almanac's HP refers to
MOON_K = 0.2725  # the Moon's radius in Earth radii, the almanac's
SUN_SD_AT_1AU_AS = 959.63  # the almanac's solar radius
MOON_LATITUDES = [0, 10, -10, 25, -25, 40, -40, 55, -55, 70, -70]
MOON_HA = [5.5, 15, 30, 45, 60, 75, 84.5]
# The Moon's declination reaches 28.5 degrees in these years, so that it stands no higher
# than 90 - |lat| + 28.5 degrees: the sights stay below that, with a margin.
MOON_HIGHEST = 90 + 26
HEIGHTS_M = [0.0, 2.5, 12.0]
FIRST_DAY = datetime.datetime(2026, 1, 1)
failures = []
checked = [0]


def check(what, value, reference, limit):
    checked[0] += 1
    if not abs(value - reference) <= limit:
        failures.append("%s: %+.4f' (limit %.3f')" % (what, value - reference, limit))
    return value - reference


def dip_min(height_m):
    return 1.76 * math.sqrt(height_m)


def seen(name, lat_deg, lon_deg, height_m, date):
    """What PyEphem sees from the place: the centre's airless topocentric altitude and
    azimuth (degrees), the topocentric semi-diameter of the almanac's disc (minutes), and the
    altitude of the geocentric apparent place above the geodetic horizon (degrees)."""
    place = ephem.Observer()
    place.lat, place.lon = str(lat_deg), str(lon_deg)
    place.elevation = height_m
    place.pressure = 0  # airless: the refraction is the almanac's formula's
    place.date = date
    body = reference_body(name)
    body.compute(place)
    distance_au = body.earth_distance if name in SOLAR_SYSTEM else 0.0
    sd_min = 0.0
    if name == "MOON":
        sd_min = math.degrees(math.asin(MOON_K * HP_RADIUS_KM / (distance_au * KM_PER_AU))) * 60
    elif name == "SUN":
        sd_min = SUN_SD_AT_1AU_AS / distance_au / 60
    lat = math.radians(lat_deg)
    lha = place.sidereal_time() - body.g_ra
    geocentric = math.asin(math.sin(lat) * math.sin(body.g_dec) +
                           math.cos(lat) * math.cos(body.g_dec) * math.cos(lha))
    return (math.degrees(body.alt), math.degrees(body.az), sd_min, math.degrees(geocentric))


def ha_for(limb_deg):
    """The apparent altitude whose refraction takes it to the limb's airless altitude."""
    ha = limb_deg
    for _ in range(30):
        ha = limb_deg + evening.refraction_min(ha) / 60
    return ha


def limb_sign(limb):
    return {"L": -1, "U": 1, "-": 0}[limb]


class Sight:
    def __init__(self, name, limb, lat_deg, lon_deg, height_m, when):
        self.name, self.limb, self.lat, self.lon, self.height = name, limb, lat_deg, lon_deg, height_m
        self.when = when
        self.date = ephem.Date(when)
        centre, self.az, self.sd_min, self.reference = seen(name, lat_deg, lon_deg, height_m,
                                                            self.date)
        self.ha = ha_for(centre + limb_sign(limb) * self.sd_min / 60)
        self.hs = self.ha + dip_min(height_m) / 60

    def probe_line(self):
        iso = self.when.strftime("%Y-%m-%dT%H:%M:%S")
        return "%s %s %s %.10f %.1f %.10f %.10f" % (self.name, iso, self.limb, self.hs,
                                                    self.height, self.lat, self.lon)

    def what(self):
        return "%s %s Ha %.1f at %+.1f %+.1f Zn %.0f (%s)" % (
            self.name, self.limb, self.ha, self.lat, self.lon, self.az, self.date)


def greenwich_hour_angle(body, date):
    greenwich = ephem.Observer()
    greenwich.lon, greenwich.lat, greenwich.elevation = "0", "0", 0
    greenwich.date = date
    body.compute(date)
    return greenwich.sidereal_time() - body.g_ra


def place_for(name, lat_deg, ha_deg, rng):
    """An instant and a longitude at which the body stands about ha_deg up at lat_deg,
    east or west of the meridian at random; None when it cannot on the instants tried."""
    for _ in range(200):
        when = FIRST_DAY + datetime.timedelta(seconds=rng.randrange(730 * 86400))
        date = ephem.Date(when)
        body = reference_body(name)
        gha = greenwich_hour_angle(body, date)
        hp = math.asin(HP_RADIUS_KM / (body.earth_distance * KM_PER_AU)) if name in SOLAR_SYSTEM else 0
        wanted = math.radians(ha_deg) + hp * math.cos(math.radians(ha_deg))
        lat = math.radians(lat_deg)
        cos_lha = ((math.sin(wanted) - math.sin(lat) * math.sin(body.g_dec)) /
                   (math.cos(lat) * math.cos(body.g_dec)))
        if abs(cos_lha) > 0.999:
            continue
        lha = math.acos(cos_lha) * rng.choice([-1, 1])
        lon = math.degrees(lha - gha)
        return when, (lon + 540.0) % 360.0 - 180.0
    return None


def sights():
    rng = random.Random(19)
    made = []
    plan = [("MOON", limb, lat, ha) for lat in MOON_LATITUDES for ha in MOON_HA for limb in "LU"
            if ha <= MOON_HIGHEST - abs(lat)]
    plan += [("SUN", "L", 50, 20), ("SUN", "U", -35, 60), ("SUN", "L", 5, 80),
             ("VENUS", "-", 30, 12), ("VENUS", "-", -50, 40), ("MARS", "-", 60, 25),
             ("MARS", "-", -15, 70), ("SIRIUS", "-", -30, 50), ("CAPELLA", "-", 45, 30)]
    for n, (name, limb, lat, ha) in enumerate(plan):
        found = place_for(name, lat, ha, rng)
        if found is None:
            failures.append("no instant puts %s %.0f up at %+.0f" % (name, ha, lat))
            continue
        when, lon = found
        made.append(Sight(name, limb, lat, lon, HEIGHTS_M[n % len(HEIGHTS_M)], when))
    return made


def run_probe(probe, lines):
    text = subprocess.run([probe], input="\n".join(lines) + "\n", capture_output=True,
                          text=True, check=True).stdout
    return [[float(x) for x in line.split("|")] for line in text.splitlines()]


ANGLE = re.compile(r"(\d+)°(\d+\.\d)'")
MINUTES = re.compile(r"([+-]) *(\d+\.\d)'$")


def fixture_values(path):
    values = {}
    with open(path, encoding="utf-8") as fixture:
        for row in fixture:
            if row.startswith("#"):
                continue
            label = row[:33].strip()
            angle = ANGLE.search(row)
            minutes = MINUTES.search(row.rstrip("\n"))
            if minutes and not angle:
                values[label] = float(minutes.group(2)) * (-1 if minutes.group(1) == "-" else 1)
            elif angle:
                values[label] = int(angle.group(1)) + float(angle.group(2)) / 60
            if row.startswith("SIGHT "):
                values["UT"] = re.search(r"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) UT", row).group(1)
    return values


def check_moon_page(path):
    """The working page of a Moon sight made backwards at the evening's ship, its DR the
    evening's (9 NM off, which moves the figure's part by a thousandth of a minute)."""
    v = fixture_values(path)
    name = os.path.basename(path)
    lat = ephem.degrees(evening.SHIP[0]) * 180 / math.pi
    lon = ephem.degrees(evening.SHIP[1]) * 180 / math.pi
    date = ephem.Date(v["UT"].replace("-", "/"))
    centre, _, sd_min, reference = seen("MOON", lat, lon, evening.HEIGHT_M, date)
    ha = ha_for(centre - sd_min / 60)
    hs = ha + (dip_min(evening.HEIGHT_M) - evening.IC_MIN) / 60
    check(name + " HS, made at the ship", v["HS"] * 60, hs * 60, PRINTED_MIN)
    # What follows is taken from the Hs as printed: the corrections barely change with it.
    shift = v["HS"] - hs
    check(name + " HA", v["HA"] * 60,
          (v["HS"] + (evening.IC_MIN - dip_min(evening.HEIGHT_M)) / 60) * 60, PRINTED_MIN)
    check(name + " refraction", -v["REFRACTION, 10 C 1010 HPA"],
          evening.refraction_min(ha + shift), PRINTED_MIN)
    check(name + " semi-diameter", v["SEMI-DIAMETER, LOWER LIMB"], sd_min,
          PRINTED_MIN + LIMIT_MIN)
    check(name + " parallax and the Earth's figure", v["PARALLAX AND EARTH'S FIGURE"],
          (reference - centre) * 60, PRINTED_MIN + LIMIT_MIN)
    check(name + " HO", v["HO"] * 60, (reference + shift) * 60, PRINTED_MIN + LIMIT_MIN)


def main():
    if len(sys.argv) != 3:
        print("usage: observed_altitudes_against_pyephem.py PROBE MOON_PAGE", file=sys.stderr)
        return 2
    made = sights()
    worst = {}
    for sight, (ho, _, _, _) in zip(made, run_probe(sys.argv[1], [s.probe_line() for s in made])):
        diff = check(sight.what(), ho * 60, sight.reference * 60, LIMIT_MIN)
        key = sight.name if sight.name in ("MOON", "SUN", "VENUS", "MARS") else "stars"
        if key not in worst or abs(diff) > abs(worst[key][0]):
            worst[key] = (diff, sight.what())
    check_moon_page(sys.argv[2])
    print("largest differences, Ho - PyEphem's geocentric altitude (arcminutes):")
    for key, (diff, what) in sorted(worst.items()):
        print("  %-6s %+.4f'  %s" % (key, diff, what))
    print("\n".join(failures))
    print("%d checked (%d sights), %d failed" % (checked[0], len(made), len(failures)))
    return 1 if failures or not made else 0


if __name__ == "__main__":
    sys.exit(main())
