// The viewer's command line as the system builds it, split or whole, and the output options.
#include "viewer/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ViewerCommandLine, TakesTheFolderAndThePrintFileHoweverTheyArrive) {
  const struct {
    std::vector<std::string> args;
    ViewerMode mode;
    std::string out, ini, file;
    const char* catches;
  } cases[] = {
      {{"/INI=\"/home/u/.local/share/Tovimark/Brenholt\"", "/tmp/~KV1.tmp"},
       ViewerMode::Window,
       "",
       "/home/u/.local/share/Tovimark/Brenholt",
       "/tmp/~KV1.tmp",
       "the command as the system builds it: the folder loses its quotes"},
      {{"/INI=\"/home/a", "b/Brenholt\"", "/tmp/my", "report.tmp"},
       ViewerMode::Window,
       "",
       "/home/a b/Brenholt",
       "/tmp/my report.tmp",
       "a command line split at its blanks: the quoted folder and the path are joined again"},
      {{"/INI=/x", "/tmp/a b/~KV2.tmp"},
       ViewerMode::Window,
       "",
       "/x",
       "/tmp/a b/~KV2.tmp",
       "a path with blanks that arrives as one argument stays one path"},
      {{"/ini=/x", "\"/tmp/~KV3.tmp\""},
       ViewerMode::Window,
       "",
       "/x",
       "/tmp/~KV3.tmp",
       "the option in lower case; a quoted print file"},
      {{"--pdf", "out.pdf", "/tmp/f"}, ViewerMode::Pdf, "out.pdf", "", "/tmp/f", "--pdf"},
      {{"--png", "pages", "/tmp/f"}, ViewerMode::Png, "pages", "", "/tmp/f", "--png"},
      {{"/tmp/f", "--dump"}, ViewerMode::Dump, "", "", "/tmp/f", "an option after the file"},
  };
  for (const auto& c : cases) {
    const ViewerOptions o = ParseCommandLine(c.args);
    EXPECT_EQ(o.Error, "") << c.catches;
    EXPECT_EQ(o.Mode, c.mode) << c.catches;
    EXPECT_EQ(o.OutPath, c.out) << c.catches;
    EXPECT_EQ(o.IniFolder, c.ini) << c.catches;
    EXPECT_EQ(o.PrintFile, c.file) << c.catches;
  }
}

TEST(ViewerCommandLine, SaysWhatIsMissingOrContradictory) {
  const struct {
    std::vector<std::string> args;
    const char* catches;
  } cases[] = {
      {{}, "no print file"},
      {{"/INI=/x"}, "a folder but no print file"},
      {{"--dump"}, "an output mode without a print file"},
      {{"/tmp/f", "--png"}, "--png without its folder"},
      {{"--pdf", "a.pdf", "--png", "b", "/tmp/f"}, "two outputs at once"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(ParseCommandLine(c.args).Error, "") << c.catches;
  }
}
