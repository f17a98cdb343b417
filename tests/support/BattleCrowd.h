#pragma once
// A battle kept at a steady load for measuring it: the Gameplay scene of a level with a crowd
// of zombies of the level's kinds and gear spread over the field, and shots that fly from the
// line to a zombie and announce their landing on the event hub as the player's bullets do.
// The crowd walks on the spot, no wave of the level comes and the line never falls, so that the
// battle neither grows, shrinks nor ends while it is measured; `Churn` kills one zombie and
// releases another.

#include <functional>
#include <memory>
#include <vector>

#include "game/battle/BattleContext.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/zombies/Zombie.h"
#include "game/content/DesignerData.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class BattleCrowd {
public:
    // `adjust` may change the battle's templates before the battle is built.
    BattleCrowd(TestWorld::Options options, int level, int zombies, int shots,
                const std::function<void(game::BattleTemplates&)>& adjust = {});

    // One zombie falls (each of the crowd in turn) and another of its kind comes in its place.
    void Churn();

    TestWorld world;
    std::shared_ptr<game::DesignerData> data;
    std::shared_ptr<game::BattleContext> battle;
    std::vector<game::Zombie*> zombies;

private:
    // Of a kind of the level, at random.
    game::Zombie* Release();
    game::Zombie* Release(game::Kinds::ZOMBIE kind);

private:
    game::LevelDriver* level_ = nullptr;
    std::size_t nextToFall_ = 0;
};

}  // namespace testing_support
