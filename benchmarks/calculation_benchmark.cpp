// Time of one whole calculation run of a complete design: the leaning wall with water,
// surcharge, shear key, toe slab and kH 0.2 that the end-to-end test checks.
#include <benchmark/benchmark.h>

#include <string>

#include "core/global_data.h"
#include "design/calculation_driver.h"
#include "tests/design/realistic_wall.h"

namespace {

void RunCalculationOnTheRealisticWall(benchmark::State& state) {
  incPublicDataAP::MakeCurrent(RealisticLeaningWall());
  std::string reason;
  for (auto _ : state) {
    if (!basCalcMain::RunCalculation(reason)) {
      state.SkipWithError(reason.c_str());
      break;
    }
  }
}

}  // namespace

BENCHMARK(RunCalculationOnTheRealisticWall);
