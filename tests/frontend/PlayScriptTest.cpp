// Reading play scripts: every step form, and bad lines reported with their line numbers.
#include <gtest/gtest.h>

#include "platform/input/PlayScript.h"

namespace kg {
namespace {

using Kind = ScriptStep::Kind;

// The expected kinds below follow the script's order, so a step added in the middle shifts every
// index used after it.
TEST(PlayScript, ReadsEveryStepWithItsArguments) {
    const PlayScript s = PlayScript::Parse(R"(# a comment line

wait 1.5
tap Canvas/Panel/Play
tap-op LoadScene Selection   # the button loading Selection
tap-at 0.5 0.25
drag Apple Basket
back
close-ad
expect-log 5 "Ads Not Active"
expect-scene Home
expect-active "Canvas/Pop Up" 2
expect-inactive Panel
expect-gone Coin
expect-pref int rateus 1
expect-pref string name "Ana \"the\" cat"
expect-pref missing privacy
expect-sound 2 sounds/click.ogg
set-pref int privacy 1
screenshot out/home.png
try tap-op OnClickPlay
load-scene MiniGame1
drag-at 0.1 0.2 0.9 0.8
repeat
)");
    // The message is only evaluated on failure, so front() is not called on an empty list.
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    // A try line has no kind of its own: it yields the step behind it, here the second TapOp, with
    // optional set.
    const std::vector<Kind> kinds = {Kind::Wait, Kind::Tap, Kind::TapOp, Kind::TapAt, Kind::Drag, Kind::Back,
                                     Kind::CloseAd, Kind::ExpectLog, Kind::ExpectScene, Kind::ExpectActive,
                                     Kind::ExpectInactive, Kind::ExpectGone, Kind::ExpectPref, Kind::ExpectPref,
                                     Kind::ExpectPref, Kind::ExpectSound, Kind::SetPref, Kind::Screenshot, Kind::TapOp,
                                     Kind::LoadScene, Kind::DragAt, Kind::Repeat};
    // This must stop the test when it fails, since the checks below index the steps directly.
    ASSERT_EQ(s.steps.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(s.steps[i].kind, kinds[i]) << s.steps[i].text;
    EXPECT_DOUBLE_EQ(s.steps[0].seconds, 1.5);
    // Lines count from 1, and the comment and the blank line before this step count too.
    EXPECT_EQ(s.steps[0].line, 3);
    EXPECT_EQ(s.steps[2].args, (std::vector<std::string>{"LoadScene", "Selection"}));
    // The text keeps the line as written, while the trailing comment is left out of the arguments
    // above.
    EXPECT_EQ(s.steps[2].text, "tap-op LoadScene Selection   # the button loading Selection");
    EXPECT_DOUBLE_EQ(s.steps[3].y, 0.25);
    EXPECT_DOUBLE_EQ(s.steps[6].seconds, 6) << "close-ad waits 6 s unless told";
    // Quotes join words into one argument and are dropped; the 5 before it stays as argument 0.
    EXPECT_EQ(s.steps[7].args[1], "Ads Not Active");
    EXPECT_EQ(s.steps[9].args[0], "Canvas/Pop Up");
    // The optional number after the object's name ends up in seconds.
    EXPECT_DOUBLE_EQ(s.steps[9].seconds, 2);
    EXPECT_EQ(s.steps[12].intValue, 1);
    // Arguments 0 and 1 are the type and the key, and a backslash before a quote keeps that quote
    // in the value.
    EXPECT_EQ(s.steps[13].args[2], "Ana \"the\" cat");
    EXPECT_TRUE(s.steps[18].optional);
    EXPECT_FALSE(s.steps[0].optional);
    const ScriptStep& drag = s.steps[20];
    EXPECT_EQ((std::vector<double>{drag.x, drag.y, drag.toX, drag.toY}), (std::vector<double>{0.1, 0.2, 0.9, 0.8}));
}

// One line that must be refused, with the exact error expected for it.
struct BadLine {
    const char* line;
    const char* message;  // what the error says after "line 2: "
};

void PrintTo(const BadLine& b, std::ostream* os) { *os << b.line; }

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, IsReportedWithItsLineNumberAndTheOtherStepsStay) {
    const auto& c = GetParam();
    const PlayScript s = PlayScript::Parse(std::string("wait 1\n") + c.line + "\nback\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], std::string("line 2: ") + c.message);
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[1].line, 3);
}

// Numbers that don't fit are refused like words: 1e999 is beyond a double, and 99999999999 is
// beyond a 32-bit integer. The tests are named by index because the lines hold spaces and quotes,
// which test names can't; Case0 is the misspelt tap.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLine,
    ::testing::Values(BadLine{"tapp play", "unknown step 'tapp'"},
                      BadLine{"wait soon", "wait needs a number of seconds (0 or more), not 'soon'"},
                      BadLine{"wait -1", "wait needs a number of seconds (0 or more), not '-1'"},
                      BadLine{"wait 1e999", "wait needs a number of seconds (0 or more), not '1e999'"},
                      BadLine{"tap", "tap is written tap OBJECT"},
                      BadLine{"back now", "back is written back"},
                      BadLine{"expect-log 5 \"Ads Not", "a quote is not closed"},
                      BadLine{"expect-log \"Ads\" 5", "expect-log needs a number of seconds (0 or more), not 'Ads'"},
                      BadLine{"tap-at 0.5 1.5", "tap-at needs two fractions of the view from 0 to 1, not '0.5 1.5'"},
                      BadLine{"drag-at 0.1 0.2 0.3 -1", "drag-at needs four fractions of the view from 0 to 1, not '0.1 0.2 0.3 -1'"},
                      BadLine{"drag-at 0.1 0.2", "drag-at is written drag-at X Y X Y"},
                      BadLine{"load-scene", "load-scene is written load-scene NAME"},
                      BadLine{"repeat 3", "repeat is written repeat"},
                      BadLine{"expect-pref float speed 1", "expect-pref takes int or string or missing, not 'float'"},
                      BadLine{"expect-pref int rateus", "expect-pref is written expect-pref int|string|missing KEY [VALUE]"},
                      BadLine{"set-pref int coins lots", "set-pref needs a whole number, not 'lots'"},
                      BadLine{"set-pref int coins 99999999999", "set-pref needs a whole number, not '99999999999'"},
                      BadLine{"set-pref missing coins 1", "set-pref takes int or string, not 'missing'"},
                      BadLine{"try", "try needs a step after it"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A failed load comes back as an error in the result, like a bad line, but without a line number
// because no line was read. The words in brackets are the system's own text for a missing file.
TEST(PlayScript, AFileThatCannotBeReadIsOneError) {
    const PlayScript s = PlayScript::Load("/nonexistent/dir/script.txt");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], "cannot be read (No such file or directory)");
}

TEST(PlayScript, BinaryGarbageGivesErrorsNotACrash) {
    std::string junk;
    // As 37 is odd, every 256 steps run through all byte values once, zero bytes, quotes and
    // newlines included. The 2000 bytes hold eight newlines, so the parser gets several broken
    // lines, and the same ones on each run.
    for (int i = 0; i < 2000; ++i) junk += static_cast<char>((i * 37) % 256);
    const PlayScript s = PlayScript::Parse(junk);
    // How many errors there are is left open; what counts is that parsing returns and reports at
    // least one.
    EXPECT_FALSE(s.errors.empty());
}

}  // namespace
}  // namespace kg
