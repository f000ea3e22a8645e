/*
 * Stands between the store and the C library's file calls, and makes a chosen call fail, throw,
 * wait or raise a signal. Each wrapper asks the `Faulty_disk` in use whether to fail, and
 * otherwise passes its arguments to the real function. With no disk in use, calls go straight
 * through. A held call and the test waiting for it meet through one mutex and one condition
 * variable, which serves both directions.
 */
#include "shell/faulty_disk.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/types.h>

namespace quarnel {
namespace {

// There is one slot, so disks must not overlap: a second would take the place of the first, and
// the end of either empties it.
Faulty_disk* disk_in_use = nullptr;

// This bounds both the held call and the test that waits for it, so neither can hang a run.
constexpr auto longest_hold = std::chrono::seconds(10);

bool call_fails(std::string_view call, bool changes) {
    return disk_in_use && disk_in_use->fails(call, changes);
}

} // namespace

Faulty_disk::Faulty_disk(Fault fault, int call, int error)
    : fault_(fault), calls_to_go_(call), error_(error) {
    disk_in_use = this;
}

Faulty_disk::~Faulty_disk() {
    disk_in_use = nullptr;
}

bool Faulty_disk::fails(std::string_view call, bool changes) {
    // The counter is lowered and read in one atomic step, and the copy is used from here on. With
    // `call` 3 the copies run 2, 1, 0, so the third call strikes and later ones are negative.
    const int to_go = --calls_to_go_;
    // This is taken before the flag is updated and includes the present call, so a strike at a
    // write doesn't count as reading only.
    const bool read_so_far = !changed_files_ && !changes;
    changed_files_ = changed_files_ || (changes && call != "mkdir");
    // With `call` 2, `passing` fails the second call alone, while `lasting` and `thrown` go on
    // failing at -1, -2 and so on.
    if (to_go > 0 || (to_go < 0 && fault_ != Fault::lasting && fault_ != Fault::thrown))
        return false;
    if (fault_ == Fault::kill)
        std::raise(SIGKILL);
    if (fault_ == Fault::ended) {
        // The flag is set first because a handler for SIGTERM may run, or the process may end,
        // inside `raise`.
        ended_while_reading_ = read_so_far;
        std::raise(SIGTERM);
        return false;
    }
    if (fault_ == Fault::held) {
        hold();
        return false;
    }
    // The view is kept without a copy, which works because the wrappers pass string literals.
    if (failed_call_.empty())
        failed_call_ = call;
    if (fault_ == Fault::thrown) {
        // The real function has not been called yet, so a throw from here leaves the files as they
        // were.
        if (call == "open" || call == "read" || call == "write" || call == "fsync")
            throw std::bad_alloc();
        errno = ENOMEM;
        return true;
    }
    errno = error_;
    return true;
}

void Faulty_disk::hold() {
    std::unique_lock lock(mutex_);
    hold_ = Hold::holding;
    changed_.notify_all();
    // The wait gives up the mutex, so the test can look at the state and release the call. A
    // release that came earlier is remembered in `released_`, and the call then doesn't wait at
    // all.
    changed_.wait_for(lock, longest_hold, [this] { return released_; });
    hold_ = Hold::over;
}

bool Faulty_disk::wait_for_hold() {
    std::unique_lock lock(mutex_);
    // A hold that has already come and gone also ends this wait, and the answer is then false, as
    // it is when the time runs out.
    changed_.wait_for(lock, longest_hold, [this] { return hold_ != Hold::ahead; });
    return hold_ == Hold::holding;
}

bool Faulty_disk::holding() {
    const std::lock_guard lock(mutex_);
    return hold_ == Hold::holding;
}

void Faulty_disk::release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

// NOLINTBEGIN(bugprone-reserved-identifier,bugprone-macro-parentheses): the linker chooses the names.
#define FAULTY(Result, name, parameters, arguments, changes)                                                 \
    extern "C" Result __real_##name parameters;                                                              \
    extern "C" Result __wrap_##name parameters {                                                             \
        return call_fails(#name, changes) ? -1 : __real_##name arguments;                                    \
    }

// An `open` counts as a change by its flags alone, so `O_CREAT` counts even if the file is already
// there.
FAULTY(int, open, (const char* path, int flags, mode_t mode), (path, flags, mode),
       (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0)
FAULTY(int, stat, (const char* path, struct stat* status), (path, status), false)
FAULTY(int, fstat, (int fd, struct stat* status), (fd, status), false)
FAULTY(int, flock, (int fd, int operation), (fd, operation), false)
FAULTY(ssize_t, read, (int fd, void* bytes, size_t count), (fd, bytes, count), false)
FAULTY(ssize_t, write, (int fd, const void* bytes, size_t count), (fd, bytes, count), true)
FAULTY(int, fsync, (int fd), (fd), true)
FAULTY(int, rename, (const char* from, const char* to), (from, to), true)
FAULTY(int, unlink, (const char* path), (path), true)

// A folder that is already there is not made: only one made changes the files.
extern "C" int __real_mkdir(const char* path, mode_t mode);
extern "C" int __wrap_mkdir(const char* path, mode_t mode) {
    if (call_fails("mkdir", true))
        return -1;
    // Only a result of 0 is noted as a change. On failure, such as for a folder already there, the
    // result and `errno` reach the caller as they are.
    const int made = __real_mkdir(path, mode);
    if (made == 0 && disk_in_use)
        disk_in_use->changed();
    return made;
}
// NOLINTEND(bugprone-reserved-identifier,bugprone-macro-parentheses)

} // namespace quarnel
