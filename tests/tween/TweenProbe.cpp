#include "TweenProbe.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace kg::test {

void TweenProbe::Done() { doneAt.push_back(Time::time()); }

void TweenProbe::DoneWith(std::string arg) {
    doneAt.push_back(Time::time());
    args.push_back(std::move(arg));
}

void RegisterTweenProbe() {
    // Each test calls this; the classes are registered with the first.
    static const bool registered = [] {
        Reflect<TweenProbe>("TweenProbe").Method("Done", &TweenProbe::Done).Method("DoneWith", &TweenProbe::DoneWith);
        return true;
    }();
    (void)registered;
}

}  // namespace kg::test
