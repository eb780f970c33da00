# SPDX-License-Identifier: GPL-3.0-or-later
"""What the format checks share: the real program run as a script runs it, a log with
every kind of line a report lists, and the evening under way with the GPS's columns taken
from its NMEA track."""

import os
import subprocess


def run(quillor, args):
    """Standard output, standard error and the status of QUILLOR on pipes."""
    done = subprocess.run([quillor] + args, capture_output=True, text=True,
                          env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}, check=False)
    return done.stdout, done.stderr, done.returncode


def mixed_log(evening_path, folder):
    """The evening's round with a sight left out, an unreadable line, one that cannot be
    worked, one a day before and one of Polaris, the DR moving on from sight to sight, one sight after a
    later one in the file; its file name holds markup and a control character."""
    with open(evening_path, encoding="utf-8") as f:
        heading, columns, comment, sirius, dubhe, hamal = f.read().splitlines()
    dr = "36 52.0 N\t014 28.0 W\t000\t0.0"
    day_before = hamal.replace("2026-03-15", "2026-03-14")
    hamal = hamal.replace(dr, "36 52.3 N\t014 27.6 W\t045\t6.0")
    left_out = dubhe.replace("\tyes", "\tno").replace(dr, "36 52.1 N\t014 27.9 W\t045\t6.0")
    unworkable = (hamal.replace("36 50.9\t-0.4\t3.0", "90 00.0\t+5.0\t0.0")
                  .replace("19:35:10", "19:36:00").replace("36 52.3 N\t014 27.6 W",
                                                           "36 52.4 N\t014 27.5 W"))
    unreadable = dubhe.replace("39 09.8", "39 <x>&")
    # A name with an apostrophe, markup in XML; in the fix with the Hs of another star, a
    # blunder the checks of the sights flag.
    alnair = (left_out.replace("DUBHE", "AL NA'IR").replace("19:32:30", "19:37:00")
              .replace("\tno", "\tyes"))
    # Polaris, which gives a latitude on its own (its Hs near enough the ship's latitude).
    polaris = (sirius.replace("SIRIUS", "POLARIS").replace("35 45.0", "37 15.0")
               .replace("19:30:00", "19:38:00"))
    lines = [heading, columns, comment, day_before, sirius, unreadable, hamal, left_out,
             unworkable, alnair, polaris]
    path = os.path.join(folder, "a <log> & \x1b.tsv")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path


EVENING_TRACK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gps", "fixtures",
                             "evening-track.nmea")


def track_columns(utc):
    """The GPS columns of an instant (ISO 8601 with Z) from the evening's NMEA track, whose
    ddmm.mmmm is the columns' 0.0001'."""
    wanted = utc[11:13] + utc[14:16] + utc[17:19] + ".00"
    with open(EVENING_TRACK, encoding="ascii") as f:
        for line in f:
            fields = line.split(",")
            if fields[0] == "$GPRMC" and fields[1] == wanted and fields[2] == "A":
                lat, lat_name, lon, lon_name = fields[3:7]
                return f"{lat[:2]} {lat[2:]} {lat_name}", f"{lon[:3]} {lon[3:]} {lon_name}"
    raise ValueError(f"the evening's track has no fix at {utc}")


def gps_log(under_way_path, folder, with_gps, name):
    """The evening made backwards under way, with the GPS columns: the track's position at
    the time of each sight whose body is in with_gps, empty for the others."""
    with open(under_way_path, encoding="utf-8") as f:
        heading, columns, *rest = f.read().splitlines()
    lines = [heading, columns + "\tgps_lat\tgps_lon"]
    for line in rest:
        if line.startswith("#"):
            lines.append(line)
            continue
        utc, body = line.split("\t")[:2]
        lat, lon = track_columns(utc) if body in with_gps else ("", "")
        lines.append(f"{line}\t{lat}\t{lon}")
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path
