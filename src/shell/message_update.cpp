/*
 * Opens a box for each version whose notes are due, then loads one file and fills them all from
 * it. The boxes come first, so the layer is already requested while the file loads. Without text
 * they have no OK and can't leave the stack, which keeps box i in step with versions[i].
 */
#include "shell/message_update.h"

#include "shell/shell.h"
#include "shell/version_notes.h"

namespace quarnel {

void Message_update::show_notes_since(int saved_version) {
    // The stack must be empty on entry, since fill_boxes pairs boxes and versions by index from 0.
    const std::vector<int> versions = notes_due(saved_version);
    if (versions.empty())
        return;
    for (std::size_t i = 0; i < versions.size(); ++i)
        push_box({.board = tall_message});
    const char* url =
        is_chinese(shell_.world.which_lang) ? "update/update_zh_tw.xml" : "update/update_en.xml";
    load_ = shell_.platform.loader.load_text(
        url, [this, versions](const auto& file) { fill_boxes(versions, file); });
}

void Message_update::reset() {
    Message_layer::reset();
    load_.reset();
}

void Message_update::fill_boxes(const std::vector<int>& versions, const std::optional<std::string>& file) {
    if (auto notes = read_version_notes(file.value_or(""))) {
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            boxes_[i].text = (*notes)[versions[i]];
    } else {
        // Without notes the boxes would never get an OK; an empty stack lets show_top_box close
        // the layer.
        boxes_.clear();
    }
    show_top_box();
}

} // namespace quarnel
