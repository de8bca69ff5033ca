// kidsgame: options, the chosen backend and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "game/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefsStore.h"

namespace {

struct Options {
    bool headless = false;
    bool listComponents = false;
    std::string dataDir;
    std::string startScene;
    double seconds = -1;
    long frames = -1;
};

void PrintHelp() {
    std::cout << "Usage: kidsgame [options]\n"
                 "  --headless            run without a window (simulated clock, as fast as possible)\n"
                 "  --data-dir DIR        where progress is kept (default: $XDG_DATA_HOME/kidsgame)\n"
                 "  --scene NAME          start at this scene of the build instead of position 0\n"
                 "  --seconds S           stop after S seconds of game time\n"
                 "  --frames N            stop after N frames\n"
                 "  --list-components     print every component type with its fields and operations\n"
                 "  --version             print the version\n"
                 "  --help                print this help\n";
}

bool NeedValue(int i, int argc, const char* opt) {
    if (i + 1 < argc) return true;
    std::cerr << "kidsgame: " << opt << " needs a value\n";
    return false;
}

int ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--version") {
            std::cout << "kidsgame " << KG_VERSION << "\n";
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--list-components") {
            o.listComponents = true;
        } else if (a == "--data-dir") {
            if (!NeedValue(i, argc, "--data-dir")) return 2;
            o.dataDir = argv[++i];
        } else if (a == "--scene") {
            if (!NeedValue(i, argc, "--scene")) return 2;
            o.startScene = argv[++i];
        } else if (a == "--seconds" || a == "--frames") {
            if (!NeedValue(i, argc, a.c_str())) return 2;
            char* end = nullptr;
            double v = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || v < 0) {
                std::cerr << "kidsgame: " << a << " needs a non-negative number, not '" << argv[i] << "'\n";
                return 2;
            }
            if (a == "--seconds") o.seconds = v;
            else o.frames = static_cast<long>(v);
        } else {
            std::cerr << "kidsgame: unknown option '" << a << "' (see --help)\n";
            return 2;
        }
    }
    return -1;
}

void ListComponents() {
    for (const kg::TypeInfo* t : kg::TypeRegistry::Global().All()) {
        std::cout << t->name << "\n";
        for (auto& f : t->fields) std::cout << "  field " << f.name << ": " << f.typeName << "\n";
        for (auto& m : t->methods) std::cout << "  operation " << m.Signature() << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (int rc = ParseOptions(argc, argv, o); rc >= 0) return rc;
    kg::RegisterGame();
    if (o.listComponents) {
        ListComponents();
        return 0;
    }

    kg::Engine::Options eo;
    eo.contentRoot = KG_SOURCE_DIR;
    if (const char* root = std::getenv("KIDSGAME_CONTENT")) eo.contentRoot = root;
    eo.prefs = kg::OpenPrefs(o.dataDir.empty() ? kg::DefaultDataDir() : std::filesystem::path(o.dataDir));
    kg::Engine engine(std::move(eo));
    if (auto err = engine.LoadBuild(); !err.empty()) {
        std::cerr << "kidsgame: " << err << "\n";
        return 1;
    }
    std::string err = o.startScene.empty() ? engine.RequestLoad(0) : engine.RequestLoad(o.startScene);
    if (!err.empty()) {
        std::cerr << "kidsgame: " << err << "\n";
        return 1;
    }

    // Headless: a simulated clock at 60 frames a second, run as fast as the machine allows.
    const double step = 1.0 / 60.0;
    engine.Frame(0);
    long frames = 1;
    while (!engine.QuitRequested()) {
        if (o.seconds >= 0 && engine.time() + 1e-9 >= o.seconds) break;
        if (o.frames >= 0 && frames >= o.frames) break;
        engine.Frame(step);
        ++frames;
    }
    engine.Shutdown();
    return engine.QuitCode();
}
