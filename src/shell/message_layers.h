#pragma once

#include "model/hint.h"
#include "model/world.h"
#include "shell/message_layer.h"
#include "shell/message_update.h"

#include <vector>

namespace quarnel {

/// The numbered hints.
class Message : public Message_layer {
public:
    using Message_layer::Message_layer;
    void show_message(Hint hint);
};

/// Any text.
class Message_free : public Message_layer {
public:
    using Message_layer::Message_layer;
    void show_message(std::string text);
};

/// Notices of rewards, each credited when it is dismissed.
class Message_get_item : public Message_layer {
public:
    using Message_layer::Message_layer;
    void show_message(Reward reward);
    void reset() override;

    const std::vector<Reward>& waiting() const { return waiting_; }

private:
    void dismissed() override;

    std::vector<Reward> waiting_;
};

/// Whom an effect works for: a room and what stands in it, or the adventurer who carries an item.
enum class Effect_family { cell = 1, carrier = 2 };

/// The explanation of an effect icon; a second replaces the first.
class Message_effect : public Message_layer {
public:
    using Message_layer::Message_layer;
    /// The box keeps clear of `icon`, the place of the icon and its number.
    void show_message(Effect_family family, int code, Rect icon);
};

/// The five layers, which lie over the main screen.
class Message_layers : public Node {
public:
    explicit Message_layers(Shell& shell);

    /// The main screen's duty, once a frame.
    void host_step();
    /// Whether a layer holds the simulation.
    bool blocking() const;
    bool any_in(Layer_state state) const;
    void reset();

    Message_get_item& Msg_get_item;
    Message_effect& Msg_effect;
    Message& Msg;
    Message_free& Msg_free;
    Message_update& Msg_update;

private:
    /// Of the layers requested in one frame, the later lie above the earlier.
    const std::array<Message_layer*, 5> in_order_{&Msg_get_item, &Msg_effect, &Msg, &Msg_free, &Msg_update};
};

} // namespace quarnel
