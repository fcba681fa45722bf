// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory requests that fail on purpose. A test binary that links
// tolvan_failing_allocations gets an operator new that throws (or, in its
// nothrow form, returns nullptr) for the sizes a FailingSizes names, for as
// long as that object lives; every other request is served as usual.
#include <cstddef>
#include <initializer_list>
#include <set>

namespace tolvan::test {

class FailingSizes {
 public:
  explicit FailingSizes(std::initializer_list<std::size_t> sizes);
  ~FailingSizes();
  FailingSizes(const FailingSizes&) = delete;
  FailingSizes& operator=(const FailingSizes&) = delete;

 private:
  std::set<std::size_t> sizes_;
};

}  // namespace tolvan::test
