#pragma once

#include <functional>
#include <string>

#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/services/ad_kind.h"
#include "engine/services/ad_result.h"

namespace engine {

class Button;
class GameObject;
class Text;

// A full-screen ad as the stand-in shows it: a backdrop over everything that takes every pointer,
// a countdown in real time (game time is usually stopped meanwhile) and, for rewarded ads, "Skip".
// When the countdown ends a close button appears; headless the ad closes itself there. It
// survives scene loads, and however it goes, its result is reported exactly once.
class AdOverlay : public Component {
public:
    using ResultHandler = std::function<void(AdResult)>;

    static constexpr int sortingOrder = 32000;
    static constexpr const char* objectName = "AdOverlay";

    // A new overlay at the root, kept over scene loads. `closeEarlyAfter` >= 0 closes it by itself
    // after that many real seconds, as a skip would.
    static AdOverlay& open(AdKind kind, std::string placement, double seconds, double closeEarlyAfter,
                           ResultHandler onResult);

    AdKind kind() const { return _kind; }
    const std::string& placement() const { return _placement; }
    // Whole seconds left, rounded up, as the countdown reads.
    int secondsLeft() const;
    bool countdownEnded() const { return _ended; }
    // The close button once the countdown has ended; "Skip" only on rewarded ads while it runs.
    Button* closeButton() const;
    Button* skipButton() const;

    void Close();
    void Skip();

protected:
    void update() override;
    void onDestroy() override;

private:
    void build();
    void finish(AdResult result);
    double elapsed() const;

    AdKind _kind = AdKind::Rewarded;
    std::string _placement;
    double _seconds = 0.0;
    double _closeEarlyAfter = -1.0;
    double _openedAt = 0.0;
    ResultHandler _onResult;
    Ref<Text> _countdown;
    Ref<Button> _skip;
    Ref<Button> _close;
    bool _ended = false;
    bool _reported = false;
};

}  // namespace engine
