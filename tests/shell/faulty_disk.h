#pragma once

#include <cerrno>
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

    /// Counts a call, and says whether it fails.
    bool fails(std::string_view call);

private:
    Fault fault_;
    int calls_to_go_;
    int error_;
    std::string_view failed_call_;
};

} // namespace quarnel
