// Whole-file reading: a file comes back byte for byte whatever its size, a missing one or a
// folder is a failure (not an exception), and a file whose size cannot be told beforehand (a
// pipe) is read to its end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine_files.h"

namespace fs = std::filesystem;

namespace {
class EngineFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "skat-engine-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
};

std::string bytesOfSize(size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; i++) s[i] = char((i * 7 + i / 251) & 0xFF);  // every byte value, zeros too
  return s;
}
}  // namespace

TEST_F(EngineFilesTest, FilesOfEverySizeComeBackByteForByte) {
  for (size_t size : {size_t(0), size_t(1), size_t(4095), size_t(4096), size_t(3) << 20}) {
    SCOPED_TRACE(size);
    const std::string bytes = bytesOfSize(size);
    const fs::path file = folder_ / "f.bin";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::vector<uint8_t> read{1, 2, 3};
    ASSERT_TRUE(readFileBytes(file.string(), read));
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
    std::string text = "left over";
    ASSERT_TRUE(readFileText(file.string(), text));
    EXPECT_EQ(text, bytes);
  }
}

TEST_F(EngineFilesTest, AMissingFileOrAFolderIsNotRead) {
  std::vector<uint8_t> read;
  EXPECT_FALSE(readFileBytes((folder_ / "missing.bin").string(), read));
  std::string text;
  EXPECT_FALSE(readFileText((folder_ / "missing.txt").string(), text));
  EXPECT_FALSE(readFileBytes(folder_.string(), read));
  EXPECT_FALSE(readFileText(folder_.string(), text));
}

TEST_F(EngineFilesTest, APipeIsReadToItsEnd) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string bytes = bytesOfSize(200000);  // more than a pipe holds at once
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << bytes; });
  std::string text;
  const bool ok = readFileText(pipe.string(), text);
  writer.join();
  ASSERT_TRUE(ok);
  EXPECT_EQ(text, bytes);
}
