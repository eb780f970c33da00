#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The figures of the sight log's whole-screen fixtures, checked one by one against an
independent ephemeris (PyEphem) and the published formulas, so that the expected screens of
the scripted-terminal tests and the manual do not rest on the code under test.

The sights are the evening of tests/fixtures/sight-logs (made backwards at a known position
by tests/e2e/fix_logs_from_pyephem.py, whose ship and conventions are used here) and REGULUS,
made the same way at 19:37:40. For each sight row:
- Hs is the sextant reading that corrects to PyEphem's true altitude at the ship (0.05');
- Ho is that Hs corrected by the formulas (index correction, dip 1.76' sqrt h, the
  refraction formula), within the printed tenth's 0.05';
- Zn is the azimuth at the assumed position (the DR's latitude to the degree, its longitude
  moved to make the LHA whole, GHA and Dec to the minute as the concise method takes them)
  from PyEphem's GHA and Dec by the spherical formulas, within 0.6 degrees (the tables take
  Z1 and Z2 at whole degrees of their arguments, so that their Z is good to about half a
  degree);
- the intercept, toward or away, is Ho less that exact Hc within 1.5' (the tables' Hc is
  whole minutes and within about a minute of the exact one).
The working page's GHA and Dec agree with PyEphem within the almanac's 0.1' and the printed
0.05'; each correction equals its formula. On the fix screen the computed fix lies within
0.15 NM of the ship, the plotted fix within sqrt 2 times the largest difference between a
table intercept and the exact one, plus 0.1 NM (and the printed rounding), of the computed
fix; each distance and bearing agrees with the rhumb line between the printed positions,
and each residual is under 0.2 NM. On the plotting sheet (both glyph sets) the fixes under
it are the fix screen's; its border's labels step evenly, a degree of longitude holding
cos(lat) of a degree of latitude at the printed scale (a row is two columns high, as a
braille cell is 2 dots wide and 4 high); the computed fix, the plotted fix, the DR and each
AP are marked where those labels put their coordinates (to a cell); and the braille sheet
holds the same labels and marks, in the same cells, as the plain one.

Usage: screens_against_pyephem.py TESTS_DIR"""

import math
import os
import re
import sys

TESTS = sys.argv[1] if len(sys.argv) == 2 else None
if TESTS is None:
    print(__doc__, file=sys.stderr)
    sys.exit(2)
sys.path.insert(0, os.path.join(TESTS, "e2e"))
sys.path.insert(0, os.path.join(TESTS, "almanac"))
sys.path.insert(0, os.path.join(TESTS, "support", "python"))
import fix_logs_from_pyephem as made  # noqa: E402
import fixtures_against_pyephem as almanac  # noqa: E402
import ephem  # noqa: E402
from ephem_reference import check, checked, fail, summary  # noqa: E402

FIXTURES = os.path.join(TESTS, "fixtures")
ROUNDING = 0.05
TAI_MINUS_UTC_S = 37.0  # from 2017-01-01, through 2026
def angle_deg(text):
    """ "35°45.0'", "- 0°21.7'", "315°23.4'" as signed degrees."""
    m = re.match(r"\s*(-?)\s*(\d+)\u00b0(\d+\.\d)'$", text)
    value = int(m.group(2)) + float(m.group(3)) / 60
    return -value if m.group(1) else value


def named_deg(text):
    """ "36°52.0' N", "14°28.0' W": north and east positive."""
    value = angle_deg(text[:-2])
    return -value if text[-1] in "SW" else value


def sky_at(utc):
    """PyEphem's apparent sidereal time and its bodies at a UTC instant (UT1 = UTC)."""
    ut1 = ephem.julian_date(ephem.Date(utc.replace("-", "/").replace("T", " ")))
    return almanac.sky(ut1, ut1 + (TAI_MINUS_UTC_S + 32.184) / 86400)


def gha_dec(utc, star):
    gast, body_at = sky_at(utc)
    body = body_at(star)
    return (gast - math.degrees(body.g_ra)) % 360, math.degrees(body.g_dec)


def corrected_ho_min(hs_min, ic_min, height_m):
    ha_min = hs_min + ic_min - 1.76 * math.sqrt(height_m)
    return ha_min - made.refraction_min(ha_min / 60)


def exact_at_ap(utc, star, dr_lat, dr_lon):
    """Hc and Zn (degrees) at the concise method's AP, by the spherical formulas."""
    gha, dec = gha_dec(utc, star)
    gha = round(gha * 60) / 60
    dec = round(dec * 60) / 60
    lat = float(round(dr_lat))
    lha = round((gha + dr_lon) % 360)
    s, c = math.radians, math.degrees
    hc = c(math.asin(math.sin(s(lat)) * math.sin(s(dec)) +
                     math.cos(s(lat)) * math.cos(s(dec)) * math.cos(s(lha))))
    zn = c(math.atan2(-math.cos(s(dec)) * math.sin(s(lha)),
                      math.sin(s(dec)) * math.cos(s(lat)) -
                      math.cos(s(dec)) * math.sin(s(lat)) * math.cos(s(lha)))) % 360
    return hc, zn


def logged_sights():
    """The evening's sights and REGULUS: utc -> (body, hs_min, dr_lat, dr_lon)."""
    sights = {}
    path = os.path.join(FIXTURES, "sight-logs", "evening-three-stars.tsv")
    rows = [line.rstrip("\n").split("\t") for line in open(path, encoding="utf-8")
            if not line.startswith("#")][1:]
    rows.append(["2026-03-15T19:37:40Z", "REGULUS", "-", "31 54.4", "-0.4", "3.0", "10.0",
                 "1010.0", "36 52.0 N", "014 28.0 W", "000", "0.0", "yes"])
    for row in rows:
        d, m = row[3].split()
        lat_d, lat_m, lat_n = row[8].split()
        lon_d, lon_m, lon_n = row[9].split()
        lat = (int(lat_d) + float(lat_m) / 60) * (-1 if lat_n == "S" else 1)
        lon = (int(lon_d) + float(lon_m) / 60) * (-1 if lon_n == "W" else 1)
        sights[row[0][:19].replace("T", " ")] = (row[1], int(d) * 60 + float(m), lat, lon)
    return sights


SIGHT_ROW = re.compile(r"\s*(\d+) (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) (.{15})(.{9})(.{9})"
                       r"\s+(\d+\.\d) ([TA])\s+(\d+\.\d)\u00b0")


def check_sight(what, utc, body, hs_min, ho_deg, p_nm, toward, zn, sights):
    logged_body, logged_hs, dr_lat, dr_lon = sights[utc]
    check(what + " body", 0 if body == logged_body else 1, 0, 0)
    check(what + " Hs made backwards", logged_hs, made.exact_hs_min(utc, body), ROUNDING)
    if hs_min is not None:
        check(what + " Hs as logged", hs_min, logged_hs, 0)
    ho_min = corrected_ho_min(logged_hs, made.IC_MIN, made.HEIGHT_M)
    check(what + " Ho", ho_deg * 60, ho_min, ROUNDING)
    hc, exact_zn = exact_at_ap(utc.replace(" ", "T"), body, dr_lat, dr_lon)
    check(what + " Zn", (zn - exact_zn + 180) % 360 - 180, 0, 0.6)
    check(what + " intercept", p_nm if toward else -p_nm, ho_min - hc * 60, 1.5)
    return abs((p_nm if toward else -p_nm) - (ho_min - hc * 60))


def check_log_screen(sights):
    rows = open(os.path.join(FIXTURES, "sightlog-evening.txt"), encoding="utf-8").read()
    for line in rows.splitlines():
        m = SIGHT_ROW.match(line)
        if not m:
            continue
        check_sight("log sight " + m.group(1), m.group(2), m.group(3).strip(),
                    angle_deg(m.group(4)) * 60, angle_deg(m.group(5)), float(m.group(6)),
                    m.group(7) == "T", float(m.group(8)), sights)
    if checked() < 3 * 6:
        fail("sightlog-evening.txt: fewer sight rows than the evening's three")


def line_of(lines, label):
    return next(line for line in lines if line.startswith(label))


def value_of(lines, label):
    for line in lines:
        if line.startswith(label):
            return line[len(label):].strip()
    fail("no row %r" % label)
    return None


def check_working_page(sights):
    lines = open(os.path.join(FIXTURES, "sightlog-new-sight.txt"), encoding="utf-8").read()
    lines = lines.splitlines()
    utc = "2026-03-15 19:37:40"
    body, hs_min, dr_lat, dr_lon = sights[utc]
    check("working Hs", angle_deg(value_of(lines, "HS")) * 60, hs_min, 0)
    check("working IC", float(value_of(lines, "INDEX CORRECTION")[:-1].replace(" ", "")),
          made.IC_MIN, ROUNDING)
    dip = 1.76 * math.sqrt(made.HEIGHT_M)
    check("working dip", float(value_of(lines, "DIP, HEIGHT OF EYE 3 M")[:-1].replace(" ", "")),
          -dip, ROUNDING)
    ha_min = hs_min + made.IC_MIN - dip
    check("working Ha", angle_deg(value_of(lines, "HA")) * 60, ha_min, ROUNDING)
    check("working refraction",
          float(value_of(lines, "REFRACTION, 10 C 1010 HPA")[:-1].replace(" ", "")),
          -made.refraction_min(ha_min / 60), ROUNDING)
    ho_deg = angle_deg(value_of(lines, "HO"))
    gha, dec = gha_dec(utc.replace(" ", "T"), body)
    printed_dec = named_deg(value_of(lines, "DEC, ALMANAC"))
    check("working GHA", almanac.turn_min(angle_deg(value_of(lines, "GHA, ALMANAC")), gha) *
          math.cos(math.radians(dec)), 0, 0.1 + ROUNDING)
    check("working Dec", printed_dec * 60, dec * 60, 0.1 + ROUNDING)
    position = value_of(lines, "DR").split("  ")
    check("working DR latitude", named_deg(position[0].strip()), dr_lat, 0)
    check("working DR longitude", named_deg(position[-1].strip()), dr_lon, 0)
    hc_table = angle_deg(value_of(lines, "HC, CONCISE TABLES"))
    hc, _ = exact_at_ap(utc.replace(" ", "T"), body, dr_lat, dr_lon)
    check("working Hc", hc_table * 60, hc * 60, 1.5)
    m = re.match(r"(\d+\.\d) NM ([TA])$", value_of(lines, "INTERCEPT"))
    p = float(m.group(1)) * (1 if m.group(2) == "T" else -1)
    check("working intercept is Ho less Hc", p, ho_deg * 60 - hc_table * 60, ROUNDING)
    check_sight("working", utc, body, None, ho_deg, float(m.group(1)), m.group(2) == "T",
                float(value_of(lines, "ZN")[:-1]), sights)


def rhumb(from_lat, from_lon, to_lat, to_lon):
    """Distance (NM) and true bearing by Mercator sailing."""
    dlat = (to_lat - from_lat) * 60
    def merc(lat):
        return math.log(math.tan(math.radians(45 + lat / 2)))
    dmp = (merc(to_lat) - merc(from_lat)) * 180 / math.pi * 60
    dlon = (to_lon - from_lon) * 60
    course = math.degrees(math.atan2(dlon, dmp)) % 360 if dmp or dlon else 0
    distance = abs(dlat / math.cos(math.radians(course))) if abs(dlat) > 1e-9 else abs(
        dlon * math.cos(math.radians(from_lat)))
    return distance, course


def check_fix_screen(sights):
    lines = open(os.path.join(FIXTURES, "sightlog-evening-fix.txt"), encoding="utf-8").read()
    lines = lines.splitlines()
    ship_lat = math.degrees(ephem.degrees(made.SHIP[0]))
    ship_lon = math.degrees(ephem.degrees(made.SHIP[1]))
    row = re.compile(r"\s*(\d+) (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) (.{15})\s+(\d+\.\d) ([TA])"
                     r"\s+(\d+\.\d)\u00b0\s+(\d+\.\d) NM$")
    largest = 0
    residuals = 0
    for line in lines:
        m = row.match(line)
        if not m:
            continue
        utc, body = m.group(2), m.group(3).strip()
        _, _, dr_lat, dr_lon = sights[utc]
        ho_min = corrected_ho_min(sights[utc][1], made.IC_MIN, made.HEIGHT_M)
        largest = max(largest, check_sight("fix sight " + m.group(1), utc, body, None,
                                           ho_min / 60, float(m.group(4)), m.group(5) == "T",
                                           float(m.group(6)), sights))
        check("fix residual " + m.group(1), float(m.group(7)), 0, 0.2)
        residuals += 1
    if residuals < 3:
        fail("sightlog-evening-fix.txt: fewer sights in the fix than three")
    position = r"(.{10} [NS])\s+(.{10} [EW])"
    dr = re.match(r"DR\s+" + position + "$", line_of(lines, "DR"))
    dr_lat, dr_lon = named_deg(dr.group(1).strip()), named_deg(dr.group(2).strip())
    fixes = {}
    for label in ("COMPUTED FIX", "PLOTTED FIX"):
        line = line_of(lines, label)
        m = re.match(label + r"\s+" + position + r"\s+(\d+\.\d) NM (\d{3})\u00b0 FROM DR$", line)
        lat, lon = named_deg(m.group(1).strip()), named_deg(m.group(2).strip())
        fixes[label] = (lat, lon)
        distance, bearing = rhumb(dr_lat, dr_lon, lat, lon)
        check(label + " distance from the DR", float(m.group(3)), distance, 0.1 + ROUNDING)
        check(label + " bearing from the DR", (float(m.group(4)) - bearing + 180) % 360 - 180, 0,
              1.0)
    computed, plotted = fixes["COMPUTED FIX"], fixes["PLOTTED FIX"]
    # The printed tenth of a minute is up to 0.05' of latitude and of longitude.
    printed = ROUNDING * math.sqrt(2)
    check("computed fix from the ship", rhumb(ship_lat, ship_lon, *computed)[0], 0, 0.15 + printed)
    check("plotted fix from the computed",
          rhumb(computed[0], computed[1], plotted[0], plotted[1])[0], 0,
          math.sqrt(2) * largest + 0.1 + 2 * printed)
    between = float(re.match(r"BETWEEN THE FIXES\s+(\d+\.\d) NM$",
                             line_of(lines, "BETWEEN")).group(1))
    check("between the fixes", between, rhumb(*computed, *plotted)[0], 0.1 + ROUNDING)


def fix_positions():
    """The DR and both fixes as the fix screen prints them."""
    lines = open(os.path.join(FIXTURES, "sightlog-evening-fix.txt"), encoding="utf-8").read()
    lines = lines.splitlines()
    found = {}
    for label in ("DR", "COMPUTED FIX", "PLOTTED FIX"):
        m = re.match(label + r"\s+(.{10} [NS])\s+(.{10} [EW])", line_of(lines, label))
        found[label] = (named_deg(m.group(1).strip()), named_deg(m.group(2).strip()))
    return found


def sheet_rows(name):
    rows = open(os.path.join(FIXTURES, name), encoding="utf-8").read().splitlines()[2:]
    return rows + [""] * (30 - len(rows))


LINE_CELLS = set("/\\|-.+")


def marks_only(rows, braille):
    """The sheet's rows 3-26 inside the frame with the lines blanked: labels and marks."""
    out = []
    for row in rows[2:26]:
        inside = row[6:79]
        if braille:
            inside = "".join(" " if 0x2800 <= ord(ch) <= 0x28FF else ch for ch in inside)
        else:
            inside = "".join(" " if ch in LINE_CELLS else ch for ch in inside)
        out.append(inside)
    return out


def degree_labels(text, hemispheres):
    """(cell, degrees) of each "15\u00b0W"-like label of a row, by its first cell (1-based)."""
    return [(m.start() + 1, int(m.group(1)) * (-1 if m.group(2) in "SW" else 1), m.end() - m.start())
            for m in re.finditer("(\\d+)\u00b0([" + hemispheres + "])", text)]


def check_sheets(sights):
    fixes = fix_positions()
    plain = sheet_rows("sightlog-evening-sheet-plain.txt")
    braille = sheet_rows("sightlog-evening-sheet-braille.txt")
    for rows, name in ((plain, "plain"), (braille, "braille")):
        angle = r"\s*(\d+\u00b0\d+\.\d' [NSEW])"
        m = re.match("COMPUTED FIX" + angle + angle + r"\s+PLOTTED FIX" + angle + angle + "$",
                     rows[27])
        shown = [named_deg(m.group(i).strip()) for i in range(1, 5)]
        for got, want in zip(shown, fixes["COMPUTED FIX"] + fixes["PLOTTED FIX"]):
            check(name + " sheet: the fixes under it", got, want, 0)
    check("the braille sheet's labels and marks are the plain one's",
          0 if marks_only(plain, False) == marks_only(braille, True) else 1, 0, 0)
    scale = float(re.match(r"SCALE  1 COLUMN = ([\d.]+) NM$", plain[28]).group(1))

    # Longitude: the degree labels over their ticks on the border (row 2).
    top = degree_labels(plain[0], "EW")
    ticks = [i + 1 for i, ch in enumerate(plain[1]) if ch == "+"][1:-1]
    centre = lambda cell, width: min(ticks, key=lambda t: abs(t - (cell + width / 2)))
    (c1, lon1, w1), (c2, lon2, w2) = top[0], top[1]
    t1, t2 = centre(c1, w1), centre(c2, w2)
    cols_per_deg = (t2 - t1) / (lon2 - lon1)
    # Latitude: the degree label beside its tick on the left border, and the minute labels.
    left = [(i + 1, row[:5].strip()) for i, row in enumerate(plain) if row[5:6] == "+" and
            row[:5].strip()]
    deg_rows = [(r, text) for r, text in left if "\u00b0" in text]
    minute_rows = [(r, int(text[:-1])) for r, text in left if text.endswith("'")]
    r0, label = deg_rows[0]
    lat0 = int(label[:-2]) * (-1 if label.endswith("S") else 1)
    step_min = minute_rows[0][1] - minute_rows[1][1]
    rows_per_deg = 60 * (minute_rows[1][0] - minute_rows[0][0]) / step_min
    mid_lat = fixes["COMPUTED FIX"][0]
    check("a degree of longitude on the sheet", abs(cols_per_deg) * scale,
          60 * math.cos(math.radians(mid_lat)), scale)
    check("a degree of latitude on the sheet", rows_per_deg * 2 * scale, 60, 2 * scale)

    def cell_of(lat, lon):
        return r0 + (lat0 - lat) * rows_per_deg, t1 + (lon - lon1) * cols_per_deg

    def marked(letter, lat, lon, what):
        row, col = cell_of(lat, lon)
        near = [(r, c) for r in range(int(row) - 1, int(row) + 3)
                for c in range(int(col) - 1, int(col) + 3)
                if 0 < r <= 27 and 0 < c <= len(plain[r - 1]) and plain[r - 1][c - 1] == letter]
        check(what + " marked where its coordinates fall",
              min((abs(r - row) + abs(c - col) for r, c in near), default=99), 0, 1.5)

    marked("F", *fixes["COMPUTED FIX"], "the computed fix")
    marked("P", *fixes["PLOTTED FIX"], "the plotted fix")
    marked("D", *fixes["DR"], "the DR")
    for utc, (body, _, dr_lat, dr_lon) in sights.items():
        if body == "REGULUS":
            continue
        gha, _ = gha_dec(utc.replace(" ", "T"), body)
        gha = round(gha * 60) / 60
        ap_lon = dr_lon + (round((gha + dr_lon) % 360) - (gha + dr_lon) % 360)
        marked("o", float(round(dr_lat)), ap_lon, body + "'s AP")


def main():
    sights = logged_sights()
    check_log_screen(sights)
    check_working_page(sights)
    check_fix_screen(sights)
    check_sheets(sights)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
