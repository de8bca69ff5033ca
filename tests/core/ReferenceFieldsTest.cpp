// Objects a component needs are named in the scene file and resolved when it loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// One row of the single-reference table. `aim` is spliced in straight after the component's type,
// so a non-empty one has to begin with a comma. `target` and `star` are read just for rows whose
// `error` is empty.
struct Case {
    const char* what;
    const char* aim;       // the Aim component's fields, as the file writes them
    const char* error;     // "" when the scene loads
    const char* target;    // the path of the object `target` holds
    const char* star;      // "" when `star` stays empty
};

// Target sits deep in the tree and Other beside it; Star is inactive; A carries a Probe.
std::string Scene(const std::string& aim, bool withTarget = true, bool withStar = true) {
    // Shooter comes first in the file, ahead of the objects it names, so its references can be met
    // only once the later objects exist too.
    std::string objects = R"({"name": "Shooter", "components": [{"type": "Aim")" + aim + "}]}";
    objects += R"(, {"name": "Board", "children": [{"name": "Row", "children": [)";
    // The comma belongs to Target's text, so leaving Target out still gives Row a valid list
    // holding Other alone.
    objects += withTarget ? R"({"name": "Target"}, )" : "";
    objects += R"({"name": "Other"}]}]})";
    if (withStar) objects += R"(, {"name": "Star", "active": false})";
    objects += R"(, {"name": "A", "components": [{"type": "Probe", "tag": "a"}]})";
    return R"({"objects": [)" + objects + "]}";
}

// A plain name is searched for at any depth ("Other" finds Board/Row/Other), while one with
// slashes is followed as a path, and the two fail with different words: "no object named" and "no
// object at path". Null empties the optional `star` but is refused for the required `target`.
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
        // The document name becomes the "Bad.json" that opens each expected refusal, so changing
        // it here breaks the table's texts.
        const std::string error = w.TryLoadDocument(Scene(c.aim), "Bad");
        EXPECT_EQ(error, c.error);
        // A refused document leaves no Shooter to look at, so the rest applies to loaded rows.
        if (!error.empty()) continue;
        w.Frame();
        auto aim = w.Find("Shooter")->GetComponent<Aim>();
        ASSERT_TRUE(aim->target);
        // Compares the objects themselves, not their names, so a different object that happened to
        // be called Target would not pass.
        EXPECT_EQ(aim->target.get(), w.FindAny(c.target).get());
        EXPECT_EQ(aim->star ? aim->star->name() : "", c.star);
        // `probe` has no default: it is set exactly when the row's fields mention it. The row
        // naming "Other" for it mentions it too, but was refused above.
        EXPECT_EQ(static_cast<bool>(aim->probe), std::string(c.aim).find("probe") != std::string::npos);
    }
}

// The default names are Star and Moon, and the scene has no Moon, so the result is "Star" and an
// empty slot, keeping positions intact. A null in the file's list likewise keeps its place. An
// empty list in the file replaces the defaults and gives no slots at all.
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

// Both fields fall back to a default name, and what differs is the outcome when the scene lacks
// it. The refusal adds that the name came from the field's default, since the file itself shows no
// such name to search for.
TEST(ReferenceFields, AMissingDefaultIsRefusedWhenRequiredAndLeftEmptyWhenOptional) {
    RegisterTestComponents();
    TestWorld w;
    EXPECT_EQ(w.TryLoadDocument(Scene("", /*withTarget*/ false), "Bad"),
              "Bad.json: object 'Shooter': Aim.target: no object named 'Target' (the field's default; the file names no "
              "other)");
    // The same scene without Target loads once the file names Other, so the default is not looked
    // up when the file gives a name.
    EXPECT_EQ(w.TryLoadDocument(Scene(R"(, "target": "Other")", false), "Good"), "")
        << "a scene without the default object names another";
    // Here Target is present and Star is not: the load succeeds and `star` stays empty.
    w.LoadDocument(Scene("", true, /*withStar*/ false));
    auto aim = w.Find("Shooter")->GetComponent<Aim>();
    EXPECT_TRUE(aim->target);
    EXPECT_FALSE(aim->star);
}

// A list that defaults to what the file holds: the objects with a tag, or every component of a kind.
TEST(ReferenceFields, ACollectedListTakesTheFilesTaggedObjectsOrComponentsUnlessTheFileNamesOthers) {
    // Two different "tag" keys are in play: the object's own tag, "mark", selects it for `marked`,
    // while a Probe's tag just identifies it in the results. Hidden carries two Probes: the
    // default collects both, but naming "Hidden" in the file yields its first one, "hidden". An
    // empty list in the file means none and does not bring the collecting default back.
    RegisterTestComponents();
    struct {
        const char* aim;
        std::vector<std::string> marked;  // names of the objects in `marked`
        std::vector<std::string> probes;  // tags of the probes in `probes`
        const char* error;
    } cases[] = {
        // file order, depth first, inactive ones too
        {"", {"Deep", "Hidden", "Last"}, {"deep", "hidden", "second"}, ""},
        {R"(, "marked": ["Last"], "probes": [])", {"Last"}, {}, ""},
        {R"(, "marked": [], "probes": ["Hidden"])", {}, {"hidden"}, ""},
        {R"(, "marked": ["Nobody"])", {}, {}, "Bad.json: object 'Shooter': Aim.marked: element 0: no object named 'Nobody'"},
        {R"(, "probes": ["Plain"])", {}, {}, "Bad.json: object 'Shooter': Aim.probes: element 0: object 'Plain' has no Probe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aim);
        TestWorld w;
        // Target has to be in this document although no row checks it: Aim requires it by default,
        // and without it the rows expected to load would be refused. Star and Moon may be absent.
        const std::string doc = R"({"objects": [{"name": "Shooter", "components": [{"type": "Aim")" + std::string(c.aim) +
                                R"(}]}, {"name": "Target", "children": [{"name": "Deep", "tag": "mark", "components": [
              {"type": "Probe", "tag": "deep"}]}]},
            {"name": "Hidden", "tag": "mark", "active": false, "components": [{"type": "Probe", "tag": "hidden"}, {"type": "Probe", "tag": "second"}]},
            {"name": "Plain"}, {"name": "Last", "tag": "mark"}]})";
        EXPECT_EQ(w.TryLoadDocument(doc, "Bad"), c.error);
        if (*c.error) continue;
        w.Frame();
        auto aim = w.Find("Shooter")->GetComponent<Aim>();
        std::vector<std::string> marked, probes;
        for (const auto& go : aim->marked) marked.push_back(go ? go->name() : "");
        for (const auto& p : aim->probes) probes.push_back(p ? p->tag : "");
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(probes, c.probes);
    }
}

// A template's reference to an object of the scene is resolved where each instance is placed;
// one the scene lacks refuses the instance, naming template and scene.
TEST(ReferenceFields, ATemplatesSceneReferenceIsResolvedInTheSceneItIsPlacedIn) {
    // Lamp's default "Light" is optional, so a dark room gives a lamp with an empty `light`.
    // WiredLamp asks for "Switch", and a name that was asked for has to exist, so there
    // Instantiate returns nothing and logs why. In the lit room Switch sits below Shelf and is
    // still found by its plain name.
    RegisterTestComponents();
    // Built from the source directory, so the templates are found whatever directory the test is
    // run from.
    const auto fixtures = std::filesystem::path(KG_SOURCE_DIR) / "tests/fixtures/content";
    struct {
        const char* templateName;
        bool sceneHasLight;
        bool placed;
        const char* light;  // the object `light` holds, "" for none
        const char* logged;
    } cases[] = {
        {"Lamp", true, true, "Light", ""},
        {"Lamp", false, true, "", ""},  // an optional default the scene lacks: no light
        {"WiredLamp", true, true, "Switch", ""},
        {"WiredLamp", false, false, "",
         "Instantiate: templates/WiredLamp.json placed in scene 'Room': object 'Lamp': Lamp.light: no object named 'Switch'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.templateName) + (c.sceneHasLight ? " in a lit room" : " in a dark room"));
        TestWorld w(0.01, fixtures);
        w.LoadDocument(c.sceneHasLight ? R"({"objects": [{"name": "Light"}, {"name": "Shelf", "children": [{"name": "Switch"}]}]})"
                                       : R"({"objects": [{"name": "Shelf"}]})",
                       "Room");
        auto lamp = w.engine().Instantiate(c.templateName);
        // Compares both ways: a lamp that should have been refused fails as well as one that is
        // missing. The assertion ends the whole test, so later rows do not run after a mismatch.
        ASSERT_EQ(static_cast<bool>(lamp), c.placed);
        if (*c.logged) EXPECT_TRUE(w.Logged(c.logged));
        if (!lamp) continue;
        auto component = lamp->GetComponent<Lamp>();
        // Compared with this instance's own child, so a Bulb belonging to anything else would
        // fail.
        EXPECT_EQ(component->bulb.get(), lamp->FindChild("Bulb").get()) << "the template's own reference stays inside it";
        EXPECT_EQ(component->light ? component->light->name() : "", c.light);
    }
}

}  // namespace
}  // namespace kg::test
