#include "platform/store.h"

#include "platform/process_signals.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <zstd.h>
#include <zstd_errors.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using State = Store::Contents::State;

constexpr int compression_level = 1;

/// For logs: the shell says it in the player's language.
std::string account_of(Store_error::Cause cause, int error_number) {
    switch (cause) {
    case Store_error::Cause::system: return std::generic_category().message(error_number);
    case Store_error::Cause::in_use_elsewhere: return "in use by another copy of the game";
    case Store_error::Cause::holds_another_game: return "holds another game";
    case Store_error::Cause::too_large_to_save: return "too large to save";
    }
    return {};
}

[[noreturn]] void fail(const fs::path& path, int error = errno) {
    throw Store_error(path, Store_error::Cause::system, error);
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

/// The pieces in which a file is read, and its fingerprint taken.
constexpr std::size_t piece_size = std::size_t{1} << 20;

std::size_t fingerprint_of(std::size_t fingerprint, std::string_view piece) {
    return fingerprint * 31 + std::hash<std::string_view>{}(piece);
}

/// A file, read piece by piece, so that its length costs no memory.
class Packed_file {
public:
    /// Nothing if there is no such file.
    static std::optional<Packed_file> open(const fs::path& path) {
        const auto status = status_of(path);
        if (!status)
            return std::nullopt;
        if (S_ISDIR(status->st_mode))
            fail(path, EISDIR);
        return std::optional<Packed_file>(std::in_place, path, status->st_size);
    }

    // Without O_NONBLOCK, a pipe in the file's place would hang the start.
    Packed_file(const fs::path& path, std::size_t size)
        : path_(path), file_(path, O_RDONLY | O_NONBLOCK), size_(size) {}

    const fs::path& path() const { return path_; }
    /// As the file's status gave it when it was opened.
    std::size_t size() const { return size_; }

    /// The next piece, valid until the next call; empty at the end of the file.
    std::string_view next() {
        piece_.resize(piece_size);
        std::size_t done = 0;
        while (done < piece_.size()) {
            const ssize_t count = ::read(file_.fd(), piece_.data() + done, piece_.size() - done);
            if (count > 0)
                done += count;
            else if (count == 0)
                break;
            else if (errno != EINTR)
                fail(path_);
        }
        piece_.resize(done);
        if (done > 0)
            fingerprint_ = fingerprint_of(fingerprint_, piece_);
        return piece_;
    }

    /// Of all the pieces read so far.
    std::size_t fingerprint() const { return fingerprint_; }

private:
    fs::path path_;
    Descriptor file_;
    std::size_t size_;
    std::string piece_;
    std::size_t fingerprint_ = 0;
};

/// Writes a new file of the pieces that `next` gives, up to an empty one. Whatever stood at its name goes
/// first, so that nothing is written through a link or into a pipe left there; the folder's lock keeps other
/// copies of the game from putting one back meanwhile.
void write_anew(const fs::path& path, const std::function<std::string_view()>& next) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    for (std::string_view bytes = next(); !bytes.empty(); bytes = next()) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(file.fd(), bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                fail(path);
        }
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

using Damage = Store::Contents::Damage;

Store::Contents damaged(Damage damage) {
    return {.state = State::damaged, .damage = damage};
}

/// What zstd's failure says of the file: all but a lack of memory come of a frame that is not sound. That one
/// is the machine's, and leaves the file as it is for a start with more.
Store::Contents unpacking_failed(std::size_t error, const fs::path& path) {
    if (ZSTD_getErrorCode(error) == ZSTD_error_memory_allocation)
        fail(path, ENOMEM);
    return damaged(Damage::bad_frame);
}

/// Moves the text to a buffer of exactly that capacity.
void grow(std::string& text, std::size_t capacity) {
    std::string larger;
    larger.reserve(capacity);
    larger.append(text);
    text.swap(larger);
}

/// The capacity for more text than `text` can hold: twice as much up to half the cap, and then all that can
/// come, so that no more than half the cap is ever held twice.
std::size_t larger_capacity(const std::string& text, std::size_t cap) {
    constexpr std::size_t least = std::size_t{1} << 16;
    return text.size() >= cap / 2 ? cap + 1 : std::min(std::max(2 * text.size(), least), cap / 2);
}

/// Streams the frame out, since the size in its header may be missing or false, no further than a byte past
/// the cap, and from no more of the file than a text at the cap packs to: whatever a file holds, reading it
/// claims no more memory and time than a text at the cap. Even of a damaged file, what came out is kept as
/// far as the cap, since it may say who wrote the file. `enough` may stop it sooner.
///
/// zstd is given no more of the file at a time than it asks for, a block or the checksum, so that a failure
/// loses at most the block that it is found in: zstd gives none of what a failing call unpacked.
Store::Contents unpack(Packed_file& packed, std::size_t cap, const Store::Enough& enough) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context)
        fail(packed.path(), ENOMEM);
    const std::size_t most_packed = ZSTD_compressBound(cap);
    std::string_view piece = packed.next();
    std::string text;
    // A frame that gives its size is most often as long, and then its text is unpacked into one buffer. The
    // byte more lets the checksum be read without growing it.
    if (const auto size = ZSTD_getFrameContentSize(piece.data(), piece.size()); size <= cap)
        text.reserve(size + 1);
    const auto ended = [&](Store::Contents contents) {
        contents.text = std::move(text);
        return contents;
    };
    std::size_t looked_at = std::size_t{1} << 16;
    std::size_t packed_read = 0;
    for (std::size_t to_come = ZSTD_initDStream(context.get()); to_come != 0;) {
        if (piece.empty())
            piece = packed.next();
        ZSTD_inBuffer in{piece.data(), std::min(piece.size(), to_come), 0};
        const std::size_t length = text.size();
        if (length == text.capacity())
            grow(text, larger_capacity(text, cap));
        text.resize(std::min(text.capacity(), length + ZSTD_DStreamOutSize()));
        ZSTD_outBuffer out{text.data() + length, text.size() - length, 0};
        to_come = ZSTD_decompressStream(context.get(), &out, &in);
        text.resize(length + out.pos);
        piece.remove_prefix(in.pos);
        packed_read += in.pos;
        if (ZSTD_isError(to_come))
            return ended(unpacking_failed(to_come, packed.path()));
        if (text.size() > cap) {
            text.resize(cap);
            return ended(damaged(Damage::too_long));
        }
        // Only a call that can neither read nor write shows that the frame stops before its end.
        if (to_come != 0 && in.size == 0 && out.pos == 0)
            return ended(damaged(Damage::cut_short));
        // No text of the cap packs so long, in a frame of the game's or of any other.
        if (to_come != 0 && packed_read >= most_packed)
            return ended(damaged(Damage::bad_frame));
        if (enough && text.size() >= looked_at) {
            if (enough(text))
                return ended({.state = State::sound});
            looked_at = 2 * text.size();
        }
    }
    if (!piece.empty() || !packed.next().empty())
        return ended(damaged(Damage::trailing_bytes));
    return {.state = State::sound, .text = std::move(text), .fingerprint = packed.fingerprint()};
}

} // namespace

Store_error::Store_error(fs::path path, Cause cause, int error_number)
    : std::runtime_error(fmt::format("{}: {}", path.string(), account_of(cause, error_number))),
      path(std::move(path)), cause(cause), error_number(error_number) {}

/// What a store keeps for as long as it lives.
struct Store::Resources {
    Resources() {
        ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, compression_level);
        ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    }

    /// Begins the frame of a text, which `next_piece` then gives a piece at a time, so that a long text
    /// claims no memory for its frame. The text must stay as it is until the last piece.
    void start_packing(std::string_view text) {
        ZSTD_CCtx_reset(packer.get(), ZSTD_reset_session_only);
        ZSTD_CCtx_setPledgedSrcSize(packer.get(), text.size());
        unpacked = {text.data(), text.size(), 0};
        packed_all = false;
    }

    /// The pieces are of the size in which a file is read, so that their fingerprint is the file's. Empty
    /// after the last; nothing at all if zstd runs out of memory.
    std::optional<std::string_view> next_piece() {
        ZSTD_outBuffer out{piece.data(), piece.size(), 0};
        while (!packed_all && out.pos < out.size) {
            const std::size_t to_come = ZSTD_compressStream2(packer.get(), &out, &unpacked, ZSTD_e_end);
            if (ZSTD_isError(to_come))
                return std::nullopt;
            packed_all = to_come == 0;
        }
        return std::string_view(piece.data(), out.pos);
    }

    /// The folder itself is locked: that works where nothing can be written, and ends with the process.
    std::optional<Descriptor> lock;
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer{ZSTD_createCCtx(), ZSTD_freeCCtx};
    std::string piece = std::string(piece_size, '\0');
    ZSTD_inBuffer unpacked{};
    bool packed_all = true;
};

Store::Store(fs::path folder, std::size_t cap)
    : folder_(std::move(folder)), cap_(cap), resources_(std::make_unique<Resources>()) {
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
        end_reading();
        make_folder(folder_);
        lock.emplace(folder_, O_RDONLY | O_DIRECTORY);
    }
    // Where the file system has no locks, the game does without.
    in_use_elsewhere_ = ::flock(lock->fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (in_use_elsewhere_)
        throw Store_error(folder_, Store_error::Cause::in_use_elsewhere);
}

fs::path Store::path(Copy copy) const {
    return folder_ / (copy == Copy::current ? "quarnel.json.zst" : "quarnel.backup.json.zst");
}

Store::Contents Store::read(Copy copy) const {
    auto packed = Packed_file::open(path(copy));
    return packed ? unpack(*packed, cap_, nullptr) : Contents{};
}

std::string Store::read_start(Copy copy, const Enough& enough) const {
    auto packed = Packed_file::open(path(copy));
    return packed ? unpack(*packed, cap_, enough).text : std::string();
}

void Store::begin_reading() {
    if (!reading_)
        reading_ = std::make_unique<Ending_at_once>();
}

void Store::end_reading() {
    reading_.reset();
}

bool Store::is_own(Copy copy) const {
    // No commit packs to more than that.
    auto packed = Packed_file::open(path(copy));
    if (!packed || packed->size() > ZSTD_compressBound(cap_))
        return false;
    while (!packed->next().empty()) {
    }
    return std::find(own_.rbegin(), own_.rend(), packed->fingerprint()) != own_.rend();
}

void Store::commit(std::string_view text, Copy copy) {
    if (text.size() > cap_)
        throw Store_error(path(copy), Store_error::Cause::too_large_to_save);
    claim();
    const fs::path temporary = path(copy) += ".tmp";
    end_reading();
    try {
        std::size_t fingerprint = 0;
        resources_->start_packing(text);
        write_anew(temporary, [&] {
            const auto piece = resources_->next_piece();
            if (!piece)
                fail(path(copy), ENOMEM);
            if (!piece->empty())
                fingerprint = fingerprint_of(fingerprint, *piece);
            return *piece;
        });
        // Already now, since a commit can still fail once its file is in place.
        own_.push_back(fingerprint);
        rename_durably(temporary, path(copy));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

fs::path Store::set_aside(Copy copy) {
    claim();
    fs::path aside;
    for (int number = 1; aside.empty() || status_of(aside); ++number)
        aside = path(copy) += fmt::format(".damaged-{}", number);
    end_reading();
    rename_durably(path(copy), aside);
    return aside;
}

} // namespace quarnel
