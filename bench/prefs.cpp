// Time of one preference save after changing 20 keys, on a store in a temp folder.
// Prints the median and 99th percentile over 200 saves; then what the open-time check costs:
// the full integrity check against the quick one, on a store of 20 and of 2,000 keys.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/OpenPrefs.h"

namespace {

// Median milliseconds of `pragma` on `file` over 50 runs, each on a fresh connection.
double CheckMs(const std::filesystem::path& file, const char* pragma) {
    std::vector<double> ms;
    for (int run = 0; run < 50; ++run) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        auto start = std::chrono::steady_clock::now();
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        sqlite3_close(db);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void CheckCosts(const std::filesystem::path& dir) {
    for (int keys : {20, 2000}) {
        const auto sub = dir / ("check-" + std::to_string(keys));
        {
            auto store = kg::OpenPrefs(sub);
            for (int k = 0; k < keys; ++k) store->SetString("key" + std::to_string(k), std::string(40, 'v'));
        }
        const auto file = sub / "prefs.sqlite";
        std::printf("open-time check (%d keys, %ju bytes): quick_check %.3f ms, integrity_check %.3f ms (median of 50)\n",
                    keys, static_cast<std::uintmax_t>(std::filesystem::file_size(file)),
                    CheckMs(file, "PRAGMA quick_check"), CheckMs(file, "PRAGMA integrity_check"));
    }
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    constexpr int kKeys = 20;
    constexpr int kRuns = 200;

    std::string pattern = (fs::temp_directory_path() / "kg-bench-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path dir = pattern;
    std::vector<double> ms;
    {
        auto store = kg::OpenPrefs(dir);
        // Start from a store that already holds every key, as a game in progress does.
        for (int k = 0; k < kKeys; ++k) store->SetInt("key" + std::to_string(k), 0);
        store->SetString("player", "Ada");
        store->Save();
        for (int run = 1; run <= kRuns; ++run) {
            for (int k = 0; k < kKeys; ++k) {
                if (k % 4 == 0)
                    store->SetString("key" + std::to_string(k), "value " + std::to_string(run));
                else
                    store->SetInt("key" + std::to_string(k), run * kKeys + k);
            }
            auto start = std::chrono::steady_clock::now();
            store->Save();
            auto end = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    CheckCosts(dir);
    std::error_code ec;
    fs::remove_all(dir, ec);

    std::sort(ms.begin(), ms.end());
    double median = (ms[kRuns / 2 - 1] + ms[kRuns / 2]) / 2;
    double p99 = ms[static_cast<size_t>(kRuns * 0.99) - 1];
    std::printf("prefs save (%d keys): median %.3f ms, p99 %.3f ms, max %.3f ms (%d runs, %s)\n", kKeys, median, p99,
                ms.back(), kRuns, fs::temp_directory_path().c_str());
    return 0;
}
