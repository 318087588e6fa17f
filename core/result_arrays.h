// The arrays that hold calculation results the way the program counts: by LoadState 1..2 and by
// stability case 1..4, element [0] never used. An element is empty until the step that fills it
// stores its object, and read-only from then on, so a copy of an array shares its objects safely.
#pragma once

#include <array>
#include <memory>

#include "core/input_model.h"
#include "core/run_time_error.h"

// The most cases a calculation makes: stability cases (per load state one with the buoyancy
// ignored and one with it considered) and stem cases (one per load state).
inline constexpr long kMaxStabilityCases = 4;
inline constexpr long kMaxStemCases = 2;

// By LoadState: [1] normal (kNormalState), [2] seismic (kSeismicState).
template <class T>
using ByLoadState = std::array<std::shared_ptr<const T>, 3>;

// By stability case number 1..kMaxStabilityCases.
template <class T>
using ByCase = std::array<std::shared_ptr<const T>, kMaxStabilityCases + 1>;

// The array position of a load state: the state itself, checked, since an index outside the array
// is no element at all. RunTimeError kErrSubscriptOutOfRange for anything but 1 or 2.
inline long LoadStateIndex(long state) {
  if (state != kNormalState && state != kSeismicState) {
    throw RunTimeError(kErrSubscriptOutOfRange, "load state outside 1..2");
  }
  return state;
}
