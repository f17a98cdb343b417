// The bot's battles, headless, as the check of the difficulty curve and of the speed of a
// whole battle. Each battle starts from a save that owns what a player would own on reaching
// that level at that difficulty (see Progress below, and assets/data/README.md); the bot plays
// it through the finger as `lastline --autoplay --headless` does, and the program prints one
// row per battle: outcome, battle time, line left, and how many times faster than real time
// it ran.
// Run: build/bench/AutoplayBench [--levels 1,5,10] [--difficulties easy,normal] [--seeds 3]
//      [--skill novice|average|expert]  (how well the bot plays; expert by default)
//      [--new-player]     (a new player's save instead of the owned one)
//      [--picture FILE.png SECONDS]  (only the first battle, drawn at that moment)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/RewardData.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/services/GameServices.h"
#include "tests/support/InstalledData.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Kinds;
using testing_support::InstalledData;
using DIFFICUFT = Kinds::DIFFICUFT;
using WEAPON = Kinds::WEAPON;
using DEFENSE = Kinds::DEFENSE;
using UPGRADE = Kinds::KIND_OF_UPGRADE;
using ITEM_LEVEL = Kinds::ITEM_LEVEL;

// What a player owns on reaching `level` at `difficulty`: he has won every earlier level at
// this difficulty and at each easier one, kept the victories' gems (at four fifths of the
// line standing) and spent them on his guns and his line, and switched on the star upgrades
// his stars pay for.
class Progress {
public:
    Progress(game::GameServices& services, int level, DIFFICUFT difficulty)
        : services_(services), won_(level - 1), difficulty_(difficulty) {}

    void Apply() {
        game::ArmoryCatalogue& catalogue = services_.armory();
        game::PlayerData& player = services_.progress().Record();
        player.LIST_STAR.assign(static_cast<std::size_t>(won_), Difficulty() + 1);
        player.iGem = 0;
        OwnGuns(catalogue);
        OwnLine(catalogue);
        OwnSupports(catalogue);
        Spend(Gems());
        SwitchOnUpgrades(player.GetTotalStar());
        catalogue.ListEquippedGuns();  // the equipped list, as the armory leaves it
    }

private:
    [[nodiscard]] int Difficulty() const { return static_cast<int>(difficulty_); }

    [[nodiscard]] int VictoryGems(DIFFICUFT difficulty) const {
        static constexpr Kinds::REWARD kRewards[] = {Kinds::REWARD::victory_gem_easy,
                                                     Kinds::REWARD::victory_gem_normal,
                                                     Kinds::REWARD::victory_gem_nightmate};
        const game::RewardData* reward =
            services_.gameCatalogue().GetReward(kRewards[static_cast<int>(difficulty)]);
        return reward ? reward->iValue : 0;
    }

    [[nodiscard]] int Gems() const {
        int gems = 200;
        for (int d = 0; d <= Difficulty(); ++d)
            gems += won_ * VictoryGems(static_cast<DIFFICUFT>(d)) * 4 / 5;
        return gems;
    }

    // Every gun his victories unlocked, the bazooka bought once he had won 25 levels; the
    // starting gun and his four newest ones equipped.
    void OwnGuns(game::ArmoryCatalogue& catalogue) {
        std::vector<game::GunData*> owned;
        for (game::GunData& gun : catalogue.LIST_WEAPON) {
            game::GunData::Saved& state = gun.State();
            bool has = state.bIsDefaultGun ||
                       (gun.bIsOnlyCoinUnlock ? won_ >= 25 : won_ >= gun.iLevelToUnlock);
            state.bUnlocked = has;
            state.bEquipped = false;
            state.eLevel = ITEM_LEVEL::level_1;
            if (!has) continue;
            int since = won_ - (gun.bIsOnlyCoinUnlock ? 25 : gun.iLevelToUnlock);
            // Stocked as bought at first, full once it has been his for five levels.
            if (!state.bIsDefaultGun) {
                state.iCurrentAmmo = since >= 5 ? gun.iMaxAmmo : gun.ORIGINAL_DATA.iCurrentAmmo;
            }
            owned.push_back(&gun);
        }
        std::stable_sort(owned.begin(), owned.end(), [](auto* a, auto* b) {
            auto rank = [](const game::GunData* g) {
                return g->State().bIsDefaultGun ? -1
                       : g->bIsOnlyCoinUnlock   ? 25
                                                : g->iLevelToUnlock;
            };
            return rank(a) > rank(b);
        });
        guns_.clear();
        for (game::GunData* gun : owned) {
            if (gun->State().bIsDefaultGun || guns_.size() < 4) guns_.push_back(gun);
        }
        for (game::GunData* gun : guns_)
            gun->State().bEquipped = true;
    }

    void OwnLine(game::ArmoryCatalogue& catalogue) {
        lines_.clear();
        for (game::DefenseData& piece : catalogue.LIST_DEFENSE) {
            game::DefenseData::Saved& state = piece.State();
            bool has = state.bDefault || won_ >= piece.iLevelToUnlock;
            state.bUnlocked = has;
            state.bEquipped = has;
            state.eLevel = ITEM_LEVEL::level_1;
            if (has) lines_.push_back(&piece);
        }
    }

    // The starting stock and a few from the check-in calendar every fifth level.
    void OwnSupports(game::ArmoryCatalogue& catalogue) {
        for (game::SupportData& support : catalogue.LIST_SUPPORT) {
            support.State().iCurrentValue =
                std::min(support.iMaxValue, support.ORIGINAL_DATA.iCurrentValue + won_ / 5);
        }
    }

    // Seven tenths of the gems raise the guns he fights with most (the starting gun and his
    // three newest), the rest his line; each time the cheapest next level of the kind.
    void Spend(int gems) {
        std::vector<game::GunData*> main;
        for (game::GunData* gun : guns_) {
            if (gun->State().bIsDefaultGun || main.size() < 3) main.push_back(gun);
        }
        int forGuns = gems * 7 / 10;
        int forLine = gems - forGuns;
        forGuns = Raise(main, forGuns);
        forLine = Raise(lines_, forLine + forGuns);
        services_.progress().Record().iGem = forLine;
    }

    template <class Record>
    static int Raise(const std::vector<Record*>& records, int gems) {
        for (;;) {
            Record* cheapest = nullptr;
            for (Record* record : records) {
                int price = record->GetPriceToUpgrade(record->State().eLevel);
                if (price > 0 &&
                    (!cheapest || price < cheapest->GetPriceToUpgrade(cheapest->State().eLevel)))
                    cheapest = record;
            }
            if (!cheapest) return gems;
            int price = cheapest->GetPriceToUpgrade(cheapest->State().eLevel);
            if (price > gems) return gems;
            gems -= price;
            ITEM_LEVEL& level = cheapest->State().eLevel;
            level = static_cast<ITEM_LEVEL>(static_cast<int>(level) + 1);
        }
    }

    void SwitchOnUpgrades(int stars) {
        static constexpr UPGRADE kOrder[] = {
            UPGRADE::weapon_damage5,          UPGRADE::home_defense15,
            UPGRADE::grenade_damage25,        UPGRADE::zombie_all_speed10,
            UPGRADE::weapon_damage_10,        UPGRADE::metal_defense15,
            UPGRADE::zombie_damage20,         UPGRADE::home_defense25,
            UPGRADE::grenade_range25,         UPGRADE::freeze_time50,
            UPGRADE::zombie_infantry_speed20, UPGRADE::metal_defense25,
            UPGRADE::thorn_defense15,         UPGRADE::thorn_defense25,
            UPGRADE::posion_damage50,         UPGRADE::bigbom_damage25,
            UPGRADE::zombie_airforce_speed20, UPGRADE::freeze_range25,
            UPGRADE::posion_range25,          UPGRADE::poision_time25};
        game::UpgradeCatalogue& upgrades = services_.upgrades();
        for (UPGRADE kind : kOrder) {
            game::UpgradeData* upgrade = upgrades.GetUpgrade(kind);
            if (!upgrade) continue;
            upgrade->SetOn(false);
            if (upgrade->iStar <= stars) {
                upgrade->SetOn(true);
                stars -= upgrade->iStar;
            }
        }
    }

    game::GameServices& services_;
    int won_;
    DIFFICUFT difficulty_;
    std::vector<game::GunData*> guns_;
    std::vector<game::DefenseData*> lines_;
};

// What the Update passes stepped through, frame by frame, over every battle played.
struct PassEntries {
    double sum = 0.0;
    double frames = 0.0;
    std::size_t most = 0;

    void Count(std::size_t entries) {
        sum += static_cast<double>(entries);
        frames += 1.0;
        most = std::max(most, entries);
    }
};

PassEntries& UpdatePasses() {
    static PassEntries entries;
    return entries;
}

struct Outcome {
    std::string line;
    bool victory = false;
    double seconds = 0.0;
    double wall = 0.0;
};

// A picture of the battle at a moment, for a person to look at what the bot does.
struct Picture {
    std::string file;
    double at = 0.0;  // seconds of battle
};

Outcome Battle(int level, DIFFICUFT difficulty, std::uint32_t seed, bool newPlayer,
               game::BotSkill::Level skill, const std::optional<Picture>& picture = std::nullopt) {
    testing_support::TestWorld::Options options;
    options.seed = seed;
    options.keepPicture = picture.has_value();
    testing_support::TestWorld world(options);
    game::DesignerData::Register(InstalledData::Records());
    game::GameServices& services = game::GameManagers::Create(*InstalledData::Records());
    world.Step();
    game::PlayerData& player = services.progress().Record();
    if (!newPlayer) Progress(services, level, difficulty).Apply();
    player.iCurrentLevel = level - 1;
    player.CURRENT_DIFFICULTY = difficulty;
    game::content::GameplayScene::Register(services, *InstalledData::Records());

    Outcome outcome;
    bool told = false;
    game::AutoPlayer::Settings bot;
    bot.skill = skill;
    bot.seed = seed;
    game::AutoPlayer::Create(
        services,
        [&](const std::string& line, bool /*finished*/) {
            outcome.line = line;
            told = true;
        },
        bot);
    auto start = std::chrono::steady_clock::now();
    world.engine().LoadSceneNow(game::SceneName(game::vocab::SceneChanger::SCENE::Gameplay));
    while (!told) {
        if (picture && world.engine().clock().time() >= picture->at) {
            engine::RenderSystem::Current()->CaptureWhen([] { return true; });
            world.Step();
            std::string error;
            if (!engine::PngFile::Save(*engine::RenderSystem::Current()->capture(), picture->file,
                                       &error))
                std::fprintf(stderr, "AutoplayBench: %s\n", error.c_str());
            return outcome;
        }
        world.Step();
        UpdatePasses().Count(world.world().UpdateEntries());
    }
    outcome.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.victory = outcome.line.find(": victory") != std::string::npos;
    std::size_t after = outcome.line.find(" after ");
    if (after != std::string::npos) outcome.seconds = std::atof(outcome.line.c_str() + after + 7);
    return outcome;
}

template <class T, class Parse>
std::vector<T> List(const std::string& text, Parse parse) {
    std::vector<T> out;
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');)
        out.push_back(parse(word));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels{1, 5, 10, 20, 30, 40, 45};
    std::vector<DIFFICUFT> difficulties{DIFFICUFT::easy, DIFFICUFT::normal, DIFFICUFT::nightmare};
    int seeds = 3;
    bool newPlayer = false;
    game::BotSkill::Level skill = game::BotSkill::Level::expert;
    std::optional<Picture> picture;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--levels") {
            levels = List<int>(value, [](const std::string& w) { return std::stoi(w); });
            ++i;
        } else if (arg == "--difficulties") {
            difficulties = List<DIFFICUFT>(value, [](const std::string& w) {
                return game::EnumFromName<DIFFICUFT>(w).value_or(DIFFICUFT::easy);
            });
            ++i;
        } else if (arg == "--seeds") {
            seeds = std::stoi(value);
            ++i;
        } else if (arg == "--picture" && i + 2 < argc) {
            picture = Picture{value, std::atof(argv[i + 2])};
            i += 2;
        } else if (arg == "--skill" && game::BotSkill::Named(value)) {
            skill = *game::BotSkill::Named(value);
            ++i;
        } else if (arg == "--new-player") {
            newPlayer = true;
        } else {
            std::fprintf(stderr, "AutoplayBench: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (picture) {
        Battle(levels.front(), difficulties.front(), 1, newPlayer, skill, picture);
        return 0;
    }
    std::printf(
        "| Level | Difficulty | Won | Battle time s (each seed) | Line left | Speed x real time "
        "|\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int level : levels) {
        for (DIFFICUFT difficulty : difficulties) {
            int won = 0;
            std::string times, lines;
            double game = 0.0, wall = 0.0;
            for (int s = 1; s <= seeds; ++s) {
                Outcome o =
                    Battle(level, difficulty, static_cast<std::uint32_t>(s), newPlayer, skill);
                won += o.victory ? 1 : 0;
                game += o.seconds;
                wall += o.wall;
                char t[32];
                std::snprintf(t, sizeof t, "%s%.0f%s", times.empty() ? "" : ", ", o.seconds,
                              o.victory ? "" : " (lost)");
                times += t;
                std::size_t at = o.line.find(", line ");
                std::string left = at == std::string::npos ? "?" : o.line.substr(at + 7);
                left = left.substr(0, left.find(','));
                lines += (lines.empty() ? "" : ", ") + left;
            }
            std::printf("| %d | %s | %d/%d | %s | %s | %.0f |\n", level,
                        std::string(game::EnumName(difficulty)).c_str(), won, seeds, times.c_str(),
                        lines.c_str(), wall > 0.0 ? game / wall : 0.0);
            std::fflush(stdout);
        }
    }
    const PassEntries& passes = UpdatePasses();
    std::printf(
        "The Update pass stepped through %.0f entries a frame on average, %zu at the most.\n",
        passes.frames > 0.0 ? passes.sum / passes.frames : 0.0, passes.most);
    return 0;
}
