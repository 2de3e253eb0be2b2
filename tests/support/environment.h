// What surrounds a test: the source and build trees, the servers, and scratch files.
// Paths are written with forward slashes, which also serve under Wine.
#pragma once

#include <string>
#include <string_view>

namespace vq::test {

std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

// A setting that a running server has published, such as its "port". Throws when the server is not
// running, which fails the test: name the server under SERVERS in vq_add_test.
std::string ServerSetting(std::string_view server, std::string_view key);

// The whole of a file. Throws when it cannot be read.
std::string ReadFile(const std::string& path);

// A new, empty folder that is removed with its contents at the end of its life.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string PathOf(std::string_view fileName) const;

private:
    std::string path_;
};

}  // namespace vq::test
