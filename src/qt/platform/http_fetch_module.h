// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The module that holds the HTTP fetch (QtNetwork and the libraries it
// brings), loaded only when a fetch or a watch of the network runs: its one
// entry point makes a QtHttpFetch. The module and the program share one C++
// runtime and one QtCore, so the object crosses as it is.
#include "core/platform/http_fetch.h"

#define TOLVAN_HTTP_FETCH_ENTRY "tolvan_http_fetch_make"
using TolvanHttpFetchMake = tolvan::HttpFetch* (*)();
