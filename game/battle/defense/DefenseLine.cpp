/*
 * Builds the line from the equipped defences, spends damage on it piece by piece and shows the
 * result. Each piece holds its own hit points; hp_ is a cached total that Sum refreshes, so a
 * change to a piece must be followed by Sum before the bar or the fires read the share. Build
 * comes first, since it fixes the maximum that the shares are measured against.
 */
#include "game/battle/defense/DefenseLine.h"

#include <string>

#include "game/battle/BattleContext.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleRules.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SingleFloat.h"

namespace game {
namespace {

std::string Whole(float value) {
    return std::to_string(TruncateToInt(value));
}

}  // namespace

void DefenseLine::Build() {
    for (DefenseData& record : battle_.services().armory().LIST_DEFENSE) {
        const DefenseData::Saved& state = record.State();
        if (!state.bEquipped) continue;
        Piece piece;
        piece.kind = state.eDefense;
        piece.hp = static_cast<float>(record.GetDefense(state.eLevel));
        piece.hpMax = piece.hp;
        // A default defence gets no object of its own; if it is the home, its look comes from the
        // battlefield below.
        if (!state.bDefault) piece.object = &battle_.Instantiate(record.objPrefab);
        // The piece that is part of the battlefield is the home.
        if (engine::GameObject* object = piece.object.Get()) {
            piece.look = object->GetComponentInChildren<DefenseLook>();
        } else if (piece.kind == DEFENSE::home) {
            piece.look = &battle_.home();
        }
        pieces_.push_back(piece);
    }
    // Sum also sets hp_, so the line starts with its hit points equal to its maximum.
    hpMax_ = Sum();
    standing_ = true;
    ShowBar();
    ShowLooks();
}

void DefenseLine::Reduce(float damage) {
    float d = damage;
    for (Piece& piece : pieces_) {
        // With pieces of 100 and 50, damage of 120 empties the first, carries 20 over and leaves
        // the second at 30. Later pieces then lose 0.
        if (d <= piece.hp) {
            piece.hp -= d;
            d = 0.0f;
        } else if (piece.hp > 0.0f) {
            d -= piece.hp;
            piece.hp = 0.0f;
        }
    }
    Sum();
    if (hp_ <= 0.0f) {
        hp_ = 0.0f;
        battle_.rules().SetGameStatus(BattleRules::GAME_STATUS::gameover);
    }
    ShowBar();
    ShowLooks();
    LightFires(share());
}

float DefenseLine::Sum() {
    float sum = 0.0f;
    for (const Piece& piece : pieces_)
        sum += piece.hp;
    hp_ = sum;
    return sum;
}

float DefenseLine::share() const {
    // The guard avoids dividing by zero when no piece was equipped.
    return hpMax_ > 0.0f ? hp_ / hpMax_ : 0.0f;
}

void DefenseLine::ShowBar() const {
    battle_.hud().ShowLine(share(), Whole(hp_) + "/" + Whole(hpMax_));
}

void DefenseLine::ShowLooks() const {
    for (const Piece& piece : pieces_) {
        DefenseLook* look = piece.look.Get();
        if (look && piece.hpMax > 0.0f) look->ShowShare(piece.hp / piece.hpMax);
    }
}

void DefenseLine::LightFires(float share) {
    if (hpMax_ <= 0.0f) return;
    const auto& fires = battle_.pools().copied.homeFires;
    const float stages[] = {kFireStage1, kFireStage2, kFireStage3};
    for (int stage = 1; stage <= 3; ++stage) {
        // Stages are tested in order and nextFire_ lets each start once. A drop from full to 0.35
        // lights stages 1 and 2 in one call, and stage 3 waits for a share below 0.3.
        if (share < stages[stage - 1] && nextFire_ == stage) {
            battle_.Instantiate(fires[static_cast<std::size_t>(stage - 1)]);
            nextFire_ = stage + 1;
        }
    }
}

}  // namespace game
