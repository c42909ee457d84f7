/*
 * Turns JSON text into a value tree from the events of nlohmann's SAX parser. Each parse makes one
 * builder, which keeps a stack of the open objects and arrays: a start event stores an empty
 * container in its parent and pushes it, a key picks the member the next value goes to, and an end
 * event pops. One template serves both the insertion-ordered and the sorted object.
 */
#include "engine/data/json_reader.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/json_mapping_error.h"

namespace engine {
namespace {

// nlohmann's ordered object names its backing list `Container`; std::map has no such type, which
// tells the two apart.
template <class BasicJson>
constexpr bool insertionOrdered = requires { typename BasicJson::object_t::Container; };

// Builds the value from the parser's events. nlohmann's parser itself keeps its own stack, so only
// the depth of what is built needs a bound.
template <class BasicJson>
class DomBuilder {
public:
    using number_integer_t = typename BasicJson::number_integer_t;
    using number_unsigned_t = typename BasicJson::number_unsigned_t;
    using number_float_t = typename BasicJson::number_float_t;
    using string_t = typename BasicJson::string_t;
    using binary_t = typename BasicJson::binary_t;

    BasicJson result;

    bool null() { return put(BasicJson(nullptr)); }
    bool boolean(bool v) { return put(BasicJson(v)); }
    bool number_integer(number_integer_t v) { return put(BasicJson(v)); }
    bool number_unsigned(number_unsigned_t v) { return put(BasicJson(v)); }
    bool number_float(number_float_t v, const string_t&) { return put(BasicJson(v)); }
    bool string(string_t& v) { return put(BasicJson(std::move(v))); }
    bool binary(binary_t& v) { return put(BasicJson::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(BasicJson::value_t::object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(BasicJson::value_t::array); }
    bool end_array() { return close(); }

    bool key(string_t& name) {
        Open& top = _open.back();
        auto& members = top.value->template get_ref<typename BasicJson::object_t&>();
        if constexpr (insertionOrdered<BasicJson>) {
            auto& list = static_cast<typename BasicJson::object_t::Container&>(members);
            // A repeated name reuses its slot: {"a":1,"b":2,"a":3} ends as a:3, b:2.
            if (const std::size_t* at = find(top, list, name)) {
                _slot = &list[*at].second;
                return true;
            }
            // Must run before the append: the name is still whole to hash, and the list's size is
            // the place it is about to get.
            if (!top.index.empty()) top.index.emplace(std::hash<std::string>{}(name), list.size());
            list.emplace_back(std::move(name), nullptr);
            _slot = &list.back().second;
        } else {
            _slot = &members[std::move(name)];
        }
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // Throwing ends the parse, so parseInto has no result flag to check.
        throw JsonMappingError(std::string("malformed JSON: ") + error.what());
    }

private:
    // Small objects are searched; past this many members each key's place is kept in a table.
    static constexpr std::size_t searchedMembers = 16;

    // The index holds each member's place under the hash of its name, so no name is copied.
    struct Open {
        // Points into the parent container, which does not grow while this one is open, so the
        // address holds.
        BasicJson* value;
        std::unordered_multimap<std::size_t, std::size_t> index;
    };

    // Returns the member's place, or null. The pointer leads into the index or to `_found`, which
    // the next search overwrites, so read it at once.
    template <class List>
    const std::size_t* find(Open& top, const List& list, const std::string& name) {
        if (top.index.empty() && list.size() < searchedMembers) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i].first == name) {
                    _found = i;
                    return &_found;
                }
            }
            return nullptr;
        }
        const std::hash<std::string> hash;
        // With 16 members present, the next key builds the whole table once; from then on `key`
        // adds each new name.
        if (top.index.empty()) {
            for (std::size_t i = 0; i < list.size(); ++i) top.index.emplace(hash(list[i].first), i);
        }
        const auto [first, last] = top.index.equal_range(hash(name));
        for (auto it = first; it != last; ++it) {
            // Different names can share a hash, so the name itself decides.
            if (list[it->second].first == name) return &it->second;
        }
        return nullptr;
    }

    // Where the next value goes: the top level, the end of the open array, or the member a key named.
    BasicJson* place(BasicJson&& value) {
        if (_open.empty()) {
            result = std::move(value);
            return &result;
        }
        BasicJson& top = *_open.back().value;
        if (top.is_array()) {
            auto& elements = top.template get_ref<typename BasicJson::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *_slot = std::move(value);
        return _slot;
    }

    bool put(BasicJson&& value) {
        place(std::move(value));
        return true;
    }

    bool open(typename BasicJson::value_t type) {
        // Checked before the container is stored: 256 open levels pass, the 257th start throws.
        if (_open.size() >= static_cast<std::size_t>(JsonReader::MaxDepth)) {
            throw JsonMappingError("JSON nested deeper than " + std::to_string(JsonReader::MaxDepth) + " levels");
        }
        _open.push_back({place(BasicJson(type)), {}});
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Open> _open;
    // Set by `key` for the value that follows it; array elements and the top level do not use it.
    BasicJson* _slot = nullptr;
    std::size_t _found = 0;
};

template <class BasicJson>
BasicJson parseInto(std::string_view text) {
    DomBuilder<BasicJson> builder;
    BasicJson::sax_parse(text.begin(), text.end(), &builder);
    // `result` is a member, so without the move it would be copied.
    return std::move(builder.result);
}

}  // namespace

Json JsonReader::parse(std::string_view text) { return parseInto<Json>(text); }

nlohmann::json JsonReader::parseSorted(std::string_view text) { return parseInto<nlohmann::json>(text); }

}  // namespace engine
