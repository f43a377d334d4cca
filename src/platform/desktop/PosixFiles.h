/*
 * Implements the file port with plain POSIX calls that take whole paths; neither folder is put in
 * front of them. Write empties the file before it fills it, so content that must survive a crash
 * goes to another name first, then through Sync and Rename.
 */
#pragma once

#include "engine/ports/Files.h"

namespace Engine {

class PosixFiles final : public IFiles {
public:
    // The folders are only remembered here, not checked or made.
    PosixFiles(std::string dataFolder, std::string assetsFolder)
        : _dataFolder(std::move(dataFolder)), _assetsFolder(std::move(assetsFolder)) {}

    std::string dataFolder() const override { return _dataFolder; }
    std::string assetsFolder() const override { return _assetsFolder; }
    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Sync(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

private:
    std::string _dataFolder;
    std::string _assetsFolder;
};

} // namespace Engine
