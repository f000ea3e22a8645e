#include "shell/save_notice.h"

#include "model/version.h"

namespace quarnel {
namespace {

std::string said(const Reason& reason, const Texts& texts) {
    if (reason.name.empty())
        return reason.detail;
    const auto [first, second, third] = reason.numbers;
    return filled(texts.text_reason(reason.name), first, second, third, fmt::arg("where", reason.where),
                  fmt::arg("detail", reason.detail));
}

std::string version_text(const Version& version) {
    return fmt::format("{}.{}.{}", version.major, version.minor, version.patch);
}

} // namespace

Reason reason_of(const Damage& damage) {
    return {.name = damage_reason_names.at(static_cast<std::size_t>(damage.reason)),
            .where = damage.where,
            .numbers = damage.numbers};
}

Reason reason_of(const Store::Contents& damaged) {
    return {.name = packing_damage_names.at(static_cast<std::size_t>(damaged.damage)),
            .detail = damaged.detail};
}

Reason reason_of(const Store_error& error) {
    return {.name = store_error_names.at(static_cast<std::size_t>(error.reason)),
            .detail = error.system_text};
}

std::string said(const Save_notice& notice, const Texts& texts) {
    using Event = Save_notice::Event;
    using Trouble = Save_notice::Trouble;
    const std::string why = said(notice.reason, texts);
    const auto file = fmt::arg("file", notice.file);
    const auto reason = fmt::arg("reason", why);
    switch (notice.event) {
    case Event::unreadable: return filled(texts.text_save_unreadable, file, reason);
    case Event::unsaved: return filled(texts.text_save_failed, file, reason);
    case Event::in_use_elsewhere: return texts.text_already_running;
    case Event::newer:
        return filled(texts.text_save_newer, file, fmt::arg("version", version_text(notice.version)),
                      fmt::arg("this_version", version_text(this_version)));
    case Event::from_backup:
    case Event::new_game: break;
    }

    std::string text = notice.trouble == Trouble::damaged   ? filled(texts.text_save_damaged, reason)
                       : notice.trouble == Trouble::missing ? texts.text_save_missing
                                                            : texts.text_save_empty;
    for (const Save_notice::Kept& kept : notice.kept)
        text +=
            "\n" + filled(kept.copy == Store::Copy::current ? texts.text_save_kept : texts.text_backup_kept,
                          fmt::arg("file", kept.as));
    text += "\n";
    text += notice.event == Event::from_backup ? texts.text_save_from_backup : texts.text_save_new_game;
    return text;
}

} // namespace quarnel
