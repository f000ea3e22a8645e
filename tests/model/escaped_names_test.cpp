// Names whose every byte is escaped write several times their own length, past any room the writer keeps.

#include "model/example_save.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

/// `length` bytes of the pattern, over and over.
std::string repeated(std::string_view pattern, std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += pattern;
    text.resize(length);
    return text;
}

TEST(Escaped_names, come_back_whole_however_much_longer_their_escapes_are) {
    std::string controls;
    for (char byte = '\0'; byte < ' '; ++byte)
        controls += byte;
    // Quotes and backslashes write two bytes each and control characters six, so the writer's room runs
    // out in the middle of a block, again and again as the text grows.
    const std::string names[] = {
        repeated("\"", 20'000),          repeated("\\", 50'000),         repeated(controls, 100'000),
        repeated("\"\\\n\x1F", 200'000), repeated("城\"x\x01", 300'000),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(testing::Message() << name.size() << " bytes from " << int(name[0]));
        World world;
        world.text_dungeon_name = name;
        world.creature.creature_arr.push_back(world.creature.get_creature_value(1));
        world.creature.creature_arr[0].namee = name;
        World loaded;
        const Load_result result = Data::read(saved_form(world), loaded);
        ASSERT_EQ(result.outcome, Load_result::Outcome::loaded) << result.damage;
        EXPECT_TRUE(loaded.text_dungeon_name == name);
        EXPECT_TRUE(loaded.creature.creature_arr.at(0).namee == name);
    }
}

} // namespace
} // namespace quarnel
