#include "driver/commands.h"
#include "game/player.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace quarnel {
namespace {

TEST(Driver, answers_each_command_with_one_line_of_json) {
    const struct {
        const char* command;
        bool ok;
        const char* says = "";
    } script[] = {
        {"tap btn_start", false, "btn_start"},
        {"start", true},
        {"dice 0", true},
        {"ticks 2", true},
        {"state", true, R"("adv_idd":2,)"},
        {"dice off", true},
        {"controls", true, R"({"name":"btn_shop","x":670.0,"y":0.0,"w":120.0,"h":40.0})"},
        {"tap 340 20", true},
        {"ticks 1", false, "1000 frames"},
        {"texts", true, R"({"text":"0:02:00","fits":true})"},
        {"frames -1", false},
        {"drag 1 2 3", false},
        {"dice 9223372036854775808", false},
        {"\xFF", false},
        {"key back", true},
        {"frames 1", false, "ended"},
    };
    Player player;
    for (const auto& line : script) {
        SCOPED_TRACE(line.command);
        const std::string answer = run_command(player.driver(), line.command);
        rapidjson::Document json;
        ASSERT_FALSE(json.Parse<rapidjson::kParseValidateEncodingFlag>(answer.c_str()).HasParseError());
        EXPECT_EQ(json["ok"].GetBool(), line.ok);
        EXPECT_EQ(answer.find('\n'), std::string::npos);
        EXPECT_NE(answer.find(line.says), std::string::npos);
    }
}

} // namespace
} // namespace quarnel
