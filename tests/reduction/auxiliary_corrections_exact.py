#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The auxiliary table worked exactly: corr1 = sin P x k and corr2 = cos Z2 x k for every
whole degree from 0 to 90 and every multiplier k from 0 to 30, each to the nearest whole
minute with a true half going up, as the table's rule is.

The products are not taken from doubles. Among whole degrees a sine or cosine is rational
only where it is 0, 1/2 or 1 (at 0, 30, 60 and 90 degrees); there the product is an exact
fraction, and the halves it gives (sin 30 x 11 = 5 1/2) are recognised as halves. Every
other product is irrational and is worked to 50 digits with the standard library's decimal
arithmetic; the script makes sure that none of those lies within 1e-6 of a half, so that
50 digits decide each rounding beyond doubt.

Usage: auxiliary_corrections_exact.py write FILE   writes the two tables to FILE
       auxiliary_corrections_exact.py check FILE   checks that FILE holds them"""

import sys
from decimal import Decimal, getcontext
from fractions import Fraction

DIGITS = 50
DEGREES = range(0, 91)
MULTIPLIERS = range(0, 31)
NEAR_HALF = Decimal("1e-6")
# The whole degrees whose sine is rational, and the sine there.
RATIONAL_SINES = {0: Fraction(0), 30: Fraction(1, 2), 90: Fraction(1)}


def decimal_pi():
    # The series of the decimal module's documentation (its "pi" recipe), worked to the
    # context's precision with a few guard digits.
    getcontext().prec += 2
    three = Decimal(3)
    last, total, term, n, na, d, da = 0, three, three, 1, 0, 0, 24
    while total != last:
        last = total
        n, na = n + na, na + 8
        d, da = d + da, da + 32
        term = term * n / d
        total += term
    getcontext().prec -= 2
    return +total


def decimal_sine(degrees):
    # The Taylor series of the sine in radians; at most 90 degrees, so it converges fast.
    getcontext().prec += 2
    x = Decimal(degrees) * decimal_pi() / 180
    last, total, term, n = 0, x, x, 1
    while total != last:
        last = total
        term = -term * x * x / ((n + 1) * (n + 2))
        n += 2
        total += term
    getcontext().prec -= 2
    return +total


def exact_whole_minutes(sine_degrees, k):
    """sin(sine_degrees) x k to the nearest whole number, a true half going up; whole
    degrees from 0 to 90 and whole k."""
    getcontext().prec = DIGITS
    if sine_degrees in RATIONAL_SINES:
        product = RATIONAL_SINES[sine_degrees] * k
        return int((product + Fraction(1, 2)) // 1)
    product = decimal_sine(sine_degrees) * k
    distance = abs(product - product.to_integral_value(rounding="ROUND_FLOOR") - Decimal("0.5"))
    if distance < NEAR_HALF:
        raise SystemExit("sin %d x %d lies within 1e-6 of a half" % (sine_degrees, k))
    return int((product + Decimal("0.5")).to_integral_value(rounding="ROUND_FLOOR"))


def tables():
    """The text of the fixture: one line per whole degree and correction."""
    lines = [
        "# corr1 = sin P x k and corr2 = cos Z2 x k, k = 0 to 30, to the whole minute, a true",
        "# half up; worked exactly by tests/reduction/auxiliary_corrections_exact.py",
    ]

    def row(name, degrees, sine_degrees):
        cells = " ".join(str(exact_whole_minutes(sine_degrees, k)) for k in MULTIPLIERS)
        return "%s %2d: %s" % (name, degrees, cells)

    lines += [row("corr1", p, p) for p in DEGREES]
    lines += [row("corr2", z2, 90 - z2) for z2 in DEGREES]  # cos Z2 = sin (90 - Z2)
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("write", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    text = tables()
    if sys.argv[1] == "write":
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(text)
        return 0
    with open(sys.argv[2], encoding="utf-8") as given:
        held = given.read()
    if held != text:
        wanted = text.splitlines()
        for number, line in enumerate(held.splitlines()):
            if number >= len(wanted) or line != wanted[number]:
                print("%s line %d: %r, worked exactly %r"
                      % (sys.argv[2], number + 1, line,
                         wanted[number] if number < len(wanted) else None), file=sys.stderr)
        if len(held.splitlines()) < len(wanted):
            print("%s: %d lines, not %d" % (sys.argv[2], len(held.splitlines()), len(wanted)),
                  file=sys.stderr)
        return 1
    print("%d cells of corr1 and corr2 agree with the exact products"
          % (2 * len(DEGREES) * len(MULTIPLIERS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
