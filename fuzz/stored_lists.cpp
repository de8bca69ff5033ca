// libFuzzer target: the comma-terminated number lists kept in the preference store.
// Reading must never fail, and what is read must write back to text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "progress/GlobalVariables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (kg::Log::Disable(), true);
    (void)quiet;
    std::vector<int> list;
    kg::GlobalVariables::AppendListFromText("fuzz", std::string(reinterpret_cast<const char*>(data), size), list);
    std::vector<int> again;
    kg::GlobalVariables::AppendListFromText("fuzz", kg::GlobalVariables::ListToText(list), again);
    if (again != list) std::abort();
    return 0;
}
