#pragma once

#include "shell/saved_game.h"

#include <optional>
#include <span>

namespace quarnel {

/// Saves, and waits for the file: what the player must be told of it.
inline std::optional<Save_notice> save_and_wait(Saved_game& saved, const World& world,
                                                std::span<const Reward> waiting = {}) {
    saved.Save_game(world, waiting);
    return saved.finish_saving();
}

} // namespace quarnel
