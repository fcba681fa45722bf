// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per user and desktop.
#include <functional>
#include <string>

namespace tolvan {

class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  // Tries to become the running copy. True: this is the first copy, and
  // onActivate runs whenever a later start asks it to come forward.
  // False: another copy runs and has been asked to come forward; the caller
  // ends at once without writing anything.
  virtual bool Claim(std::function<void()> onActivate) = 0;
};

// The name of the rendezvous point: the same for every start of one user on
// one display, different otherwise. Only letters, digits, '-' and '_'.
inline std::string SingleInstanceName(unsigned userId, const std::string& display) {
  std::string name = "tolvan-" + std::to_string(userId) + "-";
  for (char c : display) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (plain) {
      name += c;
    } else {
      static const char hex[] = "0123456789abcdef";
      unsigned char u = static_cast<unsigned char>(c);
      name += '_';
      name += hex[u >> 4];
      name += hex[u & 15];
    }
  }
  return name;
}

}  // namespace tolvan
