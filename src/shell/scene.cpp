/*
 * Fades a scene out under a cover that grows one percent more opaque each frame, then stops the
 * music and marks the scene finished. It also sets the music level.
 */
#include "shell/scene.h"

#include "platform/clock.h"
#include "shell/layout.h"
#include "shell/shell.h"

namespace quarnel {

void Scene::fade_out(int from_percent, std::function<void(int)> step, Handler ended) {
    Node& cover = add_picture(*this, shell_.platform.loader.embedded_picture("cover_900_600_bla"));
    cover.set_alpha(from_percent / 100.0);
    fade_ = shell_.platform.clock.each_frame(
        [this, &cover, from_percent, step = std::move(step), ended = std::move(ended), frame = 0]() mutable {
            step(++frame);
            cover.set_alpha((from_percent + frame) / 100.0);
            // From 40 percent, `step` gets the counts 1 to 60, and the fade ends on frame 60.
            if (from_percent + frame < 100)
                return;
            fade_.reset();
            shell_.sud.stop_music();
            if (ended)
                ended();
            finish();
        });
}

void Scene::set_music_level(int level) {
    shell_.world.vocontrol_music = level;
    shell_.sud.apply_music_volume();
}

} // namespace quarnel
