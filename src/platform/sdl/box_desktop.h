#pragma once

#include "platform/backend.h"
#include "platform/sdl/fonts.h"

#include <memory>

namespace quarnel {

class Video;

/// The machine of the process that shows the game's message boxes: the fonts, the data folder, and a window
/// for each box in turn. It has no sound, no store and no clock.
class Box_desktop {
public:
    /// Throws `std::runtime_error` if there is no display, or the fonts or the pictures compiled in can't be
    /// used.
    Box_desktop();
    ~Box_desktop();

    Stage& stage() { return backend_.stage; }
    Loader& loader() { return backend_.loader; }

    /// Shows the top left `size` of the stage in a window of its own, until the player presses Enter or the
    /// window's close button, or `answer` is called. Throws `std::runtime_error` if the window can't open.
    void show(Size size);
    void answer() { answered_ = true; }

private:
    Fonts fonts_;
    Backend backend_;
    std::unique_ptr<Video> video_; ///< for all the boxes, one after the other
    bool answered_ = false;
};

} // namespace quarnel
