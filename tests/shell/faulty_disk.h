#pragma once

namespace quarnel {

/// While one exists, the store's system calls are counted, and one of them goes wrong. The linker sends
/// them here: see tests/CMakeLists.txt.
class Faulty_disk {
public:
    enum class Fault {
        passing, ///< that call fails with EIO
        lasting, ///< so does every later one
        kill,    ///< the process is killed instead
        ended,   ///< the process is asked to end, by SIGTERM, and the call then goes on
    };

    /// The calls count from 1.
    Faulty_disk(Fault fault, int call);
    Faulty_disk(const Faulty_disk&) = delete;
    Faulty_disk& operator=(const Faulty_disk&) = delete;
    ~Faulty_disk();

    /// Whether there have been enough calls to reach the fault.
    bool struck() const { return calls_to_go_ <= 0; }

    /// Counts a call, and says whether it fails.
    bool fails();

private:
    Fault fault_;
    int calls_to_go_;
};

} // namespace quarnel
