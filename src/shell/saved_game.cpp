#include "shell/saved_game.h"

#include <fmt/core.h>

#include <utility>

namespace quarnel {

using Copy = Store::Copy;
using Outcome = Load_result::Outcome;
using State = Store::Contents::State;

/// One of the two files, and what came of loading it.
struct Saved_game::File {
    Store::Contents contents;
    Load_result load;

    bool missing() const { return contents.state == State::missing; }
    bool damaged() const { return load.outcome == Outcome::damaged; }
    bool holds_game() const { return load.outcome == Outcome::loaded; }

    std::string trouble() const {
        return damaged() ? fmt::format("damaged ({})", load.damage) : missing() ? "missing" : "empty";
    }
};

Saved_game::Saved_game(Store& store) : store_(store) {
    try {
        find_game();
    } catch (const Store_error& error) {
        unreadable_ = true;
        notice_ = fmt::format("The saved game cannot be read.\n{}.\nNothing has been changed.", error.what());
    }
}

void Saved_game::Load_game(World& world) const {
    if (exists())
        Data::read(json_, world);
}

std::optional<std::string> Saved_game::Save_game(const World& world, std::span<const Reward> waiting) {
    Data::write(world, waiting, json_);
    try {
        commit(Copy::current);
    } catch (const Store_error& error) {
        if (!std::exchange(failure_said_, true))
            return fmt::format("The game cannot be saved.\n{}.\nPlay goes on, and each save tries again.",
                               error.what());
    }
    return std::nullopt;
}

Saved_game::File Saved_game::examine(Copy copy) const {
    File file{.contents = store_.read(copy)};
    World scratch;
    switch (file.contents.state) {
    case State::sound: file.load = Data::read(file.contents.text, scratch); break;
    case State::missing: file.load = {Outcome::no_game}; break;
    case State::damaged: file.load = {Outcome::damaged, file.contents.damage}; break;
    }
    return file;
}

void Saved_game::find_game() {
    File current = examine(Copy::current);
    which_lang_ = current.load.which_lang;
    if (current.holds_game()) {
        continue_from(std::move(current));
        return refresh_backup();
    }

    File backup = examine(Copy::backup);
    if (!which_lang_)
        which_lang_ = backup.load.which_lang;
    if (backup.holds_game())
        continue_from(std::move(backup));
    else if (!current.damaged() && !backup.damaged())
        return;
    recover(current.trouble());
}

void Saved_game::continue_from(File file) {
    store_.adopt(file.contents);
    json_ = std::move(file.contents.text);
}

void Saved_game::refresh_backup() {
    try {
        // Beside a store that loads, it is an earlier save of the same game, or from before a restart.
        if (const File backup = examine(Copy::backup); backup.holds_game())
            store_.adopt(backup.contents);
        commit(Copy::backup);
    } catch (const Store_error&) {
        // The backup stays as it is, and the game can do without a newer one.
    }
}

void Saved_game::recover(const std::string& trouble) {
    try {
        if (exists())
            commit(Copy::current);
        else
            make_way(Copy::current);
    } catch (const Store_error&) {
        // The first save, or the next start, takes this up where it stopped.
    }
    notice_ = fmt::format("The saved game is {}.\n{}{}", trouble, kept_,
                          exists() ? "The game continues from its backup."
                                   : "No backup can take its place, so a new game begins.");
}

void Saved_game::commit(Copy copy) {
    store_.claim();
    make_way(copy);
    store_.commit(json_, copy);
}

/// The rule. A save of this game may be replaced; any other game may not, nor may a file that cannot be read.
/// A file that holds no game is kept under another name.
void Saved_game::make_way(Copy copy) {
    if (store_.is_own(copy))
        return;
    const File file = examine(copy);
    if (file.holds_game())
        throw Store_error(store_.path(copy), "It holds another game");
    // The game on disk is then the backup's, which a new store would supplant.
    if (copy == Copy::current)
        make_way(Copy::backup);
    if (!file.missing())
        kept_ += fmt::format("{} has been kept as {}.\n", copy == Copy::current ? "The file" : "The backup",
                             store_.set_aside(copy).string());
}

} // namespace quarnel
