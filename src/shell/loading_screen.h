#pragma once

#include "platform/load_fault.h"
#include "shell/scene.h"

namespace quarnel {

class Picture_catalogue;
class Text_field;

/// Fills one picture catalogue. The game can't go on without every picture, so one that is missing, or that
/// the machine refuses, ends it.
class Loading_screen : public Scene {
public:
    Loading_screen(Shell& shell, Picture_catalogue& catalogue) : Scene(shell), catalogue_(catalogue) {}

    void stage_start() override;

private:
    void loading_ok();
    void give_up(const Load_fault& fault);
    void show_progress();

    Picture_catalogue& catalogue_;
    std::vector<Subscription> loads_;
    Text_field* complete_num_text_ = nullptr;
    int arrived_ = 0;
};

} // namespace quarnel
