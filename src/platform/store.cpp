#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using State = Store::Contents::State;

constexpr int compression_level = 1;

/// Far beyond any real game. It keeps a damaged file from claiming all the memory there is.
constexpr std::size_t most_bytes = std::size_t{1} << 30;

std::error_code last_error() {
    return {errno, std::generic_category()};
}

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (is_open())
            ::close(fd_);
    }

    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_;
};

std::error_code read_file(const fs::path& path, std::string& bytes) {
    // Without O_NONBLOCK, a pipe in the file's place would hang the start.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.is_open() || ::fstat(file.fd(), &status) != 0)
        return last_error();
    if (static_cast<std::size_t>(status.st_size) > most_bytes)
        return std::make_error_code(std::errc::file_too_large);

    bytes.resize(status.st_size);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += count;
        else if (count == 0)
            bytes.resize(done);
        else if (errno != EINTR)
            return last_error();
    }
    return {};
}

std::error_code write_to_disk(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.is_open())
        return last_error();
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.fd(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            return last_error();
    }
    return ::fsync(file.fd()) == 0 ? std::error_code() : last_error();
}

/// Renames a file, and waits until its new name is on the disk.
std::error_code rename_durably(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return last_error();
    // Some file systems cannot sync a folder, and say so with EINVAL.
    const Descriptor folder(to.parent_path(), O_RDONLY | O_DIRECTORY);
    const bool synced = folder.is_open() && (::fsync(folder.fd()) == 0 || errno == EINVAL);
    return synced ? std::error_code() : last_error();
}

Store::Contents damaged(std::string damage) {
    return {.state = State::damaged, .damage = std::move(damage)};
}

/// Streams the frame out, since the size in its header may be missing or false.
Store::Contents unpack(std::string_view packed) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    std::string text;
    std::string chunk(ZSTD_DStreamOutSize(), '\0');
    for (std::size_t to_come = 1; to_come != 0;) {
        ZSTD_outBuffer out{chunk.data(), chunk.size(), 0};
        to_come = ZSTD_decompressStream(context.get(), &out, &in);
        if (ZSTD_isError(to_come))
            return damaged(ZSTD_getErrorName(to_come));
        if (to_come != 0 && in.pos == in.size && out.pos < out.size)
            return damaged("the file is cut short");
        if (text.size() + out.pos > most_bytes)
            return damaged("the text is too long");
        text.append(chunk, 0, out.pos);
    }
    if (in.pos != in.size)
        return damaged("something follows the end of the text");
    return {.state = State::sound, .text = std::move(text)};
}

} // namespace

/// What a store keeps for as long as it lives.
struct Store::Resources {
    explicit Resources(const fs::path& folder) : lock(folder, O_RDONLY | O_DIRECTORY) {
        ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, compression_level);
        ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    }

    /// The frame of a text, valid until the next call; empty if zstd ran out of memory.
    std::string_view pack(std::string_view text) {
        packed.resize(std::max(packed.size(), ZSTD_compressBound(text.size())));
        const std::size_t size =
            ZSTD_compress2(packer.get(), packed.data(), packed.size(), text.data(), text.size());
        return {packed.data(), ZSTD_isError(size) ? 0 : size};
    }

    /// The folder itself is locked: that works where nothing can be written, and ends with the process.
    Descriptor lock;
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer{ZSTD_createCCtx(), ZSTD_freeCCtx};
    std::string packed;
};

Store::Store(fs::path folder) : folder_(std::move(folder)) {
    // A folder that cannot be made shows when the first commit fails.
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    resources_ = std::make_unique<Resources>(folder_);
    in_use_elsewhere_ = ::flock(resources_->lock.fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

Store::~Store() = default;

fs::path Store::path(Copy copy) const {
    return folder_ / (copy == Copy::current ? "quarnel.json.zst" : "quarnel.backup.json.zst");
}

Store::Contents Store::read(Copy copy) const {
    std::string packed;
    const std::error_code error = read_file(path(copy), packed);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return {};
    return error ? damaged(error.message()) : unpack(packed);
}

std::error_code Store::commit(std::string_view text, Copy copy) {
    if (in_use_elsewhere_)
        return std::make_error_code(std::errc::device_or_resource_busy);
    const std::string_view packed = resources_->pack(text);
    if (packed.empty())
        return std::make_error_code(std::errc::not_enough_memory);

    const fs::path temporary = path(copy) += ".tmp";
    std::error_code error = write_to_disk(temporary, packed);
    if (!error)
        error = rename_durably(temporary, path(copy));
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

std::optional<fs::path> Store::set_aside(Copy copy) {
    if (in_use_elsewhere_)
        return std::nullopt;
    fs::path aside;
    std::error_code ignored;
    for (int number = 1; aside.empty() || fs::exists(aside, ignored); ++number)
        aside = path(copy) += fmt::format(".damaged-{}", number);
    if (rename_durably(path(copy), aside))
        return std::nullopt;
    return aside;
}

} // namespace quarnel
