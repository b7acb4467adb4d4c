// quillan-sheet: draws art tables, straight from disk, on a labelled contact sheet.
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>

#include "platform/art/asset_kind.h"
#include "sheet/contact_sheet.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: quillan-sheet TABLE.art... OUT.png [--only GLOB] [--cell PIXELS] [--samples N] [--poses]\n"
    "  TABLE.art  a file, or a glob of paths under assets/art\n"
    "  --only     just the names that match\n"
    "  --samples  how many numbers to try for each %d (3)\n"
    "  --poses    every animation of each figure\n";

struct Request {
    std::vector<std::string> tables;
    std::string output;
    std::string only = "*";
    int cell = 160;
    int samples = 3;
    bool poses = false;
};

// Takes options and paths in any order; when one is repeated, the later value wins, except that
// tables add up. An option that lacks its value at the end of the line is taken for a table. A
// cell is at least 40 pixels wide, also when its number cannot be read, since std::atoi then gives
// 0.
Request readRequest(std::span<char*> arguments) {
    Request request;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        if (argument == "--poses")
            request.poses = true;
        else if (argument == "--only" && next != arguments.end())
            request.only = *next++;
        else if (argument == "--cell" && next != arguments.end())
            request.cell = std::max(std::atoi(*next++), 40);
        else if (argument == "--samples" && next != arguments.end())
            request.samples = std::atoi(*next++);
        else if (argument.ends_with(".png"))
            request.output = argument;
        else
            request.tables.push_back(argument);
    }
    return request;
}

/// A file goes by its path under the art folder, even when it lies outside.
std::string tableName(const std::string& given) {
    // A file outside the art folder comes out with a leading "..", which `readTables` relies on. A
    // glob is no regular file and stays as typed.
    return fs::is_regular_file(given) ? fs::relative(given, QUILLAN_ART_FOLDER).string() : given;
}

// Reads every table under the art folder, whatever was asked for; `chosenNames` makes the choice
// later.
std::vector<ArtSource> readTables(const Request& request) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(QUILLAN_ART_FOLDER))
        if (entry.path().extension() == ".art")
            paths.push_back(tableName(entry.path()));
    // The order in which a folder is listed is unspecified, so sorting keeps the sources in the
    // same order from run to run.
    std::sort(paths.begin(), paths.end());
    // Tables inside the folder are in the list already, so just those outside it are added.
    for (const std::string& given : request.tables)
        if (tableName(given).starts_with(".."))
            paths.push_back(tableName(given));

    std::vector<ArtSource> sources;
    for (const std::string& path : paths) {
        std::ifstream file(fs::path(QUILLAN_ART_FOLDER) / path);
        sources.push_back({path, {std::istreambuf_iterator<char>(file), {}}});
    }
    return sources;
}

// The names follow the order of the command line, and one that matches two of the given tables
// appears twice.
std::vector<std::string> chosenNames(ArtAssets& art, const Request& request) {
    // Without flags, `*` also matches slashes, so a single one covers tables in subfolders too.
    const auto matches = [](const std::string& glob, const std::string& text) {
        return fnmatch(glob.c_str(), text.c_str(), 0) == 0;
    };
    const std::vector<SampleName> samples = art.sampleNames(request.samples);
    std::vector<std::string> names;
    for (const std::string& given : request.tables) {
        const std::string table = tableName(given);
        for (const SampleName& sample : samples) {
            if (!matches(table, sample.table) || !matches(request.only, sample.name))
                continue;
            // A sound cannot be drawn, but it is still asked for, so that a problem this brings up
            // can count in the result.
            if (kindOfAsset(sample.name) == AssetKind::Sound)
                art.sound(sample.name);
            else
                names.push_back(sample.name);
        }
    }
    return names;
}

bool save(Bitmap sheet, const std::string& path) {
    // The surface borrows the bitmap's pixels instead of copying them, so `sheet` has to live
    // until the surface is freed. A row takes four bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(sheet.rgba.data(), sheet.width, sheet.height, 32,
                                                              sheet.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return saved;
}

// Returns 2 when the tables or the output are missing, 1 when nothing was drawn, the sheet was not
// written or the art has problems, and 0 otherwise.
int run(const Request& request) {
    if (request.tables.empty() || request.output.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    ArtAssets art(readTables(request));
    const std::vector<std::string> names = chosenNames(art, request);
    // The test for an empty list comes first because `drawContactSheet` needs at least one name.
    const bool saved =
        !names.empty() && save(drawContactSheet(art, names, request.cell, request.poses), request.output);
    // The problems are counted after the drawing, so those that turn up during it are included.
    std::printf("%zu drawn, %zu faults\n", names.size(), art.problems().size());
    return saved && art.problems().empty() ? 0 : 1;
}

} // namespace
} // namespace quillan

int main(int count, char** arguments) {
    return quillan::run(quillan::readRequest({arguments + 1, arguments + count}));
}
