// kidsgame: options and settings; the chosen port runs the frames.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <iostream>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <optional>
#include <string>

#include "game/Game.h"
#include "platform/Services.h"
#include "platform/audio/MixerOutput.h"
#include "platform/core/AudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Stats.h"
#include "platform/core/TypeInfo.h"
#include "platform/device/ToastDisplay.h"
#include "platform/input/PlayScript.h"
#include "platform/input/ScriptRunner.h"
#include "platform/port/HeadlessPort.h"
#include "platform/port/SdlPort.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/port/WebPort.h"
#include "platform/prefs/SyncedPrefs.h"
#include "platform/prefs/WebStorage.h"
#endif
#include "platform/prefs/OpenPrefs.h"
#include "platform/render/RenderServer.h"

namespace {

struct Options {
    bool headless = false;
    bool rest = false;
    bool listComponents = false;
    bool fullScreen = false;
    bool offline = false;
    bool stats = false;
    bool countChanges = false;
    bool ignoreQuit = false;
    int width = 1280, height = 720;
    std::string dataDir;
    std::string startScene;
    std::string screenshotDir;
    std::string script;
    std::string settings;
    double seconds = -1;
    long frames = -1;
    std::optional<std::uint32_t> seed;
    kg::RendererChoice renderer = kg::RendererChoice::Auto;
};

// SIGTERM or SIGINT that came during a headless run (0: none). A plain global on purpose: it is
// the one thing a signal handler may set; the loop looks at it after every frame and ends the
// run the way closing the window does (summary, final save).
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

// The window gets SIGTERM and SIGINT from SDL as a quit event; headless they would end the
// process where it stands. One signal ends the run soundly, a second one (the handler is reset
// after the first) ends it at once.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// When the process started: the first presented frame is measured from here.
const auto kStarted = std::chrono::steady_clock::now();

// What a run with no display does instead of opening a window.
const char* kDemoScript = "scripts/play/demo.txt";
const char* kDemoScreenshots = "screenshots";
// The scene the boot chain hands over to; --scene opens its scene there instead.
const char* kBootChainEnd = "Home";
// How often --stats prints a line while the game runs.
constexpr std::chrono::seconds kStatsEvery{30};
// Blocks from this size up are mapped on their own (see main).
constexpr int kMmapThreshold = 64 * 1024;
// Process exit codes. A script that cannot be read ends with 2, like a wrong command line; a
// failed check ends with 1, like a build or start scene that cannot be loaded.
constexpr int kScriptFailed = 1;
constexpr int kBadScript = 2;

// Where the game's data is: $KIDSGAME_CONTENT, else share/kidsgame beside an installed
// executable (found from the executable's own place, wherever the game is started), else the
// source tree it was built from.
std::filesystem::path ContentRoot() {
    // The variable wins outright: its path is returned without looking whether data is there.
    if (const char* root = std::getenv("KIDSGAME_CONTENT")) return root;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The link exists only where /proc does. The error_code overload reports its absence through
    // ec instead of throwing, and the search then moves on to the source tree.
    if (!ec) {
        // For /usr/bin/kidsgame this is /usr/bin/../share/kidsgame, which normalizes to
        // /usr/share/kidsgame. The build list tested below tells a real data directory from a
        // chance one of the same name.
        const auto installed = (exe.parent_path() / ".." / "share" / "kidsgame").lexically_normal();
        if (std::filesystem::exists(installed / "scenes" / "build.json", ec)) return installed;
    }
    return KG_SOURCE_DIR;
}

void PrintHelp() {
    std::cout << "Usage: kidsgame [options]\n"
                 "  --headless            run without a window (simulated clock, as fast as possible)\n"
                 "  --rest                headless: run only the frames a window would run, skipping its rests at once\n"
                 "                        (what a game does in a window when nobody touches it)\n"
                 "  --window WxH          window size in pixels (default 1280x720; also the headless picture size)\n"
                 "  --fullscreen          start in full screen\n"
                 "  --renderer R          how the window is drawn: auto (default: software into the window, showing\n"
                 "                        only what changed, where OpenGL runs on the processor such as llvmpipe;\n"
                 "                        the accelerated renderer on a real GPU), gpu, or software\n"
                 "  --data-dir DIR        where progress is kept (default: $XDG_DATA_HOME/kidsgame)\n"
                 "  --settings FILE       JSON settings for the platform services (ads, remote configuration, ...)\n"
                 "  --offline             run as a device without internet\n"
                 "  --scene NAME          open this scene of the build after the boot chain (store, ads switch, ad layer)\n"
                 "  --seconds S           stop after S seconds of game time\n"
                 "  --frames N            stop after N frames\n"
                 "  --seed N              start the random generator at N (0 to 4294967295), so a run can be repeated\n"
                 "                        picture for picture (default: a fresh start each run)\n"
                 "  --script FILE         play a script of taps, drags and checks; exit 1 when a check fails\n"
                 "  --screenshot-dir DIR  where script screenshots go (F12 in the window; headless: final.png at the end)\n"
                 "  --stats               print a line of what the run holds (objects, pictures, copies, texts, sounds,\n"
                 "                        fonts, memory) on stderr every 30 s of the clock on the wall and at the end\n"
                 "  --count-changes       with --stats: also count the pixels each presented frame changed (changed_px;\n"
                 "                        compares every redrawn area with what it showed before, at some cost)\n"
                 "  --ignore-quit         the game's own quit (an exit button) is logged and play goes on: long\n"
                 "                        unattended runs such as scripts/soak.sh (closing the window still ends it)\n"
                 "  --list-components     print every component type with its fields and operations\n"
                 "  --version             print the version\n"
                 "  --help                print this help\n"
                 "With no display the game runs headless with " << kDemoScript << " and says where its pictures are.\n";
}

// Tests only that another argument follows, whatever it looks like, so callers must ask before
// they step i forward to read the value.
bool NeedValue(int i, int argc, const char* opt) {
    if (i + 1 < argc) return true;
    std::cerr << "kidsgame: " << opt << " needs a value\n";
    return false;
}

// Writes w and h only when the whole text is accepted, so a refused size leaves the defaults
// alone.
bool ParseSize(const std::string& text, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, rest = 0;
    // The fourth conversion catches trailing characters: "1280x720" fills three values and passes,
    // "1280x720p" fills four and "1280" only one, so both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &a, &x, &b, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (a < 160 || b < 90 || a > 8192 || b > 8192) return false;
    w = a;
    h = b;
    return true;
}

int ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string* text = nullptr;
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--version") {
            std::cout << "kidsgame " << KG_VERSION << "\ndata: " << ContentRoot().string() << "\n";
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--rest") {
            o.rest = true;
        } else if (a == "--list-components") {
            o.listComponents = true;
        } else if (a == "--fullscreen") {
            o.fullScreen = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--count-changes") {
            o.countChanges = true;
        } else if (a == "--ignore-quit") {
            o.ignoreQuit = true;
        } else if (a == "--data-dir") {
            text = &o.dataDir;
        } else if (a == "--scene") {
            text = &o.startScene;
        } else if (a == "--screenshot-dir") {
            text = &o.screenshotDir;
        } else if (a == "--script") {
            text = &o.script;
        } else if (a == "--settings") {
            text = &o.settings;
        } else if (a == "--window") {
            if (!NeedValue(i, argc, "--window")) return 2;
            if (!ParseSize(argv[++i], o.width, o.height)) {
                std::cerr << "kidsgame: --window needs WIDTHxHEIGHT (160x90 to 8192x8192), not '" << argv[i] << "'\n";
                return 2;
            }
        } else if (a == "--renderer") {
            if (!NeedValue(i, argc, "--renderer")) return 2;
            const std::string r = argv[++i];
            if (r == "auto") o.renderer = kg::RendererChoice::Auto;
            else if (r == "gpu") o.renderer = kg::RendererChoice::Gpu;
            else if (r == "software") o.renderer = kg::RendererChoice::Software;
            else {
                std::cerr << "kidsgame: --renderer needs auto, gpu or software, not '" << r << "'\n";
                return 2;
            }
        } else if (a == "--seed") {
            if (!NeedValue(i, argc, "--seed")) return 2;
            const std::string v = argv[++i];
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || v[0] == '-' || !end || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
                std::cerr << "kidsgame: --seed needs a whole number from 0 to 4294967295, not '" << v << "'\n";
                return 2;
            }
            o.seed = static_cast<std::uint32_t>(n);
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
        if (text) {
            if (!NeedValue(i, argc, a.c_str())) return 2;
            *text = argv[++i];
        }
    }
    return -1;
}

void ListComponents() {
    for (const kg::TypeInfo* t : kg::TypeRegistry::Global().All()) {
        std::cout << t->name << "\n";
        std::cout << "  class " << t->ClassName() << "\n";
        for (auto& f : t->fields) std::cout << "  field " << f.name << ": " << f.typeName << "\n";
        for (auto& m : t->methods) std::cout << "  operation " << m.Signature() << "\n";
    }
}

// With no display, a window cannot open: run headless and show the game through the demo script.
void FallBackToHeadless(Options& o, const std::filesystem::path& contentRoot, const std::string& why) {
    std::cerr << "kidsgame: no display (" << why << "); running headless instead\n";
    o.headless = true;
    // A script given on the command line is kept. The demo is chosen only when there is none and
    // its file exists under the content root, and a screenshot directory given by the user still
    // holds.
    if (o.script.empty() && std::filesystem::exists(contentRoot / kDemoScript)) {
        o.script = (contentRoot / kDemoScript).string();
        if (o.screenshotDir.empty()) o.screenshotDir = kDemoScreenshots;
        std::cout << "kidsgame: playing the demo script " << o.script << "; screenshots go to ./" << o.screenshotDir
                  << std::endl;
    } else if (o.script.empty() && o.seconds < 0 && o.frames < 0) {
        o.seconds = 10;  // nobody can close a window that is not there
    }
}

// Everything one run holds, torn down in reverse order.
class Run {
public:
    explicit Run(Options o) : o_(std::move(o)) {}
    int Main();

private:
    void PickPort(const std::filesystem::path& contentRoot);
    bool SetUpScript();
    void SetUpWindowServices();
    // Loads build position 0, or the chosen start scene after the boot chain.
    kg::Status StartScenes();
    // After each frame: the script's turn and the limits. False when the run is over.
    bool AfterFrame(long frames);
    // Real seconds until the script or the time limit needs a frame (a resting loop wakes then).
    double SecondsUntilDue() const;
    void SaveScreenshot(const std::string& name);
    // One --stats line on stderr.
    void PrintStats();
    int Finish();
    static void ReportEnd(int code);

    Options o_;
    std::unique_ptr<kg::Port> port_;
    std::unique_ptr<kg::Engine> engine_;
    std::shared_ptr<kg::PlatformServices> services_;
    std::unique_ptr<kg::ScriptRunner> runner_;
    int exitCode_ = 0;
    bool soundOpened_ = false;
    std::chrono::steady_clock::time_point nextStats_ = kStarted + kStatsEvery;
};

kg::PortOptions PortOptionsOf(const Options& o) {
    kg::PortOptions po;
    po.width = o.width;
    po.height = o.height;
    po.fullScreen = o.fullScreen;
    po.renderer = o.renderer;
    po.fixedSteps = !o.script.empty();
    po.started = kStarted;
    return po;
}

// A window when there is a display, else the headless port. In a browser, the page.
void Run::PickPort(const std::filesystem::path& contentRoot) {
#ifdef __EMSCRIPTEN__
    if (!o_.headless) {
        std::string error;
        port_ = kg::WebPort::Open(PortOptionsOf(o_), error);
        if (!port_) FallBackToHeadless(o_, contentRoot, "the canvas did not open: " + error);
    }
#else
    if (!o_.headless) {
        if (!kg::SdlPort::DisplayAvailable()) {
            FallBackToHeadless(o_, contentRoot, "DISPLAY and WAYLAND_DISPLAY are not set");
        } else {
            std::string error;
            port_ = kg::SdlPort::Open(PortOptionsOf(o_), error);
            if (!port_) FallBackToHeadless(o_, contentRoot, "the window did not open: " + error);
        }
    }
#endif
    if (!port_) port_ = std::make_unique<kg::HeadlessPort>(PortOptionsOf(o_), o_.rest);
}

// Needs engine_ to exist already. Returns true without a runner when no script is asked for, and
// false when the script has errors, after printing all of them so they can be mended in one go.
bool Run::SetUpScript() {
    if (o_.script.empty()) return true;
    kg::PlayScript script = kg::PlayScript::Load(o_.script);
    for (auto& e : script.errors) std::cerr << "kidsgame: " << o_.script << ": " << e << "\n";
    if (!script.errors.empty()) return false;
    kg::ScriptRunner::Options ro;
    ro.name = o_.script;
    ro.screenshotDir = o_.screenshotDir;
    runner_ = std::make_unique<kg::ScriptRunner>(*engine_, std::move(script.steps), ro);
    return true;
}

kg::Status Run::StartScenes() {
    // RequestLoad only asks for the scene, and its status tells whether that was accepted.
    if (o_.startScene.empty()) return engine_->RequestLoad(0);
    if (engine_->BuildIndexOf(o_.startScene) < 0)
        return kg::Status::Error("Scene '" + o_.startScene + "' is not in the build");
    // The boot chain (store, remote switch, ad layer) runs first and opens the chosen scene
    // where it would open the title, so a scene started directly behaves as in play.
    const int chosen = engine_->BuildIndexOf(o_.startScene), title = engine_->BuildIndexOf(kBootChainEnd);
    // A scene that stands before the title in the build is part of the boot chain, so it is opened
    // directly. With the title at position 3, a scene at 1 loads at once, while one at 5 starts
    // from position 0 and replaces the title when the chain reaches it.
    if (title < 0 || chosen < title) return engine_->RequestLoad(o_.startScene);
    engine_->RedirectNextLoad(kBootChainEnd, o_.startScene);
    return engine_->RequestLoad(0);
}

void Run::SetUpWindowServices() {
    // Without a window there is nobody to read a drawn toast or hear a sound, so neither is set
    // up.
    if (!port_->HasWindow()) return;
    kg::ToastDisplay::SetDrawn(true);
    // The sound device opens after the first picture is presented (or at an earlier first sound).
    engine_->SetAudioOpener([]() -> std::shared_ptr<kg::AudioOutput> {
        std::string note;
        std::shared_ptr<kg::AudioOutput> mixer = kg::MixerOutput::Open(note);
        std::cerr << "kidsgame: " << note << "\n";
        return mixer;
    });
}

// Resident memory (kB), open descriptors and threads of this process, from /proc; and the
// private (anonymous) resident memory with what the line's own figures do not explain of it
// (the code's heap, libraries' buffers, the window's pixels): "private_other_bytes".
void AddProcessStats(kg::StatsLine& line) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:" || word == "RssAnon:" || word == "Threads:") {
            long v = 0;
            status >> v;
            line.Add(word == "VmRSS:" ? "rss_kb" : word == "RssAnon:" ? "rss_anon_kb" : "threads", v);
        }
    }
    if (const std::int64_t anon = line.Get("rss_anon_kb"); anon >= 0) {
        std::int64_t known = 0;
        for (const char* key : {"picture_bytes", "scaled_bytes", "turned_bytes", "layer_bytes", "text_bytes", "sound_bytes",
                                "font_bytes"})
            known += std::max<std::int64_t>(0, line.Get(key));
        line.Add("private_other_bytes", anon * 1024 - known);
    }
    std::error_code ec;
    long fds = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        ++fds;
    if (!ec) line.Add("fds", fds - 1);  // less the one this listing holds
}

void Run::PrintStats() {
    kg::StatsLine line;
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - kStarted).count();
    line.Add("wall_s", static_cast<std::int64_t>(wall));
    line.Add("game_s", static_cast<std::int64_t>(engine_->realTime()));
    line.Add("frames", static_cast<std::int64_t>(engine_->frameCount()));
    const kg::Object::Counts objects = kg::Object::Live();
    line.Add("objects", objects.inMemory);
    line.Add("objects_destroyed_held", objects.destroyedHeld);
    kg::RenderServer::Of(*engine_).AddStats(line);
    kg::RenderServer::Of(*engine_).Backend().AddStats(line);
    if (kg::AudioOutput* audio = engine_->AudioIfOpen()) audio->AddStats(line);
    if (runner_) {
        line.Add("script_steps", static_cast<std::int64_t>(runner_->StepsDone()));
        line.Add("script_notes", static_cast<std::int64_t>(runner_->Notes().size() + runner_->NotesNotKept()));
    }
    AddProcessStats(line);
    std::cerr << "kidsgame: stats scene=" << engine_->ActiveScene().name() << " " << line.Text() << std::endl;
}

bool Run::AfterFrame(long frames) {
    if (o_.stats && std::chrono::steady_clock::now() >= nextStats_) {
        nextStats_ += kStatsEvery;
        PrintStats();
    }
    // Once the first picture is up, the sound device opens (unless a sound already opened it).
    if (!soundOpened_ && kg::RenderServer::Of(*engine_).PresentedLastFrame()) {
        soundOpened_ = true;
        if (port_->HasWindow()) engine_->Audio();
    }
    if (runner_) {
        const auto state = runner_->Update();
        if (state == kg::ScriptRunner::State::Failed) {
            std::cerr << "kidsgame: script failed: " << runner_->Failure() << "\n";
            exitCode_ = kScriptFailed;
            return false;
        }
        if (state == kg::ScriptRunner::State::Passed) return false;
    }
    if (engine_->QuitRequested() && o_.ignoreQuit) {
        engine_->ForgetQuit();
        std::cerr << "kidsgame: the game asked to quit; --ignore-quit plays on\n";
    }
    if (engine_->QuitRequested()) return false;
    if (const int signal = g_stopSignal) {
#ifdef __GLIBC__
        std::cerr << "kidsgame: SIG" << sigabbrev_np(signal) << " ended the run";
#else  // the browser's C library (musl) has no signal abbreviations
        std::cerr << "kidsgame: signal " << signal << " ended the run";
#endif
        if (runner_) std::cerr << " at script step " << runner_->StepsDone() + 1;
        std::cerr << "\n";
        exitCode_ = 128 + signal;
        return false;
    }
    if (o_.seconds >= 0 && engine_->time() + 1e-9 >= o_.seconds) {
        if (runner_) std::cerr << "kidsgame: the time limit ended the script at step " << runner_->StepsDone() + 1 << "\n";
        return false;
    }
    return !(o_.frames >= 0 && frames >= o_.frames);
}

double Run::SecondsUntilDue() const {
    double due = runner_ ? runner_->SecondsUntilDue() : std::numeric_limits<double>::infinity();
    if (o_.seconds >= 0 && engine_->timeScale() > 0)
        due = std::min(due, std::max(0.0, (o_.seconds - engine_->time()) / engine_->timeScale()));
    return due;
}

// An empty directory option means the current directory. A picture that cannot be saved is
// reported and does not change the exit code.
void Run::SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = o_.screenshotDir.empty() ? "." : o_.screenshotDir;
    std::string error;
    if (kg::RenderServer::Of(*engine_).Screenshot(dir / name, error)) std::cerr << "kidsgame: saved " << (dir / name).string() << "\n";
    else std::cerr << "kidsgame: " << error << "\n";
}

int Run::Finish() {
    if (o_.stats) PrintStats();
    if (!port_->HasWindow() && !runner_ && !o_.screenshotDir.empty()) SaveScreenshot("final.png");
    if (runner_) {
        for (auto& note : runner_->Notes()) std::cerr << "kidsgame: " << note << "\n";
        if (runner_->NotesNotKept() > 0)
            std::cerr << "kidsgame: and " << runner_->NotesNotKept() << " more notes like these\n";
        if (runner_->Current() == kg::ScriptRunner::State::Passed)
            std::cerr << "kidsgame: script passed (" << runner_->StepsDone() << " steps)\n";
    }
    engine_->Shutdown();
    kg::Log::SetSink({});
    return exitCode_ != 0 ? exitCode_ : engine_->QuitCode();
}

void Run::ReportEnd(int code) {
    std::cerr << "kidsgame: exit " << code << std::endl;
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.onExit) Module.onExit($0); }, code);
#endif
}

int Run::Main() {
    const std::filesystem::path contentRoot = ContentRoot();
    PickPort(contentRoot);
    if (!port_->HasWindow()) CatchStopSignals();
    if (o_.seed) kg::Random::InitState(*o_.seed);

    kg::Engine::Options eo;
    eo.contentRoot = contentRoot;
    const std::filesystem::path dataDir = o_.dataDir.empty() ? kg::DefaultDataDir() : std::filesystem::path(o_.dataDir);
    eo.prefs = kg::OpenPrefs(dataDir);
#ifdef __EMSCRIPTEN__
    // The page's files live in memory: each committed save is copied to the browser's storage.
    eo.prefs = std::make_unique<kg::SyncedPrefs>(std::move(eo.prefs), kg::SyncWebStorage);
#endif
    engine_ = std::make_unique<kg::Engine>(std::move(eo));
    if (const kg::Status s = engine_->LoadBuild(); !s.ok()) {
        std::cerr << "kidsgame: " << s.error() << "\n";
        return 1;
    }
    kg::PlatformSettings ps;
    const bool window = port_->HasWindow();
    ps.headless = !window;
    ps.offline = o_.offline;
    ps.settingsFile = o_.settings;
    ps.dataDir = dataDir;
    // Headless nobody taps an ad's close button: ads play out and close themselves, unless the settings say otherwise.
    ps.values.simulatedAds.autoPlay = !window;
    services_ = kg::PlatformServices::Install(*engine_, ps);
    SetUpWindowServices();

    if (!SetUpScript()) return kBadScript;
    kg::Log::SetSink([this](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        if (runner_) runner_->OnLog(line);
    });
    std::string note;
    port_->AttachRenderer(*engine_, runner_ || !o_.screenshotDir.empty(), note);
    if (!note.empty()) std::cerr << "kidsgame: " << note << "\n";
    if (o_.countChanges) kg::RenderServer::Of(*engine_).SetCountChanges(true);
    const kg::Status start = StartScenes();
    if (!start.ok()) {
        std::cerr << "kidsgame: " << start.error() << "\n";
        return 1;
    }
    if (runner_) runner_->Prepare();
    kg::PortHooks hooks;
    hooks.afterFrame = [this](long frames) { return AfterFrame(frames); };
    hooks.screenshot = [this](long frames) { SaveScreenshot("screenshot-" + std::to_string(frames) + ".png"); };
    hooks.secondsUntilDue = [this] { return SecondsUntilDue(); };
    // A page's loop never returns: the browser runs the frames and the page learns the outcome.
    hooks.ended = [this] { ReportEnd(Finish()); };
    port_->Run(*engine_, hooks);
    return Finish();
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures, scaled copies, texts and sounds are large blocks that come and go with scenes.
    // Each gets a mapping of its own, given back to the system when it is freed. Left to itself
    // glibc raises this threshold to the largest block freed so far and serves such blocks from
    // the heap, where a freed block's pages stay resident: 20-25 MB of private memory.
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, 2 * kMmapThreshold);
#endif
    Options o;
    if (int rc = ParseOptions(argc, argv, o); rc >= 0) return rc;
    kg::RegisterGame();
    if (o.listComponents) {
        ListComponents();
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // The browser keeps running the page after main returns: the run lives on with it.
    Run* run = new Run(std::move(o));
    return run->Main();
#else
    Run run(std::move(o));
    return run.Main();
#endif
}
