// The game's folders as units: read from the sources' own include lines. The assembly (game/)
// stands above every game folder, the platform knows no game folder, and no two game folders
// include each other.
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
