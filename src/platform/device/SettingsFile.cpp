/*
 * Turns JSON text into changes on a ServiceSettings that the caller owns. Load reads the file and
 * passes its text to Apply, which parses it and walks the document against the key table from
 * TopLevel. Each table entry holds a setter bound by reference to one field, so a matching key
 * writes straight into the caller's object. Nested objects go through the same walk, because
 * Section is itself a setter that calls ReadObject. A refused value comes back as an error Status,
 * which ReadObject logs before going on to the next key.
 */
#include "platform/device/SettingsFile.h"

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/BoundedFile.h"
#include "platform/core/Log.h"
#include "platform/core/Status.h"

namespace kg {
namespace {

using nlohmann::json;
// Takes one value, or says why it was refused.
using Setter = std::function<Status(const json&)>;

// The setter refers to a field of the settings it was built for, so an entry must not outlive that
// object.
struct Entry {
    const char* key;
    Setter set;
};

// The lambda's reference reaches the caller's string, not the parameter, so it stays valid after
// this function returns. The type is tested first because get throws on a mismatch, and nothing
// here catches that.
Setter Text(std::string& out) {
    return [&out](const json& j) -> Status {
        if (!j.is_string()) return Status::Error("expected a text");
        out = j.get<std::string>();
        return Status::Ok();
    };
}

Setter Path(std::filesystem::path& out) {
    return [&out](const json& j) -> Status {
        if (!j.is_string()) return Status::Error("expected a file path");
        out = j.get<std::string>();
        return Status::Ok();
    };
}

Setter Flag(bool& out) {
    return [&out](const json& j) -> Status {
        if (!j.is_boolean()) return Status::Error("expected true or false");
        out = j.get<bool>();
        return Status::Ok();
    };
}

// Whole numbers pass too: 5 in the file is stored as 5.0.
Setter Number(double& out) {
    return [&out](const json& j) -> Status {
        if (!j.is_number()) return Status::Error("expected a number");
        out = j.get<double>();
        return Status::Ok();
    };
}

Setter Seed(unsigned& out) {
    return [&out](const json& j) -> Status {
        if (!j.is_number_unsigned()) return Status::Error("expected a whole number of 0 or more");
        out = static_cast<unsigned>(j.get<std::uint64_t>());
        return Status::Ok();
    };
}

// Names are matched exactly, case included: "Android" is refused and the field keeps its value.
Setter Platform(RuntimePlatform& out) {
    return [&out](const json& j) -> Status {
        const std::string name = j.is_string() ? j.get<std::string>() : "";
        if (name == "android") out = RuntimePlatform::Android;
        else if (name == "linux") out = RuntimePlatform::LinuxPlayer;
        else return Status::Error("expected \"android\" or \"linux\"");
        return Status::Ok();
    };
}

// Reads the keys of one JSON object; unknown keys and refused values are logged and skipped.
void ReadObject(const json& obj, const std::string& where, const std::vector<Entry>& entries) {
    for (const auto& [key, value] : obj.items()) {
        const Entry* entry = nullptr;
        // Without a break the last match would win, but the keys within each table are distinct,
        // so at most one entry matches.
        for (const auto& e : entries)
            if (key == e.key) entry = &e;
        if (!entry) {
            Log::Write("Settings " + where + ": unknown key \"" + key + "\" ignored");
            continue;
        }
        // A refusal skips this key alone; values already set stay set, and the field keeps what it
        // held before the call.
        if (auto set = entry->set(value); !set.ok())
            Log::Write("Settings " + where + ": \"" + key + "\" " + set.error() + "; keeping the default");
    }
}

// The name and the table are moved into the lambda, so they live as long as the setter does.
Setter Section(std::string where, std::vector<Entry> entries) {
    return [where = std::move(where), entries = std::move(entries)](const json& j) -> Status {
        if (!j.is_object()) return Status::Error("expected an object");
        // Refusals inside the section are logged there under its own name, so the section still
        // reports Ok and the outer walk adds no second line.
        ReadObject(j, where, entries);
        return Status::Ok();
    };
}

// The table is built anew for each call because its setters are tied to this particular `s`.
// Section names extend the file name, so a bad banner in a.json is logged under "a.json ads".
std::vector<Entry> TopLevel(const std::string& file, ServiceSettings& s) {
    // These must be references: setters bound to local copies would dangle once the table is
    // returned.
    auto& ads = s.simulatedAds;
    auto& rc = s.remoteConfig;
    return {
        {"packageId", Text(s.packageId)},
        {"storeUrlPrefix", Text(s.storeUrlPrefix)},
        {"moreGamesUrl", Text(s.moreGamesUrl)},
        {"privacyPolicyUrl", Text(s.privacyPolicyUrl)},
        {"ads", Section(file + " ads", {{"banner", Text(s.bannerAdUnit)},
                                        {"interstitial", Text(s.interstitialAdUnit)},
                                        {"rewarded", Text(s.rewardedAdUnit)},
                                        {"videoNetworkId", Text(s.videoNetworkGameId)}})},
        {"remoteConfig", Section(file + " remoteConfig", {{"url", Text(rc.url)},
                                                          {"timeoutSeconds", Number(rc.timeoutSeconds)},
                                                          {"cacheFile", Path(rc.cacheFile)},
                                                          {"caBundle", Text(rc.caBundle)}})},
        {"simulatedAds", Section(file + " simulatedAds",
                                 {{"fillRate", Number(ads.fillRate)},
                                  {"loadDelaySeconds", Number(ads.loadDelaySeconds)},
                                  {"videoLengthSeconds", Number(ads.videoLengthSeconds)},
                                  {"interstitialCloseAfterSeconds", Number(ads.interstitialCloseAfterSeconds)},
                                  {"closeButtonAfterSeconds", Number(ads.closeButtonAfterSeconds)},
                                  {"failureMessage", Text(ads.failureMessage)},
                                  {"secondaryReady", Flag(ads.secondaryReady)},
                                  {"autoPlay", Flag(ads.autoPlay)},
                                  {"rewardType", Text(ads.rewardType)},
                                  {"rewardAmount", Number(ads.rewardAmount)},
                                  {"seed", Seed(ads.seed)},
                                  {"recordCalls", Flag(ads.recordCalls)}})},
        {"offline", Flag(s.offline)},
        {"adultGate", Flag(s.adultGate)},
        {"platform", Platform(s.platform)},
        {"urlOpener", Text(s.urlOpener)},
        {"connectivityTestUrl", Text(s.connectivityTestUrl)},
    };
}

}  // namespace

bool SettingsFile::Load(const std::filesystem::path& file, ServiceSettings& settings) {
    std::string text;
    if (const Status read = BoundedFile::Read(file, BoundedFile::kSettingsBytes, text); !read.ok()) {
        Log::Write("Settings " + file.string() + ": " + read.error() + "; using the defaults");
        return false;
    }
    return Apply(text, file.string(), settings);
}

bool SettingsFile::Apply(const std::string& text, const std::string& shownName, ServiceSettings& settings) {
    // With exceptions off, malformed text yields a discarded value instead of a throw. No setter
    // has run yet, so returning here leaves the settings untouched. Valid JSON such as [1, 2] is
    // turned away as well, since it has no keys.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Write("Settings " + shownName + ": not a JSON object; using the defaults");
        return false;
    }
    // The temporary table lives until this whole statement ends, which covers the walk. The result
    // is true even if every value in it was refused.
    ReadObject(doc, shownName, TopLevel(shownName, settings));
    return true;
}

}  // namespace kg
