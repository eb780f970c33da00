#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`quillor --azimuth` and `quillor --identify` against an independent ephemeris (PyEphem,
Debian's python3-ephem), run as a navigator runs them:

- the true azimuth printed (ZN, to 0.1 degree) within 0.1 degree of PyEphem's for the Sun,
  the Moon, the planets and stars, at places from 60 S to 70 N;
- for every navigational star between 10 and 80 degrees up (PyEphem's apparent altitude) at
  three evenings, a rough altitude within 2 degrees and bearing within 5 degrees of it lists
  the star among the candidates, and first whenever no other body (of PyEphem's sky) lies
  within 2 and 5 degrees of the rough sight;
- at sunrise and sunset by PyEphem (the centre on the horizon) the amplitude form is given,
  and agrees with ZN; two hours later it is not.

Usage: sky_checks_against_pyephem.py QUILLOR"""

import math
import subprocess
import sys

import ephem

ZN_LIMIT_DEG = 0.1
STARS = ["ACAMAR", "ACHERNAR", "ACRUX", "ADHARA", "ALDEBARAN", "ALIOTH", "ALKAID", "AL NA'IR",
         "ALNILAM", "ALPHARD", "ALPHECCA", "ALPHERATZ", "ALTAIR", "ANKAA", "ANTARES",
         "ARCTURUS", "ATRIA", "AVIOR", "BELLATRIX", "BETELGEUSE", "CANOPUS", "CAPELLA", "DENEB",
         "DENEBOLA", "DIPHDA", "DUBHE", "ELNATH", "ELTANIN", "ENIF", "FOMALHAUT", "GACRUX",
         "GIENAH", "HADAR", "HAMAL", "KAUS AUSTRALIS", "KOCHAB", "MARKAB", "MENKAR", "MENKENT",
         "MIAPLACIDUS", "MIRFAK", "NUNKI", "PEACOCK", "POLARIS", "POLLUX", "PROCYON",
         "RASALHAGUE", "REGULUS", "RIGEL", "RIGIL KENTAURUS", "SABIK", "SCHEDAR", "SHAULA",
         "SIRIUS", "SPICA", "SUHAIL", "VEGA", "ZUBENELGENUBI"]
SOLAR_SYSTEM = {"SUN": ephem.Sun, "MOON": ephem.Moon, "VENUS": ephem.Venus, "MARS": ephem.Mars,
                "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}
PYEPHEM_STAR = {"AL NA'IR": "Alnair"}
# (latitude, longitude in signed degrees, UTC) of each check.
PLACES = [(38.5333, -28.6333, "2026/06/21 21:40:00"), (-33.8667, 151.2, "2026/03/15 09:30:00"),
          (12.0, -140.0, "2027/09/01 05:36:00"), (69.5, 19.0, "2026/11/02 16:05:00"),
          (-60.0, -45.0, "2026/01/20 07:10:00"), (0.2, 100.0, "2026/10/05 23:55:00")]
# Rough sights: the altitude and bearing off the body's by these (degrees).
OFFSETS = [(0.0, 0.0), (1.9, -4.9), (-1.9, 4.9), (1.0, 2.5)]


def body_of(name):
    if name in SOLAR_SYSTEM:
        return SOLAR_SYSTEM[name]()
    return ephem.star(PYEPHEM_STAR.get(name, name.title()))


def observer(lat, lon, when, refraction):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.elevation = 0
    o.date = ephem.Date(when)
    o.pressure = 1010.0 if refraction else 0.0
    o.temp = 10.0
    return o


def when_arg(when):
    date, time = when.split()
    return date.replace("/", "-") + "T" + time


def signed_args(lat, lon):
    """The place in the log's form (a negative number would read as an option)."""
    def text(deg, names):
        minutes = abs(deg) * 60.0
        return "%d %.4f %s" % (minutes // 60, minutes % 60, names[0] if deg >= 0 else names[1])
    return [text(lat, "NS"), text(lon, "EW")]


def run(program, args):
    return subprocess.run([program] + args, capture_output=True, text=True, check=False)


def check_azimuths(program, failures):
    count = 0
    worst = 0.0
    for lat, lon, when in PLACES:
        o = observer(lat, lon, when, False)
        for name in ["SUN", "MOON", "VENUS", "MARS", "JUPITER", "SATURN", "SIRIUS", "POLARIS",
                     "ACRUX", "VEGA"]:
            body = body_of(name)
            body.compute(o)
            expected = math.degrees(body.az)
            result = run(program, ["--azimuth", when_arg(when)] + signed_args(lat, lon) + [name])
            zn = [line for line in result.stdout.splitlines() if line.startswith("ZN ")]
            if result.returncode != 0 or len(zn) != 1:
                failures.append("--azimuth %s %s: status %d %s" % (when, name, result.returncode,
                                                                   result.stderr.strip()))
                continue
            diff = (float(zn[0].split()[1]) - expected + 180.0) % 360.0 - 180.0
            worst = max(worst, abs(diff))
            count += 1
            if abs(diff) > ZN_LIMIT_DEG:
                failures.append("--azimuth %s %s at %s %s: ZN %s, PyEphem %.3f"
                                % (when, name, lat, lon, zn[0].split()[1], expected))
    print("%d azimuths, the largest difference from PyEphem %.3f degrees" % (count, worst))


def sky(lat, lon, when):
    """Every navigational body's apparent altitude and azimuth, by PyEphem."""
    o = observer(lat, lon, when, True)
    places = {}
    for name in list(SOLAR_SYSTEM) + STARS:
        body = body_of(name)
        body.compute(o)
        places[name] = (math.degrees(body.alt), math.degrees(body.az))
    return places


def check_identification(program, failures):
    count = 0
    first = 0
    for lat, lon, when in PLACES[:3]:
        places = sky(lat, lon, when)
        for star in STARS:
            alt, az = places[star]
            if not 10.0 <= alt <= 80.0:
                continue
            for d_alt, d_az in OFFSETS:
                rough_alt, rough_az = alt + d_alt, (az + d_az) % 360.0
                result = run(program, ["--identify", when_arg(when)] + signed_args(lat, lon) +
                             ["%.2f" % rough_alt, "%.2f" % rough_az])
                names = [line[:17].strip() for line in result.stdout.splitlines()]
                count += 1
                where = "%s at %s %s (%+.1f, %+.1f)" % (star, lat, lon, d_alt, d_az)
                if star not in names:
                    failures.append("--identify: %s not among %s" % (where, names))
                    continue
                others = [n for n, (a, z) in places.items() if n != star and
                          abs(a - rough_alt) <= 2.0 and
                          abs((z - rough_az + 180.0) % 360.0 - 180.0) <= 5.0]
                if not others:
                    first += 1
                    if names[0] != star:
                        failures.append("--identify: %s, alone within 2 and 5 degrees, is not "
                                        "first: %s" % (where, names))
    print("%d rough sights identified, %d of them where the star must come first" % (count, first))


def check_amplitudes(program, failures):
    count = 0
    for lat, lon, when in PLACES[:4]:
        o = observer(lat, lon, when, True)
        sun = ephem.Sun()
        for event in (o.next_rising, o.next_setting):
            try:
                at = event(sun, use_center=True)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                continue
            for hours, shown in ((0.0, True), (2.0, False)):
                t = ephem.Date(at + hours * ephem.hour)
                y, mo, d, h, mi, s = t.tuple()
                text = "%04d-%02d-%02dT%02d:%02d:%02d" % (y, mo, d, h, mi, int(s))
                result = run(program, ["--azimuth", text] + signed_args(lat, lon) + ["SUN"])
                lines = result.stdout.splitlines()
                zn = [float(line.split()[1]) for line in lines if line.startswith("ZN ")]
                amplitude = [line.split() for line in lines if line.startswith("AMPLITUDE ")]
                count += 1
                if bool(amplitude) != shown or not zn:
                    failures.append("--azimuth %s SUN at %s %s: amplitude %s" %
                                    (text, lat, lon, "missing" if shown else "given"))
                    continue
                if amplitude:
                    side, angle, toward = amplitude[0][1], float(amplitude[0][2][:-1]), amplitude[0][3]
                    back = (90.0 - angle if toward == "N" else 90.0 + angle) if side == "E" else \
                        (270.0 + angle if toward == "N" else 270.0 - angle)
                    if abs((back - zn[0] + 180.0) % 360.0 - 180.0) > 0.11:
                        failures.append("--azimuth %s SUN: amplitude %s against ZN %.1f"
                                        % (text, " ".join(amplitude[0][1:]), zn[0]))
    print("%d sunrises, sunsets and two hours after: the amplitude form where it belongs" % count)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failures = []
    check_azimuths(sys.argv[1], failures)
    check_identification(sys.argv[1], failures)
    check_amplitudes(sys.argv[1], failures)
    for failure in failures:
        print(failure, file=sys.stderr)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
