#pragma once

namespace hexring {

class BulletArgs;
class SpellOrder;

// What every projectile does once it is spawned from the pool: it takes the shooter's pure stats
// (a copy), the order that was fired and the shot's power multiplier, and flies.
class IBullet {
public:
    virtual ~IBullet() = default;
    virtual void Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) = 0;
};

}  // namespace hexring
