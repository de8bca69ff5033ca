#pragma once
#include <string>
#include <vector>

namespace kg {

// One cleaning level: how many things of each kind lie in the garden, and its hint texts.
struct CleaningGardenLevel {
    int numberOfTrash = 0;
    int numberOfLeaves = 0;
    int numberOfBranches = 0;
    int numberOfWebs = 0;
    int numberOfStains = 0;
    int numberOfFoams = 0;
    int numberOfBroomable = 0;
    std::vector<std::string> instructions;
};

}  // namespace kg
