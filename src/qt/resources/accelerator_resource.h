// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accelerator table "TolvanAcc": key and modifiers → command number.
#include <span>

#include "qt/platform/accelerator_filter.h"

namespace tolvan {

std::span<const AcceleratorKey> TolvanAccelerators();

}  // namespace tolvan
