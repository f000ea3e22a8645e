/*
 * Turns the causes of a failed load or save into sentences for the player, in two steps.
 * `reason_of` reduces a cause to a Reason, which holds the name of a text and what fills it, or
 * the system's message where the error has no name here. `said` then looks that name up in the
 * Texts it is given and fills it, so a Reason can be made before the language is known. Longer
 * notices set that sentence inside their own. Nothing here keeps state between calls.
 */
#include "shell/save_notice.h"

#include "model/version.h"

#include <cerrno>
#include <fmt/core.h>
#include <system_error>

namespace quarnel {
namespace {

// A switch for each kind of reason, so that the compiler sees each one named. A name is that of the reason's
// text in the string tables.

std::string_view name_of(Damage_reason reason) {
    using enum Damage_reason;
    switch (reason) {
    case not_json: return "damage_not_json";
    case nested_too_deeply: return "damage_nested_too_deeply";
    case not_an_object: return "damage_not_an_object";
    case missing: return "damage_missing";
    case not_a_flag: return "damage_not_a_flag";
    case not_a_text: return "damage_not_a_text";
    case not_an_integer: return "damage_not_an_integer";
    case not_a_record: return "damage_not_a_record";
    case not_a_list: return "damage_not_a_list";
    case lost_entry_0: return "damage_lost_entry_0";
    case wrong_length: return "damage_wrong_length";
    case too_many_entries: return "damage_too_many_entries";
    case out_of_bounds: return "damage_out_of_bounds";
    case pass_level_too_low: return "damage_pass_level_too_low";
    case floors_beyond_max_floor: return "damage_floors_beyond_max_floor";
    case breakable_room_without_hp: return "damage_breakable_room_without_hp";
    case creature_in_no_slot: return "damage_creature_in_no_slot";
    case impossible_synthesis: return "damage_impossible_synthesis";
    case adventurer_outside: return "damage_adventurer_outside";
    case route_outside: return "damage_route_outside";
    case adventurer_above_max_hp: return "damage_adventurer_above_max_hp";
    case incomplete_pack: return "damage_incomplete_pack";
    case doggy_outside: return "damage_doggy_outside";
    case scattered_pack: return "damage_scattered_pack";
    case doggy_with_wrong_points: return "damage_doggy_with_wrong_points";
    case device_outside: return "damage_device_outside";
    case item_outside: return "damage_item_outside";
    case floor_lists_disagree: return "damage_floor_lists_disagree";
    }
    return {};
}

std::string_view name_of(Store::Contents::Damage damage) {
    using enum Store::Contents::Damage;
    switch (damage) {
    case cut_short: return "damage_cut_short";
    case too_long: return "damage_too_long";
    case trailing_bytes: return "damage_trailing_bytes";
    case bad_frame: return "damage_bad_frame";
    }
    return {};
}

/// The errors that a player's disk and machine give, each said once. The system's own words say the rare
/// ones.
std::string_view name_of_system_error(int error_number) {
    switch (error_number) {
    case ENOSPC: return "store_no_space";
    case EDQUOT: return "store_over_quota";
    case EFBIG: return "store_file_too_large";
    case EACCES: return "store_permission_denied";
    case EPERM: return "store_not_permitted";
    case EROFS: return "store_read_only";
    case ENOENT: return "store_no_such_file";
    case EISDIR: return "store_is_a_folder";
    case ENOTDIR: return "store_not_a_folder";
    case EMLINK: return "store_too_many_links";
    case ELOOP: return "store_links_go_round";
    case EIO: return "store_input_output";
    case ENOMEM: return "store_out_of_memory";
    case EMFILE: return "store_too_many_open_files";
    case ENFILE: return "store_too_many_open_files_in_system";
    // The empty name is a signal: `reason_of_system_error` answers it with the system's message.
    // An error given a case above loses that message, so its name needs a text in the tables.
    default: return {};
    }
}

std::string_view name_of(const Store_error& error) {
    using Cause = Store_error::Cause;
    switch (error.cause) {
    // This yields the name alone, which is empty for a rare error. `reason_of` therefore sends
    // system errors to `reason_of_system_error` before it comes here, or their message would be
    // lost.
    case Cause::system: return name_of_system_error(error.error_number);
    case Cause::in_use_elsewhere: return "store_in_use_elsewhere";
    case Cause::holds_another_game: return "store_holds_another_game";
    case Cause::too_large_to_save: return "store_too_large_to_save";
    }
    return {};
}

/// A line for each file that has been written or renamed.
std::string change_lines(const Save_notice& notice, const Texts& texts) {
    std::string lines;
    for (const Save_notice::Change& change : notice.changed) {
        const bool current = change.copy == Store::Copy::current;
        // Two choices pick one of four texts: a backup that was renamed takes `text_backup_kept`,
        // a current save written anew takes `text_save_written`.
        const std::string& text = change.kept
                                      ? (current ? texts.text_save_kept : texts.text_backup_kept)
                                      : (current ? texts.text_save_written : texts.text_backup_written);
        // The break goes before the line, so the result can be joined straight to the end of a
        // sentence, and no changes add nothing.
        lines += '\n';
        lines += filled(text, fmt::arg("file", change.file));
    }
    return lines;
}

std::string version_text(const Version& version) {
    return fmt::format("{}.{}.{}", version.major, version.minor, version.patch);
}

/// A sentence of what the game can't do, filled with why the machine refused it.
std::string refused(const std::string& sentence, int error_number, const Texts& texts) {
    // `fmt::arg` refers to its value and does not copy it. The temporary sentence lasts until the
    // end of this full expression, which is long enough for `filled`.
    return filled(sentence, fmt::arg("reason", said(reason_of_system_error(error_number), texts)));
}

} // namespace

Reason reason_of(const Damage& damage) {
    // The name views a string literal and `where` is a string of the Reason's own, so the Reason
    // may outlive the damage.
    return {.name = name_of(damage.reason), .where = damage.where, .numbers = damage.numbers};
}

Reason reason_of(const Store::Contents& damaged) {
    return {.name = name_of(damaged.damage)};
}

Reason reason_of(const Store_error& error) {
    return error.cause == Store_error::Cause::system ? reason_of_system_error(error.error_number)
                                                     : Reason{.name = name_of(error)};
}

Reason reason_of_system_error(int error_number) {
    Reason reason{.name = name_of_system_error(error_number)};
    // ENOSPC gets the name "store_no_space" and an empty detail; EBUSY, which has no case, gets an
    // empty name and the system's message as detail. That message does not come from the tables,
    // so it need not be in the language of the texts.
    if (reason.name.empty())
        reason.detail = std::generic_category().message(error_number);
    return reason;
}

std::string said(const Reason& reason, const Texts& texts) {
    // This comes before the lookup, as an empty name has no text to find. A default Reason has no
    // detail either and gives an empty string.
    if (reason.name.empty())
        return reason.detail;
    // The numbers are passed by position and `where` by name. A reason without numbers, such as a
    // store error, passes three zeros.
    const auto [first, second, third] = reason.numbers;
    return filled(texts.text_reason(reason.name), first, second, third, fmt::arg("where", reason.where));
}

std::string said(const Save_notice& notice, const Texts& texts) {
    using Event = Save_notice::Event;
    using Trouble = Save_notice::Trouble;
    // Kept in a variable because `reason` below refers to it until the last `filled`; made inside
    // `fmt::arg`, it would be gone by then.
    const std::string why = said(notice.reason, texts);
    const auto file = fmt::arg("file", notice.file);
    const auto reason = fmt::arg("reason", why);
    switch (notice.event) {
    case Event::unreadable:
        // A start that ran out of memory may have written or set files aside before then.
        return filled(texts.text_save_unreadable, file, reason) +
               (notice.changed.empty() ? "\n" + texts.text_save_untouched : change_lines(notice, texts));
    case Event::unsaved: return filled(texts.text_save_failed, file, reason);
    case Event::in_use_elsewhere: return texts.text_already_running;
    case Event::newer:
        return filled(texts.text_save_newer, file, fmt::arg("version", version_text(notice.version)),
                      fmt::arg("this_version", version_text(this_version)));
    // These two share the text put together below; the other events have returned theirs by now.
    case Event::from_backup:
    case Event::new_game: break;
    }

    const std::string& trouble = notice.trouble == Trouble::damaged   ? texts.text_save_damaged
                                 : notice.trouble == Trouble::missing ? texts.text_save_missing
                                                                      : texts.text_save_empty;
    std::string text = filled(trouble, file, reason);
    // The change lines open with a break but do not end with one, so one is added before the
    // closing sentence. With two changes the notice is the trouble, two lines and the closing
    // sentence; with none, the closing sentence follows the trouble directly.
    text += change_lines(notice, texts) + "\n";
    text += notice.event == Event::from_backup ? texts.text_save_from_backup : texts.text_save_new_game;
    return text;
}

std::string said(const Load_fault& fault, const Texts& texts) {
    // A refusal is an error number and outranks the kind of file: a font that the machine refused
    // is told with the reason, not as missing. Zero means that there is no such error to tell.
    if (fault.refusal != 0)
        return refused(texts.text_start_refused, fault.refusal, texts);
    return fault.of == Load_fault::Of::font
               ? texts.text_font_missing
               : filled(texts.text_picture_missing, fmt::arg("file", fault.file));
}

std::string said_out_of_memory(bool started, const Texts& texts) {
    // ENOMEM takes the same way as a refusal by the disk, so its reason is the text named
    // "store_out_of_memory".
    return refused(started ? texts.text_play_ended : texts.text_start_refused, ENOMEM, texts);
}

} // namespace quarnel
