#pragma once

#include <string>

#include "engine/data/document_context.h"
#include "engine/data/json_value.h"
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
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) detail::mismatch(j, "a reference path");
        auto* context = DocumentContext::current();
        if (!context) {
            // Built by appending: GCC 12 warns wrongly about `"..." + std::string` in Release.
            std::string message = "A reference '";
            message += j.get<std::string>();
            message += "' read outside any document";
            Log::error(message);
            return;
        }
        Object* object = context->resolve(j.get<std::string>());
        if (!object) return;
        if (auto* typed = dynamic_cast<T*>(object)) {
            out = Ref<T>(*typed);
        } else {
            std::string message = "'";
            message += j.get<std::string>();
            message += "' is not of the type its field needs";
            Log::error(message);
        }
    }
};

}  // namespace engine
