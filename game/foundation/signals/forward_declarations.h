#pragma once

// Types that travel through the signal hubs but belong to the systems that raise or answer
// them. The hubs only pass them by reference (or, for scene objects a look-up answers, as a
// pointer valid for the call), so these declarations are all the hubs need. Define them with
// the same class key.

namespace hexring {

class BossLayer;
class BossUI;
class BulletArgs;
class BundlePopupArgs;
class ChestRewardResult;
class FloatEffect;
class HandModel;
class IAffectorSlot;
class PlayerController;
class PlayerControllerBoss;
class PopupUIParams;
class ProductBase;
class SpellAffectorDataBaseSo;
class SpellOrder;

}  // namespace hexring
