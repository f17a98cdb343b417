#pragma once
// How well the autoplay bot plays. The expert sees the whole field at once, turns to a new
// zombie in the same frame, leads every zombie by its pace and reloads in every lull: it aims
// better than any person. The novice and the average player play as people play a touch
// shooter: they take a moment to turn to a new zombie, their finger lands off the zombie by an
// error that grows with how far it had to go and how fast the zombie walks, and trails a
// walking zombie instead of leading it; they tap only so fast, reload late, and throw their
// supports late and now and then where they do no good.
//
// The figures and where they come from (a phone held sideways shows the field's ten units of
// height on about 65 mm of glass, so one unit is about 6.5 mm):
// - Reaction: a simple visual reaction takes 0.2 to 0.25 s; picking one target among several
//   adds about 0.1 to 0.2 s (choice reaction grows with the number of choices).
// - Trailing: a hand following a moving target by sight runs 0.1 to 0.2 s behind it.
// - Touch error: a fingertip lands 1.5 to 3 mm from where its owner meant (why touch targets
//   are drawn 7 to 10 mm wide); quick aimed movements scatter by a few percent of their length
//   (speed against accuracy), and more when the target moves, about in proportion to its speed.
// - Corrections: a person steering a finger after a target corrects it two to four times a
//   second.
// - Taps: a finger taps 6 to 7 times a second at most, 4 to 5 when each tap must be aimed.

#include <optional>
#include <string_view>

namespace game {

class BotSkill {
public:
    enum class Level { novice, average, expert };

    // The skill a name means (`novice`, `average` or `expert`), or nothing.
    [[nodiscard]] static std::optional<Level> Named(std::string_view name);
    [[nodiscard]] static std::string_view NameOf(Level level);
    [[nodiscard]] static const BotSkill& Of(Level level);

    // False for the expert, who plays as the bot always has.
    [[nodiscard]] bool Human() const { return level != Level::expert; }

public:
    Level level = Level::expert;

    // Seeing and aiming.
    float reaction = 0.0f;          // s before he turns to a new zombie
    float switchMargin = 0.0f;      // he leaves his zombie for one this much nearer the line
    float trail = 0.0f;             // s his finger runs behind a walking zombie
    float touchError = 0.0f;        // spread of a touch on a still zombie, world units
    float errorPerDistance = 0.0f;  // added per unit the finger had to travel
    float errorPerSpeed = 0.0f;     // added per unit a second of the zombie's pace
    float correctEvery = 0.0f;      // s between two corrections of his aim
    float tapsPerSecond = 0.0f;     // 0: no limit

    // Guns and reloads.
    float gunCheckEvery = 0.5f;   // s between two thoughts about his gun
    bool savesBoughtAmmo = true;  // a calm field is the starting gun's
    float reloadBelow = 1.0f;     // he reloads in a lull once the magazine is below this share;
                                  // 0: never, he waits for it to run dry

    // Supports.
    float supportCheckEvery = 2.0f;  // s between two thoughts about his supports
    float throwBelowLine = 1.0f;     // he throws once the line is below this share...
    float throwWithin = 20.0f;       // ...or a zombie has come this near the line (x)
    int crowdExtra = 0;              // he waits for a crowd this much bigger than the expert's
    float throwError = 0.0f;         // spread of where a throw lands, world units
    float wasteChance = 0.0f;        // share of throws that go where they do no good
};

}  // namespace game
