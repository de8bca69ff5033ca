// Documents built to break the loader: numbers that do not fit, names the file system cannot
// look up, nesting without end, bindings that call themselves. Each is refused (or cut short)
// with a line naming file, object and key; the running scene stays.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/EventBinding.h"
#include "platform/core/SceneBuilder.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

class HostileDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        Probe::trace.clear();
    }

    // Loads `doc` over a good scene; expects it refused with `error` and the good scene kept.
    static void ExpectRefused(const std::string& doc, const std::string& error) {
        TestWorld w;
        w.LoadDocument(R"({"objects": [{"name": "Stay"}]})", "Good");
        EXPECT_EQ(w.TryLoadDocument(doc, "Bad"), error) << doc.substr(0, 200);
        w.Frame();
        EXPECT_EQ(w.SceneName(), "Good");
        EXPECT_TRUE(w.Find("Stay"));
    }
};

std::string Object(const std::string& body) { return R"({"objects": [{"name": "X", )" + body + "}]}"; }

TEST_F(HostileDocumentTest, NumbersThatDoNotFitAreRefusedNamingKeyAndRange) {
    const std::string intRange = " is out of range for an integer (-2147483648 to 2147483647)";
    const std::string floatRange = " is out of range (a finite number within +/-3.4e38)";
    struct Case {
        std::string doc;
        std::string error;
    } cases[] = {
        // An int field: every JSON number kind that would wrap in a cast.
        {Object(R"("components": [{"type": "Probe", "value": 3000000000}])"),
         "Bad.json: object 'X': Probe.value: 3000000000" + intRange},
        {Object(R"("components": [{"type": "Probe", "value": 3000000000.0}])"),
         "Bad.json: object 'X': Probe.value: 3000000000.0" + intRange},
        {Object(R"("components": [{"type": "Probe", "value": 18446744073709551615}])"),
         "Bad.json: object 'X': Probe.value: 18446744073709551615" + intRange},
        {Object(R"("components": [{"type": "Probe", "value": -2147483649}])"),
         "Bad.json: object 'X': Probe.value: -2147483649" + intRange},
        {Object(R"("components": [{"type": "Probe", "value": 1e308}])"),
         "Bad.json: object 'X': Probe.value: 1e+308" + intRange},
        {Object(R"("layer": 4294967297)"), "Bad.json: object 'X': \"layer\": 4294967297" + intRange},
        // An argument of a bound call.
        {Object(R"("components": [{"type": "Probe"}, {"type": "CallOnStart", "calls": [{"target": "X", "method": "Add", "arg": 4294967297}]}])"),
         "Bad.json: object 'X': CallOnStart.calls: call 0: 4294967297" + intRange},
        {Object(R"("components": [{"type": "Probe"}, {"type": "CallOnStart", "calls": [{"target": "X", "method": "Add", "arg": 1e308}]}])"),
         "Bad.json: object 'X': CallOnStart.calls: call 0: 1e+308" + floatRange},
        // Geometry: no value that is infinite as a float gets in.
        {Object(R"("position": [0, 1e308, -10])"), "Bad.json: object 'X': \"position\": element 1: 1e+308" + floatRange},
        {Object(R"("scale": -1e39)"), "Bad.json: object 'X': \"scale\": -1e+39" + floatRange},
        {Object(R"("rotation": 1e300)"), "Bad.json: object 'X': \"rotation\": 1e+300" + floatRange},
        {Object(R"("components": [{"type": "SpriteRenderer", "size": [1e308, 1]}])"),
         "Bad.json: object 'X': SpriteRenderer.size: element 0: 1e+308" + floatRange},
        {Object(R"("components": [{"type": "Camera", "orthographicSize": 1e39}])"),
         "Bad.json: object 'X': Camera.orthographicSize: 1e+39" + floatRange},
        {Object(R"("components": [{"type": "RectTransform", "anchorMax": [1e308, 1]}])"),
         "Bad.json: object 'X': RectTransform.anchorMax: element 0: 1e+308" + floatRange},
        // A bad geometry value names its key.
        {Object(R"("position": [1, "x"])"), "Bad.json: object 'X': \"position\": element 1: expected a number"},
        {Object(R"("rotation": [0, 0, true])"), "Bad.json: object 'X': \"rotation\": element 2: expected a number"},
        {Object(R"("scale": [1])"), "Bad.json: object 'X': \"scale\": expected [x, y] or [x, y, z]"},
    };
    for (auto& c : cases) ExpectRefused(c.doc, c.error);
}

// A toolkit button's press and release methods are checked at load like every other binding,
// not first when a child taps it (then they only logged and the tap did nothing).
TEST_F(HostileDocumentTest, ToolkitButtonMethodsAreCheckedAtLoad) {
    auto button = [](const std::string& fields) {
        return Object(R"("components": [{"type": "Probe"}, {"type": "Echo"}, {"type": "Tk2dButton", )" + fields + "}]");
    };
    struct Case {
        std::string doc;
        std::string error;
    } cases[] = {
        // A sprite button that names two operations nobody has: the press is reported first.
        {R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]}, {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "sprites/bunny.png", "size": [3, 3]}, {"type": "CircleCollider2D", "radius": 1.5}, {"type": "Tk2dButton", "targetObject": "B", "releasedMethod": "NoSuchOperation", "pressedMethod": "AlsoMissing"}]}]})",
         "Bad.json: object 'B': Tk2dButton: pressedMethod: no component on 'B' has an operation \"AlsoMissing\""},
        {button(R"("targetObject": "X", "releasedMethod": "NoSuchOperation")"),
         "Bad.json: object 'X': Tk2dButton: releasedMethod: no component on 'X' has an operation \"NoSuchOperation\""},
        {button(R"("releasedMethod": "Ping")"),
         "Bad.json: object 'X': Tk2dButton: releasedMethod \"Ping\" names no targetObject to call"},
        // The button passes only its number: an operation wanting a word cannot take it.
        {button(R"("targetObject": "X", "ObjectNumber": 2, "pressedMethod": "Say")"),
         "Bad.json: object 'X': Tk2dButton: pressedMethod: operation Probe.Say takes string, not the button number"},
        {button(R"("targetObject": "Nowhere", "releasedMethod": "Ping")"),
         "Bad.json: object 'X': Tk2dButton.targetObject: no object at path 'Nowhere'"},
    };
    for (const auto& c : cases) ExpectRefused(c.doc, c.error);

    // Taken: an operation with no parameter, or one taking the number. A button numbered 0
    // passes nothing (an int operation reads 0) and may be given its number while playing.
    for (const char* fields : {R"("targetObject": "X", "ObjectNumber": 3, "releasedMethod": "Add")",
                               R"("targetObject": "X", "releasedMethod": "Add")",
                               R"("targetObject": "X", "pressedMethod": "Ping", "releasedMethod": "Wait")",
                               R"("ObjectNumber": 2)"}) {
        TestWorld w;
        EXPECT_EQ(w.TryLoadDocument(button(fields)), "") << fields;
    }
}

// A reader nested in another (an element of a list, a call of a binding, a key of a record)
// refuses with every step from the field inwards, so the line leads to the very value.
TEST_F(HostileDocumentTest, ANestedRefusalNamesEveryStepFromTheFieldToTheValue) {
    const std::string at = "Bad.json: object 'X': ";
    const std::string call = R"("components": [{"type": "Probe"}, {"type": "Button", "onClick": [)";
    struct Case {
        std::string doc;
        std::string error;
    } cases[] = {
        {Object(R"("components": [{"type": "GameManager", "cleaningGardenLevels": [{}, {"numberOfLeaves": "3"}]}])"),
         at + "GameManager.cleaningGardenLevels: element 1: numberOfLeaves: expected an integer"},
        {Object(R"("components": [{"type": "GameManager", "cleaningGardenLevels": [{"instructions": ["Rake", 4]}]}])"),
         at + "GameManager.cleaningGardenLevels: element 0: instructions: element 1: expected a string"},
        {Object(R"("components": [{"type": "Animator", "states": [{"name": "a"}, {"name": "b", "length": "1"}]}])"),
         at + "Animator.states: element 1: expected a number"},
        {Object(call + R"({"target": "X", "method": "Add"}, {"method": "Add"}]}])"),
         at + "Button.onClick: call 1 needs a \"target\" object path"},
        {Object(call + R"({"target": "X"}]}])"), at + "Button.onClick: call 0 needs a \"method\""},
        {Object(call + R"({"target": "X", "method": "Add", "targte": "X"}]}])"),
         at + "Button.onClick: call 0: unknown key \"targte\""},
        {Object(call + R"({"target": "X", "method": "Add", "component": 3}]}])"),
         at + "Button.onClick: call 0: \"component\" must be a type name"},
        {Object(call + R"({"target": "X", "method": "Add", "arg": [1]}]}])"),
         at + "Button.onClick: call 0: an argument is a bool, number, string, null or {\"object\": path}"},
        // Checked once the tree exists: the field, then what is missing.
        {Object(call + R"({"target": "X", "method": "Add", "arg": "two"}]}])"),
         at + "Button.onClick: operation Probe.Add takes int"},
        {Object(R"("components": [{"type": "MenuManager", "disabledObjects": ["X", "Nope"]}])"),
         at + "MenuManager.disabledObjects: no object at path 'Nope'"},
        {Object(R"("components": [{"type": "Image", "color": [1, 1, "1"]}])"), at + "Image.color: expected numbers"},
    };
    for (auto& c : cases) ExpectRefused(c.doc, c.error);
}

TEST_F(HostileDocumentTest, NumbersAtTheEdgesOfTheirRangeAreTaken) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "Max", "layer": 2.0, "components": [{"type": "Probe", "value": 2147483647}]},
      {"name": "Min", "position": [3.4e38, -3.4e38], "components": [{"type": "Probe", "value": -2147483648.0}]}
    ]})");
    EXPECT_EQ(w.Find("Max")->GetComponent<Probe>()->value, 2147483647);
    EXPECT_EQ(w.Find("Max")->layer, 2);
    EXPECT_EQ(w.Find("Min")->GetComponent<Probe>()->value, -2147483647 - 1);
    EXPECT_FLOAT_EQ(w.Find("Min")->transform().LocalPosition().x, 3.4e38f);
}

TEST_F(HostileDocumentTest, NamesTheFileSystemCannotLookUpAreRefusedNotThrown) {
    const std::string longPart(300, 'a');  // one path part beyond the usual 255-byte limit
    ExpectRefused(Object(R"("components": [{"type": "SpriteRenderer", "sprite": "sprites/)" + longPart + R"(.png"}])"),
                  "Bad.json: object 'X': SpriteRenderer.sprite: cannot look up 'assets/sprites/" + longPart +
                      ".png': File name too long");
    ExpectRefused(Object(R"("components": [{"type": "AudioSource", "clip": ")" + longPart + R"("}])"),
                  "Bad.json: object 'X': AudioSource.clip: cannot look up 'assets/" + longPart + "': File name too long");
}

std::string Nested(int depth) {
    std::string doc = R"({"objects": [)";
    for (int i = 0; i < depth - 1; ++i) doc += R"({"name": "n", "children": [)";
    doc += R"({"name": "leaf"})";
    for (int i = 0; i < depth - 1; ++i) doc += "]}";
    return doc + "]}";
}

TEST_F(HostileDocumentTest, NestingIsBoundedAndTheLimitItselfLoads) {
    {
        TestWorld w;
        w.LoadDocument(Nested(SceneBuilder::kMaxDepth));
        std::string path = "n";
        for (int i = 1; i < SceneBuilder::kMaxDepth - 1; ++i) path += "/n";
        EXPECT_TRUE(w.FindAny(path + "/leaf"));
    }
    std::string deepest = "n";
    for (int i = 1; i < SceneBuilder::kMaxDepth; ++i) deepest += "/n";
    for (int depth : {SceneBuilder::kMaxDepth + 1, 20000})
        ExpectRefused(Nested(depth), "Bad.json: object '" + deepest + "': children nest deeper than 256 levels");
}

TEST_F(HostileDocumentTest, BindingsThatReachThemselvesAreCutShortWithOneLine) {
    struct Case {
        const char* name;
        const char* doc;
        const char* line;
    } cases[] = {
        {"a button that clicks itself", R"({"objects": [
           {"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "component": "Button", "method": "Click"}]}]}]})",
         "Bound call Button.Click on 'A' refused: bound calls nest deeper than 8 (does a binding call itself?)"},
        {"two buttons that click each other", R"({"objects": [
           {"name": "A", "components": [{"type": "Button", "onClick": [{"target": "B", "method": "Click"}]}]},
           {"name": "B", "components": [{"type": "Button", "onClick": [{"target": "A", "method": "Click"}]}]}]})",
         "Bound call Click on 'B' refused: bound calls nest deeper than 8 (does a binding call itself?)"},
        // Each click clicks itself four times: 21845 pings if only the depth were bounded.
        {"a wide cycle", R"({"objects": [
           {"name": "A", "components": [{"type": "Probe", "tag": "a"}, {"type": "Button", "onClick": [
             {"target": "A", "method": "Ping"},
             {"target": "A", "method": "Click"}, {"target": "A", "method": "Click"},
             {"target": "A", "method": "Click"}, {"target": "A", "method": "Click"}]}]}]})",
         "Bound call Ping on 'A' refused: bound calls nest deeper than 8 (does a binding call itself?)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        w.LoadDocument(c.doc);
        Probe::trace.clear();
        w.ClearLog();
        w.Find("A")->SendMessage("Click");
        EXPECT_EQ(w.CountLogged(c.line), 1) << ::testing::PrintToString(w.Log());
        EXPECT_LE(Probe::trace.size(), static_cast<size_t>(EventBinding::kMaxCallsPerRun));
        // The next click is a fresh start, and refused the same way.
        w.ClearLog();
        w.Find("A")->SendMessage("Click");
        EXPECT_EQ(w.CountLogged(c.line), 1);
    }
}

TEST_F(HostileDocumentTest, AShortChainOfBindingsStillRuns) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "P", "components": [{"type": "Probe", "tag": "p"}]},
      {"name": "A", "components": [{"type": "Button", "onClick": [{"target": "B", "method": "Click"}]}]},
      {"name": "B", "components": [{"type": "Button", "onClick": [{"target": "C", "method": "Click"}]}]},
      {"name": "C", "components": [{"type": "Button", "onClick": [{"target": "P", "method": "Add", "arg": 2}]}]}
    ]})");
    Probe::trace.clear();
    w.ClearLog();
    w.Find("A")->SendMessage("Click");
    w.Find("A")->SendMessage("Click");
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"p:Add2", "p:Add2"}));
    EXPECT_TRUE(w.Log().empty());
}

}  // namespace
}  // namespace kg::test
