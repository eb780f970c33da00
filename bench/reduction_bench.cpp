// SPDX-License-Identifier: GPL-3.0-or-later
// Micro benchmarks of the table opening, the interpolated Z2 and the direct check, with the
// bare library calls of one table opening beside them: their ratio is what the guards, the
// arcsine as atan(x / sqrt(1 - x*x)) and the degree conversions cost on top of libm. Then
// the whole reduction of one worked sight without any I/O: the assumed position, the
// tables, the LOP end point and the direct check.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "records/sight_reduction.h"
#include "reduction/concise.h"
#include "reduction/constants.h"
#include "reduction/direct_check.h"
#include "reduction/z2.h"

namespace {

// A spread of arguments, so neither the branch predictor nor libm's fast paths see one value.
constexpr int ARGUMENT_COUNT = 64;

struct Arguments {
  double x[ARGUMENT_COUNT];
  double y[ARGUMENT_COUNT];
};

Arguments make_arguments() {
  Arguments args{};
  for (int i = 0; i < ARGUMENT_COUNT; ++i) {
    double k = i;
    args.x[i] = std::fmod(k * 7.3, 89.0);          // latitudes or A, degrees
    args.y[i] = std::fmod(k * 13.7 + 0.25, 90.0);  // LHA or F, degrees
  }
  return args;
}

const Arguments ARGS = make_arguments();

void BM_concise_entry(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(concise_entry(ARGS.x[i], ARGS.y[i]));
    i = (i + 1) % ARGUMENT_COUNT;
  }
}
BENCHMARK(BM_concise_entry);

// The same library calls as one opening, without guards or the arcsine's own form:
// cos x, sin y, cos y, cos A, sin Z1, three atans and three square roots.
void BM_concise_entry_libm_calls(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    double xr = ARGS.x[i] / DEG_PER_RAD;
    double yr = ARGS.y[i] / DEG_PER_RAD;
    double cos_x = std::cos(xr);
    double s1 = cos_x * std::sin(yr);
    double a = std::atan(s1 / std::sqrt(-s1 * s1 + 1));
    double s2 = std::cos(yr) / std::cos(a);
    double z1 = std::atan(s2 / std::sqrt(-s2 * s2 + 1));
    double s3 = cos_x * std::sin(z1);
    double b = std::atan(s3 / std::sqrt(-s3 * s3 + 1));
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(z1);
    benchmark::DoNotOptimize(b);
    i = (i + 1) % ARGUMENT_COUNT;
  }
}
BENCHMARK(BM_concise_entry_libm_calls);

void BM_z2_by_interpolation(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(z2_by_interpolation(ARGS.x[i], ARGS.y[i], "+"));
    i = (i + 1) % ARGUMENT_COUNT;
  }
}
BENCHMARK(BM_z2_by_interpolation);

void BM_direct_check(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(direct_check(ARGS.x[i], LatitudeName::north, ARGS.y[i] * 0.5,
                                          LatitudeName::north, ARGS.y[i] * 4));
    i = (i + 1) % ARGUMENT_COUNT;
  }
}
BENCHMARK(BM_direct_check);

// The two worked sights: the start-up example and 53° N, 5° E.
constexpr LatitudeName N = LatitudeName::north;
const std::array<SightRecord, 2> SIGHTS = {
    example_sight(), SightRecord{53, 0, N, 56, 34, N, 27, 0, {"+"}, 222, 20, 5, 0, {"E"}}};

void BM_worked_sight(benchmark::State& state) {
  const SightRecord& sight = SIGHTS[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    SightReduction reduction = reduce_sight(sight);
    benchmark::DoNotOptimize(reduction);
  }
  state.SetLabel(state.range(0) == 0 ? "example sight" : "53N 5E");
}
BENCHMARK(BM_worked_sight)->DenseRange(0, 1);

}  // namespace

BENCHMARK_MAIN();
