// A folder held by its descriptor: its files are made, read, replaced and removed in the folder
// held, whatever another hand puts at the folder's name afterwards, never through a link; the
// folder tells whether its name still reaches it.
#include "core/held_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/run_time_error.h"
#include "tests/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh base folder of its own. The folder held is "run" inside it, so link
// targets, the folder moved aside and its replacement can all stand next to it and go with it at
// the end.
class HeldFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the six X's in place, so the pattern has to be a
    // mutable string, and base_ is copied from it after the call.
    std::string pattern = (fs::temp_directory_path() / "brenholt_held_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    fs::create_directory(In("run"));
    folder_ = HeldFolder::Open(In("run"));
    ASSERT_NE(folder_, nullptr);
  }
  void TearDown() override { fs::remove_all(base_); }

  // Takes a path relative to the base folder, not to the folder held: a file in the held folder is
  // In("run/...") until the folder is moved, and In("moved aside/...") afterwards.
  std::string In(const std::string& name) const { return base_ + "/" + name; }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The folder's name taken over: the held folder moved aside, another folder put in its place.
  void ReplaceTheFolder() {
    // A rename changes the name and not the directory itself, so a descriptor opened before it
    // still reaches the moved folder, while the path "run" now leads to the new, empty one.
    fs::rename(In("run"), In("moved aside"));
    fs::create_directory(In("run"));
  }

  std::string base_;
  std::shared_ptr<HeldFolder> folder_;
};

// The chapter is made before the folder's name is taken over and the figure after it. Both must
// end up in "moved aside", and the forged file of the same name shows at each step whether an
// operation went by path instead.
TEST_F(HeldFolderTest, FilesAreMadeReadAndReplacedInTheFolderHeldNotTheOneAtItsName) {
  const Win32API::OpenTempFile chapter = folder_->NewOpenFile("~KV", ".tmp");
  ASSERT_EQ(::write(chapter.Descriptor, "chapter", 7), 7);
  ::close(chapter.Descriptor);
  const std::string chapterName = folder_->NameOf(chapter.Path);
  EXPECT_EQ(chapter.Path, In("run/" + chapterName));
  EXPECT_TRUE(folder_->NamedByPath());

  ReplaceTheFolder();
  // Another hand's file at the chapter's name in the folder now at the name.
  Write(In("run/" + chapterName), "forged");
  EXPECT_FALSE(folder_->NamedByPath()) << "the name reaches another folder now";

  const std::string figure = folder_->NewFileWith("~KV", ".tmp", "figure");
  const std::string figureName = folder_->NameOf(figure);
  EXPECT_EQ(Bytes(In("moved aside/" + figureName)), "figure") << "made in the folder held";
  EXPECT_FALSE(fs::exists(In("run/" + figureName)));

  std::string bytes;
  // The read asks for the file by name and by the identity recorded when it was made, so a
  // different file standing at that name can be told from the one made.
  ASSERT_EQ(folder_->ReadFileMade(chapterName, chapter.Identity, 100, bytes), 0);
  EXPECT_EQ(bytes, "chapter") << "read back from the folder it was written in";

  ASSERT_EQ(folder_->ReplaceFile(chapterName, "joined"), 0);
  EXPECT_EQ(Bytes(In("moved aside/" + chapterName)), "joined");
  EXPECT_EQ(Bytes(In("run/" + chapterName)), "forged") << "the other folder's file untouched";

  EXPECT_TRUE(folder_->RemoveFile(figureName));
  EXPECT_FALSE(fs::exists(In("moved aside/" + figureName)));
  // The figure is already gone, so this call has the replaced chapter left to remove. The forged
  // file in the new "run" must survive it.
  EXPECT_TRUE(folder_->RemoveContents());
  EXPECT_TRUE(fs::is_empty(In("moved aside")));
  EXPECT_EQ(Bytes(In("run/" + chapterName)), "forged");
}

TEST_F(HeldFolderTest, ALinkAtAFilesNameIsReplacedOrRefusedNeverFollowed) {
  Write(In("victim"), "the engineer's file");
  fs::create_directory(In("outside"));
  Write(In("outside/kept"), "kept");
  const Win32API::OpenTempFile made = folder_->NewOpenFile("~KV", ".tmp");
  ::close(made.Descriptor);
  const std::string name = folder_->NameOf(made.Path);
  // The file made gives way to a link at the same name. The two calls below then differ on
  // purpose: reading refuses with an error, replacing succeeds and puts a plain file where the
  // link stood, with the link's target unchanged.
  fs::remove(made.Path);
  fs::create_symlink(In("victim"), made.Path);

  std::string bytes;
  EXPECT_EQ(folder_->ReadFileMade(name, made.Identity, 100, bytes), kErrPathAccess)
      << "a link at the name of a file made is not that file";
  ASSERT_EQ(folder_->ReplaceFile(name, "joined"), 0);
  EXPECT_EQ(Bytes(In("victim")), "the engineer's file");
  EXPECT_FALSE(fs::is_symlink(made.Path));
  EXPECT_EQ(Bytes(made.Path), "joined");

  // Removing what the folder holds removes a link to another folder, not what that folder holds.
  fs::create_symlink(In("outside"), In("run/a link"));
  fs::create_directories(In("run/inner/deeper"));
  Write(In("run/inner/deeper/file"), "x");
  EXPECT_TRUE(folder_->RemoveContents());
  EXPECT_TRUE(fs::is_empty(In("run")));
  EXPECT_EQ(Bytes(In("outside/kept")), "kept");
  EXPECT_EQ(Bytes(In("victim")), "the engineer's file");
}

TEST_F(HeldFolderTest, AReplacementThatCannotBeWrittenSaysWhyAndLeavesTheFileAsItWas) {
  const std::string made = folder_->NewFileWith("~KV", ".tmp", "before");
  const std::string name = folder_->NameOf(made);
  {
    // The text is 13 bytes against a limit of 3, so the write fails part way with EFBIG. The limit
    // is confined to this block, and the file with "before" (6 bytes) was made ahead of it.
    const FileSizeLimit limit(3);
    EXPECT_EQ(folder_->ReplaceFile(name, "a longer text"), EFBIG);
    EXPECT_EQ(folder_->ProbeWritable(), 0) << "an empty file can still be made";
  }
  EXPECT_EQ(Bytes(made), "before");
  // The one entry counted is the file made at the start, so both the unfinished replacement and
  // the file of the write probe are gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(In("run")), fs::directory_iterator()), 1)
      << "no new file left beside it";
  EXPECT_EQ(folder_->NameOf(In("elsewhere/" + name)), "") << "a path in another folder";
  EXPECT_EQ(folder_->ReplaceFile("../escape", "x"), EINVAL) << "a name, never a path";
  EXPECT_FALSE(fs::exists(In("escape")));
}

TEST_F(HeldFolderTest, AFolderRemovedFromUnderItMakesNoFileAnywhere) {
  // The folder is empty and can be removed by name although folder_ still holds it open. Nothing
  // can be created in a removed directory, so the probe and the new file must both fail.
  fs::remove(In("run"));
  EXPECT_NE(folder_->ProbeWritable(), 0);
  try {
    folder_->NewOpenFile("~KV", ".tmp");
    ADD_FAILURE() << "a file made in a removed folder";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrInvalidCall);
    // rfind with start position 0 matches at the very beginning or not at all, so this checks that
    // the message opens with the folder's path.
    EXPECT_EQ(std::string(e.what()).rfind(In("run") + ": ", 0), 0u) << e.what();
  }
  // The new folder has the old path but is another directory, so the path comparison alone would
  // be fooled; the name must still count as lost.
  fs::create_directory(In("run"));
  EXPECT_FALSE(folder_->NamedByPath());
  EXPECT_TRUE(fs::is_empty(In("run"))) << "never the folder made again at its name";
}

}  // namespace
