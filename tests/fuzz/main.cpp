// quillan-fuzz: hands the game's own ways into outside files mutations of seed files, best from the sanitize preset,
// where a fault is reported where it happens.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/format.h"
#include "engine/random.h"
#include "fuzz/mutation.h"
#include "fuzz/seed_pictures.h"
#include "fuzz/targets.h"
#include "fuzz/watch.h"

namespace quillan::fuzz {
namespace {

namespace fs = std::filesystem;

// Feeds files to one target and names each run to a watch before the target sees its bytes, so
// that a failure can be tied to its file. The command line becomes options, which lead either to a
// replay of the given files or to fuzzing from seeds; both hand bytes over by the same step and
// close the target under the watch as well. A fuzzing run's number seeds its random generator, so
// the same number over the same seeds gives the same file. The exit code is 0 when the work is
// done, 2 for a command line that does not parse and 1 for an exception after that.
constexpr const char* kUsage = R"(quillan-fuzz KIND SEEDS [--from N] [--runs N | --seconds S] [--keep FOLDER]
    KIND is music, effect, picture or font; SEEDS is a file or a folder of them. Run 0 takes every seed as it is;
    each run after it mutates a seed, and its number alone decides which seed and how. The runs go from --from (0)
    on, for --runs runs, for --seconds, or else for 100 runs. --keep writes each run's file into FOLDER, named by
    its number, before it is taken.
quillan-fuzz KIND --replay FILE...
    Takes each file as it is, and lets the game and its libraries speak.
quillan-fuzz pictures FOLDER
    Writes seed pictures into FOLDER/png and FOLDER/jpeg.
A run that crashes, trips a sanitizer or takes longer than 10 s is named on standard error beside what the sanitizer
reports, or the stack of where the run is, whatever the game does with standard error meanwhile; then the process
ends. KIND fault takes files that name faults of the fuzzer's own (shift, heap-overflow, late-division, abort or
hang), to test that.
)";

// The name goes into the run's message, and its extension into the name of a kept file.
struct Seed {
    std::string name;
    std::string bytes;
};

// An unset `runs` and a `seconds` of 0 both mean that no such limit was given.
struct Options {
    std::string kind;
    std::vector<std::string> paths;
    std::uint64_t from = 0;
    std::optional<std::uint64_t> runs;
    double seconds = 0;
    std::string keep;
    bool replay = false;
};

// Throws if the file does not open; an empty file gives an empty string.
std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// A file, or the files of a folder and its folders in the order of their paths, named from the folder.
std::vector<Seed> seedsIn(const fs::path& path) {
    if (!fs::is_directory(path))
        return {{path.filename().string(), contentsOf(path)}};
    std::vector<Seed> seeds;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
        if (entry.is_regular_file())
            seeds.push_back({fs::relative(entry.path(), path).string(), contentsOf(entry.path())});
    // A folder is walked in no set order, while a run picks its seed by index, so without the sort
    // a run number could mean another file elsewhere. Adding or removing a seed shifts that choice
    // too.
    std::ranges::sort(seeds, {}, &Seed::name);
    if (seeds.empty())
        throw std::runtime_error("no seed files in " + path.string());
    return seeds;
}

// Throws only kinds of std::logic_error for a bad command line, those of std::stoull and std::stod
// included, which is what main catches to print the usage.
Options parsed(int argc, char** argv) {
    if (argc < 3)
        throw std::invalid_argument("too few arguments");
    Options options{.kind = argv[1]};
    for (int index = 2; index < argc; ++index) {
        const std::string argument = argv[index];
        // Moves the loop's own index on, so that the value is not read again as a path: in `music
        // seeds --runs 5`, index 3 is the option and 4 its value.
        const auto value = [&] {
            if (++index == argc)
                throw std::invalid_argument(argument + " needs a value");
            return std::string(argv[index]);
        };
        if (argument == "--from")
            options.from = std::stoull(value());
        else if (argument == "--runs")
            options.runs = std::stoull(value());
        else if (argument == "--seconds")
            options.seconds = std::stod(value());
        else if (argument == "--keep")
            options.keep = value();
        else if (argument == "--replay")
            options.replay = true;
        else if (argument.starts_with("--"))
            throw std::invalid_argument("unknown option " + argument);
        else
            options.paths.push_back(argument);
    }
    // Fuzzing reads only the first path, so a second one is refused rather than ignored.
    if (options.paths.empty() || (!options.replay && options.paths.size() > 1))
        throw std::invalid_argument("one folder or file of seeds, or files to replay");
    return options;
}

// Runs after parsing, so an unknown kind ends with 1 and no usage text.
std::unique_ptr<Target> targetFor(const Options& options) {
    std::unique_ptr<Target> target = targetOf(options.kind);
    if (!target)
        throw std::invalid_argument("no such kind: " + options.kind);
    return target;
}

void take(Target& target, Watch& watch, const std::string& run, const std::string& bytes) {
    watch.begin(run);
    target.take(bytes);
    watch.end();
}

/// What the last run left to the mixing thread is still that run's as the target closes.
void closeTarget(std::unique_ptr<Target> target, Watch& watch) {
    // Closing can still do work: the sound targets wait for two more buffers as they are
    // destroyed. Owning the target here gets that done before the caller reports success.
    watch.resume();
    target.reset();
    watch.end();
}

int replay(const Options& options) {
    // Made before the target, so that if a file cannot be read the target is destroyed first, with
    // the watch still there.
    Watch watch(/*quiet=*/false);
    std::unique_ptr<Target> target = targetFor(options);
    for (const std::string& path : options.paths)
        take(*target, watch, options.kind + " of " + path + ",", contentsOf(path));
    closeTarget(std::move(target), watch);
    watch.say(format("quillan-fuzz: %zu files as %s: no failure", options.paths.size(), options.kind.c_str()));
    return 0;
}

int fuzz(const Options& options) {
    const std::vector<Seed> seeds = seedsIn(options.paths.front());
    Watch watch(/*quiet=*/true);
    std::unique_ptr<Target> target = targetFor(options);
    // Taken once the seeds are read and the target is open, so that neither counts against
    // --seconds.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const char* kind = options.kind.c_str();
    // With both limits given, whichever is reached first ends the loop; with --seconds alone, the
    // count is as good as endless.
    const std::uint64_t runs = options.runs.value_or(options.seconds > 0 ? UINT64_MAX : 100);
    std::uint64_t run = options.from;
    // Counts by the difference, so that a large --from cannot overflow a sum: --from 5 --runs 3
    // takes 5, 6 and 7. The time is looked at only between runs, so the last may end past it.
    for (; run - options.from < runs && (options.seconds == 0 || elapsed() < options.seconds); ++run) {
        if (run == 0) {
            // All the seeds together count as one run.
            for (const Seed& seed : seeds)
                take(*target, watch, format("%s run 0, %s as it is,", kind, seed.name.c_str()), seed.bytes);
            continue;
        }
        // The seed is drawn first and the mutation from the same generator after it; another draw
        // in between would change what every run number gives.
        Random random(run);
        const Seed& seed = seeds[random.below(static_cast<int>(seeds.size()))];
        const std::string bytes = mutated(seed.bytes, random);
        // The stream is a temporary, so the file is closed before the target takes the bytes and
        // survives a crash. Run 57 of `a/b.png` becomes `57.png`.
        if (!options.keep.empty()) {
            fs::create_directories(options.keep);
            std::ofstream(fs::path(options.keep) / (std::to_string(run) + fs::path(seed.name).extension().string()),
                          std::ios::binary)
                << bytes;
        }
        take(*target, watch,
             format("%s run %llu, a mutation of %s,", kind, static_cast<unsigned long long>(run), seed.name.c_str()),
             bytes);
    }
    closeTarget(std::move(target), watch);
    watch.say(format("quillan-fuzz: %s runs %llu to %llu, %llu runs of %zu seeds in %.1f s: no failure", kind,
                     static_cast<unsigned long long>(options.from), static_cast<unsigned long long>(run - 1),
                     static_cast<unsigned long long>(run - options.from), seeds.size(), elapsed()));
    return 0;
}

int main(int argc, char** argv) {
    // Looked for before parsing, since `pictures` is no kind of target and its folder is written
    // to, not read.
    if (argc == 3 && std::string_view(argv[1]) == "pictures") {
        writeSeedPictures(argv[2]);
        return 0;
    }
    Options options;
    try {
        options = parsed(argc, argv);
    } catch (const std::logic_error& error) {
        std::fprintf(stderr, "quillan-fuzz: %s\n%s", error.what(), kUsage);
        return 2;
    }
    return options.replay ? replay(options) : fuzz(options);
}

} // namespace
} // namespace quillan::fuzz

// Catches what the parsing does not, such as an unreadable seed, a folder without files or a sound
// device that does not open.
int main(int argc, char** argv) {
    try {
        return quillan::fuzz::main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillan-fuzz: %s\n", error.what());
        return 1;
    }
}
