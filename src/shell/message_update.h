#pragma once

#include "shell/message_layer.h"

#include <optional>
#include <vector>

namespace quarnel {

/// What has changed since the version that saved the game: a box for each version.
class Message_update : public Message_layer {
public:
    using Message_layer::Message_layer;

    /// Requests all the notes that are due, so that the oldest are read first.
    void show_notes_since(int saved_version);
    void reset() override;

private:
    void fill_boxes(const std::vector<int>& versions, const std::optional<std::string>& file);

    Subscription load_;
};

} // namespace quarnel
