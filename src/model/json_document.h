#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace quarnel {

/// Allocates as RapidJSON's own allocator does, but throws `std::bad_alloc` where that one gives null, which
/// RapidJSON would then write through.
struct Json_memory {
    static constexpr bool kNeedFree = true;

    static void* Malloc(std::size_t size);
    static void* Realloc(void* original, std::size_t old_size, std::size_t new_size);
    static void Free(void* pointer);
};

/// Where a parsed document keeps its values, all freed at once with it. Small blocks are cut from chunks, but
/// a block from a quarter of a chunk up has memory of its own, which grows where it lies or is moved by the
/// system without a copy: so a long list grows in place, its entries written once, and leaves no block
/// behind in a chunk. Memory that runs out throws `std::bad_alloc`.
class Json_pool {
public:
    static constexpr bool kNeedFree = false;
    static constexpr std::size_t own_block_from = 16 * 1024;

    Json_pool() = default;
    Json_pool(const Json_pool&) = delete;
    Json_pool& operator=(const Json_pool&) = delete;
    ~Json_pool();

    void* Malloc(std::size_t size);
    void* Realloc(void* original, std::size_t old_size, std::size_t new_size);
    static void Free(void* /*pointer*/) {}

    /// Takes back what `block`, if it was the latest cut, holds beyond its first `size` bytes.
    void shorten_latest(void* block, std::size_t size);

    /// Frees all that it holds, but keeps the chunk that it cuts from for what comes next.
    void clear();

private:
    char* own_block(std::size_t size);
    void* add_block(std::size_t size);

    std::vector<void*> blocks_; ///< the chunks and the blocks of their own
    char* latest_ = nullptr;    ///< the latest block cut from the chunk
    char* free_ = nullptr;      ///< what is left of the chunk
    char* end_ = nullptr;
};

using Json_value = rapidjson::GenericValue<rapidjson::UTF8<char>, Json_pool>;

/// A list of numbers as the document keeps it: the bytes of its `int`s, beside its placeholder, in a text
/// that the pool holds; 4 bytes for each number where a value takes 16. The parse keeps no text where a list
/// belongs, so such a text is a packed list.
struct Packed_numbers {
    static Json_value value(const int* numbers, std::size_t bytes);

    static bool holds(const Json_value& list) { return list.IsString(); }
    static std::size_t count(const Json_value& list) { return list.GetStringLength() / sizeof(int); }
    static int at(const Json_value& list, std::size_t index) {
        int number = 0;
        std::memcpy(&number, list.GetString() + index * sizeof(int), sizeof(int));
        return number;
    }
};

struct Shape;

/// A list of records whose length the save sets (see `Shape::read_apart`), as the document keeps it: where
/// its text lies, from its `[` to its `]`, and what a glance at that text tells. In its place the document
/// holds the number of its entry in `Json_document::apart_lists`, for the parse keeps no number where a list
/// belongs.
struct Apart_list {
    std::size_t from = 0; ///< in the save's text
    std::size_t bytes = 0;
    std::size_t entries = 0; ///< beside its placeholder, if the text is sound
    std::size_t room = 0;    ///< the entries that its text could hold, if each were one that the load reads
    const Shape* shape = nullptr;
    int depth = 0;     ///< how much deeper than the list itself a value skipped within it may nest
    std::string where; ///< the saved field that it is, as damage names it

    static bool holds(const Json_value& list) { return list.IsUint64(); }
};

/// What was parsed: the top record, and the memory of all that it holds.
struct Json_document {
    Json_pool pool;
    Json_value root;
    std::vector<Apart_list> apart_lists;

    const Apart_list& apart_list(const Json_value& list) const { return apart_lists.at(list.GetUint64()); }
};

} // namespace quarnel
