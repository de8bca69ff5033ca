/*
 * Turns the text of a play script into checked steps, and lines it cannot read into error
 * messages. Parse goes line by line: Split cuts out the words, the table of forms gives the step's
 * kind and its allowed number of words, and Check reads numbers and choices into the step's
 * fields. A bad line adds an error and parsing goes on, so one pass reports all of them. Load only
 * puts the reading of a file in front of this.
 */
#include "platform/input/PlayScript.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/core/BoundedFile.h"
#include "platform/core/Status.h"

namespace kg {
namespace {

using Kind = ScriptStep::Kind;

// Step names with the least and most words they take after the name.
struct Form {
    Kind kind;
    // Counted without the step name and without a leading try.
    size_t minArgs, maxArgs;
    // Quoted in the error when the words do not fit the form.
    const char* usage;
};

const std::map<std::string, Form>& Forms() {
    // Built on the first call and shared afterwards. Check indexes the arguments on the strength
    // of these counts, so a lower minimum here needs a size test there.
    static const std::map<std::string, Form> forms = {
        {"wait", {Kind::Wait, 1, 1, "wait SECONDS"}},
        {"tap", {Kind::Tap, 1, 1, "tap OBJECT"}},
        {"tap-op", {Kind::TapOp, 1, 2, "tap-op OPERATION [ARGUMENT]"}},
        {"tap-at", {Kind::TapAt, 2, 2, "tap-at X Y"}},
        {"drag", {Kind::Drag, 2, 2, "drag OBJECT ONTO-OBJECT"}},
        {"back", {Kind::Back, 0, 0, "back"}},
        {"close-ad", {Kind::CloseAd, 0, 1, "close-ad [SECONDS]"}},
        {"expect-log", {Kind::ExpectLog, 2, 2, "expect-log SECONDS \"TEXT\""}},
        {"expect-scene", {Kind::ExpectScene, 1, 2, "expect-scene NAME [SECONDS]"}},
        {"expect-active", {Kind::ExpectActive, 1, 2, "expect-active OBJECT [SECONDS]"}},
        {"expect-inactive", {Kind::ExpectInactive, 1, 2, "expect-inactive OBJECT [SECONDS]"}},
        {"expect-gone", {Kind::ExpectGone, 1, 2, "expect-gone OBJECT [SECONDS]"}},
        {"expect-pref", {Kind::ExpectPref, 2, 3, "expect-pref int|string|missing KEY [VALUE]"}},
        {"expect-sound", {Kind::ExpectSound, 2, 2, "expect-sound SECONDS CLIP-OR-OBJECT"}},
        {"set-pref", {Kind::SetPref, 3, 3, "set-pref int|string KEY VALUE"}},
        {"screenshot", {Kind::Screenshot, 1, 1, "screenshot PATH"}},
        {"load-scene", {Kind::LoadScene, 1, 1, "load-scene NAME"}},
        {"drag-at", {Kind::DragAt, 4, 4, "drag-at X Y X Y"}},
        {"repeat", {Kind::Repeat, 0, 0, "repeat"}},
    };
    return forms;
}

bool ReadNumber(const std::string& word, double& out) {
    // strtod reads nothing from an empty word and stops at its end, which would pass the test
    // below as 0.
    if (word.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    out = std::strtod(word.c_str(), &end);
    // The whole word must be a number: "3s" stops at the s, "1e999" sets errno, and "inf" and
    // "nan" parse but are not finite.
    return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

bool ReadInt(const std::string& word, int& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(word.c_str(), &end, 10);
    // long may be wider than int, so the range is tested before the cast: 2147483648 is refused
    // rather than wrapped.
    if (!end || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Reads the numbers and choices of a step; a refusal says what is wrong.
Status Check(ScriptStep& s, const Form& form) {
    auto seconds = [&](size_t i) -> Status {
        if (!ReadNumber(s.args[i], s.seconds) || s.seconds < 0)
            return Status::Error("needs a number of seconds (0 or more), not '" + s.args[i] + "'");
        return Status::Ok();
    };
    switch (s.kind) {
        case Kind::Wait:
        case Kind::ExpectLog:
        case Kind::ExpectSound: return seconds(0);
        case Kind::CloseAd:
            // The time limit when none is written. The expect steps below keep 0 instead, which
            // means a single look without waiting.
            s.seconds = 6;
            return s.args.empty() ? Status::Ok() : seconds(0);
        case Kind::ExpectScene:
        case Kind::ExpectActive:
        case Kind::ExpectInactive:
        case Kind::ExpectGone: return s.args.size() > 1 ? seconds(1) : Status::Ok();
        case Kind::TapAt:
        case Kind::DragAt: {
            auto fraction = [](const std::string& word, double& out) { return ReadNumber(word, out) && out >= 0 && out <= 1; };
            const bool drag = s.kind == Kind::DragAt;
            // The last two words are looked at only for a drag; tap-at has just two.
            if (!fraction(s.args[0], s.x) || !fraction(s.args[1], s.y) ||
                (drag && (!fraction(s.args[2], s.toX) || !fraction(s.args[3], s.toY)))) {
                std::string written;
                for (auto& a : s.args) written += (written.empty() ? "" : " ") + a;
                return Status::Error(std::string("needs ") + (drag ? "four" : "two") +
                                     " fractions of the view from 0 to 1, not '" + written + "'");
            }
            return Status::Ok();
        }
        case Kind::ExpectPref:
        case Kind::SetPref: {
            const std::string& type = s.args[0];
            const bool missing = s.kind == Kind::ExpectPref && type == "missing";
            if (type != "int" && type != "string" && !missing)
                return Status::Error(std::string("takes int or string") +
                                     (s.kind == Kind::ExpectPref ? " or missing" : "") + ", not '" + type + "'");
            // "missing" takes two words, a type and a key; int and string take a value as well. So
            // "expect-pref int score" and "expect-pref missing score 3" both fail here, and
            // args[2] exists for the line below.
            if (missing != (s.args.size() == 2)) return Status::Error(std::string("is written ") + form.usage);
            if (type == "int" && !ReadInt(s.args[2], s.intValue))
                return Status::Error("needs a whole number, not '" + s.args[2] + "'");
            return Status::Ok();
        }
        default: return Status::Ok();
    }
}

}  // namespace

bool PlayScript::Split(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) word += line[++i];
            else if (c == '"') quoted = false;
            else word += c;
        } else if (c == '#' && !inWord) {
            // Inside a word # is an ordinary character: a#b is one word.
            break;  // a comment runs to the end of the line
        } else if (c == '"') {
            // Setting inWord here lets "" count as an empty word. Quotes may also open in the
            // middle of a word: a"b c"d gives the single word ab cd.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // Treating \r as a blank keeps the line ends of Windows files out of the last word.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // On an open quote the unfinished word is added too, so callers must look at the result before
    // using the words.
    if (inWord) words.push_back(word);
    return !quoted;
}

PlayScript PlayScript::Parse(const std::string& text) {
    PlayScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        std::vector<std::string> words;
        if (!Split(raw, words)) {
            script.errors.push_back(where + "a quote is not closed");
            continue;
        }
        // Blank and comment lines make no step but have been counted, so messages give the true
        // line number.
        if (words.empty()) continue;
        ScriptStep step;
        step.line = lineNo;
        // Some word was found, so there is a character to start from. A try and a trailing comment
        // stay in the text.
        step.text = raw.substr(raw.find_first_not_of(" \t"));
        while (!step.text.empty() && (step.text.back() == '\r' || step.text.back() == ' ')) step.text.pop_back();
        size_t first = 0;
        if (words[0] == "try") {
            step.optional = true;
            first = 1;
            if (words.size() == 1) {
                script.errors.push_back(where + "try needs a step after it");
                continue;
            }
        }
        auto form = Forms().find(words[first]);
        if (form == Forms().end()) {
            script.errors.push_back(where + "unknown step '" + words[first] + "'");
            continue;
        }
        step.kind = form->second.kind;
        // Skips the name, and try before it: "try tap Door" has first = 1, so the arguments start
        // at word 2 and are just Door.
        step.args.assign(words.begin() + static_cast<long>(first) + 1, words.end());
        // Must come before Check, which reads arguments by index.
        if (step.args.size() < form->second.minArgs || step.args.size() > form->second.maxArgs) {
            script.errors.push_back(where + words[first] + " is written " + form->second.usage);
            continue;
        }
        if (auto checked = Check(step, form->second); !checked.ok()) {
            script.errors.push_back(where + words[first] + " " + checked.error());
            continue;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

PlayScript PlayScript::Load(const std::filesystem::path& file) {
    std::string text;
    if (const Status read = BoundedFile::Read(file, BoundedFile::kScriptBytes, text); !read.ok()) {
        PlayScript script;
        // The script then has no steps, so a caller has to look at errors to tell this from an
        // empty file.
        script.errors.push_back(read.error());  // the caller names the file
        return script;
    }
    return Parse(text);
}

}  // namespace kg
