// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/loaded_http_fetch.h"

#include <dlfcn.h>

#include <QTimer>

#include "core/settings/data_location.h"
#include "qt/platform/http_fetch_module.h"

namespace tolvan {

// Passes HttpFetch calls on to an object made by a module that is opened with dlopen on demand.
// Start and WatchNetwork go through Load, which keeps either the fetch object or the error text.
// Cancel and Running use the object only if it is already there, so neither opens the module. A
// failed load reaches the caller of Start through a zero-delay timer.
LoadedHttpFetch::LoadedHttpFetch(std::filesystem::path module, QObject* parent)
    : QObject(parent), module_(std::move(module)) {}

LoadedHttpFetch::~LoadedHttpFetch() = default;

std::filesystem::path LoadedHttpFetch::DefaultModule() {
  return (ProgramFolder() / TOLVAN_HTTP_FETCH_MODULE_FROM_BIN).lexically_normal();
}

bool LoadedHttpFetch::Load() {
  if (fetch_) return true;
  if (!loadError_.empty()) return false;  // tried once; the answer stays
  // Never closed: what Qt registered from the module lives to the end.
  void* handle = ::dlopen(module_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    loadError_ = "the network part of the program (" + module_.string() +
                 ") cannot be loaded: " + (why ? why : "unknown error");
    return false;
  }
  // A missing entry point leaves make null, and a null result from make ends in the same error.
  auto make = reinterpret_cast<TolvanHttpFetchMake>(::dlsym(handle, TOLVAN_HTTP_FETCH_ENTRY));
  HttpFetch* made = make ? make() : nullptr;
  if (made == nullptr) {
    loadError_ = module_.string() + " is not the network part of the program";
    return false;
  }
  fetch_.reset(made);
  return true;
}

void LoadedHttpFetch::Start(const HttpRequest& request, Done done) {
  Cancel();
  if (Load()) {
    fetch_->Start(request, std::move(done));
    return;
  }
  // Told later, from the event loop, as every other failure.
  failing_ = true;
  // On a fresh object Cancel makes generation_ 1 and this capture makes it 2; a Cancel before the
  // timer fires makes it 3, so the report is dropped.
  QTimer::singleShot(0, this, [this, generation = ++generation_, done = std::move(done)] {
    if (generation != generation_ || !failing_) return;
    // Cleared before done runs, so Running() is already false inside the callback.
    failing_ = false;
    done(HttpResult{false, {}, loadError_});
  });
}

void LoadedHttpFetch::Cancel() {
  ++generation_;
  failing_ = false;
  if (fetch_) fetch_->Cancel();
}

bool LoadedHttpFetch::Running() const { return failing_ || (fetch_ && fetch_->Running()); }

bool LoadedHttpFetch::WatchNetwork(std::function<void()> back) {
  return Load() && fetch_->WatchNetwork(std::move(back));
}

}  // namespace tolvan
