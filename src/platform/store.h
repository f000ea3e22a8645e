#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

/// Why a file of the store, or its folder, cannot be read or written.
struct Store_error : std::runtime_error {
    Store_error(const std::filesystem::path& path, const std::string& reason)
        : std::runtime_error(path.string() + ": " + reason) {}
};

/// The file that holds the saved game: one text in one checksummed zstd frame, with a backup beside it.
/// Whatever the disk refuses is thrown as a `Store_error`.
class Store {
public:
    enum class Copy { current, backup };

    struct Contents {
        enum class State { sound, missing, damaged };

        State state = State::missing;
        std::string text;
        std::string damage;          ///< what is wrong with a damaged file
        std::size_t fingerprint = 0; ///< of a sound one
    };

    /// Claims the folder if it can.
    explicit Store(std::filesystem::path folder);
    ~Store();

    /// Makes the folder if it is not there, and holds it against other copies of the game until destroyed.
    /// Every change begins with this, as the folder may have gone or been replaced since the last.
    void claim();
    /// Whether another running copy of the game held the folder at the last claim.
    bool in_use_elsewhere() const { return in_use_elsewhere_; }

    std::filesystem::path path(Copy copy = Copy::current) const;

    Contents read(Copy copy = Copy::current) const;

    /// Whether the file is, byte for byte, one that this store has committed or adopted.
    bool is_own(Copy copy) const;
    void adopt(const Contents& contents) { own_.push_back(contents.fingerprint); }

    /// Replaces the file atomically: whenever the process or the machine stops, it holds the old text or the
    /// new.
    void commit(std::string_view text, Copy copy = Copy::current);

    /// Renames the file to a name not yet taken, and returns that name.
    std::filesystem::path set_aside(Copy copy = Copy::current);

private:
    struct Resources;

    std::filesystem::path folder_;
    std::unique_ptr<Resources> resources_;
    std::vector<std::size_t> own_; ///< fingerprints
    bool in_use_elsewhere_ = false;
};

} // namespace quarnel
