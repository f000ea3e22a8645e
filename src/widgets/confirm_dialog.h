#pragma once

#include "platform/node.h"

#include <string>

namespace quarnel {

class Shell;

/// Asks a question over all else that `owner` shows. The dialog takes itself off before it runs the
/// answer; only a refusal makes a sound of its own.
void show_confirm(Node& owner, Shell& shell, std::string question, Handler accepted, Handler declined = {});

} // namespace quarnel
