#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

/// A scratch folder of content files that is removed when the test ends.
class ContentFolder {
public:
    explicit ContentFolder(const std::string& name)
        : root(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~ContentFolder() { std::filesystem::remove_all(root); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    /// Writes `text` to `relative` under the root, making its folders.
    std::filesystem::path Write(const std::string& relative, const std::string& text = "a: 1\n") const {
        const std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }

    const std::filesystem::path root;
};
