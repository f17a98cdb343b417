#pragma once
// The one place the game sets how fast its time runs (the engine clock's time scale). Waits in
// game time, the zombies' walk and every routine of a battle follow it; a scene change and the
// popups' own waits count real time, so that they go on while it stands still. Who asks, and
// why:
//   - a battle stops it while a popup shows over it, and lets it run again when the last one
//     is gone (BattleRules);
//   - the freeze key of a battle stops it, and gives back the pace it had (BattleRules);
//   - a scene change lets it run, so that every scene starts at its normal pace
//     (SceneChanger).

namespace game {

class TimeScale {
public:
    // The normal pace of play.
    static constexpr float kNormal = 1.0f;

    TimeScale() = delete;

    // How fast time runs now: 0 when it stands still.
    [[nodiscard]] static float Now();
    // Time stands still.
    static void Stop();
    // Time runs at its normal pace.
    static void Run();
    // Time runs at `pace` again, the one it had before the freeze key stopped it.
    static void Restore(float pace);
};

}  // namespace game
