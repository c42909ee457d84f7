#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/interactable_spell_book_remote_data.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/course/remote/i_remote_level_object.h"

namespace hexring {

// A spell book lying on the course: shots fill it up to its capacity, it opens its cover as the
// player comes near, and when the player reaches it, it vanishes and sends one spell scroll to
// the player per point of power it gathered. Its kinds differ only in their looks.
class InteractableSpellBookBase : public engine::Component,
                                  public IBulletInteract,
                                  public IRemoteLevelObject<InteractableSpellBookRemoteData> {
public:
    static constexpr const char* FillProperty = "_Value";
    static constexpr const char* ScrollParticle = "SpellScroll";
    static constexpr float FireRange = 9.0f;
    // The cover opens this much farther out than the fire range.
    static constexpr float OpenBeyondFireRange = 7.0f;
    // The player takes the book this far before reaching it.
    static constexpr float EnterAhead = 2.0f;

    static const int OpenHash;
    static const int TakeDamageHash;

    // The base capacity; the scroll-capacity offer adds to it.
    int maxHitCount = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> txtHitCount;
    // The material slot of the book's mesh that shows the letters, and the letter looks.
    int letterMaterialIndex = 0;
    std::vector<std::shared_ptr<engine::Material>> letterMaterials;
    // The level's remote override key, unique among the level's books.
    int id = 0;

    static constexpr auto fields() {
        using C = InteractableSpellBookBase;
        return std::make_tuple(engine::field("maxHitCount", &C::maxHitCount), engine::field("animator", &C::animator),
                               engine::field("txtHitCount", &C::txtHitCount),
                               engine::field("letterMaterialIndex", &C::letterMaterialIndex),
                               engine::field("letterMaterials", &C::letterMaterials), engine::field("ID", &C::id));
    }

    // Added by the scroll-capacity offer ("scroll_evolve_capacity").
    static int ScrollIncreaseLimit();
    // The capacity now: read afresh at every hit.
    int MaxHitCount() const { return maxHitCount + ScrollIncreaseLimit(); }
    float HitCount() const { return _hitCount; }
    bool OpenedScroll() const { return _openedScroll; }
    bool Interacted() const { return _interacted; }
    // The skinned mesh whose letters show the fill; found by Init.
    engine::SkinnedMeshRenderer* MeshRenderer() const { return _meshRenderer.get(); }

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return true; }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    void AdjustRemoteObject(const InteractableSpellBookRemoteData& args) override;

    // Dresses the letters of the skin shown in one of the letter looks.
    void Init();
    void Damage(float power);
    void AdjustMaterial();
    void AdjustText();

protected:
    InteractableSpellBookBase() = default;

    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    void Enter();
    // The letters' fill for a gathered count.
    float Fill(int capacity) const;

    engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
    engine::MaterialPropertyBlock _propertyBlock;
    float _hitCount = 0.0f;
    float _fireRange = FireRange;
    bool _openedScroll = false;
    bool _interacted = false;
};

}  // namespace hexring
