// Reading a module's own function symbols for the error report's call stack.
#include "engine/elf_symbols.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct TSymbol {
  uint64_t start, size;
  std::string name;
};

template <class T>
bool readAt(const std::vector<char>& file, uint64_t at, T& out) {
  if (at > file.size() || file.size() - at < sizeof(T)) return false;
  std::memcpy(&out, file.data() + at, sizeof(T));
  return true;
}

// The FUNC symbols of a 64-bit ELF file's .symtab, sorted by address.
std::vector<TSymbol> readSymbols(const std::string& path) {
  std::vector<TSymbol> out;
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)), {});
  Elf64_Ehdr eh{};
  if (!readAt(file, 0, eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64)
    return out;
  for (uint16_t i = 0; i < eh.e_shnum; i++) {
    Elf64_Shdr sh{}, strings{};
    if (!readAt(file, eh.e_shoff + uint64_t(i) * eh.e_shentsize, sh) || sh.sh_type != SHT_SYMTAB) continue;
    if (!readAt(file, eh.e_shoff + uint64_t(sh.sh_link) * eh.e_shentsize, strings)) continue;
    for (uint64_t at = sh.sh_offset; at + sizeof(Elf64_Sym) <= sh.sh_offset + sh.sh_size; at += sizeof(Elf64_Sym)) {
      Elf64_Sym s{};
      if (!readAt(file, at, s) || ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_value == 0) continue;
      const uint64_t nameAt = strings.sh_offset + s.st_name;
      if (nameAt >= file.size()) continue;
      const char* name = file.data() + nameAt;
      out.push_back({s.st_value, s.st_size, std::string(name, strnlen(name, file.size() - nameAt))});
    }
  }
  std::sort(out.begin(), out.end(), [](const TSymbol& a, const TSymbol& b) { return a.start < b.start; });
  return out;
}

}  // namespace

std::string elfFunctionAt(const std::string& path, uint64_t offset) {
  static std::mutex mutex;
  static std::map<std::string, std::vector<TSymbol>> modules;
  std::lock_guard<std::mutex> lock(mutex);
  auto found = modules.find(path);
  if (found == modules.end()) found = modules.emplace(path, readSymbols(path)).first;
  const std::vector<TSymbol>& symbols = found->second;
  auto after = std::upper_bound(symbols.begin(), symbols.end(), offset,
                                [](uint64_t v, const TSymbol& s) { return v < s.start; });
  if (after == symbols.begin()) return {};
  const TSymbol& s = *std::prev(after);
  return offset < s.start + std::max<uint64_t>(s.size, 1) ? s.name : std::string();
}
