// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait (hourglass) and arrow cursors of long operations.

namespace tolvan {

class CursorService {
 public:
  virtual ~CursorService() = default;
  virtual void ShowWait() = 0;
  virtual void ShowArrow() = 0;
  // True between ShowWait and ShowArrow: lets a nested operation leave the
  // wait cursor of its caller in place.
  virtual bool WaitShowing() const = 0;
};

}  // namespace tolvan
