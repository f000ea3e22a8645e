/*
 * Makes test saves out of one packed fixture. Its text is unpacked on the first call and kept;
 * each later call parses it afresh, applies the edits in order through JSON pointers and writes it
 * out again. The other helpers pick a value from that text, load it into a world, or turn a world
 * back into text. A failed edit or load is recorded as a test failure and the helper carries on.
 */
#include "model/example_save.h"

#include <fstream>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>
#include <zstd.h>

namespace quarnel {
namespace {

std::string unpacked_fixture() {
    std::ifstream file(QUARNEL_SOURCE_DIR "/tests/fixtures/example_save.json.zst", std::ios::binary);
    const std::string packed(std::istreambuf_iterator<char>(file), {});
    // Room for 1 MiB of text; if the fixture outgrows it, decompression returns an error code,
    // which as a size is so large that resize throws.
    std::string text(1 << 20, '\0');
    text.resize(ZSTD_decompress(text.data(), text.size(), packed.data(), packed.size()));
    return text;
}

} // namespace

std::string example_save(const std::vector<Edit>& edits) {
    static const std::string fixture = unpacked_fixture();
    rapidjson::Document save;
    save.Parse(fixture.c_str());
    for (const Edit& edit : edits) {
        const rapidjson::Pointer pointer(edit.where.c_str());
        if (edit.json.empty()) {
            // Erasing an array element moves the later ones down, so the same edit given twice
            // removes two neighbours.
            EXPECT_TRUE(pointer.Erase(save)) << edit.where;
            continue;
        }
        // Sharing the save's allocator lets Set move the value in, with its strings living as long
        // as the save.
        rapidjson::Document value(&save.GetAllocator());
        EXPECT_FALSE(value.Parse(edit.json.c_str()).HasParseError()) << edit.json;
        pointer.Set(save, value);
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    save.Accept(writer);
    return text.GetString();
}

std::string example_value(const std::string& where, const std::vector<Edit>& edits) {
    rapidjson::Document save;
    save.Parse(example_save(edits).c_str());
    const rapidjson::Value* const value = rapidjson::Pointer(where.c_str()).Get(save);
    EXPECT_TRUE(value) << where;
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    if (value)
        value->Accept(writer);
    return text.GetString();
}

World example_world(const std::vector<Edit>& edits) {
    World world;
    const Load_result result = Data::read(example_save(edits), world);
    EXPECT_EQ(result.outcome, Load_result::Outcome::loaded) << result.damage;
    return world;
}

std::string saved_form(const World& world, const std::vector<Reward>& waiting) {
    std::string json;
    Data::write(world, waiting, json);
    return json;
}

} // namespace quarnel
