#pragma once

#include <tuple>

namespace engine {

// Marks on a declared field.
enum FieldFlag : unsigned {
    FieldNone = 0,
    RuntimeData = 1u << 0,  // saved and loaded by auto-saving assets
    RevertData = 1u << 1,
};

// One declared field of a record: its JSON name, the member and its marks. A record lists its
// fields once, in order, in `static constexpr auto fields()`; that list drives every JSON read and
// write of the record.
template <class C, class M>
struct Field {
    using Class = C;
    using Member = M;
    const char* name;
    M C::*member;
    unsigned flags = FieldNone;

    constexpr bool has(unsigned flag) const { return (flags & flag) != 0; }
};

template <class C, class M>
constexpr Field<C, M> field(const char* name, M C::*member, unsigned flags = FieldNone) {
    return {name, member, flags};
}

// A record's fields after its base's, for records that extend another.
template <class... Tuples>
constexpr auto fieldsOf(Tuples... tuples) {
    return std::tuple_cat(tuples...);
}

template <class T>
concept FieldRecord = requires { T::fields(); };

}  // namespace engine
