// Plays the game's levels through its real rules and scene on pretended devices, one process per run, and
// prints what the balance gives: race lengths, stars, rewards and when each skin becomes affordable.

#include "Figures.h"
#include "Options.h"
#include "Picture.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace Simulator {

namespace {

/// Writes what a run does to the pipe that its parent reads, a line for each event.
class PipeReport : public RunReport {
public:
    explicit PipeReport(int fd) : _fd(fd) {}

    void Started(int lockedSkins) override { Write(fmt::format("start {0}\n", lockedSkins)); }
    // Take reads these fields back in the same order, so both must change together. Level 3 won in
    // 12.5 s with 3 stars and a reward of 30 is sent as "level 3 12.5000 3 30.00".
    void Level(const LevelResult& r) override {
        Write(fmt::format("level {0} {1:.4f} {2} {3:.2f}\n", r.level, r.seconds, r.stars, r.reward));
    }
    void SkinBought(const SkinPurchase& p) override {
        Write(fmt::format("skin {0} {1:.2f}\n", p.level, p.price));
    }
    void Failed(const std::string& why) { Write(fmt::format("error {0}\n", why)); }

private:
    void Write(const std::string& line) {
        // A pipe may accept only part of a line, so the loop goes on from the first unwritten
        // byte. If nothing can be written, no report can reach the parent either, and exit status
        // 3 has to tell it.
        for (std::size_t written = 0; written < line.size();) {
            const ssize_t n = write(_fd, line.data() + written, line.size() - written);
            if (n <= 0)
                _exit(3);
            written += static_cast<std::size_t>(n);
        }
    }

    int _fd;
};

/// A run in a child process: the engine's state is the process's own.
struct Child {
    pid_t pid = -1;
    // The parent's reading end; -1 marks a child that has ended and may be erased.
    int fd = -1;
    // The place of the run in both the runs and the results.
    std::size_t index = 0;
    // The start of a line whose end has not been read yet.
    std::string pending;
};

// Forks a process that plays the run and never returns from here; only the parent gets a Child,
// whose descriptor it must close and whose process it must wait for.
Child Launch(const Run& run, std::size_t index) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error(fmt::format("no pipe: {0}", std::strerror(errno)));
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error(fmt::format("no process: {0}", std::strerror(errno)));
    if (pid == 0) {
        close(ends[0]);
        PipeReport report(ends[1]);
        int status = 0;
        try {
            Play(run, report);
        } catch (const std::exception& error) {
            // An exception cannot cross to the parent, so its message travels as a line of the
            // report.
            report.Failed(error.what());
            status = 1;
        }
        close(ends[1]);
        // Not exit(): the child holds copies of the parent's stream buffers and static objects,
        // which are not its to flush or destroy.
        _exit(status);
    }
    // While the parent holds this end open, its read would never see the end of the pipe. Closing
    // it here also keeps children forked later from inheriting it.
    close(ends[1]);
    return {pid, ends[0], index, {}};
}

// Applies one line, without its newline, to the result of the run that sent it; levelsPlayed
// counts over all runs together.
void Take(RunResult& result, const std::string& line, int& levelsPlayed) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "start") {
        in >> result.lockedSkins;
    } else if (kind == "level") {
        LevelResult level;
        in >> level.level >> level.seconds >> level.stars >> level.reward;
        result.levels.push_back(level);
        ++levelsPlayed;
    } else if (kind == "skin") {
        SkinPurchase purchase;
        in >> purchase.level >> purchase.price;
        result.skins.push_back(purchase);
    } else if (kind == "error") {
        // Skips the six characters of "error ". The exception leaves PlayAll, so one failed run
        // means no figures at all.
        throw std::runtime_error(fmt::format("{0}: {1}", result.run.name(), line.substr(6)));
    }
}

// Keeps up to `jobs` children playing and gathers their lines with poll. Results stand in the
// order of the runs, whichever child ends first, because each child writes to the place given by
// its index.
std::vector<RunResult> PlayAll(const std::vector<Run>& runs, int jobs) {
    std::vector<RunResult> results;
    for (const Run& run : runs)
        results.push_back({.run = run});
    int levelsPlayed = 0;
    int totalLevels = 0;
    for (const Run& run : runs)
        totalLevels += run.levels;
    std::size_t next = 0;
    std::size_t finished = 0;
    std::vector<Child> children;
    // In place on a terminal; elsewhere a line for each run that ends.
    const bool terminal = isatty(STDERR_FILENO);
    std::string shown;
    // The carriage return writes over the line before. Both changing counts only grow, so a new
    // line is never shorter than the one it covers.
    const auto progress = [&] {
        const std::string line = fmt::format("{0} of {1} levels played, {2} of {3} runs done", levelsPlayed,
                                             totalLevels, finished, runs.size());
        if (terminal && line != shown)
            std::cerr << "\r" << line << std::flush;
        shown = line;
    };
    while (finished < runs.size()) {
        // Tops up after each round: with 5 runs and 2 jobs, the third run starts once one of the
        // first two has ended.
        while (next < runs.size() && static_cast<int>(children.size()) < jobs) {
            children.push_back(Launch(runs[next], next));
            ++next;
        }
        // Built anew each round in the order of the children, so that watched[i] belongs to
        // children[i] in the loop below.
        std::vector<pollfd> watched;
        for (const Child& child : children)
            watched.push_back({child.fd, POLLIN, 0});
        // A signal that interrupts the wait is no failure; the next round polls again.
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
            throw std::runtime_error(fmt::format("poll failed: {0}", std::strerror(errno)));
        for (std::size_t i = 0; i < children.size(); ++i) {
            // This also lets through a pipe that was merely hung up, whose read then returns 0 and
            // shows that the child is done.
            if (!watched[i].revents)
                continue;
            Child& child = children[i];
            char buffer[4096];
            const ssize_t n = read(child.fd, buffer, sizeof buffer);
            if (n > 0) {
                child.pending.append(buffer, static_cast<std::size_t>(n));
                // One read may bring several lines or half of one: after "start 8\nlev" the first
                // is taken and "lev" waits for the rest.
                for (std::size_t end; (end = child.pending.find('\n')) != std::string::npos;) {
                    Take(results[child.index], child.pending.substr(0, end), levelsPlayed);
                    child.pending.erase(0, end + 1);
                }
                continue;
            }
            close(child.fd);
            int status = 0;
            // Collects the child's exit status, without which the ended process would linger as a
            // zombie.
            waitpid(child.pid, &status, 0);
            // Catches what no error line told: a child killed by a signal, or one that could not
            // write its report.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                throw std::runtime_error(
                    fmt::format("{0} ended abnormally", results[child.index].run.name()));
            child.fd = -1;
            ++finished;
            if (!terminal)
                std::cerr << fmt::format("{0} done, {1} of {2} runs\n", results[child.index].run.name(),
                                         finished, runs.size());
        }
        // Only after the loop, since erasing inside it would shift the children against `watched`.
        std::erase_if(children, [](const Child& child) { return child.fd < 0; });
        progress();
    }
    if (terminal)
        std::cerr << "\n";
    return results;
}

void WritePicture(const std::filesystem::path& path, const std::string& svg) {
    std::error_code ignored; // a folder that cannot be made leaves a file that cannot be opened, said below
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path);
    file << svg;
    // Closing flushes the last bytes, so a full disk may show only now; the check has to follow
    // it.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("the picture cannot be written to {0}", path.string()));
}

// For each seed, one run per reaction and then one with advertisements: 2 seeds and 3 reactions
// make 8 runs.
std::vector<Run> RunsOf(const Options& options) {
    std::vector<Run> runs;
    for (int seed = 1; seed <= options.seeds; ++seed) {
        for (const double reaction : options.reactions)
            runs.push_back({.seed = static_cast<std::uint64_t>(seed),
                            .reaction = std::chrono::duration<double>(reaction),
                            .levels = options.levels});
        runs.push_back({.seed = static_cast<std::uint64_t>(seed), .levels = options.levels});
    }
    return runs;
}

} // namespace

} // namespace Simulator

// Exits with 0 when the targets are met or help was asked for, 2 when a target was missed and 1 on
// an error. Figures go to standard output and everything else to standard error, so the figures
// can be redirected alone.
int main(int argc, char** argv) {
    using namespace Simulator;
    try {
        const Options options = Parse(argc, argv);
        if (options.help) {
            std::cout << Usage << "\n";
            return 0;
        }
        const Figures figures(PlayAll(RunsOf(options), options.jobs));
        figures.Print(std::cout);
        const std::filesystem::path picture = PicturePath(options, TARQUEN_CHECKOUT);
        WritePicture(picture, DrawPicture(figures));
        std::cerr << "The picture is in " << picture.string() << ".\n";
        return figures.targetsMet() ? 0 : 2;
    } catch (const std::exception& error) {
        // The newline first leaves the progress line, which may still be open on a terminal.
        std::cerr << "\n" << error.what() << "\n";
        return 1;
    }
}
