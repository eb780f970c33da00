#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every printing mode's JSON and TSV against its text report, on the real program: the
JSON read by Python's json module, each figure rounded as the text rounds it (half up to
the digit shown, minutes carried into degrees) and compared with the figure the text
prints in its place; the TSV read line by line and each cell held equal to the JSON's
value (the same double, the same text, empty for null).

Usage: formats_against_text.py QUILLOR SIGHT_LOG_DIR"""

import json
import math
import os
import sys
import tempfile

from format_logs import mixed_log, run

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
    if isinstance(value, (int, float)):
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
    check(heading[int(several):][:len(columns)] == columns or not columns,
          f"{what}: TSV heading {heading}")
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


def check_day(quillor, args):
    what = "--almanac " + " ".join(args)
    text, _, status = run(quillor, ["--almanac"] + args)
    out, _, json_status = run(quillor, ["--almanac"] + args + ["--format", "json"])
    tsv, _, tsv_status = run(quillor, ["--almanac"] + args + ["--format", "tsv"])
    check(status == json_status == tsv_status == 0, f"{what}: status")
    report = json.loads(out)
    lines = text.splitlines()
    check(lines[0] == heading_of(report, False), f"{what}: heading {lines[0]!r}")
    hours = report["hours"]
    check(len(hours) == 24 and len(lines) == 2 + 24 + 2, f"{what}: 24 hours")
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
    check_tsv(tsv, report, ["hours", "noon"], what)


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
    if outcome == "fix":
        for name in ("FIX", "PLOTTED FIX"):
            p = positions[name]
            expected.append(name.ljust(13) + position_text(p["lat_deg"], 2, "N", "S") + "  "
                            + position_text(p["lon_deg"], 3, "E", "W") + " "
                            + tenths_text(p["from_dr_nm"], 5) + " NM "
                            + bearing_text(p["from_dr_bearing_deg"]) + " FROM DR")
        expected.append("BETWEEN THE FIXES " + tenths_text(report["fixes_apart_nm"], 4) + " NM")
        expected.append("RESIDUALS" + "".join(
            f"  {s['number']} {tenths_text(s['residual_nm'], 1)} NM"
            for s in report["sights"] if s["use"] == "in_fix"))
        check(report["reason"] is None and err == "", f"{what}: a reason with a fix")
    else:
        check("FIX" not in positions and report["fix_utc"] is None, f"{what}: a fix without one")
        check(err == "quillor: " + report["reason"] + "\n", f"{what}: reason {err!r}")
    check(lines[1:] == expected,
          f"{what}:\n  text " + "\n       ".join(lines[1:]) + "\n  json " + "\n       ".join(expected))
    check_tsv(tsv, report, ["sights", "unreadable", "positions"], what)
    return report


def main():
    quillor, logs = sys.argv[1], sys.argv[2]
    check_instant(quillor, ["2011-01-13T12:00:00"])
    check_instant(quillor, ["2030-06-01T00:00", "--dut1", "+0.3", "ARIES", "SUN", "MOON", "VENUS"])
    check_instant(quillor, ["1950-06-01T00:00", "SUN", "POLARIS"])
    check_day(quillor, ["2011-01-13"])
    check_day(quillor, ["2024-03-20", "--dut1=-0.2"])
    evening = os.path.join(logs, "evening-three-stars.tsv")
    check_fix(quillor, [evening], "fix")
    check_fix(quillor, [os.path.join(logs, "one-star.tsv")], "too_few_sights")
    with tempfile.TemporaryDirectory() as folder:
        mixed = mixed_log(evening, folder)
        report = check_fix(quillor, [mixed], "fix")
        uses = [s["use"] for s in report["sights"]]
        check(uses == ["in_fix", "in_fix", "left_out", "unworkable", "left_out"] and report["older_sights"] == 1
              and len(report["unreadable"]) == 1, f"the mixed log: {uses}")
        report = check_fix(quillor, [mixed, "--all"], "fix")
        check([s["use"] for s in report["sights"]][0] == "too_old", "the mixed log with --all")
        check(json.loads(run(quillor, ["--fix", mixed, "--format=json"])[0])["file"] == mixed,
              "the file's name as given")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
