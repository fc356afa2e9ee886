// Reading a module's own function symbols for the error report's call stack.
#include "engine/elf_symbols.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct TSymbol {
  uint64_t start, size;
  std::string name;
};

// Bytes of the file at an offset; false when the file is shorter.
bool readAt(std::ifstream& in, uint64_t at, void* out, uint64_t size) {
  in.clear();
  in.seekg(std::streamoff(at));
  in.read(static_cast<char*>(out), std::streamsize(size));
  return in && uint64_t(in.gcount()) == size;
}
template <class T>
bool readAt(std::ifstream& in, uint64_t at, T& out) {
  return readAt(in, at, &out, sizeof(T));
}

// The FUNC symbols of a 64-bit ELF file's .symtab, sorted by address. Only the section
// headers, the symbol table and its names are read: a program with its debug information is
// many times their size.
std::vector<TSymbol> readSymbols(const std::string& path) {
  std::vector<TSymbol> out;
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr eh{};
  if (!readAt(in, 0, eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64)
    return out;
  for (uint16_t i = 0; i < eh.e_shnum; i++) {
    Elf64_Shdr sh{}, strings{};
    if (!readAt(in, eh.e_shoff + uint64_t(i) * eh.e_shentsize, sh) || sh.sh_type != SHT_SYMTAB) continue;
    if (!readAt(in, eh.e_shoff + uint64_t(sh.sh_link) * eh.e_shentsize, strings)) continue;
    // A damaged header may claim any size: never more than the file holds.
    std::vector<char> symbols, names;
    in.clear();
    in.seekg(0, std::ios::end);
    const uint64_t fileSize = uint64_t(std::max<std::streamoff>(in.tellg(), 0));
    if (sh.sh_size > fileSize || strings.sh_size > fileSize) continue;
    symbols.resize(sh.sh_size);
    names.resize(strings.sh_size);
    if (!readAt(in, sh.sh_offset, symbols.data(), symbols.size()) ||
        !readAt(in, strings.sh_offset, names.data(), names.size()))
      continue;
    for (uint64_t at = 0; at + sizeof(Elf64_Sym) <= symbols.size(); at += sizeof(Elf64_Sym)) {
      Elf64_Sym sym{};
      std::memcpy(&sym, symbols.data() + at, sizeof sym);
      if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || sym.st_value == 0 || sym.st_name >= names.size()) continue;
      const char* name = names.data() + sym.st_name;
      out.push_back({sym.st_value, sym.st_size, std::string(name, strnlen(name, names.size() - sym.st_name))});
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
