// SPDX-License-Identifier: GPL-3.0-or-later
// Writing GPX 1.1 by hand: a handful of elements in the schema's order (in a waypoint,
// time before name and desc), positions in decimal degrees in their shortest exact form.
#include "formats/fix_gpx.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "almanac/echoed_text.h"
#include "formats/machine_report.h"
#include "navigation/sight_figures.h"

namespace {

// A decimal number with no exponent (the schema's xsd:decimal), as many digits as read
// back the same double.
std::string decimal_text(double value) {
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

// GPX's longitude runs from -180 up to, but not including, 180.
double gpx_longitude(double lon_deg) {
  return lon_deg >= 180 ? lon_deg - 360 : lon_deg;
}

std::string point_attributes(Position at) {
  return "lat=\"" + decimal_text(at.lat_deg) + "\" lon=\"" +
         decimal_text(gpx_longitude(at.lon_deg)) + "\"";
}

// <name>text</name> on a line of its own, indented by depth steps of two blanks.
std::string element(int depth, std::string_view name, std::string_view text) {
  std::string line(static_cast<std::size_t>(2 * depth), ' ');
  line += '<';
  line += name;
  line += '>';
  line += xml_text(text);
  line += "</";
  line += name;
  line += ">\n";
  return line;
}

std::string waypoint(Position at, std::optional<CivilInstant> utc, std::string_view name,
                     std::string_view desc) {
  return "  <wpt " + point_attributes(at) + ">\n" +
         (utc ? element(2, "time", iso_utc(*utc)) : std::string()) + element(2, "name", name) +
         element(2, "desc", desc) + "  </wpt>\n";
}

std::string_view use_words(const FixSight& sight) {
  switch (sight.use) {
    case SightUse::in_fix:
      return "in the fix";
    case SightUse::left_out:
      return "left out";
    case SightUse::too_old:
      return "too old for the fix";
    case SightUse::unworkable:
      break;
  }
  return sight.reason;
}

Position dr_of(const LoggedSight& sight) {
  return {dr_lat_deg(sight), dr_lon_deg(sight)};
}

}  // namespace

std::string xml_text(std::string_view text) {
  // U+FFFE and U+FFFF, which echoed_text lets through, are no characters of XML.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 7> REPLACED = {{
      {"&", "&amp;"},
      {"<", "&lt;"},
      {">", "&gt;"},
      {"\"", "&quot;"},
      {"'", "&apos;"},
      {"\xEF\xBF\xBE", "\\xEF\\xBF\\xBE"},
      {"\xEF\xBF\xBF", "\\xEF\\xBF\\xBF"},
  }};
  const std::string safe = echoed_text(text);
  std::string out;
  std::string_view rest = safe;
  while (!rest.empty()) {
    const auto found = std::find_if(REPLACED.begin(), REPLACED.end(),
                                    [rest](const auto& r) { return rest.starts_with(r.first); });
    if (found == REPLACED.end()) {
      out += rest.front();
      rest.remove_prefix(1);
    } else {
      out += found->second;
      rest.remove_prefix(found->first.size());
    }
  }
  return out;
}

std::string fix_gpx(const FixFigures& figures) {
  const FixResult& fix = figures.fix;
  std::string gpx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"QUILLOR\"\n"
      "     xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
      "  <metadata>\n";
  // The log by its name alone, as a plotter lists it.
  const std::size_t slash = figures.file_name.rfind('/');
  gpx += element(2, "name", "QUILLOR FIX " + figures.file_name.substr(slash + 1));
  gpx += "  </metadata>\n";
  if (fix.outcome == FixOutcome::fix) {
    gpx += waypoint(fix.computed, fix.time, fix.running ? "RUNNING FIX" : "FIX",
                    fix.running ? "the computed running fix" : "the computed fix");
    gpx += waypoint(fix.plotted, fix.time, "PLOTTED FIX", "the fix as plotted");
    if (figures.gps) {
      gpx += waypoint(figures.gps->gps, fix.time, "GPS", "the GPS's position at the fix's time");
    }
  }
  if (figures.ep) {
    gpx += waypoint(*figures.ep, figures.at, "EP", "the estimated position, the fix run on");
  }
  std::vector<const ListedSight*> sights;
  for (const ListedLine& line : figures.listing) {
    if (const auto* listed = std::get_if<ListedSight>(&line)) sights.push_back(listed);
  }
  for (const ListedSight* listed : sights) {
    const FixSight& sight = fix.sights[listed->fix_sight];
    const std::string number = std::to_string(sight.number);
    gpx += waypoint(dr_of(listed->logged), listed->logged.utc,
                    "DR " + number + " " + listed->logged.body,
                    "the DR of sight " + number + ", " + utc_text(listed->logged.utc) + ", " +
                        std::string(use_words(sight)));
  }
  // The DR's track in the order of the sights' times (a stable sort: sights of one instant
  // stay in file order).
  const auto key = [](const ListedSight* s) {
    const CivilInstant& t = s->logged.utc;
    return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
  };
  std::stable_sort(sights.begin(), sights.end(),
                   [&key](const ListedSight* a, const ListedSight* b) { return key(a) < key(b); });
  if (!sights.empty()) {
    gpx += "  <trk>\n    <name>DR</name>\n    <trkseg>\n";
    for (const ListedSight* listed : sights) {
      gpx += "      <trkpt " + point_attributes(dr_of(listed->logged)) + ">\n" +
             element(4, "time", iso_utc(listed->logged.utc)) + "      </trkpt>\n";
    }
    gpx += "    </trkseg>\n  </trk>\n";
  }
  return gpx + "</gpx>\n";
}
