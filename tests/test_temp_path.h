// A path in the temporary folder that belongs to the running test alone: ctest runs the tests of
// one executable as parallel processes, so a fixed file name shared by two tests is a race.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::string TestTempPath(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "";
  return (std::filesystem::temp_directory_path() /
          ("brenholt_" + std::to_string(::getpid()) + "_" + test + "_" + name))
      .string();
}
