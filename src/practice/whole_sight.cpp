// SPDX-License-Identifier: GPL-3.0-or-later
// Which steps a whole sight's body has.
#include "practice/whole_sight.h"

// The body's kind decides star and v; a figure present in the extract decides semidiameter and
// parallax.
bool is_star(const WholeSight& sight) {
  return sight.sextant.body.kind == BodyKind::star;
}

bool has_v(const WholeSight& sight) {
  const BodyKind kind = sight.sextant.body.kind;
  // A kind added later has v unless excluded here.
  return kind != BodyKind::sun && kind != BodyKind::star && kind != BodyKind::aries;
}

bool has_semidiameter(const WholeSight& sight) {
  return sight.extract.sd.has_value();
}

bool has_parallax(const WholeSight& sight) {
  // extract_at sets hp only for the Moon, Venus and Mars.
  return sight.extract.hp.has_value();
}
