#pragma once

#include <memory>

namespace quarnel {

template <auto Destroy>
struct Destroyed_by {
    template <class Object>
    void operator()(Object* object) const {
        Destroy(object);
    }
};

/// Owns an object of a C library, given the function that frees it.
template <class Object, auto Destroy>
using Owned = std::unique_ptr<Object, Destroyed_by<Destroy>>;

} // namespace quarnel
