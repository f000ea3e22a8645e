#pragma once

#include "platform/load_fault.h"
#include "platform/picture.h"
#include "platform/signal.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel {

/// The texts of an XLIFF file by key.
using String_table = std::map<std::string, std::string, std::less<>>;

/// The texts of an XLIFF file; none if it is no such file.
std::optional<String_table> string_table_of(std::string_view xliff);

/// Reads the game's data files, by paths such as "pic/room_1.png". Every load calls back, between
/// frames and never at once: with nothing if the file can't be read or decoded.
class Loader {
public:
    /// Turns a PNG or JPEG file into a picture of the given name; null if the file is damaged. Throws
    /// `std::bad_alloc` if the memory runs out.
    using Decoder = Picture (*)(std::string_view file, std::string name);

    /// Decodes every picture compiled into the program, so that no screen has to decode one when it opens.
    Loader(std::filesystem::path data_folder, Decoder decode);

    /// Calls back with no picture where there is none: with the errno of why the machine refused it, or
    /// with 0 if the file is missing or damaged.
    Subscription load_picture(std::string path, std::function<void(Picture, int refusal)> done);
    Subscription load_text(std::string path, std::function<void(std::optional<std::string>)> done);
    Subscription load_string_table(std::string path, std::function<void(std::optional<String_table>)> done);

    /// A picture compiled into the program, such as "worldmap"; null if there is none.
    Picture embedded_picture(std::string_view symbol) const;
    /// All of them, by symbol.
    const std::map<std::string, Picture, std::less<>>& embedded_pictures() const { return embedded_; }
    /// The first of them that didn't decode. There are none then, and the game can't start.
    const std::optional<Load_fault>& fault() const { return fault_; }

    /// Carries out the loads asked for so far. The backend calls it before each frame: the files are
    /// small enough that a thread would gain nothing.
    void deliver();

private:
    /// A whole file, or none and why.
    struct File {
        std::optional<std::string> bytes;
        int refusal = 0; ///< as for `load_picture`
    };

    Subscription enqueue(Handler load);
    File read(const std::string& path) const;

    std::filesystem::path data_folder_;
    Decoder decode_;
    std::vector<std::weak_ptr<Handler>> pending_;
    std::map<std::string, Picture, std::less<>> embedded_;
    std::optional<Load_fault> fault_;
};

} // namespace quarnel
