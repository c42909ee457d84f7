#pragma once

#include <string>

namespace hexring {

// A step of a stepped upgrade as analytics report it: "{step}/{group size}".
inline std::string StepProgressText(int stepLevel, int maxStepCount) {
    return std::to_string(stepLevel) + "/" + std::to_string(maxStepCount);
}

}  // namespace hexring
