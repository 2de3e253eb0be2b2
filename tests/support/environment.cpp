#include "tests/support/environment.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vq::test {
namespace {

std::string Joined(std::string_view folder, std::string_view name) {
    return std::string(folder).append("/").append(name);
}

}  // namespace

std::string SourcePath(std::string_view relative) {
    return Joined(VQ_SOURCE_DIR, relative);
}

std::string BuildPath(std::string_view relative) {
    return Joined(VQ_BUILD_DIR, relative);
}

std::string ServerSetting(std::string_view server, std::string_view key) {
    std::istringstream settings(ReadFile(Joined(Joined(BuildPath("servers"), server), "settings")));
    const std::string prefix = std::string(key) + '=';
    for (std::string line; std::getline(settings, line);)
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    throw std::runtime_error("the server " + std::string(server) + " has no setting " + std::string(key));
}

std::string ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

ScratchFolder::ScratchFolder() {
    std::random_device random;
    do {
        path_ = Joined(BuildPath("scratch"), std::to_string(random()));
    } while (!std::filesystem::create_directories(path_));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::PathOf(std::string_view fileName) const {
    return Joined(path_, fileName);
}

}  // namespace vq::test
