// Whole-file reading and safe replacing.
#include "engine/engine_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/errors.h"

namespace {
// One read of the size the file has: byte-wise stream iteration is several times slower, and
// the start reads megabytes of pictures. A file that changes size while read keeps what was read;
// a pipe, whose size cannot be told, is read as a stream; a folder is no file (the stream
// would throw on its first read).
template <typename Bytes>
bool readWhole(const std::string& fileName, Bytes& out) {
  std::error_code ec;
  if (std::filesystem::is_directory(fileName, ec)) return false;
  const bool regular = std::filesystem::is_regular_file(fileName, ec);
  const uintmax_t size = regular ? std::filesystem::file_size(fileName, ec) : 0;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  if (!regular || ec) {
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
  }
  out.resize(size_t(size));
  in.read(reinterpret_cast<char*>(out.data()), std::streamsize(size));
  out.resize(size_t(in.gcount()));
  return !in.bad();
}
}  // namespace

bool readFileBytes(const std::string& fileName, std::vector<uint8_t>& out) { return readWhole(fileName, out); }

bool readFileText(const std::string& fileName, std::string& out) { return readWhole(fileName, out); }

void ensureParentFolder(const std::string& fileName) {
  const std::filesystem::path parent = std::filesystem::path(fileName).parent_path();
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);  // a failure shows at the write
}

void replaceFile(const std::string& fileName, std::string_view bytes) {
  const std::string temp = fileName + ".tmp";
  ensureParentFolder(fileName);
  bool ok = false;
  if (std::FILE* f = std::fopen(temp.c_str(), "wb")) {
    ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
  }
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, fileName, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    throw EInOutError("cannot write " + fileName);
  }
}
