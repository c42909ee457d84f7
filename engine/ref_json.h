/*
 * Stores a handle as a path and turns it back into one, both through the document context current
 * at that moment. An empty handle, or a write with no context, becomes null.
 */
#pragma once

#include "engine/document_context.h"
#include "engine/json_value.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace engine {

// A reference to a scene object is a path within the document being read or written.
template <class T>
struct JsonValue<Ref<T>> {
    static Json write(const Ref<T>& ref) {
        auto* context = DocumentContext::current();
        if (!context || !ref) return nullptr;
        return context->referenceTo(*ref.get());
    }
    static void read(const Json& j, Ref<T>& out) {
        // Cleared first, so an early return below leaves the handle empty instead of keeping its
        // old target.
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) detail::mismatch(j, "a reference path");
        auto* context = DocumentContext::current();
        if (!context) {
            Log::error("A reference '" + j.get<std::string>() + "' read outside any document");
            return;
        }
        Object* object = context->resolve(j.get<std::string>());
        if (!object) return;
        // The resolved object may be of another type; then the handle stays empty.
        if (auto* typed = dynamic_cast<T*>(object)) {
            out = Ref<T>(*typed);
        } else {
            Log::error("'" + j.get<std::string>() + "' is not of the type its field needs");
        }
    }
};

}  // namespace engine
