/*
 * Assigns every sprite index of a sheet to one page group. Read first walks the groups in file
 * order, checking each and noting which sprites it names, and only then hands out the sprites,
 * because the group that takes the rest may come before groups that name theirs. The order of the
 * groups is kept, and AtlasBuilder numbers pages by it.
 */
#include "tools/atlas/PageGroups.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

using Json = nlohmann::json;

// Drops everything up to the first slash: "ui/button" gives "button". Without a slash, npos + 1
// wraps to 0 and the whole name is returned.
std::string Stem(const SvgSource& sprite) {
    return sprite.name.substr(sprite.name.find('/') + 1);
}

// The field must exist, which both callers check first. An empty list passes here; for "sprites"
// it fails at the end of Read, as the group gets no sprite.
std::vector<std::string> Names(const std::string& file, const Json& group, const char* field,
                               const std::string& where) {
    std::vector<std::string> names;
    const Json& list = group.at(field);
    if (!list.is_array()) throw ToolError(file, where + ": \"" + field + "\" must list names");
    for (const Json& name : list) {
        if (!name.is_string() || name.get<std::string>().empty())
            throw ToolError(file, where + ": \"" + field + "\" must list names");
        names.push_back(name.get<std::string>());
    }
    return names;
}

}  // namespace

std::vector<PageGroup> PageGroups::Read(const std::filesystem::path& path,
                                        const std::vector<SvgSource>& sprites) {
    std::vector<PageGroup> groups;
    if (!std::filesystem::exists(path)) {
        groups.push_back({"all", {}, {}});
        for (std::size_t i = 0; i < sprites.size(); ++i)
            groups.back().sprites.push_back(i);
        return groups;
    }
    const std::string file = path.string();
    std::ifstream in(path);
    // Parsing without exceptions lets malformed JSON end in the same ToolError as a wrong shape.
    Json doc = Json::parse(in, nullptr, false);
    // The order matters: the document must be known to be an object before its field is looked up.
    // The size check turns away any other top-level field.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("groups") ||
        !doc["groups"].is_array() || doc.size() != 1)
        throw ToolError(file, "must be {\"groups\": [...]}");

    std::map<std::string, std::size_t> byStem;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        byStem[Stem(sprites[i])] = i;
    // Empty means no group has named the sprite so far.
    std::vector<std::optional<std::size_t>> groupOf(sprites.size());
    std::optional<std::size_t> rest;
    for (const Json& g : doc["groups"]) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
            throw ToolError(file, "every group must be an object with a \"name\"");
        PageGroup group;
        group.name = g["name"].get<std::string>();
        const std::string where = "group \"" + group.name + "\"";
        for (const auto& [key, value] : g.items()) {
            if (key != "name" && key != "scenes" && key != "sprites")
                throw ToolError(file, where + ": no field is called \"" + key + "\"");
        }
        if (g.contains("scenes")) group.scenes = Names(file, g, "scenes", where);
        // The group is pushed at the end of this pass, so the current count is the index it will
        // have.
        const std::size_t index = groups.size();
        if (!g.contains("sprites")) {
            if (rest) throw ToolError(file, where + ": only one group may take the rest");
            rest = index;
        } else {
            for (const std::string& stem : Names(file, g, "sprites", where)) {
                auto it = byStem.find(stem);
                if (it == byStem.end())
                    throw ToolError(file, where + ": \"" + stem + "\" is no sprite of the sheet");
                // Also catches a name listed twice within the same group.
                if (groupOf[it->second])
                    throw ToolError(file, where + ": \"" + stem + "\" is in another group too");
                groupOf[it->second] = index;
            }
        }
        groups.push_back(std::move(group));
    }
    // Walking the sheet in order gives each group rising indices, whatever order the file names
    // them in.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // "button_gray" loses five characters and takes the group of "button", which must be in
        // the sheet or at() throws. If the source has no group yet, both end up in the rest, so
        // their order does not matter.
        if (!groupOf[i] && sprites[i].isGrayCopy) {
            std::string source = Stem(sprites[i]);
            source.resize(source.size() - std::string("_gray").size());
            groupOf[i] = groupOf[byStem.at(source)];
        }
        if (!groupOf[i]) groupOf[i] = rest;
        if (!groupOf[i])
            throw ToolError(
                file, "\"" + Stem(sprites[i]) + "\" is in no group (and none takes the rest)");
        groups[*groupOf[i]].sprites.push_back(i);
    }
    // Also reached by a group meant to take the rest when the others have named every sprite.
    for (const PageGroup& group : groups) {
        if (group.sprites.empty())
            throw ToolError(file, "group \"" + group.name + "\" has no sprite");
    }
    return groups;
}

}  // namespace tools
