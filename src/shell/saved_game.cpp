#include "shell/saved_game.h"

#include "model/json_heading.h"

#include <algorithm>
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

namespace {

bool is_out_of_memory(const Store_error& error) {
    return error.cause == Store_error::Cause::system && error.error_number == ENOMEM;
}

} // namespace

/// One of the two files, and what came of loading it.
struct Saved_game::File {
    Copy copy;
    Store::Contents contents;
    Load_result load;
    /// Of a file that holds a game, that game as it loaded over the new-game defaults.
    std::unique_ptr<World> game;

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
    // The files are read before anything is written, and until then a request to end is met at once.
    store_.begin_reading();
    try {
        // The other copy owns the folder, so this one only reads what language to say so in.
        if (store_.in_use_elsewhere()) {
            notice_ = Save_notice{.event = Event::in_use_elsewhere};
            learn_language();
        } else {
            find_game();
        }
    } catch (const Store_error& error) {
        cannot_read(error);
    } catch (const std::bad_alloc&) {
        // Wherever the start ran out, it is the store that could not be taken up with the memory there is.
        cannot_read(out_of_memory());
    }
    store_.end_reading();
}

void Saved_game::Load_game(World& world) {
    settle();
    if (found_)
        Data::take_up(std::move(*found_), world);
    found_.reset();
}

void Saved_game::Save_game(const World& world, std::span<const Reward> waiting) {
    exists_ = true;
    const bool follows = under_way();
    if (!follows) {
        // A save kept for after the last is older than this one.
        next_.reset();
        end_save();
    }
    try {
        // Into what is there, which is most often as large.
        Request& request = !follows ? request_ : next_ ? *next_ : next_.emplace();
        request.world = world;
        request.waiting.assign(waiting.begin(), waiting.end());
    } catch (const std::bad_alloc&) {
        // A copy cut short is not saved: the last save stays whole, and the next one tries again.
        next_.reset();
        return failed(out_of_memory());
    }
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
        failed(error);
    } catch (const std::bad_alloc&) {
        // The text or its packing outgrew the memory: the file is as the last save left it.
        failed(out_of_memory());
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

/// The heading is read before anything else, so that a later version's file is known as such whatever this
/// version makes of the rest. Only a file that holds a game keeps its text, so that the next one read finds
/// its memory free.
Saved_game::File Saved_game::examine(Copy copy) const {
    try {
        File file{.copy = copy, .contents = store_.read(copy)};
        const Heading heading = heading_of(file.contents.text);
        auto game = std::make_unique<World>();
        switch (file.contents.state) {
        case State::sound: file.load = Data::read(heading, file.contents.text, *game); break;
        case State::missing: file.load = {Outcome::no_game}; break;
        case State::damaged: file.load = Data::unpacked_wrongly(heading); break;
        }
        if (!file.holds_game())
            std::string().swap(file.contents.text);
        else
            file.game = std::move(game);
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
    if (!current.missing() || !backup.missing())
        recover(current, std::move(backup));
}

void Saved_game::refuse(Event event, const File& file) {
    notice_ =
        Save_notice{.event = event, .file = store_.path(file.copy).string(), .version = file.load.version};
}

void Saved_game::continue_from(File file) {
    store_.adopt(file.contents);
    json_ = std::move(file.contents.text);
    found_ = std::move(file.game);
    exists_ = true;
}

/// Beside a store that loads, the backup is an earlier save of the same game, from before a restart, or what
/// no longer loads, and is only its copy. Its heading alone is read, as a later version's is left as it is.
/// The game needs it no more than that: if it cannot be read or written, it stays as it is.
void Saved_game::refresh_backup() {
    try {
        if (heading_alone(Copy::backup).outcome == Outcome::newer)
            return;
        store_.commit(json_, Copy::backup);
        written(Copy::backup);
    } catch (const Store_error&) {
    } catch (const std::bad_alloc&) {
    }
}

void Saved_game::recover(const File& current, File backup) {
    try {
        // As the folder is held, the files are still as they were examined. Without a game, the backup,
        // which a new store would supplant, makes way first.
        if (backup.holds_game()) {
            continue_from(std::move(backup));
            commit(Copy::current, &current);
        } else {
            make_way(Copy::backup, &backup);
            make_way(Copy::current, &current);
        }
    } catch (const Store_error& error) {
        // The first save, or the next start, takes this up where it stopped; one with more memory, if that
        // ran out.
        if (is_out_of_memory(error))
            throw;
    }
    notice_ = Save_notice{.event = exists() ? Event::from_backup : Event::new_game,
                          .trouble = current.trouble(),
                          .file = store_.path().string(),
                          .reason = current.reason(),
                          .changed = changed_};
}

void Saved_game::commit(Copy copy, const File* examined) {
    store_.claim();
    make_way(copy, examined);
    store_.commit(json_, copy);
    written(copy);
}

void Saved_game::written(Copy copy) {
    const auto same = [copy](const Save_notice::Change& change) {
        return change.copy == copy && !change.kept;
    };
    if (std::ranges::none_of(changed_, same))
        changed_.push_back({.copy = copy, .file = store_.path(copy).string()});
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
        changed_.push_back({.copy = copy, .file = store_.set_aside(copy).string(), .kept = true});
}

void Saved_game::cannot_read(const Store_error& error) {
    notice_ = Save_notice{.event = Event::unreadable,
                          .file = error.path.string(),
                          .reason = reason_of(error),
                          .changed = changed_};
    learn_language();
}

/// Tells of the first save that fails; the later failures go untold.
void Saved_game::failed(const Store_error& error) {
    if (!std::exchange(failure_said_, true))
        untold_ =
            Save_notice{.event = Event::unsaved, .file = error.path.string(), .reason = reason_of(error)};
}

/// As a file that could not be read or written with the memory there is.
Store_error Saved_game::out_of_memory() const {
    return Store_error(store_.path(), Store_error::Cause::system, ENOMEM);
}

/// What the heading of the file tells, unpacking no more of it than the heading.
Load_result Saved_game::heading_alone(Copy copy) const {
    const auto whole = [](std::string_view text) { return heading_of(text).whole; };
    return Data::unpacked_wrongly(heading_of(store_.read_start(copy, whole)));
}

/// For a start that cannot go on: the language that the files still show, read without writing anything. Only
/// the headings are unpacked, so that a file too large to parse with the memory there is still says it.
void Saved_game::learn_language() {
    for (const Copy copy : {Copy::current, Copy::backup}) {
        if (which_lang_)
            return;
        try {
            // Whatever follows the heading, it names the language of the file.
            which_lang_ = heading_alone(copy).which_lang;
        } catch (const Store_error&) {
            // What cannot be read says nothing.
        } catch (const std::bad_alloc&) {
            // Nor does what cannot be unpacked.
        }
    }
}

} // namespace quarnel
