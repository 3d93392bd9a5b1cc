#pragma once

#include "framework/FadeEffect.h"
#include "framework/HLayer.h"
#include "support/FakePackage.h"
#include "support/FakePlatform.h"

// A device with a drawing layer and fades, for what draws without a whole game around it.
struct DrawingPlatform : FakePlatform {
    DrawingPlatform() {
        for (const std::string colour : {"Black", "Blue", "White", "Yellow"}) {
            AddPicture(files, "Texture/Fade/" + colour + ".qvi");
        }
        AddStringTable(files, "Data/string_en.xml", {});
        root.Init();
        layer.Init(&root, LanguageCode::Other);
        fade.Init(&layer);
    }

    // What has been drawn since the last call.
    std::vector<engine::Sprite> TakeFrame() {
        std::vector<engine::Sprite> frame(root.sprites().begin(), root.sprites().end());
        root.RemoveAllChildren();
        return frame;
    }

    engine::ColorLayer root;
    HLayer layer;
    FadeEffect fade;
};
