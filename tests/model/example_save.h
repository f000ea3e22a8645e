#pragma once

#include "model/data.h"
#include "model/world.h"

#include <string>
#include <vector>

namespace quarnel {

/// A change to a save: the JSON pointer of a value, and its new text. No text removes it.
struct Edit {
    std::string where;
    std::string json;
};

/// The text of a sound save of a small game, with the edits made.
std::string example_save(const std::vector<Edit>& edits = {});

/// The text of a value at a JSON pointer in the example save, with the edits made.
std::string example_value(const std::string& where, const std::vector<Edit>& edits = {});

/// The world of the example save, which must still load after the edits.
World example_world(const std::vector<Edit>& edits = {});

std::string saved_form(const World& world, const std::vector<Reward>& waiting = {});

} // namespace quarnel
