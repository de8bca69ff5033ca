// Objects a component needs are named in the scene file and resolved when it loads.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

struct Case {
    const char* what;
    const char* aim;       // the Aim component's fields, as the file writes them
    const char* error;     // "" when the scene loads
    const char* target;    // the path of the object `target` holds
    const char* star;      // "" when `star` stays empty
};

// Target sits deep in the tree and Other beside it; Star is inactive; A carries a Probe.
std::string Scene(const std::string& aim, bool withTarget = true, bool withStar = true) {
    std::string objects = R"({"name": "Shooter", "components": [{"type": "Aim")" + aim + "}]}";
    objects += R"(, {"name": "Board", "children": [{"name": "Row", "children": [)";
    objects += withTarget ? R"({"name": "Target"}, )" : "";
    objects += R"({"name": "Other"}]}]})";
    if (withStar) objects += R"(, {"name": "Star", "active": false})";
    objects += R"(, {"name": "A", "components": [{"type": "Probe", "tag": "a"}]})";
    return R"({"objects": [)" + objects + "]}";
}

TEST(ReferenceFields, TheSceneNamesTheObjectsAndAMissingOneIsRefusedNamingIt) {
    RegisterTestComponents();
    const Case cases[] = {
        {"defaults found by name anywhere, inactive too", "", "", "Board/Row/Target", "Star"},
        {"another object than the default", R"(, "target": "Other", "star": "A")", "", "Board/Row/Other", "A"},
        {"a path", R"(, "target": "Board/Row/Other")", "", "Board/Row/Other", "Star"},
        {"an optional reference set to none", R"(, "star": null)", "", "Board/Row/Target", ""},
        {"a component on a named object", R"(, "probe": "A")", "", "Board/Row/Target", "Star"},
        {"a named object that is not there", R"(, "target": "Nobody")",
         "Bad.json: object 'Shooter': Aim.target: no object named 'Nobody'", "", ""},
        {"a path that is not there", R"(, "star": "Board/Nobody")",
         "Bad.json: object 'Shooter': Aim.star: no object at path 'Board/Nobody'", "", ""},
        {"a required reference set to none", R"(, "target": null)",
         "Bad.json: object 'Shooter': Aim.target: needs an object; null names none", "", ""},
        {"a component the object lacks", R"(, "probe": "Other")",
         "Bad.json: object 'Shooter': Aim.probe: object 'Other' has no Probe", "", ""},
        {"not a name", R"(, "star": 3)", "Bad.json: object 'Shooter': Aim.star: expected an object's name or path", "",
         ""},
        {"a list naming an object that is not there", R"(, "pair": ["A", "Nobody"])",
         "Bad.json: object 'Shooter': Aim.pair: element 1: no object named 'Nobody'", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        const std::string error = w.TryLoadDocument(Scene(c.aim), "Bad");
        EXPECT_EQ(error, c.error);
        if (!error.empty()) continue;
        w.Frame();
        auto aim = w.Find("Shooter")->GetComponent<Aim>();
        ASSERT_TRUE(aim->target);
        EXPECT_EQ(aim->target.get(), w.FindAny(c.target).get());
        EXPECT_EQ(aim->star ? aim->star->name() : "", c.star);
        EXPECT_EQ(static_cast<bool>(aim->probe), std::string(c.aim).find("probe") != std::string::npos);
    }
}

TEST(ReferenceFields, AListGetsOneSlotPerNameAndAMissingDefaultLeavesItsSlotEmpty) {
    RegisterTestComponents();
    struct {
        const char* aim;
        std::vector<std::string> names;  // "" for an empty slot
    } cases[] = {
        {"", {"Star", ""}},
        {R"(, "pair": ["Other", null, "A"])", {"Other", "", "A"}},
        {R"(, "pair": [])", {}},
    };
    for (const auto& c : cases) {
        TestWorld w;
        w.LoadDocument(Scene(c.aim));
        std::vector<std::string> names;
        for (const auto& go : w.Find("Shooter")->GetComponent<Aim>()->pair) names.push_back(go ? go->name() : "");
        EXPECT_EQ(names, c.names) << c.aim;
    }
}

TEST(ReferenceFields, AMissingDefaultIsRefusedWhenRequiredAndLeftEmptyWhenOptional) {
    RegisterTestComponents();
    TestWorld w;
    EXPECT_EQ(w.TryLoadDocument(Scene("", /*withTarget*/ false), "Bad"),
              "Bad.json: object 'Shooter': Aim.target: no object named 'Target' (the field's default; the file names no "
              "other)");
    EXPECT_EQ(w.TryLoadDocument(Scene(R"(, "target": "Other")", false), "Good"), "")
        << "a scene without the default object names another";
    w.LoadDocument(Scene("", true, /*withStar*/ false));
    auto aim = w.Find("Shooter")->GetComponent<Aim>();
    EXPECT_TRUE(aim->target);
    EXPECT_FALSE(aim->star);
}

}  // namespace
}  // namespace kg::test
