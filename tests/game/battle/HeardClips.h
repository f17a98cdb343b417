#pragma once
// What a battle sounded like, clip by clip: the check that each occasion of the battle was
// heard as often as it happened, and that nothing outside the occasions was heard at all.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

struct HeardClips {
    // One occasion: its clips were heard from `least` to `most` times, all together.
    struct Row {
        const char* occasion;
        std::set<std::string> clips;
        int least;
        int most;
    };

    // The random groans of a zombie coming on, and of one dying.
    static std::set<std::string> Groans() {
        return {"sfx_zombie_gruzz_1", "sfx_zombie_gruzz_2", "sfx_zombie_gruzz_3",
                "sfx_zombie_gruzz_4", "sfx_zombie_gruzz_5"};
    }
    static std::set<std::string> Deaths() {
        return {"sfx_zombie_die1", "sfx_zombie_die2", "sfx_zombie_die3"};
    }

    // How often the clips of `clips` were heard, together.
    static int CountOf(const std::map<std::string, int>& heard,
                       const std::set<std::string>& clips) {
        int count = 0;
        for (const std::string& clip : clips) {
            auto it = heard.find(clip);
            count += it == heard.end() ? 0 : it->second;
        }
        return count;
    }

    // Every row within its counts, and no clip heard that no row names.
    static void ExpectOnly(const std::map<std::string, int>& heard, const std::vector<Row>& rows) {
        std::set<std::string> expected;
        for (const Row& row : rows) {
            int count = CountOf(heard, row.clips);
            EXPECT_GE(count, row.least) << row.occasion;
            EXPECT_LE(count, row.most) << row.occasion;
            expected.insert(row.clips.begin(), row.clips.end());
        }
        for (const auto& [clip, count] : heard)
            EXPECT_TRUE(expected.contains(clip)) << clip << " was heard " << count << " times";
    }
};

}  // namespace game
