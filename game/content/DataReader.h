#pragma once
// Reads one JSON object of designer data field by field, keeping the path of every value, so
// that a mistake is reported as one line naming the file, the record and the field:
//
//   assets/data/Levels/Configs/Level_7.json: LIST_ZOMBIE_IN_LEVEL[2].ZOMBIE: unknown zombie
//   kind "spider_blu"
//
// The first mistake is kept; reading goes on with defaults so that a loader needs no checks
// between fields. A field the record does not have is a mistake too (a misspelt name would
// otherwise be ignored silently).

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"

namespace game {

// The first mistake found in one file.
class DataProblem {
public:
    explicit DataProblem(std::string file) : file_(std::move(file)) {}

    [[nodiscard]] bool failed() const { return !message_.empty(); }
    [[nodiscard]] const std::string& message() const { return message_; }
    [[nodiscard]] const std::string& file() const { return file_; }
    // Keeps "file: where: what" unless an earlier mistake was found.
    void Report(std::string_view where, std::string_view what);

private:
    std::string file_;
    std::string message_;
};

// What a member of an enumeration is called in a message ("zombie kind", "gun").
template <class E>
[[nodiscard]] std::string_view KindWord() {
    return EnumTypeName<E>();
}
// clang-format off
template <> inline std::string_view KindWord<Kinds::ZOMBIE>() { return "zombie kind"; }
template <> inline std::string_view KindWord<Kinds::WEAPON>() { return "gun"; }
template <> inline std::string_view KindWord<Kinds::DEFENSE>() { return "defence"; }
template <> inline std::string_view KindWord<Kinds::SUPPORT>() { return "support"; }
template <> inline std::string_view KindWord<Kinds::KIND_OF_UPGRADE>() { return "upgrade"; }
template <> inline std::string_view KindWord<Kinds::HAT_OF_ZOMBIE>() { return "zombie hat"; }
template <> inline std::string_view KindWord<Kinds::WEAPON_OF_ZOMBIE>() { return "zombie weapon"; }
template <> inline std::string_view KindWord<Kinds::SHIELD_OF_ZOMBIE>() { return "zombie shield"; }
template <> inline std::string_view KindWord<Kinds::ITEM_LEVEL>() { return "item level"; }
template <> inline std::string_view KindWord<Kinds::REWARD>() { return "reward"; }
template <> inline std::string_view KindWord<Kinds::KIND_OF_IAP>() { return "gem pack"; }
template <> inline std::string_view KindWord<Kinds::PLATFROM>() { return "platform"; }
template <> inline std::string_view KindWord<Kinds::DIFFICUFT>() { return "difficulty"; }
template <> inline std::string_view KindWord<vocab::SoundPlayer::SOUND>() { return "sound"; }
template <> inline std::string_view KindWord<vocab::GameCatalogue::MODE>() { return "mode"; }
// clang-format on

class DataReader {
public:
    DataReader(const nlohmann::json& object, std::string path, DataProblem& problem);

    [[nodiscard]] int Int(std::string_view key, int min, int max);
    [[nodiscard]] float Float(std::string_view key, float min, float max);
    [[nodiscard]] bool Bool(std::string_view key);
    // Text that must not be empty unless allowed.
    [[nodiscard]] std::string Text(std::string_view key, bool mayBeEmpty = false);
    // A sprite name "sheet/stem" (lower case, digits, underscores).
    [[nodiscard]] std::string Sprite(std::string_view key);
    // A resource path "Folder/Name" (letters, digits, underscores, slashes).
    [[nodiscard]] std::string Path(std::string_view key, bool mayBeEmpty = false);
    // A list of resource paths.
    [[nodiscard]] std::vector<std::string> Paths(std::string_view key, std::size_t minCount,
                                                 std::size_t maxCount);
    [[nodiscard]] engine::Vec2 Vector2(std::string_view key, float min, float max);
    [[nodiscard]] std::vector<int> Ints(std::string_view key, std::size_t minCount,
                                        std::size_t maxCount, int min, int max);
    template <class E>
    [[nodiscard]] E Enum(std::string_view key);
    template <class E>
    [[nodiscard]] std::vector<E> Enums(std::string_view key, std::size_t minCount,
                                       std::size_t maxCount);

    [[nodiscard]] DataReader Object(std::string_view key);
    [[nodiscard]] std::vector<DataReader> Objects(std::string_view key, std::size_t minCount,
                                                  std::size_t maxCount);

    // Reports a field the record has that was never read.
    void Done();
    // Reports a mistake about a field (or the record itself when `key` is empty).
    void Fail(std::string_view key, std::string_view what);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool failed() const { return problem_->failed(); }

private:
    // The value under `key`, or nullptr (reported) when it is missing.
    const nlohmann::json* Field(std::string_view key);
    const nlohmann::json* List(std::string_view key, std::size_t minCount, std::size_t maxCount);
    [[nodiscard]] std::string Where(std::string_view key) const;
    // The member named by `value`, or the empty member (reported) when it names none.
    template <class E>
    [[nodiscard]] E Member(std::string_view key, const nlohmann::json& value);
    [[nodiscard]] std::optional<int> EnumIndex(std::string_view key, const nlohmann::json& value,
                                               std::string_view kind,
                                               std::optional<int> (*lookup)(std::string_view));

    std::shared_ptr<const nlohmann::json> keepAlive_;  // an empty object for missing records
    const nlohmann::json* object_;
    std::string path_;
    DataProblem* problem_;
    std::set<std::string, std::less<>> read_;
};

template <class E>
E DataReader::Member(std::string_view key, const nlohmann::json& value) {
    std::optional<int> index =
        EnumIndex(key, value, KindWord<E>(), [](std::string_view name) -> std::optional<int> {
            if (auto member = EnumFromName<E>(name)) return EnumValue(*member);
            return std::nullopt;
        });
    return index ? static_cast<E>(*index) : E{};
}

template <class E>
E DataReader::Enum(std::string_view key) {
    const nlohmann::json* value = Field(key);
    return value ? Member<E>(key, *value) : E{};
}

template <class E>
std::vector<E> DataReader::Enums(std::string_view key, std::size_t minCount, std::size_t maxCount) {
    std::vector<E> out;
    const nlohmann::json* list = List(key, minCount, maxCount);
    if (!list) return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        out.push_back(Member<E>(std::string(key) + "[" + std::to_string(i) + "]", (*list)[i]));
    }
    return out;
}

}  // namespace game
