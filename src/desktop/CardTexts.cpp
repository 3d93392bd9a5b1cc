/*
 * Builds the content of each card from phrases held in English and Korean. NoticeCard fills in a
 * title, a message and the OK button, and the other functions add a figure, rows or a footnote
 * where they need one; VideoCard does without it, since its card has no button. The achievements
 * also read a string table through Files on each call. The content owns its strings, so a path
 * passed in need not outlive the card.
 */
#include "desktop/CardTexts.h"

#include "engine/PropertyList.h"
#include "framework/StringId.h"

namespace desktop {
namespace {

struct Phrase {
    std::string_view english;
    std::string_view korean;

    // Languages other than Korean get the English text.
    std::string In(engine::Language language) const {
        return std::string(language == engine::Language::Korean ? korean : english);
    }
};

struct Notice {
    Phrase title;
    Phrase message;
};

constexpr Phrase kOk{"OK", "확인"};
constexpr Phrase kKeptHere{"Your records are kept on this computer.", "기록은 이 컴퓨터에 저장됩니다."};
constexpr Phrase kStringTable{"Data/string_en.xml", "Data/string_kr.xml"};

constexpr Notice kLeaderboard{{"Leaderboard", "순위표"}, {"Your best stage", "나의 최고 스테이지"}};
constexpr Notice kAchievements{{"Achievements", "업적"}, {"Tiers completed", "달성한 단계"}};
constexpr Notice kVideo{{"Reward video", "보상 영상"},
                        {"There are no adverts on the desktop.\nYour reward is on its way.",
                         "데스크톱에는 광고가 없습니다.\n잠시 후 보상이 지급됩니다."}};
constexpr Phrase kVideoHint{"Esc closes this without the reward.", "Esc 키를 누르면 보상 없이 닫힙니다."};
constexpr Notice kFailedSave{
    {"Not saved", "저장 실패"},
    {"Your progress could not be saved.\nYou can play on, but it may be lost.",
     "진행 상황을 저장하지 못했습니다.\n계속할 수 있지만 기록이 사라질 수 있습니다."}};
constexpr Notice kSetAside{
    {"Not read", "읽기 실패"},
    {"Your progress could not be read.\nThe old file is kept here, and a new game begins.",
     "진행 상황을 읽지 못했습니다.\n이전 파일은 아래에 보관하고 새 게임을 시작합니다."}};

// In the order of Link.
constexpr std::array<Notice, 3> kLinks{{
    {{"E-mail", "이메일"},
     {"The desktop version has no e-mail contact.", "데스크톱 버전에는 이메일 문의가 없습니다."}},
    {{"Community", "커뮤니티"},
     {"The desktop version has no community page.", "데스크톱 버전에는 커뮤니티 페이지가 없습니다."}},
    {{"Review", "리뷰"},
     {"The desktop version has no review page.", "데스크톱 버전에는 리뷰 페이지가 없습니다."}},
}};

CardContent NoticeCard(engine::Language language, const Notice& notice) {
    return {.title = notice.title.In(language),
            .message = notice.message.In(language),
            .button = kOk.In(language)};
}

}  // namespace

CardContent LeaderboardCard(engine::Language language, int bestStage) {
    CardContent card = NoticeCard(language, kLeaderboard);
    card.figure = std::to_string(bestStage);
    card.footnote = kKeptHere.In(language);
    return card;
}

CardContent AchievementsCard(engine::Language language, const PlayerRecords& records, engine::Files& files) {
    // A table that cannot be read or parsed is replaced by an empty one and raises no error.
    const engine::Bytes file = files.ReadPackaged(kStringTable.In(language)).value_or(engine::Bytes{});
    const auto table = engine::PropertyList::Parse(engine::AsText(file)).value_or(engine::PropertyList{});
    const auto strings = table["tank"].items();

    CardContent card = NoticeCard(language, kAchievements);
    // Names are found by position, two apart: the third achievement reads the string at
    // AchievementName0 + 4. Past the end of the table the name stays empty, but the row still
    // shows its steps.
    auto name = static_cast<std::size_t>(StringId::AchievementName0);
    for (const int steps : records.achievementSteps) {
        card.rows.push_back({name < strings.size() ? strings[name].text() : "", std::to_string(steps)});
        name += 2;  // Each name is followed by its goal.
    }
    card.footnote = kKeptHere.In(language);
    return card;
}

// Without a button, no touch can close this card; DesktopHost builds it again for each new count.
CardContent VideoCard(engine::Language language, int secondsLeft) {
    return {.title = kVideo.title.In(language),
            .message = kVideo.message.In(language),
            .figure = std::to_string(secondsLeft),
            .footnote = kVideoHint.In(language)};
}

CardContent LinkCard(engine::Language language, Link link) {
    // The value of the enum is the index, so a new Link needs its notice at the same place in
    // kLinks; at throws for a value beyond the table.
    return NoticeCard(language, kLinks.at(static_cast<std::size_t>(link)));
}

CardContent FailedSaveCard(engine::Language language, std::string_view path) {
    CardContent card = NoticeCard(language, kFailedSave);
    card.footnote = path;
    return card;
}

CardContent SetAsideCard(engine::Language language, std::string_view path) {
    CardContent card = NoticeCard(language, kSetAside);
    // The message says that the old file is kept here, which points to this path below it. Card
    // cuts out its middle if it is too long.
    card.footnote = path;
    return card;
}

}  // namespace desktop
