/*
 * Parses the command line, answers help and version requests itself, and otherwise returns the
 * result of the driver's run; options that do not parse exit with 2.
 */
#include <iostream>

#include "app/driver.h"

int main(int argc, char** argv) {
  driver::Options options;
  std::string error;
  if (!driver::ParseOptions({argv + 1, argv + argc}, &options, &error)) {
    std::cerr << "gameclient: " << error << "\n" << driver::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << driver::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << driver::VersionText() << "\n";
    return 0;
  }
  return driver::Run(options, std::cout, std::cerr, std::cin);
}
