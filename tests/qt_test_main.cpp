// Entry point of the window and viewer tests: one QApplication for the whole run, offscreen
// unless the caller chose a platform, so that the tests run without a display. The shell's tests
// run under the program's own application object, whose guard they try.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#ifdef BRENHOLT_GUARDED_APPLICATION
#include "ui/shell/guarded_application.h"
using TestApplication = GuardedApplication;
#else
using TestApplication = QApplication;
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
