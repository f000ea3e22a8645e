#include "model/json_document.h"

#include <cstdlib>
#include <cstring>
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

namespace {

constexpr std::size_t chunk_size = 4 * Json_pool::own_block_from;

/// Ahead of a block of its own: where the pool keeps it, so that it is found again once it moves. Its size
/// keeps what follows aligned as the system's memory is.
struct alignas(std::max_align_t) Own_heading {
    std::size_t at;
};

/// The blocks cut from a chunk hold values, their members and texts.
std::size_t aligned(std::size_t size) {
    constexpr std::size_t alignment = alignof(Json_value);
    return (size + alignment - 1) & ~(alignment - 1);
}

} // namespace

Json_pool::~Json_pool() {
    for (void* const block : blocks_)
        std::free(block);
}

void* Json_pool::Malloc(std::size_t size) {
    if (size == 0)
        return nullptr;
    if (size >= own_block_from)
        return own_block(size);
    size = aligned(size);
    if (static_cast<std::size_t>(end_ - free_) < size) {
        free_ = static_cast<char*>(add_block(chunk_size));
        end_ = free_ + chunk_size;
    }
    latest_ = free_;
    free_ += size;
    return latest_;
}

void* Json_pool::Realloc(void* original, std::size_t old_size, std::size_t new_size) {
    if (original == nullptr)
        return Malloc(new_size);
    if (new_size <= old_size)
        return original;
    if (old_size >= own_block_from) {
        Own_heading* const heading = static_cast<Own_heading*>(original) - 1;
        const std::size_t at = heading->at;
        void* const moved =
            Json_memory::Realloc(heading, sizeof(Own_heading) + old_size, sizeof(Own_heading) + new_size);
        blocks_[at] = moved;
        return static_cast<Own_heading*>(moved) + 1;
    }
    if (original == latest_ && new_size < own_block_from &&
        aligned(new_size) <= static_cast<std::size_t>(end_ - latest_)) {
        free_ = latest_ + aligned(new_size);
        return original;
    }
    void* const moved = Malloc(new_size);
    std::memcpy(moved, original, old_size);
    return moved;
}

void Json_pool::shorten_latest(void* block, std::size_t size) {
    if (block != nullptr && block == latest_)
        free_ = latest_ + aligned(size);
}

void Json_pool::clear() {
    char* const chunk = end_ != nullptr ? end_ - chunk_size : nullptr;
    for (void* const block : blocks_)
        if (block != chunk)
            std::free(block);
    // The list keeps its room, so that no memory is asked for here.
    blocks_.clear();
    if (chunk != nullptr)
        blocks_.push_back(chunk);
    latest_ = nullptr;
    free_ = chunk;
}

char* Json_pool::own_block(std::size_t size) {
    void* const block = add_block(sizeof(Own_heading) + size);
    return reinterpret_cast<char*>(new (block) Own_heading{blocks_.size() - 1} + 1);
}

void* Json_pool::add_block(std::size_t size) {
    // Its place first, so that memory which runs out leaves nothing unfreed.
    blocks_.push_back(nullptr);
    blocks_.back() = Json_memory::Malloc(size);
    return blocks_.back();
}

Json_value Packed_numbers::value(const int* numbers, std::size_t bytes) {
    const char* const text = numbers != nullptr ? reinterpret_cast<const char*>(numbers) : "";
    return Json_value(rapidjson::StringRef(text, static_cast<rapidjson::SizeType>(bytes)));
}

} // namespace quarnel
