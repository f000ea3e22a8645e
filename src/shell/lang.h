#pragma once

#include "model/world.h"
#include "platform/platform.h"
#include "shell/texts.h"

namespace quarnel {

/// Those that the player can choose.
inline constexpr std::array languages{Language::traditional_chinese, Language::simplified_chinese,
                                      Language::english};

/// The language's name for itself, as the language buttons show it.
std::string language_name(Language language);
Language language_of_system(std::string_view code);
/// "zh-TW", "zh-CN" or "en", as the system says it.
std::string_view language_code(Language language);
bool is_chinese(Language language);
/// The symbol of the embedded picture of the game's name.
std::string_view title_art(Language language);
/// The English texts compiled into the program. They stand in for a table that can't be read, so that no
/// notice is without words.
String_table english_table();

/// The texts in the language in force.
class Lang : public Texts {
public:
    Lang(Platform platform, World& world) : platform_(platform), world_(world) {}

    /// Puts a language in force and starts loading its table, which also gives the dungeon that
    /// language's default name. Where the table can't be read, the texts are English.
    void set_lang(Language language);
    /// Whether the last load has ended.
    bool loaded() const { return loaded_; }

    Catalogue_names catalogue_names() const;

private:
    void localeCallback(const std::optional<String_table>& table);

    Platform platform_;
    World& world_;
    bool loaded_ = false;
    Subscription load_;
};

} // namespace quarnel
