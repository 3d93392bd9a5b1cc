/*
 * Keeps scores, achievement steps and a cloud copy in files, and answers as slowly as a remote
 * service would. File work is done at once; sign-in, upload and download each note a frame five
 * ahead, and the status calls compare it with the counter that Tick() advances. Without Tick()
 * nothing pending ever ends.
 */
#include "desktop/GameServices.h"

#include <algorithm>
#include <limits>
#include <span>
#include <sstream>
#include <utility>

#include "engine/Report.h"

namespace desktop {
namespace {

constexpr int kDelayFrames = 5;
constexpr int kDownloadPending = -1;

// The records are two lines of text: a word, then its numbers.
void WriteRow(std::ostream& text, std::string_view word, std::span<const int> numbers) {
    text << word;
    for (const int number : numbers) {
        text << ' ' << number;
    }
    text << '\n';
}

// The word is skipped unchecked, so rows must be read in the order written. A negative number
// zeroes only itself, but one that fails to parse stops the stream: "scores 5 x 7" gives 5, 0, 0
// and zeros for the next row.
void ReadRow(std::istream& text, std::span<int> numbers) {
    std::string word;
    text >> word;
    for (int& number : numbers) {
        if (!(text >> number) || number < 0) number = 0;
    }
}

}  // namespace

GameServices::GameServices(engine::Files& dataFiles) : files(dataFiles) {
    const engine::Bytes file = files.Read(kRecordsFile).value_or(engine::Bytes{});
    std::istringstream text(std::string(file.begin(), file.end()));
    ReadRow(text, records.bestScores);
    ReadRow(text, records.achievementSteps);
}

void GameServices::SignIn() {
    // Asking again keeps the first due frame, so repeated calls cannot postpone it.
    if (!signedInFrom) signedInFrom = frame + kDelayFrames;
}

void GameServices::SubmitScore(int board, int score) {
    // at() throws for a board out of range, which covers the unchecked index below.
    if (score <= records.bestScores.at(board)) return;
    records.bestScores[board] = score;
    SaveRecords();
}

bool GameServices::IncrementAchievement(int kind) {
    if (kind < 0 || kind >= std::ssize(records.achievementSteps)) return false;
    int& steps = records.achievementSteps[kind];
    if (steps < std::numeric_limits<int>::max()) ++steps;
    SaveRecords();
    return true;
}

void GameServices::BeginUpload(int length) {
    upload.clear();
    uploadLength = length;
    // It has failed unless all of its bytes arrive.
    uploadOutcome = CloudSaveStatus::Failed;
    uploadEnds = frame + kDelayFrames;
}

void GameServices::UploadByte(std::uint8_t byte) {
    // Surplus bytes are dropped, so the copy is written once, by the byte that completes it. A
    // length of zero stays failed.
    if (std::ssize(upload) >= uploadLength) return;
    upload.push_back(byte);
    if (std::ssize(upload) == uploadLength && files.Write(kCloudCopyFile, upload)) {
        files.Sync(kCloudCopyFile);
        uploadOutcome = CloudSaveStatus::Stored;
    }
}

CloudSaveStatus GameServices::UploadStatus() const {
    return frame < uploadEnds ? CloudSaveStatus::Pending : uploadOutcome;
}

void GameServices::BeginDownload() {
    download = files.Read(kCloudCopyFile).value_or(engine::Bytes{});
    downloadEnds = frame + kDelayFrames;
}

int GameServices::DownloadLength() const {
    return frame < downloadEnds ? kDownloadPending : static_cast<int>(download.size());
}

void GameServices::SaveRecords() {
    std::ostringstream text;
    WriteRow(text, "scores", records.bestScores);
    WriteRow(text, "achievements", records.achievementSteps);
    if (!files.Write(kRecordsFile, engine::Bytes(text.view().begin(), text.view().end()))) {
        engine::ReportOnce("cannot save the records to " + files.FullPath(kRecordsFile));
    }
}

}  // namespace desktop
