// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the conversion data file lives. A TOLVAN.DAT beside the program is
// used whenever one is there (a build tree, a portable copy). Otherwise the
// data is the user's own $XDG_DATA_HOME/tolvan/TOLVAN.DAT (by default
// ~/.local/share/tolvan/), made from the shipped default data the first time
// it is needed; the shipped data lies in share/tolvan/ of the install prefix,
// found from the program's own folder, so any prefix works. Who runs the
// program does not matter: root gets its own file as well.
#include <filesystem>
#include <string>

#include "core/settings/env_lookup.h"

namespace tolvan {

struct DataLocation {
  std::filesystem::path file;     // the data file to read and write
  std::filesystem::path shipped;  // the shipped default it is made from; empty beside the program
  // A TOLVAN.DAT beside the program that is a link to nothing: not used,
  // and the user is told (DataLocationNotice). Empty when there is none.
  std::filesystem::path danglingBeside;
  // The shipped default data to start again from when the data file is
  // damaged (share/tolvan/ of the prefix, or a build tree's shipped/);
  // empty when there is none.
  std::filesystem::path defaults;
};

// What the user is told at start about the choice of the file (a dangling
// link beside the program, passed over); empty when there is nothing to say.
std::string DataLocationNotice(const DataLocation& location);
inline constexpr const char* MSG_DANGLING_DATA_LINK =
    "The conversion data file beside the program is a link to a file that does not exist:\r\n";
inline constexpr const char* MSG_DANGLING_DATA_LINK_USED =
    "\r\nIt is not used. The conversion data file used is\r\n";

// programFolder: the folder of the running program.
DataLocation FindDataLocation(const std::filesystem::path& programFolder, const EnvLookup& env);
// The same for this process.
DataLocation FindDataLocation();

enum class MakeDataResult {
  Present,    // the file is there (beside the program, or made before): nothing done
  Made,       // made now from the shipped default
  NoDefault,  // there is no file and no shipped default to make it from
  Failed,     // making it failed; `error` says why
};
// Makes location.file from location.shipped when it does not exist yet,
// never replacing a file that is there (not even one that appears
// meanwhile). The copy is complete or absent.
MakeDataResult MakeUserDataFile(const DataLocation& location, std::string& error);

// The folder of the running program; empty when it cannot be read.
std::filesystem::path ProgramFolder();
// Where an installed program's shipped data lies (share/tolvan/ of its
// prefix), from the program's folder.
std::filesystem::path ShippedFolder(const std::filesystem::path& programFolder);

}  // namespace tolvan
