/*
 * Holds the CMake script and the program to one reading of the data version: a text that one
 * accepts or refuses must get the same verdict from the other. The fixture gives each test a
 * temporary folder; a case writes its bytes there, runs the script on them in a child process and
 * looks at the exit status and the merged output. The cases of a test share one asset path, so the
 * asset has to be in place before Configure runs, and what one case leaves behind is what the next
 * one finds.
 */
#include "core/settings/DataVersion.h"

#include "engine/base/Errors.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace Testing {
namespace {

using namespace VantorelTools;
using testing::HasSubstr;

/// The data version asset as the configure reads it, beside the program's reading.
class DataVersionAsset : public testing::Test {
protected:
    // Removes the folder with whatever a test put there, be it a file or a directory in the
    // asset's place.
    ~DataVersionAsset() override { std::filesystem::remove_all(folder); }

    // Declared before the asset's path because members are initialised in this order and the path
    // is built from the folder.
    const std::string folder = MakeFolder();
    const std::string asset = folder + "/DataVersion.json";

    // Binary mode keeps line ends and zero bytes as they are given. The stream is a temporary, so
    // it is closed at the end of the statement, before the script can look for the file.
    void Write(const std::string& bytes) { std::ofstream(asset, std::ios::binary) << bytes; }

    struct Configured {
        bool stopped = false;
        std::string output;

        /// The lines of the output that name the asset.
        long NamingLines() const {
            // Adds at most one for a line, however often that line names the asset.
            std::istringstream lines(output);
            long count = 0;
            for (std::string line; std::getline(lines, line);)
                count += line.find("DataVersion.json") != std::string::npos;
            return count;
        }
    };

    /// Runs the configure's reader of the asset.
    Configured Configure() const {
        // The definition stands before -P because CMake's script mode only passes on what was
        // defined ahead of it. The single quotes keep paths with spaces whole, and 2>&1 brings
        // CMake's messages, which go to the error stream, into the pipe.
        const std::string command =
            fmt::format("'{0}' -DASSET='{1}' -P '{2}/../cmake/DataVersion.cmake' 2>&1", TARQUEN_CMAKE, asset,
                        TARQUEN_TESTS_FOLDER);
        Configured configured;
        FILE* process = popen(command.c_str(), "r");
        if (!process)
            throw std::runtime_error("cannot run " + command);
        std::array<char, 4096> buffer{};
        // A read of zero bytes ends the loop; the bytes are appended by count, not as a terminated
        // string.
        while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), process))
            configured.output.append(buffer.data(), read);
        // Waits for the child to end. Death by a signal counts as stopped, just like an exit code
        // other than 0.
        const int status = pclose(process);
        configured.stopped = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        return configured;
    }

private:
    // The Xs are replaced in place by mkdtemp, so the string that is returned carries the name of
    // the folder really made.
    static std::string MakeFolder() {
        std::string folder = std::filesystem::temp_directory_path() / "tarquen-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("no folder for the asset");
        return folder;
    }
};

TEST_F(DataVersionAsset, TheConfigureTakesWhatTheProgramTakesAndNothingElse) {
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // An empty version means that both readers must refuse the text. The largest int, 2147483647,
    // is still taken and one more is not. The texts with a zero byte are built with their length,
    // 19, since the literal alone would end at that byte.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {R"({"_versionInd": 2})", 2},
        {" \r\n\t{ \"_versionInd\" :\n 7 }\n", 7},
        {byteOrderMark + R"({"_versionInd": 3})", 3},
        {R"({"_versionInd": 2147483647})", 2147483647},
        {R"({"_versionInd": 2147483648})", std::nullopt},
        {R"({"_versionInd": 99999999999})", std::nullopt},
        {R"({"_versionInd": 0})", std::nullopt},
        {R"({"_versionInd": -2})", std::nullopt},
        // CMake's own reader takes these.
        {R"({"_versionInd": 02})", std::nullopt},
        {R"({"_versionInd": +2})", std::nullopt},
        {R"({"_versionInd": 2} and more)", std::nullopt},
        {R"({"_versionInd": 2}})", std::nullopt},
        {R"({"_versionInd": 2,})", std::nullopt},
        {"{\"_versionInd\": 2 // two\n}", std::nullopt},
        {R"({"_versionInd": "2"})", std::nullopt},
        {R"({"_versionInd": 2.0})", std::nullopt},
        {R"({"_versionInd": 2e0})", std::nullopt},
        {R"({"_versionInd": 1e400})", std::nullopt},
        {std::string("{\"_versionInd\": 2}\0", 19), std::nullopt},
        {std::string("{\"_versionInd\":\0 2}", 19), std::nullopt},
        {R"({"_versionInd": 2, "note": "two"})", std::nullopt},
        {R"({"_versionInd": 2)", std::nullopt},
        {"", std::nullopt},
        {"{}", std::nullopt},
        {"2", std::nullopt},
    };
    for (const auto& [text, version] : cases) {
        SCOPED_TRACE(text);
        std::optional<int> read;
        // Only a FormatError counts as a refusal; another exception leaves the loop and fails the
        // test.
        try {
            read = DataVersion::ReadVersion(text);
        } catch (const FormatError&) {
        }
        EXPECT_EQ(read, version);

        Write(text);
        const Configured configured = Configure();
        EXPECT_EQ(configured.stopped, !version) << configured.output;
        if (version) {
            // The comparison is exact, so a stray warning beside the number fails the case as
            // well.
            EXPECT_EQ(configured.output, fmt::format("{0}\n", *version));
        } else {
            EXPECT_THAT(configured.output, HasSubstr("DataVersion.json does not give the data version"));
            // One line names the asset, so a refusal is reported once and not again by a later
            // step of the script.
            EXPECT_EQ(configured.NamingLines(), 1) << configured.output;
        }
    }
}

TEST_F(DataVersionAsset, TheConfigureStopsWhereThereIsNoAssetToRead) {
    // The order matters: the first case needs the path to be free, and the second leaves a
    // directory on it.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, "(no such file or directory)"},
        {[&] { std::filesystem::create_directory(asset); }, "(is a directory)"},
    };
    for (const auto& [make, why] : cases) {
        SCOPED_TRACE(why);
        make();
        const Configured configured = Configure();
        EXPECT_TRUE(configured.stopped);
        EXPECT_THAT(configured.output, HasSubstr("DataVersion.json cannot be read " + why));
        EXPECT_EQ(configured.NamingLines(), 1) << configured.output;
    }
}

} // namespace
} // namespace Testing
