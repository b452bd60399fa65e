// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The C++ run-time's handler for an exception that nothing caught, in place of its own: that
// one writes the exception's type, demangled, to the standard error, which a windowed program
// has none of, and brings the demangler and the standard I/O along, a quarter of ra3.exe.
// Linked as an object of the program: it must come before the run-time's own on the link line.
// Wine reads a program's whole image into memory, so the size is working set.

#include <cstdlib>
#include <exception>  // declares it

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
