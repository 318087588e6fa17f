// A second copy of the program, as far as its run folder goes: makes the run folder of the program
// named argv[1] in the temporary folder argv[2] as the program does at start, writes its path and
// a line end to its output, and holds it until its input ends. It then ends at once, without
// removing the folder, as a crashed run leaves it.
#include <unistd.h>

#include <iostream>
#include <string>

#include "ui/shell/run_temporary_folder.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const auto* folder = new RunTemporaryFolder(argv[1], {argv[2]});
  std::cout << folder->Path() << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
  }
  ::_exit(0);
}
