// Texts on the battle screen are pictures that the host has rendered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/TextureIds.h"
#include "engine/Sprite.h"
#include "framework/Enums.h"
#include "framework/StringId.h"
#include "framework/TextImage.h"
#include "framework/Utf8.h"

inline constexpr std::uint32_t kTextWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kTextGrey = 0xFFA4A4A4;
inline constexpr std::uint32_t kTextBlue = 0xFF4CB0EA;

// The name of a list row, and the blue line under it.
inline constexpr TextImageStyle kRowNameStyle{40, TextAlign::Left, 500, kTextWhite, 4};
inline constexpr TextImageStyle kRowDetailStyle{32, TextAlign::Left, 500, kTextBlue, 4};

// A row of a table of texts.
struct FixedText {
    StringId id;
    TextImageStyle style;
};

// Its size is in pixels of the picture, which are design units on screen.
struct TextImage {
    engine::TexturePtr texture{};
    int width = 0;
    int height = 0;
};

// Half a text's size in whole design units: an odd-sized text reaches half a unit over its anchor.
constexpr int Half(int size) {
    return size / 2;
}

// Texts that never change, in the order in which they were rendered.
class TextImageGroup {
public:
    // An empty image when the index lies outside the group.
    const TextImage& operator[](AnyIndex index) const {
        static const TextImage kEmpty;
        return index.IsInside(images) ? images[index.value] : kEmpty;
    }

    void Append(TextImage image) { images.push_back(std::move(image)); }
    int size() const { return static_cast<int>(images.size()); }

private:
    std::vector<TextImage> images;
};

// A slot for a text that changes, with the picture that was last rendered from it.
struct TextRecord : TextImage {
    static constexpr std::size_t kShortText = 199;
    static constexpr std::size_t kLongText = 1999;

    void SetText(std::string_view value) { text = CutUtf8(value, maxBytes); }

    std::string text{};
    std::size_t maxBytes = kShortText;
};

// The slots of PlayString.
enum class PlayText {
    EnemyName,
    Number,     // Never rendered: what DrawDoubleNumberText wrote last,
    Analytics,  // and the last report to the host.
    TankBook,
    LabGroupHq,
    LabGroupTank,
    LabGroupGeneral,
    ServiceAchievements,
    ShopGroupBoosts,
    ShopGroupMiddle,
    ShopGroupLocks,
    LabListEmpty,
    BossTime,
    ShopFiller0,  // Five of them.
    Leaderboard = 18,
    ShopLastFiller,
    Count
};

// The slots of MenuString.
enum class MenuText {
    LabEffect0 = 0,  // By UserData::getLab_30.
    AchieveProgress0 = 45,
    GoldPack = 55,
    SkillValue0 = 56,
    MedalBonus = 59,
    Count
};

// The slots of PopupString are anybody's: each popup names the ones that it uses. Three hold long texts.
inline constexpr int kPopupSlotCount = 21;
inline constexpr int kLongPopupSlots[] = {0, 1, 20};
inline constexpr int kBookDescriptionSlot = 0;

// A line of the stack under the top bar.
struct InstantMessage : TextRecord {
    bool on = false;
    bool pinned = false;  // It shows a running timer and does not age.
    StringId stringId{};
    Ui icon = Ui::MessageStripSkill;
    int order = 0;  // Its row, from the top.
    int life = -1;  // In frames.
};

// The first five slots take whatever comes; the next four each belong to one pinned message.
enum class MessageSlot { AttackBoost = 5, GoldRush, CrossFire, HqAuto, Count = 10 };
