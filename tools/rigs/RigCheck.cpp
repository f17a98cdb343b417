/*
 * Checks one character rig and stops at the first fault by throwing. Check parses the file and
 * gives the document to a Checker made for that rig alone, so part names from different rigs never
 * mix. Run goes through the parts first, filling the map from part to parent, and only then tests
 * the parent chains, points and animations, which look names up in that map. Sprite names, in
 * parts and in "frames" keys alike, are tested against the drawings on disk.
 */
#include "tools/rigs/RigCheck.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

using nlohmann::json;

class Checker {
public:
    Checker(const std::filesystem::path& rig, const std::filesystem::path& artDir)
        : file_(rig.string()), artDir_(artDir) {}

    void Run(const json& doc) {
        if (!doc.is_object()) Fail("the rig is not a JSON object");
        // The contains test has to come first: reading a missing key of a const json object with
        // [] is undefined behaviour. The same pattern guards the other fields.
        if (!doc.contains("name") || !doc["name"].is_string()) Fail("no \"name\" text");
        if (!doc.contains("parts") || !doc["parts"].is_array() || doc["parts"].empty())
            Fail("no \"parts\" list");
        for (const json& part : doc["parts"])
            ReadPart(part);
        // Parents are followed only after all parts are read, so a part may be listed before the
        // one it hangs on.
        for (const auto& [name, parent] : parents_)
            CheckParent(name, parent);
        if (doc.contains("points")) CheckPoints(doc["points"], "points");
        if (doc.contains("animations")) CheckAnimations(doc["animations"]);
    }

private:
    // Being noreturn, it ends the check at once, so code after a failed test can rely on what was
    // tested.
    [[noreturn]] void Fail(const std::string& what) const { throw ToolError(file_, what); }

    void CheckSprite(const json& sprite, const std::string& where) const {
        if (!sprite.is_string()) Fail(where + ": the sprite is not a text");
        std::string name = sprite;
        std::size_t slash = name.find('/');
        // Both sides of the slash must hold something: "hero/arm" leads to hero/arm.svg in the art
        // folder, while "arm", "/arm" and "hero/" are refused.
        if (slash == std::string::npos || slash == 0 || slash + 1 == name.size())
            Fail(where + ": sprite \"" + name + "\" is not sheet/stem");
        if (!std::filesystem::exists(artDir_ / (name + ".svg")))
            Fail(where + ": sprite \"" + name + "\" has no drawing (" + name + ".svg)");
    }

    void ReadPart(const json& part) {
        if (!part.is_object() || !part.contains("name") || !part["name"].is_string())
            Fail("a part without a \"name\"");
        std::string name = part["name"];
        if (parents_.count(name)) Fail("part \"" + name + "\" is listed twice");
        // A missing sprite arrives as null, which CheckSprite refuses as not being a text, so
        // every part needs a drawing.
        CheckSprite(part.value("sprite", json()), "part \"" + name + "\"");
        // These fields may be left out; only a value of the wrong type is an error.
        for (const char* field : {"x", "y", "order"})
            if (part.contains(field) && !part[field].is_number())
                Fail("part \"" + name + "\": " + field + " is not a number");
        const json parent = part.value("parent", json());
        if (!parent.is_null() && !parent.is_string())
            Fail("part \"" + name + "\": parent is neither null nor a part name");
        // An empty string marks a root part, whether the parent was null or absent, and it is what
        // ends the walk in CheckParent.
        parents_[name] = parent.is_null() ? "" : parent.get<std::string>();
    }

    // Every chain of parents must end at a root part, never at an unknown part or a loop.
    void CheckParent(const std::string& name, std::string parent) const {
        // Starting with the part itself catches a part that is its own parent. With a on b and b
        // on a, the walk from a adds b, comes back to a and finds it already there. Each step adds
        // a new name or fails, so the walk always ends.
        std::set<std::string> seen{name};
        while (!parent.empty()) {
            auto it = parents_.find(parent);
            if (it == parents_.end())
                Fail("part \"" + name + "\" hangs on unknown part \"" + parent + "\"");
            if (!seen.insert(parent).second) Fail("part \"" + name + "\" is in a loop of parents");
            parent = it->second;
        }
    }

    void CheckPart(const std::string& part, const std::string& where) const {
        if (!parents_.count(part)) Fail(where + ": unknown part \"" + part + "\"");
    }

    void CheckPoints(const json& points, const std::string& where) const {
        if (!points.is_object()) Fail(where + " is not an object");
        for (const auto& [name, p] : points.items()) {
            // The size is tested before the elements, so p[0] to p[2] exist when their types are
            // read.
            if (!p.is_array() || p.size() != 3 || !p[0].is_string() || !p[1].is_number() ||
                !p[2].is_number())
                Fail(where + " \"" + name + "\" is not [part, x, y]");
            CheckPart(p[0], where + " \"" + name + "\"");
        }
    }

    void CheckKeys(const json& keys, const std::string& channel, const std::string& where,
                   double duration) const {
        if (!keys.is_array() || keys.empty()) Fail(where + ": no keys");
        // Starts below zero so that a first key at time 0 passes. Equal times are allowed, as only
        // a step backwards fails.
        double last = -1;
        for (const json& key : keys) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number())
                Fail(where + ": a key is not [time, value]");
            double t = key[0];
            if (t < last) Fail(where + ": keys go back in time");
            // The small slack forgives rounding in the written times: in a clip of 0.5, a key at
            // 0.5000005 passes and one at 0.51 does not.
            if (t > duration + 1e-6) Fail(where + ": a key lies after the clip's end");
            last = t;
            // Keys on this channel hold a sprite name to show, so each must have a drawing; the
            // other channels hold plain numbers.
            if (channel == "frames")
                CheckSprite(key[1], where);
            else if (!key[1].is_number())
                Fail(where + ": a value is not a number");
        }
    }

    void CheckAnimations(const json& animations) const {
        static const std::set<std::string> kChannels = {"x",     "y",     "rotation",
                                                        "scale", "alpha", "frames"};
        if (!animations.is_object()) Fail("animations is not an object");
        for (const auto& [clip, anim] : animations.items()) {
            std::string where = "animation \"" + clip + "\"";
            // The duration must be above zero and is read before the tracks, because CheckKeys
            // measures each key against it.
            if (!anim.is_object() || !anim.contains("duration") || !anim["duration"].is_number() ||
                anim["duration"].get<double>() <= 0)
                Fail(where + ": no positive duration");
            double duration = anim["duration"];
            if (anim.contains("events")) {
                for (const json& e : anim["events"])
                    if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_string())
                        Fail(where + ": an event is not [time, name]");
            }
            // A clip without tracks is accepted, for instance one that only carries events.
            if (!anim.contains("tracks")) continue;
            for (const auto& [part, track] : anim["tracks"].items()) {
                CheckPart(part, where);
                for (const auto& [channel, keys] : track.items()) {
                    // An unknown channel is an error rather than being skipped, so a misspelt
                    // "rotaton" stops the build.
                    if (!kChannels.count(channel))
                        Fail(where + " part \"" + part + "\": unknown channel \"" + channel + "\"");
                    CheckKeys(keys, channel, where + " " + part + "." + channel, duration);
                }
            }
        }
    }

    std::string file_;
    std::filesystem::path artDir_;
    std::map<std::string, std::string> parents_;
};

}  // namespace

void RigCheck::Check(const std::filesystem::path& rig, const std::filesystem::path& artDir) {
    std::ifstream in(rig);
    if (!in) throw ToolError(rig.string(), "cannot read");
    // Parsing without exceptions lets a syntax error be reported under the rig's own path.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw ToolError(rig.string(), "not valid JSON");
    Checker(rig, artDir).Run(doc);
}

}  // namespace tools
