// The error number of the one run-time error mechanism that a call fails with, for the tests of
// every layer that throws it.
#pragma once

#include "core/run_time_error.h"

// The number of the RunTimeError f() throws; 0 when it returns.
inline int ErrorOf(auto&& f) {
  try {
    f();
  } catch (const RunTimeError& e) {
    return e.Number();
  }
  return 0;
}
