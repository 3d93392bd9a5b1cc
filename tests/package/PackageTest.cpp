// The package as it ships, against everything that the game can ask of it.
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <tuple>
#include <utility>

#include "desktop/SdlAudio.h"
#include "framework/FileSystem.h"
#include "rig/BattleRig.h"

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

// The effects that the game ends itself, when their reason is gone; every other one must end on its own.
constexpr auto kStoppedByTheGame = std::to_array<std::pair<ParticleId, int>>({
    {ParticleId::Smoke, 1},
    {ParticleId::BossMark, 1},
    {ParticleId::SkillAura0, 2},
    {ParticleId::SkillButton0, 2},
    {ParticleId::CrossFire, 1},
    {ParticleId::TankOpen0, kSlotCount},
});

// Each entry of the table stands for a run of ids: its first, and as many as its number says.
// {SkillAura0, 2} covers SkillAura0 and the id right after it, and the end of the run is not part
// of it.
bool StoppedByTheGame(int id) {
    return std::ranges::any_of(kStoppedByTheGame, [id](const auto& family) {
        return id >= static_cast<int>(family.first) && id < static_cast<int>(family.first) + family.second;
    });
}

// An effect counts as visible while at least one of its layers has a quad to draw; an effect
// without layers shows nothing.
bool Shows(const engine::ParticleSystem& effect) {
    return std::ranges::any_of(effect.layers(), [](const auto& layer) { return !layer.quads().empty(); });
}

// Time passes in steps of a twentieth of a second, not in one leap, so ten seconds are about 200
// calls of Advance.
void Play(engine::ParticleSystem& effect, float seconds) {
    for (float passed = 0; passed < seconds; passed += 0.05F) {
        effect.Advance(0.05F);
    }
}

// The opacity of the most opaque pixel around a point of a picture in 32-bit RGBA.
int OpacityAround(const SDL_Surface& picture, int x, int y) {
    // The square of three by three pixels is clipped to the picture. A point far outside leaves
    // nothing to look at, and the answer is then 0, as if it were transparent.
    int most = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.h - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.w - 1); ++column) {
            // Rows lie pitch bytes apart, which may be more than four times the width. Byte 3 is
            // the opacity only in RGBA32, so callers have to convert the picture first.
            const auto* pixel =
                static_cast<const std::uint8_t*>(picture.pixels) + row * picture.pitch + column * 4;
            most = std::max<int>(most, pixel[3]);
        }
    }
    return most;
}

struct PackageTest : testing::Test, BattleRig {
    // Each pass of the outer loop puts one tank into every slot, so a single ResetHeroImge can
    // load them together. The rows are grouped by slot: model 3 of slot 2 is row 2 * kTanksPerSlot
    // + 3.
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
            // The fields repeat when there are more chapters than fields, so the one loop goes
            // through both.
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
        // The loop walks the enum by its order and ends with StageTown; a track declared after
        // that one would not be started here.
        for (BgmTrack track{}; track <= BgmTrack::StageTown; track = Nth(track, 1)) {
            battle().sound->PlayBGM(track);
        }
    }

    // The bytes that the picture takes once it is decoded; 0 when it cannot be.
    std::size_t DecodedSize(const std::string& path) {
        // SDL reads straight from these bytes without copying them, so they have to outlive the
        // decoding.
        const engine::Bytes image = FileSystem::getImageData(path);
        const desktop::SurfaceHandle picture(IMG_Load_RW(SDL_RWFromConstMem(image.data(), image.size()), 1));
        // Four bytes for each pixel, whatever the file's own format: 100 by 50 pixels take 20,000
        // bytes. Starting from a size_t keeps the product from overflowing an int.
        return picture ? std::size_t{4} * picture->w * picture->h : 0;
    }

    bool IsSound(const std::string& path) {
        // A file that cannot be read becomes an empty one, which does not load, so the answer is
        // false and nothing is thrown.
        const engine::Bytes file = files.ReadPackaged(path).value_or(engine::Bytes{});
        // SDL_mixer decodes into the format of the open device, so a mixer has to be open when
        // this is called.
        const desktop::Handle<Mix_Chunk, Mix_FreeChunk> sound(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), file.size()), 1));
        return sound && sound->alen > 0;
    }
};

// First the game is made to ask for as much as it can, then the reads and sounds that the rig has
// recorded are checked one by one. Whatever is not loaded before the first check goes unchecked.
TEST_F(PackageTest, HoldsAllThatTheGameCanAskFor) {
    for (const engine::Language language : {engine::Language::English, engine::Language::Korean}) {
        options.language = language;
        StartNewGame();
        // The last entry stands for the whole table: were a language's texts cut short, this one
        // would be missing.
        EXPECT_FALSE(battle().layer->getString(kStringCount - 1).empty());
        game.reset();
    }
    Start();
    LoadEveryTank();
    LoadEveryChapterAndBattlefield();
    StartEveryParticleAndTrack();

    for (const std::string& path : files.packagedReads) {
        EXPECT_TRUE(std::filesystem::exists(files.packageDir / path)) << path;
        // The size matters for pictures alone; any other file passes once it exists.
        EXPECT_TRUE(!path.ends_with(".qvi") || DecodedSize(path) > 0) << path;
    }
    // This must come before the mixer opens its device, so that the test also runs on a machine
    // without sound.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const desktop::SdlAudio mixer(files);
    // A set, because a path that is both preloaded and started as music is to count once.
    std::set<std::string> sounds(audio.preloaded.begin(), audio.preloaded.end());
    sounds.insert(audio.musicStarts.begin(), audio.musicStarts.end());
    // The exact number shows when a sound is no longer asked for; it has to change whenever the
    // game gains or loses one.
    EXPECT_EQ(sounds.size(), 41U);
    for (const std::string& path : sounds) {
        EXPECT_TRUE(IsSound(path)) << path;
    }
}

TEST_F(PackageTest, EffectsThatTheGameStopsLoopAndTheOthersEnd) {
    Start();
    for (int id = 0; id < kParticleSlotCount; ++id) {
        battle().StartParticle(ParticleId{id}, {});
        engine::ParticleSystem& effect = *battle().particles.particleSlots[id].system;
        SCOPED_TRACE(ParticleEffect::PathOf(ParticleId{id}));
        Play(effect, 10);
        EXPECT_EQ(Shows(effect), StoppedByTheGame(id));
        // What is still on the screen gets ten more seconds to fade; an effect that went on
        // emitting would show after them.
        effect.Stop();
        Play(effect, 10);
        EXPECT_FALSE(Shows(effect));
    }
}

// The battle puts each tank's flash at drawX, drawY from the middle of its picture: there its gun must end.
TEST_F(PackageTest, EachTanksFlashSitsOnTheTipOfItsGun) {
    Start();
    for (int row = 0; row < kTankCount; ++row) {
        const HeroReadData& tank = data().heroReadData[row];
        const engine::Bytes file = FileSystem::getImageData("Texture/Tank/Hero/" + tank.file + ".qvi");
        const desktop::SurfaceHandle decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), file.size()), 1));
        ASSERT_TRUE(decoded) << tank.file;
        const desktop::SurfaceHandle picture(
            SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        // With a picture of 200 by 100 and a flash at 10, -30, the muzzle is looked for at 110,
        // 20, and the empty space beyond it around 110, 8.
        const int x = picture->w / 2 + static_cast<int>(tank.drawX);
        const int y = picture->h / 2 + static_cast<int>(tank.drawY);
        EXPECT_GT(OpacityAround(*picture, x, y), 200) << tank.file << ": no gun at its muzzle";
        // Twelve up, and one pixel around that, must be nearly clear. Above the top edge of the
        // picture the opacity is 0, which passes too.
        EXPECT_LT(OpacityAround(*picture, x, y - 12), 32) << tank.file << ": the gun goes on past its muzzle";
    }
}

TEST_F(PackageTest, ABattleHoldsUnder128MegabytesOfTextures) {
    Start([](UserData& data) { SetLateGame(data); });
    StartEveryParticleAndTrack();
    OpenTab(MenuTab::Shop);
    battle().InitTankBookInfoPage();
    battle().InitPopup(PopupId::Tutorial);

    // The sum takes each recorded picture at its decoded size and adds the texts, which are drawn
    // at run time and have no file.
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
    // The containers may differ in type, so they are tied by reference and folded over one by one.
    // A new group of texts in PlayTank counts only once it is added to this list.
    std::apply([&](const auto&... texts) { (addTexts(texts), ...); },
               std::tie(screen.HqLabelImages, screen.TankNameImages, screen.LabNameImages,
                        screen.AchieveTextImages, screen.ShopTextImages, screen.UiLabelImages,
                        screen.PlayString, screen.PopupString, screen.MenuString));
    RecordProperty("megabytes", static_cast<int>(held / kMegabyte));
    // The lower bound guards the sum itself: if no picture were recorded or decoded, a total near
    // 0 would pass the upper bound unnoticed.
    EXPECT_GT(held, 16 * kMegabyte);
    EXPECT_LT(held, 128 * kMegabyte);
}

}  // namespace
