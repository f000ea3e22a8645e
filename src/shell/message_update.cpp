#include "shell/message_update.h"

#include "shell/shell.h"
#include "shell/version_notes.h"

namespace quarnel {

void Message_update::show_notes_since(int saved_version) {
    std::vector<Note> due;
    for (const int version : notes_due(saved_version))
        due.push_back({version, &push_box(tall_message)});
    if (due.empty())
        return;
    const char* url =
        is_chinese(shell_.world.which_lang) ? "update/update_zh_tw.xml" : "update/update_en.xml";
    load_ = shell_.platform.loader.load_text(url, [this, due](const auto& file) { fill_boxes(due, file); });
}

void Message_update::reset() {
    Message_layer::reset();
    load_.reset();
}

void Message_update::fill_boxes(const std::vector<Note>& due, const std::optional<std::string>& file) {
    auto notes = read_version_notes(file.value_or(""));
    if (!notes) {
        clear();
        end_batch();
        return;
    }
    for (const Note& note : due)
        fill_tall_box(*note.box, (*notes)[note.version]);
}

} // namespace quarnel
