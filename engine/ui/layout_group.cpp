/*
 * Gathers the children a group arranges, keeps the totals it reports, and turns offsets measured
 * from the top left into anchored positions. The horizontal input step rebuilds the child list,
 * and the later steps of the pass read that same list, so it has to run first. It also records the
 * children's ids, which checkChildren() compares in later frames to notice a change. Setters mark
 * the group only when a value really differs.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/driven_properties.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

// An ignoring LayoutElement counts only while it is itself enabled and not destroyed, so disabling
// that component brings the child back into the layout.
bool laidOut(const GameObject& child) {
    if (!child.activeInHierarchy() || child.isDestroyed()) return false;
    if (!child.getComponent<RectTransform>()) return false;
    for (const auto& c : child.components()) {
        auto* element = dynamic_cast<const LayoutElement*>(c.get());
        if (element && !element->isDestroyed() && element->isActiveAndEnabled() && element->ignoreLayout()) return false;
    }
    return true;
}

}  // namespace

LayoutGroup::LayoutGroup() { UiTypes::ensureRegistered(); }

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::of(gameObject()); }

void LayoutGroup::setPadding(RectOffset padding) {
    if (_padding == padding) return;
    _padding = padding;
    setDirty();
}

void LayoutGroup::setChildAlignment(Alignment alignment) {
    if (_childAlignment == alignment) return;
    _childAlignment = alignment;
    setDirty();
}

void LayoutGroup::setDirty() {
    if (!hasGameObject() || !isActiveAndEnabled()) return;
    LayoutRebuilder::markLayoutForRebuild(rectTransform());
}

std::vector<std::uint64_t> LayoutGroup::childSignature() const {
    std::vector<std::uint64_t> ids;
    for (const auto& child : gameObject().children()) {
        if (laidOut(*child)) ids.push_back(child->instanceId());
    }
    return ids;
}

void LayoutGroup::checkChildren() {
    if (!isActiveAndEnabled()) return;
    // The ids are compared in child order, so reordering children marks the group just as adding
    // or removing one does.
    if (childSignature() != _lastChildren) setDirty();
}

void LayoutGroup::onEnable() {
    LayoutRebuilder::watchChildren(*this);
    setDirty();
}

void LayoutGroup::onDisable() {
    LayoutRebuilder::unwatchChildren(*this);
    _tracker.clear();
    // Marks directly, because setDirty() returns early for a group that is not active and enabled,
    // and a parent group would then not learn that these sizes are gone.
    if (auto* rt = gameObject().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    out.reserve(_rectChildren.size());
    for (const auto& ref : _rectChildren) {
        // The list can outlive a child between passes; a reference to a destroyed one yields null
        // and is skipped.
        if (RectTransform* rt = ref.get()) out.push_back(rt);
    }
    return out;
}

// Overrides must call this before they measure anything, since rectChildren() returns what is
// collected here. Both lists are filled under the same test, so once a pass has run
// checkChildren() finds no difference and stops marking.
void LayoutGroup::calculateLayoutInputHorizontal() {
    _rectChildren.clear();
    _lastChildren.clear();
    for (const auto& child : gameObject().children()) {
        if (!laidOut(*child)) continue;
        _rectChildren.emplace_back(*child->getComponent<RectTransform>());
        _lastChildren.push_back(child->instanceId());
    }
    // Children that have left the group must not stay recorded as driven; setChildAlongAxis() adds
    // the current ones again.
    _tracker.clear();
}

// The alignment's value is read as a cell in a grid of three columns, counted row by row: 5 is
// column 2 and row 1, giving 1.0 across and 0.5 down.
float LayoutGroup::alignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::getStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
    // With a width of 200, horizontal padding of 20 in total (10 on the left) and a block of 100,
    // the surplus is 80, so centring starts at 10 + 40 = 50. A block that is too large makes the
    // surplus negative, and any alignment other than 0 then moves the start back past the padding.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) {
    const float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    _tracker.add(*this, child,
                 axis == 0 ? DrivenProperties::AnchoredPositionX | DrivenProperties::AnchorMinX | DrivenProperties::AnchorMaxX
                           : DrivenProperties::AnchoredPositionY | DrivenProperties::AnchorMinY | DrivenProperties::AnchorMaxY);
    child.setAnchors({0, 1}, {0, 1});
    Vector2 p = child.anchoredPosition();
    // `pos` grows downwards while anchored y grows upwards, hence the signs. The pivot is measured
    // from the bottom, so the distance from the top edge is 1 - pivot: pos 10, size 40 and pivot
    // 0.5 give y = -30.
    if (axis == 0) p.x = pos + size * child.pivot().x;
    else p.y = -pos - size * (1.0f - child.pivot().y);
    child.setAnchoredPosition(p);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    _tracker.add(*this, child,
                 axis == 0 ? DrivenProperties::AnchoredPositionX | DrivenProperties::AnchorMinX | DrivenProperties::AnchorMaxX |
                                 DrivenProperties::SizeDeltaX
                           : DrivenProperties::AnchoredPositionY | DrivenProperties::AnchorMinY | DrivenProperties::AnchorMaxY |
                                 DrivenProperties::SizeDeltaY);
    child.setAnchors({0, 1}, {0, 1});
    Vector2 d = child.sizeDelta();
    // Writing the plain size into sizeDelta relies on both anchors being the same point, which the
    // call above ensures.
    if (axis == 0) d.x = size;
    else d.y = size;
    child.setSizeDelta(d);
    Vector2 p = child.anchoredPosition();
    if (axis == 0) p.x = pos + size * child.pivot().x;
    else p.y = -pos - size * (1.0f - child.pivot().y);
    child.setAnchoredPosition(p);
}

}  // namespace engine
