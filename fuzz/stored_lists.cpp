// libFuzzer target: the comma-terminated number lists kept in the preference store: the garden's
// level lists ("Unlocked", "Finished") and a decoration level's choices ("GD1", ...). Reading
// must never fail, and what is read must write back to text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "garden/GardenManager.h"
#include "progress/ProgressStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (kg::Log::Disable(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> list;
    kg::ProgressStore::AppendListFromText("fuzz", text, list);
    std::vector<int> again;
    kg::ProgressStore::AppendListFromText("fuzz", kg::ProgressStore::ListToText(list), again);
    if (again != list) std::abort();

    // The decoration choices, written back the way the level saves them.
    const std::vector<int> choices = kg::GardenManager::ParseDecorationText("GD1", text);
    std::string written;
    for (int index : choices) written += std::to_string(index) + ",";
    if (kg::GardenManager::ParseDecorationText("GD1", written) != choices) std::abort();
    return 0;
}
