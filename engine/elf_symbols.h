// The function symbols of a module's own symbol table (.symtab), for the error report's call
// stack: dladdr names only exported symbols, and the program exports none.
#pragma once

#include <cstdint>
#include <string>

// The name of the function of the module file at `path` whose code holds `offset` (the
// address minus the module's load base); "" when the file has no symbol table or none fits.
// Each file is read once and kept.
std::string elfFunctionAt(const std::string& path, uint64_t offset);
