/*
 * Turns a finished program's exit code into a gtest result, with both its output streams in the
 * failure message.
 */
#include "tests/support/ProgramRun.h"

namespace testing_support {

testing::AssertionResult Exited(const ProgramEnd& end, int code) {
    if (end.exitCode == code) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "exit code " << end.exitCode << ", not " << code << "\n--- its output:\n"
           << end.out << "--- its errors:\n"
           << end.err;
}

}  // namespace testing_support
