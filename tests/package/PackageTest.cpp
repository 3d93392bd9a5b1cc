// The package as it ships, against everything that the game can ask of it.
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "desktop/SdlAudio.h"
#include "framework/FileSystem.h"
#include "rig/BattleRig.h"

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

struct PackageTest : testing::Test, BattleRig {
    void LoadEveryTank() {
        for (int model = 0; model < kTanksPerSlot; ++model) {
            for (int slot = 0; slot < kSlotCount; ++slot) {
                data().heroData[slot].tankRow = slot * kTanksPerSlot + model;
                data().ReadHeroGrowthXmlData(true, slot);
                battle().popup.popupItem = data().heroData[slot].tankRow;
                battle().InitTankBookInfoPage();
            }
            battle().hero.ResetHeroImge();
        }
    }

    void LoadEveryChapterAndBattlefield() {
        for (int chapter = 0; chapter < kChapterCount; ++chapter) {
            progress().chapter = chapter;
            progress().fieldRow = chapter % kFieldCount;
            battle().NextChapterData(ChapterStep::Load);
        }
    }

    void StartEveryParticleAndTrack() {
        for (int id = 0; id < kParticleSlotCount; ++id) {
            battle().StartParticle(ParticleId{id}, {});
            EXPECT_TRUE(battle().particles.particleSlots[id].system)
                << ParticleEffect::PathOf(ParticleId{id});
        }
        for (BgmTrack track{}; track <= BgmTrack::StageTown; track = Nth(track, 1)) {
            battle().sound->PlayBGM(track);
        }
    }

    // The bytes that the picture takes once it is decoded; 0 when it cannot be.
    std::size_t DecodedSize(const std::string& path) {
        const engine::Bytes image = FileSystem::getImageData(path);
        const desktop::SurfaceHandle picture(IMG_Load_RW(SDL_RWFromConstMem(image.data(), image.size()), 1));
        return picture ? std::size_t{4} * picture->w * picture->h : 0;
    }

    bool IsSound(const std::string& path) {
        const engine::Bytes file = files.ReadPackaged(path).value_or(engine::Bytes{});
        const desktop::Handle<Mix_Chunk, Mix_FreeChunk> sound(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), file.size()), 1));
        return sound && sound->alen > 0;
    }
};

TEST_F(PackageTest, HoldsAllThatTheGameCanAskFor) {
    for (const engine::Language language : {engine::Language::English, engine::Language::Korean}) {
        options.language = language;
        StartNewGame();
        EXPECT_FALSE(battle().layer->getString(kStringCount - 1).empty());
        game.reset();
    }
    Start();
    LoadEveryTank();
    LoadEveryChapterAndBattlefield();
    StartEveryParticleAndTrack();

    for (const std::string& path : files.packagedReads) {
        EXPECT_TRUE(std::filesystem::exists(files.packageDir / path)) << path;
        EXPECT_TRUE(!path.ends_with(".qvi") || DecodedSize(path) > 0) << path;
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const desktop::SdlAudio mixer(files);
    std::set<std::string> sounds(audio.preloaded.begin(), audio.preloaded.end());
    sounds.insert(audio.musicStarts.begin(), audio.musicStarts.end());
    EXPECT_EQ(sounds.size(), 41U);
    for (const std::string& path : sounds) {
        EXPECT_TRUE(IsSound(path)) << path;
    }
}

TEST_F(PackageTest, ABattleHoldsUnder128MegabytesOfTextures) {
    Start([](UserData& data) { SetLateGame(data); });
    StartEveryParticleAndTrack();
    OpenTab(MenuTab::Shop);
    battle().InitTankBookInfoPage();
    battle().InitPopup(PopupId::Tutorial);

    std::size_t held = 0;
    for (const std::string& path : files.packagedReads) {
        if (path.ends_with(".qvi") && !path.starts_with("Texture/Logo/")) held += DecodedSize(path);
    }
    const PlayTank& screen = battle();
    const auto addTexts = [&held](const auto& texts) {
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            held += std::size_t{4} * texts[i].width * texts[i].height;
        }
    };
    std::apply([&](const auto&... texts) { (addTexts(texts), ...); },
               std::tie(screen.HqLabelImages, screen.TankNameImages, screen.LabNameImages,
                        screen.AchieveTextImages, screen.ShopTextImages, screen.UiLabelImages,
                        screen.PlayString, screen.PopupString, screen.MenuString));
    RecordProperty("megabytes", static_cast<int>(held / kMegabyte));
    EXPECT_GT(held, 16 * kMegabyte);
    EXPECT_LT(held, 128 * kMegabyte);
}

}  // namespace
