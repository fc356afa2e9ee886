// Whole-file reading and safe replacing.
#include "engine/engine_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/errors.h"

namespace {
// One read of the size the file has: byte-wise stream iteration made reading the start-up
// pictures a tenth of the start. A file that changes size while read keeps what was read;
// one whose size cannot be told (a pipe) is read as a stream.
template <typename Bytes>
bool readWhole(const std::string& fileName, Bytes& out) {
  std::ifstream in(fileName, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) {
    in.clear();
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
  }
  in.seekg(0);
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
