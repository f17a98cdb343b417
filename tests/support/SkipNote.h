#pragma once
// A test that skips because this machine lacks something says so in the skip ledger, the file
// LASTLINE_SKIPPED_ROWS names (test.sh reads it after each stage, and fails the stage when
// the machine has what was missing). Without the variable nothing is written.

#include <string>
#include <string_view>

namespace testing_support {

// Notes the running test as skipped for want of `capability` ("openssl", "xvfb",
// "namespace"), and gives back `why`, for GTEST_SKIP() << NoteSkip(...).
std::string NoteSkip(std::string_view capability, std::string_view why);

}  // namespace testing_support
