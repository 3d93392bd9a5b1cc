// What each popup shows, and what it leaves behind.
#include "play/PopupTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>
#include <span>

#include "battle/TextFormat.h"

namespace {

// Index in BookButtons of the slot that shows the first tank of NationUsa's group in the book. The
// slots before it, 0 to 9, match the ten that stay enabled when each tank is made German.
constexpr int kFirstUsSlot = 10;

// Gives the tests a late game with one contrast built in: tanks of NationUssr are uncollected and
// those of other nations are collected, whatever SetLateGame left in that flag. Tests of the book
// lean on this split.
void SetEverything(UserData& data) {
    SetLateGame(data, 1, 1005);
    data.labData[LabTankAttack].level = 1;
    for (HeroReadData& tank : data.heroReadData) {
        tank.collected = tank.nation != NationUssr;
    }
}

// Adds to the popup fixture what a test of the book needs: a way in through the menu, and a full
// drag with its release.
struct TankBookTest : PopupTest {
    // Works both from the battle and with the menu still open, so a test can close the book and
    // call it again. The ASSERT ends just this helper when it fails; the calling test runs on.
    void OpenBook() {
        if (!battle().gamePause.open) OpenTab(MenuTab::Tank);
        Tap(MainButton::Header0);
        Frames(1);
        ASSERT_EQ(Open(), PopupId::TankBook);
    }

    // Moves the finger by dy along the height, negative being upwards, and lifts it where the drag
    // ended. The forty frames afterwards give the list time to come to rest, so callers can
    // compare bookScrollY with a fixed value.
    void DragAndRelease(engine::Point from, float dy) {
        const engine::Point to = from + engine::Point{0, dy};
        Drag(from, to);
        game->Touch(engine::TouchEvent::Ended, to);
        Frames(40);
    }
};

// Opens each popup in turn, replaces it with the skill card without closing it first, and then
// looks for remains: enabled buttons, a banner, the book's tank picture or a muted option. Closing
// the card must still bring the battle back.
TEST_F(PopupTest, AReplacedPopupLeavesNothingBehind) {
    Start(SetEverything);
    for (const PopupId id :
         {PopupId::Exit, PopupId::Reward, PopupId::Supply, PopupId::HqInfo, PopupId::TankBook,
          PopupId::Promotion, PopupId::Option, PopupId::Cloud, PopupId::BlackOut}) {
        SCOPED_TRACE(Index(id));
        battle().InitPopup(id);
        // Opens a tank's page inside the book, so that the later check of bookTankImage covers the
        // book with a page open and not just its list.
        if (id == PopupId::TankBook) Tap(battle().BookButtons[0]);
        Frames(2);
        // Drops the calls made while the first popup opened, so the count of AdBannerOff below
        // belongs to the replacement alone.
        game->TakeCalls();
        popup().popupItem = 0;
        battle().InitPopup(PopupId::SkillInfo);
        // The one button is the close button of the skill card. A button left enabled by the
        // replaced popup would raise the count.
        EXPECT_EQ(std::ranges::count(battle().PopupButtons, true, &CButton::enabled), 1);
        // A count is compared with a bool here, so true means exactly one call and false means
        // none. Switching off a banner twice would fail as well.
        EXPECT_EQ(Calls("AdBannerOff"), id == PopupId::Option || id == PopupId::BlackOut);
        EXPECT_EQ(battle().bookTankImage.size(), 0);
        EXPECT_FALSE(data().optionData.musicOff);
        Tap(PopupButton::InfoClose);
        ExpectBattleGoesOn();
    }
}

// Pins the change to a single frame: once the toast has settled, it is still idle after 61 more
// frames and slides out on the 62nd.
TEST_F(PopupTest, AToastStaysTwoSecondsAndTheCountdownEndsWithoutAMessage) {
    Start();
    Tap(MainButton::DailyReward);
    TapField();
    Settle();
    EXPECT_TRUE(Shows(StringId::DailyRewardWait));
    Frames(61);
    EXPECT_EQ(popup().popupMotion, PopupMotion::Idle);
    Frames(1);
    EXPECT_EQ(popup().popupMotion, PopupMotion::SlidingOut);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_FALSE(ShowsMessage(StringId::MessageDailyReward));
}

// Walks through five toasts and compares the place of the panel, the icon and each line of text
// with the layout. The daily reward that is not due yet also draws a countdown, which is read back
// glyph by glyph.
TEST_F(PopupTest, EachToastShowsItsOwnPictureAndLinesAndTheTimeLeftAsHoursMinutesAndSeconds) {
    Start([](UserData& data) { data.gameData.rewardDay = 3; });
    const auto word = [this](StringId id) { return std::string(battle().layer->getString(id)); };
    const Layout& at = battle().at;
    // 1500 is written as 1.50A in the first toast's second line: the figure is divided by a
    // thousand and takes a letter.
    battle().offlineGold = 1500;
    data().promotionResult[PromotionEntryMedals] = 4;
    data().promotionResult[PromotionEntryPoints] = 120;
    // One row for each toast. gemsOrToast holds the gems claimed for a Reward and the number of
    // the toast for a PromotionReward. A daily reward with 0 gems is the one still waiting, so it
    // has one line of text and the countdown in place of the second.
    const struct {
        PopupId id;
        RewardKind kind;
        int gemsOrToast;
        std::string_view icon;
        float iconScale;
        // Each with the height of its middle above that of the window, but for the text offset.
        std::vector<std::pair<std::string, float>> lines;
    } toasts[] = {
        {PopupId::Reward,
         RewardKind::Offline,
         0,
         "reward_item_gold",
         1,
         {{word(StringId::OfflineReport), 455},
          {FormatText("%s %s", {word(StringId::OfflineGold), "1.50A"}), 395}}},
        {PopupId::Reward,
         RewardKind::Daily,
         5,
         "reward_item_gem",
         1,
         {{FormatText(word(StringId::DailyRewardDay), {3, 3}), 455},
          {FormatText("%d %s", {5, word(StringId::Gems)}), 395}}},
        {PopupId::Reward,
         RewardKind::Daily,
         0,
         "reward_item_gem",
         1,
         {{word(StringId::DailyRewardWait), 455}}},
        {PopupId::PromotionReward,
         RewardKind::None,
         PromotionToastMedals,
         "icon_achieve_promotion",
         0.7F,
         {{FormatText("%s : %d", {word(StringId::PromotionMedals), 4}), 425}}},
        {PopupId::PromotionReward,
         RewardKind::None,
         PromotionToastPoints,
         "icon_achieve_getpassive",
         0.7F,
         {{FormatText("%s : %d", {word(StringId::PromotionResearchPoints), 120}), 425}}},
    };
    for (const auto& toast : toasts) {
        SCOPED_TRACE(toast.icon);
        popup().rewardKind = toast.kind;
        // The same number goes into both fields, since a row means it for one of them and its
        // popup id decides which.
        popup().claimedGems = toast.gemsOrToast;
        popup().promotionRewardIndex = toast.gemsOrToast;
        battle().InitPopup(toast.id);
        Settle();
        const engine::Sprite* panel = FindSprite("reward_panel");
        ASSERT_TRUE(panel);
        EXPECT_EQ(Where(panel->position), Where(at.Right(-524, -433)));
        const engine::Sprite* icon = FindSprite(toast.icon);
        ASSERT_TRUE(icon);
        EXPECT_EQ(Where(icon->position), Where(at.Right(-875, -425)));
        EXPECT_FLOAT_EQ(icon->scaleX, toast.iconScale);
        for (const auto& [text, y] : toast.lines) {
            // Layout heights grow downwards while the table counts upwards, hence the minus; the 3
            // is the text offset. A line listed at 455 is expected at -452 from the middle of the
            // window.
            EXPECT_EQ(WhereShown(text), Where(at.Right(-408, 3 - y))) << text;
        }
        // Singles out the waiting daily reward. The promotion toasts have one line too, so the
        // number of lines alone would not do.
        if (toast.lines.size() == 1 && toast.id == PopupId::Reward) {
            const MultiTimer::TimerData& left = battle().timers[TimerId::DailyReward];
            const engine::Point line = at.Right(-408, -395);
            // The countdown is made of separate sprites, so it is gathered by its height, 395
            // above the middle, and ordered from left to right. Glyphs on other lines have another
            // y and drop out.
            const auto glyphs = GlyphsByX(game->LastFrame().sprites, [&line](const engine::Sprite& sprite) {
                return sprite.position.y == line.y;
            });
            std::string shown;
            for (const auto& [x, glyph] : glyphs) {
                shown += glyph + " ";
            }
            // Two digits with a leading zero, each followed by a space as in the string built
            // above: 7 becomes "0 7 ". Five hours, four minutes and nine seconds thus read "0 5
            // colon 0 4 colon 0 9 ".
            const auto digits = [](int value) {
                return std::to_string(value / 10) + " " + std::to_string(value % 10) + " ";
            };
            EXPECT_EQ(shown,
                      digits(left.hours) + "colon " + digits(left.minutes) + "colon " + digits(left.seconds));
            ASSERT_FALSE(glyphs.empty());
            // The first glyph left of the point and the last one right of it show that the
            // countdown is spread around the line's point and does not start or end there.
            EXPECT_LT(glyphs.begin()->first, line.x);
            EXPECT_GT(glyphs.rbegin()->first, line.x);
        }
        // Sends the toast away and waits until it has gone, so the next row of the table opens
        // from a closed state.
        battle().DismissToast();
        ASSERT_TRUE(RunUntilClosed());
    }
}

// Tries each card one level below its last and then at the last. A skill at 19 still shows the
// next row, at 20 it does not.
TEST_F(PopupTest, AnInfoCardHasANextRowUpToTheLastLevel) {
    Start(SetEverything);
    LabData& lab = data().labData[LabTankAttack];
    // The levels are held by reference, so writing to card.level in the loop changes the game data
    // that the card then reads.
    const struct {
        PopupId id;
        int& level;
        int last;
    } cards[] = {
        {PopupId::HqInfo, data().hqData[0].level, 4000},
        {PopupId::SkillInfo, data().skillData[0].level, 20},
        {PopupId::HeroInfo, data().heroData[0].level, 4000},
        {PopupId::LabInfo, lab.level, lab.levels},
    };
    for (const auto& card : cards) {
        for (const int level : {card.last - 1, card.last}) {
            card.level = level;
            battle().InitPopup(card.id);
            Frames(1);
            EXPECT_TRUE(Shows(FormatText("%s %d", {battle().layer->getString(StringId::Level), level})));
            EXPECT_EQ(Shows(StringId::InfoNext), level < card.last) << Index(card.id) << " at " << level;
        }
    }
}

TEST_F(PopupTest, AnInfoCardDrawsTheIconOfItsOwnItemAndATanksOwnNamesFlagAndPassive) {
    Start(SetEverything);
    const Layout& at = battle().at;
    // Finds what is drawn at a point by exact comparison of positions, which holds because both
    // come from the same layout. It takes the first sprite there and returns an empty texture if
    // there is none.
    const auto drawnAt = [this](engine::Point point) {
        const auto& sprites = game->LastFrame().sprites;
        const auto drawn = std::ranges::find(sprites, point, &engine::Sprite::position);
        return drawn == sprites.end() ? engine::TexturePtr{} : drawn->texture;
    };
    // Gives an empty name when nothing is drawn at the point, so a missing icon fails the match
    // instead of reading through a null texture.
    const auto nameAt = [&drawnAt](engine::Point point) {
        const engine::TexturePtr texture = drawnAt(point);
        return texture ? texture->name : std::string();
    };
    // popupItem has to be set before InitPopup, which builds the card for that item; the extra
    // frame puts it on the screen.
    const auto open = [this](PopupId id, int item) {
        popup().popupItem = item;
        battle().InitPopup(id);
        Frames(1);
    };
    // The pictures are numbered from 1 and the units from 0, so unit 0 must show icon_hq_01. The
    // skills below follow the same rule.
    for (int unit = 0; unit < kHqCount; ++unit) {
        open(PopupId::HqInfo, unit);
        EXPECT_THAT(nameAt(at.Bottom(-334, -688)),
                    testing::HasSubstr("icon_hq_0" + std::to_string(unit + 1)));
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        open(PopupId::SkillInfo, skill);
        EXPECT_THAT(nameAt(at.Bottom(-334, -688)),
                    testing::HasSubstr("icon_hq_skill0" + std::to_string(skill + 1)));
    }
    // A tank of another nation than the slot's number would name.
    constexpr int kSlot = 3;
    const std::span tanks(data().heroReadData.data(), data().heroCount);
    // Looks for a tank whose nation differs from that of row 3. If the card took the slot's number
    // for the tank's row, it would then show another flag, and the test would notice.
    const auto other = std::ranges::find_if(
        tanks, [this](const HeroReadData& tank) { return tank.nation != data().heroReadData[kSlot].nation; });
    ASSERT_NE(other, tanks.end());
    // Puts the tank found into the slot and keeps its row, which also picks its name, its
    // passive's name and its icon below.
    const int row = data().heroData[kSlot].tankRow = static_cast<int>(other - tanks.begin());
    open(PopupId::HeroInfo, kSlot);
    const HeroReadData& tank = data().TankOf(kSlot);
    for (const StringId text : {StringId::TankName0 + row, StringId::PassiveName0 + row,
                                UserData::getTextIndexNation(tank.nation)}) {
        EXPECT_TRUE(Shows(text)) << Index(text);
    }
    EXPECT_EQ(drawnAt(at.Bottom(-334, -688)), battle().TankIcons[row]);
    EXPECT_EQ(drawnAt(at.Bottom(-178, -691)), battle().AttribIcons[tank.nation]);
    // Flags and passive icons come from the same array, AttribIcons; one is picked by the nation
    // and the other by passiveIcon.
    EXPECT_EQ(drawnAt(at.Bottom(-178, -636)), battle().AttribIcons[tank.passiveIcon]);
}

// Measures the gap between the word and the first digit of its figure on both rows of the two
// cards, then checks the opacity of what stands on each row.
TEST_F(PopupTest, AnAttackFigureStartsThirtyToTheRightOfItsWordAndTheNextRowIsHalfSeen) {
    Start(SetEverything);
    const Layout& at = battle().at;
    for (const PopupId id : {PopupId::HqInfo, PopupId::HeroInfo}) {
        popup().popupItem = 1;
        battle().InitPopup(id);
        HqData& unit = data().hqData[1];
        HeroData& tank = data().heroData[1];
        // The same three-digit figure goes into the current and the next attack of both units, so
        // each row must draw exactly three digits. It is written after InitPopup, just before the
        // frame that is examined.
        unit.attack = unit.nextAttack = tank.attack = tank.nextAttack = 123;
        Frames(1);
        const std::vector<engine::Sprite> words = Drawn(battle().layer->getString(StringId::Attack));
        // The current row, and the next at half opacity.
        for (const auto& [y, opacity] : {std::pair(-392, 255), {-257, 128}}) {
            SCOPED_TRACE(testing::Message() << Index(id) << " at " << y);
            const float rowY = at.Bottom(0, y).y;
            // Words are drawn 3 below the height of their row, digits right on it. That offset
            // tells the word of one row from that of the other.
            const auto word = std::ranges::find_if(
                words, [rowY](const engine::Sprite& sprite) { return sprite.position.y == rowY + 3; });
            ASSERT_NE(word, words.end());
            EXPECT_EQ(word->color.alpha, opacity);
            // A sprite's position is its middle, so half of its scaled width leads to its right
            // edge. A word 60 wide at x 100 ends at 130, and its first digit belongs at 160.
            const float wordEnd = word->position.x + word->texture->width * word->scaleX / 2;
            const auto digits = GlyphsByX(game->LastFrame().sprites, [rowY](const engine::Sprite& sprite) {
                return sprite.position.y == rowY && sprite.texture->name.find("Number/") != std::string::npos;
            });
            ASSERT_EQ(digits.size(), 3U);
            EXPECT_NEAR(digits.begin()->first - wordEnd, 30, 0.5) << "the first digit stands at the point";
            // Covers the other pictures on the row, so none stays fully opaque in the half-seen
            // one. The word lies 3 lower and is not met here, which is why its opacity is checked
            // on its own above.
            for (const engine::Sprite& sprite : game->LastFrame().sprites) {
                if (sprite.position.y == rowY && sprite.texture && !sprite.texture->name.empty()) {
                    EXPECT_EQ(sprite.color.alpha, opacity) << sprite.texture->name;
                }
            }
        }
    }
}

// Plants chosen figures in the game data and expects the cards to show what follows from them:
// divided by a thousand, added up, or with a lab's effect taken off the taps.
TEST_F(PopupTest, AnInfoCardShowsTheFactorsAndTapsThatTheGameWorksWith) {
    constexpr int kTapUnit = HqMediumCannons;  // Lowered by its lab.
    Start([](UserData& data) {
        SetLateGame(data, 1, 1005);
        data.unLockLab(LabGiantCannonTaps);
        data.unLockLab(LabMediumCannonTaps);
        data.unLockLab(2);
    });
    const auto text = [this](StringId format, FormatArgument figure) {
        return FormatText(battle().layer->getString(format), {figure});
    };
    // Builds a lab's line as the card writes it: the label found through getLab_30, a space and
    // the figure.
    const auto labText = [this](int lab, std::string_view figure) {
        return std::string(battle().layer->getString(StringId::LabEffect0 + UserData::getLab_30(lab))) + " " +
               std::string(figure);
    };
    // The lab card takes a position in labOrder, not the number of the lab. A lab that is not in
    // the list would give the length of the list, one past its last entry.
    const auto labAt = [this](int lab) {
        return static_cast<int>(std::ranges::find(data().labOrder, lab) - data().labOrder.begin());
    };
    // Effects are kept in thousandths for this skill, so 2500 must read 2.5 and the next 3000 must
    // read 3.0.
    data().skillData[SkillGoldRush].effect = 2500;
    data().skillData[SkillGoldRush].nextEffect = 3000;
    // Each medal adds a tenth to a factor of 1: the 7 owned give 1.7, and with the 3 of the next
    // promotion 10 give 2.0.
    progress().medals = 7;
    data().promotionMedals = 3;
    // The unit needs 12 taps and its lab takes off 2, so its description must speak of 10.
    data().hqData[kTapUnit].tapsNeeded = 12;
    data().labData[LabMediumCannonTaps].value = 2;
    // With tapsNeeded at 0, the giant cannon's lab has to count from atktapmax: 30 - 2 = 28 for
    // the current row and 30 - 3 = 27 for the next.
    data().hqData[HqGiantCannon].tapsNeeded = 0;
    data().hqReadData[HqGiantCannon].atktapmax = 30;
    data().labData[LabGiantCannonTaps].value = 2;
    data().labReadData[LabGiantCannonTaps].effectnum = 3;
    // A lab that lowers no taps shows its plain value with two decimals, here 1.20.
    data().labData[2].value = 1.2F;

    const struct {
        PopupId id;
        int item;
        std::vector<std::string> texts;
    } cards[] = {
        {PopupId::PromotionInfo, 0, {text(StringId::MedalBonus, {1.7}), text(StringId::MedalBonus, {2.0})}},
        {PopupId::SkillInfo,
         SkillGoldRush,
         {text(StringId::SkillDescription0 + SkillGoldRush, {2.5}),
          text(StringId::SkillValue0 + SkillGoldRush, {2.5}),
          text(StringId::SkillValue0 + SkillGoldRush, {3.0})}},
        {PopupId::HqInfo, kTapUnit, {text(StringId::HqUnitDescription0 - kTapUnit, {10})}},
        {PopupId::LabInfo,
         labAt(LabGiantCannonTaps),
         {labText(LabGiantCannonTaps, "28"), labText(LabGiantCannonTaps, "27")}},
        {PopupId::LabInfo, labAt(2), {labText(2, "1.20")}},
    };
    for (const auto& card : cards) {
        popup().popupItem = card.item;
        battle().InitPopup(card.id);
        Frames(1);
        for (const std::string& shown : card.texts) {
            EXPECT_TRUE(Shows(shown)) << Index(card.id) << ": " << shown;
        }
    }

    // The taps left are worked out before they are cut to whole taps.
    data().labData[LabMediumCannonTaps].value = 2.5F;
    popup().popupItem = labAt(LabMediumCannonTaps);
    battle().InitPopup(PopupId::LabInfo);
    Frames(1);
    EXPECT_TRUE(Shows(labText(LabMediumCannonTaps, "9")));
}

// Ties each tap lab to its unit by giving the units different taps, so a figure taken from the
// wrong unit cannot match.
TEST_F(PopupTest, EachTapLabCountsTheTapsLeftToItsOwnUnitAndEveryOtherLabShowsItsValue) {
    // By lab: the HQ unit whose taps it lowers, or -1.
    constexpr std::pair<int, int> kLabs[] = {{0, 4}, {1, 3}, {3, 2}, {6, 1}, {2, -1}, {4, -1}};
    Start([&kLabs](UserData& data) {
        for (const auto& lab : kLabs) {
            data.unLockLab(lab.first);
        }
    });
    for (int unit = 0; unit < kHqCount; ++unit) {
        // Unit 4 gets 24, and lab 0, which lowers it by 2, must show 22. This is the 18 + unit
        // expected below. Labs without a unit show their own value as 2.00.
        data().hqData[unit].tapsNeeded = 20 + unit;
    }
    for (const auto& [lab, unit] : kLabs) {
        data().labData[lab].value = 2;
        popup().popupItem =
            static_cast<int>(std::ranges::find(data().labOrder, lab) - data().labOrder.begin());
        battle().InitPopup(PopupId::LabInfo);
        Frames(1);
        const std::string_view label =
            battle().layer->getString(StringId::LabEffect0 + UserData::getLab_30(lab));
        EXPECT_TRUE(Shows(std::string(label) + (unit < 0 ? " 2.00" : " " + std::to_string(18 + unit))))
            << lab;
    }
}

// Opens the popups item by item in both languages and searches their text slots for a leftover %d,
// %s, %f or the start of a precision such as %.2f.
TEST_F(PopupTest, NoTextOfAnInfoCardOrAToastIsLeftWithAPlaceholder) {
    // The second number is how often the popup is opened. For the cards it covers each item; the
    // notice of a quit is opened nine times because its wording changes between openings.
    const std::pair<PopupId, int> popups[] = {{PopupId::HqInfo, kHqCount},
                                              {PopupId::SkillInfo, kSkillCount},
                                              {PopupId::PromotionInfo, 1},
                                              {PopupId::Exit, 9},
                                              {PopupId::Reward, 1}};
    for (const engine::Language language : {engine::Language::English, engine::Language::Korean}) {
        options.language = language;
        Start(SetEverything);
        popup().rewardKind = RewardKind::Daily;
        popup().claimedGems = 1;
        for (const auto& [id, items] : popups) {
            // The game's own popupItem serves as the loop counter, so InitPopup sees the next item
            // each time without a separate assignment.
            for (popup().popupItem = 0; popup().popupItem < items; ++popup().popupItem) {
                battle().InitPopup(id);
                for (const TextRecord& slot : battle().PopupString) {
                    EXPECT_THAT(slot.text, testing::Not(testing::ContainsRegex("%[.dfs]")));
                }
            }
        }
    }
}

TEST_F(PopupTest, ATextTooLongForItsSlotIsCutBetweenCharacters) {
    Start();
    // Leaves at most one byte of the slot free, while a Korean syllable takes three in UTF-8. The
    // first syllable must go as a whole, for a part of it would be broken text.
    const std::string fits(TextRecord::kShortText - 1, 'a');
    battle().WritePopupText(DialogText::Message, fits + "전차", kDialogMessageStyle);
    EXPECT_EQ(battle().PopupString[DialogText::Message].text, fits);
}

// Replaces each English string with one that holds printf conversions and is longer than a slot,
// then looks at menu, popups and book. The conversions must come through as plain characters and
// the cut must fall between syllables.
TEST_F(PopupTest, ATranslationWithStrayFormatsAndOverlongTextsIsShownAsItIsWrittenAndCut) {
    const std::string stray = "%n %p ";
    const auto syllables = [&stray](int count) {
        std::string text = stray;
        for (int syllable = 0; syllable < count; ++syllable) {
            text += "전";
        }
        return text;
    };
    std::string entries;
    for (int entry = 0; entry < kStringCount; ++entry) {
        // Six bytes of stray formats and 70 syllables of three bytes make 216, more than the slots
        // checked here hold.
        entries += "<string>" + syllables(70) + "</string>";
    }
    // The string table has to be in place before Start, so that the game starts with these texts.
    files.AddPackaged("Data/string_en.xml",
                      "<plist><dict><key>tank</key><array>" + entries + "</array></dict></plist>");
    Start(SetEverything);
    // 6 + 64 * 3 = 198 bytes; one more syllable would make 201.
    const std::string fits = syllables(64);

    OpenTab(MenuTab::Hq);
    OpenTab(MenuTab::Shop);
    for (const MenuText slot : {MenuText::SkillValue0, MenuText::MedalBonus, MenuText::GoldPack}) {
        EXPECT_EQ(battle().MenuString[slot].text, fits) << Index(slot);
    }
    popup().rewardKind = RewardKind::Daily;
    popup().claimedGems = 1;
    for (const PopupId id : {PopupId::Exit, PopupId::Reward, PopupId::HqInfo, PopupId::SkillInfo}) {
        battle().InitPopup(id);
        for (const TextRecord& slot : battle().PopupString) {
            // A text that comes straight from the table starts with the stray percent sign. Slots
            // that are empty or begin with something else, such as a number, are passed over.
            if (slot.text.starts_with('%')) {
                EXPECT_EQ(slot.text, fits) << Index(id);
            }
        }
    }
    battle().InitPopup(PopupId::TankBook);
    // A tank's name has a much shorter room: seven syllables and the stray formats take 27 bytes,
    // and an eighth would make 30.
    EXPECT_EQ(data().heroReadData[0].name, syllables(7));
}

// Turns each switch off and on again and compares the saved flag, the number of writes, the
// picture and the sound after each tap. Then it tries the cloud button, first signed out and then
// signed in.
TEST_F(PopupTest, EachOptionSwitchIsSavedAtOnceShownAtOnceAndClicksOnlyWhenItCanBeHeard) {
    Start();
    Tap(MainButton::Option);
    OptionData& saved = data().optionData;
    const struct {
        PopupButton button;
        bool& off;
    } switches[] = {{PopupButton::Music, saved.musicOff},
                    {PopupButton::Effects, saved.effectsOff},
                    {PopupButton::Push, saved.pushOff}};
    // Remembers the track playing before any switch is touched, because turning the music back on
    // must bring back the same one.
    const std::string track = audio.music;
    for (const auto& [button, off] : switches) {
        for (const bool turnsOff : {true, false}) {
            SCOPED_TRACE(testing::Message() << Index(button) << (turnsOff ? " off" : " on"));
            audio.effects.clear();
            const int writes = files.writeCount;
            Tap(button);
            Frames(1);
            EXPECT_EQ(off, turnsOff);
            EXPECT_EQ(files.writeCount, writes + 1);
            // Each switch is on again before the next is tried, so at most one picture of an off
            // switch may be on the screen.
            EXPECT_EQ(std::ssize(game->LastFrame().Find("option_off")), turnsOff ? 1 : 0);
            if (turnsOff) {
                EXPECT_EQ(Where(FindSprite("option_off")->position),
                          Where(battle().PopupButtons[button].pos + battle().at.Offset(90, -90)))
                    << "on its own switch";
            }
            // The one silent tap is the one that turns the effects off. Turning them on again does
            // click, so the new setting has to be in force before the sound is played.
            EXPECT_EQ(Played("sfx_touch"), button != PopupButton::Effects || !turnsOff);
            if (button == PopupButton::Music) {
                EXPECT_EQ(audio.music, turnsOff ? "" : track);
            }
        }
    }
    EXPECT_EQ(Open(), PopupId::Option);

    game->Answer("isSignedIn", 0);
    // Clears the calls recorded up to here, so that the count below is of this tap alone.
    game->TakeCalls();
    Tap(PopupButton::CloudLoad);
    EXPECT_EQ(Calls("gameServicesSignIn"), 1);
    EXPECT_EQ(Open(), PopupId::Option) << "a player who is signed out is asked to sign in, and stays";
    game->Answer("isSignedIn", 1);
    Tap(PopupButton::CloudLoad);
    EXPECT_EQ(Open(), PopupId::Cloud);
    EXPECT_EQ(popup().cloudState, CloudAskLoad);
}

// Takes two widths and, for each, the last height without a banner and the first with one. Halving
// the width moves the limit from 1526 to 808, not to 763, so it does not simply scale with the
// window.
TEST_F(PopupTest, TheOptionsShowABannerOnlyWhereTheWindowHasRoomForItBelowThem) {
    const struct {
        engine::Size window;
        bool banner;
    } cases[] = {{{1080, 1525}, false}, {{1080, 1526}, true}, {{540, 807}, false}, {{540, 808}, true}};
    for (const auto& [window, banner] : cases) {
        options.windowSize = window;
        Start();
        game->TakeCalls();
        Tap(MainButton::Option);
        ASSERT_EQ(Open(), PopupId::Option);
        EXPECT_EQ(Calls("BottomAdBannerOn"), banner) << window.width << " x " << window.height;
    }
}

// Reads the sleep screen back from its sprites, since gold, stage and wave are drawn as picture
// glyphs. Each case sets gold, wave and hit points and lists the glyphs with their x and the width
// of the bar.
TEST_F(PopupTest, TheSleepScreenShowsTheGoldTheStageTheWaveOfTenAndTheEnemysBar) {
    // The glyphs of a font on the top line, from left to right, as "glyph@x".
    const auto glyphs = [this](std::string_view font) {
        return GlyphsAt(GlyphsByX(game->LastFrame().sprites, [font](const engine::Sprite& sprite) {
            return std::filesystem::path(sprite.texture->name).stem().string().starts_with(font) &&
                   sprite.position.y == 50;
        }));
    };
    // The gold shown is the gold owned less what is still counting up. 900 - 400.5 = 499.5 reads
    // 500, but 1000 - 0.5 = 999.5 reads 999: below a thousand the figure must not round up to four
    // digits. A full 1000 switches to 1.00 and a letter.
    const struct {
        double gold;
        double countingUp;
        bool boss;
        double hitPoints;  // Of a whole enemy.
        std::string_view goldGlyphs;
        std::string_view waveGlyphs;
        float bar;
    } cases[] = {
        {999, 0, false, 0.5, "9@100 9@118 9@136", "7@502", 121},
        {900, 400.5, false, 1, "5@100 0@118 0@136", "7@502", 242},
        {1000, 0, false, 1, "1@109 point@127 0@145 0@163 a@188", "7@502", 242},
        {1000, 0.5, true, 0.25, "9@100 9@118 9@136", "1@486 0@502", 60.5},
        {5, 0, true, 0, "5@100", "1@486 0@502", 0},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.gold);
        Start([&shown](UserData& data) {
            SetStage(data, 42);
            data.gameData.wave = 7;
            SetGold(data, shown.gold);
            if (shown.boss) SetBossFight(data);
        });
        Tap(MainButton::Option);
        Tap(PopupButton::Sleep);
        battle().gain = {.goldPending = shown.countingUp};
        // Scales the hit points by the full strength of whichever enemy is being fought, so the
        // same share gives the same bar for a boss and for an ordinary enemy.
        data().curHP = shown.hitPoints * (shown.boss ? data().bossHP : data().enemyHP);
        Frames(1);
        EXPECT_EQ(glyphs("no34"), shown.goldGlyphs);
        // The stage 42 stands first, then the wave out of ten. A boss counts as wave 10, whose
        // extra digit is put to the left at 486, so the last digit stays at 502.
        EXPECT_EQ(glyphs("no30"), "4@410 2@426 " + std::string(shown.waveGlyphs) + " slash@520 1@536 0@552");
        const engine::Sprite* bar = FindSprite("top_gage_hp");
        // With no hit points left there must be no bar at all, rather than one of zero width.
        ASSERT_EQ(bar != nullptr, shown.bar > 0);
        if (!bar) continue;
        // A full bar is 242 wide, so half the hit points give 121 and a quarter 60.5. The texture
        // is cropped to that width, not squeezed.
        EXPECT_FLOAT_EQ(bar->textureRect.width, shown.bar);
        // The position is the middle of the bar, so its left edge has to be worked out. It stays
        // at 693 while the bar shrinks towards it.
        EXPECT_FLOAT_EQ(bar->position.x - shown.bar / 2, 693);
    }
}

TEST_F(PopupTest, TheNoticeOfAQuitSpeaksOfHalfAsMuchAgainAsAKillPaysInAnyOfItsThreeWordings) {
    Start();
    data().rewardGold = 100;
    std::set<std::string> wordings;
    // One opening shows one wording, so the set collects them over sixty. If they are drawn at
    // random with equal odds, missing one of the three is less likely than one in a billion.
    for (int opening = 0; opening < 60; ++opening) {
        battle().InitPopup(PopupId::Exit);
        const std::string& notice = battle().PopupString[DialogText::FirstFree].text;
        EXPECT_THAT(notice, testing::HasSubstr("150"));
        wordings.insert(notice);
    }
    EXPECT_EQ(wordings.size(), 3U);
}

// Starts a new game for each kind of box, so the gems at the end are those of that box alone.
TEST_F(PopupTest, ASupplyBoxOffersItsGemsAndPaysThemAfterTheVideo) {
    for (const auto& [kind, gems] : {std::pair(GiftKind::FiveGems, 5), {GiftKind::ThreeGems, 3}}) {
        Start();
        battle().supply.giftKind = kind;
        battle().InitPopup(PopupId::Supply);
        Frames(1);
        EXPECT_TRUE(Shows(FormatText("%d %s", {gems, battle().layer->getString(StringId::Gems)})));
        const engine::Sprite* icon = FindSprite("reward_item_gem");
        ASSERT_TRUE(icon);
        EXPECT_EQ(Where(icon->position), Where(battle().at.Centre(-226, -140)));
        EXPECT_FALSE(FindSprite("reward_item_gold"));
        // The reply about the video has to be waiting before the tap; the frame after the tap is
        // the one that has paid by the time the gems are checked.
        game->Answer("getViewVideoStatus", Index(VideoViewStatus::Watched));
        Tap(PopupButton::VideoLink);
        Frames(1);
        EXPECT_EQ(progress().gems, gems);
    }
}

TEST_F(PopupTest, TheThirdSupplyBoxOffersFiveKillsWorthOfGoldForAVideo) {
    // Two boxes are already counted, which makes the one caught below the third.
    Start([](UserData& data) { data.gameData.supplyBoxCount = 2; });
    // A kill pays 1000, so the box must offer 5000, written as 5.00A, and add exactly that after
    // the video.
    data().rewardGold = 1000;
    CatchBox();
    ASSERT_EQ(Open(), PopupId::Supply);
    Frames(1);
    EXPECT_TRUE(Shows(FormatText("%s %s", {"5.00A", battle().layer->getString(StringId::Gold)})));
    EXPECT_TRUE(FindSprite("reward_item_gold"));
    EXPECT_FALSE(FindSprite("reward_item_gem"));
    const double gold = data().gold;
    game->Answer("getViewVideoStatus", Index(VideoViewStatus::Watched));
    Tap(PopupButton::VideoLink);
    Frames(1);
    EXPECT_EQ(data().gold, gold + 5000);
}

// Answers the question about a gold pack three times: no, yes, and yes again when the gems have
// run out. Then it buys another row with fresh gems and watches how the purchase is saved.
TEST_F(PopupTest, TheShopGrantsOnlyWhatIsConfirmedAndPaidFor) {
    Start([](UserData& data) { data.gameData.gems = 100; });
    game->TakeCalls();
    popup().popupItem = ShopRowGoldPack;
    // The number beside each answer is the total of packs bought so far. It stays at 1 for the
    // last answer, since the 100 gems paid for one pack and do not cover a second.
    const std::pair<PopupButton, int> answers[] = {
        {PopupButton::DialogLeft, 0}, {PopupButton::DialogRight, 1}, {PopupButton::DialogRight, 1}};
    for (const auto& [answer, packs] : answers) {
        battle().InitPopup(PopupId::Shop);
        audio.effects.clear();
        Tap(answer);
        EXPECT_EQ(Open(), PopupId::None);
        EXPECT_EQ(Played("sfx_shop_purchase"), answer == PopupButton::DialogRight) << "even when it is short";
        EXPECT_EQ(Played("sfx_touch"), answer == PopupButton::DialogLeft);
        EXPECT_DOUBLE_EQ(data().gold, packs * 50 * data().bossGold);
    }

    progress().gems = 100;
    popup().popupItem = ShopRowFirstTankLock;
    battle().InitPopup(PopupId::Shop);
    const int writes = files.writeCount;
    Tap(PopupButton::DialogRight);
    // One write has to hold both the spent gems and the item. With two, a game stopped in between
    // could come back with the gems gone and nothing bought.
    EXPECT_EQ(files.writeCount, writes + 1) << "the gems do not leave the disk without their item";
    // Exactly two reports, in this order, for the two purchases that went through. The refused one
    // and the one that could not be paid add none.
    EXPECT_THAT(CallsOf("igaWorksRetention"), testing::ElementsAre(74, 83));
}

TEST_F(PopupTest, AnAchievementPaysAtOnceOrDoubleAfterItsVideo) {
    for (const int factor : {1, 2}) {
        Start();
        AchieveData& bosses = data().achieveData[AchieveBossKill];
        // Brings the achievement exactly to its target, so that its reward can be claimed.
        bosses.progress = data().achieveReadData[bosses.row].targetnum;
        const int reward = data().achieveReadData[bosses.row].rewardnum;
        game->Answer("getViewVideoStatus", 3);
        popup().popupItem = AchieveBossKill;
        battle().InitPopup(PopupId::Achieve);
        Tap(factor == 1 ? PopupButton::DialogLeft : PopupButton::DialogRight);
        // Checked before another frame runs: the single reward is there right after the tap, the
        // double one is not.
        EXPECT_EQ(progress().gems, factor == 1 ? reward : 0);
        Frames(1);
        // Also shows that the single reward is not paid a second time on the next frame.
        EXPECT_EQ(progress().gems, factor * reward);
        EXPECT_THAT(CallsOf("igaWorksRetention"), testing::Contains(factor == 1 ? 71 : 72));
    }
}

// Follows the book from its list to a tank's page and out again. Along the way it checks how
// collected and uncollected tanks look, which touches count as taps, and that reopening starts
// from a fresh list.
TEST_F(TankBookTest, OnlyACollectedTankOpensItsPageAndTheBackKeyClosesTheWholeBook) {
    Start(SetEverything);
    OpenBook();
    // A tank not collected yet is a faint icon without its name.
    for (const NationId nation : {NationUsa, NationUssr}) {
        // Takes the first tank of the nation's group in the book and its row in the tank data,
        // which indexes both its icon and its name image.
        const int row = data().tankBook[data().tankBookGroup[nation].start].tankRow;
        const auto& sprites = game->LastFrame().sprites;
        const auto icon = std::ranges::find(sprites, battle().TankIcons[row], &engine::Sprite::texture);
        ASSERT_NE(icon, sprites.end());
        EXPECT_EQ(icon->color.alpha, nation == NationUsa ? 255 : 32);
        EXPECT_EQ(std::ranges::count(sprites, battle().TankNameImages[row].texture, &engine::Sprite::texture),
                  nation == NationUsa);
    }
    // Each banner carries its own nation's flag.
    for (const NationId nation : {NationGermany, NationUsa, NationUssr, NationBritain, NationFrance}) {
        // The same flag picture may be drawn elsewhere, so a flag counts for a banner only at the
        // x that the banners share.
        const float bannerX = battle().at.Top(-444, 0).x;
        EXPECT_EQ(std::ranges::count_if(game->LastFrame().sprites,
                                        [&](const engine::Sprite& sprite) {
                                            return sprite.texture == battle().AttribIcons[nation] &&
                                                   sprite.position.x == bannerX;
                                        }),
                  1)
            << nation;
    }
    Tap(battle().BookButtons[kFirstUsSlot + kBookColumns]);
    EXPECT_FALSE(battle().book.bookDetailOpen);
    // The drag starts on the slot of a collected tank, where a release mistaken for a tap would
    // open a page. Its 2000 go beyond what the list can scroll, so the list stops at its end,
    // -632.
    DragAndRelease(battle().BookButtons[kFirstUsSlot].pos, -2000);
    EXPECT_FALSE(battle().book.bookDetailOpen) << "the end of a drag is no tap";
    EXPECT_FLOAT_EQ(battle().book.bookScrollY, -632);

    Tap(battle().BookButtons[kFirstUsSlot]);
    Frames(1);
    const int row = data().tankBook[data().tankBookGroup[NationUsa].start].tankRow;
    EXPECT_TRUE(Shows(StringId::TankDescription0 + row));
    EXPECT_TRUE(FindSprite("Monster/e_" + data().heroReadData[row].file));
    EXPECT_TRUE(std::ranges::any_of(game->LastFrame().sprites, [this](const engine::Sprite& sprite) {
        // The texture alone would prove nothing, as the banner in the list uses the same one; the
        // position tells the page's flag apart.
        return sprite.texture == battle().AttribIcons[NationUsa] &&
               sprite.position == battle().at.Top(-508, 934);
    })) << "the page carries the flag of its tank's nation";
    // One press must close the page and the book together, free the large picture and leave
    // nothing that would reopen the page or keep the old scroll position.
    game->Back();
    EXPECT_EQ(Open(), PopupId::None);
    EXPECT_EQ(battle().bookTankImage.size(), 0);
    OpenBook();
    EXPECT_TRUE(Shows(StringId::TankBook));
    EXPECT_FLOAT_EQ(battle().book.bookScrollY, kBookListTop);
}

// Crowds one nation with the whole set of tanks and counts the enabled buttons: ten for Germany
// and five for France, however many tanks there are.
TEST_F(TankBookTest, TanksBeyondASectionsSlotsAreLeftOut) {
    Start(SetEverything);
    for (const NationId crowded : {NationGermany, NationFrance}) {
        for (HeroReadData& tank : data().heroReadData) {
            tank.nation = crowded;
            tank.collected = true;
        }
        // The groups in the book have to be built anew after the nations are changed, or they
        // would still follow the old ones.
        data().InitTankBook();
        OpenBook();
        EXPECT_EQ(std::ranges::count(battle().BookButtons, true, &CButton::enabled),
                  crowded == NationGermany ? 10 : 5);
        Tap(PopupButton::BookClose);
    }
}

TEST_F(TankBookTest, AWindowTallerThanTheListIsCoveredAndTheListRestsAtItsTop) {
    options.windowSize = {1080, 3000};
    Start(SetEverything);
    OpenBook();
    // The background is laid in tiles 237 high. 12 of them cover 2844 and leave a gap, so at least
    // 13 are needed for 3000.
    EXPECT_GE(std::ssize(game->LastFrame().Find("white_bg3")) * 237, 3000);
    // With the whole list in view there is nothing to scroll, so a drag either way must end with
    // the list back at its top.
    for (const float dy : {600, -600}) {
        DragAndRelease(battle().at.Centre(0, 0), dy);
        EXPECT_FLOAT_EQ(battle().book.bookScrollY, kBookListTop);
    }
}

}  // namespace
