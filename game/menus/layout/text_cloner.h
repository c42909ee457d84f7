#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/text.h"

namespace hexring {

// Shows another label's text on its own label, copied every frame.
class TextCloner : public engine::ComponentOf<TextCloner> {
public:
    engine::Ref<engine::Text> sourceText;

    static constexpr auto fields() { return std::make_tuple(engine::field("sourceText", &TextCloner::sourceText)); }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Text> _myText;
};

}  // namespace hexring
