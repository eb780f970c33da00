#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks answer keys (quillor --practice --answers) against the concise method worked
# anew with the spherical formulas of the tables' own introduction, in Python's doubles:
#   first entry (Lat, LHA folded to t):  sin A = cos Lat sin t,  tan B = cos t / tan Lat,
#                                        sin Z1 = cos t / cos A;
#   second entry (A deg, F deg):         sin H = cos A sin F,    tan P = cos F / tan A,
#                                        sin Z2 = cos F / cos H;
#   auxiliary:  corr1 = sin P deg x F' (F' over 30 counts as 60 - F'),
#               corr2 = cos Z2 deg x A' (the same fold), each to the nearest minute, a true
#               half up, worked exactly (tests/reduction/auxiliary_corrections_exact.py);
#   signs: B and Z1 (-) for 90 < LHA < 270; Dec (-) for contrary names; F = B + Dec;
#   Z2 (-) for F > 90, and 180 - Z2 for a negative F; corr1 (-) for F < 90 with F' > 29
#   and for F > 90 with F' < 30; corr2 (-) for A' < 30; Hc signed as F; Zn by the
#   latitude's name and the AP's LHA, the one the page shows (180 counts as west); an
#   intercept of 0 NM has no direction.
# The sight is read back from the page's position block. Every value of the key must
# agree. Usage: answer_key_by_hand.py [--program QUILLOR SEEDS] [FILE...]: the keys of the
# seeds (LOW-HIGH) as the program prints them, and the files ("-" reads standard input);
# pages apart by form feeds.
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reduction"))
from auxiliary_corrections_exact import exact_whole_minutes  # noqa: E402

DEG = "\u00b0"


def half_up(x):
    return math.floor(x + 0.5)


def sin(d):
    return math.sin(math.radians(d))


def cos(d):
    return math.cos(math.radians(d))


def asin(x):
    return math.degrees(math.asin(max(-1.0, min(1.0, x))))


def minutes(deg):
    return half_up(abs(deg) * 60)


def table_argument(m):
    # whole minutes -> (nearest whole degree, 30' going up; the minutes of the degree)
    return (m + 30) // 60, m % 60


def folded(lha):
    if lha < 90:
        return lha
    if lha < 180:
        return 180 - lha
    if lha < 270:
        return lha - 180
    return 360 - lha


def aux(m):
    return 60 - m if m > 30 else m


def angle_minutes(text):
    # "- 82°08.0'" or "+51°49'" -> signed minutes (tenths kept)
    t = text.replace(" ", "")
    sign = -1 if t.startswith("-") else 1
    t = t.lstrip("+-")
    d, rest = t.split(DEG)
    return sign * (int(d) * 60 + float(rest.rstrip("'")))


def read_block(lines):
    block = "\n".join(lines[1:5])

    def field(name):
        m = re.search(re.escape(name) + r"\s*=\s*([-+ ]*[0-9]+" + DEG + r"[0-9.]+')\s*([A-Z]*)", block)
        return angle_minutes(m.group(1)), m.group(2)

    ap_lat, lat_name = field("AP LATITUDE")
    dec, dec_name = field("DECLINATION")
    ap_lha, _ = field("AP LHA")
    ho, _ = field("Ho")
    return dict(lat=ap_lat / 60, lat_name=lat_name, dec=dec, dec_name=dec_name,
                lha=ap_lha / 60, ho=ho)


def worked(s):
    """The key's values as the page writes them, by the formulas above."""
    lat, lha = s["lat"], s["lha"]
    t = folded(lha)
    a = asin(cos(lat) * sin(t))
    b = math.degrees(math.atan2(cos(t), math.tan(math.radians(lat))))
    z1 = asin(cos(t) / cos(a))
    b_minus = 90 < lha < 270
    a_m = minutes(a)
    a_deg, a_min = table_argument(a_m)
    b_m = minutes(b) * (-1 if b_minus else 1)
    dec_m = half_up(abs(s["dec"])) * (-1 if s["lat_name"] != s["dec_name"] else 1)
    f_m = b_m + dec_m
    f_deg, f_min = table_argument(abs(f_m))
    h = asin(cos(a_deg) * sin(f_deg))
    p = math.degrees(math.atan2(abs(cos(f_deg)), math.tan(math.radians(a_deg))))
    z2 = abs(asin(cos(f_deg) / cos(h)))
    z2_t = half_up(z2 * 10)
    p_deg = half_up(p)
    f_size = abs(f_m) / 60
    corr1 = exact_whole_minutes(p_deg, aux(f_min))
    if (f_size < 90 and f_min > 29) or (f_size > 90 and f_min < 30):
        corr1 = -corr1
    corr2 = exact_whole_minutes(90 - half_up(z2_t / 10), aux(a_min))
    if a_min < 30:
        corr2 = -corr2
    hc_m = abs(minutes(h) + corr1 + corr2) * (-1 if f_m < 0 else 1)
    intercept = hc_m - s["ho"]
    z1_t = half_up(z1 * 10) * (-1 if b_minus else 1)
    z2_z = -z2_t if f_size > 90 else z2_t
    if f_m < 0:
        z2_z = 1800 - z2_z
    z_t = z1_t + z2_z
    z = z_t / 10
    east = s["lha"] > 180
    if s["lat_name"] == "N":
        zn = z if east else 360 - z
    else:
        zn = 180 - z if east else 180 + z
    zn_t = half_up(abs(zn) * 10) * (-1 if zn < 0 else 1)

    def dm(m, plus=False):
        sign = "-" if m < 0 else ("+" if plus else "")
        return "%s%d%s%02d'" % (sign, abs(m) // 60, DEG, abs(m) % 60)

    def tenths(tt):
        return "%s%d.%d%s" % ("-" if tt < 0 else "", abs(tt) // 10, abs(tt) % 10, DEG)

    miles = half_up(abs(intercept))
    way = "Toward, Ho>Hc" if intercept < 0 else "Away, Ho<Hc"
    intercept_text = "%d NM %s" % (miles, way) if miles else "0 NM, Ho = Hc"
    return [
        ("A", dm(a_m)), ("A" + DEG, "%d%s" % (a_deg, DEG)), ("A'", "%d'" % a_min),
        ("Z1", tenths(abs(z1_t))), ("B", dm(b_m, True)), ("Dec", dm(dec_m, True)),
        ("F", "%s  (%s) sign of F" % (dm(abs(f_m)), "-" if f_m < 0 else "+")),
        ("F" + DEG, "%d%s" % (f_deg, DEG)), ("F'", "%d'" % f_min),
        ("H", dm(minutes(h))), ("P" + DEG, "%d%s" % (p_deg, DEG)), ("Z2", tenths(z2_t)),
        ("corr1", "%d'" % corr1), ("corr2", "%d'" % corr2), ("Hc", dm(hc_m, True)),
        ("Intercept", intercept_text), ("Z", tenths(z_t)), ("Zn", tenths(zn_t)),
    ]


STEP_ROW = re.compile(r"^([ 0-9]{2})  (\S+) +\([^)]*\) +(.*)$")


def check_page(page, where):
    lines = page.split("\n")
    if not lines[0].startswith("PRACTICE SIGHT    SEED "):
        return ["%s: not a practice page" % where]
    seed = lines[0].split()[3]
    given = [(m.group(2), m.group(3)) for m in map(STEP_ROW.match, lines) if m]
    expected = worked(read_block(lines))
    faults = []
    if len(given) != len(expected):
        faults.append("%s seed %s: %d steps, not %d" % (where, seed, len(given), len(expected)))
    for (name, value), (want_name, want) in zip(given, expected):
        if name != want_name or value != want:
            faults.append("%s seed %s: %s is %r, worked by hand %s %r"
                          % (where, seed, name, value, want_name, want))
    return faults


def texts(args):
    if args[:1] == ["--program"]:
        program, seeds = args[1], args[2]
        run = subprocess.run([program, "--practice", "--seed", seeds, "--answers"],
                             stdin=subprocess.DEVNULL, capture_output=True, check=True)
        yield "%s --seed %s" % (program, seeds), run.stdout.decode("utf-8")
        args = args[3:]
    for name in args:
        yield name, sys.stdin.read() if name == "-" else open(name, encoding="utf-8").read()


def main():
    faults = []
    pages = 0
    for name, text in texts(sys.argv[1:]):
        for page in text.split("\f"):
            pages += 1
            faults += check_page(page, name)
    for fault in faults:
        print(fault, file=sys.stderr)
    if pages == 0 or faults:
        return 1
    print("%d answer key pages agree with the concise method worked by hand" % pages)
    return 0


if __name__ == "__main__":
    sys.exit(main())
