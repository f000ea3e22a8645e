#pragma once

#include "platform/node.h"

namespace quarnel {

/// The root of the display tree: it routes input to the nodes, paints them, and destroys the removed
/// ones when no handler is running.
class Stage {
public:
    Node& root();
    /// Chooses the face of the standard font: "zh-TW", "zh-CN" or "en".
    void set_language(std::string_view code);
};

} // namespace quarnel
