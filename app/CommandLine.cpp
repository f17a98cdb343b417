/*
 * Turns the program's arguments into an Options value, or into one line saying what is wrong with
 * them. A table pairs the spelling of each flag with a function that checks its value and stores
 * it; Parse finds the entry, works out where the value comes from, calls the function and stops at
 * the first error text it returns. Apart from the fullscreen pair, flags are judged one at a time
 * here, so a rule such as --state-every needing --state-log is left to ScenarioStart. Usage is
 * text written by hand: a flag, a word or a limit changed in the table has to be changed there
 * too.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <functional>
#include <string_view>

#include "engine/backend/InstalledAssets.h"
#include "engine/core/ParseNumber.h"
#include "game/progress/PlayerDataLimits.h"

namespace {

// One row of the table. `name` is a view, so it must point at text that outlives the table, as
// string literals do. `apply` returns nothing when the value was taken and the error text when it
// was not; it gets an empty view for a flag that takes no value. The view it does get points into
// argv, so the setters copy it into a std::string before they keep it.
struct Flag {
    std::string_view name;
    bool takesValue;
    std::function<std::optional<std::string>(Options&, std::string_view)> apply;  // error text
};

// A flag whose value names a file.
Flag FileFlag(std::string_view name, std::optional<std::string> Options::*field) {
    // The pointer to member lets one lambda serve several flags: with &Options::record it writes
    // o.record. Name and pointer are captured by value because both parameters are gone by the
    // time Parse calls the lambda.
    return {name, true,
            [name, field](Options& o, std::string_view v) -> std::optional<std::string> {
                // An empty value gets here from `--script=` or from a quoted empty argument.
                // Whether the file exists is not asked at this point.
                if (v.empty()) return std::string(name) + " needs a file name";
                o.*field = std::string(v);
                return std::nullopt;
            }};
}

// The date the game takes for today, as the check-in reads it.
std::optional<std::string> SetToday(Options& o, std::string_view v) {
    // Two refusals with different texts: one for a value that is no date, one for a date outside
    // what the player's data allows. The range check needs a parsed date, so it comes second, and
    // o.today is written only after both have passed.
    std::optional<engine::Date> date = engine::Date::Parse(v);
    if (!date) return "--today needs a date written YYYY-MM-DD, not '" + std::string(v) + "'";
    if (std::optional<std::string> why = game::PlayerDataLimits::TodayOutOfRange(*date))
        return "--today " + std::string(v) + ": " + *why;
    o.today = *date;
    return std::nullopt;
}

// --fullscreen or --windowed, once: the two together ask for two things.
std::optional<std::string> WindowChoice(Options& o, bool fullscreen) {
    // o.fullscreen is empty until one of the two flags has been seen, so the first is taken as it
    // is and a repeat of the same one passes. `--fullscreen --windowed` stores true, then meets
    // false and is refused; the other order fails the same way.
    if (o.fullscreen && *o.fullscreen != fullscreen)
        return std::string("--fullscreen and --windowed ask for two things: give one");
    o.fullscreen = fullscreen;
    return std::nullopt;
}

// The table is built on the first call and shared by later ones. It is const and lives until the
// program ends, so the pointer Parse keeps to one of its rows stays valid.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags =
        {
            {"--help", false,
             [](Options& o, std::string_view) {
                 // Only noted, not acted on: parsing goes on, so `--help --bogus` still ends in
                 // the error about the second flag.
                 o.help = true;
                 return std::nullopt;
             }},
            {"-h", false,
             [](Options& o, std::string_view) {
                 o.help = true;
                 return std::nullopt;
             }},
            {"--version", false,
             [](Options& o, std::string_view) {
                 o.version = true;
                 return std::nullopt;
             }},
            {"--headless", false,
             [](Options& o, std::string_view) {
                 o.headless = true;
                 return std::nullopt;
             }},
            {"--autoplay", false,
             [](Options& o, std::string_view) {
                 o.autoplay = true;
                 return std::nullopt;
             }},
            {"--skill", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // The match is exact, so `Expert` and an empty value are both refused. This
                 // lambda can return a text or nullopt and therefore spells out its return type;
                 // the ones above return nullopt alone and leave the conversion to std::function.
                 if (v != "novice" && v != "average" && v != "expert")
                     return "--skill needs novice, average or expert, not '" + std::string(v) + "'";
                 o.skill = std::string(v);
                 return std::nullopt;
             }},
            {"--take-reward", false,
             [](Options& o, std::string_view) {
                 o.takeReward = true;
                 return std::nullopt;
             }},
            {"--stats", false,
             [](Options& o, std::string_view) {
                 o.stats = true;
                 return std::nullopt;
             }},
            {"--verbose", false,
             [](Options& o, std::string_view) {
                 o.verbose = true;
                 return std::nullopt;
             }},
            {"--fullscreen", false,
             [](Options& o, std::string_view) { return WindowChoice(o, true); }},
            {"--windowed", false,
             [](Options& o, std::string_view) { return WindowChoice(o, false); }},
            {"--data-dir", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // Catches `--data-dir=`, which would otherwise set an empty path and count as a
                 // folder given.
                 if (v.empty()) return "--data-dir needs a folder";
                 o.dataDir = std::string(v);
                 return std::nullopt;
             }},
            {"--assets-dir", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 if (v.empty()) return "--assets-dir needs a folder";
                 o.assetsDir = std::string(v);
                 return std::nullopt;
             }},
            {"--frames", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // 0 is allowed and means a run without frames, which Screenshot::Write provides
                 // for. `--frames -5` also ends here, because Parse hands over the next argument
                 // even when it starts with a dash; the user then reads about the number and not
                 // about an unknown option.
                 auto n = engine::ParseNumber<std::int64_t>(v);
                 if (!n || *n < 0)
                     return "--frames needs a whole number of 0 or more, not '" + std::string(v) +
                            "'";
                 o.frames = *n;
                 return std::nullopt;
             }},
            {"--seconds", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 auto s = engine::ParseNumber<double>(v);
                 // The finite test is needed beside the range test: a NaN compares false with
                 // everything, so `*s < 0` alone would let it through, and an infinite limit would
                 // never be reached.
                 if (!s || !std::isfinite(*s) || *s < 0)
                     return "--seconds needs a number of seconds of 0 or more, not '" +
                            std::string(v) + "'";
                 o.seconds = *s;
                 return std::nullopt;
             }},
            {"--scene", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 if (v.empty()) return "--scene needs a scene name";
                 o.scene = std::string(v);
                 return std::nullopt;
             }},
            {"--seed", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // The type sets the range the message gives: 4294967295 is 2^32 - 1, the largest
                 // std::uint32_t.
                 auto n = engine::ParseNumber<std::uint32_t>(v);
                 if (!n)
                     return "--seed needs a whole number from 0 to 4294967295, not '" +
                            std::string(v) + "'";
                 o.seed = *n;
                 return std::nullopt;
             }},
            {"--level", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 auto n = engine::ParseNumber<int>(v);
                 // Levels count from 1, as the player sees them. There is no upper bound here, so
                 // a number past the last level gets through this check.
                 if (!n || *n < 1)
                     return "--level needs a level number of 1 or more, not '" + std::string(v) +
                            "'";
                 o.level = *n;
                 return std::nullopt;
             }},
            {"--difficulty", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // The word is kept as text, and the accepted words stand both in the test and in
                 // the message, so a new one has to go in both. The same holds for --skill, --ads,
                 // --store and --lang.
                 if (v != "easy" && v != "normal" && v != "nightmare")
                     return "--difficulty needs easy, normal or nightmare, not '" + std::string(v) +
                            "'";
                 o.difficulty = std::string(v);
                 return std::nullopt;
             }},
            {"--ads", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // `player` may be given although it is the default; o.ads then holds the word
                 // instead of staying empty.
                 if (v != "player" && v != "finish" && v != "skip" && v != "fail" && v != "none")
                     return "--ads needs player, finish, skip, fail or none, not '" +
                            std::string(v) + "'";
                 o.ads = std::string(v);
                 return std::nullopt;
             }},
            {"--store", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // The words differ from those of --ads: `skip`, `finish` and `none` are refused
                 // here, `approve` and `decline` there.
                 if (v != "player" && v != "approve" && v != "decline" && v != "fail")
                     return "--store needs player, approve, decline or fail, not '" +
                            std::string(v) + "'";
                 o.store = std::string(v);
                 return std::nullopt;
             }},
            {"--lang", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // Just these two codes: a locale name such as `zh_CN` is refused, although the
                 // LANG variable may hold one.
                 if (v != "zh" && v != "en")
                     return "--lang needs zh or en, not '" + std::string(v) + "'";
                 o.lang = std::string(v);
                 return std::nullopt;
             }},
            {"--screenshot", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 // The length is tested first because size() - 4 is unsigned: for `ab` it would
                 // wrap to a huge number and substr would throw. Five is the least that leaves a
                 // name before the ending, so `.png` is refused and `a.png` passes. The ending
                 // must be in small letters.
                 if (v.size() < 5 || v.substr(v.size() - 4) != ".png")
                     return "--screenshot needs a file name ending in .png, not '" +
                            std::string(v) + "'";
                 o.screenshot = std::string(v);
                 return std::nullopt;
             }},
            FileFlag("--script", &Options::script),
            FileFlag("--state-log", &Options::stateLog),
            {"--state-every", true,
             [](Options& o, std::string_view v) -> std::optional<std::string> {
                 auto s = engine::ParseNumber<double>(v);
                 // Unlike --seconds, 0 is refused: this is the gap between two state lines, and
                 // without a gap there is no next moment to write at. The default is not filled in
                 // here, so an empty stateEvery still tells that the flag was not given.
                 if (!s || !std::isfinite(*s) || *s <= 0)
                     return "--state-every needs a number of seconds above 0, not '" +
                            std::string(v) + "'";
                 o.stateEvery = *s;
                 return std::nullopt;
             }},
            FileFlag("--record", &Options::record),
            FileFlag("--replay", &Options::replay),
            {"--today", true, SetToday},
        };
    return flags;
}

}  // namespace

// Reads from left to right, starting at 1 because argv[0] is the program's name. An error drops
// whatever was gathered before it. When a flag with a value is repeated, the last one wins, since
// each setter overwrites the field.
std::variant<Options, CommandLineError> CommandLine::Parse(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A lone `-` counts as a word, not a flag. Words and flags may be mixed: `save --verbose
        // export f` gives the command save, export, f.
        if (arg.empty() || arg[0] != '-' || arg == "-") {
            options.command.emplace_back(arg);
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // `--level=3` splits at index 7 into `--level` and `3`. Only the first `=` counts, so
        // `--script=a=b` names the file `a=b`. Flags with one dash are not split: `-h=1` is looked
        // up whole and is unknown.
        if (auto eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--")) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags()) {
            // The loop does not stop at a match, so if two rows had the same name the later one
            // would be used.
            if (f.name == name) flag = &f;
        }
        if (!flag) return CommandLineError{"unknown option '" + std::string(name) + "'"};
        std::string_view value;
        if (flag->takesValue) {
            // An inline value wins and leaves the next argument to be read as a word or flag of
            // its own. The optional, not the text, tells whether a value was given, so `--script=`
            // passes on an empty value and does not swallow what follows.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc) {
                // The argument is taken whatever it looks like: `--script --headless` names a file
                // `--headless`. Moving i on keeps the loop from reading it a second time.
                value = argv[++i];
            } else {
                return CommandLineError{std::string(name) + " needs a value"};
            }
        } else if (inlineValue) {
            // `--headless=1` is refused rather than read as plain `--headless`, and so is
            // `--headless=` with nothing after it.
            return CommandLineError{std::string(name) + " takes no value"};
        }
        if (auto error = flag->apply(options, value)) return CommandLineError{*error};
    }
    return options;
}

// The two installed folders are asked of InstalledAssets, so the help names the paths that class
// gives. Defaults told here, such as one state line a second, are not set by Parse, which leaves
// those fields empty.
std::string CommandLine::Usage() {
    return "Usage: lastline [options]\n"
           "       lastline save export [FILE] | save import FILE | save check\n"
           "\n"
           "Last Line (最后防线): hold the line against the zombie waves.\n"
           "\n"
           "Options:\n"
           "  --help             show this text and quit\n"
           "  --version          show the version and quit\n"
           "  --data-dir DIR     keep the save file, settings and log in DIR\n"
           "                     (default: $XDG_DATA_HOME/lastline or ~/.local/share/lastline)\n"
           "  --assets-dir DIR   load the game's assets from DIR (default: assets/ beside the\n"
           "                     program; once installed, " +
           engine::InstalledAssets::InstalledBesideProgram() +
           " from its folder, else\n"
           "                     " +
           engine::InstalledAssets::InstalledForPrefix() +
           ")\n"
           "  --headless         no window and no sound; fixed 1/60 s frames, as fast as it can\n"
           "  --autoplay         let the bot play the battle (--level, --difficulty, --seed);\n"
           "                     it prints how the battle ended and quits (in a window\n"
           "                     too, once the end's popup has shown)\n"
           "  --skill S          how well the bot plays: novice, average or expert (the\n"
           "                     default); the same seed and skill play the same battle\n"
           "  --take-reward      the bot takes a victory's gems (领取) before it tells the end\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time\n"
           "  --scene NAME       start in the scene NAME\n"
           "  --seed N           seed the random source (unseeded otherwise)\n"
           "  --level N          play level N (as the level map numbers it) in the battle\n"
           "  --difficulty D     play the battle at easy, normal or nightmare\n"
           "                     (without them: the save's current level and difficulty)\n"
           "  --ads A            the test videos: player (you finish, skip or fail each),\n"
           "                     finish, skip or fail (every one by itself), none (no video)\n"
           "  --store S          the test store: player (you answer), approve, decline or fail\n"
           "  --lang L           speak zh (Chinese) or en (English) for this run; without it,\n"
           "                     the language chosen in the settings, else LC_ALL, LC_MESSAGES\n"
           "                     or LANG (zh* Chinese, unset or C Chinese, any other English)\n"

           "  --fullscreen       open fullscreen in this run (F11 switches; what the window\n"
           "                     was left as is kept for the next start, not this flag)\n"
           "  --windowed         open as a window in this run, whatever was kept\n"
           "  --screenshot F.png write the last frame to F.png when the run ends\n"
           "  --stats            print to stderr when the first frame was shown and, as each\n"
           "                     scene ends, its texture and resident memory at the most\n"
           "  --today YYYY-MM-DD play as if today were that date\n"
           "  --verbose          show every line of the game's log (DIR/lastline.log) on the\n"
           "                     terminal, not only its warnings and errors\n"
           "\n"
           "Scenarios (for tests, tools and bug reports):\n"
           "  --script FILE      play the timed inputs in FILE, one a line ('#' comments):\n"
           "                     at T tap X Y | down X Y | move X Y | up | press NAME |\n"
           "                     key space|escape|f11|enter|1|2|3|4|5|r|q|e|tab|p |\n"
           "                     wheel DX DY | focus lost|gained | quit\n"
           "                     (T: seconds since the first scene started; X Y: world units;\n"
           "                     NAME#K: the K-th of that name, PARENT/NAME: inside PARENT)\n"
           "  --state-log FILE   write the game's state to FILE, one JSON object a line\n"
           "  --state-every S    a state line every S seconds (default 1) and at the end\n"
           "  --record FILE      write what the player does, with what a replay needs\n"
           "  --replay FILE      (with --headless) step a recorded run again from its own save,\n"
           "                     in a temporary data folder unless --data-dir names an empty one\n";
}
