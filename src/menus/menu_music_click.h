#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The volumes of the music and of the effects.
class Menu_music_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
    /// `changed` lets the player hear the new volume.
    void add_volume(Node& board, Rect plate, std::string_view heading, int& setting, const Handler& changed);
};

} // namespace quarnel
