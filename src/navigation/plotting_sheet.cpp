// SPDX-License-Identifier: GPL-3.0-or-later
// The plotting sheet: a Mercator chart around the computed fix, drawn in text cells.
//   row 0          longitude labels over their ticks
//   row 1          the top border, "+" at each longitude tick
//   rows 2 ..      latitude labels (five columns), the left border with its ticks, the
//                  drawing, the right border
//   the last row   the bottom border with its ticks and the legend of the marks
// On the drawing: each LOP in the fix as a solid line through its advanced foot at right
// angles to Zn, labelled with its body's short label and its sight number; each
// azimuth line dotted from the AP to the foot of the intercept; the marks o (AP), D (DR),
// P (plotted fix) and F (computed fix) over the lines, and the computed fix's 95 % error
// ellipse dotted around it. A column holds as many miles as half a row, so the dots are
// square and the chart's angles true.
#include "navigation/plotting_sheet.h"

#include <algorithm>
#include <cmath>

#include "almanac/bodies.h"
#include "almanac/degree_trig.h"
#include "dot_canvas.h"
#include "mercator.h"
#include "reduction/constants.h"

namespace {

constexpr int LABEL_COLS = 5;  // "41°N", "20'", "20.5'"
constexpr int TOP_ROWS = 2;    // the longitude labels and the top border
// At zoom 0 every point lies within this part of the half-sheet from the centre.
constexpr double FIT = 0.85;
// The scales (NM a column) are 1, 2 or 5 times a power of ten, kept in this range.
constexpr double SMALLEST_SCALE_NM = 1e-4;
constexpr double LARGEST_SCALE_NM = 1e4;
// Tick steps in minutes of arc, and the least room between ticks.
constexpr double TICK_STEPS_MIN[] = {0.1, 0.2, 0.5, 1,   2,    5,    10,   15,   20,  30,
                                     60,  120, 300, 600, 1200, 1800, 2700, 3600, 5400};
constexpr int LAT_TICK_ROWS = 3;
constexpr int LON_TICK_COLS = 10;
constexpr std::u32string_view LEGEND = U" F FIX  P PLOTTED  D DR  o AP ";
constexpr char32_t DEGREE_SIGN = U'\u00B0';

// Where the sheet's dots lie: continuous dot coordinates, (0, 0) the top left corner of
// the drawing, a dot (i, j) covering [i, i + 1) x [j, j + 1).
struct Sheet {
  Position centre;
  double scale_nm = 1;  // a column
  int cols = 0;         // of the drawing
  int rows = 0;
  SheetGlyphs glyphs = SheetGlyphs::braille;
  double dot_x_nm = 1;  // a dot's width and height
  double dot_y_nm = 1;
  double dots_x = 0;  // the drawing's width and height in dots
  double dots_y = 0;
};

struct DotPoint {
  double u = 0;
  double v = 0;
};

DotPoint dot_point(const Sheet& sheet, ChartPoint p) {
  return {sheet.dots_x / 2 + p.x_nm / sheet.dot_x_nm, sheet.dots_y / 2 - p.y_nm / sheet.dot_y_nm};
}

DotPoint dot_point(const Sheet& sheet, Position at) {
  return dot_point(sheet, to_chart(sheet.centre, at));
}

// The dot a coordinate falls in. A point on a dot's edge belongs to that dot even when
// the arithmetic leaves it a hair short (a line on 090 has a cosine of 6e-17, not 0, and
// must not step into the next dot column along the way).
double dot_index(double coordinate) {
  constexpr double EDGE = 1e-9;
  return std::floor(coordinate + EDGE);
}

// The cell of a dot point, or false off the drawing.
bool cell_of(const Sheet& sheet, DotPoint p, int& col, int& row) {
  const double u = dot_index(p.u);
  const double v = dot_index(p.v);
  if (!(u >= 0 && u < sheet.dots_x && v >= 0 && v < sheet.dots_y)) return false;
  col = static_cast<int>(u) / dots_per_col(sheet.glyphs);
  row = static_cast<int>(v) / dots_per_row(sheet.glyphs);
  return true;
}

Dot dot_of(const Sheet& sheet, DotPoint p) {
  if (!std::isfinite(p.u) || !std::isfinite(p.v)) return {0, 0};
  const double u = std::clamp(dot_index(p.u), 0.0, sheet.dots_x - 1);
  const double v = std::clamp(dot_index(p.v), 0.0, sheet.dots_y - 1);
  return {static_cast<int>(u), static_cast<int>(v)};
}

// The part t0..t1 of the line p + t d that lies on the drawing (Liang and Barsky's
// clipping); false when none does.
bool clip(const Sheet& sheet, DotPoint p, DotPoint d, double& t0, double& t1) {
  const double p_edges[4] = {-d.u, d.u, -d.v, d.v};
  const double q_edges[4] = {p.u, sheet.dots_x - p.u, p.v, sheet.dots_y - p.v};
  for (int i = 0; i < 4; ++i) {
    if (p_edges[i] == 0) {
      if (q_edges[i] < 0) return false;
      continue;
    }
    const double t = q_edges[i] / p_edges[i];
    if (p_edges[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

DotPoint along(DotPoint p, DotPoint d, double t) {
  return {p.u + t * d.u, p.v + t * d.v};
}

// The plain character of a line running at course_deg (true, on the chart). A plain cell
// is twice as tall as it is wide, so "/" and "\" stand for lines at atan 2 = 63.4° from
// the horizontal, and each character covers the angles nearer to it than to the others.
char32_t plain_line_char(double course_deg) {
  const double diagonal_deg = std::atan(2.0) * DEG_PER_RAD;
  double from_east = std::fmod(90 - course_deg, 180.0);
  if (from_east < 0) from_east += 180;
  if (from_east < diagonal_deg / 2 || from_east >= 180 - diagonal_deg / 2) return U'-';
  if (from_east < (diagonal_deg + 90) / 2) return U'/';
  if (from_east < (270 - diagonal_deg) / 2) return U'|';
  return U'\\';
}

// A line's direction in dots for a course on the chart.
DotPoint direction(const Sheet& sheet, double course_deg) {
  return {sin_deg(course_deg) / sheet.dot_x_nm, -cos_deg(course_deg) / sheet.dot_y_nm};
}

double nice_scale_at_least(double raw_nm) {
  const double decade = std::pow(10.0, std::floor(std::log10(raw_nm)));
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * decade >= raw_nm * (1 - 1e-12)) return step * decade;
  }
  return 10 * decade;
}

bool in_fix(const FixSight& s) {
  return s.use == SightUse::in_fix && s.worked;
}

// The scale at zoom 0: the smallest 1-2-5 scale that holds every AP, foot, the DR and
// the fixes within FIT of the half-sheet.
double fitted_scale(const FixResult& fix, Position centre, int cols, int rows) {
  std::vector<Position> points = {fix.dr};
  if (fix.outcome == FixOutcome::fix) {
    points.push_back(fix.computed);
    points.push_back(fix.plotted);
  }
  for (const FixSight& s : fix.sights) {
    if (!in_fix(s)) continue;
    points.push_back(s.ap);
    points.push_back(s.intercept_foot);
    points.push_back(s.advanced_foot);
  }
  double raw = SMALLEST_SCALE_NM;
  for (const Position& p : points) {
    const ChartPoint c = to_chart(centre, p);
    // Half the drawing is cols / 2 columns of s miles across and rows rows of 2 s down.
    raw = std::max({raw, 2 * std::abs(c.x_nm) / (FIT * cols), std::abs(c.y_nm) / (FIT * rows)});
  }
  return nice_scale_at_least(std::min(raw, LARGEST_SCALE_NM));
}

double tick_step_min(double least_min) {
  for (double step : TICK_STEPS_MIN) {
    if (step >= least_min) return step;
  }
  return TICK_STEPS_MIN[std::size(TICK_STEPS_MIN) - 1];
}

std::u32string ascii(const std::string& text) {
  return {text.begin(), text.end()};
}

char32_t digit(int value) {
  return static_cast<char32_t>('0' + value);
}

std::u32string two_digits(double whole) {
  const int value = static_cast<int>(whole);  // 0 to 59
  return {digit(value / 10), digit(value % 10)};
}

// A tick's label: the degrees and the name at a whole degree ("41°N", "0°"), else the
// minutes ("05'", "20.5'" for steps under a minute).
std::u32string tick_label(double signed_min, double step_min, char positive, char negative) {
  const double tenths = std::nearbyint(std::abs(signed_min) * 10);
  const double degrees = std::floor(tenths / 600);
  const double minute_tenths = tenths - degrees * 600;
  if (minute_tenths == 0) {
    std::u32string label = ascii(std::to_string(static_cast<int>(degrees)));  // 0 to 180
    label += DEGREE_SIGN;
    if (degrees != 0 && degrees != 180)
      label += ascii(std::string(1, signed_min < 0 ? negative : positive));
    return label;
  }
  std::u32string label = two_digits(std::floor(minute_tenths / 10));
  if (step_min < 1) {
    label += U'.';
    label += digit(static_cast<int>(std::fmod(minute_tenths, 10)));
  }
  return label + U"'";
}

// The frame, the ticks and their labels around the drawing, in sheet cells.
void draw_frame(std::vector<std::u32string>& cells, const Sheet& sheet) {
  const int left = LABEL_COLS;
  const int right = LABEL_COLS + sheet.cols + 1;
  const int top = TOP_ROWS - 1;
  const int bottom = TOP_ROWS + sheet.rows;
  auto at = [&](int col, int row) -> char32_t& {
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  };
  for (int col = left; col <= right; ++col) {
    at(col, top) = U'-';
    at(col, bottom) = U'-';
  }
  for (int row = top; row <= bottom; ++row) {
    at(left, row) = U'|';
    at(right, row) = U'|';
  }
  at(left, top) = at(right, top) = at(left, bottom) = at(right, bottom) = U'+';

  // Latitude: a minute is about a mile, a row two columns' worth of miles.
  const double lat_step = tick_step_min(LAT_TICK_ROWS * 2 * sheet.scale_nm);
  const Position top_left = from_chart(sheet.centre, {0, sheet.dots_y / 2 * sheet.dot_y_nm});
  const Position bottom_left = from_chart(sheet.centre, {0, -sheet.dots_y / 2 * sheet.dot_y_nm});
  for (double m = std::ceil(bottom_left.lat_deg * 60 / lat_step);
       m <= std::floor(top_left.lat_deg * 60 / lat_step); ++m) {
    const double lat_min = m * lat_step;
    int col = 0;
    int row = 0;
    if (!cell_of(sheet, dot_point(sheet, Position{lat_min / 60, sheet.centre.lon_deg}), col, row)) {
      continue;
    }
    at(left, TOP_ROWS + row) = U'+';
    at(right, TOP_ROWS + row) = U'+';
    const std::u32string label = tick_label(lat_min, lat_step, 'N', 'S');
    for (std::size_t i = 0; i < label.size() && i < LABEL_COLS; ++i) {
      at(static_cast<int>(LABEL_COLS - label.size() + i), TOP_ROWS + row) = label[i];
    }
  }

  // Longitude: a minute is cos Lat miles.
  const double cos_lat = std::max(1e-6, cos_deg(sheet.centre.lat_deg));
  const double lon_step = tick_step_min(LON_TICK_COLS * sheet.scale_nm / cos_lat);
  const double half_width_min = std::min(sheet.cols * sheet.scale_nm / 2 / cos_lat, 180.0 * 60);
  const double centre_min = sheet.centre.lon_deg * 60;
  int free_from = 0;  // the first column of row 0 a label may take
  for (double m = std::ceil((centre_min - half_width_min) / lon_step);
       m <= std::floor((centre_min + half_width_min) / lon_step); ++m) {
    double lon_min = m * lon_step;
    int col = 0;
    int row = 0;
    const Position tick{sheet.centre.lat_deg, lon_min / 60};
    if (!cell_of(sheet, dot_point(sheet, tick), col, row)) continue;
    const int sheet_col = left + 1 + col;
    at(sheet_col, top) = U'+';
    at(sheet_col, bottom) = U'+';
    if (lon_min > 180 * 60) lon_min -= 360 * 60;
    if (lon_min < -180 * 60) lon_min += 360 * 60;
    const std::u32string label = tick_label(lon_min, lon_step, 'E', 'W');
    const int start = sheet_col - static_cast<int>(label.size()) / 2;
    if (start < free_from ||
        start + static_cast<int>(label.size()) > static_cast<int>(cells[0].size())) {
      continue;
    }
    for (std::size_t i = 0; i < label.size(); ++i) at(start + static_cast<int>(i), 0) = label[i];
    free_from = start + static_cast<int>(label.size()) + 1;
  }

  // The legend in the middle of the bottom border.
  const int width = right - left - 1;
  if (width >= static_cast<int>(LEGEND.size()) + 2) {
    const int start = left + 1 + (width - static_cast<int>(LEGEND.size())) / 2;
    for (std::size_t i = 0; i < LEGEND.size(); ++i)
      at(start + static_cast<int>(i), bottom) = LEGEND[i];
  }
}

// The LOP's label: the body's short label and the sight number ("ALT1", "MARK12").
std::u32string lop_label(const FixSight& s) {
  return ascii(std::string(s.worked->almanac.body.label) + std::to_string(s.number));
}

// Whether the label fits at (col, row) of the drawing with a blank on either side and
// no text under it.
bool label_fits(const DotCanvas& canvas, int col, int row, std::size_t length) {
  if (col < 0 || col + static_cast<int>(length) > canvas.cols) return false;
  for (int c = col - 1; c <= col + static_cast<int>(length); ++c) {
    if (has_text(canvas, c, row)) return false;
  }
  return true;
}

// The label beside its line, at the first place along the line's part on the drawing
// where it fits: near either end first, then further in.
void label_line(DotCanvas& canvas, const Sheet& sheet, DotPoint p, DotPoint d, double t0, double t1,
                const std::u32string& label) {
  for (double f : {0.1, 0.9, 0.25, 0.75, 0.5, 0.4, 0.6}) {
    int col = 0;
    int row = 0;
    if (!cell_of(sheet, along(p, d, t0 + f * (t1 - t0)), col, row)) continue;
    for (int start : {col + 1, col - static_cast<int>(label.size())}) {
      if (label_fits(canvas, start, row, label.size())) {
        draw_text(canvas, start, row, label);
        return;
      }
    }
  }
}

void mark(DotCanvas& canvas, const Sheet& sheet, Position at, char32_t symbol) {
  int col = 0;
  int row = 0;
  if (cell_of(sheet, dot_point(sheet, at), col, row)) draw_text(canvas, col, row, {symbol});
}

// The ellipse as a closed chain of dotted chords around the fix, each clipped to the
// drawing.
void draw_ellipse(DotCanvas& canvas, const Sheet& sheet, Position fix, const ErrorEllipse& e) {
  constexpr int CHORDS = 72;
  const DotPoint centre = dot_point(sheet, fix);
  const double b = e.major_bearing_deg / DEG_PER_RAD;
  auto point = [&](int i) {
    const double t = 2 * PI * i / CHORDS;
    const double along = e.semi_major_nm * std::cos(t);
    const double across = e.semi_minor_nm * std::sin(t);
    // Along the major axis (sin b, cos b) east and north; across it (cos b, -sin b).
    const double east = along * std::sin(b) + across * std::cos(b);
    const double north = along * std::cos(b) - across * std::sin(b);
    return DotPoint{centre.u + east / sheet.dot_x_nm, centre.v - north / sheet.dot_y_nm};
  };
  for (int i = 0; i < CHORDS; ++i) {
    const DotPoint from = point(i);
    const DotPoint to = point(i + 1);
    const DotPoint d{to.u - from.u, to.v - from.v};
    double t0 = 0;
    double t1 = 1;
    if (!clip(sheet, from, d, t0, t1)) continue;
    draw_line(canvas, dot_of(sheet, along(from, d, t0)), dot_of(sheet, along(from, d, t1)),
              LineStyle::dotted, U'.');
  }
}

std::string utf8(const std::u32string& cells) {
  std::string text;
  for (char32_t c : cells) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

}  // namespace

PlottingSheet draw_plotting_sheet(const FixResult& fix, int zoom, SheetGlyphs glyphs, int rows,
                                  int cols) {
  PlottingSheet sheet_text;
  Sheet sheet;
  sheet.centre = fix.outcome == FixOutcome::fix ? fix.computed : fix.dr;
  sheet.cols = std::max(0, cols - LABEL_COLS - 2);
  sheet.rows = std::max(0, rows - TOP_ROWS - 1);
  sheet.glyphs = glyphs;
  const double fitted =
      fitted_scale(fix, sheet.centre, std::max(1, sheet.cols), std::max(1, sheet.rows));
  sheet.scale_nm = std::clamp(std::ldexp(fitted, -std::clamp(zoom, -60, 60)), SMALLEST_SCALE_NM,
                              LARGEST_SCALE_NM);
  sheet_text.scale_nm_per_col = sheet.scale_nm;
  const std::u32string blank(static_cast<std::size_t>(std::max(0, cols)), U' ');
  std::vector<std::u32string> cells(static_cast<std::size_t>(std::max(0, rows)), blank);
  if (sheet.cols < 1 || sheet.rows < 1) {
    for (const std::u32string& row : cells) sheet_text.rows.push_back(utf8(row));
    return sheet_text;
  }
  sheet.dot_x_nm = sheet.scale_nm / dots_per_col(glyphs);
  sheet.dot_y_nm = 2 * sheet.scale_nm / dots_per_row(glyphs);
  sheet.dots_x = sheet.cols * dots_per_col(glyphs);
  sheet.dots_y = sheet.rows * dots_per_row(glyphs);

  DotCanvas canvas = dot_canvas(sheet.cols, sheet.rows, glyphs);
  // The azimuth lines first, dotted, so the LOPs cross them solid.
  for (const FixSight& s : fix.sights) {
    if (!in_fix(s)) continue;
    const DotPoint ap = dot_point(sheet, s.ap);
    const DotPoint foot = dot_point(sheet, s.intercept_foot);
    const DotPoint d{foot.u - ap.u, foot.v - ap.v};
    double t0 = 0;
    double t1 = 1;
    if (clip(sheet, ap, d, t0, t1)) {
      draw_line(canvas, dot_of(sheet, along(ap, d, t0)), dot_of(sheet, along(ap, d, t1)),
                LineStyle::dotted, U'.');
    }
  }
  if (fix.outcome == FixOutcome::fix && fix.ellipse) {
    draw_ellipse(canvas, sheet, fix.computed, *fix.ellipse);
  }
  struct DrawnLop {
    DotPoint p, d;
    double t0, t1;
    std::u32string label;
  };
  std::vector<DrawnLop> lops;
  for (const FixSight& s : fix.sights) {
    if (!in_fix(s)) continue;
    const double course = s.zn_deg + 90;  // the LOP runs at right angles to Zn
    const DotPoint p = dot_point(sheet, s.advanced_foot);
    const DotPoint d = direction(sheet, course);
    double t0 = -1e300;
    double t1 = 1e300;
    if (!clip(sheet, p, d, t0, t1)) continue;
    draw_line(canvas, dot_of(sheet, along(p, d, t0)), dot_of(sheet, along(p, d, t1)),
              LineStyle::solid, plain_line_char(course));
    lops.push_back({p, d, t0, t1, lop_label(s)});
  }
  // The marks over the lines, the fixes last; then the labels where they leave the
  // marks clear.
  for (const FixSight& s : fix.sights) {
    if (in_fix(s)) mark(canvas, sheet, s.ap, U'o');
  }
  mark(canvas, sheet, fix.dr, U'D');
  if (fix.outcome == FixOutcome::fix) {
    mark(canvas, sheet, fix.plotted, U'P');
    mark(canvas, sheet, fix.computed, U'F');
  }
  for (const DrawnLop& lop : lops)
    label_line(canvas, sheet, lop.p, lop.d, lop.t0, lop.t1, lop.label);

  const std::vector<std::u32string> drawing = canvas_rows(canvas);
  for (int row = 0; row < sheet.rows; ++row) {
    const auto index = static_cast<std::size_t>(row);
    std::u32string& line = cells[static_cast<std::size_t>(TOP_ROWS) + index];
    line.replace(static_cast<std::size_t>(LABEL_COLS) + 1, drawing[index].size(), drawing[index]);
  }
  draw_frame(cells, sheet);
  for (const std::u32string& row : cells) sheet_text.rows.push_back(utf8(row));
  return sheet_text;
}
