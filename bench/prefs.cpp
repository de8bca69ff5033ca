// Time of one preference save after changing 20 keys, on a store in a temp folder.
// Prints the median and 99th percentile over 200 saves.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"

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
    std::error_code ec;
    fs::remove_all(dir, ec);

    std::sort(ms.begin(), ms.end());
    double median = (ms[kRuns / 2 - 1] + ms[kRuns / 2]) / 2;
    double p99 = ms[static_cast<size_t>(kRuns * 0.99) - 1];
    std::printf("prefs save (%d keys): median %.3f ms, p99 %.3f ms, max %.3f ms (%d runs, %s)\n", kKeys, median, p99,
                ms.back(), kRuns, fs::temp_directory_path().c_str());
    return 0;
}
