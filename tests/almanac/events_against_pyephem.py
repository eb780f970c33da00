#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The day's events of the almanac (rise, set and twilight of the Sun, rise and set of the
Moon, the meridian passages of the Sun, the Moon and the planets) against the independent
ephemeris, PyEphem (Debian's python3-ephem), at places and dates spread over the globe and
the years 1950-2050, and near the polar circles where the Sun grazes the horizon.

PyEphem is set to the printed almanac's conventions: no refraction of its own (pressure 0),
the horizon at -34' with the upper limb for rise and set (PyEphem's Moon is topocentric,
which is the parallax of the convention), -6 and -12 degrees with the centre for the
twilights. What is asserted, and why:
- a time the almanac gives as certain is within 1 minute of PyEphem's, and its Zn within
  0.1 degree (the program's accuracy; the two agree to a few seconds, so a fault in a
  frame, a sign, the parallax or the semi-diameter fails it);
- every event PyEphem finds in the day is one the almanac gives (certain or uncertain)
  within 2 minutes, or one it marks as grazing: nothing is left out in silence;
- where the almanac says the body stays above or below all day, PyEphem finds no event;
- a meridian passage is within 1 minute, and its altitude (geocentric, Hc) within 0.2'.
An uncertain time is not held to the minute: a change of 2' in the horizon moves it by
more than 2 minutes, so the two ephemerides may rightly differ by more."""

import math
import random
import subprocess
import sys

import ephem

DUBLIN_JD = 2415020.0
TIME_LIMIT_MIN = 1.0
MATCH_LIMIT_MIN = 2.0
ZN_LIMIT_DEG = 0.1
ALTITUDE_LIMIT_MIN = 0.2
# A graze of the almanac accounts for PyEphem's event within this time of it.
GRAZE_WINDOW_H = 1.0

RULES = {"HORIZON": ("-0:34", False), "CIVIL": ("-6", True), "NAUTICAL": ("-12", True)}
BODIES = {"SUN": ephem.Sun, "MOON": ephem.Moon, "VENUS": ephem.Venus, "MARS": ephem.Mars,
          "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}


def cases():
    rng = random.Random(2026)
    fixed = [("2026-06-21", 51.5, -0.1), ("2026-12-21", -33.9, 151.2),
             ("2011-01-13", 0.0, 0.0), ("2026-03-20", 0.0, -90.0)]
    # The Sun near the polar circles: at midsummer and midwinter, and where it just grazes.
    polar = []
    for date in ("2026-06-21", "2026-12-21", "2026-06-05", "2026-07-08", "2027-06-13"):
        for lat in (64.0, 65.5, 66.0, 66.3, 66.6, 67.0, 68.5, 72.0, -66.5, -67.0):
            polar.append((date, lat, rng.uniform(-180, 180)))
    spread = []
    for _ in range(160):
        year = rng.randint(1950, 2050)
        date = "%04d-%02d-%02d" % (year, rng.randint(1, 12), rng.randint(1, 28))
        spread.append((date, rng.uniform(-62, 62), rng.uniform(-180, 180)))
    return fixed + polar + spread


def run_probe(probe, places):
    text = subprocess.run([probe], input="".join("%s %.6f %.6f\n" % p for p in places),
                          capture_output=True, text=True, check=True).stdout
    results = []
    for line in text.splitlines():
        w = line.split()
        if w[0] == "CASE":
            results.append({"date": w[1], "lat": float(w[2]), "lon": float(w[3]), "events": [],
                            "grazes": [], "stretch": {}, "transits": []})
        elif w[0] == "EVENT":
            results[-1]["events"].append((w[1], w[2], w[3], float(w[4]), float(w[5]),
                                          w[6] == "uncertain"))
        elif w[0] == "GRAZE":
            results[-1]["grazes"].append((w[1], w[2], float(w[3])))
        elif w[0] == "STRETCH":
            results[-1]["stretch"][(w[1], w[2])] = w[3]
        elif w[0] == "TRANSIT":
            results[-1]["transits"].append((w[1], w[2], float(w[3]), float(w[4])))
    return results


def observer(case, horizon):
    o = ephem.Observer()
    o.lat, o.lon = math.radians(case["lat"]), math.radians(case["lon"])
    o.elevation = 0
    o.pressure = 0
    o.horizon = horizon
    return o


def day_start(case):
    y, m, d = (int(x) for x in case["date"].split("-"))
    return ephem.Date((y, m, d))


def pyephem_events(case, body_name, rule):
    """PyEphem's crossings in the UT day: (kind, hours from 0h, Zn)."""
    horizon, centre = RULES[rule]
    o = observer(case, horizon)
    start = day_start(case)
    found = []
    for kind, finder in (("rising", o.next_rising), ("setting", o.next_setting)):
        t = start
        while True:
            try:
                when = finder(BODIES[body_name](), start=t, use_center=centre)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if when >= start + 1:
                break
            o.date = when
            b = BODIES[body_name](o)
            found.append((kind, (when - start) * 24.0, math.degrees(b.az)))
            t = ephem.Date(when + 1.0 / 86400.0)
    return found


def pyephem_transits(case, body_name):
    o = observer(case, "0")
    start = day_start(case)
    found = []
    for kind, finder in (("upper", o.next_transit), ("lower", o.next_antitransit)):
        t = start
        while True:
            when = finder(BODIES[body_name](), start=t)
            if when >= start + 1:
                break
            o.date = when
            b = BODIES[body_name](o)
            lat = math.radians(case["lat"])
            lst = o.sidereal_time()
            sin_h = (math.sin(lat) * math.sin(b.g_dec) +
                     math.cos(lat) * math.cos(b.g_dec) * math.cos(lst - b.g_ra))
            found.append((kind, (when - start) * 24.0, math.degrees(math.asin(sin_h))))
            t = ephem.Date(when + 1.0 / 86400.0)
    return found


def main():
    probe = sys.argv[1]
    failures = []
    worst = {"time": (0.0, ""), "zn": (0.0, ""), "transit": (0.0, ""), "altitude": (0.0, "")}
    counts = {"certain": 0, "uncertain": 0, "transits": 0, "stretches": 0}

    def note(key, value, where):
        if abs(value) > abs(worst[key][0]):
            worst[key] = (value, where)

    for case in run_probe(probe, cases()):
        where = "%s %.3f %.3f" % (case["date"], case["lat"], case["lon"])
        for body, rule in (("SUN", "HORIZON"), ("SUN", "CIVIL"), ("SUN", "NAUTICAL"),
                           ("MOON", "HORIZON")):
            ours = [e for e in case["events"] if e[0] == body and e[1] == rule]
            grazes = [g[2] for g in case["grazes"] if g[0] == body and g[1] == rule]
            theirs = pyephem_events(case, body, rule)
            label = "%s %s %s" % (where, body, rule)
            for _, _, kind, t, zn, uncertain in ours:
                match = [x for x in theirs if x[0] == kind]
                best = min(match, key=lambda x: abs(x[1] - t), default=None)
                if uncertain:
                    counts["uncertain"] += 1
                    continue
                counts["certain"] += 1
                if best is None:
                    failures.append("%s %s %.4f h: PyEphem has none" % (label, kind, t))
                    continue
                dt = (t - best[1]) * 60.0
                dz = (zn - best[2] + 180.0) % 360.0 - 180.0
                note("time", dt, label + " " + kind)
                note("zn", dz, label + " " + kind)
                if abs(dt) > TIME_LIMIT_MIN:
                    failures.append("%s %s: %+.2f min" % (label, kind, dt))
                if abs(dz) > ZN_LIMIT_DEG:
                    failures.append("%s %s Zn: %+.3f deg" % (label, kind, dz))
            for kind, t, _ in theirs:
                near = [e for e in ours if e[2] == kind and abs(e[3] - t) * 60 <= MATCH_LIMIT_MIN]
                grazed = [g for g in grazes if abs(g - t) <= GRAZE_WINDOW_H]
                if not near and not grazed:
                    failures.append("%s: PyEphem's %s at %.4f h is missing" % (label, kind, t))
            stretch = case["stretch"][(body, rule)]
            if stretch != "crosses":
                counts["stretches"] += 1
                if theirs and not grazes:
                    failures.append("%s: %s all day, PyEphem has %s" % (label, stretch, theirs))
        for body in BODIES:
            ours = [x for x in case["transits"] if x[0] == body]
            theirs = pyephem_transits(case, body)
            label = "%s %s" % (where, body)
            if len(ours) != len(theirs):
                failures.append("%s: transits %s, PyEphem %s" % (label, ours, theirs))
                continue
            for _, kind, t, altitude in ours:
                best = min((x for x in theirs if x[0] == kind), key=lambda x: abs(x[1] - t))
                counts["transits"] += 1
                dt = (t - best[1]) * 60.0
                dh = (altitude - best[2]) * 60.0
                note("transit", dt, label + " " + kind)
                note("altitude", dh, label + " " + kind)
                if abs(dt) > TIME_LIMIT_MIN:
                    failures.append("%s %s passage: %+.2f min" % (label, kind, dt))
                if abs(dh) > ALTITUDE_LIMIT_MIN:
                    failures.append("%s %s passage altitude: %+.3f'" % (label, kind, dh))

    print("largest differences, almanac - PyEphem:")
    print("  event time      %+8.3f min  at %s" % worst["time"])
    print("  event Zn        %+8.4f deg  at %s" % worst["zn"])
    print("  passage time    %+8.3f min  at %s" % worst["transit"])
    print("  passage Hc      %+8.4f'     at %s" % worst["altitude"])
    print("events: %(certain)d certain, %(uncertain)d uncertain; all-day stretches "
          "%(stretches)d; passages %(transits)d" % counts)
    print("\n".join(failures[:40]))
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
