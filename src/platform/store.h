#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

class Ending_at_once;

/// Why a file of the store, or its folder, cannot be read or written.
struct Store_error : std::runtime_error {
    enum class Cause {
        system,             ///< the operating system refused, as `error_number` says
        in_use_elsewhere,   ///< another running copy of the game holds the folder
        holds_another_game, ///< the file holds a game that this one must not replace
        too_large_to_save,  ///< the text is beyond the store's cap, and could not be read back
    };

    Store_error(std::filesystem::path path, Cause cause, int error_number = 0);

    std::filesystem::path path;
    Cause cause;
    int error_number; ///< the `errno` of a `Cause::system`
};

/// The file that holds the saved game: one text in one checksummed zstd frame, with a backup beside it.
/// Whatever the disk refuses is thrown as a `Store_error`.
class Store {
public:
    enum class Copy { current, backup };

    struct Contents {
        enum class State { sound, missing, damaged };

        /// What is wrong with a damaged file.
        enum class Damage {
            cut_short,
            too_long,
            trailing_bytes,
            bad_frame, ///< not a sound zstd frame
        };

        State state = State::missing;
        std::string text; ///< of a damaged one, what could be unpacked, up to the cap
        Damage damage{};
        std::size_t fingerprint = 0; ///< of a sound one
    };

    /// The most text that a store holds, and so what a start may claim for it, whatever the file holds. It
    /// leaves room for 500 floors with 1,000 adventurers who have mapped them all (some 110 MB), twenty times
    /// the text of a game of 100 floors and 500 adventurers.
    static constexpr std::size_t usual_cap = std::size_t{128} << 20;

    /// Claims the folder if it can. No text of more than `cap` bytes is read or committed.
    explicit Store(std::filesystem::path folder, std::size_t cap = usual_cap);
    ~Store();

    /// Makes the folder if it is not there, and holds it against other copies of the game until destroyed.
    /// Every change begins with this, as the folder may have gone or been replaced since the last.
    void claim();
    /// Whether another running copy of the game held the folder at the last claim.
    bool in_use_elsewhere() const { return in_use_elsewhere_; }

    std::filesystem::path path(Copy copy = Copy::current) const;

    /// A text beyond the cap is damaged, and only as much of it is unpacked as the cap holds. A lack of
    /// memory to unpack it is no fault of the file's, and is thrown as ENOMEM.
    Contents read(Copy copy = Copy::current) const;
    /// Whether the start of a text tells all that is wanted of it.
    using Enough = std::function<bool(std::string_view start)>;
    /// The start of the text, unpacked no further than `enough` needs, which is asked each time the text has
    /// doubled: all of it, if that never suffices, or what could be unpacked of a damaged file.
    std::string read_start(Copy copy, const Enough& enough) const;

    /// Whether the file is, byte for byte, one that this store has committed or adopted.
    bool is_own(Copy copy) const;
    void adopt(const Contents& contents) { own_.push_back(contents.fingerprint); }

    /// Replaces the file atomically: whenever the process or the machine stops, it holds the old text or the
    /// new. A text beyond the cap is refused, since it could not be read back.
    void commit(std::string_view text, Copy copy = Copy::current);

    /// Renames the file to a name not yet taken, and returns that name.
    std::filesystem::path set_aside(Copy copy = Copy::current);

    /// From now until the first change that the store makes to its folder, or `end_reading`, a request to end
    /// ends the process at once (`Ending_at_once`): a start that has only read has nothing to save.
    void begin_reading();
    void end_reading();

private:
    struct Resources;

    std::filesystem::path folder_;
    std::size_t cap_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Ending_at_once> reading_;
    std::vector<std::size_t> own_; ///< fingerprints
    bool in_use_elsewhere_ = false;
};

} // namespace quarnel
