// The folders as units: read from the sources' own include lines. The assembly (game/) stands
// above every game folder, the platform knows no game folder, no two game folders include each
// other, and each platform folder stands on its floor, including only the floors below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The folder an include or a source belongs to: "letters", "game", "platform".
std::string FolderOf(const std::string& pathUnderSrc) { return pathUnderSrc.substr(0, pathUnderSrc.find('/')); }

// The platform's room of a path under src/platform/: its folder ("render"), or for a file at the
// top the name without its extension ("Services" for Services.h and Services.cpp).
std::string PlatformRoomOf(const std::string& pathUnderSrc) {
    const std::string rest = pathUnderSrc.substr(pathUnderSrc.find('/') + 1);
    const auto slash = rest.find('/');
    return slash != std::string::npos ? rest.substr(0, slash) : rest.substr(0, rest.find('.'));
}

// The platform's floors from the ground up (as tools/layout.py counts them): a room includes
// only rooms on lower floors, so no include runs back up and no two rooms include each other.
// The registration list of every folder's types is the ground; the core stands on it, the
// services on the core, and the assembly of the platform services (Services) on top.
const std::map<std::string, int> kPlatformFloors = {
    {"PlatformTypes", 1},
    {"core", 2},
    {"audio", 3}, {"net", 3}, {"prefs", 3}, {"render", 3}, {"tween", 3},
    {"ads", 4}, {"physics", 4}, {"remoteconfig", 4},
    {"input", 5}, {"slicer", 5},
    {"device", 6}, {"port", 6},
    {"Services", 7},
};

struct Include {
    std::string file;  // under src/
    std::string target;
};

std::vector<Include> ReadIncludes() {
    const fs::path src = fs::path(KG_SOURCE_DIR) / "src";
    const std::regex line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> all;
    for (auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string text; std::getline(in, text);)
            if (std::regex_search(text, m, line)) all.push_back({file, m[1]});
    }
    return all;
}

TEST(FolderLayout, TheAssemblyStandsAboveEveryGameFolderAndThePlatformKnowsNone) {
    const auto includes = ReadIncludes();
    ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << KG_SOURCE_DIR;
    for (const auto& i : includes) {
        const std::string from = FolderOf(i.file), to = FolderOf(i.target);
        if (to == "game") EXPECT_TRUE(from == "game" || from == "app") << i.file << " includes " << i.target;
        if (from == "platform")
            EXPECT_TRUE(to == "platform" || i.target.find('/') == std::string::npos) << i.file << " includes " << i.target;
    }
}

TEST(FolderLayout, EachPlatformRoomIncludesOnlyTheFloorsBelowIt) {
    for (const auto& i : ReadIncludes()) {
        if (FolderOf(i.file) != "platform" || FolderOf(i.target) != "platform") continue;
        const std::string from = PlatformRoomOf(i.file), to = PlatformRoomOf(i.target);
        if (from == to) continue;
        const auto fromFloor = kPlatformFloors.find(from), toFloor = kPlatformFloors.find(to);
        if (fromFloor == kPlatformFloors.end() || toFloor == kPlatformFloors.end()) {
            ADD_FAILURE() << i.file << " includes " << i.target << ": platform/"
                          << (fromFloor == kPlatformFloors.end() ? from : to) << " stands on no floor of the table";
            continue;
        }
        EXPECT_LT(toFloor->second, fromFloor->second)
            << i.file << " includes " << i.target << ", which runs back up: " << from << " stands on floor "
            << fromFloor->second << ", " << to << " on floor " << toFloor->second;
    }
}

TEST(FolderLayout, NoTwoGameFoldersIncludeEachOther) {
    std::map<std::pair<std::string, std::string>, std::string> edges;
    for (const auto& i : ReadIncludes()) {
        const std::string from = FolderOf(i.file), to = FolderOf(i.target);
        if (from == to || from == "platform" || to == "platform" || i.target.find('/') == std::string::npos) continue;
        edges.emplace(std::pair{from, to}, i.file + " includes " + i.target);
    }
    for (const auto& [edge, example] : edges) {
        const auto& [a, b] = edge;
        if (a > b || !edges.count({b, a})) continue;
        ADD_FAILURE() << a << " and " << b << " include each other: " << example << "; " << edges.at({b, a});
    }
}

}  // namespace
