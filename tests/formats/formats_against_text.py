#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every printing mode's JSON and TSV against its text report, on the real program: the
JSON read by Python's json module, each figure rounded as the text rounds it (half up to
the digit shown, minutes carried into degrees) and compared with the figure the text
prints in its place (the longer reports, the daily page and the plan, laid out whole from
the JSON as the program lays them out); the TSV read line by line and each cell held
equal to the JSON's value (the same double, the same text, empty for null); the fix
against the GPS on the evening made backwards under way, its GPS columns taken from the
GPS's NMEA track; and the README's example is the program's output.

Usage: formats_against_text.py QUILLOR SIGHT_LOG_DIR"""

import json
import math
import os
import sys
import tempfile

from format_logs import gps_log, mixed_log, run, track_columns

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


# --- The text's roundings -------------------------------------------------------------

def tenths(magnitude, per_unit):
    return math.floor(magnitude * per_unit + 0.5)


def tenths_text(value, width=0, plus=False):
    t = tenths(abs(value), 10.0)
    sign = ("-" if value < 0 else ("+" if plus else "")) if t != 0 else ""
    return f"{sign}{t // 10}.{t % 10}".rjust(width)


def hour_angle_text(deg):
    turned = deg - 360.0 * math.floor(deg / 360.0)
    t = tenths(turned, 600.0) % (360 * 600)
    return f"{t // 600:2d} {t % 600 // 10:02d}.{t % 10}".rjust(8)


def declination_text(deg):
    t = tenths(abs(deg), 600.0)
    name = "S" if deg < 0 and t != 0 else "N"
    return f"{name} {t // 600:2d} {t % 600 // 10:02d}.{t % 10}"


def tenths_angle(magnitude_deg):
    total = math.floor(magnitude_deg * 600 + 0.5)
    degrees = math.floor(total / 600)
    return degrees, total - degrees * 600


def minutes_text(t):
    whole = math.floor(t / 10)
    return f"{whole:02d}.{t - whole * 10}"


def ho_text(ho_deg):
    d, t = tenths_angle(abs(ho_deg))
    return (("-" if ho_deg < 0 else "") + str(d)).rjust(3) + " " + minutes_text(t)


def position_text(deg, width, positive, negative):
    d, t = tenths_angle(abs(deg))
    return str(d).rjust(width) + " " + minutes_text(t) + " " + (negative if deg < 0 else positive)


def put(line, column, text):
    """text placed so that it begins at the 1-based column, as the pages lay out a line."""
    return line.ljust(column - 1) + text


def half_up(value):
    """The whole number nearest a value of either sign, a half away from zero (llround)."""
    return int(math.copysign(math.floor(abs(value) + 0.5), value))


def hours_after(date, iso):
    """The hours from 0h UT of the date (YYYY-MM-DD) to an ISO 8601 UTC instant."""
    from datetime import datetime, timezone
    start = datetime.fromisoformat(date + "T00:00:00+00:00")
    at = datetime.fromisoformat(iso.replace("Z", "+00:00"))
    return (at - start).total_seconds() / 3600


def hundredths_text(value):
    h = math.floor(abs(value) * 100 + 0.5)
    return ("-" if value < 0 and h > 0 else "") + f"{h // 100}.{h % 100:02d}"


def utc_text(iso):
    """ "2026-03-15 19:35:10" of "2026-03-15T19:35:10Z"."""
    return iso[:10] + " " + iso[11:19]


def bearing_text(deg):
    whole = round(deg)  # to the nearest, a half to even, as nearbyint does
    return f"{whole % 360:03d}"


def echoed_text(text, max_chars=60):
    """A text as the program's messages echo it: each control character (and each byte of
    one outside ASCII) as \\xHH, cut after max_chars characters with "..."."""
    out, count = "", 0
    for ch in text:
        if count == max_chars:
            return out + "..."
        code = ord(ch)
        if 0x20 <= code < 0x7F or code >= 0xA0:
            out += ch
            count += 1
        else:
            for byte in ch.encode("utf-8"):
                if count == max_chars:
                    return out + "..."
                out += f"\\x{byte:02X}"
                count += 1
    return out


# --- TSV against JSON -----------------------------------------------------------------

def unescaped(cell):
    out, i = "", 0
    while i < len(cell):
        if cell[i] == "\\":
            code = cell[i + 1]
            if code == "x":
                out += chr(int(cell[i + 2:i + 4], 16))
                i += 4
                continue
            out += {"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}[code]
            i += 2
        else:
            out += cell[i]
            i += 1
    return out


def cell_holds(cell, value):
    if value is None:
        return cell == ""
    if isinstance(value, bool):
        return cell == ("true" if value else "false")
    if isinstance(value, int):
        return cell != "" and int(cell) == value
    if isinstance(value, float):
        return cell != "" and float(cell) == value
    return unescaped(cell) == value


def check_tsv(tsv, report, sections, what):
    lines = tsv.split("\n")
    check(lines[-1] == "", f"{what}: the TSV ends with a newline")
    rows = [line.split("\t") for line in lines[:-1]]
    heading = rows[0]
    several = len(sections) > 1
    columns = []
    for name in sections:
        for key in (report[name][0].keys() if report[name] else []):
            if key not in columns:
                columns.append(key)
    # Every column of the JSON's rows, in their order (an empty section's columns, which the
    # JSON does not show, among them), each once, after the section column of several.
    named = heading[int(several):]
    check(len(set(heading)) == len(heading) and (heading[0] == "section") == several
          and [c for c in named if c in columns] == columns, f"{what}: TSV heading {heading}")
    expected = [(name, row) for name in sections for row in report[name]]
    check(len(rows) - 1 == len(expected), f"{what}: {len(rows) - 1} TSV rows, not {len(expected)}")
    for cells, (name, row) in zip(rows[1:], expected):
        check(len(cells) == len(heading), f"{what}: a TSV row of {len(cells)} cells")
        if several:
            check(cells[0] == name, f"{what}: TSV section {cells[0]}, not {name}")
        for column, cell in zip(heading, cells):
            if column == "section":
                continue
            value = row.get(column)
            check(cell_holds(cell, value), f"{what}: TSV {name} {column} {cell!r} for {value!r}")


# --- The almanac ----------------------------------------------------------------------

def heading_of(report, with_time):
    when = report["utc"] if with_time else report["date"]
    text = "QUILLOR ALMANAC  " + when.replace("T", " ").rstrip("Z") + " " + report["time_scale"]
    text += "  DELTA T " + tenths_text(report["delta_t_s"]) + " S"
    if report["dut1_s"] is not None:
        text += "  DUT1 " + tenths_text(report["dut1_s"], plus=True) + " S"
    if report["predicted"]:
        text += "  PREDICTED"
    return text


def field(line, first, last):
    """The text of 1-based columns first to last, without the blanks that pad it."""
    return line[first - 1:last].strip()


def check_instant(quillor, args):
    what = "--almanac " + " ".join(args)
    text, _, status = run(quillor, ["--almanac"] + args)
    out, _, json_status = run(quillor, ["--almanac"] + args + ["--format=json"])
    tsv, _, tsv_status = run(quillor, ["--almanac"] + args + ["--format=tsv"])
    check(status == json_status == tsv_status == 0, f"{what}: status")
    report = json.loads(out)
    lines = text.splitlines()
    check(lines[0] == heading_of(report, True), f"{what}: heading {lines[0]!r}")
    bodies = report["bodies"]
    check(len(lines) == 2 + len(bodies), f"{what}: {len(bodies)} bodies, {len(lines) - 2} lines")
    optional = lambda value, text: "" if value is None else text(value).strip()
    for line, body in zip(lines[2:], bodies):
        got = (line[:16].strip(), field(line, 17, 24), field(line, 29, 37), field(line, 42, 49),
               field(line, 54, 58), field(line, 60, 64))
        want = (body["body"], hour_angle_text(body["gha_deg"]).strip(),
                optional(body["dec_deg"], declination_text),
                optional(body["sha_deg"], hour_angle_text),
                optional(body["sd_arcmin"], tenths_text), optional(body["hp_arcmin"], tenths_text))
        check(got == want, f"{what}: {line!r} against {want}")
    check_tsv(tsv, report, ["bodies"], what)


def check_day(quillor, args, sections=("hours", "noon")):
    what = "--almanac " + " ".join(args)
    text, _, status = run(quillor, ["--almanac"] + args)
    out, _, json_status = run(quillor, ["--almanac"] + args + ["--format", "json"])
    tsv, _, tsv_status = run(quillor, ["--almanac"] + args + ["--format", "tsv"])
    check(status == json_status == tsv_status == 0, f"{what}: status")
    report = json.loads(out)
    lines = text.splitlines()
    check(lines[0] == heading_of(report, False), f"{what}: heading {lines[0]!r}")
    hours = report["hours"]
    check(len(hours) == 24 and len(lines) >= 2 + 24 + 2, f"{what}: 24 hours")
    for h, (line, row) in enumerate(zip(lines[2:26], hours)):
        check(row["utc"] == f"{report['date']}T{h:02d}:00:00Z", f"{what}: hour {row['utc']}")
        got = (field(line, 1, 2), field(line, 5, 12), field(line, 17, 24), field(line, 27, 35),
               field(line, 40, 47), field(line, 49, 52), field(line, 55, 63),
               field(line, 65, 69), field(line, 72, 75))
        want = (f"{h:02d}", hour_angle_text(row["aries_gha_deg"]).strip(),
                hour_angle_text(row["sun_gha_deg"]).strip(), declination_text(row["sun_dec_deg"]),
                hour_angle_text(row["moon_gha_deg"]).strip(), tenths_text(row["moon_v_arcmin"]),
                declination_text(row["moon_dec_deg"]),
                tenths_text(row["moon_d_arcmin"], plus=True), tenths_text(row["moon_hp_arcmin"]))
        check(got == want, f"{what}: {line!r} against {want}")
    noon = report["noon"]
    check(len(noon) == 1 and noon[0]["utc"] == report["date"] + "T12:00:00Z", f"{what}: noon")
    want = (f"AT 12 UT  SUN SD {tenths_text(noon[0]['sun_sd_arcmin'])}  d "
            f"{tenths_text(noon[0]['sun_d_arcmin'], plus=True)}    MOON SD "
            f"{tenths_text(noon[0]['moon_sd_arcmin'])}")
    check(lines[27] == want, f"{what}: {lines[27]!r} against {want!r}")
    check_tsv(tsv, report, list(sections), what)
    return report, lines


DAILY_SECTIONS = ["hours", "noon", "planet_hours", "planets", "stars", "sun", "moon", "events"]


def clock_text(date, iso):
    """ "09:34", or past 24h on the next day ("24:35"), as the daily page prints a time."""
    minutes = half_up(hours_after(date, iso) * 60)
    return f"{minutes // 60:02d}:{minutes % 60:02d}"


def passage_text(date, iso):
    return "--:--" if iso is None else clock_text(date, iso)


def equation_text(minutes):
    seconds = half_up(abs(minutes) * 60)
    sign = "-" if minutes < 0 and seconds != 0 else "+"
    return f"{sign}{seconds // 60:02d} {seconds % 60:02d}"


def planet_lines(report):
    """The two tables of Aries and the planets, as the daily page prints them."""
    by_body = {}
    for row in report["planet_hours"]:
        by_body.setdefault(row["body"], []).append(row)
    planets = {p["body"]: p for p in report["planets"]}
    tables = [[("VENUS", 17, 27), ("MARS", 40, 50)], [("JUPITER", 5, 15), ("SATURN", 28, 38)]]
    lines = []
    for t, table in enumerate(tables):
        names, heads = (put("", 5, "ARIES"), put("UT", 5, "GHA")) if t == 0 else ("", "UT")
        for body, gha, dec in table:
            names = put(names, gha, body)
            heads = put(put(heads, gha, "GHA"), dec, "DEC")
        lines += ["", names, heads]
        for h in range(24):
            line = f"{h:02d}"
            if t == 0:
                line = put(line, 5, hour_angle_text(report["hours"][h]["aries_gha_deg"]))
            for body, gha, dec in table:
                row = by_body[body][h]
                check(row["utc"] == report["hours"][h]["utc"], f"planet hour {row['utc']}")
                line = put(put(line, gha, hour_angle_text(row["gha_deg"])), dec,
                           declination_text(row["dec_deg"]))
            lines.append(line.rstrip())
        changes = ""
        for body, gha, dec in table:
            changes = put(changes, gha, "v " + tenths_text(planets[body]["v_arcmin"], plus=True))
            changes = put(changes, dec, "d " + tenths_text(planets[body]["d_arcmin"], plus=True))
        lines.append(changes)
    return lines


def event_cell(date, cell, twilight):
    mark = "?" if cell["uncertain"] else ""
    if cell["utc"] is not None:
        return clock_text(date, cell["utc"]) + mark
    if cell["all_day"] == "above":
        return ("////" if twilight else "****") + mark
    if cell["all_day"] == "below":
        return "----" + mark
    return ""


def daily_lines(report):
    """The daily page after its head, from the JSON, as the program lays it out."""
    date = report["date"]
    lines = planet_lines(report)
    lines += ["", "PLANETS AT 12 UT SHA       MER PASS"]
    for p in report["planets"]:
        lines.append(put(put(p["body"], 18, hour_angle_text(p["sha_deg"])), 28,
                         passage_text(date, p["meridian_passage_utc"])))
    stars = report["stars"]
    half = (len(stars) + 1) // 2
    lines += ["", "STARS AT 12 UT",
              put(put(put(put(put("STAR", 17, "SHA"), 27, "DEC"), 40, "STAR"), 56, "SHA"), 66,
                  "DEC")]
    for i in range(half):
        line = ""
        for col in range(2):
            k = i + col * half
            if k < len(stars):
                at = col * 39
                line = put(put(put(line, at + 1, stars[k]["body"]), at + 17,
                               hour_angle_text(stars[k]["sha_deg"])), at + 27,
                           declination_text(stars[k]["dec_deg"]))
        lines.append(line)
    sun, moon = report["sun"][0], report["moon"][0]
    lines += ["", f"SUN   EQUATION OF TIME  00h {equation_text(sun['equation_of_time_00h_min'])}"
              f"  12h {equation_text(sun['equation_of_time_12h_min'])}"
              f"  MER PASS {passage_text(date, sun['meridian_passage_utc'])}",
              f"MOON  MER PASS UPPER {passage_text(date, moon['upper_passage_utc'])}"
              f"  LOWER {passage_text(date, moon['lower_passage_utc'])}"
              f"  AGE {tenths_text(moon['age_days'])} DAYS"
              f"  {half_up(moon['illuminated_fraction'] * 100)}% AT 12 UT"]
    rows = {}
    for e in report["events"]:
        rows.setdefault(e["lat_deg"], []).append(e)
    for lat, cells in rows.items():
        line = str(abs(lat)).rjust(2) + ("" if lat == 0 else " N" if lat > 0 else " S")
        for i, cell in enumerate(cells):
            line = put(line, 8 + 7 * i, event_cell(date, cell, "twilight" in cell["event"]))
        lines.append(("EVENTS", line.rstrip()))
    return lines


def check_daily(quillor, args):
    what = "--almanac " + " ".join(args)
    report, lines = check_day(quillor, args, DAILY_SECTIONS)
    expected = daily_lines(report)
    events = [line for tag, line in (e for e in expected if isinstance(e, tuple))]
    expected = [e for e in expected if not isinstance(e, tuple)]
    got = lines[28:28 + len(expected)]
    for want, line in zip(expected, got):
        check(line == want, f"{what}: {line!r} against {want!r}")
    check(len(got) == len(expected), f"{what}: the page ends early")
    table = lines[28 + len(expected) + 4:][:len(events)]
    check(table == events, f"{what}: the table of events:\n" + "\n".join(table) + "\n  against\n"
          + "\n".join(events))
    check(len(events) == 31, f"{what}: {len(events)} latitudes")


# --- The plan -------------------------------------------------------------------------

PLAN_SECTIONS = ["events", "notes", "star_times", "star_bodies", "round"]


def zone_text(zone):
    return "0" if zone == 0 else f"{zone:+d}"


def plan_clock(report, iso, zone_time):
    """ "HH:MM UT" (the clock's time of day, whichever date) or "HH:MM ZT +2"."""
    minutes = half_up(hours_after(report["date"], iso) * 60)
    zone = report["zone_description"]
    if zone_time:
        minutes -= 60 * zone
        return f"{minutes // 60:02d}:{minutes % 60:02d} ZT {zone_text(zone)}"
    minutes %= 24 * 60
    return f"{minutes // 60:02d}:{minutes % 60:02d} UT"


def instant_text(iso):
    """ "2026-06-21 02:00 UT", with the seconds when there are any."""
    from datetime import datetime, timedelta
    at = datetime.fromisoformat(iso.replace("Z", "+00:00"))
    at = (at + timedelta(milliseconds=500)).replace(microsecond=0)
    return at.strftime("%Y-%m-%d %H:%M") + (at.strftime(":%S") if at.second else "") + " UT"


def zn_figure(zn):
    return tenths_text(0.0 if zn >= 359.95 else zn, 5)


def course_text(course):
    text = tenths_text(course)
    if text.endswith(".0"):
        text = text[:-2]
    whole = text.find(".") if "." in text else len(text)
    return "0" * max(0, 3 - whole) + text


def plan_position(lat, lon):
    return position_text(lat, 2, "N", "S") + " " + position_text(lon, 3, "E", "W")


def plan_lines(r):
    """The whole plan, from the JSON, as the program lays it out."""
    zone = r["zone_description"]
    ut_is = "UT = ZT" + ("" if zone == 0 else (" - " if zone < 0 else " + ") + str(abs(zone)))
    lines = [f"QUILLOR PLAN  {r['date']}  ZONE {zone_text(zone)}  ({ut_is})  DELTA T "
             f"{tenths_text(r['delta_t_s'])} S"]
    dr = "DR " + plan_position(r["dr_lat_deg"], r["dr_lon_deg"]) + " AT " + instant_text(r["dr_utc"])
    if r["speed_kn"] > 0:
        dr += f", COURSE {course_text(r['course_deg'])}, SPEED {tenths_text(r['speed_kn'])} KN"
    lines.append(dr)
    if r["speed_kn"] > 0 and r["dr_utc"] != r["day_start_utc"]:
        lines.append("DR " + plan_position(r["start_dr_lat_deg"], r["start_dr_lon_deg"])
                     + " AT 00:00 ZT")
    lines.append(f"THE SHIP'S DAY 00:00 TO 24:00 ZT: {instant_text(r['day_start_utc'])} TO "
                 f"{instant_text(r['day_end_utc'])}")
    lines.append(f"HS: SEXTANT ALTITUDE TO EXPECT, HEIGHT OF EYE {tenths_text(r['height_of_eye_m'])}"
                 " M; SUN, MOON: LOWER LIMB")
    lines += ["", "EVENT".ljust(26) + "UT" + " " * 8 + "ZONE TIME"]
    for e in r["events"]:
        line = (e["name"].ljust(26) + plan_clock(r, e["utc"], False)).ljust(36)
        line = (line + plan_clock(r, e["utc"], True)).ljust(49)
        if e["azimuth_deg"] is not None:
            line += "Zn " + zn_figure(e["azimuth_deg"])
        if e["altitude_deg"] is not None:
            line += "Hc " + ho_text(e["altitude_deg"])
        if e["preset_deg"] is not None:
            line += "  Hs " + ho_text(e["preset_deg"])
        if e["altitude_deg"] is not None and e["altitude_deg"] <= 0:
            line += "  BELOW THE HORIZON"
        if e["uncertain"]:
            line += "  UNCERTAIN"
        lines.append(line.rstrip())
    lines += [n["text"] for n in r["notes"]]
    lines.append(f"MOON AGE {tenths_text(r['moon_age_days'])} DAYS, "
                 f"{half_up(r['moon_illuminated_fraction'] * 100)}% ILLUMINATED, AT 12:00 ZT")
    if any(e["uncertain"] for e in r["events"]):
        lines += ["UNCERTAIN: A CHANGE OF 2' IN THE HORIZON MOVES THE TIME BY OVER 2 MINUTES",
                  "OR REMOVES THE EVENT"]
    for star in r["star_times"]:
        which = star["star_time"].upper()
        lines.append("")
        if star["utc"] is None:
            lines.append(f"NO {which} STAR TIME: {star['none_reason']}")
            continue
        head = (f"{which} STAR TIME  {plan_clock(r, star['utc'], False)}  "
                f"{plan_clock(r, star['utc'], True)}  SUN "
                f"{tenths_text(star['sun_altitude_deg'], plus=True)}")
        lines.append(head + ("  UNCERTAIN" if star["uncertain"] else ""))
        lines.append("DR " + plan_position(star["dr_lat_deg"], star["dr_lon_deg"])
                     + "; BODIES 10 TO 75 DEGREES UP, BY ZN")
        lines.append("BODY                 HC        ZN    MAG         HS")
        for b in (b for b in r["star_bodies"] if b["star_time"] == star["star_time"]):
            line = (b["body"].ljust(16) + ho_text(b["hc_deg"]) + "   " + zn_figure(b["zn_deg"]) + "  "
                    + tenths_text(b["magnitude"], 5))
            if b["preset_deg"] is not None:
                line += "   " + ho_text(b["preset_deg"])
            lines.append(line)
        members = [m for m in r["round"] if m["star_time"] == star["star_time"]]
        if not members:
            lines.append("NO ROUND: FEWER THAN THREE BODIES 15 TO 70 DEGREES UP")
            continue
        lines.append("SUGGESTED ROUND, BRIGHTEST FIRST")
        for m in members:
            lines.append(f" {m['order']}  " + m["body"].ljust(16) + "Zn " + zn_figure(m["zn_deg"])
                         + f"  BEST CUT WITH {m['best_cut_with']} ({half_up(m['cut_deg'])} DEG)")
    return lines


def check_plan(quillor, args):
    what = "--plan " + " ".join(args)
    text, _, status = run(quillor, ["--plan"] + args)
    out, _, json_status = run(quillor, ["--plan"] + args + ["--format=json"])
    tsv, _, tsv_status = run(quillor, ["--plan"] + args + ["--format=tsv"])
    check(status == json_status == tsv_status == 0, f"{what}: status")
    report = json.loads(out)
    lines, expected = text.splitlines(), plan_lines(report)
    check(lines == expected, f"{what}:\n  text " + "\n       ".join(lines) + "\n  json "
          + "\n       ".join(expected))
    check_tsv(tsv, report, PLAN_SECTIONS, what)


# --- The practice: the compact key and the class results -----------------------------

def minutes_angle_text(deg, signed):
    """ "+25°28'": an angle to the whole minute, half up, with its sign when signed."""
    minutes = math.floor(abs(deg) * 60 + 0.5)
    sign = ("-" if deg < 0 else "+") if signed else ""
    return f"{sign}{minutes // 60}\u00b0{minutes % 60:02d}'"


def tenths_angle_text(deg):
    """ "171°09.8'": an angle to the tenth of a minute."""
    t = math.floor(abs(deg) * 600 + 0.5)
    return f"{t // 600}\u00b0{t % 600 // 10:02d}.{t % 10}'"


def check_brief(quillor, args):
    what = "--practice --answers --brief " + " ".join(args)
    command = ["--practice", "--answers", "--brief"] + args
    text, _, status = run(quillor, command)
    out, _, json_status = run(quillor, command + ["--format=json"])
    tsv, _, tsv_status = run(quillor, command + ["--format=tsv"])
    check(status == json_status == tsv_status == 0, f"{what}: status")
    report = json.loads(out)
    lines = text.splitlines()
    check(len(lines) == 1 + len(report["seeds"]), f"{what}: {len(lines)} lines")
    for line, row in zip(lines[1:], report["seeds"]):
        if report["fix_exercise"]:
            # The plotted fix, its minutes to the tenth as the key rounds them.
            def fix_text(deg, names):
                t = math.floor(abs(deg) * 60 * 10 + 0.5)
                return f"{t // 600}\u00b0{t % 600 // 10:02d}.{t % 10}' " + names[deg < 0]
            want = [str(row["seed"]), fix_text(row["fix_lat_deg"], "NS"),
                    fix_text(row["fix_lon_deg"], "EW")]
            check(" ".join(line.split()) == " ".join(want), f"{what}: {line!r} against {want}")
            continue
        miles = math.floor(abs(row["intercept_nm"]) + 0.5)
        intercept = "0" if miles == 0 else f"{miles} " + ("T" if row["intercept_nm"] > 0 else "A")
        want = [str(row["seed"])]
        if row["gha_deg"] is not None:
            dec = row["dec_deg"]
            want += [tenths_angle_text(row["gha_deg"]),
                     tenths_angle_text(dec) + (" S" if dec < 0 else " N"),
                     tenths_angle_text(row["ho_deg"])]
        want += [minutes_angle_text(row["hc_deg"], True), intercept,
                 tenths_text(row["zn_deg"]) + "\u00b0"]
        # The figures stand right-aligned in their columns, apart by blanks.
        check(" ".join(line.split()) == " ".join(want), f"{what}: {line!r} against {want}")
    check_tsv(tsv, report, ["seeds"], what)


RESULTS_FILE = ("# QUILLOR practice results 1\n"
                "time\tstudent\tseed\tmode\toptions\tsteps\tresult\tmethod\tof\n"
                "2026-12-22T10:00:00Z\tAnn\t73\tsight\t\tA=27 37=ok;B=12 12=sign;F=41 59=own\t2\t3\t3\n"
                "2026-12-22T10:10:00Z\tAnn\t73\tsight\t\tA=27 37=ok;B=-12 12=ok\t1\t2\t3\n"
                "2026-12-22T10:20:00Z\tBob\t73\tsight\t\tA=27 37=own;B=12 13=both\t0\t1\t2\n"
                "2026-12-22T10:30:00Z\tBob\t10\twhole\t--whole\tGHA=201 16.4=size;B=12 13=sign"
                "\t1\t1\t7\n"
                "2026-12-22T10:40:00Z\tEve\t5\tsight\t\tA=1 1=ok\t1\t1\t8\n"
                "2026-12-22T10:50:00Z\tMallory\t5\tsight\t\tA=1 1=maybe\t0\t0\t1\n")


def check_results(quillor, folder):
    path = os.path.join(folder, "results.tsv")
    with open(path, "w", encoding="utf-8") as f:
        f.write(RESULTS_FILE)
    what = "--results"
    text, _, status = run(quillor, ["--results", path])
    out, _, json_status = run(quillor, ["--results", path, "--format=json"])
    tsv, _, tsv_status = run(quillor, ["--results", path, "--format=tsv"])
    check(status == json_status == tsv_status == 0, f"{what}: status")
    report = json.loads(out)
    lines = text.splitlines()
    check(lines[0].endswith(f"  {report['practices']} PRACTICES") and report["file"] == path,
          f"{what}: {lines[0]!r}")
    percent = lambda p: f"{half_up(p)}%"
    want = ["STUDENT                 PRACTICES   RESULT   METHOD"]
    want += [s["student"].ljust(24) + str(s["practices"]).rjust(9) +
             percent(s["result_percent"]).rjust(9) + percent(s["method_percent"]).rjust(9)
             for s in report["students"]]
    most = {"sign": "SIGN", "size": "SIZE", "sign_and_size": "SIGN AND SIZE", "none": "-"}
    want += ["", "STEP        ANSWERED   WRONG   WRONG MOST IN"]
    want += [s["step"].ljust(12) + str(s["answered"]).rjust(8) + str(s["wrong"]).rjust(8) + "   "
             + most[s["wrong_most"]] for s in report["steps"]]
    want += ["", "SIGHTS MOST OFTEN GOT WRONG                 PRACTICES  GOT WRONG  WRONG STEPS"]
    want += [s["sight"].ljust(44) + str(s["practices"]).rjust(9) + str(s["got_wrong"]).rjust(11)
             + str(s["wrong_steps"]).rjust(13) for s in report["sights"]] or ["NONE"]
    if report["unread_lines"]:
        want += ["", f"{report['unread_lines']} LINE OF THE FILE COULD NOT BE READ"]
    check(lines[2:] == want, f"{what}:\n  text " + "\n       ".join(lines[2:]) + "\n  json "
          + "\n       ".join(want))
    check_tsv(tsv, report, ["students", "steps", "sights"], what)


# --- The sky: the compass check and the identification --------------------------------

def east_west_text(deg):
    magnitude = tenths_text(abs(deg)) + "\u00b0"
    return magnitude if magnitude == "0.0\u00b0" else magnitude + (" W" if deg < 0 else " E")


def check_azimuth(quillor, args):
    what = "--azimuth " + " ".join(args)
    text, _, status = run(quillor, ["--azimuth"] + args)
    out, _, json_status = run(quillor, ["--azimuth"] + args + ["--format=json"])
    tsv, _, tsv_status = run(quillor, ["--azimuth"] + args + ["--format=tsv"])
    check(status == json_status == tsv_status == 0, f"{what}: status")
    r = json.loads(out)
    want = [f"QUILLOR AZIMUTH  {r['body']}  {utc_text(r['utc'])} UT  "
            + position_text(r["lat_deg"], 2, "N", "S") + "  "
            + position_text(r["lon_deg"], 3, "E", "W"),
            "ZN  " + tenths_text(r["zn_deg"], 5), "HC " + ho_text(r["hc_deg"])]
    if r["bearing_deg"] is not None:
        want.append("COMPASS  " + tenths_text(r["bearing_deg"], 5) + "   COMPASS ERROR  "
                    + east_west_text(r["compass_error_deg"]))
        if r["variation_deg"] is not None:
            want.append("VARIATION  " + east_west_text(r["variation_deg"]) + "   DEVIATION  "
                        + east_west_text(r["deviation_deg"]))
    if r["amplitude_deg"] is not None:
        want.append(f"AMPLITUDE  {r['amplitude_from']} {tenths_text(r['amplitude_deg'])}\u00b0 "
                    f"{r['amplitude_toward']}")
    check(text.splitlines() == want, f"{what}:\n  text {text.splitlines()}\n  json {want}")
    # A report of single values alone: its TSV is one row of them.
    check_tsv(tsv, {"azimuth": [r]}, ["azimuth"], what)
    return r


def check_identify(quillor, args, found):
    what = "--identify " + " ".join(args)
    text, err, status = run(quillor, ["--identify"] + args)
    out, json_err, json_status = run(quillor, ["--identify"] + args + ["--format=json"])
    tsv, _, tsv_status = run(quillor, ["--identify"] + args + ["--format=tsv"])
    check(status == json_status == tsv_status == (0 if found else 1) and err == json_err,
          f"{what}: status {status} {json_status} {err!r}")
    r = json.loads(out)
    want = [c["body"].ljust(17) + "ALT " + tenths_text(c["altitude_deg"], 5) + "  ZN "
            + tenths_text(c["zn_deg"], 5) + "  OFF " + tenths_text(c["off_altitude_deg"], 5, True)
            + " " + tenths_text(c["off_bearing_deg"], 5, True) for c in r["candidates"]]
    check(text.splitlines() == want and bool(want) == found,
          f"{what}:\n  text {text.splitlines()}\n  json {want}")
    check_tsv(tsv, r, ["candidates"], what)


# --- The fix --------------------------------------------------------------------------

MARKS = {"in_fix": "", "left_out": "  LEFT OUT", "too_old": "  TOO OLD"}


def sight_text(sight):
    head = f"{sight['utc'][:10]} {sight['utc'][11:19]}  {sight['body'].ljust(17)}"
    if sight["use"] == "unworkable":
        return head + sight["reason"] + " (left out)"
    side = "T" if sight["intercept_nm"] > 0 else "A"
    return (head + "HO " + ho_text(sight["ho_deg"]) + " " + tenths_text(abs(sight["intercept_nm"]), 5)
            + " NM " + side + "  ZN " + tenths_text(sight["zn_deg"], 5) + MARKS[sight["use"]])


def check_fix(quillor, args, outcome):
    what = "--fix " + " ".join(args)
    text, err, status = run(quillor, ["--fix"] + args)
    out, json_err, json_status = run(quillor, ["--fix"] + args + ["--format=json"])
    tsv, tsv_err, tsv_status = run(quillor, ["--fix"] + args + ["--format=tsv"])
    check(status == json_status == tsv_status == (0 if outcome == "fix" else 1), f"{what}: status")
    check(err == json_err == tsv_err, f"{what}: standard error {err!r} {json_err!r}")
    report = json.loads(out)
    check(report["outcome"] == outcome, f"{what}: outcome {report['outcome']}")
    lines = text.splitlines()
    check(lines[0] == "QUILLOR FIX  " + echoed_text(report["file"]), f"{what}: {lines[0]!r}")
    width = max(2, len(str(report["sight_count"])))
    # The listing in file order: each sight and each unreadable line by its line number.
    listed = [(s["line"], str(s["number"]).rjust(width) + "  " + sight_text(s))
              for s in report["sights"]]
    listed += [(u["line"], f"    line {u['line']}: {u['reason']} (left out)")
               for u in report["unreadable"]]
    expected = [row for _, row in sorted(listed)]
    if report["older_sights"]:
        plural = "S" if report["older_sights"] > 1 else ""
        expected.append(f"    {report['older_sights']} OLDER SIGHT{plural} NOT LISTED")
    positions = {p["name"]: p for p in report["positions"]}
    position_row = lambda name, p: (name.ljust(13) + position_text(p["lat_deg"], 2, "N", "S") + "  "
                                    + position_text(p["lon_deg"], 3, "E", "W") + " "
                                    + tenths_text(p["from_dr_nm"], 5) + " NM "
                                    + bearing_text(p["from_dr_bearing_deg"]) + " FROM DR")
    # The text's rows beyond those the JSON lays out here (the runs, the checks' words, the
    # current) follow the ellipse's; the EP's and the latitudes' are checked on their own.
    beyond = []
    if outcome == "fix":
        label = "RUNNING FIX" if report["running"] else "FIX"
        expected.append(position_row(label, positions[label]))
        expected.append("TIME".ljust(13) + utc_text(report["fix_utc"]) + " UT")
        expected.append(position_row("PLOTTED FIX", positions["PLOTTED FIX"]))
        expected.append("BETWEEN THE FIXES " + tenths_text(report["fixes_apart_nm"], 4) + " NM")
        expected.append("RESIDUALS" + "".join(
            f"  {s['number']} {tenths_text(s['residual_nm'], 1)} NM"
            for s in report["sights"] if s["use"] == "in_fix"))
        expected.append(f"LARGEST RESIDUAL  {report['largest_residual_sight']} "
                        f"{tenths_text(report['largest_residual_nm'])} NM")
        if report["ellipse_semi_major_nm"] is None:
            expected.append("ELLIPSE 95%  NONE: THE LOPS DO NOT CROSS")
        else:
            sigma = f"SIGMA {tenths_text(report['sigma_arcmin'])}'"
            if report["sigma_estimate_arcmin"] is not None:
                sigma += f" (RESIDUALS {tenths_text(report['sigma_estimate_arcmin'])}')"
            expected.append(f"ELLIPSE 95%  {hundredths_text(report['ellipse_semi_major_nm'])} BY "
                            f"{hundredths_text(report['ellipse_semi_minor_nm'])} NM, MAJOR AXIS "
                            f"{bearing_text(report['ellipse_major_axis_deg'])}, {sigma}")
        if "GPS" in positions:
            gps = positions["GPS"]
            expected.append(f"GPS  {tenths_text(gps['from_fix_nm'])} NM "
                            f"{bearing_text(gps['from_fix_bearing_deg'])}\u00b0 FROM THE FIX")
        beyond = lines[1 + len(expected):]
        check(not any(line.startswith("GPS ") for line in beyond), f"{what}: a GPS row the JSON lacks")
        for f in report["flagged"]:
            check(any(line.startswith(f"CHECK {f['number']}  ") for line in beyond),
                  f"{what}: no CHECK row for sight {f['number']}")
        if "WITHOUT FLAGGED" in positions:
            row = position_row("WITHOUT", positions["WITHOUT FLAGGED"])[13:]
            check(any(line.startswith("WITHOUT ") and line.endswith(row) for line in beyond),
                  f"{what}: no WITHOUT row ending {row!r}")
        for lat in report["latitudes"]:
            head = ("LATITUDE BY POLARIS  " if lat["rule"] == "polaris" else
                    "LATITUDE BY MERIDIAN ALTITUDE  ") + f"{lat['number']}  " + \
                position_text(lat["lat_deg"], 2, "N", "S") + "  AT " + \
                position_text(lat["lon_deg"], 3, "E", "W") + " (THE DR'S)"
            check(head in beyond, f"{what}: no row {head!r}")
        if report["ep_utc"] is not None:
            ep = positions["EP"]
            want = ("EP " + utc_text(report["ep_utc"]) + "  " + position_text(ep["lat_deg"], 2, "N", "S")
                    + "  " + position_text(ep["lon_deg"], 3, "E", "W") + "  BY "
                    + bearing_text(report["ep_course_deg"]) + " AT "
                    + tenths_text(report["ep_speed_kn"]) + " KN")
            check(beyond and beyond[-1] == want, f"{what}: the EP {beyond[-1:]} against {want!r}")
        check(report["reason"] is None and err == "", f"{what}: a reason with a fix")
    else:
        check("FIX" not in positions and report["fix_utc"] is None, f"{what}: a fix without one")
        check(err == "quillor: " + report["reason"] + "\n", f"{what}: reason {err!r}")
    # Only the GPS's row has a distance and bearing from the fix, and none from the DR.
    check(all((p["from_fix_nm"] is None) == (p["from_fix_bearing_deg"] is None) == (p["name"] != "GPS")
              for p in report["positions"]), f"{what}: from_fix of a row not the GPS's")
    check("GPS" not in positions or positions["GPS"]["from_dr_nm"] is None, f"{what}: the GPS from the DR")
    check(lines[1:len(lines) - len(beyond)] == expected,
          f"{what}:\n  text " + "\n       ".join(lines[1:]) + "\n  json " + "\n       ".join(expected))
    check_tsv(tsv, report, ["sights", "unreadable", "positions", "flagged", "latitudes"], what)
    return report


def columns_deg(lat, lon):
    """Signed degrees of the GPS columns' "36 44.6536 N", "014 20.2496 W"."""
    def deg(text):
        d, m, name = text.split()
        return (int(d) + float(m) / 60) * (-1 if name in "SW" else 1)
    return deg(lat), deg(lon)


def check_gps(quillor, log, at_fix_time):
    """The fix of the evening under way against the GPS: its position at the fix's time that
    of the track at HAMAL's 19:35:10 (the sight's own column, or an earlier sight's run on
    along the log's 045 at 10 kn, within 0.0002'), its distance and bearing from the fix
    those between the two positions (plane sailing, near enough over half a mile), and near
    the truth of the track, 0.4 NM on 210 from the ship, as a fix from Hs to 0.1' can be."""
    report = check_fix(quillor, [log], "fix")
    what = "--fix " + os.path.basename(log)
    positions = {p["name"]: p for p in report["positions"]}
    if "GPS" not in positions:
        check(False, f"{what}: no GPS in the positions")
        return
    gps, fix = positions["GPS"], positions["FIX"]
    want_lat, want_lon = columns_deg(*track_columns("2026-03-15T19:35:10Z"))
    off_min = max(abs(gps["lat_deg"] - want_lat), abs(gps["lon_deg"] - want_lon)) * 60
    check(off_min <= at_fix_time, f"{what}: the GPS {off_min}' off the track's at the fix's time")
    north_nm = (gps["lat_deg"] - fix["lat_deg"]) * 60
    east_nm = ((gps["lon_deg"] - fix["lon_deg"]) * 60
               * math.cos(math.radians((gps["lat_deg"] + fix["lat_deg"]) / 2)))
    distance_nm = math.hypot(north_nm, east_nm)
    bearing_deg = math.degrees(math.atan2(east_nm, north_nm)) % 360
    check(abs(gps["from_fix_nm"] - distance_nm) < 1e-4
          and abs(gps["from_fix_bearing_deg"] - bearing_deg) < 0.05,
          f"{what}: the GPS {gps['from_fix_nm']} NM {gps['from_fix_bearing_deg']} from the fix, "
          f"not {distance_nm} NM {bearing_deg}")
    check(abs(gps["from_fix_nm"] - 0.4) < 0.05 and abs(gps["from_fix_bearing_deg"] - 210) < 8,
          f"{what}: the GPS {gps['from_fix_nm']} NM {gps['from_fix_bearing_deg']} from the fix")


def main():
    quillor, logs = sys.argv[1], sys.argv[2]
    check_instant(quillor, ["2011-01-13T12:00:00"])
    check_instant(quillor, ["2030-06-01T00:00", "--dut1", "+0.3", "ARIES", "SUN", "MOON", "VENUS"])
    check_instant(quillor, ["1950-06-01T00:00", "SUN", "POLARIS"])
    check_day(quillor, ["2011-01-13", "--page", "sun-moon"])
    check_day(quillor, ["2024-03-20", "--dut1=-0.2", "--page=sun-moon"])
    # The whole daily page: at midsummer, the midnight Sun and twilight all night in the
    # north; a date with the Moon's passages and events past midnight.
    check_daily(quillor, ["2026-06-21"])
    check_daily(quillor, ["2011-01-13", "--dut1", "+0.4"])
    # The fixtures' days: under way, with the DR for a later instant, and at the polar
    # circle at midsummer.
    check_plan(quillor, ["2026-06-21", "24 31.4 S", "027 43.8 W", "--course", "045", "--speed",
                         "12"])
    check_plan(quillor, ["2027-01-13", "50.2", "-10.5", "--course", "270", "--speed", "15",
                         "--from", "2027-01-13T08:00", "--height", "10"])
    check_plan(quillor, ["2026-06-21", "65 30.0 N", "000 54.0 E"])
    check_brief(quillor, ["--seed", "1-40"])
    check_brief(quillor, ["--seed", "18446744073709551610-18446744073709551615", "--whole"])
    check_brief(quillor, ["--seed", "7", "--whole", "--body", "moon"])
    check_brief(quillor, ["--seed", "1-20", "--fix-exercise"])
    with tempfile.TemporaryDirectory() as folder:
        check_results(quillor, folder)
    check_azimuth(quillor, ["2026-03-15T19:30:00", "36 45.0 N", "014 20.0 W", "SIRIUS",
                            "--bearing", "170", "--variation", "5.2 W"])
    check_azimuth(quillor, ["2026-03-15T19:30:00", "-36.75", "14.3", "vega"])
    # The Sun on the horizon, with its amplitude.
    r = check_azimuth(quillor, ["2026-03-20T06:04:00", "0 00.0 N", "000 00.0 E", "SUN",
                                "--bearing", "91.5"])
    check(r["amplitude_deg"] is not None, "the Sun on the horizon has no amplitude")
    check_identify(quillor, ["2026-03-15T19:30:00", "36 45.0 N", "014 20.0 W", "36", "168"], True)
    check_identify(quillor, ["2026-03-15T19:30:00", "36 45.0 N", "014 20.0 W", "52", "140"], True)
    check_identify(quillor, ["2026-03-15T19:30:00", "36 45.0 N", "014 20.0 W", "80", "1"], False)
    evening = os.path.join(logs, "evening-three-stars.tsv")
    check_fix(quillor, [evening], "fix")
    check_fix(quillor, [os.path.join(logs, "one-star.tsv")], "too_few_sights")
    with tempfile.TemporaryDirectory() as folder:
        mixed = mixed_log(evening, folder)
        report = check_fix(quillor, [mixed], "fix")
        uses = [s["use"] for s in report["sights"]]
        check(uses == ["in_fix", "in_fix", "left_out", "unworkable", "in_fix", "in_fix"] and report["older_sights"] == 1
              and len(report["unreadable"]) == 1, f"the mixed log: {uses}")
        report = check_fix(quillor, [mixed, "--all"], "fix")
        check([s["use"] for s in report["sights"]][0] == "too_old", "the mixed log with --all")
        report = check_fix(quillor, [mixed, "--at", "2026-03-15T23:00:00", "--sigma", "0.5"], "fix")
        check(report["ep_utc"] == "2026-03-15T23:00:00Z" and report["latitudes"]
              and report["latitudes"][0]["rule"] == "polaris"
              and [f["number"] for f in report["flagged"]] == [6], "the mixed log with --at")
        check(json.loads(run(quillor, ["--fix", mixed, "--format=json"])[0])["file"] == mixed,
              "the file's name as given")
    # The evening under way with the GPS's columns: on every sight (the fix's time is
    # HAMAL's, whose own column is the GPS's then), on SIRIUS alone, 5 min 10 s before, and
    # on none: the columns empty, no GPS, as in the logs without them above.
    under_way = os.path.join(logs, "evening-under-way.tsv")
    with tempfile.TemporaryDirectory() as folder:
        check_gps(quillor, gps_log(under_way, folder, ("SIRIUS", "DUBHE", "HAMAL"), "all.tsv"), 1e-9)
        check_gps(quillor, gps_log(under_way, folder, ("SIRIUS",), "first.tsv"), 0.0002)
        report = check_fix(quillor, [gps_log(under_way, folder, (), "none.tsv")], "fix")
        check("GPS" not in [p["name"] for p in report["positions"]], "a GPS of empty columns")
    # The README's example is the program's output.
    readme = open(os.path.join(os.path.dirname(__file__), "..", "..", "README.md"),
                  encoding="utf-8").read()
    command = "$ quillor --almanac 2011-01-13T12:00 SIRIUS --format=json\n"
    shown = readme[readme.index(command) + len(command):]
    shown = shown[:shown.index("```")]
    check(shown == run(quillor, ["--almanac", "2011-01-13T12:00", "SIRIUS", "--format=json"])[0],
          "the README's example of --format=json is not the program's output")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
