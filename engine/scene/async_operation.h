#pragma once

namespace engine {

// Progress of an asynchronous scene load: progress climbs to 0.9 while loading and is 1 once the
// new scene is active.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
};

}  // namespace engine
