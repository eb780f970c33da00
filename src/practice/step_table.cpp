// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the practice's steps. Each row states a step whole: what it is called and
// typed in, where it stands, what it is worked from and how, which reading of the tables
// and which sign rules give it, and its value as the printout shows it. A step is worked
// with the reduction's own functions (the table openings, the auxiliary corrections, the
// sign rule of Z2, the Zn rules), so that from the right figures each gives the
// printout's value.
#include "practice/step_table.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/number_display.h"
#include "practice/increments.h"
#include "practice/sight_corrections.h"
#include "reduction/concise.h"
#include "reduction/true_azimuth.h"
#include "sight/worked_reduction.h"
#include "step_texts.h"
#include "step_working.h"

namespace {

// The inputs of the steps, named by what they are worked from.
constexpr Step FROM_A[] = {Step::a};
// The lists of inputs tell the checker which of the student's own figures an answer may follow. A
// list must name what the step's work function reads from the figures, since an input left out
// would keep its right value and an answer worked from a slip in it would be marked wrong.
constexpr Step FROM_B_DEC[] = {Step::b, Step::dec};
constexpr Step FROM_F[] = {Step::f};
// H, P° and Z2 come from one opening of the table, so they share these two arguments.
constexpr Step FROM_A_DEG_F_DEG[] = {Step::a_deg, Step::f_deg};
// These two alone enter corr1; what else the auxiliary table call takes is filled from the key.
constexpr Step FROM_F_MIN_P_DEG[] = {Step::f_min, Step::p_deg};
constexpr Step FROM_A_MIN_Z2[] = {Step::a_min, Step::z2};
// F adds nothing to the size of Hc. It is an input because its sign becomes the sign of Hc.
constexpr Step FROM_H_CORR_F[] = {Step::f, Step::h, Step::corr1, Step::corr2};
// Both are read through for_z, the signed value, and not through the figure as the table prints
// it.
constexpr Step FROM_Z1_Z2[] = {Step::z1, Step::z2};

// A whole sight's own steps.
constexpr Step FROM_GHA_TERMS[] = {Step::gha_hour, Step::aries_hour, Step::increment, Step::v_corr,
                                   Step::sha};
// A star has neither of these terms; its declination is taken from the extract directly.
constexpr Step FROM_DEC_TERMS[] = {Step::dec_hour, Step::d_corr};
constexpr Step FROM_GHA[] = {Step::gha};
// AP Lon was itself worked from GHA, but LHA reads both figures, so a student may have slipped in
// either.
constexpr Step FROM_GHA_AP_LON[] = {Step::gha, Step::ap_lon};
constexpr Step FROM_IC_DIP[] = {Step::ic, Step::dip};
constexpr Step FROM_HA[] = {Step::ha};
constexpr Step FROM_HA_R_SD[] = {Step::ha, Step::refraction, Step::sd};
// SD and parallax are listed for all bodies. Where the sight has no such correction its figure
// must be 0, so that the sum is not changed.
constexpr Step FROM_HA_R_SD_PA[] = {Step::ha, Step::refraction, Step::sd, Step::parallax};
// The concise steps a whole sight's own steps lead to.
constexpr Step FROM_AP[] = {Step::ap_lat, Step::lha};
// Only the size of the declination is taken from this step; the sign of Dec comes from the names.
constexpr Step FROM_DECL[] = {Step::decl};
constexpr Step FROM_HC_HO[] = {Step::hc, Step::ho};
// The Zn rule is chosen by the side of the meridian, which is why LHA is needed beside Z.
constexpr Step FROM_Z_LHA[] = {Step::z, Step::lha};

// Needs a whole sight: key.whole is read without a test, so callers that may meet a concise sight
// must test it first. The same holds for the two functions below.
const WholeSight& whole(const SightKey& key) {
  return *key.whole;
}
const SextantSight& sextant(const SightKey& key) {
  return key.whole->sextant;
}
const AlmanacExtract& extract(const SightKey& key) {
  return key.whole->extract;
}

// Reads back a figure that counts tenths of a minute. Figures are stored as doubles, and the cast
// cuts off a fraction, so this is meant for the steps that hold whole counts.
ArcTenths tenths(const Figures& figures, Step step) {
  return static_cast<ArcTenths>(figure_of(figures, step).value);
}
// Wraps a whole count as a figure. It does not convert units; the AP Lat and LHA rows pass it
// whole degrees, and the Dec row whole minutes.
StepFigure arc(ArcTenths angle) {
  return figure(static_cast<double>(angle));
}
// Degrees (signed) to whole tenths of a minute, the size rounded half up.
ArcTenths tenths_of_degrees(double degrees) {
  // The half is added before the cut because degrees held in binary may fall just short of a whole
  // tenth, and cutting alone would then lose it. 12.34° is 7404 tenths.
  const auto size = static_cast<ArcTenths>(
      std::floor(std::abs(degrees) * static_cast<double>(ARC_TENTHS_PER_DEGREE) + 0.5));
  return degrees < 0 ? -size : size;
}

// A whole sight's own step is worked from the right figures before it; a concise sight
// has none.
template <Step S>
StepFigure worked_right(const SightKey& key) {
  // Being a template on the step, this gives each row its own plain function without writing the
  // same lambda again. It reads key.right, so the inputs of S must already be filled in; filling
  // the figures in the order of the table does this, as the almanac, position and altitude rows
  // stand after the rows they read.
  return key.whole ? step_row(S).work(key.right, key) : StepFigure{};
}

// The body as the rules name it: "the SUN", "VENUS", "SIRIUS".
std::string body_text(const SightKey& key) {
  const Body& body = sextant(key).body;
  // The article goes with these two kinds only; a planet or a star is named without it.
  const bool the = body.kind == BodyKind::sun || body.kind == BodyKind::moon;
  return (the ? "the " : "") + std::string(body.name);
}
std::string hour_text(const SightKey& key, int later = 0) {
  // The remainder takes an hour past midnight back to the start of the day: hour 23 with later = 1
  // gives "0h".
  return std::to_string((extract(key).hour + later) % 24) + "h";
}
std::string time_past_hour(const SightKey& key) {
  return std::to_string(sextant(key).utc.minute) + "m " + std::to_string(sextant(key).utc.second) +
         "s";
}
// Whole minutes without the seconds, because the v and d corrections are worked from the minutes
// alone.
std::string minutes_past(const SightKey& key) {
  return std::to_string(sextant(key).utc.minute) + " minutes";
}
// Takes a size, not a signed value: for -12 both the quotient and the remainder would be negative
// and the text would read "-1.-2'". Callers turn the sign before the call.
std::string tenth_text(ArcTenths size) {
  return std::to_string(size / 10) + "." + std::to_string(size % 10) + "'";
}
// Zero counts as (+).
std::string plus_minus(ArcTenths value) {
  return value < 0 ? "(-)" : "(+)";
}

// A sum of signed tenths as the rules write it: "34°12.4' - 1.2' - 3.3'".
std::string tenths_sum(ArcTenths first, const std::vector<ArcTenths>& terms) {
  // The first angle is written with its degrees and the terms as plain minutes, each sign becoming
  // an operator.
  std::string text = arc_tenths_text(first);
  for (ArcTenths term : terms) {
    text += (term < 0 ? " - " : " + ") + tenth_text(term < 0 ? -term : term);
  }
  return text;
}

// The DR longitude, signed east, in tenths.
ArcTenths dr_lon(const SightKey& key) {
  // The longitude is stored as a size in whole minutes with a flag for west. East is positive here
  // so that LHA is simply GHA plus longitude.
  const ArcTenths lon = sextant(key).dr_lon_minutes * ARC_TENTHS_PER_MINUTE;
  return sextant(key).dr_lon_west ? -lon : lon;
}
std::string dr_lon_text(const SightKey& key) {
  return angle_text(static_cast<double>(sextant(key).dr_lon_minutes) / 60) +
         (sextant(key).dr_lon_west ? " W" : " E");
}

// The AP longitude (signed east) that makes the LHA of this GHA a whole degree: the DR's
// moved to the nearest such longitude, half a degree going up.
ArcTenths ap_lon_for(ArcTenths gha, const SightKey& key) {
  // With GHA 45°20.0' (27200 tenths) and a DR longitude of 30°10.0' W (-18100), the LHA at the DR
  // is 9100, or 15°10.0'. The nearest whole degree is 9000, so the longitude moves by -100 to
  // -18200, which is 30°20.0' W, and GHA less that is 15° exactly.
  const ArcTenths dr_lha = in_circle(gha + dr_lon(key));
  // Integer division cuts towards zero, so adding half a degree first rounds to the nearest only
  // for a value that is not negative. That is why the sum is brought into the circle before this.
  const ArcTenths nearest =
      (dr_lha + ARC_TENTHS_PER_DEGREE / 2) / ARC_TENTHS_PER_DEGREE * ARC_TENTHS_PER_DEGREE;
  return dr_lon(key) + nearest - dr_lha;
}

// The GHA's terms on the sight's form, and their sum.
ArcTenths gha_sum(const Figures& figures) {
  // Adds all five terms whatever the body, so those that are not on the sight's form must be 0.
  // The sum is not brought into the circle here: the GHA step does that, and its rule needs the
  // raw sum to tell whether 360° was taken off.
  return tenths(figures, Step::gha_hour) + tenths(figures, Step::aries_hour) +
         tenths(figures, Step::increment) + tenths(figures, Step::v_corr) +
         tenths(figures, Step::sha);
}

// The table's on_form takes the name of a function, so the opposite of is_star needs one of its
// own.
bool not_star(const WholeSight& sight) {
  return !is_star(sight);
}

const WorkedValues& worked(const SightKey& key) {
  return key.reduction.worked;
}

// The first opening of the reduction table at an AP latitude and LHA, as the reduction
// works it for the printout: A, B and Z1 signed as it signs them.
WorkedValues first_opening_at(const Figures& figures, const SightKey& key) {
  // Runs the whole reduction on a copy of the sight moved to the given AP, so that the signs of B
  // and Z1 come from the same code as the printout's. The names of latitude and declination stay
  // as they were. The rows take only A, B and Z1 from the result.
  SightRecord at = key.sight;
  at.dr_lat_deg = figure_of(figures, Step::ap_lat).value;
  at.dr_lat_min = 0;
  // With the longitude set to 0° E, LHA equals GHA, so the wanted LHA is entered as the GHA: an
  // LHA of 47° becomes GHA 47°00'.
  at.gha_deg = figure_of(figures, Step::lha).value;
  at.gha_min = 0;
  at.dr_lon_deg = 0;
  at.dr_lon_min = 0;
  at.dr_lon_name = LongitudeName{"E"};
  return reduce_sight(at).worked;
}

StepFigure z1_figure(double z1) {
  // The table prints Z1 without a sign, and that is the step's value; for_z keeps the sign it
  // takes into Z. A Z1 of -45.3° gives 453 and -453.
  return StepFigure{.value = tenths_of(std::abs(z1)), .for_z = tenths_of(z1)};
}

// A° and A' (or F° and F') from the figure of A (or of F's size), in whole minutes.
TableArgument table_argument(const Figures& figures, Step of) {
  // The figure is in minutes of arc and may be negative for F, while the table is entered with the
  // size. An F of -1840' is 30°40', which gives F° = 31 and F' = 40.
  return split_table_argument(std::abs(figure_of(figures, of).value) / MINUTES_PER_DEGREE);
}

SecondOpening second_opening_of(const Figures& figures) {
  // The arguments are already whole degrees, so these figures need no conversion, and a slip in
  // the rounding of A° or F° leads to the opening the student really used.
  return second_opening(figure_of(figures, Step::a_deg).value,
                        figure_of(figures, Step::f_deg).value);
}

// A step with no sign rule of its own. The checker falls back on the size rules when it has no
// others to show, so there should be at least one text here.
StepRules size_rule(std::string text) {
  return {{std::move(text)}, {}};
}

// Keeps the two kinds apart so that the checker can show only the rule for what was wrong: a right
// size with a wrong sign brings up the hint alone.
StepRules size_and_sign(std::string size, const SightKey& key, SignRule rule) {
  return {{std::move(size)}, {sight_hint(key, rule)}};
}

// Z = Z1 + Z2 with one of the sign rules left out, in tenths, for each rule that applies
// to the sight; the first that gives the answer is the rule that was missed.
std::optional<SignRule> missed_z_rule(double answer, const SightKey& key) {
  // The tests run in order and the first match wins, as different slips can lead to the same
  // number. They use the right Z1 and Z2, so slips carried over from those steps are not looked
  // for here; the checker has already tried them.
  const ReductionNotes& notes = key.reduction.notes;
  const StepFigure& z1 = key.right[step_index(Step::z1)];
  const StepFigure& z2 = key.right[step_index(Step::z2)];
  // Z1 added as printed, without the sign of B. With Z1 45.3° negated and Z2 +30.0°, Z is -153
  // tenths, and an answer of 453 + 300 = 753 shows that this rule was missed.
  if (notes.b_negated && answer == z1.value + z2.for_z) return SignRule::z1_sign_of_b;
  // Z2 taken as for an F below 90.
  const double z2_under_90 = notes.f_negative ? HALF_CIRCLE_TENTHS - z2.value : z2.value;
  // For an F over 90 with Z1 50.0° and Z2 20.0°, the right Z is 500 - 200 = 300; an answer of 700
  // means that Z2 was added.
  if (notes.f_above_90 && answer == z1.for_z + z2_under_90) return SignRule::z2_minus_f_above_90;
  // Z2 taken as for a positive F.
  const double z2_positive_f = notes.f_above_90 ? -z2.value : z2.value;
  // For a negative F with Z1 40.0° and Z2 30.0°, Z2 counts as 180° - 30.0°, so Z is 1900; an
  // answer of 700 means that Z2 was used as printed.
  if (notes.f_negative && answer == z1.for_z + z2_positive_f) {
    return SignRule::z2_from_180_f_negative;
  }
  // No single rule explains the answer, and the checker then treats it as a wrong size.
  return std::nullopt;
}

// In the order of the form.
constexpr StepRow TABLE[] = {
    {.step = Step::a,
     .name = "A",
     .unit = StepUnit::minutes,
     .form = AnswerForm::degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_AP,
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).a)); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // A and the other whole angles of the concise steps are kept in minutes of arc, while
           // the reduction holds them in degrees.
           return figure(minutes_of(first_opening_at(figures, key).a));
         },
     .rules =
         [](const SightKey& key) { return size_rule(first_opening_text(key, "A", TO_THE_MINUTE)); },
     .value = [](const SightKey& key) { return angle_text(worked(key).a); }},
    {.step = Step::a_deg,
     .name = "A\u00B0",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A,
     .right = [](const SightKey& key) { return figure(worked(key).a_deg); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::a).degrees); },
     .rules = [](const SightKey& key) { return size_rule(whole_degree_text("A", worked(key).a)); },
     .value = [](const SightKey& key) { return degrees_text(worked(key).a_deg); }},
    {.step = Step::a_min,
     .name = "A'",
     .unit = StepUnit::minutes,
     .form = AnswerForm::minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A,
     .right = [](const SightKey& key) { return figure(worked(key).a_min); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::a).minutes); },
     .rules = [](const SightKey& key) { return size_rule(whole_minutes_text("A", worked(key).a)); },
     .value = [](const SightKey& key) { return minutes_text(worked(key).a_min); }},
    {.step = Step::z1,
     .name = "Z1",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::tenths,
     .part = FormPart::concise,
     .reading = StepReading::z1_for_z,
     .inputs = FROM_AP,
     .right = [](const SightKey& key) { return z1_figure(worked(key).z1); },
     .work = [](const Figures& figures,
                const SightKey& key) { return z1_figure(first_opening_at(figures, key).z1); },
     .rules =
         [](const SightKey& key) {
           // The table gives only the size of Z1. Its sign is that of B, so this hint is shown
           // apart from the table opening.
           return size_and_sign(first_opening_text(key, "Z1", TO_THE_TENTH), key,
                                SignRule::z1_sign_of_b);
         },
     .value = [](const SightKey& key) { return tenths_text(std::abs(worked(key).z1)); }},
    {.step = Step::b,
     .name = "B",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_AP,
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).b)); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // The sign of B comes out of the reduction for the LHA given, so a student's LHA on the
           // wrong side of 90° or 270° also turns the sign of the B that is expected from it.
           return figure(minutes_of(first_opening_at(figures, key).b));
         },
     .rules =
         [](const SightKey& key) {
           // The hint is the one for the side on which the right LHA lies, chosen by the note that
           // B was negated.
           return size_and_sign(first_opening_text(key, "B", TO_THE_MINUTE), key,
                                key.reduction.notes.b_negated
                                    ? SignRule::b_minus_lha_90_to_270
                                    : SignRule::b_plus_lha_outside_90_to_270);
         },
     .value = [](const SightKey& key) { return signed_angle_text(worked(key).b); }},
    {.step = Step::dec,
     .name = "Dec",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_DECL,
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).dec)); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // The declination to the nearest minute, a half going up; (-) for contrary names.
           const ArcTenths decl = tenths(figures, Step::decl);
           // Half a minute is 5 of these tenths: 12°34.5' is 7545, and (7545 + 5) / 10 gives 755,
           // or 12°35'. The size is rounded, since integer division of a negative number would
           // round the half differently.
           const ArcTenths minutes =
               ((decl < 0 ? -decl : decl) + ARC_TENTHS_PER_MINUTE / 2) / ARC_TENTHS_PER_MINUTE;
           // The sign says whether the names differ, not whether the declination is north or
           // south. A south declination with a south latitude is therefore positive.
           return arc(key.reduction.notes.contrary_names ? -minutes : minutes);
         },
     .rules =
         [](const SightKey& key) {
           // The hint names the case this sight is in, and the size rule shows the declination to
           // the tenth so that the rounding can be followed.
           return size_and_sign(
               "Dec is the declination, " +
                   without_leading_blanks(angle_tenths_3_text(key.reduction.position.dec_entered)) +
                   ", to the nearest minute",
               key,
               key.reduction.notes.contrary_names ? SignRule::dec_contrary_names
                                                  : SignRule::dec_same_name);
         },
     .value = [](const SightKey& key) { return signed_angle_text(worked(key).dec); }},
    {.step = Step::f,
     .name = "F",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_B_DEC,
     .right =
         [](const SightKey& key) {
           // The reduction keeps F as a size and its sign in the notes. The figure must be signed,
           // or it would not match the sum worked below.
           const double f = minutes_of(worked(key).f);
           return figure(key.reduction.notes.f_negative ? -f : f);
         },
     .work =
         [](const Figures& figures, const SightKey&) {
           // Both are signed minutes, so plain addition is enough: B -20°15' is -1215, Dec +12°35'
           // is 755, and F is -460, or -7°40'. The steps that enter the table take the size of
           // this, while Hc takes its sign.
           return figure(figure_of(figures, Step::b).value + figure_of(figures, Step::dec).value);
         },
     .rules =
         [](const SightKey& key) {
           // sum_text takes the sign from the value, so the angles are written from their sizes to
           // avoid showing it twice.
           const WorkedValues& w = worked(key);
           return size_rule(
               "F = B + Dec, each with its sign: " +
               sum_text({{w.b, angle_text(std::abs(w.b))}, {w.dec, angle_text(std::abs(w.dec))}}));
         },
     .value =
         [](const SightKey& key) { return without_leading_blanks(f_value_text(key.reduction)); }},
    {.step = Step::f_deg,
     .name = "F\u00B0",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_F,
     .right = [](const SightKey& key) { return figure(worked(key).f_deg); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::f).degrees); },
     .rules = [](const SightKey& key) { return size_rule(whole_degree_text("F", worked(key).f)); },
     .value = [](const SightKey& key) { return degrees_text(worked(key).f_deg); }},
    {.step = Step::f_min,
     .name = "F'",
     .unit = StepUnit::minutes,
     .form = AnswerForm::minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_F,
     .right = [](const SightKey& key) { return figure(worked(key).f_min); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::f).minutes); },
     .rules = [](const SightKey& key) { return size_rule(whole_minutes_text("F", worked(key).f)); },
     .value = [](const SightKey& key) { return minutes_text(worked(key).f_min); }},
    {.step = Step::h,
     .name = "H",
     .unit = StepUnit::minutes,
     .form = AnswerForm::degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A_DEG_F_DEG,
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).h)); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(minutes_of(second_opening_of(figures).h)); },
     .rules =
         [](const SightKey& key) {
           // The rounding named here is that of the tabulated figure; the opening is found with
           // the right A° and F° and not with the student's.
           return size_rule(second_opening_text(key, "H", TO_THE_MINUTE));
         },
     .value = [](const SightKey& key) { return angle_text(worked(key).h); }},
    {.step = Step::p_deg,
     .name = "P\u00B0",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A_DEG_F_DEG,
     .right = [](const SightKey& key) { return figure(worked(key).p_deg); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(second_opening_of(figures).p_deg); },
     .rules =
         [](const SightKey& key) {
           // P is wanted only to the degree, as it serves just to enter the auxiliary table for
           // corr1.
           return size_rule(second_opening_text(key, "P", TO_THE_DEGREE));
         },
     .value = [](const SightKey& key) { return degrees_text(worked(key).p_deg); }},
    {.step = Step::z2,
     .name = "Z2",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::tenths,
     .part = FormPart::concise,
     .reading = StepReading::z2_for_z,
     .inputs = FROM_A_DEG_F_DEG,
     .right =
         [](const SightKey& key) {
           // The value is what the table prints, and for_z is what goes into Z after the rules for
           // F. An answer may be typed in either form, so both are kept.
           return StepFigure{.value = tenths_of(worked(key).z2),
                             .for_z = tenths_of(worked(key).z2_signed)};
         },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // The step works from A° and F°, and F° carries no sign, so the rule that makes for_z
           // is taken from the key's own sight and not from the student's F.
           const double z2 = tenths_of(second_opening_of(figures).z2);
           return StepFigure{.value = z2, .for_z = z2_for_z(z2, key)};
         },
     .rules =
         [](const SightKey& key) {
           const ReductionNotes& notes = key.reduction.notes;
           // Starts with no sign hints; those that apply are added below, and there may be one or
           // two.
           StepRules rules{{second_opening_text(key, "Z2", TO_THE_TENTH)}, {}};
           // When F is negative and not over 90, this hint would say that Z2 stays as printed,
           // although the 180° rule changes it. It is therefore left out in that case alone.
           if (!notes.f_negative || notes.f_above_90) {
             rules.sign.push_back(sight_hint(key, z2_sign_case(worked(key).f)));
           }
           // An F both negative and over 90 gets both hints, as each changes Z2.
           if (notes.f_negative) {
             rules.sign.push_back(sight_hint(key, SignRule::z2_from_180_f_negative));
           }
           return rules;
         },
     .value = [](const SightKey& key) { return tenths_text(worked(key).z2); }},
    {.step = Step::corr1,
     .name = "corr1",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_F_MIN_P_DEG,
     .right = [](const SightKey& key) { return figure(worked(key).corr1); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // Only P° and F' are the student's figures. Z2° and A' are there because the function
           // works both corrections at once, and they come from the key; they belong to corr2,
           // which is not used here.
           const WorkedValues& w = worked(key);
           return figure(auxiliary_corrections(figure_of(figures, Step::p_deg).value, w.z2_deg,
                                               figure_of(figures, Step::f_min).value, w.a_min, w.f)
                             .corr1);
         },
     .rules =
         [](const SightKey& key) {
           // The sign of corr1 depends on F and on F', so both are given to the function that
           // picks the hint.
           const WorkedValues& w = worked(key);
           return size_and_sign("Auxiliary table, F' " + minutes_text(w.f_min) + " and P\u00B0 " +
                                    degrees_text(w.p_deg) + ": corr1 to the nearest minute",
                                key, corr1_sign_case(w.f, w.f_min));
         },
     .value = [](const SightKey& key) { return minutes_text(worked(key).corr1); }},
    {.step = Step::corr2,
     .name = "corr2",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A_MIN_Z2,
     .right = [](const SightKey& key) { return figure(worked(key).corr2); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // The counterpart of corr1: here A' and Z2 are the student's figures, while P° and F'
           // are filled from the key and only corr2 is taken.
           const WorkedValues& w = worked(key);
           // The Z2 figure is in tenths, and the auxiliary table is entered with whole degrees:
           // 453 becomes 45.3° and then 45°.
           const double z2_deg =
               round_to_degree(figure_of(figures, Step::z2).value / TENTHS_PER_DEGREE);
           return figure(auxiliary_corrections(w.p_deg, z2_deg, w.f_min,
                                               figure_of(figures, Step::a_min).value, w.f)
                             .corr2);
         },
     .rules =
         [](const SightKey& key) {
           // Unlike corr1, the sign here depends on A' alone.
           const WorkedValues& w = worked(key);
           return size_and_sign("Auxiliary table, A' " + minutes_text(w.a_min) + " and Z2\u00B0 " +
                                    degrees_text(w.z2_deg) + ": corr2 to the nearest minute",
                                key, corr2_sign_case(w.a_min));
         },
     .value = [](const SightKey& key) { return minutes_text(worked(key).corr2); }},
    {.step = Step::hc,
     .name = "Hc",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_H_CORR_F,
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).hc)); },
     .work =
         [](const Figures& figures, const SightKey&) {
           // H goes back from minutes to degrees, while both corrections stay in minutes, as the
           // function takes them. The last argument says whether F is negative; an F of 0 counts
           // as positive.
           const double hc = computed_altitude(
               figure_of(figures, Step::h).value / MINUTES_PER_DEGREE,
               figure_of(figures, Step::corr1).value, figure_of(figures, Step::corr2).value,
               figure_of(figures, Step::f).value < 0);
           return figure(minutes_of(hc));
         },
     .rules =
         [](const SightKey& key) {
           // H is written as an angle and the corrections as minutes, the latter from their sizes
           // because sum_text supplies the signs.
           const WorkedValues& w = worked(key);
           return size_and_sign("Hc = H + corr1 + corr2, each with its sign: " +
                                    sum_text({{w.h, angle_text(w.h)},
                                              {w.corr1, minutes_text(std::abs(w.corr1))},
                                              {w.corr2, minutes_text(std::abs(w.corr2))}}),
                                key, SignRule::hc_sign_of_f);
         },
     .value = [](const SightKey& key) { return signed_angle_text(worked(key).hc); }},
    {.step = Step::intercept,
     .name = "Intercept",
     .unit = StepUnit::nautical_miles,
     .form = AnswerForm::intercept,
     .part = FormPart::concise,
     .reading = StepReading::intercept,
     .inputs = FROM_HC_HO,
     .right =
         [](const SightKey& key) {
           // The size is rounded to whole miles with a half going up, so 12.5' gives 13 and 0.4'
           // gives 0. The direction is kept in a field of its own, and the value is never
           // negative.
           return StepFigure{.value = std::floor(std::abs(worked(key).intercept_minutes) + 0.5),
                             .toward = key.reduction.notes.toward};
         },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // A copy of the sight in which Ho alone is replaced, so the comparison with Hc is done
           // by the same function as for the printout.
           SightRecord own = key.sight;
           const ArcTenths ho = tenths(figures, Step::ho);
           own.ho_deg = 0;
           // The whole angle goes in as minutes with the degrees at 0: 32°15.4' is 19354 tenths,
           // entered as 1935.4 minutes. The cast to double before the division keeps the tenth,
           // and the sign is passed apart.
           own.ho_min = static_cast<double>(ho < 0 ? -ho : ho) / ARC_TENTHS_PER_MINUTE;
           own.ho_sign = AngleSign{ho < 0 ? "-" : "+"};
           return intercept_figure(figure_of(figures, Step::hc).value, own);
         },
     .rules =
         [](const SightKey& key) {
           // The Ho shown has tenths for a whole sight and not for a concise one, as ho_text
           // decides.
           StepRules rules = size_rule("Intercept: Hc " + angle_text(worked(key).hc) + " less Ho " +
                                       ho_text(key) + ", one NM to the minute of arc");
           // An intercept of 0 NM has no direction to give.
           if (!zero_intercept(key)) {
             rules.sign.push_back(sight_hint(key, intercept_rule(key.reduction.notes)));
           }
           return rules;
         },
     .value = [](const SightKey& key) -> std::string {
       // At zero neither toward nor away is right, so the text gives no direction.
       if (zero_intercept(key)) return "0 NM, Ho = Hc";
       const StepFigure& miles = key.right[step_index(Step::intercept)];
       // The wording of the direction comes from the same table of sign rules as the hint, so the
       // two agree.
       return without_leading_blanks(format_number(miles.value, "#####")) + " NM " +
              sign_rule_wording(intercept_rule(key.reduction.notes)).printout;
     }},
    {.step = Step::z,
     .name = "Z",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::signed_tenths,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_Z1_Z2,
     .right = [](const SightKey& key) { return figure(tenths_of(worked(key).z)); },
     .work =
         [](const Figures& figures, const SightKey&) {
           // Uses for_z of both steps, in which the sign rules are already applied: -453 and 1120
           // give 667, or 66.7°. With the printed values the rules would be lost.
           return figure(figure_of(figures, Step::z1).for_z + figure_of(figures, Step::z2).for_z);
         },
     .rules =
         [](const SightKey& key) {
           // The signed Z2 is shown, so for a negative F the sum displays 180° less the tabulated
           // value. Which sign rule was missed is found from the answer by missed_z_rule.
           const WorkedValues& w = worked(key);
           return size_rule("Z = Z1 + Z2, each with its sign: " +
                            sum_text({{w.z1, tenths_text(std::abs(w.z1))},
                                      {w.z2_signed, tenths_text(std::abs(w.z2_signed))}}));
         },
     .value = [](const SightKey& key) { return tenths_text(worked(key).z); },
     .missed_rule = missed_z_rule},
    {.step = Step::zn,
     .name = "Zn",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::tenths,
     .part = FormPart::concise,
     .reading = StepReading::circle,
     .inputs = FROM_Z_LHA,
     .right = [](const SightKey& key) { return figure(tenths_of(key.azimuth.zn)); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // The figure is in tenths of a degree and the Zn rules work in degrees, so it is
           // divided here and turned back into tenths on return.
           const double z = figure_of(figures, Step::z).value / TENTHS_PER_DEGREE;
           // The latitude's name is taken from the sight, as it is given and not worked. The
           // student's LHA picks the side of the meridian, so a slip across 180° brings in another
           // Zn rule and is followed as such.
           return figure(tenths_of(
               true_azimuth(z, key.sight.dr_lat_name, figure_of(figures, Step::lha).value).zn));
         },
     .rules = [](const SightKey& key) { return size_rule(sight_hint(key, key.azimuth.rule)); },
     .value = [](const SightKey& key) { return tenths_text(key.azimuth.zn); }},
    // A whole sight's GHA: at the hour, the increment, v; or Aries, the increment, SHA.
    {.step = Step::gha_hour,
     .name = "GHA hr",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::circle,
     .inputs = {},
     .on_form = not_star,
     .right = worked_right<Step::gha_hour>,
     .work = [](const Figures&, const SightKey& key) { return arc(extract(key).gha[0]); },
     .rules =
         [](const SightKey& key) {
           // This row and the next read the same first GHA of the extract: it is the body's own
           // for a Sun, Moon or planet sight and that of Aries for a star. on_form lets just one
           // of them onto a form.
           return size_rule("The GHA of " + body_text(key) + " at " + hour_text(key) +
                            ", from the extract");
         },
     .value = [](const SightKey& key) { return arc_tenths_text(extract(key).gha[0]); }},
    {.step = Step::aries_hour,
     .name = "GHA Aries",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::circle,
     .inputs = {},
     .on_form = is_star,
     .right = worked_right<Step::aries_hour>,
     .work = [](const Figures&, const SightKey& key) { return arc(extract(key).gha[0]); },
     .rules =
         [](const SightKey& key) {
           // The body is not named, as this angle is the same for all stars at the hour; the star
           // comes in with its SHA.
           return size_rule("GHA Aries at " + hour_text(key) + ", from the extract");
         },
     .value = [](const SightKey& key) { return arc_tenths_text(extract(key).gha[0]); }},
    {.step = Step::increment,
     .name = "Incr",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::plain,
     .inputs = {},
     .right = worked_right<Step::increment>,
     .work =
         [](const Figures&, const SightKey& key) {
           // Worked from the time and the body's hourly rate alone, with nothing taken from
           // earlier steps, so an answer here cannot follow a slip.
           return arc(increment(hourly_rate(whole(key)), sextant(key).utc.minute,
                                sextant(key).utc.second));
         },
     .rules =
         [](const SightKey& key) {
           // The rate is looked up once and used for both its figure and the name of its column,
           // so the two texts always belong together.
           const HourlyRate rate = hourly_rate(whole(key));
           return size_rule("Increment for " + time_past_hour(key) + " at " +
                            std::string(rate_text(rate)) + " an hour (" +
                            std::string(rate_column(rate)) + "), to 0.1'");
         },
     .value =
         [](const SightKey& key) {
           // Worked with the same call and arguments as the step itself, so the printed value and
           // the right figure agree.
           return arc_tenths_text(increment(hourly_rate(whole(key)), sextant(key).utc.minute,
                                            sextant(key).utc.second));
         }},
    {.step = Step::v_corr,
     .name = "v corr",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::signed_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::plain,
     .inputs = {},
     .on_form = has_v,
     .right = worked_right<Step::v_corr>,
     .work =
         [](const Figures&, const SightKey& key) {
           // The correction has the sign of v and leaves the seconds out: a v of +1.2' at 30
           // minutes gives +0.6'.
           return arc(hourly_correction(extract(key).v, sextant(key).utc.minute));
         },
     .rules =
         [](const SightKey& key) {
           // v is shown with its sign because that sign passes to the correction unchanged.
           const ArcTenths v = extract(key).v;
           return size_rule("v " + signed_minutes_tenths_text(v) + " x " + minutes_past(key) +
                            " / 60, to 0.1', with the sign of v");
         },
     .value =
         [](const SightKey& key) {
           return signed_minutes_tenths_text(
               hourly_correction(extract(key).v, sextant(key).utc.minute));
         }},
    {.step = Step::sha,
     .name = "SHA",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::circle,
     .inputs = {},
     .on_form = is_star,
     .right = worked_right<Step::sha>,
     .work = [](const Figures&, const SightKey& key) { return arc(extract(key).sha); },
     .rules =
         [](const SightKey& key) {
           // Being a fixed term from the extract, SHA takes no increment; the time is already in
           // the Aries terms.
           return size_rule("The SHA of " + body_text(key) + ", from the extract");
         },
     .value = [](const SightKey& key) { return arc_tenths_text(extract(key).sha); }},
    {.step = Step::gha,
     .name = "GHA",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::circle,
     .inputs = FROM_GHA_TERMS,
     .right =
         [](const SightKey& key) {
           // For a whole sight the right GHA is the sum of the right terms, each rounded to the
           // tenth, so that a student who adds correctly arrives at it. A concise sight has no
           // terms and its GHA in degrees is converted.
           if (key.whole) return step_row(Step::gha).work(key.right, key);
           return arc(tenths_of_degrees(key.reduction.position.gha));
         },
     .work = [](const Figures& figures,
                const SightKey&) { return arc(in_circle(gha_sum(figures))); },
     .rules =
         [](const SightKey& key) {
           // The names follow the same conditions as on_form in the rows of the terms, so the sum
           // lists what the student sees. A star is tested first, as it has its own set of terms.
           std::string sum = is_star(whole(key)) ? "GHA Aries + Incr + SHA"
                             : has_v(whole(key)) ? "GHA hr + Incr + v corr"
                                                 : "GHA hr + Incr";
           // Tested on the raw sum: 350°00.0' and 13°00.0' make 217800 tenths, past the 216000 of
           // a full circle, and the GHA is then 3°00.0'.
           if (gha_sum(key.right) >= ARC_TENTHS_PER_CIRCLE) sum += ", less 360\u00B0";
           return size_rule("GHA = " + sum);
         },
     .value = [](const SightKey& key) { return arc_tenths_text(tenths(key.right, Step::gha)); }},
    // Its declination.
    {.step = Step::dec_hour,
     .name = "Dec hr",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::plain,
     .inputs = {},
     .on_form = not_star,
     .right = worked_right<Step::dec_hour>,
     .work = [](const Figures&, const SightKey& key) { return arc(extract(key).dec[0]); },
     .rules =
         [](const SightKey& key) {
           // The declination at the hour alone; the change within the hour is the next step.
           return size_rule("The declination of " + body_text(key) + " at " + hour_text(key) +
                            ", from the extract");
         },
     .value = [](const SightKey& key) { return arc_tenths_text(extract(key).dec[0]); }},
    {.step = Step::d_corr,
     .name = "d corr",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::signed_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::plain,
     .inputs = {},
     .on_form = not_star,
     .right = worked_right<Step::d_corr>,
     .work =
         [](const Figures&, const SightKey& key) {
           // The sign of d is that of the correction, and as with v only the whole minutes count.
           return arc(hourly_correction(extract(key).d, sextant(key).utc.minute));
         },
     .rules =
         [](const SightKey& key) {
           // The sign is explained by the change in the declination, since it says nothing of
           // north or south. A d of zero is worded as growing.
           const ArcTenths d = extract(key).d;
           return size_rule("d " + signed_minutes_tenths_text(d) + " x " + minutes_past(key) +
                            " / 60, to 0.1', (" + (d < 0 ? "-" : "+") + ") as the declination " +
                            (d < 0 ? "shrinks" : "grows"));
         },
     .value =
         [](const SightKey& key) {
           return signed_minutes_tenths_text(
               hourly_correction(extract(key).d, sextant(key).utc.minute));
         }},
    {.step = Step::decl,
     .name = "Decl",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::almanac,
     .reading = StepReading::plain,
     .inputs = FROM_DEC_TERMS,
     .right =
         [](const SightKey& key) {
           // As for GHA, the whole sight's figure is the sum of its rounded terms and the concise
           // sight's is the declination entered.
           if (key.whole) return step_row(Step::decl).work(key.right, key);
           return arc(tenths_of_degrees(key.reduction.position.dec_entered));
         },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // A star's declination has no hourly change to add, so its two terms are not on the
           // form and the extract's value stands as it is.
           if (is_star(whole(key))) return arc(extract(key).dec[0]);
           return arc(tenths(figures, Step::dec_hour) + tenths(figures, Step::d_corr));
         },
     .rules =
         [](const SightKey& key) {
           // The name is read from the extract, as the figure of this step does not tell N from S
           // in the rule.
           const std::string name = extract(key).dec_south ? "S" : "N";
           if (is_star(whole(key))) {
             return size_rule("The declination of " + body_text(key) + ", " + name +
                              ", from the extract");
           }
           return size_rule("Decl = Dec hr + d corr, named " + name);
         },
     .value =
         [](const SightKey& key) {
           // The letter is added for the printout only; the figure compared with an answer is the
           // angle.
           return arc_tenths_text(tenths(key.right, Step::decl)) +
                  (extract(key).dec_south ? " S" : " N");
         }},
    // The assumed position.
    {.step = Step::ap_lon,
     .name = "AP Lon",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::position,
     .reading = StepReading::plain,
     .inputs = FROM_GHA,
     .right =
         [](const SightKey& key) {
           // Reads the right GHA, which stands earlier in the table and must be filled in by now.
           if (key.whole) return step_row(Step::ap_lon).work(key.right, key);
           // The size alone, to match what the work function gives for a whole sight.
           return arc(tenths_of_degrees(std::abs(key.reduction.position.ap_lon)));
         },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // A student's wrong GHA leads to a different AP longitude that is correct for it, since
           // the longitude is chosen to fit the GHA given.
           const ArcTenths lon = ap_lon_for(tenths(figures, Step::gha), key);
           // The step holds the size only, and the LHA step puts the sign back from the DR's east
           // or west.
           return arc(lon < 0 ? -lon : lon);
         },
     .rules =
         [](const SightKey& key) {
           // West longitude is subtracted and east added, so the rule shows the form this sight
           // needs.
           const char* sum = sextant(key).dr_lon_west ? "GHA - AP Lon" : "GHA + AP Lon";
           return size_rule("The DR's " + dr_lon_text(key) + " moved at most 30' to make " + sum +
                            " whole degrees");
         },
     .value =
         [](const SightKey& key) {
           return named_arc_tenths_text(tenths(key.right, Step::ap_lon), sextant(key).dr_lon_west);
         }},
    {.step = Step::lha,
     .name = "LHA",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::position,
     .reading = StepReading::circle,
     .inputs = FROM_GHA_AP_LON,
     .right =
         [](const SightKey& key) {
           // GHA and AP Lon must both be in the right figures before this is worked.
           if (key.whole) return step_row(Step::lha).work(key.right, key);
           return figure(key.reduction.position.ap_lha);
         },
     .work =
         [](const Figures& figures, const SightKey& key) {
           // The figure has no sign, so west is made negative again on the next lines before it is
           // added to the GHA.
           const ArcTenths lon = tenths(figures, Step::ap_lon);
           const ArcTenths lha =
               in_circle(tenths(figures, Step::gha) + (sextant(key).dr_lon_west ? -lon : lon));
           // From right figures the sum is already a whole degree and this changes nothing. A
           // student's own GHA and longitude may not fit together, and the nearest degree is then
           // taken: 15°10.0' is 9100 tenths, and (9100 + 300) / 600 gives 15.
           const ArcTenths degrees = (lha + ARC_TENTHS_PER_DEGREE / 2) / ARC_TENTHS_PER_DEGREE;
           // The figure is in degrees, as the row's unit says, although arc mostly holds tenths of
           // a minute.
           return arc(degrees);
         },
     .rules =
         [](const SightKey& key) {
           // Spells out the operation for the side of the DR longitude, so the student is not left
           // to choose the sign.
           return size_rule(std::string("LHA = GHA ") +
                            (sextant(key).dr_lon_west ? "- AP Lon (W)" : "+ AP Lon (E)") +
                            ", brought into 0\u00B0 to 360\u00B0");
         },
     .value =
         [](const SightKey& key) { return degrees_text(key.right[step_index(Step::lha)].value); }},
    {.step = Step::ap_lat,
     .name = "AP Lat",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::position,
     .reading = StepReading::plain,
     .inputs = {},
     .right =
         [](const SightKey& key) {
           // A whole sight's latitude is rounded from its DR below; a concise sight already has
           // the assumed one in the reduction.
           if (key.whole) return step_row(Step::ap_lat).work(key.right, key);
           return figure(key.reduction.position.ap_lat);
         },
     .work =
         [](const Figures&, const SightKey& key) {
           constexpr std::int64_t MINUTES = 60;
           // The latitude is stored in whole minutes without a sign, so adding 30 before the
           // division rounds a half up: 34°30' is 2070, and 2100 / 60 gives 35.
           const std::int64_t degrees = (sextant(key).dr_lat_minutes + MINUTES / 2) / MINUTES;
           return arc(degrees);
         },
     .rules =
         [](const SightKey& key) {
           // The DR latitude is shown in full beside the rounding rule, so that it can be seen
           // which way its minutes go.
           return size_rule("The DR's " +
                            angle_text(static_cast<double>(sextant(key).dr_lat_minutes) / 60) +
                            (sextant(key).dr_lat_south ? " S" : " N") +
                            " to the nearest whole degree, 30' going up");
         },
     .value =
         [](const SightKey& key) {
           // The figure is a size in degrees; the name comes from the DR, since rounding does not
           // change it.
           return degrees_text(key.right[step_index(Step::ap_lat)].value) +
                  (sextant(key).dr_lat_south ? " S" : " N");
         }},
    // Hs to Ho.
    {.step = Step::ic,
     .name = "IC",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::signed_minutes_tenths,
     .part = FormPart::altitude,
     .reading = StepReading::plain,
     .inputs = {},
     .right = worked_right<Step::ic>,
     .work = [](const Figures&, const SightKey& key) { return arc(index_correction(whole(key))); },
     .rules =
         [](const SightKey& key) {
           // The index error itself is shown without a sign, because its direction is told in
           // words below.
           const ArcTenths error = sextant(key).index_error;
           std::string rule =
               "The index error, " + tenth_text(error < 0 ? -error : error) + ", sign turned";
           // An error of zero is on neither side of the arc, so the explanation is left out. An
           // error of 1.5' on the arc is 15 tenths, and its IC is given as (-).
           if (error != 0) {
             rule += std::string(": ") + (error > 0 ? "on" : "off") + " the arc, so IC is " +
                     plus_minus(-error);
           }
           return size_rule(rule);
         },
     .value =
         [](const SightKey& key) {
           return signed_minutes_tenths_text(index_correction(whole(key)));
         }},
    {.step = Step::dip,
     .name = "Dip",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::signed_minutes_tenths,
     .part = FormPart::altitude,
     .reading = StepReading::plain,
     .inputs = {},
     .right = worked_right<Step::dip>,
     .work = [](const Figures&, const SightKey& key) { return arc(dip(whole(key))); },
     .rules =
         [](const SightKey& key) {
           // Whole decimetres are split into metres and a tenth without floating point: 25 is
           // written "2.5".
           const int dm = sextant(key).height_of_eye_dm;
           return size_rule("Dip = 1.76' x the square root of the height of eye, " +
                            std::to_string(dm / 10) + "." + std::to_string(dm % 10) +
                            " m, always (-)");
         },
     .value = [](const SightKey& key) { return signed_minutes_tenths_text(dip(whole(key))); }},
    {.step = Step::ha,
     .name = "Ha",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::altitude,
     .reading = StepReading::plain,
     .inputs = FROM_IC_DIP,
     .right = worked_right<Step::ha>,
     .work =
         [](const Figures& figures, const SightKey& key) {
           // Both corrections carry their signs, so they are added: 34°12.4' with IC -1.2' and Dip
           // -3.3' is 20524 - 12 - 33 = 20479 tenths, or 34°07.9'. Hs is an observation and comes
           // from the sight, not from the figures.
           return arc(sextant(key).hs + tenths(figures, Step::ic) + tenths(figures, Step::dip));
         },
     .rules =
         [](const SightKey& key) {
           // Built from the right figures, so a student who slipped in IC or Dip sees here the
           // terms that should have been used.
           return size_rule("Ha = Hs + IC + Dip: " +
                            tenths_sum(sextant(key).hs, {tenths(key.right, Step::ic),
                                                         tenths(key.right, Step::dip)}));
         },
     .value = [](const SightKey& key) { return arc_tenths_text(tenths(key.right, Step::ha)); }},
    {.step = Step::refraction,
     .name = "R",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::signed_minutes_tenths,
     .part = FormPart::altitude,
     .reading = StepReading::plain,
     .inputs = FROM_HA,
     .right = worked_right<Step::refraction>,
     .work =
         [](const Figures& figures, const SightKey& key) {
           // Refraction changes with the altitude, so it is worked again for the student's own Ha;
           // a small slip often leaves the rounded tenth the same.
           return arc(refraction(whole(key), tenths(figures, Step::ha)));
         },
     .rules =
         [](const SightKey& key) {
           const SextantSight& s = sextant(key);
           // The rule is given as two texts, the figures of the sight and then the formula, both
           // under size, since R has no choice of sign.
           return StepRules{{"R at Ha " + arc_tenths_text(tenths(key.right, Step::ha)) + ", " +
                                 std::to_string(s.temperature_c) + " C and " +
                                 std::to_string(s.pressure_hpa) + " hPa, always (-):",
                             "0.0167\u00B0 / tan(Ha + 7.32 / (Ha + 4.32)) x 0.28 P / (T + 273)"},
                            {}};
         },
     .value =
         [](const SightKey& key) {
           return signed_minutes_tenths_text(tenths(key.right, Step::refraction));
         }},
    {.step = Step::sd,
     .name = "SD",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::signed_minutes_tenths,
     .part = FormPart::altitude,
     .reading = StepReading::plain,
     .inputs = FROM_HA,
     .on_form = has_semidiameter,
     .right = worked_right<Step::sd>,
     .work =
         [](const Figures& figures, const SightKey& key) {
           // Ha counts only for the Moon, whose semidiameter is increased with altitude. For
           // another body a slip in Ha leaves this step where it was.
           return arc(semidiameter(whole(key), tenths(figures, Step::ha)));
         },
     .rules =
         [](const SightKey& key) {
           // Reads the semidiameter without a test, which is sound only because on_form keeps the
           // step to sights that have one.
           const std::string sd = tenth_text(*extract(key).sd);
           std::string size = "SD " + sd + " from the extract";
           // The increase with altitude is put into the rule just where the correction applies it.
           if (sextant(key).body.kind == BodyKind::moon) {
             size = "SD " + sd + " x (1 + sin HP sin Ha " +
                    arc_tenths_text(tenths(key.right, Step::ha)) + ")";
           }
           // Any limb that is not the upper is worded as the lower, in step with the sign that the
           // correction takes.
           const bool upper = sextant(key).limb == Limb::upper;
           return size_rule(size + ", the " + (upper ? "upper" : "lower") +
                            " limb: " + (upper ? "(-)" : "(+)"));
         },
     .value =
         [](const SightKey& key) {
           return signed_minutes_tenths_text(tenths(key.right, Step::sd));
         }},
    {.step = Step::parallax,
     .name = "Parallax",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::signed_minutes_tenths,
     .part = FormPart::altitude,
     .reading = StepReading::plain,
     .inputs = FROM_HA_R_SD,
     .on_form = has_parallax,
     .right = worked_right<Step::parallax>,
     .work =
         [](const Figures& figures, const SightKey& key) {
           // Parallax belongs to the centre's altitude, so refraction and semidiameter are applied
           // first. Ha 30°00.0', R -1.7' and SD +15.5' give 18000 - 17 + 155 = 18138 tenths, or
           // 30°13.8'. A body without a semidiameter has 0 for SD.
           return arc(parallax(whole(key), tenths(figures, Step::ha) +
                                               tenths(figures, Step::refraction) +
                                               tenths(figures, Step::sd)));
         },
     .rules =
         [](const SightKey& key) {
           // The same sum as in the work function but from the right figures, so the rule can show
           // the altitude whose cosine is taken.
           const ArcTenths centre = tenths(key.right, Step::ha) +
                                    tenths(key.right, Step::refraction) +
                                    tenths(key.right, Step::sd);
           // HP is read without a test, which holds because on_form limits the step to sights with
           // parallax.
           return size_rule("HP " + tenth_text(*extract(key).hp) + " x cos " +
                            arc_tenths_text(centre) + ", the centre's altitude Ha + R + SD: (+)");
         },
     .value =
         [](const SightKey& key) {
           return signed_minutes_tenths_text(tenths(key.right, Step::parallax));
         }},
    {.step = Step::ho,
     .name = "Ho",
     .unit = StepUnit::tenths_of_minute,
     .form = AnswerForm::degrees_minutes_tenths,
     .part = FormPart::altitude,
     .reading = StepReading::plain,
     .inputs = FROM_HA_R_SD_PA,
     .right =
         [](const SightKey& key) {
           // The altitude rows before this one must be filled in, as the sum is taken from the
           // right figures.
           if (key.whole) return step_row(Step::ho).work(key.right, key);
           // A concise sight starts from a given Ho, in degrees, which is turned into the step's
           // tenths.
           return arc(tenths_of_degrees(key.reduction.position.ho));
         },
     .work =
         [](const Figures& figures, const SightKey&) {
           // All four terms are added whatever the body; a correction that is not on the form
           // counts only as the 0 in its figure.
           return arc(tenths(figures, Step::ha) + tenths(figures, Step::refraction) +
                      tenths(figures, Step::sd) + tenths(figures, Step::parallax));
         },
     .rules =
         [](const SightKey& key) {
           std::string names = "Ho = Ha + R";
           // Refraction applies to all sights, so it is always in the list. The names and the
           // terms grow together below, in the same order, to keep the formula and its numbers in
           // line.
           std::vector<ArcTenths> terms = {tenths(key.right, Step::refraction)};
           if (has_semidiameter(whole(key))) {
             names += " + SD";
             terms.push_back(tenths(key.right, Step::sd));
           }
           if (has_parallax(whole(key))) {
             names += " + Parallax";
             terms.push_back(tenths(key.right, Step::parallax));
           }
           // With SD and parallax both present the names read "Ho = Ha + R + SD + Parallax",
           // followed by the same terms with their figures and signs.
           return size_rule(names + ": " + tenths_sum(tenths(key.right, Step::ha), terms));
         },
     .value = [](const SightKey& key) { return arc_tenths_text(tenths(key.right, Step::ho)); }},
};

// The rows stand in the order of the enumerators, one for each.
constexpr bool rows_in_order() {
  // Compares each row's step with its place in the table, which catches a row that is missing in
  // the middle, doubled or moved.
  for (std::size_t i = 0; i < std::size(TABLE); ++i) {
    if (step_index(TABLE[i].step) != i) return false;
  }
  // The figures have one place for each step, so equal sizes also catch a row missing at the end.
  return std::size(TABLE) == std::tuple_size_v<Figures>;
}
// Checked when the program is built, because step_row would otherwise hand out the wrong row or
// read past the table.
static_assert(rows_in_order());

}  // namespace

// A view of the static table, which stays valid for the life of the program; the rows come in the
// order of the steps.
std::span<const StepRow> step_table() {
  return TABLE;
}

// A direct index with no search, resting on the order asserted above. The rows themselves call it
// to reach their own work function, which they cannot name from inside the table.
const StepRow& step_row(Step step) {
  return TABLE[step_index(step)];
}
