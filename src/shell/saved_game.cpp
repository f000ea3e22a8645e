#include "shell/saved_game.h"

#include <cstdio>
#include <fmt/core.h>

namespace quarnel {

using Outcome = Load_result::Outcome;
using State = Store::Contents::State;

Saved_game::Saved_game(Store& store) : store_(store) {
    Store::Contents contents = store_.read();
    if (contents.state == State::missing)
        return;

    const Load_result result = adopt(std::move(contents));
    switch (result.outcome) {
    case Outcome::loaded:
        // If this fails, so will the first save, which says so.
        static_cast<void>(store_.commit(json_, Store::Copy::backup));
        break;
    case Outcome::no_game: must_set_aside_ = true; break;
    case Outcome::damaged: recover(result.damage); break;
    }
}

void Saved_game::Load_game(World& world) const {
    if (exists())
        Data::read(json_, world);
}

void Saved_game::Save_game(const World& world, std::span<const Reward> waiting) {
    Data::write(world, waiting, json_);
    commit();
}

/// Tries a file's contents on a scratch world and, if they load, takes them as the game to continue.
Load_result Saved_game::adopt(Store::Contents contents) {
    if (contents.state != State::sound)
        return {Outcome::damaged, contents.damage};
    World scratch;
    Load_result result = Data::read(contents.text, scratch);
    which_lang_ = result.which_lang;
    if (result.outcome == Outcome::loaded)
        json_ = std::move(contents.text);
    return result;
}

void Saved_game::recover(const std::string& damage) {
    const std::filesystem::path kept = set_aside().value_or(store_.path());
    if (adopt(store_.read(Store::Copy::backup)).outcome == Outcome::loaded)
        commit();
    else
        store_.set_aside(Store::Copy::backup);

    notice_ =
        fmt::format("The saved game is damaged ({}).\nIt has been kept as {}.\n{}", damage, kept.string(),
                    exists() ? "The game continues from its backup." : "A new game begins.");
}

std::optional<std::filesystem::path> Saved_game::set_aside() {
    std::optional<std::filesystem::path> kept = store_.set_aside();
    std::error_code ignored;
    must_set_aside_ = !kept && std::filesystem::exists(store_.path(), ignored);
    return kept;
}

void Saved_game::commit() {
    if (must_set_aside_)
        set_aside();
    const std::error_code error =
        must_set_aside_ ? std::make_error_code(std::errc::file_exists) : store_.commit(json_);
    if (!error || failure_said_)
        return;
    failure_said_ = true;
    const std::string message =
        fmt::format("Quarnel: cannot save to {}: {}. Play goes on, and the next save tries again.\n",
                    store_.path().string(), error.message());
    std::fputs(message.c_str(), stderr);
}

} // namespace quarnel
