/*
 * Writes the game's state as lines of JSON, on a fixed cadence of unscaled time and once more at
 * the end. AfterFrame and Finish decide whether a line is wanted, Write sends it to the file, and
 * Compose builds the text from the game's view, with Fields placing the braces, names and commas.
 * The line, zombie and window buffers are members reused from one line to the next. After a failed
 * write the file is closed and later lines are dropped.
 */
#include "game/scenario/StateLog.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/NumberText.h"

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
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
    char text[16];
    int n = std::snprintf(text, sizeof text, "%d", value);
    out.append(text, static_cast<std::size_t>(n));
}

// Hit points, to the thousandth like places.
void AppendAmount(std::string& out, float value) {
    NumberText::AppendFixed(out, value, kPlaceDecimals);
}

// One JSON object written into a string: the constructor replaces the contents with the opening
// brace and the destructor adds the closing one. The object is therefore complete only when this
// goes out of scope, and each value must be appended before the next name.
class Fields {
public:
    explicit Fields(std::string& out) : out_(out) { out_ = '{'; }
    ~Fields() { out_ += '}'; }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    std::string& Name(std::string_view name) {
        // A size of 1 is the opening brace alone, so the first name gets no comma.
        if (out_.size() > 1) out_ += ',';
        AppendString(out_, name);
        out_ += ':';
        return out_;
    }
    // A field of a part that may not be running: null then.
    template <class Write>
    void Field(std::string_view name, bool present, Write&& write) {
        std::string& to = Name(name);
        if (present) {
            write(to);
        } else {
            to += "null";
        }
    }

private:
    std::string& out_;
};

}  // namespace

// The cadence `every` is a divisor in AfterFrame, so it must be above zero. The first line falls
// due at `every`, not at time 0.
std::unique_ptr<StateLog> StateLog::Open(const std::filesystem::path& file, double every,
                                         const GameView& game, std::string* error) {
    std::FILE* handle = std::fopen(file.c_str(), "wb");
    if (!handle) {
        if (error)
            *error = "cannot write the state log " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<StateLog>(new StateLog(handle, file, every, game));
}

StateLog::StateLog(std::FILE* file, std::filesystem::path path, double every, const GameView& game)
    : game_(game), file_(file), path_(std::move(path)), every_(every), nextDue_(every) {}

StateLog::~StateLog() {
    if (file_) std::fclose(file_);
}

// With a cadence of 1, a frame reaching 3.4 writes one line and sets the next for floor(3.4) + 1 =
// 4; moments passed over get no lines of their own. The slack is needed in the floor too: at
// 2.9999999 the line for 3 is written, and without it the next would be due at 3 again.
void StateLog::AfterFrame(engine::Engine& engine) {
    double now = engine.clock().unscaledTime();
    if (now + kSlack < nextDue_) return;
    Write(engine);
    // The next line falls on the cadence's grid, however long this frame was.
    nextDue_ = (std::floor((now + kSlack) / every_) + 1.0) * every_;
}

void StateLog::Finish(engine::Engine& engine) {
    // Exact equality is enough, because lastWritten_ holds the clock's own value from the last
    // Write. It starts at -1, so a run that ends before its first due line still gets one.
    if (lastWritten_ == engine.clock().unscaledTime()) return;
    Write(engine);
}

void StateLog::Write(engine::Engine& engine) {
    lastWritten_ = engine.clock().unscaledTime();
    if (!file_) return;
    Compose(engine, line_);
    line_ += '\n';
    // Flushing every line keeps those already written if the process dies, and brings a write
    // error to light at the line that caused it.
    if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size() ||
        std::fflush(file_) != 0) {
        // Logged before fclose, which may change errno.
        engine::Log::Error("cannot write the state log ", path_.string(), ": ",
                           std::strerror(errno), "; it stops here");
        std::fclose(file_);
        // Null tells Write to do nothing from here on and keeps the destructor from closing the
        // file twice.
        file_ = nullptr;
    }
}

void StateLog::Compose(engine::Engine& engine, std::string& out) {
    const engine::Clock& clock = engine.clock();
    // Null when no battle runs. The optionals below then stay empty and the zombie list stays
    // cleared, so everything taken from the battle comes out as null.
    const BattleState* battle = game_.battle();
    zombies_.clear();
    if (battle) battle->ListZombies(zombies_);
    std::optional<LineSight> line = battle ? battle->line() : std::nullopt;
    std::optional<engine::Vec2> startTarget = battle ? battle->startTarget() : std::nullopt;
    windows_.clear();
    game_.ListWindows(windows_);

    // The closing brace is added as this function returns, so Write must append its line break
    // after the call, not in here.
    Fields fields(out);
    NumberText::AppendFixed(fields.Name("t"), clock.unscaledTime(), kTimeDecimals);
    NumberText::AppendFixed(fields.Name("gameTime"), clock.time(), kTimeDecimals);
    NumberText::AppendShortest(fields.Name("timeScale"), clock.timeScale());
    AppendString(fields.Name("scene"), game_.loadedScene());
    // Field runs a writer only when its part is present, so the lambdas may dereference battle,
    // line and startTarget without a test of their own.
    const bool on = battle != nullptr;
    fields.Field("status", on,
                 [&](std::string& to) { AppendString(to, EnumName(battle->status())); });
    fields.Field("wave", on, [&](std::string& to) { AppendInt(to, battle->wave()); });
    fields.Field("totalWaves", on, [&](std::string& to) { AppendInt(to, battle->totalWaves()); });
    fields.Field("alive", on, [&](std::string& to) { AppendInt(to, battle->zombiesLeftInWave()); });
    fields.Field("lineHp", line.has_value(), [&](std::string& to) { AppendAmount(to, line->hp); });
    fields.Field("lineHpMax", line.has_value(),
                 [&](std::string& to) { AppendAmount(to, line->hpMax); });
    AppendInt(fields.Name("gems"), game_.gems());
    // The reference is to the whole line, so the array is appended straight after its name. It is
    // [] when no window shows, not null.
    std::string& popups = fields.Name("popups");
    popups += '[';
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (i) popups += ',';
        AppendString(popups, windows_[i].name);
    }
    popups += ']';
    fields.Field("startTarget", startTarget.has_value(), [&](std::string& to) {
        to += '[';
        NumberText::AppendFixed(to, startTarget->x, kPlaceDecimals);
        to += ',';
        NumberText::AppendFixed(to, startTarget->y, kPlaceDecimals);
        to += ']';
    });
    // A battle with no zombies gives [], while no battle gives null.
    fields.Field("zombies", on, [&](std::string& to) {
        to += '[';
        for (std::size_t i = 0; i < zombies_.size(); ++i) {
            const ZombieSight& z = zombies_[i];
            if (i) to += ',';
            to += "{\"kind\":";
            AppendString(to, EnumName(z.kind));
            to += ",\"hp\":";
            AppendAmount(to, z.hp);
            to += ",\"x\":";
            NumberText::AppendFixed(to, z.at.x, kPlaceDecimals);
            to += ",\"y\":";
            NumberText::AppendFixed(to, z.at.y, kPlaceDecimals);
            to += ",\"state\":";
            AppendString(to, EnumName(z.status));
            to += '}';
        }
        to += ']';
    });
}

}  // namespace game
