/*
 * Holds one reporter for the whole program and passes failure messages to it, or to stderr while
 * none is set.
 */
#include "support/harness/failure.h"

#include <iostream>
#include <utility>

namespace test_support {
namespace {

// A function-local static exists from the first call, even during static initialisation.
FailureReporter& Reporter() {
  static FailureReporter reporter;
  return reporter;
}

}  // namespace

FailureReporter SetFailureReporter(FailureReporter reporter) { return std::exchange(Reporter(), std::move(reporter)); }

void ReportFailure(const std::string& message) {
  if (Reporter()) {
    Reporter()(message);
  } else {
    std::cerr << "harness: " << message << '\n';
  }
}

bool Check(bool ok, const std::string& message) {
  if (!ok) ReportFailure(message);
  return ok;
}

}  // namespace test_support
