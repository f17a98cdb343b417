#pragma once
// The tests run programs through the one child-process helper the build tools use
// (tools/common/ChildProcess.h), under the names the tests know it by, and read how a run
// ended through gtest.

#include <gtest/gtest.h>

#include "tools/common/ChildProcess.h"

namespace testing_support {

using ProgramRun = tools::ChildProcess;
using ProgramEnd = tools::ChildEnd;

// Success when the run ended with `code`; otherwise the code it gave and what it wrote.
[[nodiscard]] testing::AssertionResult Exited(const ProgramEnd& end, int code);

}  // namespace testing_support
