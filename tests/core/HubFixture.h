#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/HubSlots.h"
#include "core/Manager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TestFolder.h"
#include "engine/render/Atlas.h"
#include "engine/template/TemplateLibrary.h"

namespace Managers::test {

using CoreTest::MakeComponent;
using CoreTest::MakePlain;

// A running engine over an asset folder of the test's own, with no part of the game plugged
// into the hub.
class HubFixture : public ::testing::Test {
protected:
    HubFixture() {
        engine::Assets::SetRoot(folder_.path());
        ResetLibraries();
        WriteTemplate("Prefabs/Fonts/DamageText", R"("poolable": true)");
    }
    ~HubFixture() override {
        engine::Assets::SetRoot({});
        ResetLibraries();
    }

    static void ResetLibraries() {
        engine::TemplateLibrary::Shared().Clear();
        engine::AtlasLibrary::Shared().Clear();
    }

    // A template file whose root is named after the path's last part, with more root keys.
    void WriteTemplate(std::string_view path, std::string_view rootKeys = {}) {
        const std::string name(path.substr(path.rfind('/') + 1));
        std::string text = R"({"name": ")" + name + "\"";
        if (!rootKeys.empty()) text += ", " + std::string(rootKeys);
        folder_.Write(std::string(path) + ".json", text + "}");
    }

    // How many live objects of the world carry the name, inactive ones included.
    static int CountNamed(std::string_view name) {
        int count = 0;
        for (engine::GameObject* root : engine::World::Current().Roots()) {
            root->Visit([&](engine::GameObject& o) {
                count += o.Name() == name ? 1 : 0;
                return true;
            }, true);
        }
        return count;
    }

    // What the hub's makers and settings answer.
    CoreTest::HubSlots& Hooks() { return hub_; }

    CoreTest::HubSlots hub_;
    engine::test::TestFolder folder_;
    engine::Engine engine_;
};

}  // namespace Managers::test
