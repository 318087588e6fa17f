// Time of one whole calculation run of a complete design: the leaning wall with water,
// surcharge, shear key, toe slab and kH 0.2 that the end-to-end test checks.
#include <benchmark/benchmark.h>

#include <string>

#include "core/input_model.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"

namespace {

void RunCalculationOnTheRealisticWall(benchmark::State& state) {
  const InputDesign design = RealisticLeaningWall();
  CalculationResults results;
  std::string reason;
  for (auto _ : state) {
    if (!basCalcMain::RunCalculation(design, results, reason)) {
      state.SkipWithError(reason.c_str());
      break;
    }
  }
}

}  // namespace

BENCHMARK(RunCalculationOnTheRealisticWall);
