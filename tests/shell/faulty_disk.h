#pragma once

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string_view>

namespace quarnel {

/// While one exists, the store's system calls are counted, and one of them goes wrong. The linker sends
/// them here: see tests/CMakeLists.txt.
class Faulty_disk {
public:
    enum class Fault {
        passing, ///< that call fails with the error given
        lasting, ///< so does every later one
        kill,    ///< the process is killed instead
        ended,   ///< the process is asked to end, by SIGTERM, and the call then goes on
        held,    ///< that call waits until `release`, then passes, as does every later one
        /// that call and every later one throw `std::bad_alloc`, as memory that has run out would; one that
        /// the C library declares never to throw fails with ENOMEM instead
        thrown,
    };

    /// The calls count from 1.
    Faulty_disk(Fault fault, int call, int error = EIO);
    Faulty_disk(const Faulty_disk&) = delete;
    Faulty_disk& operator=(const Faulty_disk&) = delete;
    ~Faulty_disk();

    /// Whether there have been enough calls to reach the fault.
    bool struck() const { return calls_to_go_ <= 0; }

    /// The name of the first call that failed, such as "open".
    std::string_view failed_call() const { return failed_call_; }
    /// Of `Fault::ended`: whether every call so far, that one included, only read.
    bool ended_while_reading() const { return ended_while_reading_; }

    /// Counts a call, which `changes` the files or may, and says whether it fails. A "mkdir" changes them
    /// only if it makes the folder, which the call then notes with `changed`.
    bool fails(std::string_view call, bool changes);
    void changed() { changed_files_ = true; }

    // A held call gives up waiting after some seconds, and so does a test that waits for it, so that code
    // that waits for the call fails its test rather than hangs it. The thread that makes the call must end
    // before the disk does.

    /// Waits until the held call is made, and says whether it is held.
    bool wait_for_hold();
    /// Whether the held call is waiting still.
    bool holding();
    void release();

private:
    void hold();

    Fault fault_;
    std::atomic<int> calls_to_go_; ///< the held call is made on another thread than the test's
    int error_;
    std::string_view failed_call_;
    bool changed_files_ = false;
    bool ended_while_reading_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    enum class Hold { ahead, holding, over } hold_ = Hold::ahead;
    bool released_ = false;
};

} // namespace quarnel
