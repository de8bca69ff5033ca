#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/device/DeviceServices.h"
#include "support/TestWorld.h"

namespace kg::test {

// A test world with device services as the app has them (not headless), whose web opener is
// a fake that records what it would have started.
class DeviceTest : public ::testing::Test {
protected:
    void Start(ServiceSettings values = {}, bool offline = false, std::filesystem::path root = KG_SOURCE_DIR) {
        services.reset();
        w.reset();
        w = std::make_unique<TestWorld>(0.01, std::move(root));
        PlatformSettings settings;
        settings.offline = offline;
        settings.values = std::move(values);
        services = PlatformServices::Install(w->engine(), settings);
        Device().Opener().SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
        w->LoadDocument(R"({"objects": []})");
    }
    DeviceServices& Device() { return services->Device(); }

    std::unique_ptr<TestWorld> w;
    std::shared_ptr<PlatformServices> services;
    std::vector<std::string> opened;
};

}  // namespace kg::test
