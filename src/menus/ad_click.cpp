/*
 * Shows a video and pays by the clock: losing activation stamps `start_time_`, and regaining it
 * ends the measured time. `leave_active_2` is the shared way out, after a payment or when no video
 * could be shown; it ends both subscriptions and has the next video cached.
 */
#include "menus/ad_click.h"

#include "actions/advert_reward.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "shell/build_settings.h"

namespace quarnel {

void Ad_click::init_vars(Advert_service& adverts) {
    adverts.set_unit_ids(build_settings::advert_app_id, build_settings::advert_zone_id);
    adverts.cache_video(build_settings::advert_video_id);
}

void Ad_click::stage_start() {
    Lifecycle& lifecycle = shell_.platform.lifecycle;
    // Both listeners must be in place before the video starts, since showing it may deactivate the
    // game at once.
    deactivated_ = lifecycle.deactivated.listen([this] { start_time_ = shell_.platform.clock.now(); });
    activated_ = lifecycle.activated.listen([this] { handleActivate(); });
    if (!adverts_.show_video())
        leave_active_2();
}

void Ad_click::handleActivate() {
    const std::chrono::milliseconds end_time = shell_.platform.clock.now();
    // Without a stamp the end stands in for the start, which gives a time of 0.
    if (pay_advert_reward(world_, shell_.dice, end_time - start_time_.value_or(end_time)) > 0) {
        shell_.refresh_resource();
        shell_.save_game();
        shell_.show_hint(Hint::get_reward);
        shell_.show_hints_once(Sp_event::advert_reward, {Hint::reward_ad});
    }
    leave_active_2();
}

void Ad_click::leave_active_2() {
    deactivated_.reset();
    activated_.reset();
    adverts_.cache_video(build_settings::advert_video_id);
    leave();
}

} // namespace quarnel
