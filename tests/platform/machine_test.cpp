/*
 * Tests the loader, the system's locale and link handling, picture reduction, the choice of
 * renderer and the mixer. A load is only asked for at first and answered when a frame runs or the
 * loader delivers, so the tests hold its subscription until then. Two tests walk all embedded
 * files, so a newly embedded one is checked without being listed, though a new sound also changes
 * the expected count.
 */
#include "platform/embedded.h"
#include "platform/headless/headless.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/surface.h"
#include "support/temp_folder.h"

#include <SDL_mixer.h>
#include <cerrno>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

TEST(Loader, every_load_calls_back_on_a_later_frame_even_if_it_fails) {
    const Temp_folder folder;
    // XML cut short, so that the same file fails both as a picture and as a string table.
    overwrite(folder.path() / "broken", "<xliff><file");
    Headless machine(folder.path(), "en", folder.path());
    Loader& loader = machine.backend.loader;
    int failures = 0;
    // The trailing pack lets one lambda serve every kind of load, as a picture's callback also
    // receives the reason for a refusal.
    const auto count = [&failures](const auto& loaded, auto... /*refusal*/) { failures += loaded ? 0 : 1; };
    const Subscription loads[] = {loader.load_picture("broken", count), loader.load_picture("missing", count),
                                  loader.load_string_table("broken", count),
                                  loader.load_text("missing", count)};
    // Dropping the subscription cancels the callback. This fifth load would fail too, but must not
    // be counted.
    loader.load_text("missing", count).reset();
    // No callback may run inside the call that asks for the load, even where the failure could be
    // known at once.
    EXPECT_EQ(failures, 0);
    machine.run_frame();
    EXPECT_EQ(failures, std::ssize(loads));
}

TEST(Loader, a_picture_that_the_memory_cannot_hold_is_refused_rather_than_missing) {
    const Temp_folder folder;
    overwrite(folder.path() / "board.png", "any bytes");
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a decoder takes the name as the loader gives it
    Loader loader(folder.path(), [](std::string_view, std::string) -> Picture { throw std::bad_alloc(); });
    // The fault is known before any load is asked for.
    ASSERT_TRUE(loader.fault());
    EXPECT_EQ(loader.fault()->refusal, ENOMEM);
    // Empty until the callback runs, which tells a callback that never came from one that reported
    // 0.
    std::optional<int> refusal;
    const Subscription load = loader.load_picture(
        "board.png", [&](const Picture& picture, int why) { refusal = picture ? 0 : why; });
    loader.deliver();
    EXPECT_EQ(refusal, ENOMEM);
}

TEST(Loader, every_embedded_picture_decodes) {
    const Temp_folder folder;
    Headless machine(folder.path(), "en");
    // Whatever is neither a sound nor quarnel_en has to decode as a picture. A new kind of
    // embedded file needs its own exception here.
    for (const Embedded_file& file : embedded_files())
        EXPECT_TRUE(file.symbol.starts_with("sud_") || file.symbol == "quarnel_en" ||
                    machine.backend.loader.embedded_picture(file.symbol))
            << file.symbol;
}

TEST(System, locales_map_to_the_three_languages) {
    // A script outweighs a region: HK alone gives zh-TW, but zh-Hans-HK gives zh-CN. Underscores
    // and hyphens both separate, and an encoding after the dot is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "zh-TW"}, {"zh-HK", "zh-TW"},      {"zh_MO", "zh-TW"},
        {"zh-Hant", "zh-TW"},     {"zh-Hans-HK", "zh-CN"}, {"zh_CN", "zh-CN"},
        {"zh_SG", "zh-CN"},       {"en_GB.UTF-8", "en"},   {"de-DE", "de"}};
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(language_code_of(locale), code) << locale;
}

TEST(System, only_web_links_are_opened) {
    Recorded_system system("en");
    // Refused are other schemes, something shaped like a command line option, and a web address
    // with a space in it. The last must arrive unchanged, query included.
    for (const char* url :
         {"file:///etc/passwd", "--help", "https://a b", "javascript:1", "https://example.org/?a=1&b"})
        system.open_link(url);
    EXPECT_THAT(system.links, testing::ElementsAre("https://example.org/?a=1&b"));
}

TEST(Surface, a_much_reduced_picture_averages_its_pixels_without_a_dark_fringe) {
    Image stripes{"", 64, 64};
    // Two columns in eight are opaque white, the rest transparent black. The width is a multiple
    // of eight, so the stripes line up from row to row.
    for (int pixel = 0; pixel < 64 * 64; ++pixel)
        stripes.pixels.push_back(pixel % 8 < 2 ? 0xFFFFFFFF : 0x00000000);
    for (const std::uint32_t pixel : image_of(*resampled(*view_of(stripes), 8, 8)).pixels) {
        // Each result covers 8 by 8 pixels, a quarter of them opaque: 255 / 4 is about 64.
        EXPECT_NEAR(pixel >> 24, 64, 3);
        // The colour has to be weighted by alpha. A plain average would mix in the black of the
        // transparent pixels and darken the white.
        EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFU);
    }
}

TEST(Renderer, only_opengl_drawn_on_the_cpu_gives_way_to_the_software_renderer) {
    // The telling word may stand anywhere in the name, as where zink wraps llvmpipe. LLVM by
    // itself proves nothing, since a GPU's driver may mention it too.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"Apple Software Renderer", true},
        {"GDI Generic", true},
        // A GPU whose Mesa driver is also built with LLVM.
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (NVIDIA GeForce GTX 1080)", false},
        {"Apple M1", false},
        // Not OpenGL, or a driver that does not say.
        {"", false},
    };
    for (const auto& [name, on_the_cpu] : cases)
        EXPECT_EQ(draws_on_the_cpu(name), on_the_cpu) << name;
}

TEST(Mixer, every_sound_decodes_and_plays) {
    // Has to be set before the mixer opens its device. SDL's dummy driver accepts sound and
    // discards it, so no sound card is needed.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    const std::map<std::string_view, double> least_seconds_of_tune{
        {"sud_op", 30}, {"sud_intro", 30}, {"sud_dungeon", 60}, {"sud_dungeon_2", 60}, {"sud_speed_up", 30}};
    int sounds = 0;
    for (const Embedded_file& file : embedded_files()) {
        if (!file.symbol.starts_with("sud_"))
            continue;
        SCOPED_TRACE(file.symbol);
        ++sounds;
        // SDL_mixer converts a chunk to the format of the open device, so the mixer must exist by
        // now. SDL_TRUE hands it the stream to close; the chunk is freed by its owner.
        const Owned<Mix_Chunk, Mix_FreeChunk> decoded(Mix_LoadWAV_RW(
            SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), SDL_TRUE));
        ASSERT_TRUE(decoded);
        // Two channels of 16 bits make 4 bytes a frame, so 352,800 bytes last two seconds.
        const double seconds = decoded->alen / (44100.0 * 4);
        const auto tune = least_seconds_of_tune.find(file.symbol);
        const bool is_tune = tune != least_seconds_of_tune.end();
        // A tune has a least length, while any other sound must not be empty nor last over two
        // seconds.
        EXPECT_TRUE(is_tune ? seconds >= tune->second : seconds > 0 && seconds <= 2) << seconds;

        const Channel channel =
            is_tune ? mixer.play_tune(file.symbol, 0.5) : mixer.play_effect(file.symbol, 0.5);
        EXPECT_NE(channel, Channel::idle);
        mixer.stop(channel);
        // Music and effects are counted apart, and -1 asks for all effect channels. Stopping must
        // work at once, or a sound would run into the next check.
        EXPECT_EQ(Mix_PlayingMusic() + Mix_Playing(-1), 0);
    }
    // Also fails if the filter above matches nothing and the loop checks no sound at all.
    EXPECT_EQ(sounds, 19);
}

TEST(Mixer, with_no_sound_device_it_stays_silent) {
    // SDL has no driver of this name, so no device opens. The value must overwrite the other
    // test's, because the environment outlives a test.
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    Mixer mixer;
    EXPECT_EQ(mixer.play_tune("sud_op", 1), Channel::idle);
    EXPECT_EQ(mixer.play_effect("sud_ok", 1), Channel::idle);
    mixer.stop(Channel::idle);
}

} // namespace
} // namespace quarnel
