#pragma once

#include <functional>
#include <string>

namespace test_support {

// How the harness reports a broken precondition (fixtures that do not load, a content
// build that is missing, a stage that does not start). Without a reporter the message goes
// to stderr; the GoogleTest fixtures install one that fails the running test.
using FailureReporter = std::function<void(const std::string& message)>;

// Installs the reporter and returns the previous one.
FailureReporter SetFailureReporter(FailureReporter reporter);
void ReportFailure(const std::string& message);

// Reports `message` unless `ok`; returns `ok`.
bool Check(bool ok, const std::string& message);

}  // namespace test_support
