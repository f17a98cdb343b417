#pragma once
// The defence line between the soldier and the zombies: the pieces the player equipped (the
// home, a metal barricade, thorn wire), each with its own hit points, and the line's hit points
// as their sum. An attack is taken from the first piece that still stands and spills over to
// the next; what is beyond the whole line is lost. The line shows what is left on the battle's
// bar, each piece shows its damaged look, the home catches fire in three stages as the line
// weakens, and the battle is lost when nothing is left. The line does not heal.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/defense/DefenseLook.h"
#include "game/foundation/Kinds.h"

namespace game {

struct DefenseLine {
    using DEFENSE = Kinds::DEFENSE;

    // Below these shares of the line the home's fire of stage 1, 2 and 3 starts.
    static constexpr float kFireStage1 = 0.6f;
    static constexpr float kFireStage2 = 0.4f;
    static constexpr float kFireStage3 = 0.3f;

    struct Piece {
        DEFENSE _defense = DEFENSE::home;
        float fDefenseValue = 0.0f;  // hit points left in this piece
        float fDefenseMax = 0.0f;    // at the start of the battle
        // The piece's object when one was made for it (the home is part of the battlefield).
        engine::Ref<engine::GameObject> objDefense;
        engine::Ref<DefenseLook> look;  // draws it whole or damaged
    };

    // Builds the line from the equipped defences and shows it full.
    void Init();
    void HandleZombieAttack(float _damage);
    void Reduce(float _damage);
    // The sum of the pieces, kept in fCurrentDefense.
    float GetCurrentDefense();
    // The share of the line left; 0 for a line without pieces.
    [[nodiscard]] float GetFactorDefense() const;
    [[nodiscard]] Piece* GetDefense(DEFENSE _defense);

    int iTotalDefenseUnit = 0;
    std::vector<Piece> LIST_DEFENSE;
    int iIndexOfFireOfHome = 1;
    float fTotalDefense = 0.0f;
    float fCurrentDefense = 0.0f;

private:
    void ShowBar() const;
    void ShowLooks() const;
    void LightFires(float share);
};

}  // namespace game
