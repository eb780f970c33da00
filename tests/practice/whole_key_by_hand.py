#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the answer keys of whole sights (quillor --practice --whole --answers) against
# their own steps worked anew from the page's data and extract, by the printed almanac's
# rules written out here:
#   increments: the hourly rate x (minutes and seconds past the hour) / 60 minutes, the
#     Sun and the planets 15 deg 00.0', Aries 15 deg 02.46', the Moon 14 deg 19.0', to
#     0.1', a half up (exact fractions);
#   v and d corrections: v (d) x the whole minutes / 60, the size to 0.1', a half up, with
#     the sign of v (d); GHA = GHA at the hour + increment + v (a star: GHA Aries +
#     increment + SHA), less 360; Dec = Dec at the hour + d;
#   the AP: the DR longitude moved to the nearest longitude that makes the LHA a whole
#     degree (a half degree going up); the AP latitude the DR's nearest degree;
#   the altitude: IC = -index error; dip = -1.76' sqrt(height of eye in m);
#     Ha = Hs + IC + dip; R = -0.0167 deg / tan(Ha + 7.32 / (Ha + 4.32)) x 0.28 P / (T + 273);
#     SD + for the lower limb, - for the upper, the Moon's x (1 + sin HP sin Ha);
#     parallax (the Moon, Venus, Mars) HP cos(Ha + R + SD); Ho the sum; each to 0.1'.
# Every value of the sight's own steps must agree with the key. Usage:
# whole_key_by_hand.py --program QUILLOR SEEDS [--body BODY]: the keys of the seeds
# (LOW-HIGH) as the program prints them.
import math
import re
import subprocess
import sys
from fractions import Fraction

DEG = "\u00b0"
RATES = {"sun": Fraction(900), "aries": Fraction(90246, 100), "moon": Fraction(859)}
PARALLAX_BODIES = ("MOON", "VENUS", "MARS")


def half_up(x):
    # A non-negative fraction (or float) to the nearest whole number, a half going up.
    return math.floor(x + Fraction(1, 2)) if isinstance(x, Fraction) else math.floor(x + 0.5)


def tenths(minutes):
    # Minutes, signed, to whole tenths of a minute: the size a half up.
    size = half_up(abs(minutes) * 10)
    return -size if minutes < 0 else size


def angle_text(t):
    return "%d%s%02d.%d'" % (t // 600, DEG, t % 600 // 10, t % 10)


def signed_text(t):
    sign = "-" if t < 0 else ("+" if t > 0 else "")
    return "%s%d.%d'" % (sign, abs(t) // 10, abs(t) % 10)


def printed(text):
    # "200 14.5", "S 12 20.0", "+14.9" -> tenths of a minute (a declination's size).
    parts = text.replace("N", " ").replace("S", " ").split()
    if len(parts) == 2:
        return int(parts[0]) * 600 + round(float(parts[1]) * 10)
    return round(float(parts[0]) * 10)


GIVEN = re.compile(r"^UT (\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+)   (.+?)   Hs (\d+)" + DEG +
                   r"(\d+\.\d)'   DR (\d+)" + DEG + r"(\d+)' ([NS])  (\d+)" + DEG +
                   r"(\d+)' ([EW])$")
AIR = re.compile(r"^INDEX ERROR (\d+\.\d)'( ON THE ARC| OFF THE ARC)?   HEIGHT OF EYE "
                 r"(\d+\.\d) M   AIR (-?\d+) C, (\d+) HPA$")
STEP_ROW = re.compile(r"^([ 0-9]{2})  (.{9}) \([^)]*\) +(.*)$")


def read_sight(lines):
    g = GIVEN.match(lines[1])
    a = AIR.match(lines[2])
    if not g or not a:
        raise ValueError("the sight's rows do not read: %r %r" % (lines[1], lines[2]))
    body = g.group(7)
    s = {
        "minute": int(g.group(5)), "second": int(g.group(6)),
        "body": body.replace(" LOWER LIMB", "").replace(" UPPER LIMB", ""),
        "limb": "lower" if "LOWER" in body else ("upper" if "UPPER" in body else None),
        "hs": int(g.group(8)) * 600 + round(float(g.group(9)) * 10),
        "lat": int(g.group(10)) * 60 + int(g.group(11)), "south": g.group(12) == "S",
        "lon": int(g.group(13)) * 60 + int(g.group(14)), "west": g.group(15) == "W",
        "ie": round(float(a.group(1)) * 10) * (-1 if a.group(2) == " OFF THE ARC" else 1),
        "height_m": float(a.group(3)), "t": int(a.group(4)), "p": int(a.group(5)),
    }
    heading = lines[3]
    s["star"] = "GHA ARIES" in heading
    first = lines[4]
    if s["star"]:
        m = re.search(r": SHA +(\d+ \d+\.\d)  DEC ([NS]) +(\d+ \d+\.\d)", heading)
        s["sha"] = printed(m.group(1))
        s["dec_hour"] = printed(m.group(3))
        s["gha_hour"] = printed(first[14:22])
    else:
        s["gha_hour"] = printed(first[14:22])
        s["v"] = printed(first[24:29]) if first[24:29].strip() else 0
        s["dec_hour"] = printed(first[31:40])
        s["d"] = printed(first[42:47])
        s["sd"] = printed(first[49:54]) if first[49:54].strip() else None
        s["hp"] = printed(first[56:61]) if first[56:61].strip() else None
    return s


def worked(s):
    m, sec = s["minute"], s["second"]
    rate = RATES["aries"] if s["star"] else RATES["moon" if s["body"] == "MOON" else "sun"]
    increment = half_up(rate * (m * 60 + sec) / 3600 * 10)
    steps = []
    if s["star"]:
        gha = (s["gha_hour"] + increment + s["sha"]) % 216000
        steps += [("GHA Aries", angle_text(s["gha_hour"])), ("Incr", angle_text(increment)),
                  ("SHA", angle_text(s["sha"]))]
        dec = s["dec_hour"]
    else:
        v = s["v"]
        v_corr = tenths(Fraction(v, 10) * m / 60)
        d_corr = tenths(Fraction(s["d"], 10) * m / 60)
        steps += [("GHA hr", angle_text(s["gha_hour"])), ("Incr", angle_text(increment))]
        if s["body"] != "SUN":
            steps.append(("v corr", signed_text(v_corr)))
        else:
            v_corr = 0
        gha = (s["gha_hour"] + increment + v_corr) % 216000
        dec = s["dec_hour"] + d_corr
        steps_dec = [("Dec hr", angle_text(s["dec_hour"])), ("d corr", signed_text(d_corr))]
    steps.append(("GHA", angle_text(gha)))
    if not s["star"]:
        steps += steps_dec
    steps.append(("Decl", angle_text(dec)))
    lon = -s["lon"] * 10 if s["west"] else s["lon"] * 10
    dr_lha = (gha + lon) % 216000
    nearest = (dr_lha + 300) // 600 * 600
    ap_lon = lon + nearest - dr_lha
    lha = nearest // 600
    steps += [("AP Lon", angle_text(abs(ap_lon))), ("LHA", "%d%s" % (lha, DEG)),
              ("AP Lat", "%d%s" % ((s["lat"] + 30) // 60, DEG))]
    ic = -s["ie"]
    dip = tenths(-1.76 * math.sqrt(s["height_m"]))
    ha = s["hs"] + ic + dip
    ha_deg = ha / 600
    r = tenths(-0.0167 / math.tan(math.radians(ha_deg + 7.32 / (ha_deg + 4.32))) * 0.28 *
               s["p"] / (s["t"] + 273) * 60)
    steps += [("IC", signed_text(ic)), ("Dip", signed_text(dip)), ("Ha", angle_text(ha)),
              ("R", signed_text(r))]
    sd = 0
    if not s["star"] and s["sd"] is not None:
        size = s["sd"] / 10
        if s["body"] == "MOON":
            size *= 1 + math.sin(math.radians(s["hp"] / 600)) * math.sin(math.radians(ha_deg))
        sd = tenths(-size if s["limb"] == "upper" else size)
        steps.append(("SD", signed_text(sd)))
    pa = 0
    if s["body"] in PARALLAX_BODIES:
        pa = tenths(s["hp"] / 10 * math.cos(math.radians((ha + r + sd) / 600)))
        steps.append(("Parallax", signed_text(pa)))
    steps.append(("Ho", angle_text(ha + r + sd + pa)))
    return steps


def check_page(page, where):
    lines = page.split("\n")
    if not lines[0].startswith("PRACTICE SIGHT    SEED "):
        return ["%s: not a practice page" % where]
    seed = lines[0].split()[3]
    given = {}
    for match in map(STEP_ROW.match, lines):
        if match:
            given.setdefault(match.group(2).strip(), match.group(3))
    faults = []
    for name, want in worked(read_sight(lines)):
        value = given.get(name, "")
        # A name after the value is the sight's own (Decl N, AP Lon W, AP Lat S).
        value = re.sub(r" [NSEW]$", "", value)
        if value != want:
            faults.append("%s seed %s: %s is %r, worked by hand %r" % (where, seed, name, value,
                                                                       want))
    return faults


def main():
    args = sys.argv[1:]
    if args[:1] != ["--program"] or len(args) < 3:
        print("usage: whole_key_by_hand.py --program QUILLOR SEEDS [--body BODY]",
              file=sys.stderr)
        return 2
    command = [args[1], "--practice", "--whole", "--seed", args[2], "--answers"] + args[3:]
    text = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True,
                          check=True).stdout.decode("utf-8")
    faults = []
    pages = text.split("\f")
    for page in pages:
        faults += check_page(page, " ".join(command[1:]))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print("%d whole sights' keys agree with the almanac's rules worked by hand" % len(pages))
    return 0


if __name__ == "__main__":
    sys.exit(main())
