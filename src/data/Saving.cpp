#include <algorithm>
#include <string>

#include "data/SaveImage.h"
#include "data/UserData.h"
#include "engine/Platform.h"
#include "engine/Report.h"
#include "framework/FileSystem.h"
#include "framework/MultiTimer.h"
#include "host/Gamecenter.h"

namespace {

constexpr std::string_view kProgressFile = "vrdata.qvd";

std::string FullPath(std::string_view name) {
    return engine::CurrentPlatform().files.FullPath(name);
}

// Calls `link` with each stored field of the game data and its place in the progress.
void LinkFields(auto& data, auto& progress, auto link) {
    link(data.saveVersion, progress.version);
    link(data.optionData, progress.options);
    link(data.gameData, progress.game);
    link(data.flagBlock, progress.flags);
    for (int i = 0; i < kHqCapacity; ++i) {
        link(data.hqData[i].level, progress.hqLevels[i]);
    }
    for (int i = 0; i < kTankCapacity; ++i) {
        link(data.heroReadData[i].collected, progress.collected[i]);
    }
    for (int i = 0; i < kLabCapacity; ++i) {
        link(data.labData[i].level, progress.labLevels[i]);
    }
    for (int i = 0; i < kShopCapacity; ++i) {
        link(data.shopData[i].owned, progress.owned[i]);
    }
    for (int i = 0; i < kSkillCapacity; ++i) {
        link(data.skillData[i].level, progress.skills[i].level);
        link(data.skillData[i].state, progress.skills[i].state);
        link(data.skillData[i].cooldownTick, progress.skills[i].cooldownTick);
    }
    for (int i = 0; i < kSlotCapacity; ++i) {
        link(data.heroData[i].kept, progress.slots[i].kept);
        link(data.heroData[i].tankRow, progress.slots[i].tankRow);
        link(data.heroData[i].level, progress.slots[i].level);
    }
    for (int i = 0; i < kAchieveKindCapacity; ++i) {
        link(data.achieveData[i].level, progress.achievements[i].level);
        link(data.achieveData[i].progress, progress.achievements[i].progress);
        link(data.achieveData[i].reported, progress.achievements[i].reported);
    }
}

// Every moment of the clock that the file keeps.
void ForEachStamp(Progress& progress, auto visit) {
    GameData& game = progress.game;
    for (std::int64_t* stamp :
         {&game.lastEnemyTick, &game.rewardTick, &game.videoTick, &game.crossFireTick, &game.hqAutoTick}) {
        visit(*stamp);
    }
    for (Progress::Skill& skill : progress.skills) {
        visit(skill.cooldownTick);
    }
}

// The file keeps the low 32 bits of a stamp, and the load takes the moment nearest to the save with them, so
// a stamp further than half their range from the save would come back on the other side of it. It is kept at
// the edge on its own side instead: one older is long past for every timed item and the offline gold, and
// one ahead stays ahead.
std::int64_t StampWithinReach(std::int64_t stamp, std::int64_t savedAt) {
    constexpr std::int64_t kReach = std::int64_t{1} << 31;
    if (stamp == 0 || savedAt == 0) return stamp;
    const std::int64_t kept = std::clamp(stamp, savedAt - kReach, savedAt + kReach - 1);
    // Low bits of 0 would say that there is no stamp at all.
    if (static_cast<std::uint32_t>(kept) == 0) return kept < savedAt ? kept + 1 : kept - 1;
    return kept;
}

SaveImage BuildImage(const UserData& data, std::int64_t savedAt = MultiTimer::GetNowMs()) {
    Progress progress;
    LinkFields(data, progress, [](const auto& field, auto& stored) { stored = field; });
    ForEachStamp(progress, [savedAt](std::int64_t& stamp) { stamp = StampWithinReach(stamp, savedAt); });
    SetSaveMoment(progress, savedAt);
    if (data.savedOptions) progress.options = *data.savedOptions;
    return EncodeProgress(progress);
}

// The boss wave is the boss fight. A game killed between two steps of a stage change leaves the wave behind;
// an edited file may say either without the other, and the battle would then jam. A boss fight that has no
// boss yet draws one as the boss wave does. The chapter follows the stage.
void MendBattlePosition(GameData& game) {
    if (game.stage == kEndingStage) {
        game.stage = kLastStage;
        game.wave = 1;
        game.bossState = BossStateWaves;
    }
    if (game.bossState == BossStateFight) {
        game.wave = kBossWave;
    } else if (game.wave == kBossWave) {
        game.wave = 1;  // The waves go on from the first, as after a lost boss.
    }
    game.chapter = (game.stage - 1) / kStagesPerChapter % kChapterCount;
}

// Two slots on one row of the tank table would share its upgrade steps. A slot that holds another group's
// tank keeps its level, with the tank of its own group that the game has drawn for it.
void MendSlotTanks(Progress& progress, const UserData& data) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        int& row = progress.slots[slot].tankRow;
        if (!data.IsSlotTank(slot, row)) row = data.heroData[slot].tankRow;
    }
}

// Only the end of the tutorial starts the countdowns of the timed items, so one that runs must have seen it.
// A daily reward taken at no known time could never come back.
void MendTimedItems(GameData& game) {
    if (game.rewardTaken && game.rewardTick == 0) game.rewardTaken = false;
    if (game.rewardTaken || game.videoCooldown || game.crossFireOn || game.hqAutoOn) game.tutorialDone = true;
}

// The file keeps the low 32 bits of each stamp. One that holds the moment of its save gives each stamp the
// moment nearest to that save with those bits; an older file, the moment that the tick stands for today.
std::int64_t StampMoment(std::int64_t stamp, std::int64_t savedAt) {
    const auto bits = static_cast<std::uint32_t>(stamp);
    if (bits == 0) return 0;
    if (savedAt != 0) return savedAt + static_cast<std::int32_t>(bits - static_cast<std::uint32_t>(savedAt));
    const std::int64_t now = MultiTimer::GetNowMs();
    const auto tick = static_cast<std::uint32_t>(now);
    return MultiTimer::IsAhead(bits) ? now + (bits - tick) : now - (tick - bits);
}

// A stamp written while the clock was ahead counts from now, or each start would give its item in full. The
// last enemy's is no timed item: a future one only plays the opening, and pays no offline gold.
void ResolveStamps(Progress& progress) {
    GameData& game = progress.game;
    const std::int64_t savedAt = SaveMoment(progress);
    const std::int64_t now = MultiTimer::GetNowMs();
    game.lastEnemyTick = StampMoment(game.lastEnemyTick, savedAt);
    for (std::int64_t* stamp : {&game.rewardTick, &game.videoTick, &game.crossFireTick, &game.hqAutoTick}) {
        *stamp = std::min(StampMoment(*stamp, savedAt), now);
    }
    for (Progress::Skill& skill : progress.skills) {
        skill.cooldownTick = std::min(StampMoment(skill.cooldownTick, savedAt), now);
    }
}

// The moment at which the image was saved (0 when it does not say), or nothing when it is refused.
std::optional<std::int64_t> TakeImage(UserData& data, engine::ByteView image) {
    std::optional<Progress> progress = DecodeProgress(image, data.heroCount);
    if (!progress) return std::nullopt;
    MendBattlePosition(progress->game);
    MendSlotTanks(*progress, data);
    MendTimedItems(progress->game);
    ResolveStamps(*progress);
    LinkFields(data, *progress, [](auto& field, const auto& stored) { field = stored; });
    data.MendFieldRow();
    // Otherwise gold earned before the next Init_2 would be added to the old balance, and saved.
    data.gold = data.getLoadGold();
    return SaveMoment(*progress);
}

void Upload(const SaveImage& image) {
    Gamecenter::SetDataLength(kSaveSize);
    for (const std::uint8_t byte : image) {
        Gamecenter::SaveCloudData(byte);
    }
}

// No bytes when the host's copy is too short.
engine::Bytes Download() {
    engine::Bytes image;
    if (Gamecenter::GetLoadDataLength() < kSaveSize) return image;
    for (int i = 0; i < kSaveSize; ++i) {
        image.push_back(static_cast<std::uint8_t>(Gamecenter::GetCloudLoadData(i)));
    }
    return image;
}

// A later version of the game, or a patient person, may still make sense of a refused file. The numbering
// stops at a name that cannot be looked at, and the rename to it then fails.
void SetRefusedFileAside() {
    engine::Files& files = engine::CurrentPlatform().files;
    const std::string stem = std::string(kProgressFile) + ".refused";
    std::string name = stem;
    for (int number = 2; files.LookUp(name) == engine::Presence::Present; ++number) {
        name = stem + std::to_string(number);
    }
    if (!files.Rename(kProgressFile, name)) {
        throw ProgressUnreadable("the progress in " + FullPath(kProgressFile) +
                                 " is damaged and cannot be set aside");
    }
    engine::ReportOnce("the progress is damaged, so a new game starts; the old file is now " +
                       FullPath(name));
}

}  // namespace

UserData::SaveGuard::SaveGuard(UserData& userData) : data(userData) {
    ++data.saveGuards;
}

UserData::SaveGuard::~SaveGuard() {
    if (--data.saveGuards == 0 && data.savePending) data.WriteProgressFile();
}

void UserData::Save(SaveTarget target) {
    if (target == SaveTarget::Cloud) {
        Upload(BuildImage(*this));
    } else if (saveGuards > 0) {
        savePending = true;
    } else {
        WriteProgressFile();
    }
}

void UserData::WriteProgressFile() {
    savePending = false;
    if (hasProgress && !FileSystem::SaveData(kProgressFile, BuildImage(*this))) {
        engine::ReportOnce("cannot save the progress to " + FullPath(kProgressFile));
    }
}

void UserData::Sync() {
    if (savePending) WriteProgressFile();
    if (hasProgress) engine::CurrentPlatform().files.Sync(kProgressFile);
}

bool UserData::Load(SaveTarget source) {
    if (source == SaveTarget::File) {
        const std::optional<engine::Bytes> image = FileSystem::LoadData(kProgressFile);
        return image && TakeImage(*this, *image).has_value();
    }
    if (!TakeImage(*this, Download())) return false;
    Save();
    return true;
}

void UserData::LoadOrStartProgress() {
    savedOptions.reset();
    // A progress that cannot even be looked at refuses the start as one that cannot be read: only one that is
    // surely not there makes way for a new game.
    if (FileSystem::FileExists(kProgressFile)) {
        const std::optional<engine::Bytes> image = FileSystem::LoadData(kProgressFile);
        if (!image) throw ProgressUnreadable("cannot read the progress in " + FullPath(kProgressFile));
        const std::optional<std::int64_t> savedAt = TakeImage(*this, *image);
        hasProgress = savedAt.has_value();
        // What was mended is saved at once, so that the next start finds it so.
        if (hasProgress && !std::ranges::equal(BuildImage(*this, *savedAt), *image)) Save();
        if (hasProgress) return;
        SetRefusedFileAside();
    }
    saveVersion = kSaveVersion;
    optionData = {};
    InitGameData(false);
    hasProgress = true;
    Save();
}

void UserData::setSaveGold(double balance) {
    StoreGold(gameData, balance);
}

double UserData::getLoadGold() const {
    return StoredGold(gameData);
}
