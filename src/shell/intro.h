#pragma once

#include "shell/scene.h"

namespace quarnel {

/// The story, scrolling over the world map.
class Intro : public Scene {
public:
    Intro(Shell& shell, bool skippable) : Scene(shell), skippable_(skippable) {}

    void stage_start() override;

private:
    void scroll(Node& story);
    void leave(int from_percent);

    bool skippable_;
    bool fade_out_yn_ = false;
};

} // namespace quarnel
