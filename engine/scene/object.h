#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TaskStateBase;

// Base of everything that lives in a scene. Destroyed objects read as gone through `Ref`, and the
// tasks bound to an object die with it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    std::uint64_t instanceId() const { return _instanceId; }
    bool isDestroyed() const { return _destroyed; }

    // Ties a task to this object: it is destroyed, never resumed, once the object is destroyed.
    void bindTask(const std::shared_ptr<TaskStateBase>& task);
    std::size_t boundTaskCount() const;

protected:
    explicit Object(std::string name);
    // Marks the object destroyed and kills its bound tasks.
    void markDestroyed();

private:
    std::string _name;
    std::uint64_t _instanceId;
    bool _destroyed = false;
    std::vector<std::weak_ptr<TaskStateBase>> _boundTasks;
    std::size_t _pruneAt = 8;
};

}  // namespace engine
