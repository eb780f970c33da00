#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of bodies against PyEphem's star list (Debian's python3-ephem), an independent
transcription of the Hipparcos Catalogue (ESA 1997): every star's magnitude is the
catalogue's V to its last printed digit, so a figure typed wrong fails."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                "python"))
import ephem_reference  # noqa: E402
from ephem_reference import check, summary  # noqa: E402


def main():
    text = subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True).stdout
    stars = 0
    for line in text.splitlines():
        name, _spellings, magnitude = line.split("|")
        if not magnitude:
            continue
        stars += 1
        star = ephem_reference.body(name)
        star.compute("2000/1/1")  # PyEphem gives a star's magnitude once computed
        reference = star.mag
        check("%s V magnitude" % name, float(magnitude), reference, 0.005)
    if stars != 58:
        ephem_reference.fail("%d stars with a magnitude, not 58" % stars)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
