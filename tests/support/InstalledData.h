#pragma once
// The designer data the build installed beside the tests, read once for the whole program.
// A benchmark that cannot read it stops at once with the reason: figures measured on empty
// records would look like figures and mean nothing.

#include <memory>

#include "game/content/DesignerData.h"

namespace testing_support {

class InstalledData {
public:
    // The records; on a problem, one line on the error stream and exit code 3.
    [[nodiscard]] static std::shared_ptr<game::DesignerData> Records();
};

}  // namespace testing_support
