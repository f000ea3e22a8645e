#include "shell/message_layers.h"

#include "shell/shell.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {

void Message::show_message(Hint hint) {
    fill_box(push_box(), shell_.lang.text_hint(hint), Flow::scrolling);
}

void Message_free::show_message(std::string text) {
    fill_box(push_box(), std::move(text), Flow::scrolling);
}

void Message_get_item::show_message(Reward reward) {
    waiting_.push_back(reward);
    const std::string& text = shell_.lang.text_hint_get_resource[number_of(reward.kind)];
    fill_box(push_box(), fmt::format("{}+{}", text, reward.amount), Flow::wrapped);
}

void Message_get_item::reset() {
    Message_layer::reset();
    waiting_.clear();
}

void Message_get_item::dismissed() {
    shell_.world.earn(waiting_.back());
    waiting_.pop_back();
    shell_.refresh_resource();
    shell_.save_game();
}

void Message_effect::show_message(Effect_family family, int code) {
    const Lang& lang = shell_.lang;
    clear();
    fill_box(push_box(), (family == Effect_family::cell ? lang.text_effect : lang.text_adv_effect)[code],
             Flow::wrapped);
}

Message_layers::Message_layers(Shell& shell)
    : Msg_get_item(add<Message_get_item>(shell)), Msg_effect(add<Message_effect>(shell)),
      Msg(add<Message>(shell)), Msg_free(add<Message_free>(shell)), Msg_update(add<Message_update>(shell)) {}

void Message_layers::host_step() {
    for (Message_layer* layer : in_order_)
        layer->host_step();
}

bool Message_layers::blocking() const {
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
