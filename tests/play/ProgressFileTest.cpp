// Every progress file that the game writes in play is loaded as it was written: nothing in it needs mending.
#include "data/SaveImage.h"
#include "play/PopupTest.h"

namespace {

// Collects a copy of the progress file each time the game writes it during play, then starts fresh
// user data on each copy and compares, byte by byte, what that start writes back. The fixture's
// constructor hooks the file writes, so the copies pile up while a test plays. A test ends with
// the comparison, which unhooks the writes first. Bytes that a start rewrites are skipped, and the
// one value that a start raises is raised in the expected copy too.
constexpr std::string_view kProgressFile = "vrdata.qvd";

constexpr std::size_t kModeOffset = 87;
constexpr std::size_t kSaveMomentOffset = 134;
constexpr std::size_t kSaveMomentSize = 8;
constexpr std::size_t kMachineGunsOffset = 150;
constexpr std::size_t kIntSize = 4;

// What every start writes anew: the moment of the save, and the upgrade multiplier, which starts at x1.
bool ChangesAtEveryStart(std::size_t offset) {
    // The moment covers offsets 134 to 141, so the comparison takes up again at 142.
    return offset == kModeOffset ||
           (offset >= kSaveMomentOffset && offset < kSaveMomentOffset + kSaveMomentSize);
}

// A start also buys a new run its machine guns: level 0 comes back as 1.
engine::Bytes AsAStartWritesIt(engine::Bytes image) {
    // Four zero bytes from offset 150 become 01 00 00 00, a 1 with its low byte first. The image
    // comes in by value, so the collected copy keeps its zeros. It has to be longer than 154
    // bytes, because the end of the range is taken by index.
    if (std::all_of(&image[kMachineGunsOffset], &image[kMachineGunsOffset + kIntSize],
                    [](auto b) { return b == 0; })) {
        image[kMachineGunsOffset] = 1;
    }
    return image;
}

struct ProgressFileTest : PopupTest {
    ProgressFileTest() {
        files.onWrite = [this](std::string_view name, engine::ByteView bytes) {
            if (name == kProgressFile) images.emplace_back(bytes.begin(), bytes.end());
        };
    }

    // Starts the data of the game on each image, as a start does, and writes it back.
    void ExpectEachLoadsAsItWasWritten() {
        // Without this, each Save() below would append to images, and the loop over them would
        // never reach its end.
        files.onWrite = nullptr;
        ASSERT_FALSE(images.empty());
        for (std::size_t write = 0; write < images.size(); ++write) {
            // The image has to stand in for the file before Init() runs. Save() then overwrites
            // the same entry, which is why the expected bytes are taken from images and not from
            // the file.
            files.written[std::string(kProgressFile)] = images[write];
            const engine::Bytes image = AsAStartWritesIt(images[write]);
            UserData loaded;
            loaded.Init();
            loaded.Save();
            const engine::Bytes& back = files.written.at(std::string(kProgressFile));
            ASSERT_EQ(back.size(), image.size());
            for (std::size_t offset = 0; offset < image.size(); ++offset) {
                if (ChangesAtEveryStart(offset)) continue;
                EXPECT_EQ(back[offset], image[offset]) << "write " << write << ", offset " << offset;
            }
            EXPECT_TRUE(files.written.count("vrdata.qvd.refused") == 0) << "write " << write;
        }
    }

    // A failed assertion in here ends only this helper: the test that called it goes on.
    void OpenPromotion() {
        OpenTab(MenuTab::Hq);
        Tap(LastRow().action);
        ASSERT_EQ(Open(), PopupId::Promotion);
    }

    std::vector<engine::Bytes> images;
};

TEST_F(ProgressFileTest, ANewGameThroughTheTutorialWavesAndBosses) {
    StartNewGame();
    for (int page = 0; page < 3; ++page) {
        Frames(5);
        TapField();
        Frames(7);
        game->Tap(battle().at.Bottom(0, -10));
    }
    ASSERT_TRUE(progress().tutorialDone);
    ASSERT_TRUE(RunUntilClosed());
    while (progress().bossState != BossStateFight) {
        WinWave();
    }
    // Lets the boss's time run out. After a failed boss the normal waves are played again, and the
    // next boss has to be called with its button.
    Skip(kBossTimeLimitMs);
    Frames(1);
    ASSERT_EQ(progress().bossState, BossStateFailed);
    for (int wave = 1; wave <= kLastNormalWave; ++wave) {
        WinWave();
    }
    Tap(MainButton::BossCall);
    WinWave();
    ASSERT_EQ(progress().stage, 2);
    ExpectEachLoadsAsItWasWritten();
}

TEST_F(ProgressFileTest, TheChapterCard) {
    Start([](UserData& data) {
        SetStage(data, kStagesPerChapter);
        SetBossFight(data);
    });
    // Drops what was written while the prepared state was set up, so that only writes from play
    // are compared.
    images.clear();
    DestroyEnemy();
    ASSERT_TRUE(RunUntil([this] { return Open() == PopupId::ChapterCard; }));
    ASSERT_TRUE(RunUntilClosed());
    WinWave();
    ExpectEachLoadsAsItWasWritten();
}

TEST_F(ProgressFileTest, PurchasesSkillsABoostALabAndAPromotionWithAKeptSlot) {
    constexpr int kKept = 2;
    Start([](UserData& data) {
        SetLateGame(data, 1, 305);
        SetGold(data, 1e30);
        data.heroData[0].level = 0;
        data.heroData[kKept].kept = true;
        data.shopData[ShopRowCrossFire2Min].owned = 1;
        data.unLockLab(LabGiantCannonTaps);
        data.gameData.researchPoints = data.labReadData[LabGiantCannonTaps].researchPoint;
    });
    images.clear();

    OpenTab(MenuTab::Tank);
    Tap(battle().menuRows.at(0).action);
    ASSERT_EQ(data().heroData[0].level, 1);
    OpenTab(MenuTab::Lab);
    Tap(battle().menuRows.at(0).action);
    ASSERT_EQ(data().labData[LabGiantCannonTaps].level, 2);
    OpenTab(MenuTab::Shop);
    Tap(battle().menuRows.at(ShopRowCrossFire2Min).action);
    ASSERT_TRUE(progress().crossFireOn);
    Tap(MainButton::PanelClose);
    Settle();

    Tap(MainButton::Skill0);
    ASSERT_EQ(data().skillData[SkillAttackBoost].state, SkillStateInUse);
    Skip(data().getSkillUseInterval(SkillAttackBoost));
    ASSERT_EQ(data().skillData[SkillAttackBoost].state, SkillStateCooling);
    WinWave();

    OpenPromotion();
    Tap(PopupButton::PromotionConfirm);
    Settle();
    Tap(PopupButton::PromotionConfirm);
    ASSERT_TRUE(RunUntil([this] { return popup().promotionStep == PromotionStep::Done; }));
    game->Back();
    // Each reward popup is tapped away in turn. The frame at the end of a round gives the next one
    // time to open before the condition looks for it.
    for (Frames(1); Open() == PopupId::PromotionReward; Frames(1)) {
        Settle();
        TapField();
        Settle();
    }
    ASSERT_EQ(progress().promotions, 1);
    ASSERT_TRUE(data().heroData[kKept].kept);
    WinWave();
    ExpectEachLoadsAsItWasWritten();
}

}  // namespace
