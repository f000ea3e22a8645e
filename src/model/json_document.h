#pragma once

#include <rapidjson/fwd.h>

#include <cstddef>

namespace quarnel {

/// Allocates as RapidJSON's own allocator does, but throws `std::bad_alloc` where that one gives null, which
/// RapidJSON would then write through.
struct Json_memory {
    static constexpr bool kNeedFree = true;

    static void* Malloc(std::size_t size);
    static void* Realloc(void* original, std::size_t old_size, std::size_t new_size);
    static void Free(void* pointer);
};

using Json_pool = rapidjson::MemoryPoolAllocator<Json_memory>;
using Json_value = rapidjson::GenericValue<rapidjson::UTF8<char>, Json_pool>;
using Json_document = rapidjson::GenericDocument<rapidjson::UTF8<char>, Json_pool, Json_memory>;

} // namespace quarnel
