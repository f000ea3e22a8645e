/*
 * Decodes the compiled-in pictures once, in the constructor, and reads files from the data folder
 * later, when `deliver` runs the queued requests. Each request is a handler held weakly, so
 * dropping its `Subscription` before then cancels it and `done` isn't called. Failures reach the
 * caller as an empty result, and for pictures also as a refusal number that tells a lack of memory
 * or a machine error from a missing or damaged file.
 */
#include "platform/loader.h"

#include "platform/embedded.h"

#include <pugixml.hpp>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace quarnel {
namespace {

/// A file that isn't there is missing; any other error is the machine's.
int refusal_of(int error_number) {
    return error_number == ENOENT ? 0 : error_number;
}

} // namespace

std::optional<String_table> string_table_of(std::string_view xliff) {
    pugi::xml_document document;
    if (!document.load_buffer(xliff.data(), xliff.size()) || !document.child("xliff"))
        return std::nullopt;
    // A document without the file or body element gives null nodes to walk, so its table is empty
    // rather than `nullopt`.
    String_table table;
    for (const pugi::xml_node unit :
         document.child("xliff").child("file").child("body").children("trans-unit"))
        table[unit.attribute("resname").value()] = unit.child_value("source");
    return table;
}

Loader::Loader(std::filesystem::path data_folder, Decoder decode)
    : data_folder_(std::move(data_folder)), decode_(decode) {
    for (const Embedded_file& file : embedded_files()) {
        if (!file.picture)
            continue;
        try {
            if (Picture picture = decode_(file.bytes, std::string(file.symbol))) {
                embedded_.emplace(file.symbol, std::move(picture));
                continue;
            }
            // The refusal stays 0, which marks the picture as damaged.
            fault_ = Load_fault{.file = std::string(file.symbol)};
        } catch (const std::bad_alloc&) {
            fault_ = Load_fault{.file = std::string(file.symbol), .refusal = ENOMEM};
        }
        // The game can't start, and saying so may need the memory.
        embedded_.clear();
        return;
    }
}

Subscription Loader::load_picture(std::string path, std::function<void(Picture, int refusal)> done) {
    return enqueue([this, path = std::move(path), done = std::move(done)] {
        File file = read(path);
        Picture picture;
        if (file.bytes) {
            try {
                // The decoder gets the bare name: "board_1" for "pic/board_1.png".
                picture = decode_(*file.bytes, std::filesystem::path(path).stem().string());
            } catch (const std::bad_alloc&) {
                file.refusal = ENOMEM;
            }
        }
        done(std::move(picture), file.refusal);
    });
}

Subscription Loader::load_text(std::string path, std::function<void(std::optional<std::string>)> done) {
    return enqueue([this, path = std::move(path), done = std::move(done)] { done(read(path).bytes); });
}

Subscription Loader::load_string_table(std::string path,
                                       std::function<void(std::optional<String_table>)> done) {
    return load_text(std::move(path), [done = std::move(done)](const std::optional<std::string>& file) {
        done(file ? string_table_of(*file) : std::nullopt);
    });
}

Picture Loader::embedded_picture(std::string_view symbol) const {
    const auto found = embedded_.find(symbol);
    return found == embedded_.end() ? nullptr : found->second;
}

void Loader::deliver() {
    // The queue is emptied before any load runs, so a request made inside a `done` waits for the
    // next `deliver` and can't disturb this loop.
    for (const auto& load : std::exchange(pending_, {}))
        call_if_alive(load);
}

Subscription Loader::enqueue(Handler load) {
    auto pending = std::make_shared<Handler>(std::move(load));
    pending_.push_back(pending);
    return Subscription(std::move(pending));
}

Loader::File Loader::read(const std::string& path) const {
    try {
        // The "e" keeps the descriptor from being inherited by a program that is launched.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            std::fopen((data_folder_ / path).c_str(), "rbe"), std::fclose);
        if (!file)
            return {.refusal = refusal_of(errno)};
        std::string bytes;
        std::array<char, 1 << 16> chunk;
        // `fread` returns 0 both at the end and on an error, so `ferror` has to tell them apart;
        // otherwise a file cut short would pass for whole.
        while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
            bytes.append(chunk.data(), count);
        if (std::ferror(file.get()))
            return {.refusal = refusal_of(errno)};
        return {.bytes = std::move(bytes)};
    } catch (const std::bad_alloc&) {
        return {.refusal = ENOMEM};
    }
}

} // namespace quarnel
