#pragma once

#include "model/data.h"
#include "model/world.h"
#include "platform/store.h"

#include <optional>
#include <span>
#include <string>

namespace quarnel {

/// The player's one saved game.
class Saved_game {
public:
    /// Checks the store. A damaged one is set aside, and the backup or else a new game takes its place.
    explicit Saved_game(Store& store);

    /// What the player must be told if the store was damaged.
    const std::optional<std::string>& notice() const { return notice_; }

    /// Whether there is a game to continue: one found at the start, or one saved since.
    bool exists() const { return !json_.empty(); }

    /// The language that the store held at the start, with or without a game.
    std::optional<Language> which_lang() const { return which_lang_; }

    /// Loads the game, if one exists, over the new-game defaults. The language and the catalogues stay as
    /// they are.
    void Load_game(World& world) const;

    /// Saves the world together with the rewards whose notices are still `waiting`.
    /// A failure leaves the last save whole and is said once on stderr; the next save tries again.
    void Save_game(const World& world, std::span<const Reward> waiting = {});

private:
    Load_result adopt(Store::Contents contents);
    void recover(const std::string& damage);
    std::optional<std::filesystem::path> set_aside();
    void commit();

    Store& store_;
    std::string json_; ///< the latest saved form
    std::optional<Language> which_lang_;
    std::optional<std::string> notice_;
    bool must_set_aside_ = false; ///< the store still holds a file that must not be overwritten
    bool failure_said_ = false;
};

} // namespace quarnel
