#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Object;

// While an object tree is read from or written to a document, references between its objects are
// paths from the tree's root ("Hand/Wand", "Hand/Wand#Animator"); objects outside the tree are
// named by identity ("$id:42") so a copy still points at them.
class DocumentContext {
public:
    explicit DocumentContext(GameObject& root);
    ~DocumentContext();
    DocumentContext(const DocumentContext&) = delete;
    DocumentContext& operator=(const DocumentContext&) = delete;

    static DocumentContext* current();

    // The object a reference names, or null (the reference is logged) when there is none.
    Object* resolve(std::string_view reference) const;
    // How this document names `object`.
    std::string referenceTo(const Object& object);

    // Objects outside the tree that a written document names by identity; a reading context given
    // these resolves the same names.
    using Externals = std::map<std::uint64_t, std::weak_ptr<Object>>;
    const Externals& externals() const { return _externals; }
    void setExternals(Externals externals) { _externals = std::move(externals); }

    static std::string pathOf(const GameObject& object, const GameObject& root);

private:
    GameObject& _root;
    DocumentContext* _previous;
    Externals _externals;
};

}  // namespace engine
