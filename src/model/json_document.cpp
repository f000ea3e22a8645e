#include "model/json_document.h"

#include <cstdlib>
#include <new>

namespace quarnel {

void* Json_memory::Malloc(std::size_t size) {
    if (size == 0)
        return nullptr;
    void* const memory = std::malloc(size);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void* Json_memory::Realloc(void* original, std::size_t /*old_size*/, std::size_t new_size) {
    if (new_size == 0) {
        std::free(original);
        return nullptr;
    }
    void* const memory = std::realloc(original, new_size);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void Json_memory::Free(void* pointer) {
    std::free(pointer);
}

} // namespace quarnel
