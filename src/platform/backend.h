#pragma once

#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/loader.h"
#include "platform/platform.h"
#include "platform/process_signals.h"
#include "platform/stage.h"

namespace quarnel {

/// The parts that every backend has, whatever its window, sound and clock are.
struct Backend {
    Backend(Font_metrics& fonts, Loader loader) : stage(fonts), loader(std::move(loader)) {}

    Platform platform(Audio& audio, System& system, Store& store) {
        return {stage, clock, loader, audio, lifecycle, system, store};
    }

    void run_frame() {
        if (take_request_to_end())
            lifecycle.back_key.emit();
        loader.deliver();
        clock.run_frame();
        stage.sweep();
    }

    Stage stage;
    Clock clock;
    Loader loader;
    Lifecycle lifecycle;
};

} // namespace quarnel
