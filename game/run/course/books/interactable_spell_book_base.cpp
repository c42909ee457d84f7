/*
 * Gathers shot power in _hitCount and pays it out as scroll particles once the player arrives.
 * Damage adds the power, then AdjustMaterial tweens the letters' fill through _propertyBlock and
 * AdjustText rewrites the counter. Both compare against MaxHitCount, which includes a bonus read
 * from the preferences. fixedUpdate polls the player's z and drives two one-shot events, the
 * opening of the cover and Enter. Init finds the visible mesh that receives the fill, so it has to
 * run again whenever another skin is shown.
 */
#include "game/run/course/books/interactable_spell_book_base.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/random_item_generic.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/signals/player_signals.h"

namespace hexring {
namespace {

constexpr float fillSeconds = 0.3f;
constexpr float shrinkSeconds = 0.2f;

// Read from the objects' own flags: while the book wakes, the flags of the objects below it are
// not settled yet.
bool ShownWithin(const engine::GameObject& root, const engine::GameObject& object) {
    // The walk stops below the root, so the root's own flag does not count: a mesh can be found
    // while the book itself is switched off.
    for (const engine::GameObject* o = &object; o && o != &root; o = o->parent()) {
        if (!o->activeSelf()) return false;
    }
    return true;
}

// Inactive children are searched too, and the first mesh whose flags are on all the way up wins.
// Two skins shown together would leave the second without letters.
engine::SkinnedMeshRenderer* ShownMesh(const engine::GameObject& root) {
    for (auto* mesh : root.getComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        if (ShownWithin(root, mesh->gameObject())) return mesh;
    }
    return nullptr;
}

}  // namespace

const int InteractableSpellBookBase::OpenHash = engine::Animator::stringToHash("Open");
const int InteractableSpellBookBase::TakeDamageHash = engine::Animator::stringToHash("TakeDamage");

int InteractableSpellBookBase::ScrollIncreaseLimit() {
    return engine::Engine::current().preferences().getInt(PlayerPrefsKeys::ScrollEvolveCapacityInt, 0);
}

void InteractableSpellBookBase::awake() { _propertyBlock = engine::MaterialPropertyBlock(); }

void InteractableSpellBookBase::start() {
    Init();
    _fireRange = FireRange;
}

// Safe to repeat after a skin change: it replaces the mesh reference and draws the letter look
// afresh, leaving the gathered count alone. Without a visible mesh the reference is emptied, and
// the fill tween then skips its renderer.
void InteractableSpellBookBase::Init() {
    auto* renderer = ShownMesh(gameObject());
    const std::string book = gameObject().name();
    if (!renderer) {
        _meshRenderer = {};
        engine::Log::error("The spell book " + book + " shows no skinned mesh to letter");
        return;
    }
    // Stored ahead of the letter checks, so a book with a bad slot or no letter materials still
    // shows its fill.
    _meshRenderer = engine::Ref<engine::SkinnedMeshRenderer>(*renderer);
    if (letterMaterials.empty()) {
        engine::Log::error("The spell book " + book + " has no letter materials");
        return;
    }
    // The sign is tested before the cast because a negative index would turn into a huge unsigned
    // one. A mesh with two materials accepts slots 0 and 1.
    if (letterMaterialIndex < 0 || static_cast<std::size_t>(letterMaterialIndex) >= renderer->materialCount()) {
        engine::Log::error("The spell book " + book + " has no material slot " + std::to_string(letterMaterialIndex) +
                           " for its letters; its mesh has " + std::to_string(renderer->materialCount()));
        return;
    }
    using Pick = kelvaro::RandomItemGeneric<std::shared_ptr<engine::Material>>;
    renderer->setMaterial(static_cast<std::size_t>(letterMaterialIndex), Pick::GetRandom(letterMaterials));
}

// Changes the base capacity alone; the letters and the counter follow at the next hit.
void InteractableSpellBookBase::AdjustRemoteObject(const InteractableSpellBookRemoteData& args) {
    maxHitCount = args.maxHitCount;
}

engine::Task<bool> InteractableSpellBookBase::InteractWithBullet(BulletArgs args) {
    Damage(args.Power());
    co_return true;
}

// The count stops at the capacity: 9.5 gathered of 10 plus a hit of 2 gives 10. A full book skips
// the damage animation but still refreshes its display, which picks up a capacity that has changed
// since the last hit.
void InteractableSpellBookBase::Damage(float power) {
    const auto capacity = static_cast<float>(MaxHitCount());
    if (_hitCount < capacity) {
        _hitCount = std::min(_hitCount + power, capacity);
        if (engine::Animator* animation = animator.get()) animation->setTrigger(TakeDamageHash);
    }
    AdjustMaterial();
    AdjustText();
}

// A book that can hold nothing reads full rather than dividing by its capacity.
float InteractableSpellBookBase::Fill(int capacity) const {
    return capacity < 1 ? 1.0f : _hitCount / static_cast<float>(capacity);
}

// A new hit takes over from the running fill, so one tween at a time writes the letters.
void InteractableSpellBookBase::AdjustMaterial() {
    const engine::TweenId fill(transform());
    engine::Tweens::kill(fill);
    // The tween can outlive the book, so its callback goes through a reference that it checks at
    // each step.
    const engine::Ref<InteractableSpellBookBase> self(*this);
    // Starts from the value last written to the block, so a fill interrupted at 0.35 goes on from
    // 0.35 without a jump.
    engine::Tweens::value<float>(_propertyBlock.getFloat(FillProperty), Fill(MaxHitCount()), fillSeconds,
                                 [self](float value) {
                                     InteractableSpellBookBase* book = self.get();
                                     if (!book) return;
                                     book->_propertyBlock.setFloat(FillProperty, std::clamp(value, 0.0f, 1.0f));
                                     if (auto* renderer = book->_meshRenderer.get())
                                         renderer->setPropertyBlock(book->_propertyBlock);
                                 })
        .setId(fill)
        .setTarget(gameObject());
}

void InteractableSpellBookBase::AdjustText() {
    engine::Text* text = txtHitCount.get();
    if (!text) return;
    const std::string count = std::to_string(static_cast<long long>(std::nearbyint(_hitCount)));
    // A capacity of 0 counts as reached, so such a book reads MAX above a 0 from its first
    // refresh.
    text->setText(_hitCount >= static_cast<float>(MaxHitCount()) ? "MAX\n" + count : count);
}

// For a book at z 50, the cover opens once the player is within 9 + 7 = 16 units, from z 34, and
// Enter runs from z 48. The Enter test has no far limit, so a player who moves past the book in a
// single step still takes it.
void InteractableSpellBookBase::fixedUpdate() {
    const float playerZ = PlayerSignals::GetPlayerZPosition();
    const float z = transform().position().z;
    if (!_interacted && playerZ >= z - EnterAhead) Enter();
    if (!_openedScroll && std::fabs(z - playerZ) <= _fireRange + OpenBeyondFireRange) {
        _openedScroll = true;
        if (engine::Animator* animation = animator.get()) animation->setTrigger(OpenHash);
    }
}

void InteractableSpellBookBase::Enter() {
    // Set before anything else so that later physics steps cannot pay the book out again.
    _interacted = true;
    engine::Tweens::scale(gameObject(), 0.0f, shrinkSeconds);
    if (_hitCount <= 0.0f) return;
    // Part of a point earns a whole scroll: 2.3 gathered sends 3. The count is held to the
    // capacity as it stands now, which may differ from the one at the last hit.
    const int scrolls = static_cast<int>(std::ceil(std::min(_hitCount, static_cast<float>(MaxHitCount()))));
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles) {
        engine::Log::error("No particle manager to send the " + std::to_string(scrolls) + " spell scrolls of " +
                           gameObject().name() + " with");
        return;
    }
    for (int i = 0; i < scrolls; ++i) particles->PlayParticle(ScrollParticle, transform().position());
}

}  // namespace hexring
