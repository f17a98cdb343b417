#include "game/scenario/StateLog.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/progress/TheDataManager.h"
#include "game/scenario/NumberText.h"
#include "game/scenario/TheScenarioManager.h"

namespace game {
namespace {

// Moments closer than this are the same moment: frame times are sums of steps that do not
// add up exactly to the cadence.
constexpr double kSlack = 1e-6;
constexpr int kTimeDecimals = 3;
constexpr int kPlaceDecimals = 3;

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendInt(std::string& out, int value) {
    char text[16];
    int n = std::snprintf(text, sizeof text, "%d", value);
    out.append(text, static_cast<std::size_t>(n));
}

// Whole numbers as such (hit points mostly are), others exactly.
void AppendAmount(std::string& out, float value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
        AppendInt(out, static_cast<int>(value));
    } else {
        NumberText::AppendShortest(out, value);
    }
}

class Fields {
public:
    explicit Fields(std::string& out) : out_(out) { out_ = '{'; }
    ~Fields() { out_ += '}'; }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    std::string& Name(std::string_view name) {
        if (out_.size() > 1) out_ += ',';
        AppendString(out_, name);
        out_ += ':';
        return out_;
    }

private:
    std::string& out_;
};

}  // namespace

std::unique_ptr<StateLog> StateLog::Open(const std::filesystem::path& file, double every,
                                         std::string* error) {
    std::FILE* handle = std::fopen(file.c_str(), "wb");
    if (!handle) {
        if (error)
            *error = "cannot write the state log " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<StateLog>(new StateLog(handle, file, every));
}

StateLog::StateLog(std::FILE* file, std::filesystem::path path, double every)
    : file_(file), path_(std::move(path)), every_(every), nextDue_(every) {}

StateLog::~StateLog() {
    if (file_) std::fclose(file_);
}

void StateLog::AfterFrame(engine::Engine& engine) {
    double now = engine.clock().unscaledTime();
    if (now + kSlack < nextDue_) return;
    Write(engine);
    // The next line falls on the cadence's grid, however long this frame was.
    nextDue_ = (std::floor((now + kSlack) / every_) + 1.0) * every_;
}

void StateLog::Finish(engine::Engine& engine) {
    if (lastWritten_ == engine.clock().unscaledTime()) return;
    Write(engine);
}

void StateLog::Write(engine::Engine& engine) {
    lastWritten_ = engine.clock().unscaledTime();
    if (!file_) return;
    Compose(engine, line_);
    line_ += '\n';
    if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size() ||
        std::fflush(file_) != 0) {
        engine::Log::Error("cannot write the state log ", path_.string(), ": ",
                           std::strerror(errno), "; it stops here");
        std::fclose(file_);
        file_ = nullptr;
    }
}

void StateLog::Compose(engine::Engine& engine, std::string& out) {
    const engine::Clock& clock = engine.clock();
    StateLinks* links =
        TheScenarioManager::Instance ? &TheScenarioManager::Instance->LINKS : nullptr;
    battle_.zombies.clear();
    bool battle = links && links->battle && links->battle(battle_);
    LineState line;
    bool lineStands = links && links->line && links->line(line);
    popups_.clear();
    bool screens = links && links->popups && links->popups(popups_);

    Fields fields(out);
    NumberText::AppendFixed(fields.Name("t"), clock.unscaledTime(), kTimeDecimals);
    NumberText::AppendFixed(fields.Name("gameTime"), clock.time(), kTimeDecimals);
    NumberText::AppendShortest(fields.Name("timeScale"), clock.timeScale());
    AppendString(fields.Name("scene"), engine.scenes().active());
    auto battleInt = [&](std::string_view name, int value) {
        std::string& to = fields.Name(name);
        if (battle) {
            AppendInt(to, value);
        } else {
            to += "null";
        }
    };
    if (battle) {
        AppendString(fields.Name("status"), battle_.status);
    } else {
        fields.Name("status") += "null";
    }
    battleInt("wave", battle_.wave);
    battleInt("totalWaves", battle_.totalWaves);
    battleInt("alive", battle_.alive);
    auto lineAmount = [&](std::string_view name, float value) {
        std::string& to = fields.Name(name);
        if (lineStands) {
            AppendAmount(to, value);
        } else {
            to += "null";
        }
    };
    lineAmount("lineHp", line.hp);
    lineAmount("lineHpMax", line.hpMax);
    if (TheDataManager* data = TheDataManager::Instance.Get()) {
        AppendInt(fields.Name("gems"), data->THE_DATA_PLAYER().iGem);
    } else {
        fields.Name("gems") += "null";
    }
    std::string& shown = fields.Name("popups");
    if (screens) {
        shown += '[';
        for (std::size_t i = 0; i < popups_.size(); ++i) {
            if (i) shown += ',';
            AppendString(shown, popups_[i].name);
        }
        shown += ']';
    } else {
        shown += "null";
    }
    std::string& target = fields.Name("startTarget");
    if (battle && battle_.startTarget) {
        target += '[';
        NumberText::AppendFixed(target, battle_.startTarget->x, kPlaceDecimals);
        target += ',';
        NumberText::AppendFixed(target, battle_.startTarget->y, kPlaceDecimals);
        target += ']';
    } else {
        target += "null";
    }
    std::string& zombies = fields.Name("zombies");
    if (!battle) {
        zombies += "null";
        return;
    }
    zombies += '[';
    for (std::size_t i = 0; i < battle_.zombies.size(); ++i) {
        const ZombieState& z = battle_.zombies[i];
        if (i) zombies += ',';
        zombies += "{\"kind\":";
        AppendString(zombies, z.kind);
        zombies += ",\"hp\":";
        AppendAmount(zombies, z.hp);
        zombies += ",\"x\":";
        NumberText::AppendFixed(zombies, z.x, kPlaceDecimals);
        zombies += ",\"y\":";
        NumberText::AppendFixed(zombies, z.y, kPlaceDecimals);
        zombies += ",\"state\":";
        AppendString(zombies, z.state);
        zombies += '}';
    }
    zombies += ']';
}

}  // namespace game
