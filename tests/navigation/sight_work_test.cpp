// SPDX-License-Identifier: GPL-3.0-or-later
// Working one logged sight: the almanac at its instant, the corrections with the body's
// own SD and HP, the parallax on the Earth's figure at the DR's latitude and the body's
// bearing from the DR, and the record choice 3 is given, whose reduction is choice 3's.
#include "navigation/sight_work.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "almanac/bodies.h"

namespace {

LoggedSight logged(std::string body, Limb limb, double hs_deg, double hs_min) {
  LoggedSight s;
  s.utc = {2026, 12, 24, 6, 12, 30};
  s.body = std::move(body);
  s.limb = limb;
  s.hs = {hs_deg, hs_min};
  s.ic_min = -1.2;
  s.height_m = 4;
  s.dr_lat = {{41, 19.6}, LatitudeName::north};
  s.dr_lon = {{70, 6.1}, {"W"}};
  return s;
}

WorkedSight worked(const LoggedSight& sight) {
  SightWorking working = work_logged_sight(sight);
  EXPECT_TRUE(working.worked) << working.error;
  return working.worked ? *working.worked : WorkedSight{};
}

constexpr double TIGHT = 1e-12;

double rad(double deg) {
  return deg * std::numbers::pi / 180;
}

// The body's true azimuth from the sight's DR: tan Zn = -cos Dec sin LHA / (cos Lat sin Dec
// - sin Lat cos Dec cos LHA).
double azimuth_at_dr_rad(const LoggedSight& sight, const AlmanacEntry& e) {
  const double lat = rad(dr_lat_deg(sight));
  const double dec = rad(*e.dec_deg);
  const double lha = rad(e.gha_deg + dr_lon_deg(sight));
  return std::atan2(-std::cos(dec) * std::sin(lha),
                    std::cos(lat) * std::sin(dec) - std::sin(lat) * std::cos(dec) * std::cos(lha));
}

// The parallax in altitude on the spheroid, to first order in the Earth's flattening (the
// series rho = 0.9983271 + 0.0016764 cos 2 lat - 0.0000035 cos 4 lat and lat - geocentric
// lat = 692.73" sin 2 lat - 1.16" sin 4 lat), at the DR and the body's bearing from it:
// sin p = sin HP rho (cos v cos H + sin v sin H cos Zn), H the centre's altitude as seen.
double spheroid_parallax_min(const LoggedSight& sight, const WorkedSight& w) {
  const AltitudeSteps& s = w.altitude;
  const double lat = rad(dr_lat_deg(sight));
  const double rho = 0.9983271 + 0.0016764 * std::cos(2 * lat) - 0.0000035 * std::cos(4 * lat);
  const double v = rad((692.73 * std::sin(2 * lat) - 1.16 * std::sin(4 * lat)) / 3600);
  const double h = rad(s.ha_deg + (s.semidiameter_min - s.refraction_min) / 60);
  const double zn = azimuth_at_dr_rad(sight, w.almanac);
  return std::asin(std::sin(rad(*w.almanac.hp_min / 60)) * rho *
                   (std::cos(v) * std::cos(h) + std::sin(v) * std::sin(h) * std::cos(zn))) *
         180 / std::numbers::pi * 60;
}

TEST(WorkLoggedSight, GivesChoice3TheAlmanacsValuesAndTheDrAsLogged) {
  const LoggedSight sight = logged("SUN", Limb::lower, 31, 7.4);
  const WorkedSight w = worked(sight);
  // December: the Sun far south, the record's Dec named S with the minutes undone.
  const SightRecord& r = w.record;
  EXPECT_EQ(r.dec_name, LatitudeName::south);
  EXPECT_EQ(r.dec_deg, 23);
  EXPECT_NEAR(-(r.dec_deg + r.dec_min / 60), *w.almanac.dec_deg, TIGHT);
  EXPECT_EQ(r.gha_deg, std::floor(w.almanac.gha_deg));
  EXPECT_NEAR(r.gha_deg + r.gha_min / 60, w.almanac.gha_deg, TIGHT);
  EXPECT_EQ(r.ho_sign.text, "+");
  EXPECT_NEAR(r.ho_deg + r.ho_min / 60, w.altitude.ho_deg, TIGHT);
  EXPECT_EQ(r.dr_lat_deg, 41);
  EXPECT_EQ(r.dr_lat_min, 19.6);
  EXPECT_EQ(r.dr_lat_name, LatitudeName::north);
  EXPECT_EQ(r.dr_lon_deg, 70);
  EXPECT_EQ(r.dr_lon_min, 6.1);
  EXPECT_EQ(r.dr_lon_name.text, "W");

  // The reduction is choice 3's for that record.
  const SightReduction again = reduce_sight(r);
  EXPECT_EQ(w.reduction.worked.hc, again.worked.hc);
  EXPECT_EQ(w.reduction.worked.intercept_minutes, again.worked.intercept_minutes);
  EXPECT_EQ(w.reduction.worked.zn, again.worked.zn);
  EXPECT_EQ(w.reduction.position.ap_lon, again.position.ap_lon);
}

TEST(WorkLoggedSight, TakesTheAlmanacAtTheInstantWithDut1Zero) {
  const LoggedSight sight = logged("SIRIUS", Limb::centre, 31, 7.4);
  const Body body = *find_body("SIRIUS");
  const Body bodies[] = {body};
  const AlmanacEntry at_utc = almanac_entries(time_scales(sight.utc, 0.0), bodies).front();
  const WorkedSight w = worked(sight);
  EXPECT_EQ(w.almanac.gha_deg, at_utc.gha_deg);
  EXPECT_EQ(w.almanac.dec_deg, at_utc.dec_deg);
  // A minute later the star has moved a quarter of a degree westward.
  LoggedSight later = sight;
  later.utc.minute += 1;
  EXPECT_NEAR(worked(later).almanac.gha_deg - w.almanac.gha_deg, 0.2507, 0.0001);
}

TEST(WorkLoggedSight, TakesDipAndIndexCorrectionBeforeTheRest) {
  const WorkedSight w = worked(logged("SIRIUS", Limb::centre, 31, 7.4));
  // 4 m of eye: dip 1.76' x 2 = 3.52'; Ha = 31 07.4 - 1.2 - 3.52 = 31 02.68.
  EXPECT_NEAR(w.altitude.dip_min, 3.52, TIGHT);
  EXPECT_NEAR(w.altitude.ha_deg, 31 + 2.68 / 60, TIGHT);
}

struct BodyCase {
  const char* body;
  Limb limb;
  double semidiameter_sign;  // +1 lower limb, -1 upper, 0 none
  bool augmented;            // the Moon's
  bool parallax;             // Sun, Moon, Venus, Mars
  LatitudeName dr_lat_name = LatitudeName::north;
};

void PrintTo(const BodyCase& c, std::ostream* os) {
  *os << c.body << (c.limb == Limb::lower ? " L" : c.limb == Limb::upper ? " U" : "");
}

class EachBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(EachBody, IsCorrectedWithItsOwnSemidiameterAndParallax) {
  const BodyCase& c = GetParam();
  LoggedSight sight = logged(c.body, c.limb, 31, 7.4);
  sight.dr_lat.name = c.dr_lat_name;
  const WorkedSight w = worked(sight);
  const AltitudeSteps& s = w.altitude;
  const double sd = w.almanac.sd_min.value_or(0);
  if (c.semidiameter_sign == 0) {
    EXPECT_EQ(s.semidiameter_min, 0);
  } else if (c.augmented) {
    // The Moon's semi-diameter grows with its altitude, by SD sin HP sin Ha.
    const double sin_hp = std::sin(*w.almanac.hp_min / 60 * std::numbers::pi / 180);
    const double sin_ha = std::sin(s.ha_deg * std::numbers::pi / 180);
    EXPECT_NEAR(s.semidiameter_min, c.semidiameter_sign * sd * (1 + sin_hp * sin_ha), 1e-9);
    EXPECT_GT(std::abs(s.semidiameter_min), sd + 0.1);
  } else {
    EXPECT_EQ(s.semidiameter_min, c.semidiameter_sign * sd);
    EXPECT_NEAR(sd, 16.3, 0.05);  // the Sun's SD in late December
  }
  if (c.parallax) {
    EXPECT_NEAR(s.parallax_and_figure_min, spheroid_parallax_min(sight, w), 0.0005);
    EXPECT_GT(s.parallax_and_figure_min, 0.1);
  } else {
    EXPECT_EQ(s.parallax_and_figure_min, 0);
  }
  EXPECT_NEAR(s.ho_deg,
              s.ha_deg + (s.semidiameter_min + s.parallax_and_figure_min - s.refraction_min) / 60,
              TIGHT);
}

INSTANTIATE_TEST_SUITE_P(Bodies, EachBody,
                         ::testing::Values(BodyCase{"SUN", Limb::lower, 1, false, true},
                                           BodyCase{"SUN", Limb::upper, -1, false, true},
                                           BodyCase{"MOON", Limb::lower, 1, true, true},
                                           BodyCase{"MOON", Limb::upper, -1, true, true},
                                           BodyCase{"MOON", Limb::lower, 1, true, true,
                                                    LatitudeName::south},
                                           BodyCase{"VENUS", Limb::centre, 0, false, true},
                                           BodyCase{"MARS", Limb::centre, 0, false, true},
                                           BodyCase{"JUPITER", Limb::centre, 0, false, false},
                                           BodyCase{"SATURN", Limb::centre, 0, false, false},
                                           BodyCase{"SIRIUS", Limb::centre, 0, false, false}));

TEST(WorkLoggedSight, AnObservedAltitudeBelowTheHorizonKeepsItsSign) {
  const WorkedSight w = worked(logged("SIRIUS", Limb::centre, 0, 0));
  EXPECT_LT(w.altitude.ho_deg, 0);
  EXPECT_EQ(w.record.ho_sign.text, "-");
  EXPECT_EQ(w.record.ho_deg, 0);
  EXPECT_NEAR(w.record.ho_min, -w.altitude.ho_deg * 60, 1e-9);
}

TEST(WorkLoggedSight, RefusesWhatTheCorrectionsRefuse) {
  LoggedSight s = logged("SIRIUS", Limb::centre, 90, 0);
  s.ic_min = 5;
  s.height_m = 0;
  const SightWorking working = work_logged_sight(s);
  EXPECT_FALSE(working.worked);
  EXPECT_EQ(working.error, "the apparent altitude must be from -1 to 90 degrees");
  EXPECT_FALSE(work_logged_sight(logged("PLUTO", Limb::centre, 31, 7.4)).worked);
  EXPECT_FALSE(work_logged_sight(logged("ARIES", Limb::centre, 31, 7.4)).worked);
}

}  // namespace
