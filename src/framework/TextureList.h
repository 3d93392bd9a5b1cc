#pragma once

#include <utility>
#include <vector>

#include "engine/Sprite.h"
#include "framework/Enums.h"

// Owns textures and addresses them by the order in which they were loaded.
class TextureList {
public:
    // The empty texture when the index lies outside the list.
    const engine::TexturePtr& operator[](AnyIndex index) const {
        static const engine::TexturePtr kEmpty;
        return index.IsInside(textures) ? textures[index.value] : kEmpty;
    }

    void Append(engine::TexturePtr texture) { textures.push_back(std::move(texture)); }
    void Clear() { textures.clear(); }

    int size() const { return static_cast<int>(textures.size()); }
    bool empty() const { return textures.empty(); }

private:
    std::vector<engine::TexturePtr> textures;
};
