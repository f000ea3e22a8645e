#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fmt/core.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <zstd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using State = Store::Contents::State;

constexpr int compression_level = 1;

constexpr std::size_t most_bytes = Store::most_bytes;

[[noreturn]] void fail(const fs::path& path, int error = errno) {
    throw Store_error(path, Store_error::Reason::system, std::generic_category().message(error));
}

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (fd_ < 0)
            fail(path);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }

    int fd() const { return fd_; }

private:
    int fd_;
};

/// Nothing if there is no such file.
std::optional<struct stat> status_of(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        return status;
    if (errno != ENOENT && errno != ENOTDIR)
        fail(path);
    return std::nullopt;
}

bool is_same_file(const Descriptor& open, const fs::path& path) {
    const auto named = status_of(path);
    struct stat held {};
    if (::fstat(open.fd(), &held) != 0)
        fail(path);
    return named && named->st_dev == held.st_dev && named->st_ino == held.st_ino;
}

/// Nothing if there is no such file. One of more than `most_bytes` is cut short.
std::optional<std::string> read_file(const fs::path& path) {
    const auto status = status_of(path);
    if (!status)
        return std::nullopt;
    if (S_ISDIR(status->st_mode))
        fail(path, EISDIR);
    // Without O_NONBLOCK, a pipe in the file's place would hang the start.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);

    std::string bytes(std::min<std::size_t>(status->st_size, most_bytes), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += count;
        else if (count == 0)
            bytes.resize(done);
        else if (errno != EINTR)
            fail(path);
    }
    return bytes;
}

/// Writes a new file. Whatever stood at its name goes first, so that nothing is written through a link or
/// into a pipe left there; the folder's lock keeps other copies of the game from putting one back meanwhile.
void write_anew(const fs::path& path, std::string_view bytes) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.fd(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            fail(path);
    }
    if (::fsync(file.fd()) != 0)
        fail(path);
}

/// Makes a folder and those missing above it, each for the user alone.
void make_folder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return;
    if (errno != ENOENT || folder.parent_path() == folder)
        fail(folder);
    make_folder(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        fail(folder);
}

/// Renames a file, and waits until its new name is on the disk.
void rename_durably(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        fail(to);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    const Descriptor folder(to.parent_path(), O_RDONLY | O_DIRECTORY);
    if (::fsync(folder.fd()) != 0 && errno != EINVAL)
        fail(to);
}

std::size_t fingerprint_of(std::string_view packed) {
    return std::hash<std::string_view>{}(packed);
}

using Damage = Store::Contents::Damage;

Store::Contents damaged(Damage damage, std::string detail = {}) {
    return {.state = State::damaged, .damage = damage, .detail = std::move(detail)};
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
            return damaged(Damage::unpacking, ZSTD_getErrorName(to_come));
        if (to_come != 0 && in.pos == in.size && out.pos < out.size)
            return damaged(Damage::cut_short);
        if (text.size() + out.pos > most_bytes)
            return damaged(Damage::too_long);
        text.append(chunk, 0, out.pos);
    }
    if (in.pos != in.size)
        return damaged(Damage::trailing_bytes);
    return {.state = State::sound, .text = std::move(text), .fingerprint = fingerprint_of(packed)};
}

} // namespace

Store_error::Store_error(fs::path path, Reason reason, std::string system_text)
    : std::runtime_error(fmt::format(
          "{}: {}", path.string(),
          reason == Reason::system ? system_text : store_error_names.at(static_cast<int>(reason)))),
      path(std::move(path)), reason(reason), system_text(std::move(system_text)) {}

/// What a store keeps for as long as it lives.
struct Store::Resources {
    Resources() {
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
    std::optional<Descriptor> lock;
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer{ZSTD_createCCtx(), ZSTD_freeCCtx};
    std::string packed;
};

Store::Store(fs::path folder) : folder_(std::move(folder)), resources_(std::make_unique<Resources>()) {
    // A limit on the size of files would otherwise end the process at its first save, and leave the temporary
    // file behind. Ignored, it makes the write fail as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        claim();
    } catch (const Store_error&) {
        // The first save tries again, and says what is wrong.
    }
}

Store::~Store() = default;

void Store::claim() {
    std::optional<Descriptor>& lock = resources_->lock;
    if (!lock || !is_same_file(*lock, folder_)) {
        make_folder(folder_);
        lock.emplace(folder_, O_RDONLY | O_DIRECTORY);
    }
    // Where the file system has no locks, the game does without.
    in_use_elsewhere_ = ::flock(lock->fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (in_use_elsewhere_)
        throw Store_error(folder_, Store_error::Reason::in_use_elsewhere);
}

fs::path Store::path(Copy copy) const {
    return folder_ / (copy == Copy::current ? "quarnel.json.zst" : "quarnel.backup.json.zst");
}

Store::Contents Store::read(Copy copy) const {
    const auto packed = read_file(path(copy));
    return packed ? unpack(*packed) : Contents{};
}

bool Store::is_own(Copy copy) const {
    const auto packed = read_file(path(copy));
    return packed && std::find(own_.rbegin(), own_.rend(), fingerprint_of(*packed)) != own_.rend();
}

void Store::commit(std::string_view text, Copy copy) {
    claim();
    const std::string_view packed = resources_->pack(text);
    if (packed.empty())
        fail(path(copy), ENOMEM);
    // Already now, since a commit can still fail once its file is in place.
    own_.push_back(fingerprint_of(packed));

    const fs::path temporary = path(copy) += ".tmp";
    try {
        write_anew(temporary, packed);
        rename_durably(temporary, path(copy));
    } catch (const Store_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

fs::path Store::set_aside(Copy copy) {
    claim();
    fs::path aside;
    for (int number = 1; aside.empty() || status_of(aside); ++number)
        aside = path(copy) += fmt::format(".damaged-{}", number);
    rename_durably(path(copy), aside);
    return aside;
}

} // namespace quarnel
