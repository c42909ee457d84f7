#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/scene/component.h"

namespace engine {

// Base of the widgets a player works: they respond only while interactable, which needs their
// own flag, an active and enabled component, and every canvas group above allowing interaction.
class Selectable : public Component {
public:
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    bool isInteractable() const;

protected:
    Selectable();

    static constexpr auto selectableFields() { return std::make_tuple(field("interactable", &Selectable::_interactable)); }

private:
    bool _interactable = true;
};

}  // namespace engine
