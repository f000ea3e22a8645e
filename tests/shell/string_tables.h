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
        Loader loader(QUARNEL_SOURCE_DIR, nullptr);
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
