#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quarnel {

/// The file that holds the saved game: one text in one checksummed zstd frame, with a backup beside it.
class Store {
public:
    enum class Copy { current, backup };

    struct Contents {
        enum class State { sound, missing, damaged };

        State state = State::missing;
        std::string text;
        std::string damage; ///< what is wrong with a damaged file
    };

    /// Makes the folder if need be, and holds it against other copies of the game until destroyed.
    explicit Store(std::filesystem::path folder);
    ~Store();

    /// Whether another running copy of the game holds the folder. This store then changes nothing in it.
    bool in_use_elsewhere() const { return in_use_elsewhere_; }

    std::filesystem::path path(Copy copy = Copy::current) const;

    Contents read(Copy copy = Copy::current) const;

    /// Replaces the file atomically: whenever the process or the machine stops, it holds the old text or the
    /// new.
    [[nodiscard]] std::error_code commit(std::string_view text, Copy copy = Copy::current);

    /// Renames the file to a name not yet taken, and returns that name unless it failed.
    std::optional<std::filesystem::path> set_aside(Copy copy = Copy::current);

private:
    struct Resources;

    std::filesystem::path folder_;
    std::unique_ptr<Resources> resources_;
    bool in_use_elsewhere_ = false;
};

} // namespace quarnel
