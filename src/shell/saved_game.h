#pragma once

#include "model/data.h"
#include "model/world.h"
#include "platform/store.h"
#include "shell/save_notice.h"

#include <future>
#include <memory>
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
/// is the exception merely in that it goes on saving over them. A file that a later version of the game
/// wrote is never written over, renamed or set aside: it is another game as far as this one can tell.
class Saved_game {
public:
    /// Finds the game on disk, and has the store and the backup both hold it if it can. If another copy of
    /// the game holds the folder, it only reads. Until it has read all that it must, or begins to write, a
    /// request to end ends the process at once.
    explicit Saved_game(Store& store);
    /// A save under way writes into this one.
    Saved_game(const Saved_game&) = delete;
    Saved_game& operator=(const Saved_game&) = delete;

    /// What the player must be told of the start, unless it was an ordinary one.
    const std::optional<Save_notice>& notice() const { return notice_; }
    /// Whether play must not begin: the game on disk could not be read, is a later version's, or is in use.
    /// Nothing has been touched.
    bool refused() const { return notice_ && notice_->ends_game(); }

    /// Whether there is a game to continue: one found at the start, or one saved since.
    bool exists() const { return exists_; }

    /// The language that the store held at the start, with or without a game; failing that, the backup's.
    std::optional<Language> which_lang() const { return which_lang_; }

    /// Puts in `world` the game found at the start, if one was, as the start loaded it over the new-game
    /// defaults; the language and the catalogues stay as they are. It takes no memory of its own.
    void Load_game(World& world);

    /// Saves the world together with the rewards whose notices are still `waiting`. The world is copied at
    /// once, and its text and file are made on a thread of its own, so that a save holds up its frame only
    /// for the copy, whatever the game's size. One asked for while a save is under way is kept, in place of
    /// any kept before it, and the first frame to find that save ended begins it: the latest world is saved,
    /// and no frame waits. A failure, the copy's memory running out included, leaves the last save whole, and
    /// the next save tries again.
    void Save_game(const World& world, std::span<const Reward> waiting = {});
    /// Waits until the file of the save under way, and of the one kept for after it, is written. Of the
    /// first failure, it returns once what the player must be told.
    std::optional<Save_notice> finish_saving();
    /// The same without waiting: a failure is told once the file has been given up, and the save kept
    /// meanwhile then begins.
    std::optional<Save_notice> check_saving();

private:
    struct File;

    File examine(Store::Copy copy) const;
    void find_game();
    void refuse(Save_notice::Event event, const File& file);
    void continue_from(File file);
    void refresh_backup();
    void recover(const File& current, File backup);
    /// The file may be given as it has just been examined, so that a long one is not read again.
    void commit(Store::Copy copy, const File* examined = nullptr);
    void make_way(Store::Copy copy, const File* examined = nullptr);
    /// Notes that the file has been written anew, once.
    void written(Store::Copy copy);
    /// Refuses the start, in the language of the files if they still show one, naming what it has changed.
    void cannot_read(const Store_error& error);
    /// Keeps the first failure of a save to be told.
    void failed(const Store_error& error);
    Store_error out_of_memory() const;
    Load_result heading_alone(Store::Copy copy) const;
    void learn_language();
    /// Whether the thread of a save is still at work.
    bool under_way() const;
    /// Saves `request_` on a thread of its own, or without one in this frame.
    void begin_save();
    /// Waits for the save under way, keeps a failure to be told, and begins the save kept meanwhile.
    void end_save();
    /// Waits until no save is under way or kept.
    void settle();

    /// The world to save, and the rewards whose notices were waiting.
    struct Request {
        World world;
        std::vector<Reward> waiting;
    };

    Store& store_;
    bool exists_ = false;
    std::optional<Language> which_lang_;
    std::optional<Save_notice> notice_;
    std::optional<Save_notice> untold_; ///< a failed save, until it is told
    bool failure_said_ = false;
    /// The latest save asked for while another was under way, for when that ends. Only the game's thread
    /// touches it.
    std::optional<Request> next_;

    // While a save is under way, its thread alone touches these and the store.
    std::vector<Save_notice::Change> changed_; ///< the files that have been written anew or set aside
    Request request_;                          ///< of the last save, as it was when that began
    std::string json_; ///< the latest saved form, or that of the game found at the start
    /// The game found at the start, as it loaded, until the game takes it up.
    std::unique_ptr<World> found_;
    /// The save under way. It is last, so that its end waits for the thread while the rest is still whole.
    std::future<void> saving_;
};

} // namespace quarnel
