/*
 * Checks what the stage paints and where, by recording the strokes instead of drawing them. A tour
 * of taps leads a prepared world through the panels, and a check runs at each stop where something
 * is open. Strokes are kept in painting order, so whatever comes after the veil lies above it.
 * Other tests compute contrast from the pixels of the pictures or compare the controls that can be
 * tapped.
 */
#include "game/player.h"
#include "platform/painter.h"
#include "platform/shapes.h"
#include "scenarios/tour.h"
#include "shell/text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace quarnel {
namespace {

constexpr std::string_view veil = "cover_full_light_glay";

/// What the stage paints, from the bottom up.
class Painting : public Canvas {
public:
    struct Stroke {
        std::string name; ///< A picture's name, or a text.
        Rect place;
        const Image* picture = nullptr;
    };

    // Takes the picture of one moment; after another tap or frame a new Painting is needed.
    explicit Painting(Player& player) { player->machine().backend.stage.paint(*this); }

    /// All that is painted after the first stroke of this name.
    std::span<const Stroke> above(std::string_view name) const {
        // Leaves out the named stroke itself, and gives an empty span if there is none. The span
        // points into strokes, so the Painting must outlive it.
        const auto first = std::ranges::find(strokes, name, &Stroke::name);
        return {first == strokes.end() ? first : first + 1, strokes.end()};
    }

    std::vector<Stroke> strokes;

private:
    void note(std::string_view name, Rect box, const Blend& blend, const Image* picture = nullptr) {
        // Keeps only the part of the box inside the clip, so places are compared by what can be
        // seen. A stroke clipped away entirely is still listed, with an empty place.
        strokes.push_back({std::string(name), intersection(box, blend.clip), picture});
    }
    void draw_picture(const Picture& picture, Rect box, const Blend& blend) override {
        note(picture->name, box, blend, picture.get());
    }
    void fill(Rect box, Colour, double, const Blend& blend) override { note("a fill", box, blend); }
    void draw_text(std::string_view text, const Text_format&, Rect box, const Blend& blend) override {
        note(text, box, blend);
    }
};

bool overlap(Rect a, Rect b) {
    return !intersection(a, b).empty();
}

/// Relative luminance, as contrast ratios are measured.
double luminance(Colour colour) {
    // Takes one channel of 0xRRGGBB to 0..1 and undoes the sRGB curve. The top byte, where pixels
    // keep their alpha, is ignored. White gives 1 and black 0.
    const auto light = [colour](int shift) {
        const double seen = (colour >> shift & 255) / 255.0;
        return seen <= 0.04045 ? seen / 12.92 : std::pow((seen + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * light(16) + 0.7152 * light(8) + 0.0722 * light(0);
}

double contrast(Colour a, Colour b) {
    // The braces choose the overload of minmax that returns copies; the one with two arguments
    // would return references to temporaries. The order of the two colours does not matter: black
    // and white give 1.05 / 0.05 = 21 either way.
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

void expect_near(Rect seen, Rect expected) {
    for (const auto side : {&Rect::x, &Rect::y, &Rect::w, &Rect::h})
        EXPECT_NEAR(seen.*side, expected.*side, 1e-6);
}

/// The tour's world, on its main screen.
Player on_tour(const std::string& locale = "en") {
    Player player(locale);
    player->frames();
    // The world is made with the catalogue names of this player's own language, and at_every_panel
    // asks for its taps with the same names, so the two belong together.
    player.relaunch_on(tour_of_panels(player.lang().catalogue_names()).world);
    player.start();
    return player;
}

/// Goes on the tour. `first` sees the main screen before the first tap, and `look` every stop where
/// something is open.
template <class First, class Look>
void at_every_panel(const First& first, const Look& look) {
    Player player = on_tour();
    first(player);
    // Comes after `first`, which must therefore leave the player on the main screen where the taps
    // begin.
    const Tour tour = tour_of_panels(player.lang().catalogue_names());
    for (const std::string& control : tour.taps) {
        SCOPED_TRACE("after " + control);
        player.tap(control);
        player->frames(2);
        // Some taps close the last panel; those stops are passed over, as there is no veil to look
        // for.
        if (!player.on_bare_main_screen())
            look(player, control);
    }
    // A panel still open here means that a tap of the tour did not do its part.
    EXPECT_TRUE(player.on_bare_main_screen());
}

template <class Look>
void at_every_panel(const Look& look) {
    at_every_panel([](Player&) {}, look);
}

TEST(Layout, one_veil_lies_between_what_can_be_tapped_and_what_cannot) {
    at_every_panel([](Player& player, std::string_view) {
        const Painting painting(player);
        // Has to hold for the next check to mean anything: with no veil, nothing would be above
        // it.
        EXPECT_EQ(std::ranges::count(painting.strokes, veil, &Painting::Stroke::name), 1);
        for (const std::string_view button : {"btn_ok", "btn_cancel", "btn_creature_create", "btn_shop_buy"})
            EXPECT_EQ(std::ranges::count(painting.above(veil), button, &Painting::Stroke::name),
                      player->can_tap(button) ? 1 : 0)
                << button;
    });
}

TEST(Layout, nothing_but_the_veil_lies_over_the_resources) {
    at_every_panel([](Player& player, std::string_view) {
        const Painting painting(player);
        // The toolbar is the last of the main screen.
        for (const Painting::Stroke& stroke : painting.above("tool_bar"))
            EXPECT_TRUE(stroke.name == veil || !overlap(stroke.place, resource_board_place)) << stroke.name;
    });
}

TEST(Layout, an_explanation_leaves_its_effect_in_sight) {
    std::vector<Stage::Control> before;
    int explanations = 0;
    // The place of the effect is taken from the stop before, when its control could still be
    // tapped. For that reason `before` is renewed at the end of each stop, and an effect must be
    // tapped from a stop that showed it.
    at_every_panel([&](Player& player, std::string_view tapped) {
        if (tapped.find("_effect") != std::string_view::npos) {
            ++explanations;
            const Rect effect = std::ranges::find(before, tapped, &Stage::Control::name)->bounds;
            const Painting painting(player);
            for (const Painting::Stroke& stroke : painting.above(veil))
                EXPECT_FALSE(overlap(stroke.place, effect)) << stroke.name;
        }
        before = player->controls();
    });
    // Without this count the test would pass if the tour tapped no effect at all.
    EXPECT_EQ(explanations, 3);
}

TEST(Layout, black_on_parchment_reads_through_the_flat_veil) {
    Player player = rich_player();
    const Picture& cover = player->game().shell().pic.cover_full_light_glay_pic;
    // One pixel can stand for the whole cover only if all are alike.
    ASSERT_TRUE(cover->flat());
    // Blends the cover over a colour channel by channel: alpha times the cover plus the rest times
    // what lies beneath. With an alpha of 128, for example, white over black would come to 128 in
    // each channel.
    const auto through = [pixel = cover->pixels.front()](Colour beneath) {
        const double alpha = (pixel >> 24) / 255.0;
        Colour seen = 0;
        for (const int shift : {16, 8, 0})
            seen |=
                Colour(std::lround(alpha * (pixel >> shift & 255) + (1 - alpha) * (beneath >> shift & 255)))
                << shift;
        return seen;
    };
    EXPECT_GE(contrast(through(parchment), through(0x000000)), 4.5);
}

// Images are compared by address, so one decoded later is caught even if it looks the same as an
// earlier one.
TEST(Layout, every_picture_on_show_was_decoded_before_the_first_panel_opened) {
    std::set<const Image*> decoded;
    at_every_panel(
        [&](Player& player) {
            for (const Picture_catalogue* catalogue : player->game().shell().pictures.catalogues())
                for (const Picture_catalogue::Entry& entry : catalogue->entries())
                    decoded.insert(entry.picture.get());
            for (const auto& [symbol, picture] : player->machine().backend.loader.embedded_pictures())
                decoded.insert(picture.get());
        },
        [&](Player& player, std::string_view) {
            // The loop keeps the temporary Painting alive because it binds to a member of it; a
            // span from above() would not do that.
            for (const Painting::Stroke& stroke : Painting(player).strokes)
                EXPECT_TRUE(!stroke.picture || decoded.contains(stroke.picture)) << stroke.name;
        });
}

TEST(Layout, a_boss_slot_shows_its_holder_or_its_placeholder_over_the_whole_frame_at_seven_tenths) {
    Player player = on_tour();
    // Every creature is first taken out of its slot, so that the general set below is the only
    // holder.
    std::vector<qn_creature>& creatures = player.world().creature.creature_arr;
    for (qn_creature& owned : creatures)
        owned.boss = no_boss;
    qn_creature& general = creatures.at(1);
    general.boss = 2;
    player.press({"btn_function", "btn_promotion"});
    player->frames();
    const Shell& shell = player->game().shell();
    const Painting painting(player);
    const auto panel = painting.above(veil);
    std::vector<std::string> figures;
    for (auto frame = panel.begin(); frame != panel.end(); ++frame) {
        if (frame->name != "creature_block")
            continue;
        const Size size = shell.pic.creature_block_pic->size();
        // Only the size is tested here, as the frame is compared with its own position. The figure
        // painted right after it must then cover the same place.
        expect_near(frame->place, {frame->place.x, frame->place.y, size.w * 0.7, size.h * 0.7});
        ASSERT_NE(std::next(frame), panel.end());
        expect_near(std::next(frame)->place, frame->place);
        figures.push_back(std::next(frame)->name);
    }
    // Five slots: the first is empty and shows its own placeholder, the second shows the creature
    // whose boss is 2, and the other three show the general's placeholder.
    EXPECT_THAT(figures, testing::ElementsAre("last_boss", shell.pictures.creature_pic_arr[general.pic]->name,
                                              "general", "general", "general"));
}

TEST(Layout, the_page_labels_stand_centred_on_the_list_arrows_clear_of_their_chevrons) {
    for (const char* locale : {"en", "zh-CN"}) {
        SCOPED_TRACE(locale);
        Player player = on_tour(locale);
        const World& world = player.world();
        // A page holds seven, so an eighth adventurer is needed for the arrow to turn to a second
        // page.
        ASSERT_GE(std::ssize(world.floor_people_no_arr[world.dungeon.now_floor]), 1 + 7);
        player.press({"adv_page_down"});
        const Shell& shell = player->game().shell();
        const Painting painting(player);
        const struct {
            const Picture& picture;
            // On the second page the arrows carry the numbers of the neighbouring pages, 1 above
            // and 3 below.
            std::string label;
        } arrows[] = {{shell.pic.arrow_up_pic, "1"}, {shell.pic.arrow_down_pic, "3"}};
        for (const auto& page_arrow : arrows) {
            const Picture& picture = page_arrow.picture;
            const std::string& label = page_arrow.label;
            SCOPED_TRACE(label);
            // The floor tabs have arrows of the same picture at the left of the screen.
            const auto arrow = std::ranges::find_if(painting.strokes, [&](const Painting::Stroke& stroke) {
                return stroke.picture == picture.get() && stroke.place.x > s_width / 2;
            });
            ASSERT_NE(arrow, painting.strokes.end());
            // The same figure may stand elsewhere on the screen, so the label counts only where it
            // meets the arrow.
            const auto text = std::ranges::find_if(painting.strokes, [&](const Painting::Stroke& stroke) {
                return stroke.name == label && !intersection(stroke.place, arrow->place).empty();
            });
            ASSERT_NE(text, painting.strokes.end());
            EXPECT_NEAR(text->place.centre().x, arrow->place.centre().x, 0.5);
            // Every pixel of the arrow behind the figures, which fill the middle of the line.
            const Point middle = text->place.centre() - arrow->place.origin();
            // Two fifths of the type size up and down from the middle make a band of four fifths
            // of it.
            const double half_height = Text::textfo24_yel.size * 0.4;
            // The bounds are measured from the arrow's corner in stage units and multiplied into
            // pixels of the picture, whose rows lie one after another.
            for (int y = int((middle.y - half_height) * pixels_per_unit);
                 y < int((middle.y + half_height) * pixels_per_unit); ++y)
                for (int x = int((middle.x - text->place.w / 2) * pixels_per_unit);
                     x < int((middle.x + text->place.w / 2) * pixels_per_unit); ++x)
                    ASSERT_GE(contrast(picture->pixels.at(y * picture->width + x), Text::textfo24_yel.colour),
                              3)
                        << x << ", " << y;
        }
    }
}

TEST(Layout, the_language_picker_and_the_trailer_each_lay_a_cover_that_stops_every_tap_beneath) {
    const auto cover_on_show = [](Player& player) {
        const Cover* cover = player->machine().backend.stage.top_cover();
        return cover ? cover->picture()->name : "";
    };
    const auto named = [](const char* name) { return testing::Field(&Stage::Control::name, name); };

    Player player;
    player.wait_for("btn_start");
    player.press({"btn_setup_lang"});
    EXPECT_EQ(cover_on_show(player), "cover_900_600_inv");
    // Only the button that opened the picker and the three languages are left; btn_start, on show
    // a moment ago, must be gone from the list.
    EXPECT_THAT(player->controls(), testing::UnorderedElementsAre(named("btn_setup_lang"), named("lang_1"),
                                                                  named("lang_2"), named("lang_3")));

    player = rich_player();
    // Ten minutes of frames go by before the button of the trailer is waited for.
    player->frames(600 * frames_per_second);
    player.wait_for("btn_ad");
    player.press({"btn_ad"});
    EXPECT_EQ(cover_on_show(player), "cover_900_600_bla");
    const Painting painting(player);
    const auto cover = std::ranges::find(painting.strokes, "cover_900_600_bla", &Painting::Stroke::name);
    ASSERT_NE(cover, painting.strokes.end());
    // The cover must fill the stage and be opaque; the top byte of a pixel is its alpha, and 0xFF
    // lets nothing through.
    EXPECT_EQ(cover->place, whole_stage);
    EXPECT_EQ(cover->picture->pixels.front() >> 24, 0xFFU) << "what lies beneath shows through";
    EXPECT_THAT(player->controls(), testing::ElementsAre(named("btn_cancel")));
}

} // namespace
} // namespace quarnel
