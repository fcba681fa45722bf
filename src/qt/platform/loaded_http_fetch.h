// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HttpFetch from the fetch's module (http_fetch_module.h), loaded at the
// first fetch or watch of the network, so that a start loads no QtNetwork.
// A module that cannot be loaded makes every fetch fail with the reason.
#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

#include "core/platform/http_fetch.h"

namespace tolvan {

class LoadedHttpFetch : public QObject, public HttpFetch {
  Q_OBJECT
 public:
  // module: the module's file; by default its place relative to the program.
  explicit LoadedHttpFetch(std::filesystem::path module = DefaultModule(),
                           QObject* parent = nullptr);
  ~LoadedHttpFetch() override;

  void Start(const HttpRequest& request, Done done) override;
  void Cancel() override;
  bool Running() const override;
  bool WatchNetwork(std::function<void()> back) override;

  // True once the module is loaded (it stays loaded to the end).
  bool Loaded() const { return fetch_ != nullptr; }

  static std::filesystem::path DefaultModule();

 private:
  bool Load();

  std::filesystem::path module_;
  std::unique_ptr<HttpFetch> fetch_;
  std::string loadError_;  // why the module could not be loaded
  bool failing_ = false;   // a failure to load, told from the event loop
  int generation_ = 0;
};

}  // namespace tolvan
