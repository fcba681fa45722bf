#pragma once
// The accelerator table "TolvanAcc": key and modifiers → command number.
#include <span>

#include "platform/qt/accelerator_filter.h"

namespace tolvan {

std::span<const AcceleratorKey> TolvanAccelerators();

}  // namespace tolvan
