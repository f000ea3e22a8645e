/*
 * Turns the names of controls into taps on a Driver, and reads screens, messages and the store
 * back. Every tap goes through find, which resolves a nickname to a control's name and place;
 * press reads the messages before each tap and runs a frame after it. The driver is replaced at
 * each relaunch while the folder and the options stay, so the store carries a game from one launch
 * to the next. A reference into the old driver or its world dangles after that.
 */
#include "game/player.h"

#include "actions/rich_world.h"
#include "model/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace quarnel {

namespace {

struct Nickname {
    std::string_view nickname;
    std::string_view name;
    int place; ///< Among the controls of that name; from the end if negative.
};

/// For controls that share a name with others.
constexpr Nickname nicknames[] = {
    {"speed_stop", "cover_40_40", 0}, {"speed_go", "cover_40_40", 1},  {"speed_gogo", "cover_40_40", 2},
    {"kennel_row", "setup", 0},       {"item_row", "setup", -1},       {"trap_down", "trap_1_d", 0},
    {"trap_up", "trap_1_d", 1},       {"dog_3_plus_5", "dog_p3", 1},   {"music_down", "arrow_left", 0},
    {"sound_up", "arrow_right", 1},   {"adv_page_up", "arrow_up", -1}, {"adv_page_down", "arrow_down", -1},
};

} // namespace

// The header declares folder_ before options_, so the folder exists by the time its path is read
// here.
Player::Player(std::string locale, std::uint64_t seed)
    : options_{.store_folder = folder_->path(), .seed = seed, .locale = std::move(locale)} {
    relaunch();
}

void Player::relaunch() {
    // Without this, make_unique would build the new driver while the old one still lived, with
    // both on the same store folder.
    driver_.reset();
    driver_ = std::make_unique<Driver>(options_);
}

void Player::relaunch_on(const std::string& json) {
    // A save still under way could otherwise reach the store after this text and replace it.
    driver_->finish_saving();
    driver_->machine().store.commit(json);
    relaunch();
}

void Player::relaunch_on(const World& world) {
    std::string json;
    Data::write(world, {}, json);
    relaunch_on(json);
}

void Player::start(int level) {
    driver_->start(level);
    driver_->frames();
    read_messages();
}

void Player::wait_for(std::string_view control) {
    // Here frame counts the frames already run: a control that is there at once costs none, and
    // the 1000th frame still gets its check before the throw. The name goes straight to the
    // driver, so a nickname is not understood.
    for (int frame = 0; !driver_->can_tap(control); ++frame) {
        if (frame == 1000)
            throw Drive_error(fmt::format("{} never came", control));
        driver_->frames();
    }
}

void Player::press(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
        // These texts are dropped. A test that wants them has to call read_messages before the
        // next press.
        read_messages();
        tap(control);
        driver_->frames();
    }
}

void Player::tap(std::string_view control) {
    driver_->tap(find(control).spot);
}

Rect Player::bounds_of(std::string_view control) {
    return find(control).bounds;
}

Stage::Control Player::find(std::string_view control) {
    const auto* const known = std::ranges::find(nicknames, control, &Nickname::nickname);
    // A name that is no nickname stands for itself, at the first control so called.
    const Nickname plain{control, control, 0};
    const Nickname& wanted = known == std::end(nicknames) ? plain : *known;
    std::vector<Stage::Control> alike = driver_->controls();
    std::erase_if(alike, [&](const Stage::Control& other) { return other.name != wanted.name; });
    // With three controls of a name, place -1 gives 3 - 1 = 2, the last. With none it gives -1,
    // which the next check turns into an error.
    const std::ptrdiff_t place = wanted.place < 0 ? std::ssize(alike) + wanted.place : wanted.place;
    if (place < 0 || place >= std::ssize(alike))
        throw Drive_error(fmt::format("no tap can reach {}", control));
    return alike[place];
}

std::vector<std::string> Player::read_messages() {
    std::vector<std::string> texts;
    const Message_layers& layers = driver_->game().shell().messages;
    // A requested message counts too, since it takes a frame before it is shown and can be
    // dismissed.
    while (layers.any_in(Layer_state::requested) || layers.any_in(Layer_state::shown)) {
        if (layers.any_in(Layer_state::shown) && driver_->can_tap("btn_ok")) {
            // The message lies on top, so its text is the last field. It has to be read before the
            // tap closes it.
            texts.push_back(driver_->texts().back()->text());
            driver_->tap("btn_ok");
        }
        driver_->frames();
    }
    return texts;
}

std::vector<Hint> Player::read_hints() {
    std::vector<Hint> hints;
    // A message that matches no hint in the current language is read and dropped.
    for (const std::string& text : read_messages())
        for (int number = 1; number <= hint_count; ++number)
            if (lang().text_hint(Hint{number}) == text)
                hints.push_back(Hint{number});
    return hints;
}

void Player::build(Room_kind kind, int x, int y) {
    constexpr int grid_pages = 7;
    const std::string tile = fmt::format("room_{:02}", number_of(kind));
    press({fmt::format("area_{}_{}", x, y)});
    // The press above reads messages before its tap, not after, and one that the tap brought up
    // would keep can_tap from finding the tile.
    read_messages();
    // Up to six turns left and then six right pass all seven pages wherever the grid opened. A
    // tile already on show takes no turn.
    for (const char* arrow : {"btn_arrow_l", "btn_arrow_r"})
        for (int turn = 1; turn < grid_pages && !driver_->can_tap(tile); ++turn)
            press({arrow});
    press({tile, "btn_ok"});
}

void Player::restart() {
    press({"btn_function", "btn_menu", "btn_restart", "btn_ok"});
    wait_for("btn_start");
}

bool Player::sees(std::string_view text) {
    return std::ranges::any_of(driver_->texts(),
                               [&](const Text_field* field) { return field->text() == text; });
}

bool Player::on_bare_main_screen() {
    return driver_->can_tap("area_1_1");
}

World Player::saved() {
    driver_->finish_saving();
    World world;
    const Load_result result = Data::read(driver_->machine().store.read().text, world);
    if (result.outcome != Load_result::Outcome::loaded) {
        std::ostringstream damage;
        damage << result.damage;
        throw Drive_error("the store holds no sound game: " + damage.str());
    }
    return world;
}

// Two tunes at once give both names joined, so a test that expects one fails and shows which they
// were. Silence gives an empty string.
std::string Player::music() {
    std::string symbols;
    for (const Recorded_audio::Playing& tune : driver_->machine().audio.tunes())
        symbols += (symbols.empty() ? "" : " and ") + tune.symbol;
    return symbols;
}

Player rich_player(std::string locale) {
    World world = rich_world();
    world.sp_event_arr.entries.fill(1);
    world.pro_event_arr.entries.fill(1);
    world.rank_yn = true;
    world.text_dungeon_name = "Test";
    Player player(std::move(locale));
    player->frames();
    // The language comes from a game launched in this locale, or the relaunch would go by the one
    // that rich_world holds.
    world.which_lang = player.world().which_lang;
    player.relaunch_on(world);
    player.start();
    player.press({"speed_stop"});
    // Takes away the sounds made so far, so that a test hears those of its own taps.
    player.effects();
    return player;
}

} // namespace quarnel
