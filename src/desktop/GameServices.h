#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Platform.h"
#include "host/Gamecenter.h"

namespace desktop {

inline constexpr std::string_view kCloudCopyFile = "cloud/vrdata.qvd";
inline constexpr std::string_view kRecordsFile = "records.txt";

// What a phone's game services would remember of the player.
struct PlayerRecords {
    std::array<int, 3> bestScores{};
    std::array<int, 10> achievementSteps{};
};

// Sign-in, leaderboards, achievements and the cloud copy, all kept in the data directory. What takes a
// while on a phone takes a few frames here, so that the game's waiting states are seen.
class GameServices {
public:
    explicit GameServices(engine::Files& dataFiles);

    void Tick() { ++frame; }

    void SignIn();
    void SignOut() { signedInFrom.reset(); }
    bool IsSignedIn() const { return signedInFrom && frame >= *signedInFrom; }

    void SubmitScore(int board, int score);
    bool IncrementAchievement(int kind);
    const PlayerRecords& Records() const { return records; }

    void BeginUpload(int length);
    void UploadByte(std::uint8_t byte);
    CloudSaveStatus UploadStatus() const;

    void BeginDownload();
    int DownloadLength() const;
    engine::ByteView Download() const { return download; }

private:
    void SaveRecords();

    engine::Files& files;
    std::int64_t frame = 0;
    std::optional<std::int64_t> signedInFrom;
    PlayerRecords records;

    engine::Bytes upload;
    int uploadLength = 0;
    CloudSaveStatus uploadOutcome = CloudSaveStatus::Pending;
    std::int64_t uploadEnds = 0;

    engine::Bytes download;
    std::int64_t downloadEnds = 0;
};

}  // namespace desktop
