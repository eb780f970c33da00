// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the 58 stars. Positions (radians, ICRS, epoch J1991.25), proper motions and
// parallaxes: Hipparcos, the New Reduction of the Raw Data (van Leeuwen 2007, CDS I/311).
// Radial velocities: the Pulkovo compilation of radial velocities for 35 493 Hipparcos
// stars (Gontcharov 2006, CDS III/252), or where it has none the general catalogue of mean
// radial velocities (Barbier-Brossat & Figon 2000, CDS III/213). The stars' visual
// magnitudes are a column of the table of bodies (bodies.cpp). GIENAH is gamma Corvi,
// RIGIL KENTAURUS is alpha-1 Centauri (HIP 71683), ZUBENELGENUBI is alpha-2 Librae.
#include "almanac/star_catalogue.h"

#include <array>

namespace {

struct Row {
  std::string_view name;
  int hip;
  double ra_rad, dec_rad, pm_ra_cos_dec_mas_yr, pm_dec_mas_yr, parallax_mas, rv_km_s;
  RadialVelocitySource rv_source;
};

// name, HIP, RA, Dec, pmRA*cos(Dec), pmDec, parallax, radial velocity, its source
constexpr std::array<Row, 58> ROWS{{
    {"ACAMAR", 13847, 0.7778143958, -0.7034503238, -52.89, 21.98, 20.23, 11.9,
     RadialVelocitySource::pulkovo},
    {"ACHERNAR", 7588, 0.4263513349, -0.9989681672, 87.00, -38.24, 23.39, 18.6,
     RadialVelocitySource::pulkovo},
    {"ACRUX", 60718, 3.2576527881, -1.1012862951, -35.83, -14.86, 10.13, 11.9,
     RadialVelocitySource::pulkovo},
    {"ADHARA", 33579, 1.8265995338, -0.5056583510, 3.24, 1.33, 8.05, 27.3,
     RadialVelocitySource::pulkovo},
    {"AL NA'IR", 109268, 5.7955022402, -0.8196173671, 126.69, -147.47, 32.29, 10.9,
     RadialVelocitySource::pulkovo},
    {"ALDEBARAN", 21421, 1.2039281519, 0.2881496983, 63.45, -188.94, 48.94, 54.2,
     RadialVelocitySource::pulkovo},
    {"ALIOTH", 62956, 3.3773308557, 0.9766835090, 111.91, -8.24, 39.51, -12.7,
     RadialVelocitySource::pulkovo},
    {"ALKAID", 67301, 3.6108350538, 0.8606795018, -121.17, -14.91, 31.38, -13.4,
     RadialVelocitySource::pulkovo},
    {"ALNILAM", 26311, 1.4670083233, -0.0209774132, 1.44, -0.78, 1.65, 27.3,
     RadialVelocitySource::pulkovo},
    {"ALPHARD", 46390, 2.4765677899, -0.1511225285, -15.23, 34.37, 18.09, -4.7,
     RadialVelocitySource::pulkovo},
    {"ALPHECCA", 76267, 4.0783391856, 0.4662631477, 120.27, -89.58, 43.46, 1.4,
     RadialVelocitySource::barbier_brossat},
    {"ALPHERATZ", 677, 0.0365914186, 0.5077307372, 137.46, -163.44, 33.62, -11.6,
     RadialVelocitySource::barbier_brossat},
    {"ALTAIR", 97649, 5.1957493330, 0.1547650596, 536.23, 385.29, 194.95, -26.6,
     RadialVelocitySource::pulkovo},
    {"ANKAA", 2081, 0.1146730467, -0.7383636553, 233.05, -356.30, 38.50, 75.2,
     RadialVelocitySource::pulkovo},
    {"ANTARES", 80763, 4.3171059089, -0.4613244851, -12.11, -23.30, 5.89, -3.5,
     RadialVelocitySource::pulkovo},
    {"ARCTURUS", 69673, 3.7335754203, 0.3348810440, -1093.39, -2000.06, 88.83, -5.2,
     RadialVelocitySource::pulkovo},
    {"ATRIA", 82273, 4.4011288350, -1.2047595072, 17.99, -31.58, 8.35, -3.0,
     RadialVelocitySource::pulkovo},
    {"AVIOR", 41037, 2.1926327481, -1.0386373711, -25.52, 22.06, 5.39, 11.6,
     RadialVelocitySource::pulkovo},
    {"BELLATRIX", 25336, 1.4186521954, 0.1108237749, -8.11, -12.88, 12.92, 18.2,
     RadialVelocitySource::pulkovo},
    {"BETELGEUSE", 27989, 1.5497279598, 0.1292771753, 27.54, 11.30, 6.55, 21.9,
     RadialVelocitySource::pulkovo},
    {"CANOPUS", 30438, 1.6753045113, -0.9197137785, 19.93, 23.24, 10.55, 20.3,
     RadialVelocitySource::pulkovo},
    {"CAPELLA", 24608, 1.3818132039, 0.8028345096, 75.25, -426.89, 76.20, 29.5,
     RadialVelocitySource::pulkovo},
    {"DENEB", 102098, 5.4167684854, 0.7902909202, 2.01, 1.85, 2.31, -4.9,
     RadialVelocitySource::pulkovo},
    {"DENEBOLA", 57632, 3.0938781373, 0.2543352565, -497.68, -114.67, 90.91, -0.2,
     RadialVelocitySource::pulkovo},
    {"DIPHDA", 3419, 0.1901847668, -0.3139268585, 232.55, 31.99, 33.86, 13.1,
     RadialVelocitySource::pulkovo},
    {"DUBHE", 54061, 2.8960711378, 1.0777603439, -134.11, -34.70, 26.54, -9.4,
     RadialVelocitySource::pulkovo},
    {"ELNATH", 25428, 1.4237158306, 0.4993015867, 22.76, -173.58, 24.36, 9.2,
     RadialVelocitySource::pulkovo},
    {"ELTANIN", 87833, 4.6975811581, 0.8986517235, -8.48, -22.79, 21.14, -28.0,
     RadialVelocitySource::pulkovo},
    {"ENIF", 107315, 5.6905834997, 0.1723513960, 26.92, 0.44, 4.73, 3.4,
     RadialVelocitySource::pulkovo},
    {"FOMALHAUT", 113368, 6.0111194213, -0.5169985827, 328.95, -164.67, 129.81, 6.5,
     RadialVelocitySource::pulkovo},
    {"GACRUX", 61084, 3.2775777484, -0.9968023763, 28.23, -265.08, 36.83, 21.0,
     RadialVelocitySource::pulkovo},
    {"GIENAH", 59803, 3.2105671816, -0.3061653709, -158.61, 21.86, 21.23, -4.2,
     RadialVelocitySource::pulkovo},
    {"HADAR", 68702, 3.6818771120, -1.0537072605, -33.27, -23.16, 8.32, 5.9,
     RadialVelocitySource::pulkovo},
    {"HAMAL", 9884, 0.5548900421, 0.4095027186, 188.55, -148.08, 49.56, -14.6,
     RadialVelocitySource::pulkovo},
    {"KAUS AUSTRALIS", 90185, 4.8178611373, -0.6001195009, -39.42, -124.20, 22.76, -15.0,
     RadialVelocitySource::barbier_brossat},
    {"KOCHAB", 72607, 3.8864406714, 1.2942572177, -32.61, 11.42, 24.91, 16.9,
     RadialVelocitySource::pulkovo},
    {"MARKAB", 113963, 6.0421565690, 0.2653837274, 60.40, -41.30, 24.46, -2.7,
     RadialVelocitySource::pulkovo},
    {"MENKAR", 14135, 0.7953450247, 0.0713826671, -10.41, -76.85, 13.09, -26.1,
     RadialVelocitySource::pulkovo},
    {"MENKENT", 68933, 3.6943765794, -0.6347534825, -520.53, -518.06, 55.45, 1.3,
     RadialVelocitySource::pulkovo},
    {"MIAPLACIDUS", 45238, 2.4138078641, -1.2167994397, -156.47, 108.95, 28.82, -5.1,
     RadialVelocitySource::pulkovo},
    {"MIRFAK", 15863, 0.8915249885, 0.8702428603, 23.75, -26.23, 6.44, -2.0,
     RadialVelocitySource::pulkovo},
    {"NUNKI", 92855, 4.9535292437, -0.4589621517, 15.14, -53.43, 14.32, -11.2,
     RadialVelocitySource::pulkovo},
    {"PEACOCK", 100751, 5.3478960649, -0.9902104680, 6.90, -86.02, 18.24, 2.0,
     RadialVelocitySource::pulkovo},
    {"POLARIS", 11767, 0.6622851337, 1.5579531082, 44.48, -11.85, 7.54, -15.8,
     RadialVelocitySource::pulkovo},
    {"POLLUX", 37826, 2.0303534384, 0.4891513905, -626.55, -45.80, 96.54, 3.2,
     RadialVelocitySource::pulkovo},
    {"PROCYON", 37279, 2.0041134442, 0.0912372189, -714.59, -1036.80, 284.56, -3.3,
     RadialVelocitySource::pulkovo},
    {"RASALHAGUE", 86032, 4.6030153679, 0.2192234059, 108.07, -221.57, 67.13, 11.7,
     RadialVelocitySource::pulkovo},
    {"REGULUS", 49669, 2.6545337495, 0.2088669583, -248.73, 5.59, 41.13, 5.9,
     RadialVelocitySource::pulkovo},
    {"RIGEL", 24436, 1.3724302998, -0.1431456148, 1.31, 0.50, 3.78, 17.8,
     RadialVelocitySource::pulkovo},
    {"RIGIL KENTAURUS", 71683, 3.8383352142, -1.0617735850, -3679.25, 473.67, 754.81, -24.7,
     RadialVelocitySource::pulkovo},
    {"SABIK", 84012, 4.4958708926, -0.2744556024, 40.13, 99.17, 36.91, -2.4,
     RadialVelocitySource::barbier_brossat},
    {"SCHEDAR", 3179, 0.1767427477, 0.9867639420, 50.88, -32.13, 14.29, -4.3,
     RadialVelocitySource::pulkovo},
    {"SHAULA", 85927, 4.5972355280, -0.6475825794, -8.53, -30.80, 5.71, -3.0,
     RadialVelocitySource::pulkovo},
    {"SIRIUS", 32349, 1.7678185359, -0.2916993748, -546.01, -1223.07, 379.21, -5.5,
     RadialVelocitySource::pulkovo},
    {"SPICA", 65474, 3.5133190262, -0.1948004728, -42.35, -30.67, 13.06, 0.0,
     RadialVelocitySource::barbier_brossat},
    {"SUHAIL", 44816, 2.3910848699, -0.7580422876, -24.01, 13.52, 5.99, 17.6,
     RadialVelocitySource::pulkovo},
    {"VEGA", 91262, 4.8735545728, 0.6768909262, 200.94, 286.23, 130.23, -20.6,
     RadialVelocitySource::pulkovo},
    {"ZUBENELGENUBI", 72622, 3.8871956548, -0.2799789166, -105.68, -68.40, 43.03, -22.0,
     RadialVelocitySource::barbier_brossat},
}};

constexpr std::array<CatalogueStar, 58> make_catalogue() {
  std::array<CatalogueStar, 58> stars{};
  for (std::size_t i = 0; i < ROWS.size(); ++i) {
    const Row& r = ROWS[i];
    stars[i] = CatalogueStar{
        r.name,          r.hip,          r.ra_rad,  r.dec_rad,   r.pm_ra_cos_dec_mas_yr,
        r.pm_dec_mas_yr, r.parallax_mas, r.rv_km_s, r.rv_source, HIPPARCOS_EPOCH_JD};
  }
  return stars;
}

constexpr std::array<CatalogueStar, 58> CATALOGUE = make_catalogue();

}  // namespace

std::span<const CatalogueStar> navigational_stars() {
  return CATALOGUE;
}
