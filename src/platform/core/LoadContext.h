#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Status.h"

namespace kg {

class GameObject;

// What a scene or template load knows while it reads fields: where it is (for errors),
// how to find objects by path, and the checks that must wait until the whole tree exists.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::string field;  // "Type.field: " while a field is read, for the deferred checks' errors
    std::filesystem::path contentRoot;
    std::function<std::shared_ptr<GameObject>(const std::string& path)> resolve;
    // A name finds the file's first object of that name (roots and their children in order,
    // inactive ones too); a name with '/' is a path, as for resolve.
    std::function<std::shared_ptr<GameObject>(const std::string& nameOrPath)> resolveName;
    // Every object of the file with that tag (roots and their children in order, inactive ones
    // too); every object of the file for "".
    std::function<std::vector<std::shared_ptr<GameObject>>(const std::string& tag)> resolveTag;
    // A template: references to objects of the scene are resolved when an instance is placed
    // (RunPlacement), not when the file is read.
    bool placedLater = false;

    // Runs after every object and component of the file exists.
    void Defer(std::function<Status()> check);
    // Runs the deferred checks; ok, or the first refusal with file and object.
    Status RunDeferred();
    // Runs once the instance of a template has its scene (resolveName then looks there); in a
    // scene file it is the same as Defer.
    void DeferToPlacement(std::function<Status()> check);
    // Runs the checks kept for the placement; ok, or the first refusal with file and object.
    Status RunPlacement();
    // A refusal at the current object: "file: object 'path': message".
    Status Error(const std::string& message) const;

private:
    struct Pending {
        std::string objectPath;
        std::string field;
        std::function<Status()> check;
    };
    std::vector<Pending> deferred_;
    std::vector<Pending> placement_;
    static Status Run(std::vector<Pending>& checks, LoadContext& ctx);
};

}  // namespace kg
