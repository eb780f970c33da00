# SPDX-License-Identifier: GPL-3.0-or-later
"""What the reference scripts share: the independent ephemeris (PyEphem, Debian's
python3-ephem) as they all use it, and the tally of checks they print.

PyEphem's dates are UT by its own Delta T and count from the Dublin Julian day; the
almanac works in TT and UT1. A body is computed at the PyEphem date whose TT is the
almanac's TT, and an hour angle is formed from PyEphem's apparent sidereal time at the
almanac's UT1, so that the two Delta T (minutes apart by 2100) do not enter a comparison.

The tally: check() counts a comparison and notes a failure when a value lies beyond its
limit; fail() notes a failure that is not a figure; summary() prints the failures and the
closing 'N passed, N failed' line, and gives the script's exit status."""

import math

import ephem

DUBLIN_JD = 2415020.0
KM_PER_AU = 149597870.7
# The almanac's star names that PyEphem spells otherwise.
PYEPHEM_STAR = {"AL NA'IR": "Alnair"}
SOLAR_SYSTEM = {"SUN": ephem.Sun, "MOON": ephem.Moon, "VENUS": ephem.Venus,
                "MARS": ephem.Mars, "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}

failures = []
_checked = [0]


def pyephem_date_at_tt(tt_jd):
    """The PyEphem date (UT by its own Delta T) whose TT is tt_jd."""
    d = tt_jd - DUBLIN_JD
    for _ in range(4):
        d = tt_jd - DUBLIN_JD - ephem.delta_t(d) / 86400.0
    return ephem.Date(d)


def body(name):
    """A PyEphem body for one of the almanac's names, not yet computed."""
    if name in SOLAR_SYSTEM:
        return SOLAR_SYSTEM[name]()
    return ephem.star(PYEPHEM_STAR.get(name, name.title()))


def body_at_tt(name, tt_jd):
    """The body computed (geocentric apparent place) at the instant whose TT is tt_jd."""
    b = body(name)
    b.compute(pyephem_date_at_tt(tt_jd))
    return b


def gast_deg(ut1_jd):
    """PyEphem's apparent sidereal time at Greenwich at UT1, degrees."""
    observer = ephem.Observer()
    observer.lon, observer.lat, observer.elevation = "0", "0", 0
    observer.date = ephem.Date(ut1_jd - DUBLIN_JD)
    return math.degrees(observer.sidereal_time())


def moon_hp_arcmin(moon):
    """The Moon's equatorial horizontal parallax from PyEphem's distance, arcminutes."""
    return math.degrees(math.asin(6378.14 / (moon.earth_distance * KM_PER_AU))) * 60


def check(what, value, reference, limit):
    """One comparison: value within limit of reference."""
    _checked[0] += 1
    if not abs(value - reference) <= limit + 1e-9:
        failures.append("%s: %.4f against %.4f (limit %.3f)" % (what, value, reference, limit))


def count(n=1):
    """Comparisons a script made and judged itself (its failures go through fail())."""
    _checked[0] += n


def checked():
    return _checked[0]


def fail(text):
    failures.append(text)


def summary(most=None):
    """Prints the failures and the closing line; the exit status: 1 on any failure or when
    nothing was checked."""
    shown = failures if most is None else failures[:most]
    if shown:
        print("\n".join(shown))
    print("%d passed, %d failed" % (max(_checked[0] - len(failures), 0), len(failures)))
    return 1 if failures or _checked[0] == 0 else 0
