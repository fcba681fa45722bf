// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sample data set to the TOLVAN.DAT named on the command line.
#include <iostream>

#include "core/data/data_file.h"
#include "tests/support/fakes.h"
#include "tests/support/sample_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mainwin_sample_data OUT/TOLVAN.DAT\n";
    return 2;
  }
  tolvan::FakeMessageBoxes messages;
  tolvan::DataFile file(argv[1], messages, 0);
  if (!file.SaveConversionData(tolvan::SampleConversionData())) {
    std::cerr << "mainwin_sample_data: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
