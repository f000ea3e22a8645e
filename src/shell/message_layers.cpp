/*
 * Gives each kind of message its own layer and drives the layers together. A show_message turns
 * its argument into a text and a board for push_box, and the group steps, resets and questions the
 * layers in one fixed order. Rewards wait beside their boxes and reach the world on dismissal.
 */
#include "shell/message_layers.h"

#include "shell/shell.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {
namespace {

/// The place of a short board that leaves `subject` in sight: under it, or over it if there is no room.
Rect clear_of(Rect subject) {
    // The tray counts towards the height, so that the OK button doesn't cover the subject either.
    const double height = tray_under(short_message).bottom() - short_message.y;
    const bool room_below = subject.bottom() + height <= info_bar_place.y;
    return {short_message.x, room_below ? subject.bottom() : subject.y - height, short_message.w,
            short_message.h};
}

} // namespace

void Message::show_message(Hint hint) {
    push_box({tall_message, shell_.lang.text_hint(hint)});
}

void Message_free::show_message(std::string text) {
    push_box({tall_message, std::move(text)});
}

void Message_get_item::show_message(Reward reward) {
    // waiting_ runs parallel to boxes_, so the reward at its back belongs to the box on top.
    waiting_.push_back(reward);
    const std::string& text = shell_.lang.text_hint_get_resource[number_of(reward.kind)];
    push_box({short_message, fmt::format("{}+{}", text, reward.amount)});
}

void Message_get_item::reset() {
    Message_layer::reset();
    waiting_.clear();
}

void Message_get_item::dismissed() {
    shell_.world.earn(waiting_.back());
    waiting_.pop_back();
    shell_.refresh_resource();
    // Saved last, when the reward is in the world and no longer in waiting_.
    shell_.save_game();
}

void Message_effect::show_message(Effect_family family, int code, Rect icon) {
    const Lang& lang = shell_.lang;
    // Emptying the stack makes push_box start a new batch, with its sound and another request.
    boxes_.clear();
    push_box(
        {clear_of(icon), (family == Effect_family::cell ? lang.text_effect : lang.text_adv_effect)[code]});
}

// in_order_ is declared after the references, so they are bound by the time it takes their
// addresses.
Message_layers::Message_layers(Shell& shell)
    : Msg_get_item(add<Message_get_item>(shell)), Msg_effect(add<Message_effect>(shell)),
      Msg(add<Message>(shell)), Msg_free(add<Message_free>(shell)), Msg_update(add<Message_update>(shell)) {}

void Message_layers::host_step() {
    for (Message_layer* layer : in_order_)
        layer->host_step();
}

bool Message_layers::blocking() const {
    // A layer counts from the push, before it is visible, until the host_step after its last box
    // has gone.
    return std::ranges::any_of(in_order_, [this](const Message_layer* layer) {
        return layer != &Msg_effect && layer->msg_on() != Layer_state::detached;
    });
}

bool Message_layers::any_in(Layer_state state) const {
    return std::ranges::any_of(in_order_,
                               [state](const Message_layer* layer) { return layer->msg_on() == state; });
}

void Message_layers::reset() {
    for (Message_layer* layer : in_order_)
        layer->reset();
}

} // namespace quarnel
