#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole-text fixtures of `quillor --plan`, checked figure by figure against the
independent ephemeris (PyEphem, Debian's python3-ephem), so that the expected plans of the
tests do not rest on the code under test. Everything is read back from the printed text:
the DR, its instant, course and speed come from the heading, and the ship's position at
any time is worked anew here by Mercator sailing on the sphere.

What is asserted, each printed figure against PyEphem (plus the printed figure's own
rounding):
- the zone (ZD = -round(lon / 15) at the DR at 00:00 ZT, an odd multiple of 7.5 degrees
  going away from Greenwich), the ship's day in UT, and every zone time as UT - ZD;
- every event within 1 minute of PyEphem's at the ship's position then, under the printed
  almanac's conventions (no refraction of PyEphem's own, the horizon at -34' with the upper
  limb, -6 and -12 degrees with the centre); its Zn within 0.1 degree; and every event
  PyEphem finds in the ship's day is printed (an uncertain time is held only to being near
  PyEphem's, within 10 minutes);
- a meridian passage within 1 minute, its Hc within 0.2', its Hs preset within 0.1' of the
  corrections reversed here (dip 1.76' sqrt(h), the refraction of the printed almanac's
  formula at 10 C and 1010 hPa, the lower limb's semi-diameter, the Moon's augmented, the
  parallax HP cos H at the centre's altitude H = Ha - R + SD; the program takes the
  parallax on the Earth's figure as well, which moves the Moon's preset by up to about
  0.2' at the latitudes of these plans, inside the 0.2' allowed);
- the Moon's age within 0.1 day and its lit percentage within 1;
- each star time within 1 minute of the middle of PyEphem's twilights, the Sun's altitude
  then within 0.1 degree, the DR then within 0.1'; every body listed with its Hc within
  0.2', Zn within 0.1 degree, magnitude within 0.1 (the stars' Hipparcos V, the planets by
  the Astronomical Almanac's expressions worked here from PyEphem's distances, Saturn's
  against PyEphem's own with its rings, the Moon's by Allen's) and its preset within 0.1';
  the list holds every one of the 58 stars, the planets and the Moon 10 to 75 degrees up
  and no other, sorted by Zn;
- the round: 3 to 6 listed bodies 15 to 70 degrees up, brightest first, the same the
  choice described in the manual makes from the listed figures, each with the body of the
  round it cuts best with and that cut's angle."""

import math
import os
import re
import sys

import ephem

DUBLIN_JD = 2415020.0
KM_PER_AU = 149597870.7
ROUND_MIN = 0.05  # the printed tenth's rounding
TIME_LIMIT_MIN = 1.0
UNCERTAIN_LIMIT_MIN = 10.0

failures = []
checked = [0]


def check(what, printed, reference, limit):
    checked[0] += 1
    if not abs(printed - reference) <= limit:
        failures.append("%s: printed %.4f, PyEphem %.4f (limit %.3f)"
                        % (what, printed, reference, limit))


def angle(text):
    """'-12 34.5' or ' 42 13.4' -> degrees."""
    text = text.strip()
    negative = text.startswith("-")
    d, m = text.lstrip("-").split()
    value = int(d) + float(m) / 60.0
    return -value if negative else value


def position(lat_text, lon_text):
    d, m, name = lat_text.split()
    lat = (int(d) + float(m) / 60.0) * (-1 if name == "S" else 1)
    d, m, name = lon_text.split()
    lon = (int(d) + float(m) / 60.0) * (-1 if name == "W" else 1)
    return lat, lon


def zone_of(lon):
    """ZD = -round(lon / 15), a zone's edge going away from Greenwich."""
    return -int(math.copysign(math.floor(abs(lon) / 15.0 + 0.5), lon))


def meridional_parts(lat):
    return math.degrees(math.log(math.tan(math.radians(45 + lat / 2))))


def sail(start, course, distance_nm):
    """Mercator sailing on the sphere from start over distance_nm on course."""
    lat0, lon0 = start
    dlat = math.cos(math.radians(course)) * distance_nm / 60.0
    lat1 = lat0 + dlat
    dmer = meridional_parts(lat1) - meridional_parts(lat0)
    factor = dlat / dmer if abs(dmer) > 1e-9 else math.cos(math.radians(lat0))
    lon1 = lon0 + math.sin(math.radians(course)) * distance_nm / 60.0 / factor
    lon1 = (lon1 + 180.0) % 360.0 - 180.0
    return lat1, lon1


class Plan:
    """The heading's facts and the ship's position at any time (PyEphem dates)."""

    def __init__(self, lines):
        m = re.match(r"QUILLOR PLAN  (\d{4})-(\d\d)-(\d\d)  ZONE (\S+)  \(UT = ZT(?: ([+-]) (\d+))?\)"
                     r"  DELTA T (-?[\d.]+) S$", lines[0])
        self.delta_t = float(m.group(7))
        self.date = tuple(int(m.group(i)) for i in (1, 2, 3))
        self.zone = 0 if m.group(4) == "0" else int(m.group(4))
        printed_zone = 0 if not m.group(5) else int(m.group(6)) * (1 if m.group(5) == "+" else -1)
        check("zone in the heading", printed_zone, self.zone, 0)
        m = re.match(r"DR (.{9})  ?(.{10}) AT (\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d)(?::(\d\d))? UT"
                     r"(?:, COURSE ([\d.]+), SPEED ([\d.]+) KN)?$", lines[1])
        self.dr = position(m.group(1), m.group(2))
        self.dr_at = ephem.Date("%s/%s/%s %s:%s:%s" % (m.group(3, 4, 5, 6, 7) + (m.group(8) or "00",)))
        self.course = float(m.group(9) or 0)
        self.speed = float(m.group(10) or 0)
        self.epoch = ephem.Date("%d/%d/%d" % self.date)
        self.start = ephem.Date(self.epoch + self.zone / 24.0)
        self.end = ephem.Date(self.start + 1)
        height = [re.search(r"HEIGHT OF EYE ([\d.]+) M", x) for x in lines[:6]]
        self.height = float(next(h for h in height if h).group(1))
        # The zone is that of the DR at 00:00 ZT: of the zones that are so, the nearest the
        # DR's own; where none is (the ship crosses a zone's edge about midnight), the DR's.
        own = zone_of(self.dr[1])
        own_days = []
        for z in range(-12, 13):
            self.start = ephem.Date(self.epoch + z / 24.0)
            lat = self.dr[0] + math.cos(math.radians(self.course)) * self.speed * (
                self.start - self.dr_at) * 24.0 / 60.0
            if abs(lat) < 89.9 and zone_of(self.at(self.start)[1]) == z:
                own_days.append(z)
        if own_days:
            apart = lambda z: min(abs(z - own), 24 - abs(z - own))
            expected = own if own in own_days else min(own_days, key=lambda z: (apart(z), z))
        else:
            expected = own
        check("zone of the ship's day", self.zone, expected, 0)
        self.start = ephem.Date(self.epoch + self.zone / 24.0)
        day = [x for x in lines[:6] if x.startswith("THE SHIP'S DAY")][0]
        m = re.search(r": (\S+ \S+) UT TO (\S+ \S+) UT$", day)
        check("start of the ship's day", ephem.Date(m.group(1).replace("-", "/")), self.start, 1e-6)
        check("end of the ship's day", ephem.Date(m.group(2).replace("-", "/")), self.end, 1e-6)

    def at(self, when):
        hours = (when - self.dr_at) * 24.0
        if self.speed == 0:
            return self.dr
        return sail(self.dr, self.course, self.speed * hours)

    def observer(self, when, horizon="0"):
        o = ephem.Observer()
        lat, lon = self.at(when)
        o.lat, o.lon = math.radians(lat), math.radians(lon)
        o.elevation = 0
        o.pressure = 0
        o.horizon = horizon
        o.date = when
        return o


BODIES = {"SUN": ephem.Sun, "MOON": ephem.Moon, "VENUS": ephem.Venus, "MARS": ephem.Mars,
          "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}
PYEPHEM_STAR = {"AL NA'IR": "Alnair"}
STARS = ["ACAMAR", "ACHERNAR", "ACRUX", "ADHARA", "AL NA'IR", "ALDEBARAN", "ALIOTH", "ALKAID",
         "ALNILAM", "ALPHARD", "ALPHECCA", "ALPHERATZ", "ALTAIR", "ANKAA", "ANTARES",
         "ARCTURUS", "ATRIA", "AVIOR", "BELLATRIX", "BETELGEUSE", "CANOPUS", "CAPELLA", "DENEB",
         "DENEBOLA", "DIPHDA", "DUBHE", "ELNATH", "ELTANIN", "ENIF", "FOMALHAUT", "GACRUX",
         "GIENAH", "HADAR", "HAMAL", "KAUS AUSTRALIS", "KOCHAB", "MARKAB", "MENKAR", "MENKENT",
         "MIAPLACIDUS", "MIRFAK", "NUNKI", "PEACOCK", "POLARIS", "POLLUX", "PROCYON",
         "RASALHAGUE", "REGULUS", "RIGEL", "RIGIL KENTAURUS", "SABIK", "SCHEDAR", "SHAULA",
         "SIRIUS", "SPICA", "SUHAIL", "VEGA", "ZUBENELGENUBI"]


def body_of(name):
    if name in BODIES:
        return BODIES[name]()
    return ephem.star(PYEPHEM_STAR.get(name, name.title()))


# The events: the printed name, the body, PyEphem's horizon, centre or limb, rising or not.
CROSSINGS = {
    "NAUTICAL TWILIGHT BEGINS": ("SUN", "-12", True, True),
    "CIVIL TWILIGHT BEGINS": ("SUN", "-6", True, True),
    "SUNRISE": ("SUN", "-0:34", False, True),
    "SUNSET": ("SUN", "-0:34", False, False),
    "CIVIL TWILIGHT ENDS": ("SUN", "-6", True, False),
    "NAUTICAL TWILIGHT ENDS": ("SUN", "-12", True, False),
    "MOONRISE": ("MOON", "-0:34", False, True),
    "MOONSET": ("MOON", "-0:34", False, False),
}


def crossing_near(plan, name, when):
    """PyEphem's crossing nearest `when`, at the ship's position then (twice, as it moves)."""
    body, horizon, centre, rising = CROSSINGS[name]
    found = None
    for _ in range(2):
        o = plan.observer(found or when, horizon)
        o.date = ephem.Date(when - 2.0 / 24.0)
        try:
            finder = o.next_rising if rising else o.next_setting
            found = finder(BODIES[body](), use_center=centre)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None, None
    o = plan.observer(found, horizon)
    return found, math.degrees(BODIES[body](o).az)


def next_along(plan, find, t, horizon="0"):
    """The next instant after t that `find(observer)` gives at the ship's position at that
    very instant (found by taking the position again at each answer), or None."""
    when = t
    for _ in range(6):
        o = plan.observer(when, horizon)
        o.date = t
        try:
            found = find(o)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None
        if abs(found - when) < 1.0 / 86400 or found > plan.end + 1.0 / 24:
            return found  # its own answer, or beyond the day, where the plan stops
        when = found
    return None  # no instant that is its own answer: none to hold the plan to


def crossings_in_day(plan, name):
    """Every crossing PyEphem finds in the ship's day along the ship's run."""
    body, horizon, centre, rising = CROSSINGS[name]

    def find(o):
        finder = o.next_rising if rising else o.next_setting
        return finder(BODIES[body](), use_center=centre)
    found = []
    t = plan.start
    while True:
        when = next_along(plan, find, t, horizon)
        if when is None or when >= plan.end:
            return found
        found.append(when)
        # Two of a kind lie hours apart (but where the body grazes, a case for the uncertain).
        t = ephem.Date(when + 1.0 / 24)


def at_plans_tt(plan, when):
    """The PyEphem date whose TT is the plan's TT at UT `when` (PyEphem's Delta T is its own:
    they part by half a minute in 2050), as against_pyephem.py takes it."""
    tt = when + plan.delta_t / 86400.0
    d = tt
    for _ in range(4):
        d = tt - ephem.delta_t(ephem.Date(d)) / 86400.0
    return ephem.Date(d)


def geocentric(plan, name, when):
    """Hc, Zn (degrees) from PyEphem's geocentric apparent place at the ship's DR: the body
    at the plan's TT, the Earth's turn at its UT."""
    o = plan.observer(when)
    b = body_of(name)
    b.compute(at_plans_tt(plan, when))
    lat = math.radians(plan.at(when)[0])
    lha = o.sidereal_time() - b.g_ra
    sin_h = (math.sin(lat) * math.sin(b.g_dec) +
             math.cos(lat) * math.cos(b.g_dec) * math.cos(lha))
    north = math.sin(b.g_dec) * math.cos(lat) - math.cos(b.g_dec) * math.sin(lat) * math.cos(lha)
    east = -math.cos(b.g_dec) * math.sin(lha)
    return math.degrees(math.asin(sin_h)), math.degrees(math.atan2(east, north)) % 360.0, b


def transits_in_day(plan, name):
    found = []
    t = plan.start
    while True:
        when = next_along(plan, lambda o: o.next_transit(body_of(name)), t)
        if when is None or when >= plan.end:
            return found
        found.append(when)
        t = ephem.Date(when + 1.0 / 24)


def disc(name, b, when):
    """SD and HP (minutes) as the almanac defines them, from PyEphem's geocentric distances
    (b computed at the plan's TT)."""
    if name == "MOON":
        hp = math.degrees(math.asin(6378.14 / (b.earth_distance * KM_PER_AU))) * 60
        sd = math.degrees(math.asin(0.2725 * math.sin(math.radians(hp / 60)))) * 60
        return sd, hp
    if name == "SUN":
        return 959.63 / b.earth_distance / 60.0, 8.794 / b.earth_distance / 60.0
    if name in ("VENUS", "MARS"):
        return 0.0, 8.794 / b.earth_distance / 60.0
    return 0.0, 0.0


def observed(hs, height, sd, hp, moon):
    """Hs to Ho by the printed almanac's corrections: dip, refraction, lower limb, parallax."""
    ha = hs - 1.76 * math.sqrt(height) / 60.0
    r = 0.0167 / math.tan(math.radians(ha + 7.32 / (ha + 4.32))) * 0.28 * 1010 / (10 + 273)
    if moon:
        sd = sd * (1 + math.sin(math.radians(hp / 60)) * math.sin(math.radians(ha)))
    centre = ha + (-max(r, 0.0) * 60 + sd) / 60.0
    return centre + hp * math.cos(math.radians(centre)) / 60.0


def preset(hc, height, sd, hp, moon):
    hs = hc
    for _ in range(50):
        hs += hc - observed(hs, height, sd, hp, moon)
    return hs


def magnitude(name, b, when):
    if name not in BODIES:
        return b.mag, 0.05 + ROUND_MIN
    sun = ephem.Sun(when)
    big_r = sun.earth_distance
    if name == "MOON":
        delta = b.earth_distance
        e = float(ephem.separation(b, sun))
        i = math.degrees(math.atan2(big_r * math.sin(e), delta - big_r * math.cos(e)))
        return 0.21 + 5 * math.log10(big_r * delta) + 0.026 * i + 4e-9 * i ** 4, 0.1
    if name == "SATURN":
        return b.mag, 0.1 + ROUND_MIN
    r, delta = b.sun_distance, b.earth_distance
    i = math.degrees(math.acos((r * r + delta * delta - big_r * big_r) / (2 * r * delta)))
    base = {"VENUS": -4.40 + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i ** 3,
            "MARS": -1.52 + 0.016 * i, "JUPITER": -9.40 + 0.005 * i}[name]
    return base + 5 * math.log10(r * delta), 0.05 + ROUND_MIN


def zn_difference(a, b):
    return (a - b + 180.0) % 360.0 - 180.0


def check_zone_time(plan, what, ut_text, zt_text):
    """The instant of a printed event: its zone time in the ship's day, which its UT must
    agree with (UT = ZT + ZD)."""
    h, m = (int(x) for x in zt_text.split(":"))
    when = ephem.Date(plan.start + (h + m / 60.0) / 24.0)
    h, m = (int(x) for x in ut_text.split(":"))
    ut = (h + m / 60.0 - (when - plan.epoch) * 24.0) % 24.0
    check(what + " UT", min(ut, 24.0 - ut), 0.0, 0.1 / 60)
    return when


EVENT = re.compile(r"(.{26})(\d\d:\d\d) UT  (\d\d:\d\d) ZT \S+ +(.*)$")


def check_events(plan, lines, where):
    printed = {}
    for line in lines:
        m = EVENT.match(line)
        if not m:
            continue
        name = m.group(1).strip()
        when = check_zone_time(plan, where + " " + name, m.group(2), m.group(3))
        rest = m.group(4)
        uncertain = "UNCERTAIN" in rest
        printed.setdefault(name, []).append((when, uncertain))
        label = "%s %s %s" % (where, name, m.group(2))
        if name in CROSSINGS:
            found, zn = crossing_near(plan, name, when)
            if found is None:
                if not uncertain:
                    failures.append(label + ": PyEphem has no such event")
                continue
            limit = UNCERTAIN_LIMIT_MIN if uncertain else TIME_LIMIT_MIN
            check(label + " time (min)", (when - found) * 1440, 0, limit)
            if not uncertain:
                zn_printed = float(re.search(r"Zn +([\d.]+)", rest).group(1))
                check(label + " Zn", zn_difference(zn_printed, zn), 0, 0.1 + ROUND_MIN)
        elif name.endswith(" MERIDIAN PASSAGE"):
            body = name[:-len(" MERIDIAN PASSAGE")]
            o = plan.observer(when)
            o.date = ephem.Date(when - 2.0 / 24)
            found = o.next_transit(body_of(body))
            found = plan.observer(found).next_transit(body_of(body), start=when - 2.0 / 24)
            check(label + " time (min)", (when - found) * 1440, 0, TIME_LIMIT_MIN)
            hc, _, b = geocentric(plan, body, found)
            hc_printed = angle(re.search(r"Hc +(-?\d+ [\d.]+)", rest).group(1))
            check(label + " Hc (min)", hc_printed * 60, hc * 60, 0.2 + ROUND_MIN)
            hs = re.search(r"Hs +(-?\d+ [\d.]+)", rest)
            if hc > 0:
                sd, hp = disc(body, b, found)
                if body not in ("SUN", "MOON"):
                    sd = 0.0
                expected = preset(hc, plan.height, sd, hp, body == "MOON")
                check(label + " Hs (min)", angle(hs.group(1)) * 60, expected * 60, 0.2 + ROUND_MIN)
            elif hs:
                failures.append(label + ": a preset for a body below the horizon")
        else:
            failures.append("%s: unknown event %r" % (where, name))
    # Nothing PyEphem finds in the day is left out.
    for name in CROSSINGS:
        for when in crossings_in_day(plan, name):
            near = [t for t, _ in printed.get(name, []) if abs(t - when) * 1440 <= UNCERTAIN_LIMIT_MIN]
            checked[0] += 1
            if not near:
                failures.append("%s: PyEphem's %s at %s is not printed" % (where, name, when))
    for body in BODIES:
        for when in transits_in_day(plan, body):
            near = [t for t, _ in printed.get(body + " MERIDIAN PASSAGE", [])
                    if abs(t - when) * 1440 <= TIME_LIMIT_MIN]
            checked[0] += 1
            if not near:
                failures.append("%s: PyEphem's %s passage at %s is not printed" % (where, body, when))
    return printed


def check_moon(plan, lines, where):
    line = [x for x in lines if x.startswith("MOON AGE ")][0]
    m = re.match(r"MOON AGE ([\d.]+) DAYS, (\d+)% ILLUMINATED, AT 12:00 ZT$", line)
    when = ephem.Date(plan.start + 0.5)
    check(where + " Moon's age", float(m.group(1)), when - ephem.previous_new_moon(when),
          0.1 + ROUND_MIN)
    check(where + " Moon's lit part", float(m.group(2)), ephem.Moon(when).moon_phase * 100, 1.5)


def round_choice(bodies):
    """The manual's choice, worked from the listed figures: (name, zn, mag) by Zn."""
    cands = [b for b in bodies if 15 <= b[3] <= 70]
    if len(cands) < 3:
        return []
    cands.sort(key=lambda b: b[2])  # stable: the list's order among equals

    def apart(a, b):
        d = abs(a - b) % 360.0
        return 360.0 - d if d > 180 else d
    chosen = [cands[0]]
    while len(chosen) < 6:
        spread = {}
        for c in cands:
            if c in chosen:
                continue
            spread[c[0]] = min(apart(c[1], k[1]) for k in chosen)
        if not spread:
            break
        farthest = max(spread.values())
        optional = len(chosen) >= 3
        if optional and farthest < 40:
            break
        enough = max(farthest - 10, 40 if optional else 0)
        chosen.append(next(c for c in cands if c[0] in spread and spread[c[0]] >= enough))
    chosen.sort(key=lambda b: b[2])
    return [c[0] for c in chosen]


def cut(a, b):
    d = abs(a - b) % 360.0
    d = 360.0 - d if d > 180 else d
    return 180.0 - d if d > 90 else d


def check_star_time(plan, lines, i, where, printed):
    m = re.match(r"(MORNING|EVENING) STAR TIME  (\d\d:\d\d) UT  (\d\d:\d\d) ZT \S+  SUN (\S+)",
                 lines[i])
    which = m.group(1)
    label = where + " " + which.lower() + " star time"
    when = check_zone_time(plan, label, m.group(2), m.group(3))
    names = (["NAUTICAL TWILIGHT BEGINS", "CIVIL TWILIGHT BEGINS"] if which == "MORNING"
             else ["CIVIL TWILIGHT ENDS", "NAUTICAL TWILIGHT ENDS"])
    # PyEphem's twilights at the ship's positions then, from the printed ones nearest.
    near = [min((t for t, _ in printed.get(n, [])), key=lambda t: abs(t - when), default=when)
            for n in names]
    first, _ = crossing_near(plan, names[0], near[0])
    second, _ = crossing_near(plan, names[1], near[1])
    # A star time between uncertain twilights is held only to being near PyEphem's.
    uncertain = lines[i].endswith("UNCERTAIN")
    if first is None or second is None:
        if not uncertain:
            failures.append("%s: PyEphem has no such twilights near it" % label)
    else:
        check(label + " (min)", (when - (first + second) / 2) * 1440, 0,
              UNCERTAIN_LIMIT_MIN if uncertain else TIME_LIMIT_MIN)
    sun_h, _, _ = geocentric(plan, "SUN", when)
    check(label + " Sun's altitude", float(m.group(4)), sun_h, 0.05 + ROUND_MIN)
    m = re.match(r"DR (.{9})  ?(.{10}); BODIES 10 TO 75 DEGREES UP, BY ZN$", lines[i + 1])
    lat, lon = position(m.group(1), m.group(2))
    at = plan.at(when)
    check(label + " DR latitude (min)", lat * 60, at[0] * 60, 0.1)
    # The heading's DR is rounded to 0.1', which a long run at a high latitude can double.
    check(label + " DR longitude (min)", zn_difference(lon, at[1]) * 60, 0, 0.2)
    j = i + 3
    listed = []
    while j < len(lines) and re.match(r"[A-Z][A-Z' ]{15} ", lines[j]):
        line = lines[j]
        name = line[:16].strip()
        hc_text, zn_text, mag_text, hs_text = line[16:24], line[27:32], line[34:39], line[42:50]
        hc, zn, b = geocentric(plan, name, when)
        what = "%s %s" % (label, name)
        check(what + " Hc (min)", angle(hc_text) * 60, hc * 60, 0.2 + ROUND_MIN)
        check(what + " Zn", zn_difference(float(zn_text), zn), 0, 0.1 + ROUND_MIN)
        mag, limit = magnitude(name, b, at_plans_tt(plan, when))
        check(what + " magnitude", float(mag_text), mag, limit)
        sd, hp = disc(name, b, when)
        expected = preset(hc, plan.height, sd if name == "MOON" else 0.0, hp, name == "MOON")
        check(what + " Hs (min)", angle(hs_text) * 60, expected * 60, 0.2 + ROUND_MIN)
        listed.append((name, float(zn_text), float(mag_text), angle(hc_text)))
        j += 1
    zns = [x[1] for x in listed]
    if zns != sorted(zns):
        failures.append(label + ": the bodies are not in the order of Zn")
    # Every body 10 to 75 degrees up, and none other (but those within 0.3' of a limit).
    names = {x[0] for x in listed}
    for name in STARS + ["MOON", "VENUS", "MARS", "JUPITER", "SATURN"]:
        hc, _, _ = geocentric(plan, name, when)
        inside = 10 + 0.005 < hc < 75 - 0.005
        outside = hc < 10 - 0.005 or hc > 75 + 0.005
        checked[0] += 1
        if inside and name not in names:
            failures.append("%s: %s at %.3f degrees is not listed" % (label, name, hc))
        if outside and name in names:
            failures.append("%s: %s at %.3f degrees is listed" % (label, name, hc))
    # The round.
    assert lines[j] == "SUGGESTED ROUND, BRIGHTEST FIRST", lines[j]
    j += 1
    round_names = []
    by_name = {x[0]: x for x in listed}
    rows = []
    while j < len(lines) and re.match(r" \d  ", lines[j]):
        m = re.match(r" (\d)  (.{16})Zn +([\d.]+)  BEST CUT WITH (.+) \((\d+) DEG\)$", lines[j])
        rows.append((m.group(2).strip(), m.group(4), int(m.group(5))))
        round_names.append(m.group(2).strip())
        j += 1
    checked[0] += 1
    if round_names != round_choice(listed):
        failures.append("%s: round %s, the manual's choice %s"
                        % (label, round_names, round_choice(listed)))
    for name, partner, angle_printed in rows:
        best = max((cut(by_name[name][1], by_name[o][1]), o) for o in round_names if o != name)
        check("%s round %s best cut" % (label, name), cut(by_name[name][1], by_name[partner][1]),
              best[0], 0.2)
        check("%s round %s cut angle" % (label, name), angle_printed, best[0], 0.5 + 0.2)
    return j


def check_fixture(path):
    where = os.path.basename(path)
    with open(path, encoding="ascii") as f:
        text = f.read()
    lines = text.split("\n")[:-1]
    for n, line in enumerate(lines, 1):
        if len(line) > 80 or line != line.rstrip():
            failures.append("%s:%d: wider than 80 columns or trailing blanks" % (where, n))
    plan = Plan(lines)
    printed = check_events(plan, lines, where)
    check_moon(plan, lines, where)
    stars = 0
    for i, line in enumerate(lines):
        if re.match(r"(MORNING|EVENING) STAR TIME ", line):
            check_star_time(plan, lines, i, where, printed)
            stars += 1
        elif line.startswith("NO ") and "STAR TIME" in line:
            # No star time: PyEphem finds no nautical twilight followed by civil twilight
            # in the morning, no civil followed by nautical in the evening.
            morning = "MORNING" in line
            which = "BEGINS" if morning else "ENDS"
            nautical = crossings_in_day(plan, "NAUTICAL TWILIGHT " + which)
            civil = crossings_in_day(plan, "CIVIL TWILIGHT " + which)
            first, second = (nautical, civil) if morning else (civil, nautical)
            pairs = [(a, b) for a in first for b in second if b > a]
            checked[0] += 1
            if pairs:
                failures.append("%s: %r, PyEphem has the twilights at %s" % (where, line, pairs[0]))
            stars += 1
    if stars != 2:
        failures.append("%s: %d star times, not 2" % (where, stars))


def main():
    folder = sys.argv[1]
    for name in sorted(os.listdir(folder)):
        if name.startswith("plan-") and name.endswith(".txt"):
            check_fixture(os.path.join(folder, name))
    print("\n".join(failures[:60]))
    print("%d figures checked, %d failed" % (checked[0], len(failures)))
    return 1 if failures or checked[0] < 100 else 0


if __name__ == "__main__":
    sys.exit(main())
