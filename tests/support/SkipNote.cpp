#include "tests/support/SkipNote.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace testing_support {

std::string NoteSkip(std::string_view capability, std::string_view why) {
    const char* ledger = std::getenv("LASTLINE_SKIPPED_ROWS");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (ledger && *ledger && test) {
        // One short line in append mode: tests that run at the same time do not mix theirs.
        std::ofstream(ledger, std::ios::app) << capability << '\t' << test->test_suite_name() << '.'
                                             << test->name() << '\t' << why << '\n';
    }
    return std::string(why);
}

}  // namespace testing_support
