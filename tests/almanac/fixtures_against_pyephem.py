#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole-text fixtures of the almanac, checked figure by figure against the independent
ephemeris (PyEphem), so that the expected texts of the unit tests do not rest on the code
under test. Every printed figure must agree with PyEphem within the almanac's tolerance
(0.1', Moon 0.2') plus the printed figure's own rounding (0.05'); hour angles are compared
on the sky (times cos Dec, see against_pyephem.py); v and d are checked against PyEphem's
hourly changes the same way, and the layout's columns are checked on every line.

The whole daily page (almanac-daily-page-*.txt) has the page of the Sun and the Moon at its
head, checked as above, then: Aries and the planets hour by hour and each planet's v and d
over the day; the planets' SHA at 12h and their meridian passages; the stars' SHA and Dec at
12h; the Sun's equation of time at 0h and 12h (to the second, within 1.5 s) and its
meridian passage; the Moon's upper and lower meridian passages, age (within 0.1 day) and
lit percentage (within 1); and the table of the twilights, sunrise, sunset, moonrise and
moonset on the Greenwich meridian at 31 latitudes. Every time is within 1 minute of
PyEphem's (set to the printed almanac's conventions: no refraction of its own, the horizon
at -34' with the upper limb, -6 and -12 degrees with the centre), an uncertain one ("?")
within 10; a time past 24:00 is the next day's event; a mark is checked against PyEphem
finding no such event that day, the body (or the Sun against the twilight's altitude)
staying above ("****", "////") or below ("----") it at noon and midnight."""

import math
import os
import re
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                "python"))
from ephem_reference import (SOLAR_SYSTEM, body_at_tt, check, count, fail,  # noqa: E402
                             gast_deg, moon_hp_arcmin, summary)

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
    # UT1 before 1972; PREDICTED past the leap-second table.
    m = re.match(r"QUILLOR ALMANAC  (\d{4})-(\d\d)-(\d\d)(?: (\d\d):(\d\d):(\d\d))? UT[C1]  "
                 r"DELTA T (-?[\d.]+) S(?:  PREDICTED)?$", line)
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
    check_day_page_lines(open(path).read().splitlines())


def check_day_page_lines(lines):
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


TIME_LIMIT_H = 1.0 / 60
UNCERTAIN_LIMIT_H = 10.0 / 60
PLANETS = ("VENUS", "MARS", "JUPITER", "SATURN")


def clock(text):
    """'09:34' or '24:41' -> hours from 0h of the date."""
    h, m = text.rstrip("?").split(":")
    return int(h) + int(m) / 60.0


def check_daily_page(path):
    lines = open(path).read().splitlines()
    for n, line in enumerate(lines, 1):
        if len(line) > 80 or line != line.rstrip():
            fail("%s:%d: wider than 80 columns or trailing blanks" % (path, n))
    end = next(i for i, l in enumerate(lines) if l.startswith("AT 12 UT  SUN SD"))
    check_day_page_lines(lines[:end + 1])
    jd0, delta_t = heading(lines[0])
    rest = lines[end + 1:]
    y, mo, d = (int(x) for x in re.match(r"QUILLOR ALMANAC  (\d+)-(\d+)-(\d+)", lines[0]).groups())
    day0 = ephem.Date((y, mo, d))

    def at(hour):
        ut1 = jd0 + hour / 24.0
        return sky(ut1, ut1 + delta_t / 86400.0)

    # Aries and the planets, hour by hour, in their two tables.
    tables = [i for i, l in enumerate(rest) if l.startswith("UT  GHA")]
    layouts = [[("ARIES", 4, None), ("VENUS", 16, 26), ("MARS", 39, 49)],
               [("JUPITER", 4, 14), ("SATURN", 27, 37)]]
    if len(tables) != 2:
        fail("planet tables: %d" % len(tables))
        return
    hours = {h: at(h) for h in range(25)}
    for t, layout in zip(tables, layouts):
        for h in range(24):
            row = rest[t + 1 + h]
            if int(row[:2]) != h:
                fail("planet table row %r" % row)
            gast, body_at = hours[h]
            for name, g, dcol in layout:
                gha = hour_angle(row[g:g + 8])
                if name == "ARIES":
                    check("%02d ARIES" % h, 0, turn_min(gha, gast), LIMIT["default"])
                    continue
                b = body_at(name)
                dec = declination(row[dcol:dcol + 9])
                check("%02d %s GHA" % (h, name), 0, turn_min(gha, gast - math.degrees(b.g_ra))
                      * math.cos(math.radians(dec)), LIMIT["default"])
                check("%02d %s Dec" % (h, name), dec * 60, math.degrees(b.g_dec) * 60,
                      LIMIT["default"])
        changes = rest[t + 25]
        for name, g, dcol in layout:
            if name == "ARIES":
                continue
            m_v = re.match(r"v ([-+]?[\d.]+)", changes[g:])
            m_d = re.match(r"d ([-+]?[\d.]+)", changes[dcol:])
            g0, b0 = hours[0][0], hours[0][1](name)
            g24, b24 = hours[24][0], hours[24][1](name)
            v = turn_min(g24 - math.degrees(b24.g_ra), g0 - math.degrees(b0.g_ra)) / 24.0
            dd = abs(math.degrees(b24.g_dec - b0.g_dec)) * 60 / 24.0
            if abs(b24.g_dec) < abs(b0.g_dec):
                dd = -dd
            check(name + " v", float(m_v.group(1)), v, 0.02 + ROUNDING)
            check(name + " d", float(m_d.group(1)), dd, 0.02 + ROUNDING)

    def passages(name, lat, upper):
        o = ephem.Observer()
        o.lat, o.lon, o.elevation, o.pressure = str(lat), "0", 0, 0
        o.date = day0
        finder = o.next_transit if upper else o.next_antitransit
        when = finder(SOLAR_SYSTEM[name]())
        return (when - day0) * 24.0

    # The planets' SHA and meridian passage.
    i = rest.index("PLANETS AT 12 UT SHA       MER PASS")
    gast, body_at = hours[12]
    for k, name in enumerate(PLANETS):
        row = rest[i + 1 + k]
        if not row.startswith(name):
            fail("planets' row %r" % row)
        b = body_at(name)
        on_sky = math.cos(b.g_dec)
        check(name + " SHA", 0, turn_min(hour_angle(row[17:25]), 360 - math.degrees(b.g_ra))
              * on_sky, LIMIT["default"])
        check(name + " mer pass (h)", clock(row[27:32]), passages(name, 0, True), TIME_LIMIT_H)

    # The stars at 12h, in two columns.
    i = rest.index("STARS AT 12 UT")
    seen = 0
    for row in rest[i + 2:i + 2 + 29]:
        for at_col in (0, 39):
            part = row[at_col:at_col + 36]
            if not part.strip():
                continue
            name = part[:16].rstrip()
            b = body_at(name)
            dec = declination(part[26:35])
            on_sky = math.cos(math.radians(dec))
            check(name + " SHA", 0, turn_min(hour_angle(part[16:24]), 360 - math.degrees(b.g_ra))
                  * on_sky, LIMIT["default"])
            check(name + " Dec", dec * 60, math.degrees(b.g_dec) * 60, LIMIT["default"])
            seen += 1
    if seen != 58:
        fail("stars: %d, not 58" % seen)

    # The Sun's equation of time and meridian passage; the Moon's passages, age and phase.
    sun_line = next(l for l in rest if l.startswith("SUN   EQUATION OF TIME"))
    m = re.match(r"SUN   EQUATION OF TIME  00h ([-+]\d\d) (\d\d)  12h ([-+]\d\d) (\d\d)  "
                 r"MER PASS (\d\d:\d\d)$", sun_line)
    for hour, mm, ss in ((0, m.group(1), m.group(2)), (12, m.group(3), m.group(4))):
        gast, body_at = hours[hour]
        gha = gast - math.degrees(body_at("SUN").g_ra)
        eot_s = ((gha - 15 * (hour - 12) + 180) % 360 - 180) * 240
        printed = (abs(int(mm)) * 60 + int(ss)) * (-1 if mm.startswith("-") else 1)
        check("equation of time at %02dh (s)" % hour, printed, eot_s, 1.5)
    check("SUN mer pass (h)", clock(m.group(5)), passages("SUN", 0, True), TIME_LIMIT_H)
    moon_line = next(l for l in rest if l.startswith("MOON  MER PASS"))
    m = re.match(r"MOON  MER PASS UPPER (\d\d:\d\d)  LOWER (\d\d:\d\d)  AGE ([\d.]+) DAYS  "
                 r"(\d+)% AT 12 UT$", moon_line)
    check("MOON upper mer pass (h)", clock(m.group(1)), passages("MOON", 0, True), TIME_LIMIT_H)
    check("MOON lower mer pass (h)", clock(m.group(2)), passages("MOON", 0, False), TIME_LIMIT_H)
    noon = ephem.Date(day0 + 0.5)
    check("MOON age", float(m.group(3)), noon - ephem.previous_new_moon(noon), 0.1 + ROUNDING)
    check("MOON lit %", float(m.group(4)), ephem.Moon(noon).moon_phase * 100, 1.0)

    # The events at the printed latitudes.
    i = next(k for k, l in enumerate(rest) if l.startswith("LAT    NAUT"))
    columns = [("SUN", "-12", True, True), ("SUN", "-6", True, True), ("SUN", "-0:34", False, True),
               ("SUN", "-0:34", False, False), ("SUN", "-6", True, False),
               ("SUN", "-12", True, False), ("MOON", "-0:34", False, True),
               ("MOON", "-0:34", False, False)]
    rows = 0
    for row in rest[i + 1:]:
        m = re.match(r"(\d+)( [NS])?$", row[:5].strip())
        if not m:
            break
        rows += 1
        lat = int(m.group(1)) * (-1 if m.group(2) == " S" else 1)
        for k, (name, horizon, centre, rising) in enumerate(columns):
            printed = row[7 + 7 * k:13 + 7 * k].strip()
            label = "%s %s column %d" % (row[:5].strip(), name, k + 1)
            o = ephem.Observer()
            o.lat, o.lon, o.elevation, o.pressure = str(lat), "0", 0, 0
            o.horizon = horizon
            o.date = day0
            finder = o.next_rising if rising else o.next_setting
            try:
                when = (finder(SOLAR_SYSTEM[name](), use_center=centre) - day0) * 24.0
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                when = None
            count()
            if ":" in printed:
                limit = UNCERTAIN_LIMIT_H if printed.endswith("?") else TIME_LIMIT_H
                if when is None or abs(clock(printed) - when) > limit:
                    fail("%s: printed %s, PyEphem %s" % (label, printed, when))
                continue
            if when is not None and when < 24 and not printed.endswith("?"):
                fail("%s: printed %r, PyEphem has %.3f h" % (label, printed, when))
            # A mark: the body above or below the event's altitude at 0h and 12h.
            threshold = float(horizon.split(":")[0]) - (34 / 60.0 if ":" in horizon else 0)
            for hour in (0, 12):
                o.date = ephem.Date(day0 + hour / 24.0)
                b = SOLAR_SYSTEM[name](o)
                alt = math.degrees(b.alt) + (0 if centre else math.degrees(b.radius))
                above = alt > threshold
                mark = printed.rstrip("?")
                if mark in ("****", "////") and not above or mark == "----" and above:
                    fail("%s: %r, PyEphem's altitude %.3f at %02dh" % (label, printed, alt, hour))
                if mark not in ("****", "////", "----"):
                    fail("%s: %r is neither a time nor a mark" % (label, printed))
    if rows != 31:
        fail("event table: %d latitudes" % rows)


def main():
    folder = sys.argv[1]
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.startswith("almanac-daily-page-"):
            check_daily_page(path)
        elif name.startswith("almanac-day-"):
            check_day_page(path)
        elif name.startswith("almanac-"):
            check_instant_page(path)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
