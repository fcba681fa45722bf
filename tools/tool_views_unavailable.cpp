// Stand-ins for convert and list while the main window's rules are not part
// of this build.
#include <iostream>

#include "tool_commands.h"
#include "tool_support.h"

namespace tolvan::tool {

int RunConvert(const std::vector<std::string>&) {
  std::cerr << "tolvan-tool: convert is not part of this build\n";
  return EXIT_FAILED;
}
int RunList(const std::vector<std::string>&) {
  std::cerr << "tolvan-tool: list is not part of this build\n";
  return EXIT_FAILED;
}

}  // namespace tolvan::tool
