#include "shell/saved_game.h"

#include "model/json_heading.h"

#include <cerrno>
#include <chrono>
#include <new>
#include <system_error>
#include <utility>

namespace quarnel {

using Copy = Store::Copy;
using Event = Save_notice::Event;
using Outcome = Load_result::Outcome;
using State = Store::Contents::State;

/// One of the two files, and what came of loading it.
struct Saved_game::File {
    Copy copy;
    Store::Contents contents;
    Load_result load;

    bool missing() const { return contents.state == State::missing; }
    bool damaged() const { return load.outcome == Outcome::damaged; }
    bool holds_game() const { return load.outcome == Outcome::loaded; }
    bool newer() const { return load.outcome == Outcome::newer; }

    Save_notice::Trouble trouble() const {
        using Trouble = Save_notice::Trouble;
        return damaged() ? Trouble::damaged : missing() ? Trouble::missing : Trouble::empty;
    }
    Reason reason() const {
        return contents.state == State::damaged ? reason_of(contents) : reason_of(load.damage);
    }
};

Saved_game::Saved_game(Store& store) : store_(store) {
    try {
        // The other copy owns the folder, so this one only reads what language to say so in.
        if (store_.in_use_elsewhere()) {
            notice_ = Save_notice{.event = Event::in_use_elsewhere};
            learn_language();
        } else {
            find_game();
        }
    } catch (const Store_error& error) {
        notice_ =
            Save_notice{.event = Event::unreadable, .file = error.path.string(), .reason = reason_of(error)};
        learn_language();
    }
}

void Saved_game::Load_game(World& world) {
    settle();
    if (exists())
        Data::read(json_, world);
}

void Saved_game::Save_game(const World& world, std::span<const Reward> waiting) {
    exists_ = true;
    const bool follows = under_way();
    if (!follows) {
        // A save kept for after the last is older than this one.
        next_.reset();
        end_save();
    }
    // Into what is there, which is most often as large.
    Request& request = !follows ? request_ : next_ ? *next_ : next_.emplace();
    request.world = world;
    request.waiting.assign(waiting.begin(), waiting.end());
    if (!follows)
        begin_save();
}

std::optional<Save_notice> Saved_game::finish_saving() {
    settle();
    return std::exchange(untold_, std::nullopt);
}

std::optional<Save_notice> Saved_game::check_saving() {
    // A failure may have been kept by a save that began since.
    if (!under_way())
        end_save();
    return std::exchange(untold_, std::nullopt);
}

bool Saved_game::under_way() const {
    return saving_.valid() && saving_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void Saved_game::begin_save() {
    const auto commit_current = [this] {
        Data::write(request_.world, request_.waiting, json_);
        commit(Copy::current);
    };
    try {
        saving_ = std::async(std::launch::async, commit_current);
    } catch (const std::system_error&) {
        // Without a thread, the frame makes the save itself.
        saving_ = std::async(std::launch::deferred, commit_current);
        saving_.wait();
    }
}

void Saved_game::end_save() {
    if (!saving_.valid())
        return;
    try {
        saving_.get();
    } catch (const Store_error& error) {
        if (!std::exchange(failure_said_, true))
            untold_ =
                Save_notice{.event = Event::unsaved, .file = error.path.string(), .reason = reason_of(error)};
    }
    if (next_) {
        // The copy of the save that has ended is no longer needed.
        request_ = std::move(*next_);
        next_.reset();
        begin_save();
    }
}

void Saved_game::settle() {
    while (saving_.valid())
        end_save();
}

/// The heading is read from the text as it is unpacked, until the version is known, so that a later version's
/// file is known as such whatever this version makes of the rest.
Saved_game::File Saved_game::examine(Copy copy) const {
    try {
        Heading_skimmer skimmer;
        File file{.copy = copy, .contents = store_.read(copy, [&](std::string_view chunk) {
                      skimmer.take(chunk);
                      return !skimmer.has_version();
                  })};
        const Heading heading = skimmer.finish();
        World scratch;
        switch (file.contents.state) {
        case State::sound: file.load = Data::read(heading, file.contents.text, scratch); break;
        case State::missing: file.load = {Outcome::no_game}; break;
        case State::damaged: file.load = Data::unpacked_wrongly(heading); break;
        }
        return file;
    } catch (const std::bad_alloc&) {
        // Not the file's fault: it is left as it is, for a start with more memory.
        throw Store_error(store_.path(copy), Store_error::Cause::system, ENOMEM);
    }
}

void Saved_game::find_game() {
    File current = examine(Copy::current);
    which_lang_ = current.load.which_lang;
    if (current.newer())
        return refuse(Event::newer, current);
    if (current.holds_game()) {
        continue_from(std::move(current));
        return refresh_backup();
    }

    File backup = examine(Copy::backup);
    if (!which_lang_)
        which_lang_ = backup.load.which_lang;
    if (backup.newer())
        return refuse(Event::newer, backup);
    if (backup.holds_game())
        continue_from(std::move(backup));
    else if (!current.damaged() && !backup.damaged())
        return;
    recover(current);
}

void Saved_game::refuse(Event event, const File& file) {
    notice_ =
        Save_notice{.event = event, .file = store_.path(file.copy).string(), .version = file.load.version};
}

void Saved_game::continue_from(File file) {
    store_.adopt(file.contents);
    json_ = std::move(file.contents.text);
    exists_ = true;
}

void Saved_game::refresh_backup() {
    try {
        // Beside a store that loads, it is an earlier save of the same game, or from before a restart. A
        // later version's backup is not adopted, and so stays as it is.
        if (const File backup = examine(Copy::backup); backup.holds_game())
            store_.adopt(backup.contents);
        commit(Copy::backup);
    } catch (const Store_error&) {
        // The backup stays as it is, and the game can do without a newer one.
    }
}

void Saved_game::recover(const File& current) {
    try {
        // As the folder is held, the store is still as it was examined.
        if (exists())
            commit(Copy::current, &current);
        else
            make_way(Copy::current, &current);
    } catch (const Store_error&) {
        // The first save, or the next start, takes this up where it stopped.
    }
    notice_ = Save_notice{.event = exists() ? Event::from_backup : Event::new_game,
                          .trouble = current.trouble(),
                          .reason = current.reason(),
                          .kept = kept_};
}

void Saved_game::commit(Copy copy, const File* examined) {
    store_.claim();
    make_way(copy, examined);
    store_.commit(json_, copy);
}

/// The rule. A save of this game may be replaced; any other game may not, a later version's included, nor may
/// a file that cannot be read. A file that holds no game is kept under another name.
void Saved_game::make_way(Copy copy, const File* examined) {
    if (store_.is_own(copy))
        return;
    std::optional<File> fresh;
    const File& file = examined != nullptr ? *examined : fresh.emplace(examine(copy));
    if (file.holds_game() || file.newer())
        throw Store_error(store_.path(copy), Store_error::Cause::holds_another_game);
    // The game on disk is then the backup's, which a new store would supplant.
    if (copy == Copy::current)
        make_way(Copy::backup);
    if (!file.missing())
        kept_.push_back({copy, store_.set_aside(copy).string()});
}

/// For a start that cannot go on: the language that the files still show, read without writing anything.
void Saved_game::learn_language() {
    for (const Copy copy : {Copy::current, Copy::backup}) {
        try {
            if (!which_lang_)
                which_lang_ = examine(copy).load.which_lang;
        } catch (const Store_error&) {
            // What cannot be read says nothing.
        }
    }
}

} // namespace quarnel
