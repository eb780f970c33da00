// SPDX-License-Identifier: GPL-3.0-or-later
// Micro benchmarks of the almanac: every body (Aries, the Sun, the Moon, four planets, 58
// stars) at one instant, its parts (the shared frame, each kind of body), the day's page of
// the Sun and the Moon, the whole daily page, the day's tracks, and the day's plan at a
// moving DR. Instants step through the years so no cache sees one twice
// (libnova keeps its last result).
#include <benchmark/benchmark.h>

#include "almanac/almanac_entry.h"
#include "almanac/almanac_pages.h"
#include "almanac/sky_tracks.h"
#include "planning/day_plan.h"
#include "planning/plan_text.h"

#include <vector>

namespace {

CivilInstant instant_number(std::int64_t i) {
  const auto k = static_cast<int>(i % 2000);
  return {1901 + k % 199, 1 + k % 12, 1 + k % 28, k % 24, (7 * k) % 60, (13 * k) % 60};
}

void BM_EveryBodyAtOneInstant(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        almanac_entries(time_scales(instant_number(i++), 0.0), almanac_bodies()));
  }
}
BENCHMARK(BM_EveryBodyAtOneInstant);

// The same in one year near J2000: the series' terms are cheaper there (their arguments are
// small), so this is the figure of a present-day sight.
void BM_EveryBodyAtOneInstantOf2011(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) {
    const auto k = static_cast<int>(i++ % 8000);
    const CivilInstant instant{2011, 1 + k % 12, 1 + k % 28, k % 24, (7 * k) % 60, 0};
    benchmark::DoNotOptimize(almanac_entries(time_scales(instant, 0.0), almanac_bodies()));
  }
}
BENCHMARK(BM_EveryBodyAtOneInstantOf2011);

void BM_SkyFrame(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sky_frame(time_scales(instant_number(i++), 0.0)));
}
BENCHMARK(BM_SkyFrame);

// Frames of many instants, taken in turn: libnova keeps its last result, so one instant
// would time its cache.
void BM_Body(benchmark::State& state, const char* name) {
  const Body body = *find_body(name);
  std::vector<SkyFrame> frames;
  for (int i = 0; i < 64; ++i) frames.push_back(sky_frame(time_scales(instant_number(i), 0.0)));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(almanac_entry(frames[i++ % frames.size()], body));
}
BENCHMARK_CAPTURE(BM_Body, sun, "SUN");
BENCHMARK_CAPTURE(BM_Body, moon, "MOON");
BENCHMARK_CAPTURE(BM_Body, venus, "VENUS");
BENCHMARK_CAPTURE(BM_Body, mars, "MARS");
BENCHMARK_CAPTURE(BM_Body, jupiter, "JUPITER");
BENCHMARK_CAPTURE(BM_Body, saturn, "SATURN");
BENCHMARK_CAPTURE(BM_Body, star, "SIRIUS");

void BM_DayPage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(day_page({2011, 1, 13, 0, 0, 0}, std::nullopt));
}
BENCHMARK(BM_DayPage)->Unit(benchmark::kMillisecond);

void BM_DailyPage(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(daily_page({2011, 1, 1 + day++ % 28, 0, 0, 0}, std::nullopt));
  }
}
BENCHMARK(BM_DailyPage)->Unit(benchmark::kMillisecond);

void BM_SkyTracksOfADay(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sky_tracks({2026, 6, 1 + day++ % 28, 0, 0, 0}, 0.0, 2.0, 26.0));
  }
}
BENCHMARK(BM_SkyTracksOfADay)->Unit(benchmark::kMillisecond);

// The plan of the south Atlantic fixture: 045 at 12 knots.
void BM_DayPlanUnderWay(benchmark::State& state) {
  PlanRequest request;
  request.dr = {-(24 + 31.4 / 60), -(27 + 43.8 / 60)};
  request.course_deg = 45;
  request.speed_kn = 12;
  int day = 0;
  for (auto _ : state) {
    request.date = {2026, 6, 1 + day++ % 28, 0, 0, 0};
    benchmark::DoNotOptimize(plan_text(day_plan(request)));
  }
}
BENCHMARK(BM_DayPlanUnderWay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
