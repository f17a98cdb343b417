#pragma once
// A zombie's hit points, split into body, hat and shield, and the damage it deals. Made anew at
// every release, after the gear is chosen: a hat adds 30 % and a shield 50 % of the body's hit
// points, both take blows before the body and fall off when used up, and a carried weapon
// makes every blow on the line half as strong again.

namespace game {

class Zombie;

class ZombieHealth {
public:
    // Everything 0: a zombie that has not been released yet.
    ZombieHealth() = default;
    // Hit points for the level being played and the wave in progress, with the gear just set.
    explicit ZombieHealth(Zombie& zombie);

    // The only way a zombie loses hit points: shows the blow as a floating number, takes it
    // from the shield, then the hat, then the body, and kills the zombie at 0.
    void ReduceHp(float blow);

    [[nodiscard]] float bodyHp() const { return bodyHp_; }
    [[nodiscard]] float hatHp() const { return hatHp_; }
    [[nodiscard]] float shieldHp() const { return shieldHp_; }
    // Body, hat and shield at the release.
    [[nodiscard]] float fullHp() const { return fullHp_; }
    // What one blow on the line takes.
    [[nodiscard]] float damage() const { return damage_; }
    // The hit points left over the full hit points.
    [[nodiscard]] float share() const;

private:
    Zombie* zombie_ = nullptr;  // the owner, which holds this record
    float bodyHp_ = 0.0f;
    float hatHp_ = 0.0f;
    float shieldHp_ = 0.0f;
    float fullHp_ = 0.0f;
    float damage_ = 0.0f;
};

}  // namespace game
