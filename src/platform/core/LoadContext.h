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

    // Runs after every object and component of the file exists.
    void Defer(std::function<Status()> check);
    // Runs the deferred checks; ok, or the first refusal with file and object.
    Status RunDeferred();
    // A refusal at the current object: "file: object 'path': message".
    Status Error(const std::string& message) const;

private:
    struct Pending {
        std::string objectPath;
        std::string field;
        std::function<Status()> check;
    };
    std::vector<Pending> deferred_;
};

}  // namespace kg
