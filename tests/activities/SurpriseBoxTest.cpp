// The surprise-box puzzle of "Scene7": building a puzzle, the box's drop protocol with the
// release flag, tap-then-tap, the coins and the next puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Finger.h"
#include "letters/DropTarget.h"
#include "letters/LetterPuzzle.h"
#include "progress/CoinCounter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dTextMesh.h"

namespace kg::test {
namespace {

struct Puzzle : ::testing::Test {
    FingerWorld w;
    Ref<LetterPuzzle> level;

    void SetUp() override {
        w.Load("Scene7");
        level = w.engine().FindObjectOfType<LetterPuzzle>();
        ASSERT_TRUE(level);
        w.Advance(3.2);  // boxes and pieces have grown in
    }
    std::vector<Ref<GameObject>> Pieces() {
        std::vector<Ref<GameObject>> out;
        for (auto& c : w.Find("Pieces")->Children())
            if (!c->PendingDestroy()) out.emplace_back(c);
        return out;
    }
    Ref<GameObject> BoxFor(const std::string& letter) {
        for (auto& box : level->_Box)
            if (box->Children().front()->name() == letter) return box;
        return {};
    }
    Ref<GameObject> OtherBox(const std::string& letter) {
        for (auto& box : level->_Box)
            if (box->Children().front()->name() != letter) return box;
        return {};
    }
    bool Spoke(const std::string& voice) {
        auto played = AudioSource::PlayedObjects();
        return std::find(played.begin(), played.end(), voice) != played.end();
    }
};

TEST_F(Puzzle, ThreeDifferentLettersEachPieceMatchingExactlyOneBox) {
    // The deal varies, so the rules are checked on four puzzles in a row.
    for (int round = 0; round < 4; ++round) {
        auto pieces = Pieces();
        ASSERT_EQ(pieces.size(), 3u);
        // A set drops duplicates, so a size of three means three different letters. Comparing it
        // with the boxes' set then proves that the two sides pair up.
        std::set<std::string> names;
        for (auto& p : pieces) names.insert(p->name());
        EXPECT_EQ(names.size(), 3u);
        std::set<std::string> boxes;
        for (auto& b : level->_Box) boxes.insert(b->Children().front()->name());
        EXPECT_EQ(boxes, names);
        // The box shows the capital of its letter, the piece the small one.
        for (auto& p : pieces) {
            // Letter numbers start at 1 and the picture lists at 0: piece "1" uses entry 0.
            const int n = std::stoi(p->name());
            EXPECT_EQ(BoxFor(p->name())->GetComponent<SpriteRenderer>()->GetSprite(), level->_CapitalLetter[n - 1]);
            EXPECT_EQ(p->GetComponent<SpriteRenderer>()->GetSprite(), level->_SmallLetter[n - 1]);
        }
        // The puzzle is not played to its end here, so the old pieces are removed by hand.
        // Otherwise the next round would count them along with the new ones.
        for (auto& p : pieces) w.engine().Destroy(p.get());
        level->CreateStartPuzzle();
        w.Frame();
    }
}

// Letters come from a shuffled bag: all 26 before any comes again, and no puzzle shares a letter
// with the one before it, also where one round of the bag runs into the next.
TEST_F(Puzzle, LettersComeFromAShuffledBagAllBeforeAnyRepeats) {
    std::vector<std::vector<int>> puzzles;
    for (int round = 0; round < 20; ++round) {
        puzzles.push_back(level->PuzzleLetters());
        for (auto& p : Pieces()) w.engine().Destroy(p.get());
        level->CreateStartPuzzle();
        w.Frame();
    }
    std::vector<int> drawn;
    for (auto& p : puzzles) drawn.insert(drawn.end(), p.begin(), p.end());
    for (size_t start = 0; start + 26 <= drawn.size(); start += 26) {
        const std::set<int> round(drawn.begin() + start, drawn.begin() + start + 26);
        EXPECT_EQ(round.size(), 26u) << "draws " << start << " to " << start + 25 << " are the whole alphabet";
    }
    for (size_t i = 1; i < puzzles.size(); ++i)
        for (int letter : puzzles[i])
            EXPECT_EQ(std::count(puzzles[i - 1].begin(), puzzles[i - 1].end(), letter), 0) << "puzzle " << i;
}

TEST_F(Puzzle, AnAdOnEverySecondPuzzleSwitchedOffThreeSecondsLater) {
    auto ad = w.FindAny("AdTrigger");
    EXPECT_EQ(level->counter, 2) << "the first puzzle is counted";
    EXPECT_FALSE(ad->activeSelf());
    std::vector<bool> shown;
    for (int puzzle = 2; puzzle <= 5; ++puzzle) {
        level->CreateStartPuzzle();
        shown.push_back(ad->activeSelf());
        w.Advance(3.05);
        EXPECT_FALSE(ad->activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(level->counter, 2) << "the count starts again after each ad";
}

TEST_F(Puzzle, APieceDroppedOnItsBoxIsTakenSpokenAndGone) {
    auto piece = Pieces().front();
    const std::string letter = piece->name();
    auto box = BoxFor(letter);
    const Sprite small = piece->GetComponent<SpriteRenderer>()->GetSprite();
    w.Drag(FingerWorld::At(*piece), FingerWorld::At(*box));
    w.Frame();
    EXPECT_EQ(box->GetComponent<SpriteRenderer>()->GetSprite(), small);
    EXPECT_TRUE(Spoke("Voice " + std::string(1, static_cast<char>('A' + std::stoi(letter) - 1))));
    EXPECT_EQ(level->CountImg, 1);
    EXPECT_EQ(FingerWorld::At(*w.Find("star")), FingerWorld::At(*box));
    w.Advance(0.12);
    EXPECT_FALSE(piece);
    EXPECT_FALSE(DropTarget::MouseUp.get());
}

struct MissCase {
    const char* name;
    enum { DragToOtherBox, TapThenTapOtherBox, DragOverItsBoxAndOut } how;
    bool wobbles;  // a wrong drop is answered; a piece let go over no box just goes back
};

void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name << (c.wobbles ? ", wobbles" : ", no wobble"); }

// Puzzle already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Misses : public Puzzle, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Misses, NothingIsPlacedAndThePieceGoesBackWobblingWhenDroppedOnAWrongBox) {
    auto piece = Pieces().front();
    const Vector2 home = FingerWorld::At(*piece);
    const std::string letter = piece->name();
    if (GetParam().how == MissCase::DragToOtherBox) {
        w.Drag(home, FingerWorld::At(*OtherBox(letter)));
    } else if (GetParam().how == MissCase::TapThenTapOtherBox) {
        w.Tap(home);
        w.Tap(FingerWorld::At(*OtherBox(letter)));
        w.Advance(0.45);  // the flight there and the settle
    } else {
        w.Press(home);
        const Vector2 box = FingerWorld::At(*BoxFor(letter));
        for (int i = 1; i <= 6; ++i) w.MoveTo(home + (box - home) * (static_cast<float>(i) / 6));
        w.Advance(0.1);
        w.MoveTo({0, -4.5f});
        w.Advance(0.1);
        w.Release({0, -4.5f});
    }
    float swing = 0;
    for (int i = 0; i < 18; ++i) {
        w.Frame();
        swing = std::max(swing, std::fabs(piece->transform().LocalEulerAngles().z));
        EXPECT_EQ(FingerWorld::At(*piece), home) << "it wobbles where it went back to";
    }
    EXPECT_EQ(swing > 3, GetParam().wobbles) << "largest swing " << swing << " degrees";
    EXPECT_LE(swing, 12.5f) << "gentle";
    EXPECT_EQ(Spoke("WrongSound"), GetParam().wobbles);
    EXPECT_EQ(Spoke("WrongVoice"), GetParam().wobbles) << "a kind word: \"Oops, try again!\"";
    auto friendly = w.Find("Friend");
    EXPECT_EQ(static_cast<bool>(friendly), GetParam().wobbles) << "the friend comes to shrug";
    if (friendly) {
        EXPECT_EQ(friendly->GetComponent<SpriteRenderer>()->GetSprite().path, "sprites/friend_shrug.png");
    }
    w.Advance(0.5);
    EXPECT_TRUE(piece);
    EXPECT_EQ(FingerWorld::At(*piece), home);
    EXPECT_NEAR(piece->transform().LocalEulerAngles().z, 0, 1e-3) << "upright again";
    EXPECT_EQ(level->CountImg, 0);
    EXPECT_NE(BoxFor(letter)->GetComponent<SpriteRenderer>()->GetSprite(), piece->GetComponent<SpriteRenderer>()->GetSprite())
        << "its box still shows the capital";
}

// The last argument names each case after its name field, so a failure reads OtherBox instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Drops, Misses, ::testing::Values(MissCase{"OtherBox", MissCase::DragToOtherBox, true},
                                           MissCase{"TappedOnOtherBox", MissCase::TapThenTapOtherBox, true},
                                           MissCase{"DraggedOut", MissCase::DragOverItsBoxAndOut, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A release that placed nothing leaves the flag up; the next drag lowers it, so a matching piece
// held over its box waits for its own release.
TEST_F(Puzzle, ADragStartLowersTheFlagSoAHeldPieceWaitsForItsOwnRelease) {
    auto pieces = Pieces();
    w.Drag(FingerWorld::At(*pieces[1]), {0, -4.5f});
    EXPECT_TRUE(DropTarget::MouseUp.get());
    auto piece = pieces[0];
    const Vector2 box = FingerWorld::At(*BoxFor(piece->name()));
    w.Press(FingerWorld::At(*piece));
    EXPECT_FALSE(DropTarget::MouseUp.get());
    w.MoveTo(box);
    w.Advance(0.5);
    EXPECT_EQ(level->CountImg, 0) << "held over its box, not yet placed";
    EXPECT_TRUE(piece);
    w.Release(box);
    w.Frame();
    EXPECT_EQ(level->CountImg, 1);
    w.Advance(0.12);
    EXPECT_FALSE(piece);
}

TEST_F(Puzzle, ATapOnAPieceThenATapOnItsBoxPlacesIt) {
    auto piece = Pieces().front();
    const std::string letter = piece->name();
    const Vector3 size = piece->transform().LocalScale();
    w.Tap(FingerWorld::At(*piece));
    EXPECT_GT(piece->transform().LocalScale().x, size.x);  // chosen: a little bigger
    EXPECT_TRUE(Spoke("PickSound"));
    w.Tap(FingerWorld::At(*BoxFor(letter)));
    w.Advance(0.6);
    EXPECT_EQ(level->CountImg, 1);
    EXPECT_FALSE(piece);
    // The piece, made from a template, plays the scene's drop sound; the box says the letter.
    EXPECT_TRUE(Spoke("DropSound"));
    EXPECT_TRUE(Spoke(std::string("Voice ") + static_cast<char>('A' + std::stoi(letter) - 1))) << letter;
}

TEST_F(Puzzle, AFinishedPuzzlePaysFiveCoinsClearsTheBoxesAndStartsTheNextOne) {
    auto pieces = Pieces();
    const std::vector<int> first = level->PuzzleLetters();
    auto nextStarted = [&] { return level->PuzzleLetters() != first; };  // puzzles share no letter
    for (auto& p : pieces) w.Drag(FingerWorld::At(*p), FingerWorld::At(*BoxFor(p->name())));
    w.Frame();
    const double dropped = w.Now();
    EXPECT_EQ(CoinCounter::instance->MainScore(), 5);
    EXPECT_EQ(w.prefs().GetInt("TotalScore"), 5);
    EXPECT_EQ(level->CountImg, 0);
    w.AdvanceUntil(dropped + 1.0);
    EXPECT_TRUE(Spoke("praise"));
    // Each box starts shrinking after a random delay of up to 1.5 s and takes 1 s: the last can
    // reach nothing only in the frame the next puzzle starts, so follow them frame by frame.
    std::vector<float> smallest(level->_Box.size(), 1.0f);
    while (w.Now() < dropped + 3.4) {
        w.Frame();
        for (size_t i = 0; i < smallest.size(); ++i)
            smallest[i] = std::min(smallest[i], std::fabs(level->_Box[i]->transform().LocalScale().x));
    }
    EXPECT_FALSE(nextStarted());
    while (!nextStarted() && w.Now() < dropped + 3.6) {
        for (size_t i = 0; i < smallest.size(); ++i)
            smallest[i] = std::min(smallest[i], std::fabs(level->_Box[i]->transform().LocalScale().x));
        w.Frame();
    }
    for (float s : smallest) EXPECT_LT(s, 0.1f) << "every box shrinks to (almost) nothing before the next puzzle";
    w.AdvanceUntil(dropped + 3.6);
    EXPECT_TRUE(nextStarted());
    EXPECT_EQ(Pieces().size(), 3u);
}

// The next arrow of a finished puzzle lands whole on the screen, on none of the doors and their
// labels, and a tap on it deals the next puzzle at once: three new letters, with no second deal
// when the finished puzzle's own end comes due, and the arrow goes back out of the way.
TEST_F(Puzzle, TheNextArrowLandsClearOfTheDoorsAndATapDealsTheNextPuzzle) {
    const std::vector<int> before = level->PuzzleLetters();
    for (auto& p : Pieces()) w.Drag(FingerWorld::At(*p), FingerWorld::At(*BoxFor(p->name())));
    w.Frame();
    const double dropped = w.Now();
    w.AdvanceUntil(dropped + 1.3);

    auto next = w.Find("next");
    ASSERT_TRUE(next);
    const Vector3 at = next->transform().Position();
    const float r = next->GetComponent<CircleCollider2D>()->WorldRadius();
    const Camera* camera = Camera::main();
    const Vector2 half = camera->HalfExtents();
    EXPECT_LT(std::fabs(at.x - camera->Center().x) + r, half.x) << "whole on the screen";
    EXPECT_LT(std::fabs(at.y - camera->Center().y) + r, half.y) << "whole on the screen";
    for (auto& root : w.engine().ActiveScene().Roots()) {
        if (root.get() == next.get()) continue;
        if (auto door = root->GetComponent<CircleCollider2D>()) {
            const Vector3 d = root->transform().Position() - at;
            EXPECT_GT(std::hypot(d.x, d.y), r + door->WorldRadius()) << "over the door " << root->name();
        }
        for (auto& child : root->Children()) {
            auto label = child->GetComponent<Tk2dTextMesh>();
            if (!label) continue;
            // A one-line label: about 0.65 of its height a letter wide.
            const Vector3 c = child->transform().Position();
            const float hw = 0.65f * label->GetSize() * label->GetText().size() / 2, hh = label->GetSize() * 0.65f;
            const float dx = std::max(0.0f, std::fabs(at.x - c.x) - hw), dy = std::max(0.0f, std::fabs(at.y - c.y) - hh);
            EXPECT_GT(std::hypot(dx, dy), r) << "over the label " << label->GetText();
        }
    }

    w.TapObject(*next);
    w.Frame();
    EXPECT_EQ(Pieces().size(), 3u) << "three new pieces at once";
    EXPECT_NE(level->PuzzleLetters(), before) << "new letters";
    const int deal = level->Deal();
    w.AdvanceUntil(dropped + 5);
    EXPECT_EQ(level->Deal(), deal) << "the finished puzzle deals nothing more";
    EXPECT_EQ(Pieces().size(), 3u);
    for (auto& box : level->_Box) EXPECT_NEAR(box->transform().LocalScale().x, 1.0f, 0.05f) << "the new boxes stay grown";
    EXPECT_GT(next->transform().Position().x, camera->Center().x + half.x) << "the arrow went back off the screen";
}

TEST(Reshuffle, AListOfOneStaysAsItIs) {
    TestWorld w;
    LetterPuzzle level;
    std::vector<int> one{7};
    level.reshuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
}  // namespace kg::test
