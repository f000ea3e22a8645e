#pragma once

#include "model/json_format.h"
#include "model/json_heading.h"
#include "model/resources.h"
#include "model/version.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quarnel {

enum class Language;
struct World;

struct Load_result {
    enum class Outcome {
        loaded,
        no_game, ///< without the version that marks a saved game, whatever else it holds
        damaged,
        newer, ///< written by a later version of the game, which this one cannot judge
    };

    Outcome outcome = Outcome::loaded;
    Damage damage;                      ///< what is wrong, and where
    std::optional<Language> which_lang; ///< the stored language, if any; the load itself leaves it alone
    Version version;                    ///< that of the game that wrote it, once it is known
};

/// The saved form of a world: one JSON object whose keys are the names of its fields.
struct Data {
    /// Replaces `json` with the saved form, reusing its memory. The rewards whose notices are still `waiting`
    /// are saved as if already credited, so that ending the game cannot lose them.
    static void write(const World& world, std::span<const Reward> waiting, std::string& json);

    /// Reads a save of this version or an older one over the new-game defaults in `world`, and brings it
    /// up to date. A save that loads is safe to play; one that does not changes nothing. The version and the
    /// language are those of the `heading`, read from the same text.
    static Load_result read(const Heading& heading, std::string_view json, World& world);
    /// The same, reading the heading from the text first.
    static Load_result read(std::string_view json, World& world);
    /// Puts in `world` the game that a `read` `loaded` over the new-game defaults, so that it is not read
    /// again. The language and the catalogues, which no save holds, stay as they are in `world`.
    static void take_up(World&& loaded, World& world);

    /// What the heading alone tells of a store whose text could not be unpacked: a later version's, or
    /// damage.
    static Load_result unpacked_wrongly(const Heading& heading);
};

} // namespace quarnel
