#include "engine/services/ad_overlay.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/stand_in_ui.h"
#include "engine/signals/delegate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color backdropColor{0.169f, 0.176f, 0.259f, 1.0f};  // the menus' dark slate
constexpr Vector2 buttonSize{360.0f, 140.0f};

}  // namespace

AdOverlay& AdOverlay::open(AdKind kind, std::string placement, double seconds, double closeEarlyAfter,
                           ResultHandler onResult) {
    Canvas& canvas = Canvas::create(objectName, sortingOrder);
    canvas.gameObject().dontDestroyOnLoad();
    AdOverlay& overlay = canvas.gameObject().addComponent<AdOverlay>();
    overlay._kind = kind;
    overlay._placement = std::move(placement);
    overlay._seconds = seconds;
    overlay._closeEarlyAfter = closeEarlyAfter;
    overlay._onResult = std::move(onResult);
    overlay._openedAt = Engine::current().clock().realtimeExact();
    overlay.build();
    return overlay;
}

void AdOverlay::build() {
    GameObject& root = gameObject();
    // A raycast target over the whole screen: nothing below takes a pointer while the ad shows.
    Image& backdrop = stand_in_ui::panel(root, "Backdrop", {0, 0}, {1, 1}, backdropColor);
    GameObject& face = backdrop.gameObject();
    Image& titleBox = stand_in_ui::panel(face, "Title", {0.1f, 0.6f}, {0.9f, 0.7f}, Color::clear());
    titleBox.setRaycastTarget(false);
    stand_in_ui::label(titleBox.gameObject(), "TitleLabel", _kind == AdKind::Rewarded ? "Rewarded ad" : "Advertisement",
                       72.0f);
    Image& countdownBox = stand_in_ui::panel(face, "Countdown", {0.3f, 0.42f}, {0.7f, 0.55f}, Color::clear());
    countdownBox.setRaycastTarget(false);
    _countdown = stand_in_ui::label(countdownBox.gameObject(), "CountdownLabel", std::to_string(secondsLeft()), 120.0f);

    using Click = Delegate<void()>;
    Button& close = stand_in_ui::button(face, "Close", "Close", {0.5f, 0.2f}, buttonSize);
    close.onClick().addListener(Click::bind<&AdOverlay::Close>(*this));
    close.gameObject().setActive(false);
    _close = close;
    if (_kind == AdKind::Rewarded) {
        Button& skip = stand_in_ui::button(face, "Skip", "Skip", {0.5f, 0.2f}, buttonSize);
        skip.onClick().addListener(Click::bind<&AdOverlay::Skip>(*this));
        _skip = skip;
    }
}

double AdOverlay::elapsed() const { return Engine::current().clock().realtimeExact() - _openedAt; }

int AdOverlay::secondsLeft() const {
    const double left = _seconds - elapsed();
    // The tolerance keeps a sum of frame steps that lands a hair short of the end on time.
    return left <= 1e-9 ? 0 : static_cast<int>(std::ceil(left - 1e-9));
}

void AdOverlay::update() {
    if (_reported) return;
    if (_closeEarlyAfter >= 0.0 && !_ended && elapsed() + 1e-9 >= _closeEarlyAfter) {
        Skip();
        return;
    }
    if (Text* countdown = _countdown.get()) countdown->setText(std::to_string(secondsLeft()));
    if (_ended || secondsLeft() > 0) return;
    _ended = true;
    if (Button* skip = _skip.get()) skip->gameObject().setActive(false);
    if (Button* close = _close.get()) close->gameObject().setActive(true);
    // Nobody is there to press the button.
    if (Engine::current().isBatchMode()) Close();
}

Button* AdOverlay::closeButton() const { return _close.get(); }

Button* AdOverlay::skipButton() const { return _skip.get(); }

void AdOverlay::Close() { finish(_ended ? AdResult::Watched : AdResult::ClosedEarly); }

void AdOverlay::Skip() { finish(AdResult::ClosedEarly); }

void AdOverlay::finish(AdResult result) {
    if (_reported) return;
    _reported = true;
    auto onResult = std::move(_onResult);
    _onResult = nullptr;
    if (onResult) World::guarded([&] { onResult(result); });
    if (!isDestroyed()) Engine::current().destroy(gameObject());
}

void AdOverlay::onDestroy() {
    // Torn down before it closed (a scene change that took it anyway, a shutdown): the ad was not
    // seen to the end, but its requester still hears once.
    finish(AdResult::ClosedEarly);
}

}  // namespace engine
