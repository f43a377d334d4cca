#pragma once

#include "engine/ports/Ports.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Whole files, as strings of bytes. Every failure is an IoError that names the path.
class IFiles {
public:
    virtual ~IFiles() = default;

    /// The folder that keeps the player's data between runs, without a closing slash.
    virtual std::string dataFolder() const = 0;

    /// The read-only folder shipped with the program, without a closing slash.
    virtual std::string assetsFolder() const = 0;

    virtual bool Exists(const std::string& path) = 0;

    /// Nothing when there is no such file; an error when there is one that cannot be read.
    virtual std::optional<std::string> Read(const std::string& path) = 0;

    /// The paths of the files under a folder, at any depth and in any order; none when there is no such
    /// folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    /// Creates or overwrites. The content may be partial after a failure or a power cut; see WriteSafely.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;

    /// Returns once the file's content, or the folder's list of names, is on the disk.
    virtual void Sync(const std::string& path) = 0;

    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    /// Does nothing when there is no such file.
    virtual void Remove(const std::string& path) = 0;

    /// Replaces a file so that, whenever the process or the power fails, it holds either the old content
    /// or the new. A write that fails leaves the old file and takes its temporary `<path>~` away.
    void WriteSafely(const std::string& path, std::string_view bytes);

    /// Keeps the bytes of a file that could not be read beside it, under the first free name
    /// `<path>.unloaded<n>`, unless an earlier copy holds the same bytes. Gives the copy's path.
    std::string KeepUnloaded(const std::string& path, std::string_view bytes);
};

} // namespace Engine
