// Objects kept across scene loads exist once: the boot scene loaded again (a script, a reset)
// makes no second progress store or ad identifiers, and the first ones stay.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsIds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "progress/ProgressStore.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

int Named(TestWorld& w, const std::string& name) {
    int n = 0;
    w.engine().FindFirstObject([&](GameObject& go) {
        if (go.name() == name && !go.PendingDestroy()) ++n;
        return false;
    }, /*includeInactive*/ true);
    return n;
}

TEST(KeptObjects, TheBootSceneLoadedAgainMakesNoSecondStoreOrAdIdentifiers) {
    TestWorld w;
    w.Load("Boot");
    w.Frame();
    auto store = w.engine().FindObjectOfType<ProgressStore>();
    auto ads = w.engine().FindObjectOfType<AdsIds>();
    ASSERT_TRUE(store && ads);
    for (int again = 0; again < 2; ++again) {
        w.Load("Boot");
        w.Frame();
    }
    EXPECT_EQ(Named(w, "GlobalVariables"), 1);
    EXPECT_EQ(Named(w, "AdsIds"), 1);
    ASSERT_EQ(w.engine().FindObjectsOfType<ProgressStore>().size(), 1u);
    ASSERT_EQ(w.engine().FindObjectsOfType<AdsIds>().size(), 1u);
    EXPECT_TRUE(w.engine().FindObjectOfType<ProgressStore>() == store) << "the first one stays";
    EXPECT_TRUE(w.engine().FindObjectOfType<AdsIds>() == ads);
}

}  // namespace
}  // namespace kg::test
