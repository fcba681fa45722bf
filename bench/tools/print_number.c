// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line conversion: a C program that only prints a
// number, to compare tolvan-tool's per-process cost with.
#include <stdio.h>

int main(void) {
  printf("%.7g\n", 1.609344);
  return 0;
}
