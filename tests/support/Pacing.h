#pragma once
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace kg::test {

// How a play-through's time runs: every frame of a fixed step (a plain headless run), or only
// the frames a window would run with nobody touching it, jumping over its rests (RestRule;
// the executable's --rest). Every play-through runs both ways, with the same outcome.
enum class Pacing { EveryFrame, Resting };

std::string PacingName(Pacing p);
inline void PrintTo(Pacing p, std::ostream* os) { *os << PacingName(p); }

// For parameterised tests: INSTANTIATE_TEST_SUITE_P(Pacings, Suite, kBothPacings, PacingParamName).
inline const auto kBothPacings = ::testing::Values(Pacing::EveryFrame, Pacing::Resting);
inline std::string PacingParamName(const ::testing::TestParamInfo<Pacing>& info) { return PacingName(info.param); }

}  // namespace kg::test
