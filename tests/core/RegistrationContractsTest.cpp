/*
 * Tests the rules for describing classes to the engine and for reading enum fields from documents.
 * The registration tests call Reflect directly and look at the error text or at the resulting
 * TypeInfo. The enum tests load small documents through a new TestWorld per case and compare the
 * refusal, where an empty string stands for success.
 */
#include <gtest/gtest.h>

#include "platform/core/Reflect.h"
#include "platform/render/Text.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Offers one member for each kind of registration: a field, a plain operation and a coroutine.
// Method tells the last two apart, as the refusals below word them differently.
struct Twice : Component {
    int a = 0;
    void Go() {}
    Routine Walk() { co_return; }
};
struct Base : Component {
    int speed = 0;
    void Ping() {}
};
// Ping hides the base version and is not virtual, so pings rises only when this class's own member
// is called.
struct Derived : Base {
    int pings = 0;
    void Ping() { ++pings; }
};

// Returns the message of a RegistrationError, or "" when the registration goes through. Other
// exceptions are not caught and fail the test.
std::string RegistrationFailure(const std::function<void()>& registration) {
    try {
        registration();
    } catch (const RegistrationError& e) {
        return e.what();
    }
    return "";
}

TEST(Registration, ANameRegisteredTwiceOnOneClassIsRefusedNamingClassAndName) {
    // The same struct is registered under a new name in each case, and the message carries that
    // name, not the C++ type's.
    EXPECT_EQ(RegistrationFailure([] { Reflect<Twice>("TwiceField").Field("a", &Twice::a).Field("a", &Twice::a); }),
              "Class \"TwiceField\" registers the field \"a\" twice");
    EXPECT_EQ(RegistrationFailure([] { Reflect<Twice>("TwiceOp").Method("Go", &Twice::Go).Method("Go", &Twice::Go); }),
              "Class \"TwiceOp\" registers the operation \"Go\" twice");
    EXPECT_EQ(RegistrationFailure([] {
                  Reflect<Twice>("TwiceRoutine").Method("Walk", &Twice::Walk).Method("Walk", &Twice::Walk);
              }),
              "Class \"TwiceRoutine\" registers the routine \"Walk\" twice");
}

TEST(Registration, InheritedNamesAreTakenOverAndMayBeRegisteredAgainByTheDerivedClass) {
    Reflect<Base>("ContractBase").Field("speed", &Base::speed).Method("Ping", &Base::Ping);
    EXPECT_EQ(RegistrationFailure([] {
                  Reflect<Derived>("ContractDerived").Inherit<Base>().Method("Ping", &Derived::Ping);
              }),
              "");
    const TypeInfo* derived = TypeRegistry::Global().Find("ContractDerived");
    ASSERT_NE(derived, nullptr);
    EXPECT_NE(derived->FindField("speed"), nullptr);
    // A count of one shows that the inherited Ping was replaced; keeping both would give two.
    ASSERT_EQ(derived->methods.size(), 1u);
    Derived d;
    derived->FindMethod("Ping")->call(d, Arg{});
    EXPECT_EQ(d.pings, 1) << "the derived class's own operation replaced the inherited one";
}

TEST(EnumFields, ReadOnlyTheirListedValues) {
    struct Case {
        std::string value;
        std::string refusal;  // "" when the value loads
    };
    const Case cases[] = {
        {R"("left")", ""},
        {R"("right")", ""},
        {R"("middle")", "\"middle\" is not one of left, center or right"},
        {R"("Left")", "\"Left\" is not one of left, center or right"},
        {"1", "expected one of left, center or right"},
        {"null", "expected one of left, center or right"},
    };
    for (const auto& c : cases) {
        TestWorld w;
        std::string err = w.TryLoadDocument(R"({"objects": [{"name": "Title", "components": [
            {"type": "Text", "text": "Hi", "alignment": )" + c.value + "}]}]}",
                                            "Labels");
        if (c.refusal.empty()) {
            EXPECT_EQ(err, "") << c.value;
            continue;
        }
        // The message has to lead an author to the spot: document, object, then component and
        // field.
        EXPECT_NE(err.find("Labels.json"), std::string::npos) << err;
        EXPECT_NE(err.find("Title"), std::string::npos) << err;
        EXPECT_NE(err.find("Text.alignment: " + c.refusal), std::string::npos) << err;
    }
}

// Here a bare number is accepted, unlike for the alignment above, but it must belong to a listed
// value: 2 loads and 9 is refused.
TEST(EnumFields, NumberStoredEnumsReadTheNumbersOfListedValuesAndTheirNames) {
    struct Case {
        std::string value;
        std::string refusal;
    };
    const Case cases[] = {
        {"2", ""},
        {R"("admob")", ""},
        {"9", "9 is not the number of one of none, admob, videonetwork, lovin or iron"},
        {R"("unity")", "\"unity\" is not one of none, admob, videonetwork, lovin or iron"},
    };
    for (const auto& c : cases) {
        TestWorld w;
        std::string err = w.TryLoadDocument(R"({"objects": [{"name": "Ad", "components": [
            {"type": "AdCaller", "preference": )" + c.value + "}]}]}");
        if (c.refusal.empty()) EXPECT_EQ(err, "") << c.value;
        else EXPECT_NE(err.find("AdCaller.preference: " + c.refusal), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace kg::test
