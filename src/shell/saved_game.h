#pragma once

#include "model/data.h"
#include "model/world.h"
#include "platform/store.h"

#include <optional>
#include <span>
#include <string>

namespace quarnel {

/// The player's one saved game. It keeps one rule:
///
///     A game on disk is never replaced by an unrelated one, except by the player's own restart.
///
/// The game on disk is the store's if that loads, and otherwise the backup's. A start continues it, and
/// nothing is written but through `commit`, which replaces only the saves of the game being played. A restart
/// is the exception merely in that it goes on saving over them.
class Saved_game {
public:
    /// Finds the game on disk, and has the store and the backup both hold it if it can.
    explicit Saved_game(Store& store);

    /// What the player must be told of the start, unless it was an ordinary one.
    const std::optional<std::string>& notice() const { return notice_; }
    /// Whether a read error hid the game on disk. Nothing has been touched, and play must not begin.
    bool unreadable() const { return unreadable_; }

    /// Whether there is a game to continue: one found at the start, or one saved since.
    bool exists() const { return !json_.empty(); }

    /// The language that the store held at the start, with or without a game; failing that, the backup's.
    std::optional<Language> which_lang() const { return which_lang_; }

    /// Loads the game, if one exists, over the new-game defaults. The language and the catalogues stay as
    /// they are.
    void Load_game(World& world) const;

    /// Saves the world together with the rewards whose notices are still `waiting`. A failure leaves the last
    /// save whole, and the next save tries again. Of the first, it returns what the player must be told.
    std::optional<std::string> Save_game(const World& world, std::span<const Reward> waiting = {});

private:
    struct File;

    File examine(Store::Copy copy) const;
    void find_game();
    void continue_from(File file);
    void refresh_backup();
    void recover(const std::string& trouble);
    void commit(Store::Copy copy);
    void make_way(Store::Copy copy);

    Store& store_;
    std::string json_; ///< the latest saved form
    std::optional<Language> which_lang_;
    std::optional<std::string> notice_;
    std::string kept_; ///< a line for each file that has been set aside
    bool unreadable_ = false;
    bool failure_said_ = false;
};

} // namespace quarnel
