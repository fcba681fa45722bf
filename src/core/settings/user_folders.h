// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own folders: the home folder, and a folder only the user may
// write for what must not be in a place others can write (the rendezvous of
// the single-instance check).
#include <filesystem>

#include "core/settings/env_lookup.h"

namespace tolvan {

// $HOME when it is set to an absolute path, else the home folder the
// password database gives this user; empty when neither gives one.
std::filesystem::path HomeFolder(const EnvLookup& env);

// A folder that only this user may write: $XDG_RUNTIME_DIR when it is set
// to an absolute path of a folder (not a link) this user owns that nobody
// else may write; else `tolvan` in the user's cache folder ($XDG_CACHE_HOME
// when absolute, else ~/.cache), made with mode 0700 when missing and put
// back to 0700 when others could write it. Empty when there is none: a
// folder of that name that another user owns, or that is a link or no
// folder, is not used.
std::filesystem::path PrivateFolder(const EnvLookup& env);

}  // namespace tolvan
