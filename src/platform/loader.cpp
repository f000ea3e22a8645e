#include "platform/loader.h"

#include "platform/embedded.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <utility>

namespace quarnel {
namespace {

std::optional<String_table> parse_xliff(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("xliff"))
        return std::nullopt;
    String_table table;
    for (const pugi::xml_node unit :
         document.child("xliff").child("file").child("body").children("trans-unit"))
        table[unit.attribute("resname").value()] = unit.child_value("source");
    return table;
}

} // namespace

Loader::Loader(std::filesystem::path data_folder, Decoder decode)
    : data_folder_(std::move(data_folder)), decode_(decode) {
    for (const Embedded_file& file : embedded_files())
        if (file.picture)
            embedded_.emplace(file.symbol, decode_(file.bytes, std::string(file.symbol)));
}

Subscription Loader::load_picture(std::string path, std::function<void(Picture)> done) {
    return enqueue([this, path = std::move(path), done = std::move(done)] {
        const auto file = read(path);
        done(file ? decode_(*file, std::filesystem::path(path).stem().string()) : nullptr);
    });
}

Subscription Loader::load_text(std::string path, std::function<void(std::optional<std::string>)> done) {
    return enqueue([this, path = std::move(path), done = std::move(done)] { done(read(path)); });
}

Subscription Loader::load_string_table(std::string path,
                                       std::function<void(std::optional<String_table>)> done) {
    return load_text(std::move(path), [done = std::move(done)](const std::optional<std::string>& file) {
        done(file ? parse_xliff(*file) : std::nullopt);
    });
}

Picture Loader::embedded_picture(std::string_view symbol) const {
    const auto found = embedded_.find(symbol);
    return found == embedded_.end() ? nullptr : found->second;
}

void Loader::deliver() {
    for (const auto& load : std::exchange(pending_, {}))
        call_if_alive(load);
}

Subscription Loader::enqueue(Handler load) {
    auto pending = std::make_shared<Handler>(std::move(load));
    pending_.push_back(pending);
    return Subscription(std::move(pending));
}

std::optional<std::string> Loader::read(const std::string& path) const {
    const std::ifstream file(data_folder_ / path, std::ios::binary);
    std::ostringstream contents;
    if (!file || !(contents << file.rdbuf()))
        return std::nullopt;
    return std::move(contents).str();
}

} // namespace quarnel
