#pragma once

#include "shell/texts.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarnel {

/// The texts of one of the game's own tables, such as "lang/quarnel_en.xml".
inline const Texts& texts_of(const std::string& file) {
    static std::map<std::string, std::unique_ptr<Texts>> loaded;
    std::unique_ptr<Texts>& texts = loaded[file];
    if (!texts) {
        // Tables only: the pictures built into the program are left as empty ones.
        Loader loader(QUARNEL_SOURCE_DIR, [](std::string_view, std::string name) {
            return std::make_shared<const Image>(Image{std::move(name)});
        });
        std::optional<String_table> table;
        const Subscription load = loader.load_string_table(
            file, [&](std::optional<String_table> found) { table = std::move(found); });
        loader.deliver();
        if (!table)
            throw std::runtime_error("cannot read " + file);
        texts = std::make_unique<Texts>();
        texts->fill(*table);
    }
    return *texts;
}

} // namespace quarnel
