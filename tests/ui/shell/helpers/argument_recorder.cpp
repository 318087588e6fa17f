// A stand-in for the print viewer in the process-start test: writes the arguments it was started
// with, each followed by a NUL byte, to "arguments.rec" beside its own executable, through a
// temporary file and a rename so that the test never reads half a record.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  char self[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 1;
  std::string folder(self, static_cast<size_t>(length));
  folder.erase(folder.find_last_of('/'));
  const std::string temp = folder + "/arguments.tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) return 1;
  for (int i = 1; i < argc; ++i) {
    std::fputs(argv[i], out);
    std::fputc('\0', out);
  }
  if (std::fclose(out) != 0) return 1;
  return std::rename(temp.c_str(), (folder + "/arguments.rec").c_str()) == 0 ? 0 : 1;
}
