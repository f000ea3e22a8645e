#pragma once

#include "platform/node.h"

namespace quarnel {

class Shell;

/// One of the full screens on the way into the game.
class Scene : public Node {
public:
    explicit Scene(Shell& shell) : shell_(shell) {}

    virtual void stage_start() = 0;
    bool finished() const { return finished_; }

protected:
    /// Fades to black in what is left of 100 frames, and calls `step` with each frame's count from 1.
    /// When all is black the music stops, `ended` runs and the scene is finished.
    void fade_out(int from_percent, std::function<void(int)> step, Handler ended = {});
    void finish() { finished_ = true; }
    /// Sets the music volume, which the fades use as their level.
    void set_music_level(int level);

    /// The level at which a scene's tune starts.
    static constexpr int full_music_level = 5;
    /// A fade lowers the music in steps this many frames apart.
    static constexpr int music_step_frames = 20;

    Shell& shell_;

private:
    bool finished_ = false;
    Subscription fade_;
};

} // namespace quarnel
