// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a fix's time, accuracy and checks, in the columns of fix_rows.h.
#include "navigation/fix_check_rows.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "almanac/almanac_fields.h"
#include "navigation/fix_rows.h"
#include "navigation/sight_figures.h"

namespace {

constexpr std::size_t LABEL_WIDTH = 13;  // as the fix rows' labels
constexpr std::size_t ROW_WIDTH = 80;
constexpr std::string_view DEGREE = "\u00b0";

std::string label(std::string text) {
  if (text.size() < LABEL_WIDTH) text.append(LABEL_WIDTH - text.size(), ' ');
  return text;
}

// A figure to two decimals, half up: "1.57".
std::string hundredths_text(double value) {
  const double hundredths = std::floor(std::abs(value) * 100 + 0.5);
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%s%.0f.%02.0f", value < 0 && hundredths > 0 ? "-" : "",
                std::floor(hundredths / 100), std::fmod(hundredths, 100));
  return text.data();
}

std::string whole_bearing(double bearing_deg) {
  double whole = std::nearbyint(bearing_deg);
  if (whole >= 360) whole -= 360;
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%03.0f", whole);
  return text.data();
}

std::string numbers_text(const std::vector<int>& numbers) {
  bool consecutive = true;
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    consecutive = consecutive && numbers[i] == numbers[i - 1] + 1;
  }
  if (consecutive && numbers.size() > 2) {
    return std::to_string(numbers.front()) + "-" + std::to_string(numbers.back());
  }
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " AND " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

std::string_view slip_words(SlipKind kind) {
  switch (kind) {
    case SlipKind::latitude_name:
      return "DR LATITUDE";
    case SlipKind::longitude_name:
      return "DR LONGITUDE";
    case SlipKind::date:
      return "DATE";
    case SlipKind::hs_degrees:
      return "HS DEGREES";
  }
  return "";
}

// Items joined into rows of at most ROW_WIDTH, the first row after `head`, the rest
// indented under it.
std::vector<std::string> wrapped(const std::string& head, const std::vector<std::string>& items) {
  std::vector<std::string> rows;
  std::string row = head;
  for (const std::string& item : items) {
    if (row.size() + 2 + item.size() > ROW_WIDTH && row.size() > head.size()) {
      rows.push_back(row);
      row = std::string(head.size(), ' ');
    }
    row += "  " + item;
  }
  rows.push_back(row);
  return rows;
}

std::string flagged_row(const FlaggedSight& f) {
  std::string row = "CHECK " + std::to_string(f.number) + "  ";
  row += f.plotted ? "ITS PLOTTED LOP " + tenths_text(std::abs(f.residual_nm), 0) + " NM OFF"
                   : "RESIDUAL " + tenths_text(f.residual_nm, 0) + " NM";
  if (!f.slips.empty()) {
    const LikelySlip& slip = f.slips.front();
    row += "  " + std::string(slip_words(slip.kind)) + " " + slip.instead + " FOR " +
           slip.as_logged + " GIVES " + tenths_text(std::abs(slip.residual_nm), 0) + " NM";
  } else if (!f.fits.empty()) {
    row += "  FITS";
    for (std::string_view name : f.fits) {
      if (row.size() + 1 + name.size() > ROW_WIDTH) break;
      row += " " + std::string(name);
    }
  }
  return row;
}

}  // namespace

std::string fix_time_row(const FixResult& fix) {
  return label("TIME") + utc_text(fix.time) + " UT";
}

std::string ellipse_row(const FixResult& fix) {
  std::string sigma = "SIGMA " + tenths_text(fix.sigma_min, 0) + "'";
  if (fix.sigma_estimate_min)
    sigma += " (RESIDUALS " + tenths_text(*fix.sigma_estimate_min, 0) + "')";
  if (!fix.ellipse) return "ELLIPSE 95%  NONE: THE LOPS DO NOT CROSS";
  return "ELLIPSE 95%  " + hundredths_text(fix.ellipse->semi_major_nm) + " BY " +
         hundredths_text(fix.ellipse->semi_minor_nm) + " NM, MAJOR AXIS " +
         whole_bearing(fix.ellipse->major_bearing_deg) + ", " + sigma;
}

std::string largest_residual_row(const FixResult& fix) {
  return "LARGEST RESIDUAL  " + std::to_string(fix.largest_residual_number) + " " +
         tenths_text(fix.largest_residual_nm, 0) + " NM";
}

std::vector<std::string> run_rows(const FixResult& fix) {
  std::vector<std::string> items;
  for (const FixSight& s : fix.sights) {
    if (s.use != SightUse::in_fix) continue;
    items.push_back(std::to_string(s.number) + " " + tenths_text(s.run_nm, 0) + " NM " +
                    whole_bearing(s.run_course_deg));
  }
  if (items.empty()) return {};
  return wrapped("RUN", items);
}

std::vector<std::string> check_rows(const FixResult& fix, PositionRow position_row) {
  const SightChecks& c = fix.checks;
  std::vector<std::string> rows;
  for (const FlaggedSight& f : c.flagged) rows.push_back(flagged_row(f));
  if (c.without_flagged) {
    std::vector<int> numbers;
    for (const FlaggedSight& f : c.flagged) numbers.push_back(f.number);
    rows.push_back(position_row("WITHOUT " + numbers_text(numbers), *c.without_flagged, fix.dr));
  }
  if (!c.wrong_round.empty()) {
    rows.push_back("ONE OF SIGHTS " + numbers_text(c.wrong_round) +
                   " IS WRONG: RESIDUALS OVER 3 NM; A FOURTH SIGHT WOULD TELL WHICH");
  }
  for (const std::array<int, 2>& pair : c.weak_pairs) {
    rows.push_back("ZN OF SIGHTS " + std::to_string(pair[0]) + " AND " + std::to_string(pair[1]) +
                   " WITHIN 45" + std::string(DEGREE) +
                   ": A WRONG SIGHT MAY NOT SHOW IN THIS ROUND");
  }
  for (int number : c.high_altitude) {
    rows.push_back("CAUTION " + std::to_string(number) + "  HO OVER 85" + std::string(DEGREE) +
                   ": ITS STRAIGHT LOP IS POOR");
  }
  for (const DatedOut& d : c.dated_out) {
    rows.push_back("SIGHT " + std::to_string(d.number) + " FITS THIS FIX DATED " + d.instead +
                   ", NOT " + d.as_logged + ": " + tenths_text(std::abs(d.residual_nm), 0) + " NM");
  }
  if (c.too_many) rows.push_back("TOO MANY SIGHTS IN THE FIX TO CHECK EACH ONE");
  return rows;
}

std::vector<std::string> current_rows(const FixResult& fix) {
  if (!fix.current) return {};
  const CurrentFound& c = *fix.current;
  return {"CURRENT SINCE THE FIX OF " + utc_text(c.since) + "  SET " + whole_bearing(c.set_deg) +
          "  DRIFT " + tenths_text(c.drift_kn, 0) + " KN"};
}

std::string estimated_position_row(const FixResult& fix, const CivilInstant& at) {
  const Position ep = estimated_position(fix, at);
  return "EP " + utc_text(at) + "  " + latitude_text(ep.lat_deg) + "  " +
         longitude_text(ep.lon_deg) + "  BY " + whole_bearing(fix.last_course_deg) + " AT " +
         tenths_text(fix.last_speed_kn, 0) + " KN";
}

std::vector<std::string> latitude_rows(int number, const LatitudeSight& latitude) {
  const bool polaris = latitude.rule == LatitudeRule::polaris;
  std::string head = polaris ? "LATITUDE BY POLARIS  " : "LATITUDE BY MERIDIAN ALTITUDE  ";
  head += std::to_string(number) + "  " + latitude_text(latitude.lat_deg) + "  AT " +
          longitude_text(latitude.lon_deg) + " (THE DR'S)";
  const std::string moves =
      "1' OF LONGITUDE MOVES IT " + hundredths_text(latitude.per_lon_min) + "'";
  if (polaris) {
    std::string correction = ho_text(std::abs(latitude.correction_deg));
    correction.erase(0, correction.find_first_not_of(' '));
    return {head, "  POLE-STAR CORRECTION " + std::string(latitude.correction_deg < 0 ? "-" : "+") +
                      correction + " (LAT - HO); " + moves};
  }
  const double minutes = latitude.after_passage_min;
  return {head, "  EX-MERIDIAN, SOLVED EXACTLY; " + moves,
          "  " + std::string(latitude.sun ? "LAN" : "MERIDIAN PASSAGE") + " AT THE DR " +
              utc_text(latitude.passage_utc) + " UT, " + tenths_text(std::abs(minutes), 0) +
              " MIN " + (minutes < 0 ? "AFTER" : "BEFORE") + " THE SIGHT"};
}
