/*
 * Owns the root objects of a scene through shared pointers, in the order they were added, and
 * leaves changes to the friend classes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// One loaded scene: its name, build index and root objects.
class Scene {
public:
    Scene(int handle, std::string name, int buildIndex) : _handle(handle), _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int handle() const { return _handle; }
    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    // The live list: copy it before a walk that may remove roots.
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return _roots; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;

    void addRoot(std::shared_ptr<GameObject> object) { _roots.push_back(std::move(object)); }
    // Hands the owning pointer back, null when the object is no root here.
    std::shared_ptr<GameObject> removeRoot(const GameObject& object);

    int _handle;
    std::string _name;
    int _buildIndex;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

}  // namespace engine
