// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/failing_allocations.h"

#include <cstdlib>
#include <new>

// The replacement pairs malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Request sizes that fail while armed. Test-only state of the binary.
std::set<std::size_t>* failingSizes = nullptr;
}  // namespace

namespace tolvan::test {

FailingSizes::FailingSizes(std::initializer_list<std::size_t> sizes) : sizes_(sizes) {
  failingSizes = &sizes_;
}
FailingSizes::~FailingSizes() { failingSizes = nullptr; }

}  // namespace tolvan::test

void* operator new(std::size_t size) {
  if (failingSizes != nullptr && failingSizes->count(size) != 0) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// A sort's temporary buffer asks without exceptions: the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (failingSizes != nullptr && failingSizes->count(size) != 0) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
