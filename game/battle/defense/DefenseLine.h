#pragma once
// The defence line between the soldier and the zombies: the pieces the player equipped (the
// home, a metal barricade, thorn wire), each with its own hit points, and the line's hit points
// as their sum. An attack is taken from the first piece that still stands and spills over to
// the next; what is beyond the whole line is lost. The line shows what is left on the battle's
// bar, each piece shows its damaged look, the home catches fire in three stages as the line
// weakens, and the battle is lost when nothing is left. The line does not heal.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/defense/DefenseLook.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;

class DefenseLine {
public:
    using DEFENSE = Kinds::DEFENSE;

    // Below these shares of the line the home's fire of stage 1, 2 and 3 starts.
    static constexpr float kFireStage1 = 0.6f;
    static constexpr float kFireStage2 = 0.4f;
    static constexpr float kFireStage3 = 0.3f;

    struct Piece {
        DEFENSE kind = DEFENSE::home;
        float hp = 0.0f;     // left in this piece
        float hpMax = 0.0f;  // at the start of the battle
        // The piece's object when one was made for it (the home is part of the battlefield).
        engine::Ref<engine::GameObject> object;
        engine::Ref<DefenseLook> look;  // draws it whole or damaged
    };

    explicit DefenseLine(BattleContext& battle) : battle_(battle) {}

    // Puts the line up from the equipped defences and shows it full.
    void Build();
    void Reduce(float damage);

    // Put up (the soldier has taken his place).
    [[nodiscard]] bool standing() const { return standing_; }
    [[nodiscard]] float hp() const { return hp_; }
    [[nodiscard]] float hpMax() const { return hpMax_; }
    // The share of the line left; 0 for a line without pieces.
    [[nodiscard]] float share() const;
    [[nodiscard]] std::vector<Piece>& pieces() { return pieces_; }

private:
    // The sum of the pieces, kept in hp_.
    float Sum();
    void ShowBar() const;
    void ShowLooks() const;
    void LightFires(float share);

private:
    BattleContext& battle_;
    std::vector<Piece> pieces_;
    int nextFire_ = 1;  // the stage of the home's next fire
    float hpMax_ = 0.0f;
    float hp_ = 0.0f;
    bool standing_ = false;
};

}  // namespace game
