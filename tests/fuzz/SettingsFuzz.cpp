// Feeds arbitrary text to the settings reader. Settings that read write back to a text that
// reads to the same values; a text that does not read says where, in one line.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/SettingsText.h"

using engine::SettingsText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string problem;
    std::optional<SettingsText::Values> values = SettingsText::Parse(text, problem);
    if (!values) {
        if (problem.empty() || problem.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    std::string written = SettingsText::Format(*values);
    std::optional<SettingsText::Values> again = SettingsText::Parse(written, problem);
    if (!again || *again != *values || SettingsText::Format(*again) != written) std::abort();
    return 0;
}
