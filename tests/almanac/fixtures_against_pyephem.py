#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole-text fixtures of the almanac, checked figure by figure against the independent
ephemeris (PyEphem), so that the expected texts of the unit tests do not rest on the code
under test. Every printed figure must agree with PyEphem within the almanac's tolerance
(0.1', Moon 0.2') plus the printed figure's own rounding (0.05'); hour angles are compared
on the sky (times cos Dec, see against_pyephem.py); v and d are checked against PyEphem's
hourly changes the same way, and the layout's columns are checked on every line."""

import math
import os
import re
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                "python"))
from ephem_reference import (body_at_tt, check, fail, gast_deg, moon_hp_arcmin,  # noqa: E402
                             summary)

ROUNDING = 0.05
LIMIT = {"default": 0.1 + ROUNDING, "MOON": 0.2 + ROUNDING}
DISC = 0.05 + ROUNDING
def hour_angle(field):
    d, m = field.split()
    return int(d) + float(m) / 60.0


def declination(field):
    name, d, m = field.split()
    value = int(d) + float(m) / 60.0
    return -value if name == "S" else value


def turn_min(a_deg, b_deg):
    return ((a_deg - b_deg + 180.0) % 360.0 - 180.0) * 60.0


def sky(ut1_jd, tt_jd):
    """PyEphem's apparent sidereal time at UT1 and a function computing a body at TT."""
    def body(name):
        return body_at_tt(name, tt_jd)
    return gast_deg(ut1_jd), body


def heading(line):
    m = re.match(r"QUILLOR ALMANAC  (\d{4})-(\d\d)-(\d\d)(?: (\d\d):(\d\d):(\d\d))? UTC  "
                 r"DELTA T (-?[\d.]+) S$", line)
    if not m:
        fail("heading: %r" % line)
        return None
    y, mo, d = int(m.group(1)), int(m.group(2)), int(m.group(3))
    jd0 = ephem.julian_date(ephem.Date((y, mo, d)))
    return jd0, float(m.group(7))


def check_instant_page(path):
    lines = open(path).read().splitlines()
    jd0, delta_t = heading(lines[0])
    m = re.search(r"(\d\d):(\d\d):(\d\d)", lines[0])
    ut1 = jd0 + (int(m.group(1)) * 3600 + int(m.group(2)) * 60 + int(m.group(3))) / 86400.0
    gast, body_at = sky(ut1, ut1 + delta_t / 86400.0)
    if lines[1] != "BODY            GHA         DEC          SHA          SD    HP":
        fail("column line: %r" % lines[1])
    for line in lines[2:]:
        name = line[:16].rstrip()
        gha = hour_angle(line[16:24])
        if line != line.rstrip() or line[24:28].strip():
            fail("layout: %r" % line)
        limit = LIMIT.get(name, LIMIT["default"])
        if name == "ARIES":
            check("ARIES GHA", 0, turn_min(gha, gast), limit)
            continue
        b = body_at(name)
        dec = declination(line[28:37])
        ra = math.degrees(b.g_ra)
        on_sky = math.cos(math.radians(dec))
        check(name + " GHA", 0, turn_min(gha, gast - ra) * on_sky, limit)
        check(name + " Dec", dec * 60, math.degrees(b.g_dec) * 60, limit)
        if line[41:49].strip():
            check(name + " SHA", 0, turn_min(hour_angle(line[41:49]), 360 - ra) * on_sky, limit)
        if line[53:58].strip():
            check(name + " SD", float(line[53:58]), math.degrees(b.radius) * 60, DISC)
        if line[59:64].strip():
            if name == "MOON":
                hp = moon_hp_arcmin(b)
            else:
                hp = 8.794 / b.earth_distance / 60
            check(name + " HP", float(line[59:64]), hp, DISC)


def check_day_page(path):
    lines = open(path).read().splitlines()
    jd0, delta_t = heading(lines[0])
    rows = [l for l in lines if re.match(r"\d\d  ", l)]
    if len(rows) != 24:
        fail("day page: %d hour rows" % len(rows))

    def moon_sun(hour):
        ut1 = jd0 + hour / 24.0
        gast, body_at = sky(ut1, ut1 + delta_t / 86400.0)
        moon, sun = body_at("MOON"), body_at("SUN")
        return (gast, sun, moon, (gast - math.degrees(moon.g_ra)) % 360,
                math.degrees(moon.g_dec))

    for row in rows:
        h = int(row[:2])
        gast, sun, moon, moon_gha, moon_dec = moon_sun(h)
        _, _, _, next_gha, next_dec = moon_sun(h + 1)
        check("%02d ARIES" % h, 0, turn_min(hour_angle(row[4:12]), gast), LIMIT["default"])
        sun_dec = declination(row[26:35])
        check("%02d SUN GHA" % h, 0, turn_min(hour_angle(row[16:24]),
              gast - math.degrees(sun.g_ra)) * math.cos(math.radians(sun_dec)),
              LIMIT["default"])
        check("%02d SUN Dec" % h, sun_dec * 60, math.degrees(sun.g_dec) * 60, LIMIT["default"])
        dec = declination(row[54:63])
        check("%02d MOON GHA" % h, 0, turn_min(hour_angle(row[39:47]), moon_gha)
              * math.cos(math.radians(dec)), LIMIT["MOON"])
        check("%02d MOON Dec" % h, dec * 60, moon_dec * 60, LIMIT["MOON"])
        v = ((next_gha - moon_gha) % 360) * 60 - (14 * 60 + 19.0)
        check("%02d v" % h, float(row[48:52]), v, 0.1 + ROUNDING)
        d = abs(next_dec - moon_dec) * 60
        if abs(next_dec) < abs(moon_dec):
            d = -d
        check("%02d d" % h, float(row[64:69]), d, 0.1 + ROUNDING)
        hp = moon_hp_arcmin(moon)
        check("%02d HP" % h, float(row[71:75]), hp, DISC)
    footer = lines[-1]
    m = re.match(r"AT 12 UT  SUN SD ([\d.]+)  d ([-+]?[\d.]+)    MOON SD ([\d.]+)$", footer)
    if not m:
        fail("footer: %r" % footer)
        return
    _, sun, moon, _, _ = moon_sun(12)
    _, sun13, _, _, _ = moon_sun(13)
    check("SUN SD", float(m.group(1)), math.degrees(sun.radius) * 60, DISC)
    sun_d = abs(math.degrees(sun13.g_dec - sun.g_dec)) * 60
    if abs(sun13.g_dec) < abs(sun.g_dec):
        sun_d = -sun_d
    check("SUN d", float(m.group(2)), sun_d, 0.1 + ROUNDING)
    check("MOON SD", float(m.group(3)), math.degrees(moon.radius) * 60, DISC)


def main():
    folder = sys.argv[1]
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.startswith("almanac-day-"):
            check_day_page(path)
        elif name.startswith("almanac-"):
            check_instant_page(path)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
