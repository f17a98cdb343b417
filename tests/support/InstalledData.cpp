/*
 * Loads the installed designer data on first use and hands the same shared records to each caller,
 * or ends the program when they cannot be read.
 */
#include "tests/support/InstalledData.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>

namespace testing_support {

std::shared_ptr<game::DesignerData> InstalledData::Records() {
    // A function-local static: the lambda runs once, even if threads race here.
    static const std::shared_ptr<game::DesignerData> records = [] {
        auto loaded =
            game::DesignerData::Load(std::filesystem::path(LASTLINE_TEST_ASSETS_DIR) / "data");
        if (const auto* problem = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "the installed designer data cannot be read: %s\n",
                         problem->c_str());
            std::exit(3);
        }
        return std::get<std::shared_ptr<game::DesignerData>>(std::move(loaded));
    }();
    return records;
}

}  // namespace testing_support
