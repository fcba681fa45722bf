// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the HTTP fetch's module.
#include "qt/platform/http_fetch_module.h"

#include <new>

#include "qt/platform/qt_http_fetch.h"

extern "C" __attribute__((visibility("default"))) tolvan::HttpFetch* tolvan_http_fetch_make() {
  return new (std::nothrow) tolvan::QtHttpFetch;
}
