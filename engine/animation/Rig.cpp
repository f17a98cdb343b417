/*
 * Turns the JSON text of a character rig into checked, ordered data and builds the character's
 * objects from it. Loading reads the text and hands it to the parser, whose helpers throw a
 * JsonFault naming the place at the first thing wrong, so a rig comes out whole or as null. The
 * parser sorts parts so that parents come first and sorts keys and events by time; building relies
 * on the first of these. Building then makes one object with a sprite for each part under a given
 * character and leaves the rig unchanged, so one rig can serve many characters.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "engine/core/Quoted.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The tree keeps the order of the file: the clips keep it, which numbers the animator's states.
using Json = JsonValue;

// Serves points and event times, which are few; the keys of the tracks go through KeyNumber
// instead.
float Number(const Json& j, const std::string& where) {
    return JsonFile::Number(j, where);
}

// A required name: a field that is missing, not a string or empty gives the same fault. As no part
// can have an empty name, an empty parent is free to mean "no parent" in InParentOrder and Build.
std::string Text(const Json& object, const char* field, const std::string& where) {
    std::optional<Json> it = object.find(field);
    if (!it || !it->is_string() || it->string().empty()) {
        throw JsonFault{where + ": \"" + field + "\" must be a name"};
    }
    return std::string(it->string());
}

// A key's time or value; the fault's place is put together only when there is a fault, as a
// rig holds thousands of keys.
float KeyNumber(const Json& j, const std::string& where, const char* what) {
    if (!j.is_number()) throw JsonFault{where + " " + what + " must be a number"};
    return static_cast<float>(j.number());
}

float NumberField(const Json& object, const char* field, const std::string& where, float fallback) {
    return JsonFile::Number(object, field, where, fallback);
}

// [[time, value], ...] sorted by time.
std::vector<AnimationKey> Keys(const Json& j, const std::string& where) {
    if (!j.is_array()) throw JsonFault{where + " must list [time, value] keys"};
    std::vector<AnimationKey> keys;
    for (Json k : j) {
        if (!k.is_array() || k.size() != 2)
            throw JsonFault{where + " must list [time, value] keys"};
        float t = KeyNumber(k[0], where, "time");
        // Only times below 0 are refused here; a key's time is not compared with the clip's
        // duration.
        if (t < 0.0f) throw JsonFault{where + ": a key's time is below 0"};
        keys.push_back({t, KeyNumber(k[1], where, "value")});
    }
    // Stable, so keys with equal times stay in the order of the file: times 0.5, 0, 0.5 become 0,
    // then the two 0.5 keys as they were written.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return keys;
}

std::vector<FrameKey> Frames(const Json& j, const std::string& where) {
    if (!j.is_array()) throw JsonFault{where + " must list [time, \"sheet/stem\"] frames"};
    std::vector<FrameKey> frames;
    for (Json k : j) {
        if (!k.is_array() || k.size() != 2 || !k[1].is_string()) {
            throw JsonFault{where + " must list [time, \"sheet/stem\"] frames"};
        }
        frames.push_back({KeyNumber(k[0], where, "time"), std::string(k[1].string())});
    }
    // The same stable order as in Keys: of two frames at one time, the one written first stays
    // first.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const FrameKey& a, const FrameKey& b) { return a.time < b.time; });
    return frames;
}

// Reads the channels of one part. A channel the file leaves out stays an empty list, which
// AnimationClip::Sample answers with the rest value.
PartTrack Track(const Json& j, const std::string& where) {
    if (!j.is_object()) throw JsonFault{where + " must be an object of channels"};
    PartTrack track;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string_view channel = j.key(i);
        const Json keys = j[i];
        // The place grows with each level, so a fault deep in a clip reads as animation, track,
        // then channel.
        std::string at = where + " " + std::string(channel);
        if (channel == "x")
            track.x = Keys(keys, at);
        else if (channel == "y")
            track.y = Keys(keys, at);
        else if (channel == "rotation")
            track.rotation = Keys(keys, at);
        else if (channel == "scale")
            track.scale = Keys(keys, at);
        else if (channel == "alpha")
            track.alpha = Keys(keys, at);
        else if (channel == "frames")
            track.frames = Frames(keys, at);
        else
            throw JsonFault{where + ": no channel is called " + Quoted(std::string(channel))};
    }
    return track;
}

// Parents first; a part whose parent is missing, or a loop of parents, is a fault.
std::vector<RigPart> InParentOrder(std::vector<RigPart> parts) {
    // Each pass takes the first part, in file order, that has no parent or whose parent is already
    // placed. With hand (parent arm), arm (parent body) and body, the passes take body, arm and
    // hand. Every pass removes one part or throws, so the loop ends.
    std::vector<RigPart> ordered;
    std::set<std::string> placed;
    while (!parts.empty()) {
        auto ready = std::find_if(parts.begin(), parts.end(), [&](const RigPart& p) {
            return p.parent.empty() || placed.count(p.parent);
        });
        if (ready == parts.end()) {
            const RigPart& stuck = parts.front();
            bool known = std::any_of(parts.begin(), parts.end(),
                                     [&](const RigPart& p) { return p.name == stuck.parent; });
            throw JsonFault{"part \"" + stuck.name + "\": parent \"" + stuck.parent + "\" " +
                            (known ? "is part of a loop of parents" : "is not a part")};
        }
        // The name is noted before the move below, which empties the part; the emptied entry is
        // erased last, as that ends the iterator.
        placed.insert(ready->name);
        ordered.push_back(std::move(*ready));
        parts.erase(ready);
    }
    return ordered;
}

}  // namespace

std::shared_ptr<Rig> Rig::Load(std::string_view name) {
    std::filesystem::path file;
    std::string error;
    std::optional<std::string> text = JsonFile::Read(name, "rigs", "character rig", file, error);
    std::shared_ptr<Rig> rig = text ? Parse(*text, file.string(), &error) : nullptr;
    if (!rig) Log::Error(error);
    return rig;
}

// Reads everything inside one guarded block, where the first fault ends the reading. Parts come
// first, because points and tracks are checked against the names gathered from them.
std::shared_ptr<Rig> Rig::Parse(std::string_view json, std::string_view file, std::string* error) {
    auto rig = std::make_shared<Rig>();
    bool ok = JsonFile::Guard(file, "rig", error, [&] {
        const JsonTree tree = JsonTree::Parse(json);
        const Json root = tree.root();
        if (!root.is_object()) throw JsonFault{"the rig must be a JSON object"};
        rig->name_ = Text(root, "name", "the rig");
        std::optional<Json> parts = root.find("parts");
        if (!parts || !parts->is_array() || parts->empty()) {
            throw JsonFault{"\"parts\" must list the character's parts"};
        }
        std::vector<RigPart> read;
        // Holds the part names for three checks: no duplicates, points on real parts and tracks on
        // real parts. Build also depends on unique names, as it looks parents up by name.
        std::set<std::string> names;
        for (Json p : *parts) {
            if (!p.is_object()) throw JsonFault{"\"parts\" must hold objects"};
            RigPart part;
            part.name = Text(p, "name", "a part");
            std::string where = "part " + Quoted(part.name);
            if (!names.insert(part.name).second) throw JsonFault{where + " appears twice"};
            part.sprite = Text(p, "sprite", where);
            // Missing, null and an empty string all hang the part on the character itself. Whether
            // a named parent exists can't be told yet, as it may stand later in the file;
            // InParentOrder checks that.
            if (std::optional<Json> parent = p.find("parent"); parent && !parent->is_null()) {
                if (!parent->is_string())
                    throw JsonFault{where + ": \"parent\" must be a part's name or null"};
                part.parent = std::string(parent->string());
            }
            part.position = {NumberField(p, "x", where, 0), NumberField(p, "y", where, 0)};
            if (std::optional<Json> order = p.find("order")) {
                // The range is checked before the cast to int: 2147483647 passes and 2147483648 is
                // refused.
                if (!order->is_number_integer() || order->integer() < INT32_MIN ||
                    order->integer() > INT32_MAX)
                    throw JsonFault{where + ": \"order\" must be a whole number"};
                part.order = static_cast<int>(order->integer());
            }
            read.push_back(std::move(part));
        }
        rig->parts_ = InParentOrder(std::move(read));
        if (std::optional<Json> points = root.find("points")) {
            if (!points->is_object()) throw JsonFault{"\"points\" must be an object"};
            for (std::size_t i = 0; i < points->size(); ++i) {
                const std::string name(points->key(i));
                const Json p = (*points)[i];
                std::string where = "point " + Quoted(name);
                if (!p.is_array() || p.size() != 3 || !p[0].is_string()) {
                    throw JsonFault{where + " must be [part, x, y]"};
                }
                std::string part(p[0].string());
                if (!names.count(part)) throw JsonFault{where + ": \"" + part + "\" is not a part"};
                // The offset is kept as the file gives it; unlike part positions in Build, nothing
                // here divides it by kPixelsPerUnit.
                rig->points_[name] = {part, {Number(p[1], where), Number(p[2], where)}};
            }
        }
        if (std::optional<Json> animations = root.find("animations")) {
            if (!animations->is_object()) throw JsonFault{"\"animations\" must be an object"};
            for (std::size_t i = 0; i < animations->size(); ++i) {
                const std::string name(animations->key(i));
                const Json a = (*animations)[i];
                std::string where = "animation " + Quoted(name);
                if (!a.is_object()) throw JsonFault{where + " must be an object"};
                auto clip = std::make_shared<AnimationClip>();
                clip->name = name;
                clip->duration = NumberField(a, "duration", where, 0.0f);
                // The fallback of 0 makes a missing duration fail here too. A length above 0 lets
                // time in a clip be divided by it, as normalized time needs.
                if (!(clip->duration > 0.0f))
                    throw JsonFault{where + ": \"duration\" must be above 0"};
                if (std::optional<Json> loop = a.find("loop")) {
                    if (!loop->is_boolean())
                        throw JsonFault{where + ": \"loop\" must be true or false"};
                    clip->loop = loop->boolean();
                }
                // Tracks are optional, and so are events: a clip without them is still added and
                // lasts for its duration.
                if (std::optional<Json> tracks = a.find("tracks")) {
                    if (!tracks->is_object())
                        throw JsonFault{where + ": \"tracks\" must be an object"};
                    for (std::size_t k = 0; k < tracks->size(); ++k) {
                        const std::string part(tracks->key(k));
                        if (!names.count(part))
                            throw JsonFault{where + ": \"" + part + "\" is not a part"};
                        clip->tracks[part] = Track((*tracks)[k], where + " track " + Quoted(part));
                    }
                }
                if (std::optional<Json> events = a.find("events")) {
                    if (!events->is_array())
                        throw JsonFault{where + ": \"events\" must list [time, name]"};
                    for (Json e : *events) {
                        if (!e.is_array() || e.size() != 2 || !e[1].is_string()) {
                            throw JsonFault{where + ": \"events\" must list [time, name]"};
                        }
                        clip->events.push_back(
                            {Number(e[0], where + " event time"), std::string(e[1].string())});
                    }
                    // Stable again, so events at the same moment keep the order in which the file
                    // lists them.
                    std::stable_sort(clip->events.begin(), clip->events.end(),
                                     [](const AnimationEvent& x, const AnimationEvent& y) {
                                         return x.time < y.time;
                                     });
                }
                // Clips are added in file order and not sorted by name, since their order decides
                // which is the animator's first state.
                rig->clips_.push_back(std::move(clip));
            }
        }
    });
    // After a fault the rig may be half filled, so it is dropped and the caller gets null.
    return ok ? rig : nullptr;
}

void Rig::RegisterLoader() {
    // Plain data: read and checked once in a run (the start-up check keeps what it read).
    Resources::RegisterLoader<Rig>(&Rig::Load, Resources::Lifetime::Kept);
}

// Compares names one after another and gives null when none matches, so callers must check the
// result. The clip is shared with the rig, not copied.
std::shared_ptr<const AnimationClip> Rig::clip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->name == name) return c;
    }
    return nullptr;
}

// Adds the parts without looking for earlier ones, so a second call on the same character makes a
// second set. The sorting group is added only if the character has none.
void Rig::Build(GameObject& character) const {
    if (!character.GetComponent<SortingGroup>()) character.AddComponent<SortingGroup>();
    std::map<std::string, GameObject*, std::less<>> made;
    for (const RigPart& part : parts_) {
        Transform* parent = &character.transform();
        // The lookup finds the parent because parts_ is in parent order; at() would throw if a
        // child came first.
        if (!part.parent.empty()) parent = &made.at(part.parent)->transform();
        GameObject& object = CreateGameObject(part.name, parent);
        // Positions are local and turn from pixels into units. A part at x = 20 under a parent at
        // x = 30 thus stands 50 pixels, or 50 / kPixelsPerUnit units, from the character while
        // nothing is turned or scaled.
        object.transform().SetLocalPosition(
            {part.position.x / kPixelsPerUnit, part.position.y / kPixelsPerUnit, 0.0f});
        auto& renderer = object.AddComponent<SpriteRenderer>(Resources::Load<Sprite>(part.sprite));
        renderer.SetSortingOrder(part.order);
        made[part.name] = &object;
    }
}

}  // namespace engine
