// The five tab panels, played with the finger.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "battle/TextFormat.h"
#include "battle/panels/RowFrame.h"
#include "host/AdVideoManager.h"
#include "play/PlayTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The HQ list keeps the order of HqIcon, with the units first, then the skills and the promotion.
// A skill's row is therefore the first skill's index plus the skill's own number.
constexpr int kAirStrikeRow = Index(HqIcon::Skill0) + SkillAirStrike;
constexpr int kPromotionRow = Index(HqIcon::Promotion);
// This is a position in the shop's list, not an index into shopData. The two numberings part where
// the gem packs begin, so a lock's shopData index has to be converted, as
// EveryGemRowIsSoldForItsPrice does.
constexpr int kFirstLockRow = 10;
// Enough for whatever a test buys, even every level up to the top in max mode, yet still a finite
// number that can be compared and subtracted from.
constexpr double kRich = 1e300;

// The game's own figures, written out here so that the game cannot move them unseen.
constexpr int kTopUnitLevel = 4000;
constexpr int kTopSkillLevel = 20;
constexpr int kPromotionOpens = 35;

// Both ends are included, and table[level].price is the price of reaching that level. Ten levels
// bought at level 7 are therefore first 8 and last 17. A first above last gives 0. The game may
// add the same prices in another order, so callers compare multi-level sums with a small relative
// tolerance.
double PriceOfLevels(const GrowthTable& table, int first, int last) {
    double price = 0;
    for (int level = first; level <= last; ++level) {
        price += table[level].price;
    }
    return price;
}

// Tests name a row by its position in the open list. The tap helpers scroll it into view and press
// it, and the result is then read from the row's state, from the user data or from the sprites of
// the last frame. Those sprites are as old as that frame, so after a change a test has to run
// Frames(1) before it asks what is drawn.
struct PanelTest : PlayTest {
    // The position is checked by at(), which throws when the list is shorter. A closed panel has
    // no rows, so a tab must be open first.
    MenuRow& Row(int position) { return battle().menuRows.at(position); }
    MenuListScroll& list() { return battle().list; }
    // How many rows have gone under the header.
    float RowsScrolled() { return (list().listUpper - list().listY) / (kRowSize.height * battle().at.scale); }

    // Drags the list, and lets go while the finger stands still.
    void ScrollBy(float pixels) {
        // A pull downwards starts high on the panel and a pull upwards starts low, which leaves
        // the finger room to travel.
        const engine::Point from = battle().PanelPoint(0, pixels > 0 ? 200 : 800);
        const engine::Point to = from + engine::Point{0, pixels};
        // The list follows from the first move on, and the game hears of each move one event late.
        game->Touch(engine::TouchEvent::Began, from);
        // A pull of -400 pixels is sent as moves at 0, -100, -400 and -400. The last one repeats
        // the end point so that the game hears of the move that reached it; without it the list
        // would stop at a quarter of the way.
        for (const float share : {0.0F, 0.25F, 1.0F, 1.0F}) {
            game->Touch(engine::TouchEvent::Moved, from + (to - from) * share);
        }
        // The speed of the drag has to run out before the finger lifts. Otherwise the release
        // would count as a fling and carry the list beyond the distance asked for.
        Frames(40);
        game->Touch(engine::TouchEvent::Ended, to);
        Frames(3);
    }

    // A row whose middle lies between the header's lower edge and the tab buttons is left alone,
    // and then no frame runs. Any other row is brought to 400 design units down the panel: with
    // that line at pixel 900 and the row at 1500, the list is scrolled by -600. Near either end
    // the list stops earlier, and the row comes to stand elsewhere in view.
    void BringIntoView(int position) {
        const float y = Row(position).y;
        if (y < list().listUpper || y > battle().MainButtons[MainButton::HqTab].touchRect.y) {
            ScrollBy(battle().PanelPoint(0, 400).y - y);
        }
    }

    // When the row is already in view the tap comes without a frame in between, and the tests that
    // press twice in one frame count on that. A row out of view costs the frames of a whole scroll
    // first, during which the battle runs on.
    void TapAction(int position) {
        BringIntoView(position);
        Tap(Row(position).action);
    }

    void TapIcon(int position) {
        BringIntoView(position);
        Tap(Row(position).icon);
    }

    // The value of the mode is the number of presses that lead to it from the first one. It is
    // meant to be called once on a battle that still stands at UpgradeModeOne, since a second call
    // would go on from the mode already reached.
    void ChooseMode(UpgradeMode mode) {
        for (int press = 0; press < mode; ++press) {
            Tap(MainButton::Multiplier);
        }
    }

    // The balance changes without the battle running on, and earning, in between.
    void HaveGold(double gold) {
        SetGold(data(), gold);
        // No frame is run here to bring the rows up to date, so their states are worked out again
        // directly. A tap that follows then meets the exact balance that was set.
        battle().ChkStateMenuList();
    }

    // The glyphs on the multiplier button, from left to right.
    std::string MultiplierLabel() {
        const engine::Point button = battle().MainButtons[MainButton::Multiplier].pos;
        const auto onButton = [button](const engine::Sprite& sprite) {
            const engine::Point offset = sprite.position - button;
            // The button's own picture shares this spot with its label, so position alone is not
            // enough. The start of the font's file names keeps the picture out.
            return std::abs(offset.y) <= 1 && std::abs(offset.x) <= 100 &&
                   std::filesystem::path(sprite.texture->name).stem().string().starts_with("no3");
        };
        std::string label;
        for (const auto& [x, glyph] : GlyphsByX(game->LastFrame().sprites, onButton)) {
            label += glyph;
        }
        return label;
    }

    // This sets what the host replies from now on. A shop row that is already showing takes it up
    // with the next frame.
    void SetVideoReady(bool ready) {
        game->Answer("getAdVideoStatus", Index(ready ? AdVideoStatus::Ready : AdVideoStatus::NotReady));
    }

    // Text pictures carry no file name to search for, so the texture itself is compared.
    bool Draws(const TextImage& text) {
        return std::ranges::count(game->LastFrame().sprites, text.texture, &engine::Sprite::texture) > 0;
    }

    // The same tab ends up showing with its list started afresh, back at the top however far it
    // had been scrolled.
    void Reopen(MenuTab tab) {
        OpenTab(tab);
        OpenTab(tab);
    }

    // The pictures on a line of a row, by the end of their names, from left to right: such as "gem100" on the
    // price line of a button, or "14:59" on its caption's. Design units from the middle of the action button.
    std::string GlyphsOn(int position, float line, float dx = 0, float width = 140) {
        // The place is worked out for a panel that stands still. While the panel slides, its
        // sprites are drawn shifted by panelOffset, which LookOf allows for and this does not.
        const engine::Point place = Row(position).action.pos + engine::Point{dx, line} * battle().at.scale;
        const auto onLine = [&](const engine::Sprite& sprite) {
            const engine::Point offset = sprite.position - place;
            return std::abs(offset.y) <= 1 && std::abs(offset.x) <= width * battle().at.scale;
        };
        std::string glyphs;
        for (const auto& [x, glyph] : GlyphsByX(game->LastFrame().sprites, onLine)) {
            // File names spell the colon out. Turning it back lets a test compare a running time
            // as "15:00", while other names such as "gem" or "tech" stay in the result and tell
            // which currency is shown.
            glyphs += glyph == "colon" ? ":" : glyph;
        }
        return glyphs;
    }

    // What the last frame drew of a row, as a player tells it: the slot, the icon, the name, the button, the
    // currency's icon or a count on the price line, the caption with any number beside it, and whether a gain
    // stands under the button. "grey" is a tint, "dim" half opacity.
    std::string LookOf(int position) {
        // A caption is a text picture without a name, so it is recognised by its texture. "no
        // caption" in a look therefore means that none of these labels was drawn, not that the
        // button is bare. A new caption needs an entry here before a look can name it.
        static constexpr std::pair<UiLabel, std::string_view> kCaptions[] = {
            {UiLabel::Buy, "buy"},
            {UiLabel::Upgrade, "upgrade"},
            {UiLabel::UnlockStage, "stage"},
            {UiLabel::MaxLevel, "max"},
            {UiLabel::Claim, "claim"},
            {UiLabel::Complete, "complete"},
            {UiLabel::Use, "use"},
            {UiLabel::NeedGems, "need gems"},
            {UiLabel::Unlock, "unlock"},
            {UiLabel::Promote, "promote"},
            {UiLabel::WatchVideo, "video"},
            {UiLabel::NeedGold, "need gold"},
            {UiLabel::NeedPoints, "need points"}};
        const MenuRow& row = Row(position);
        const float scale = battle().at.scale;
        // Row positions are those of the standing panel, while the sprites of a sliding one are
        // drawn lower or higher. The offset is in design units and has to be scaled to pixels
        // before it is added.
        const float down = battle().panel.panelOffset * scale;
        const engine::Point slot{battle().at.screenW / 2, row.y + down};
        const engine::Point icon = row.icon.pos + engine::Point{0, down};
        const engine::Point button = row.action.pos + engine::Point{0, down};
        // Within so many design units of a line of the row.
        const auto near = [scale](const engine::Sprite& sprite, engine::Point place, float line,
                                  float width) {
            const engine::Point offset = sprite.position - place;
            return std::abs(offset.x) <= width * scale && std::abs(offset.y - line * scale) <= 3 * scale;
        };
        const auto tint = [](const engine::Sprite& sprite) {
            return std::string(sprite.color.red < 255 ? " grey" : "") +
                   (sprite.color.alpha < 255 ? " dim" : "");
        };
        // Each part starts out as missing and is overwritten when its sprite turns up. A part that
        // was not drawn thus shows by name in a failed comparison, instead of shortening the
        // string.
        std::map<std::string, std::string> look{{"slot", "no slot"},   {"icon", "no icon"},
                                                {"name", "no name"},   {"button", "no button"},
                                                {"price", "no price"}, {"caption", "no caption"}};
        // Numbers come as one sprite per digit, so these collect piece by piece over the loop,
        // while the other parts are one sprite each.
        std::string priceCount, stage, stageTint, gain;
        bool onPanel = false;  // The battle goes on under it.
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (!sprite.texture) continue;
            const std::string stem = std::filesystem::path(sprite.texture->name).stem();
            // The sprites are taken in drawing order. Whatever comes before the panel's background
            // belongs to the battle and could lie on the same spots as the row, so nothing counts
            // until the background has been passed.
            onPanel = onPanel || stem == "black_pannel";
            if (!onPanel) continue;
            // "no30_7" gives "7". A name without an underscore is kept whole, because rfind then
            // returns npos, and adding 1 to that wraps round to 0.
            const std::string digit = stem.substr(stem.rfind('_') + 1);
            // An empty name marks a picture made from text. It can only be the row's name or a
            // caption, and the place and the texture tell which.
            if (stem.empty()) {
                // The search spans nearly the whole width of the row, so text must also lie more
                // than 300 units left of the button's middle to count as the name.
                if (near(sprite, slot, RowFrame::kNameLine, 500) &&
                    sprite.position.x < button.x - 300 * scale) {
                    look["name"] = "name" + tint(sprite);
                }
                // Captions stand on the button's middle, or a little under it where there is no gain.
                const float below = (sprite.position.y - button.y) / scale;
                // The two heights at which a caption can stand are covered by one range, above 0
                // and below 31 units under the button's middle.
                const bool onButton =
                    std::abs(sprite.position.x - button.x) <= 140 * scale && below > 0 && below < 31;
                for (const auto& [label, said] : kCaptions) {
                    if (onButton && sprite.texture == battle().UiLabelImages[label].texture) {
                        look["caption"] = std::string(said) + tint(sprite);
                    }
                }
            } else if (near(sprite, slot, 0, 1) && stem.starts_with("sub_slot01")) {
                // The order of these branches matters. Slot, icon and button are known by their
                // middles, to within one unit across, and are sorted out first. On the price line
                // the currency's icon must be tested before the digits, or its name would be added
                // to the count.
                look["slot"] = stem;
            } else if (near(sprite, icon, 0, 1)) {
                look["icon"] = stem + tint(sprite);
            } else if (near(sprite, button, 0, 1)) {
                look["button"] = stem + tint(sprite);
            } else if (near(sprite, button, RowFrame::kPriceLine, 110) && stem.starts_with("money")) {
                look["price"] = stem + tint(sprite);
            } else if (near(sprite, button, RowFrame::kPriceLine, 110)) {
                priceCount += digit;
            } else if (near(sprite, button, RowFrame::kCaptionLine, 140)) {
                // The number keeps a tint of its own beside that of the words. "stage 35 dim" is
                // the words at full strength followed by a dim number; dim words would read "stage
                // dim 35 dim".
                stage += digit;
                stageTint = tint(sprite);
            } else if (near(sprite, button, RowFrame::kGainLine, 100)) {
                gain = ", gain";
            }
        }
        // Digits on the price line count as a stock only where no currency stands beside them.
        // With a currency they are dropped, so a look tells what is paid with but not how much;
        // GlyphsOn reads the amount.
        if (look["price"] == "no price" && !priceCount.empty()) look["price"] = priceCount + " owned";
        return look["slot"] + ", " + look["icon"] + ", " + look["name"] + ", " + look["button"] + ", " +
               look["price"] + ", " + look["caption"] + (stage.empty() ? "" : " " + stage + stageTint) + gain;
    }
};

TEST_F(PanelTest, APanelSlidesInIsReplacedInPlaceAndSlidesOut) {
    Start();
    Tap(MainButton::HqTab);
    Frames(3);
    Tap(MainButton::ShopTab);
    // Three frames into the slide the tap on the shop has been ignored, and the panel on its way
    // in is still the HQ.
    EXPECT_TRUE(battle().gamePause.Shows(MenuTab::Hq)) << "a sliding panel takes no touch";
    Settle();

    // The HQ is open already and comes last in the list, so that each tap here changes the tab and
    // the HQ is showing again when its notice is checked below. A new game has no lab yet, hence
    // the 0.
    const std::pair<MenuTab, std::size_t> kRowCounts[] = {
        {MenuTab::Tank, 8}, {MenuTab::Lab, 0}, {MenuTab::Achieve, 10}, {MenuTab::Shop, 18}, {MenuTab::Hq, 9}};
    for (const auto& [tab, rows] : kRowCounts) {
        Tap(Nth(MainButton::HqTab, TabIndex(tab)));
        // Changing between tabs swaps the rows at once. Only opening and closing the panel slide
        // it.
        EXPECT_FALSE(battle().IsMoving());
        EXPECT_EQ(battle().menuRows.size(), rows);
        Frames(1);
        EXPECT_EQ(Draws(battle().PlayString[PlayText::LabListEmpty]), rows == 0)
            << "only the empty lab list says so";
    }

    battle().newNotice[TabIndex(MenuTab::Hq)] = true;
    Tap(MainButton::PanelClose);
    Frames(3);
    // The rows outlast the tap on the close button because they are still drawn while the panel
    // slides out. They go when the slide ends, and the tab's notice is cleared by then too.
    EXPECT_FALSE(battle().menuRows.empty());
    Settle();
    EXPECT_FALSE(battle().gamePause.open);
    EXPECT_TRUE(battle().menuRows.empty());
    EXPECT_FALSE(battle().newNotice[TabIndex(MenuTab::Hq)]);
}

TEST_F(PanelTest, APanelSlidesInAndOutInFramesThatFollowTheWindowsWidth) {
    // Half the width takes nearly twice as many frames. Checking one frame before the end and
    // again at the end pins the exact number, both on the way in and on the way out.
    for (const auto& [width, frames] : {std::pair(1080.0F, 10), {540.0F, 19}}) {
        options.windowSize = {width, width * 16 / 9};
        Start();
        Tap(MainButton::HqTab);
        Frames(frames - 1);
        EXPECT_TRUE(battle().IsMoving()) << width;
        Frames(1);
        EXPECT_FALSE(battle().IsMoving()) << width;
        Tap(MainButton::PanelClose);
        Frames(frames - 1);
        EXPECT_TRUE(battle().gamePause.open) << width;
        Frames(1);
        EXPECT_FALSE(battle().gamePause.open) << width;
    }
}

TEST_F(PanelTest, TheListFollowsADragFliesOnAfterAFlingAndSpringsBack) {
    Start([](UserData& data) { SetGold(data, 1e9); });
    OpenTab(MenuTab::Hq);
    const engine::Point button = Row(0).action.pos;
    const engine::Point pulled = button + engine::Point{0, 600};
    Drag(button, pulled);
    EXPECT_LT(RowsScrolled(), 0);
    EXPECT_TRUE(FindSprite("sub_slot01_topmargin"));
    // The finger is lifted exactly where the first row's button has been dragged to, the place
    // where a release could most easily be taken for a press.
    game->Touch(engine::TouchEvent::Ended, Row(0).action.pos);
    Frames(10);
    EXPECT_EQ(RowsScrolled(), 0);
    EXPECT_EQ(data().hqData[HqMachineGuns].level, 1) << "a drag that ends on a button does not press it";

    // ScrollBy takes pixels and the row's height is in design units. One row for one height holds
    // because this window has a scale of 1.
    ScrollBy(-kRowSize.height);
    EXPECT_FLOAT_EQ(RowsScrolled(), 1);
    // After one row's travel the second row stands exactly where the first one stood.
    EXPECT_EQ(Row(1).action.pos, button);

    Drag(pulled, button, 2);
    game->Touch(engine::TouchEvent::Ended, button);
    Frames(60);
    // The list stops when its last rows fill the view: nine rows less the four in view leave five
    // to scroll.
    EXPECT_FLOAT_EQ(RowsScrolled(), 5) << "the last four rows are in view";
    Reopen(MenuTab::Hq);
    EXPECT_EQ(RowsScrolled(), 0);
}

TEST_F(PanelTest, ARowUnderTheHeaderIsCutAndOnlyItsVisiblePartTakesTaps) {
    Start([](UserData& data) { SetGold(data, 1e9); });
    OpenTab(MenuTab::Hq);
    // Half a row leaves the first row's middle at the header's edge, so that one part of its
    // button is hidden and the other can be pressed.
    ScrollBy(-kRowSize.height / 2);
    // The dot ends the file name. Without it "sub_slot01_disable" or "sub_slot01_topmargin" would
    // match as well.
    const engine::Sprite* slot = FindSprite("sub_slot01.");
    ASSERT_TRUE(slot);
    EXPECT_GT(slot->textureRect.y, 0);
    // A cut sprite is placed by the middle of what is left of it, so its upper edge is its
    // position less half the height of the part shown. That edge must not reach above the panel.
    EXPECT_GE(slot->position.y - slot->textureRect.height / 2, battle().panel.panelTop);
    // What is left of its button still tells whether the gold pays for it.
    for (const double gold : {1e9, 0.0}) {
        HaveGold(gold);
        Frames(1);
        const engine::Sprite* button = FindSprite("sub_btn_orange");
        ASSERT_TRUE(button);
        EXPECT_GT(button->textureRect.y, 0);
        EXPECT_EQ(button->color.red, gold > 0 ? 255 : 150) << gold;
    }
    HaveGold(1e9);

    // Between the multiplier and the close button, the header has no button of its own.
    const float gapX = battle().MainButtons[MainButton::PanelClose].touchRect.x - 5;
    game->Tap({gapX, list().listUpper - 20});
    EXPECT_EQ(data().hqData[HqMachineGuns].level, 1);
    // The hidden part of the icon is tried the same way. It must not open the unit's popup.
    game->Tap({Row(0).icon.pos.x, list().listUpper - 20});
    EXPECT_FALSE(battle().popup.IsOpen());
    game->Tap({gapX, list().listUpper + 20});
    EXPECT_EQ(data().hqData[HqMachineGuns].level, 2);
    Frames(1);
    EXPECT_FALSE(FindSprite("sub_levelup")) << "a cut row does not flash";

    // Nor does a tank lock bought with gems switch off under the header.
    Start([](UserData& data) { data.shopData[ShopRowFirstTankLock].owned = 1; });
    OpenTab(MenuTab::Shop);
    // The header's button glides the list until the first lock is the top row. The half row
    // scrolled below then cuts exactly that one, after its lock has been switched on.
    Tap(MainButton::Header2);
    Frames(40);
    TapAction(kFirstLockRow);
    ScrollBy(-kRowSize.height / 2);
    game->Tap({gapX, list().listUpper - 20});
    EXPECT_TRUE(data().heroData[0].kept);
    game->Tap({gapX, list().listUpper + 20});
    EXPECT_FALSE(data().heroData[0].kept);
}

TEST_F(PanelTest, EachMultiplierBuysItsLevelsForExactlyTheirPrice) {
    constexpr int kLevel = 7;
    // The levels each mode buys from level 7, and what its button says. The 23 of max mode is no
    // rule of the game: it follows from the gold handed out below, which pays for levels 8 to 30.
    const std::tuple<UpgradeMode, int, std::string_view> kModes[] = {{UpgradeModeOne, 1, "x1"},
                                                                     {UpgradeModeTen, 10, "x10"},
                                                                     {UpgradeModeHundred, 100, "x100"},
                                                                     {UpgradeModeMax, 23, "max"}};
    for (const MenuTab tab : {MenuTab::Hq, MenuTab::Tank}) {
        for (const auto& [mode, levels, label] : kModes) {
            SCOPED_TRACE(testing::Message() << "tab " << Index(tab) << ", mode " << mode);
            Start([](UserData& data) { SetLateGame(data, kLevel); });
            OpenTab(tab);
            const bool hq = tab == MenuTab::Hq;
            // The item is looked up on every use, since Restart loads the data anew. The cast
            // gives both branches the base type that HQ units and tanks share.
            const auto item = [&]() -> Upgradable& {
                return hq ? static_cast<Upgradable&>(data().hqData[1]) : data().heroData[1];
            };
            // The growth tables lie in one array, the HQ units' first and the tanks' after them,
            // so the second tank is at kHqCount + 1.
            const GrowthTable& table = data().growthRows[hq ? 1 : kHqCount + 1];
            const double sum = PriceOfLevels(table, kLevel + 1, kLevel + levels);
            // The game adds up the prices itself, and rounding may leave its sum a shade above
            // this one. The billionth on top keeps max mode from stopping at 22 levels and is far
            // too little to pay for a 24th.
            HaveGold(sum * (1 + 1e-9));
            ChooseMode(mode);
            Frames(1);
            EXPECT_EQ(MultiplierLabel(), label);
            const double price = item().nextPrice;
            EXPECT_NEAR(price, sum, sum * 1e-9);

            // A billionth too little buys nothing in any mode. In max mode this also means that
            // the offer of 23 levels stands as shown and is not quietly turned into 22.
            HaveGold(price * (1 - 1e-9));
            TapAction(1);
            EXPECT_EQ(item().level, kLevel);
            HaveGold(price);
            TapAction(1);
            // Exactly nothing is left, so the price taken is the price shown, to the last bit.
            EXPECT_EQ(data().gold, 0);
            EXPECT_EQ(Row(1).state, RowStateShort);
            EXPECT_TRUE(Played(hq ? "sfx_hq_lvup" : "sfx_tank_lvup"));
            // The level is read after a restart, which proves that the purchase was saved and not
            // merely made.
            Restart();
            EXPECT_EQ(item().level, kLevel + levels);
        }
    }
}

TEST_F(PanelTest, AFirstPurchaseIsOneLevelAndPutsTheItemToWork) {
    Start([](UserData& data) {
        SetStage(data, 1000);
        SetGold(data, kRich);
    });
    OpenTab(MenuTab::Hq);
    ChooseMode(UpgradeModeHundred);
    // The calls made while starting and opening the tab are dropped, so the list checked below
    // holds only what the purchases caused.
    game->TakeCalls();
    // Gold is no obstacle here. The medium cannons are refused because the light ones before them
    // are not built, and the row turns ready as soon as they are.
    TapAction(HqMediumCannons);
    EXPECT_EQ(Row(HqMediumCannons).state, RowStateNeedsPrevious);
    TapAction(HqLightCannons);
    EXPECT_EQ(data().hqData[HqLightCannons].level, 1);
    EXPECT_EQ(Row(HqMediumCannons).state, RowStateReady);
    EXPECT_TRUE(Played("sfx_hq_addon"));
    EXPECT_TRUE(ShowsMessage(StringId::MessageHqUnitBuilt));
    TapAction(HqLightCannons);
    EXPECT_EQ(data().hqData[HqLightCannons].level, 101);
    // There is a single entry although two purchases were made: building the unit is reported,
    // raising it by a hundred levels is not.
    EXPECT_THAT(CallsOf("igaWorksRetention"), ElementsAre(7));

    TapAction(kAirStrikeRow);
    EXPECT_EQ(data().skillData[SkillAirStrike].level, 1);
    EXPECT_TRUE(battle().MainButtons[MainButton::Skill2].enabled);
    EXPECT_EQ(battle().MenuString[Nth(MenuText::SkillValue0, SkillAirStrike)].text,
              FormatText(battle().layer->getString(StringId::SkillValue0 + SkillAirStrike),
                         {static_cast<int>(data().skillGrowthRows[SkillAirStrike][1].value)}));
    Frames(1);
    EXPECT_TRUE(Draws(battle().MenuString[Nth(MenuText::SkillValue0, SkillAirStrike)]));

    OpenTab(MenuTab::Tank);
    game->TakeCalls();
    TapAction(2);
    EXPECT_EQ(data().heroData[2].level, 1);
    // A bought tank starts to fire without waiting for the panel to close or the game to restart.
    EXPECT_TRUE(battle().timers[Nth(TimerId::TankFire0, 2)].running);
    EXPECT_TRUE(ShowsMessage(StringId::MessageTankJoined));
    EXPECT_THAT(CallsOf("igaWorksRetention"), ElementsAre(17));
    // A later level leaves the next shot where it was.
    const MultiTimer::TimerData& fire = battle().timers[Nth(TimerId::TankFire0, 2)];
    Skip(200);
    // If a purchase started the timer again, the remaining time would jump back up to a full
    // interval. Less than before is allowed, because time may pass on the way to the tap.
    const float left = fire.remaining;
    TapAction(2);
    EXPECT_LE(fire.remaining, left);

    int flashFrames = 0;
    // The purchase just above set the flash off. Twenty frames are more than it lasts, so the
    // count gives its full length and also shows that it ends.
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        flashFrames += FindSprite("sub_levelup") != nullptr;
    }
    EXPECT_EQ(flashFrames, 13);
}

TEST_F(PanelTest, AFirstPurchaseIsOneLevelInEveryModeAndTheNextFollowsTheMode) {
    // The level after the second purchase: the first level plus what the mode adds, so 1 + 10 =
    // 11. In max mode the gold pays for everything and the top level is the limit.
    const std::pair<UpgradeMode, int> kModes[] = {{UpgradeModeOne, 2},
                                                  {UpgradeModeTen, 11},
                                                  {UpgradeModeHundred, 101},
                                                  {UpgradeModeMax, kTopUnitLevel}};
    for (const auto& [mode, second] : kModes) {
        SCOPED_TRACE(mode);
        Start([](UserData& data) {
            SetStage(data, 1000);
            SetGold(data, kRich);
        });
        OpenTab(MenuTab::Tank);
        ChooseMode(mode);
        const HeroData& tank = data().heroData[1];
        // A tank not bought yet is offered for the price of its first level in every mode. Without
        // that, a hundred levels' price would be asked for one.
        EXPECT_EQ(tank.nextPrice, data().growthRows[kHqCount + 1][1].price);
        TapAction(1);
        EXPECT_EQ(tank.level, 1);
        TapAction(1);
        EXPECT_EQ(tank.level, second);
    }
}

TEST_F(PanelTest, PurchasesStopAtTheTopLevelEvenWithTwoTapsInOneFrame) {
    // Five levels below the top, a purchase of ten can deliver only the five that are left. The
    // price has to be for those five as well.
    Start([](UserData& data) {
        SetLateGame(data, kTopUnitLevel - 5);
        data.skillData[SkillAirStrike].level = kTopSkillLevel - 5;
    });
    const auto buyOut = [this](int position, const Upgradable& item, int topLevel) {
        // Scrolling runs frames, so it is done before the price is read and the gold set. Both
        // taps then fall into the same frame.
        BringIntoView(position);
        const double price = item.nextPrice;
        // The gold would pay twice. The second tap must take nothing, which leaves exactly one
        // price in hand; the price is copied because the item's own changes with the first
        // purchase.
        HaveGold(2 * price);
        TapAction(position);
        TapAction(position);
        EXPECT_EQ(item.level, topLevel);
        EXPECT_EQ(data().gold, price);
        EXPECT_EQ(Row(position).label, RowLabel::MaxLevel);
    };
    OpenTab(MenuTab::Hq);
    ChooseMode(UpgradeModeTen);
    buyOut(0, data().hqData[0], kTopUnitLevel);
    buyOut(kAirStrikeRow, data().skillData[SkillAirStrike], kTopSkillLevel);
    OpenTab(MenuTab::Tank);
    buyOut(1, data().heroData[1], kTopUnitLevel);
}

TEST_F(PanelTest, ARowTurnsAtItsTopLevelAndThePromotionAtItsStage) {
    struct Case {
        MenuTab tab;
        int position;
        int level;
        int stage;
        RowState state;
        RowLabel label;
    };
    constexpr int kGoldRushRow = Index(HqIcon::Skill0) + SkillGoldRush;
    // The cases come in pairs, one step before a limit and right on it. A limit that is off by one
    // fails one half of its pair.
    constexpr Case kCases[] = {
        {MenuTab::Hq, HqMachineGuns, kTopUnitLevel - 1, 1000, RowStateReady, RowLabel::Upgrade},
        {MenuTab::Hq, HqMachineGuns, kTopUnitLevel, 1000, RowStateMax, RowLabel::MaxLevel},
        {MenuTab::Hq, kGoldRushRow, kTopSkillLevel - 1, 1000, RowStateReady, RowLabel::Upgrade},
        {MenuTab::Hq, kGoldRushRow, kTopSkillLevel, 1000, RowStateMax, RowLabel::MaxLevel},
        {MenuTab::Tank, 3, kTopUnitLevel - 1, 1000, RowStateReady, RowLabel::Upgrade},
        {MenuTab::Tank, 3, kTopUnitLevel, 1000, RowStateMax, RowLabel::MaxLevel},
        {MenuTab::Hq, kPromotionRow, 1, kPromotionOpens - 1, RowStateLocked, RowLabel::Promote},
        {MenuTab::Hq, kPromotionRow, 1, kPromotionOpens, RowStateReady, RowLabel::Promote},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "row " << row.position << " at level " << row.level << ", stage " << row.stage);
        Start([&row](UserData& data) {
            // The whole game is set to level 1 first, and then only the item of the case is
            // raised. The promotion has no level, so its two cases differ by stage alone.
            SetLateGame(data, 1, row.stage);
            SetGold(data, kRich);
            if (row.tab == MenuTab::Tank) {
                data.heroData[row.position].level = row.level;
            } else if (row.position < Index(HqIcon::Skill0)) {
                // The row is translated back into the data behind it, which depends on where the
                // units, the skills and the promotion begin in the list.
                data.hqData[row.position].level = row.level;
            } else if (row.position < kPromotionRow) {
                data.skillData[row.position - Index(HqIcon::Skill0)].level = row.level;
            }
        });
        OpenTab(row.tab);
        BringIntoView(row.position);
        EXPECT_EQ(Row(row.position).state, row.state);
        EXPECT_EQ(Row(row.position).label, row.label);
        TapAction(row.position);
        // The tap has to open the promotion's popup in one case only, at stage 35. At stage 34,
        // and on the rows that sell levels, that popup must stay shut.
        EXPECT_EQ(battle().popup.popupId == PopupId::Promotion,
                  row.position == kPromotionRow && row.state == RowStateReady);
    }
}

TEST_F(PanelTest, EachRowLooksLikeWhatItsButtonWouldDo) {
    using Prepare = void (*)(UserData&);
    // Each case prepares a save, opens a tab and states the whole look that LookOf should return.
    // Sliding cases are looked at while the panel is on its way, where nothing can be scrolled or
    // pressed, so their row must be in view from the start.
    struct Case {
        std::string_view what;
        MenuTab tab;
        int position;
        Prepare prepare;
        std::string_view look;
        bool sliding = false;
        int activated = -1;  // The row whose item is put to use first.
    };
    // The stage is far enough on for the units, so what stops a purchase is the gold or the unit
    // before it.
    const Prepare poor = [](UserData& data) {
        SetStage(data, 1000);
        SetGold(data, 50);
    };
    const Prepare rich = [](UserData& data) {
        SetStage(data, 1000);
        SetGold(data, kRich);
    };
    const Prepare early = [](UserData& data) {
        SetStage(data, 10);
        SetGold(data, kRich);
    };
    const Prepare lab = [](UserData& data) { data.unLockLab(LabGiantCannonTaps); };
    const Case kCases[] = {
        {"short of gold", MenuTab::Hq, HqMachineGuns, poor,
         "sub_slot01, icon_hq_01, name, sub_btn_orange grey, money_gold grey, need gold dim"},
        {"its previous unit not built", MenuTab::Hq, HqMediumCannons, poor,
         "sub_slot01, icon_hq_03, name, sub_btn_orange grey, no price, no caption"},
        {"not open yet", MenuTab::Hq, kPromotionRow, early,
         "sub_slot01_disable, icon_hq_promotion dim, name dim, sub_btn_disable, no price, stage 35 dim"},
        {"ready", MenuTab::Hq, HqMachineGuns, rich,
         "sub_slot01, icon_hq_01, name, sub_btn_orange, money_gold, upgrade, gain"},
        {"ready while the panel slides", MenuTab::Hq, HqMachineGuns, rich,
         "sub_slot01, icon_hq_01, name, sub_btn_orange grey, money_gold, upgrade, gain", true},
        {"ready to be built", MenuTab::Hq, HqLightCannons, rich,
         "sub_slot01, icon_hq_02, name, sub_btn_orange, money_gold, buy"},
        {"at its top level", MenuTab::Hq, HqMachineGuns,
         [](UserData& data) { SetLateGame(data, kTopUnitLevel); },
         "sub_slot01, icon_hq_01, name, sub_btn_orange grey, no price, max"},
        {"short of points", MenuTab::Lab, 0, lab,
         "sub_slot01, icon_labrsrch_HQ_000, name, sub_btn_green grey, money_tech grey, need points dim"},
        {"researched to the end", MenuTab::Lab, 0,
         [](UserData& data) {
             data.unLockLab(LabGiantCannonTaps);
             data.labData[LabGiantCannonTaps].level = data.labData[LabGiantCannonTaps].levels;
         },
         "sub_slot01, icon_labrsrch_HQ_000, name, sub_btn_green grey, no price, max"},
        {"below its goal", MenuTab::Achieve, AchieveGetBox, [](UserData&) {},
         "sub_slot01, icon_achieve_getbox, name, sub_btn_blue grey, money_gem grey, no caption"},
        {"goal met", MenuTab::Achieve, AchieveGetBox,
         [](UserData& data) { data.achieveData[AchieveGetBox].progress = 1'000'000; },
         "sub_slot01, icon_achieve_getbox, name, sub_btn_blue, money_gem, claim"},
        {"every tier claimed", MenuTab::Achieve, AchieveGetBox,
         [](UserData& data) {
             data.achieveData[AchieveGetBox] = {.level = kAchieveRowCapacity, .progress = 1'000'000};
         },
         "sub_slot01, icon_achieve_getbox, name, sub_btn_complete, no price, complete"},
        {"no video at hand", MenuTab::Shop, ShopRowVideo, [](UserData&) {},
         "sub_slot01, icon_shop_ad, name, sub_btn_blue grey, no price, video dim"},
        {"for sale", MenuTab::Shop, ShopRowGoldPack, [](UserData& data) { data.gameData.gems = 100; },
         "sub_slot01, icon_shop_gold, name, sub_btn_blue, money_gem, buy"},
        {"short of gems", MenuTab::Shop, ShopRowCrossFire2Min, [](UserData&) {},
         "sub_slot01, icon_shop_crossfire, name, sub_btn_blue grey, money_gem, need gems dim"},
        {"the shortest HQ-auto", MenuTab::Shop, ShopRowHqAuto2Min,
         [](UserData& data) { data.gameData.gems = 6; },
         "sub_slot01, icon_shop_hqauto1, name, sub_btn_blue, money_gem, buy"},
        {"owned", MenuTab::Shop, ShopRowHqAuto10Min,
         [](UserData& data) { data.shopData[ShopRowHqAuto10Min].owned = 3; },
         "sub_slot01, icon_shop_hqauto12, name, sub_btn_orange, 3 owned, use"},
        {"owned while another of its kind runs", MenuTab::Shop, ShopRowCrossFire12Hours,
         [](UserData& data) {
             data.shopData[ShopRowCrossFire2Min].owned = data.shopData[ShopRowCrossFire12Hours].owned = 1;
         },
         "sub_slot01, icon_shop_crossfire, name, sub_btn_blue grey, no price, no caption", false,
         ShopRowCrossFire2Min},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.what);
        Start(row.prepare);
        // The host's answer is fixed before the tab opens, because the video row's look depends on
        // it.
        SetVideoReady(false);
        if (row.sliding) {
            Tap(Nth(MainButton::HqTab, TabIndex(row.tab)));
            Frames(2);
        } else {
            OpenTab(row.tab);
            // Putting the other item to use may scroll the list, so the row under test is brought
            // into view after that. The extra frame then draws it where it has come to stand.
            if (row.activated >= 0) TapAction(row.activated);
            BringIntoView(row.position);
            Frames(1);
        }
        EXPECT_EQ(LookOf(row.position), row.look);
    }
}

TEST_F(PanelTest, ALockedRowNamesTheStageThatUnlocksIt) {
    Start([](UserData& data) { SetStage(data, 1); });
    OpenTab(MenuTab::Hq);
    EXPECT_EQ(LookOf(HqLightCannons),
              "sub_slot01_disable, icon_hq_02 dim, name dim, sub_btn_disable, no price, stage " +
                  std::to_string(data().hqReadData[HqLightCannons].unlock) + " dim");
    OpenTab(MenuTab::Tank);
    const std::string tank = std::filesystem::path(data().TankOf(1).file).stem();
    EXPECT_EQ(LookOf(1), "sub_slot01_disable, icon_tank_" + tank +
                             " dim, name dim, sub_btn_disable, no price, stage " +
                             std::to_string(data().TankOf(1).unlock) + " dim");
}

TEST_F(PanelTest, ATanksRowsShowThatTanksOwnPicturesAndItsLock) {
    constexpr int kKeptSlot = 3;
    constexpr int kNewSlot = 5;
    Start([](UserData& data) {
        SetLateGame(data);
        data.heroData[kKeptSlot].kept = true;
        data.heroData[kNewSlot].level = 0;
    });
    const auto iconOf = [this](int slot) {
        return "icon_tank_" + std::filesystem::path(data().TankOf(slot).file).stem().string();
    };
    // The names of all pictures within a pixel of the place are joined. An empty result means no
    // named picture stands there, and two on one spot give a joined name that fails the
    // comparison.
    const auto stemAt = [this](engine::Point place) {
        std::string stems;
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (sprite.texture && std::abs(sprite.position.x - place.x) <= 1 &&
                std::abs(sprite.position.y - place.y) <= 1) {
                stems += std::filesystem::path(sprite.texture->name).stem().string();
            }
        }
        return stems;
    };
    OpenTab(MenuTab::Tank);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        BringIntoView(slot);
        Frames(1);
        const engine::Point icon = Row(slot).icon.pos;
        const float scale = battle().at.scale;
        EXPECT_EQ(stemAt(icon), iconOf(slot));
        // The small lock sits at the lower right of the icon. Only the slot that is kept may show
        // it, here as well as on the shop's row for the same slot.
        EXPECT_EQ(stemAt(icon + engine::Point{72, 45} * scale), slot == kKeptSlot ? "sub_lock" : "");
        const engine::Point detail{battle().at.screenW / 2, Row(slot).y + RowFrame::kDetailLine * scale};
        if (slot == kNewSlot) {
            EXPECT_EQ(stemAt(detail + engine::Point{200 * scale, 0}), "") << "a tank not bought has no flags";
            continue;
        }
        EXPECT_THAT(stemAt(detail + engine::Point{200 * scale, 0}), testing::StartsWith("icon_flag_"));
        EXPECT_THAT(stemAt(detail + engine::Point{140 * scale, 0}), testing::StartsWith("icon_tankskill_"));
    }
    OpenTab(MenuTab::Shop);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        BringIntoView(kFirstLockRow + slot);
        Frames(1);
        // A lock that is on shows no price, because its button now switches it off. The other
        // slots ask for gems, and this game has none.
        EXPECT_EQ(LookOf(kFirstLockRow + slot),
                  "sub_slot01, " + iconOf(slot) + ", name, " +
                      (slot == kKeptSlot ? "sub_btn_cancel, no price, unlock"
                                         : "sub_btn_blue grey, money_gem, need gems dim"));
        const engine::Point icon = Row(kFirstLockRow + slot).icon.pos;
        EXPECT_EQ(stemAt(icon + engine::Point{72, 45} * battle().at.scale),
                  slot == kKeptSlot ? "sub_lock" : "");
        const TextImage& description = battle().UiLabelImages[UiLabel::TankLockDescription];
        EXPECT_TRUE(Draws(description)) << "every lock says what it does";
    }
}

TEST_F(PanelTest, ATapThatAnswersARowTakesItsBadgeAndFlashesTheRow) {
    using Prepare = void (*)(UserData&);
    // Each case says which tap is made, on what save, and which flag marks the row as new. "stays"
    // tells whether the flag is to outlast the tap, as it does when the icon of something not yet
    // bought is pressed.
    struct Case {
        std::string_view what;
        MenuTab tab;
        int position;
        bool icon;
        Prepare prepare;
        // The flag is reached through a function because each case starts a battle of its own,
        // whose data does not exist yet when the table is written.
        bool& (*badge)(PlayTank&);
        bool stays;
        PopupId popup = PopupId::None;
    };
    const Prepare late = [](UserData& data) { SetLateGame(data); };
    const Prepare rich = [](UserData& data) {
        SetStage(data, 1000);
        SetGold(data, kRich);
    };
    const Prepare lab = [](UserData& data) {
        data.unLockLab(LabGiantCannonTaps);
        data.gameData.researchPoints = 1'000'000;
    };
    const auto unit = [](PlayTank& screen) -> bool& { return screen.userData->hqData[HqLightCannons].isNew; };
    const auto tank = [](PlayTank& screen) -> bool& { return screen.userData->heroData[3].isNew; };
    const auto research = [](PlayTank& screen) -> bool& {
        return screen.userData->labData[LabGiantCannonTaps].isNew;
    };
    const Case kCases[] = {
        {"a built unit's icon", MenuTab::Hq, HqLightCannons, true, late, unit, false, PopupId::HqInfo},
        {"the icon of a unit to be built", MenuTab::Hq, HqLightCannons, true, rich, unit, true},
        {"a unit's purchase", MenuTab::Hq, HqLightCannons, false, rich, unit, false},
        {"a skill's icon", MenuTab::Hq, Index(HqIcon::Skill0) + SkillGoldRush, true, late,
         [](PlayTank& screen) -> bool& { return screen.userData->skillData[SkillGoldRush].isNew; }, false,
         PopupId::SkillInfo},
        {"the promotion's icon", MenuTab::Hq, kPromotionRow, true, late,
         [](PlayTank& screen) -> bool& { return screen.promotionNotice; }, false, PopupId::PromotionInfo},
        {"a bought tank's icon", MenuTab::Tank, 3, true, late, tank, false, PopupId::HeroInfo},
        {"the icon of a tank to be bought", MenuTab::Tank, 3, true, rich, tank, true},
        {"a tank's purchase", MenuTab::Tank, 3, false, rich, tank, false},
        {"a lab's icon", MenuTab::Lab, 0, true, lab, research, true, PopupId::LabInfo},
        {"a research", MenuTab::Lab, 0, false, lab, research, false},
        {"a claim", MenuTab::Achieve, AchieveGetBox, false,
         [](UserData& data) { data.achieveData[AchieveGetBox].progress = 1'000'000; },
         [](PlayTank& screen) -> bool& { return screen.userData->achieveData[AchieveGetBox].isNew; }, false},
        {"a boost put to use", MenuTab::Shop, ShopRowCrossFire2Min, false,
         [](UserData& data) { data.shopData[ShopRowCrossFire2Min].owned = 1; },
         [](PlayTank& screen) -> bool& { return screen.userData->shopData[ShopRowCrossFire2Min].isNew; },
         false},
    };
    for (const Case& tap : kCases) {
        SCOPED_TRACE(tap.what);
        Start(tap.prepare);
        SetVideoReady(false);
        OpenTab(tap.tab);
        // The mark is set by hand, so the test does not hang on what makes a row new.
        tap.badge(battle()) = true;
        BringIntoView(tap.position);
        Frames(1);
        // The badge counts as drawn only at its own corner of this row's button, so the badge of a
        // neighbouring row cannot pass for it.
        const auto badge = [this, &tap] {
            const engine::Point place =
                Row(tap.position).action.pos + engine::Point{102, -60} * battle().at.scale;
            return std::ranges::any_of(game->LastFrame().sprites, [place](const engine::Sprite& sprite) {
                return sprite.texture && sprite.texture->name.ends_with("Ui/new.qvi") &&
                       std::abs(sprite.position.x - place.x) <= 1 &&
                       std::abs(sprite.position.y - place.y) <= 1;
            });
        };
        EXPECT_TRUE(badge());
        // The row is in view already, so it is tapped directly and the popup and the flag are read
        // before another frame has run.
        tap.icon ? Tap(Row(tap.position).icon) : Tap(Row(tap.position).action);
        EXPECT_EQ(battle().popup.popupId, tap.popup);
        EXPECT_EQ(tap.badge(battle()), tap.stays);
        // When a popup answers the tap there is no flash to look for, and the rest of the case is
        // left out.
        if (battle().popup.IsOpen()) continue;
        Frames(1);
        EXPECT_EQ(badge(), tap.stays);
        // Each tab has a flash of its own for what it has done.
        if (tap.icon || tap.stays) continue;
        // The dot at the end keeps the three names apart; "sub_levelup" alone would also match the
        // flashes of the other tabs.
        const std::string_view flash = tap.tab == MenuTab::Achieve ? "sub_levelup2."
                                       : tap.tab == MenuTab::Shop  ? "sub_levelup3."
                                                                   : "sub_levelup.";
        const engine::Sprite* drawn = FindSprite(flash);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->position.y, Row(tap.position).y);
    }
}

TEST_F(PanelTest, ASkillBoughtWhileInUseOrCoolingDownIsLeftAsItIs) {
    // A supply box can set a skill going before it is bought.
    for (const auto& [level, state] : {std::pair(0, SkillStateInUse), {3, SkillStateCooling}}) {
        SCOPED_TRACE(level);
        Start([level](UserData& data) {
            SetStage(data, 1000);
            SetGold(data, kRich);
            data.skillData[SkillAttackBoost].level = level;
        });
        SkillData& skill = data().skillData[SkillAttackBoost];
        skill.state = state;
        const CButton& button = battle().MainButtons[MainButton::Skill0];
        // The button is read before the purchase, so the test asks for no change rather than for a
        // certain setting.
        const bool on = button.enabled;
        OpenTab(MenuTab::Hq);
        TapAction(Index(HqIcon::Skill0) + SkillAttackBoost);
        EXPECT_EQ(skill.level, level + 1);
        EXPECT_EQ(skill.state, state);
        EXPECT_EQ(button.enabled, on);
    }
}

TEST_F(PanelTest, AClaimPaidAfterAVideoFlashesNoRowOfAnotherTab) {
    Start([](UserData& data) {
        SetLateGame(data);
        data.achieveData[AchieveGetBox].progress = 1'000'000;
    });
    OpenTab(MenuTab::Hq);
    // The sum is worked out before the claim, since a claim moves the achievement on to its next
    // tier and with it to another reward. The 2 is the factor that the call below is given.
    const int gems =
        progress().gems + 2 * data().achieveReadData[data().achieveData[AchieveGetBox].row].rewardnum;
    battle().RewardAchieve(AchieveGetBox, 2);
    EXPECT_EQ(progress().gems, gems);
    Frames(1);
    EXPECT_FALSE(FindSprite("sub_levelup"));
}

TEST_F(PanelTest, AHeaderLeavesOutWhatIsStillCountingUpAndWaitsForItsPanel) {
    Start([](UserData& data) {
        SetGold(data, 0);
        data.gameData.gems = 0;
    });
    // This returns a test for one place on the header's line, dx units from the panel's middle and
    // 150 units to either side. The number and its icon are each found with a dx of their own.
    const auto onHeader = [this](float dx) {
        const engine::Point place = battle().PanelPoint(dx, 31);
        return [this, place](const engine::Sprite& sprite) {
            return std::abs(sprite.position.y - place.y) <= 1 &&
                   std::abs(sprite.position.x - place.x) <= 150 * battle().at.scale;
        };
    };
    const auto balance = [&] {
        std::string number;
        const auto digit = [&](const engine::Sprite& sprite) {
            return onHeader(-376)(sprite) && sprite.texture->name.find("no34_") != std::string::npos;
        };
        for (const auto& [x, glyph] : GlyphsByX(game->LastFrame().sprites, digit)) {
            number += glyph;
        }
        return number;
    };
    // The balance's icon throbs while the count goes on.
    const auto iconScales = [&](std::string_view icon) {
        std::set<float> scales;
        for (int frame = 0; frame < 6; ++frame) {
            Frames(1);
            for (const engine::Sprite& sprite : game->LastFrame().sprites) {
                if (onHeader(-496)(sprite) && sprite.texture->name.find(icon) != std::string::npos) {
                    // Rounding to tenths makes the scales comparable with plain constants and
                    // folds small differences into one entry. The set then holds 0.9 and 1.1 while
                    // the icon throbs and just 1.0 when it rests.
                    scales.insert(std::round(sprite.scaleX / battle().at.scale * 10) / 10);
                }
            }
        }
        return scales;
    };
    OpenTab(MenuTab::Hq);
    battle().AddGold(900, GoldKind::Plain);
    EXPECT_THAT(iconScales("money_gold"), ElementsAre(0.9F, 1.1F));
    // The header follows the amount shown, which lags behind the balance until the count has
    // finished. The next check makes sure that the lag was really there when it was looked at.
    EXPECT_EQ(balance(), std::to_string(static_cast<int>(battle().ShownGold())));
    EXPECT_NE(balance(), "900");
    OpenTab(MenuTab::Shop);
    battle().AddGem(25);
    EXPECT_THAT(iconScales("money_gem"), ElementsAre(0.9F, 1.1F));
    EXPECT_EQ(balance(), std::to_string(battle().ShownGems()));
    EXPECT_NE(balance(), "25");
    // Sixty frames are enough for the count to end, and with it the throbbing.
    Frames(60);
    EXPECT_THAT(iconScales("money_gem"), ElementsAre(1.0F));

    Tap(MainButton::PanelClose);
    Settle();
    Tap(MainButton::TankTab);
    Frames(2);
    const engine::Sprite* multiplier = FindSprite("sub_btn_diameter");
    ASSERT_TRUE(multiplier);
    // The button's stored position is the one it has on a standing panel. Two frames into the
    // slide it is drawn away from there by the panel's offset, scaled to pixels.
    const engine::Point slid{0, battle().panel.panelOffset * battle().at.scale};
    EXPECT_EQ(multiplier->position, battle().MainButtons[MainButton::Multiplier].pos + slid);
    EXPECT_FALSE(FindSprite("sub_btn01.")) << "the tank book's button waits until the panel stands";
    Settle();
    EXPECT_TRUE(FindSprite("sub_btn01."));
}

TEST_F(PanelTest, ThePromotionRowIsReadyAndMarkedTheFrameAfterItsStageIsReached) {
    Start([](UserData& data) {
        SetStage(data, kPromotionOpens - 1);
        SetBossFight(data);
    });
    OpenTab(MenuTab::Hq);
    BringIntoView(kPromotionRow);
    ASSERT_EQ(Row(kPromotionRow).state, RowStateLocked);
    DestroyEnemy();
    // The stage changes when the battle has moved on from the fallen boss, so the test waits for
    // the figure itself. One more frame is allowed for the row to follow.
    ASSERT_TRUE(RunUntil([this] { return progress().stage == kPromotionOpens; }));
    Frames(1);
    EXPECT_EQ(Row(kPromotionRow).state, RowStateReady);
    EXPECT_TRUE(battle().promotionNotice);
    EXPECT_TRUE(ShowsMessage(StringId::MessagePromotionOpen));
}

TEST_F(PanelTest, ATopLevelThatCameForFreeIsNotSoldInTheSameFrame) {
    Start([](UserData& data) {
        SetStage(data, 1000);
        // One level short of the top, the free level granted below is the last there is.
        SetTank(data, PassiveFreeLevel, kTopUnitLevel - 1);
    });
    OpenTab(MenuTab::Tank);
    const double price = data().heroData[0].nextPrice;
    HaveGold(price);
    battle().GrantFreeLevel();
    // No frame runs between the free level and this tap, so the row may still look as it did. The
    // purchase has to go by the level itself, or gold would be taken for a level that does not
    // exist.
    TapAction(0);
    EXPECT_EQ(data().heroData[0].level, kTopUnitLevel);
    EXPECT_EQ(data().gold, price);
}

TEST_F(PanelTest, AFreeLevelIsOneLevelWhateverTheMultiplierAndTheNextFollowsIt) {
    constexpr int kLevel = 5;
    for (const auto& [mode, levels] : {std::pair(UpgradeModeTen, 10), {UpgradeModeHundred, 100}}) {
        SCOPED_TRACE(mode);
        Start([](UserData& data) {
            SetStage(data, 1000);
            SetTank(data, PassiveFreeLevel, kLevel);
        });
        OpenTab(MenuTab::Tank);
        ChooseMode(mode);
        battle().GrantFreeLevel();
        const HeroData& tank = data().heroData[0];
        EXPECT_EQ(tank.level, kLevel + 1);
        // The free level takes the tank from 5 to 6 whatever the mode is. The next offer starts
        // from there: with ten levels chosen it covers levels 7 to 16.
        const double price = PriceOfLevels(data().growthRows[kHqCount], kLevel + 2, kLevel + 1 + levels);
        EXPECT_NEAR(tank.nextPrice, price, price * 1e-9);
    }
}

TEST_F(PanelTest, TheGoldRushAndThePromotionShowTheirGainsAsDecimals) {
    Start([](UserData& data) {
        SetLateGame(data, 1);
        SetGold(data, kRich);
    });
    // The sign, the digits and the point each have a picture, and their names are joined from the
    // underscore on. "+0.123" reads "_plus_0_point_1_2_3".
    const auto gainOf = [this](int position) {
        BringIntoView(position);
        Frames(1);
        std::string glyphs;
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            const engine::Point offset = sprite.position - Row(position).action.pos;
            if (std::abs(offset.y - RowFrame::kGainLine) > 1 || std::abs(offset.x) > 100) continue;
            const std::string stem = std::filesystem::path(sprite.texture->name).stem();
            if (stem.starts_with("no30_")) glyphs += stem.substr(stem.find('_'));
        }
        return glyphs;
    };
    OpenTab(MenuTab::Hq);
    SkillData& goldRush = data().skillData[SkillGoldRush];
    // The effect counts hundred-thousandths, so 12'345 is 0.12345 and shows as 0.123. The 2'590
    // below is 0.0259, where rounding would give 0.026 and cutting gives 0.025.
    goldRush.nextEffect = goldRush.effect + 12'345;
    EXPECT_EQ(gainOf(Index(HqIcon::Skill0) + SkillGoldRush), "_plus_0_point_1_2_3");
    goldRush.nextEffect = goldRush.effect + 2'590;
    EXPECT_EQ(gainOf(Index(HqIcon::Skill0) + SkillGoldRush), "_plus_0_point_0_2_5") << "cut, not rounded";
    // Medals are turned into a gain of a tenth each, so 25 of them read as 2.5.
    data().promotionMedals = 25;
    progress().medals = 7;
    EXPECT_EQ(gainOf(kPromotionRow), "_plus_2_point_5");
    EXPECT_EQ(GlyphsOn(kPromotionRow, RowFrame::kLevelLine, -522, 200), "7")
        << "the level line holds the medals";
}

TEST_F(PanelTest, TheMaxPreviewRisesWithTheGoldExceptForWhatIsNotBought) {
    Start([](UserData& data) { SetStage(data, 1000); });
    OpenTab(MenuTab::Hq);
    ChooseMode(UpgradeModeMax);
    // This gold would pay for thirty levels of the light cannons. They are not built, so their
    // offer must stay at the first level while that of the machine guns rises.
    const double gold = PriceOfLevels(data().growthRows[HqLightCannons], 1, 30);
    // The gold comes in after the mode was chosen, so the offer has to be renewed by the frame and
    // not by a press of the multiplier.
    battle().AddGold(gold, GoldKind::Plain);
    Frames(1);
    EXPECT_EQ(data().hqData[HqLightCannons].nextPrice, data().growthRows[HqLightCannons][1].price);
    // The reachable level is asked for before the tap spends the gold. Being above 2 shows that
    // the purchase was worth more than a single level.
    const int affordable = data().ReadHqUpgaradeLevelXmlData(HqMachineGuns, gold);
    TapAction(HqMachineGuns);
    EXPECT_GT(affordable, 2);
    EXPECT_EQ(data().hqData[HqMachineGuns].level, affordable);

    // One more press after the last mode goes round to the first.
    Tap(MainButton::Multiplier);
    EXPECT_EQ(progress().upgradeMode, UpgradeModeOne);
}

TEST_F(PanelTest, IconsAndThePromotionOpenTheirPopupsOnceTheyAreAvailable) {
    struct Case {
        MenuTab tab;
        int position;
        bool icon;
        PopupId popup;
        int item;
    };
    constexpr Case kCases[] = {
        {MenuTab::Hq, 1, true, PopupId::HqInfo, 1},
        {MenuTab::Hq, kAirStrikeRow, true, PopupId::SkillInfo, SkillAirStrike},
        {MenuTab::Hq, kPromotionRow, true, PopupId::PromotionInfo, kPromotionRow},
        {MenuTab::Hq, kPromotionRow, false, PopupId::Promotion, 0},
        {MenuTab::Tank, 3, true, PopupId::HeroInfo, 3},
    };
    for (const Case& tap : kCases) {
        for (const bool lateGame : {false, true}) {
            // Every tap is made twice, once in a game where the item is available and once in a
            // new game that has nothing but gold. In the new game it must leave no popup and no
            // item behind.
            Start([lateGame](UserData& data) { lateGame ? SetLateGame(data) : SetGold(data, kRich); });
            OpenTab(tap.tab);
            tap.icon ? TapIcon(tap.position) : TapAction(tap.position);
            EXPECT_EQ(battle().popup.popupId, lateGame ? tap.popup : PopupId::None);
            EXPECT_EQ(battle().popup.popupItem, lateGame ? tap.item : 0);
        }
    }
}

TEST_F(PanelTest, ResearchCostsPointsAndRenewsTheEffectUntilTheLabIsComplete) {
    Start([](UserData& data) { data.unLockLab(LabGiantCannonTaps); });
    OpenTab(MenuTab::Lab);
    const LabData& lab = data().labData[LabGiantCannonTaps];
    ASSERT_GT(lab.levels, 1);
    // A lab starts at level 1, so there is one research fewer than it has levels. The cost is read
    // again on every turn and met exactly, first one point short and then to the point, which
    // leaves 0 after each research.
    for (int level = 1; level < lab.levels; ++level) {
        progress().researchPoints = data().labReadData[LabGiantCannonTaps].researchPoint - 1;
        Frames(1);
        EXPECT_EQ(Row(0).state, RowStateShort);
        ++progress().researchPoints;
        Frames(1);
        EXPECT_EQ(GlyphsOn(0, RowFrame::kPriceLine),
                  "tech" + std::to_string(data().labReadData[LabGiantCannonTaps].researchPoint));
        TapAction(0);
        EXPECT_EQ(lab.level, level + 1);
        EXPECT_EQ(progress().researchPoints, 0);
    }
    EXPECT_EQ(Row(0).state, RowStateMax);
    EXPECT_FALSE(Draws(battle().PlayString[PlayText::LabListEmpty]));
    // The lab lowers the number of taps the giant cannon needs, and its text tells what remains.
    // The space before the number keeps 12 from passing where the text says 112.
    const int tapsLeft = data().hqReadData[HqGiantCannon].atktapmax - static_cast<int>(lab.value);
    EXPECT_THAT(battle().MenuString[MenuText::LabEffect0].text,
                testing::EndsWith(" " + std::to_string(tapsLeft)));

    // The number is copied because the restart loads the data anew, and the reference taken above
    // belongs to the data before it.
    const int levels = lab.levels;
    Restart();
    EXPECT_EQ(data().labData[LabGiantCannonTaps].level, levels);
}

TEST_F(PanelTest, HeaderButtonsGlideToTheirGroups) {
    Start([](UserData& data) {
        // Three labs of the first group and five of the last make eight rows. With four rows left
        // in view at the end the list can travel four, enough to bring the last group's first row,
        // number 3, to the top.
        for (const int lab : {0, 1, 2, 40, 41, 42, 43, 44}) {
            data.unLockLab(lab);
        }
    });
    const auto rowsAfter = [this](MainButton button) {
        Tap(button);
        Frames(40);
        return RowsScrolled();
    };
    OpenTab(MenuTab::Lab);
    EXPECT_EQ(rowsAfter(MainButton::Header1), 0) << "there is no tank lab";
    EXPECT_FLOAT_EQ(rowsAfter(MainButton::Header2), 3);
    EXPECT_EQ(rowsAfter(MainButton::Header0), 0);
    TapIcon(3);
    EXPECT_EQ(battle().popup.popupItem, 3) << "the lab's card finds it by its place in the list";
    game->Back();
    Settle();
    OpenTab(MenuTab::Shop);
    // The groups' first rows are reached exactly, because both lie far enough from the end of the
    // list.
    EXPECT_FLOAT_EQ(rowsAfter(MainButton::Header2), kFirstLockRow);
    EXPECT_FLOAT_EQ(rowsAfter(MainButton::Header0), ShopRowCrossFire2Min);
}

TEST_F(PanelTest, ClaimsMadeSignedOutAreSavedAndReportedOneForEachOpening) {
    Start([](UserData& data) { data.achieveData[AchieveGetBox].progress = 1'000'000; });
    const auto achievement = [this]() -> AchieveData& { return data().achieveData[AchieveGetBox]; };
    SetVideoReady(false);
    game->Answer("isSignedIn", 0);
    OpenTab(MenuTab::Achieve);
    game->TakeCalls();
    int gems = progress().gems;
    for (int claim = 0; claim < 2; ++claim) {
        // The reward is looked up before each claim, since the claim moves the achievement on to a
        // row of its own for the next tier.
        const int reward = data().achieveReadData[achievement().row].rewardnum;
        Frames(1);
        EXPECT_EQ(GlyphsOn(AchieveGetBox, RowFrame::kPriceLine), "gem" + std::to_string(reward));
        gems += reward;
        TapAction(AchieveGetBox);
    }
    // Two claims were made signed out, but the player is asked to sign in once.
    EXPECT_EQ(CallsOf("gameServicesSignIn").size(), 1U);
    Reopen(MenuTab::Achieve);
    Restart();
    EXPECT_EQ(progress().gems, gems);
    EXPECT_EQ(achievement().level, 2);
    // What was claimed and what was reported are saved apart, so the two tiers can still be sent
    // after a restart.
    EXPECT_EQ(achievement().reported, 0);

    game->Answer("isSignedIn", 1);
    OpenTab(MenuTab::Achieve);
    // Two tiers are waiting, and this opening sends one of them.
    EXPECT_THAT(CallsOf("incrementAchievement"), ElementsAre(AchieveGetBox));
    TapAction(AchieveGetBox);
    Reopen(MenuTab::Achieve);
    EXPECT_THAT(CallsOf("incrementAchievement"), ElementsAre(AchieveGetBox, AchieveGetBox));
    // With the third claim reported too, nothing is left to send, and a further opening has to
    // stay silent.
    Reopen(MenuTab::Achieve);
    EXPECT_THAT(CallsOf("incrementAchievement"), IsEmpty());
}

TEST_F(PanelTest, OnlyAnEarnedTierIsPaid) {
    Start([](UserData& data) {
        data.achieveData[AchieveGetBox] = {.level = kAchieveRowCapacity, .progress = 1'000'000};
    });
    // With a video at hand, a claim that is allowed opens a popup instead of paying at once. A
    // closed popup below therefore shows that the claims were refused.
    SetVideoReady(true);
    OpenTab(MenuTab::Achieve);
    EXPECT_EQ(Row(AchieveGetBox).state, RowStateAllDone);
    const float barY = Row(AchieveGetBox).y + RowFrame::kLevelLine * battle().at.scale;
    EXPECT_FALSE(std::ranges::any_of(game->LastFrame().sprites, [barY](const engine::Sprite& sprite) {
        return sprite.texture && sprite.texture->name.ends_with("sub_gagebar.qvi") &&
               std::abs(sprite.position.y - barY) <= 1;
    })) << "a category that is done has no bar";
    // These are the kinds just outside the range on either side, one whose tiers are all claimed
    // and one whose goal is not met. None of them may pay.
    for (const int kind : {-1, Index(AchieveGetBox), Index(AchievePromotion), kAchieveKindCount}) {
        battle().RewardAchieve(kind, 2);
    }
    TapAction(AchieveGetBox);
    TapAction(AchieveGetPassive);
    EXPECT_EQ(progress().gems, 0);
    EXPECT_FALSE(battle().popup.IsOpen());

    AchieveData& taps = data().achieveData[AchieveHqAttack];
    // Progress and goal are both 0 here, which gives no ratio to draw. The bar has to be full at
    // its 532 units and the tier open to claiming.
    data().achieveReadData[taps.row].targetnum = 0;
    Frames(1);
    EXPECT_EQ(taps.gauge, 532) << "a goal of nothing is met";
    TapAction(AchieveHqAttack);
    EXPECT_EQ(battle().popup.popupId, PopupId::Achieve);
    EXPECT_EQ(progress().gems, 0) << "the video is offered first";
}

TEST_F(PanelTest, TheBarShowsHowMuchOfTheGoalIsMet) {
    struct Case {
        AchieveKind kind;
        int progress;
        int goal;
        float width;
    };
    // The full bar is 532 units wide, and the rest is progress / goal of that, cut to a whole
    // number. The case in the millions matters for its product: 532 times 5'000'000 is
    // 2'660'000'000, more than a 32-bit int holds, and the width must still come out as 266.
    constexpr Case kCases[] = {
        {AchieveHqAttack, 0, 10, 0},
        {AchieveGetBox, 5'000'000, 10'000'000, 266},
        {AchieveGetPassive, 10, 10, 532},
        {AchievePromotion, 2, 3, 354},  // 354.67, cut
    };
    Start();
    for (const Case& bar : kCases) {
        AchieveData& achievement = data().achieveData[bar.kind];
        achievement.progress = bar.progress;
        data().achieveReadData[achievement.row].targetnum = bar.goal;
    }
    // The goals are changed before the tab is opened, so the widths are read as the opening worked
    // them out.
    OpenTab(MenuTab::Achieve);
    for (const Case& bar : kCases) {
        EXPECT_EQ(data().achieveData[bar.kind].gauge, bar.width) << bar.kind;
    }
}

TEST_F(PanelTest, TheLeaderboardGetsTheBestStageOnlyAfterAPromotion) {
    Start([](UserData& data) { SetStage(data, 12); });
    OpenTab(MenuTab::Achieve);
    game->Answer("isSignedIn", 0);
    Tap(MainButton::Header1);
    EXPECT_THAT(CallsOf("submitScore1"), IsEmpty());
    Tap(MainButton::Header0);
    EXPECT_THAT(CallsOf("showAchievement"), IsEmpty()) << "signed out, it asks for a sign-in";
    game->Answer("isSignedIn", 1);
    Tap(MainButton::Header1);
    game->Back();  // Out of the host's leaderboard.
    progress().promotions = 1;
    progress().bestStage = 80;
    Tap(MainButton::Header1);
    // Both submissions since the last look are listed. Before the promotion the current stage 12
    // was sent; after it the best stage 80 went out, though the current stage was still 12.
    EXPECT_THAT(CallsOf("submitScore1"), ElementsAre(12, 80));
    game->Back();
    progress().stage = 81;
    Tap(MainButton::Header1);
    EXPECT_THAT(CallsOf("submitScore1"), ElementsAre(81)) << "or the stage, when it is further";
}

TEST_F(PanelTest, TheShopOffersWhatTheGemsCoverAndAVideoWhenThereIsOne) {
    Start([](UserData& data) { data.gameData.gems = 2; });
    SetVideoReady(false);
    OpenTab(MenuTab::Shop);
    // Neither tap can lead anywhere: there is no video, and the boost costs 5 gems where the
    // player has 2.
    TapAction(ShopRowVideo);
    TapAction(ShopRowCrossFire10Min);
    EXPECT_THAT(CallsOf("onVideoPlay"), IsEmpty());
    EXPECT_FALSE(battle().popup.IsOpen());

    SetVideoReady(true);
    Frames(1);
    TapAction(ShopRowCrossFire2Min);
    EXPECT_EQ(battle().popup.popupId, PopupId::Shop);
    EXPECT_EQ(battle().popup.popupItem, ShopRowCrossFire2Min);
    Settle();
    game->Back();

    const int gems = progress().gems;
    // The host is told to report the video as watched before it is started, so the reward comes
    // with the next frame.
    game->Answer("getViewVideoStatus", Index(VideoViewStatus::Watched));
    TapAction(ShopRowVideo);
    Frames(1);
    EXPECT_EQ(progress().gems, gems + 10);
    EXPECT_EQ(Row(ShopRowVideo).state, RowStateRunning);
    EXPECT_EQ(GlyphsOn(ShopRowVideo, 30), "15:00") << "minutes and seconds";
    EXPECT_THAT(CallsOf("igaWorksRetention"), ElementsAre(73));

    // The video rests for a quarter of an hour.
    Skip(15 * kMinuteMs - kSecondMs);
    EXPECT_EQ(Row(ShopRowVideo).state, RowStateRunning);
    Skip(kSecondMs);
    Frames(1);
    EXPECT_EQ(Row(ShopRowVideo).state, RowStateReady);
}

TEST_F(PanelTest, TheGoldPackSpeaksOfFiftyBossesWorthOfGold) {
    Start();
    // The amounts lie on both sides of the point where the number changes its form: 50 times 19 is
    // 950 and is written out, 50 times 20 is 1000 and becomes 1.00A.
    for (const auto& [bossGold, amount] : {std::pair(19.0, "950"), {20.0, "1.00A"}, {1000.0, "50.00A"}}) {
        data().bossGold = bossGold;
        // The tab is opened anew for every amount, so that the text is made from the boss's gold
        // set just before.
        OpenTab(MenuTab::Shop);
        EXPECT_EQ(battle().MenuString[MenuText::GoldPack].text,
                  FormatText(battle().layer->getString(StringId::GoldPackDescription), {amount, amount}));
        Tap(MainButton::PanelClose);
        Settle();
    }
}

TEST_F(PanelTest, AnOpenPanelKeepsUpWithTheBattleUnderIt) {
    Start([](UserData& data) {
        SetStage(data, 22);
        SetBossFight(data);
    });
    OpenTab(MenuTab::Achieve);
    TapField();
    const AchieveData& taps = data().achieveData[AchieveHqAttack];
    EXPECT_EQ(battle().MenuString[Nth(MenuText::AchieveProgress0, AchieveHqAttack)].text,
              FormatText("%d / %d", {taps.progress, data().achieveReadData[taps.row].targetnum}));

    OpenTab(MenuTab::Shop);
    // This is a copy, because the text itself is replaced when the next stage begins.
    const std::string before = battle().MenuString[MenuText::GoldPack].text;
    DestroyEnemy();
    ASSERT_TRUE(RunUntil([this] { return progress().stage == 23; }));
    const std::string gold{battle().DrawDoubleNumberText(50 * data().bossGold)};
    EXPECT_EQ(battle().MenuString[MenuText::GoldPack].text,
              FormatText(battle().layer->getString(StringId::GoldPackDescription), {gold, gold}));
    EXPECT_NE(battle().MenuString[MenuText::GoldPack].text, before) << "the next stage's boss pays more";
}

TEST_F(PanelTest, EveryGemRowIsSoldForItsPrice) {
    constexpr std::pair<int, int> kPrices[] = {
        {ShopRowGoldPack, 100},          {ShopRowCrossFire2Min, 2},       {ShopRowCrossFire10Min, 5},
        {ShopRowCrossFire1Hour, 10},     {ShopRowCrossFire12Hours, 50},   {ShopRowHqAuto2Min, 6},
        {ShopRowHqAuto10Min, 20},        {ShopRowHqAuto1Hour, 40},        {ShopRowHqAuto12Hours, 150},
        {ShopRowFirstTankLock, 100},     {ShopRowFirstTankLock + 1, 200}, {ShopRowFirstTankLock + 2, 300},
        {ShopRowFirstTankLock + 3, 400}, {ShopRowFirstTankLock + 4, 500}, {ShopRowFirstTankLock + 5, 600},
        {ShopRowFirstTankLock + 6, 700}, {ShopRowLastTankLock, 800},
    };
    // Gold that a kill pays comes with the lab's share; the gold pack's does not.
    Start([](UserData& data) { data.unLockLab(LabKillGold); });
    OpenTab(MenuTab::Shop);
    for (const auto& [row, price] : kPrices) {
        SCOPED_TRACE(row);
        // Rows before the gem packs stand in the list at their own index. The locks are moved up
        // to position 10, so the third lock, ShopRowFirstTankLock + 2, is at 12.
        const int position = row < ShopRowFirstGemPack ? row : row - ShopRowFirstTankLock + kFirstLockRow;
        BringIntoView(position);
        // One gem too few and then the exact price: the first must leave the row short, the second
        // must buy and leave 0.
        progress().gems = price - 1;
        Frames(1);
        EXPECT_EQ(Row(position).state, RowStateShort);
        ++progress().gems;
        Frames(1);
        EXPECT_EQ(GlyphsOn(position, RowFrame::kPriceLine), "gem" + std::to_string(price));
        const double gold = data().gold;
        TapAction(position);
        ASSERT_EQ(battle().popup.popupId, PopupId::Shop);
        Tap(PopupButton::DialogRight);
        // Buying must not change the gold, except for the pack, which pays fifty times the boss's
        // gold without any extra. The pack is used up at once, so it is not counted as owned,
        // while the other rows are kept until they are put to use.
        EXPECT_EQ(data().gold, gold + (row == ShopRowGoldPack ? 50 * data().bossGold : 0));
        EXPECT_EQ(progress().gems, 0);
        EXPECT_EQ(data().shopData[row].owned, row == ShopRowGoldPack ? 0 : 1);
    }
}

TEST_F(PanelTest, EachBoostRunsForItsOwnTime) {
    constexpr std::pair<int, int> kLengths[] = {
        {ShopRowCrossFire2Min, 2 * kMinuteMs}, {ShopRowCrossFire10Min, 10 * kMinuteMs},
        {ShopRowCrossFire1Hour, kHourMs},      {ShopRowCrossFire12Hours, 12 * kHourMs},
        {ShopRowHqAuto2Min, 2 * kMinuteMs},    {ShopRowHqAuto10Min, 10 * kMinuteMs},
        {ShopRowHqAuto1Hour, kHourMs},         {ShopRowHqAuto12Hours, 12 * kHourMs},
    };
    Start([&kLengths](UserData& data) {
        for (const auto& length : kLengths) {
            data.shopData[length.first].owned = 1;
        }
    });
    OpenTab(MenuTab::Shop);
    for (const auto& [row, ms] : kLengths) {
        SCOPED_TRACE(row);
        // The four cross-fire rows come before the HQ-auto rows, so a comparison with the first of
        // the latter tells the kind.
        const PlayTank::Boost& boost = row < ShopRowHqAuto2Min ? PlayTank::kCrossFire : PlayTank::kHqAuto;
        TapAction(row);
        // boost.row is a pointer to the member of the progress that holds the running row, or 0
        // when none runs. Each boost has to run out before the next turn, since a running one
        // would hold up the others of its kind.
        EXPECT_EQ(progress().*boost.row, row);
        EXPECT_EQ(battle().timers[boost.timer].remaining, ms);
        Skip(ms - kSecondMs);
        EXPECT_EQ(progress().*boost.row, row);
        Skip(kSecondMs);
        EXPECT_EQ(progress().*boost.row, 0);
    }
}

TEST_F(PanelTest, ARunningBoostHoldsUpTheOtherRowsOfItsKind) {
    for (const PlayTank::Boost* boost : {&PlayTank::kCrossFire, &PlayTank::kHqAuto}) {
        const int shortRow = boost->firstRow;
        const int row = shortRow + 1;
        // Two of each are owned, so that a second one wrongly used would show in the count.
        Start([&](UserData& data) { data.shopData[shortRow].owned = data.shopData[row].owned = 2; });
        OpenTab(MenuTab::Shop);
        TapAction(row);
        // The second tap falls on the row that is already running. It must neither add time nor
        // use up another boost.
        TapAction(row);
        EXPECT_EQ(battle().timers[boost->timer].remaining, 10 * kMinuteMs);
        EXPECT_TRUE(ShowsMessage(boost->message));
        Frames(1);
        EXPECT_EQ(GlyphsOn(row, RowFrame::kLowCaptionY), "00:10:00") << "hours, minutes and seconds";
        EXPECT_EQ(GlyphsOn(shortRow, RowFrame::kLowCaptionY), "") << "only on the row that runs";
        TapAction(shortRow);
        // Each of the two values is 1 while its kind runs, so the sum shows that the held-up row
        // started nothing, not even the other kind.
        EXPECT_EQ(progress().crossFireOn + progress().hqAutoOn, 1);

        Restart();
        // The running boost is saved with the game and goes on after the restart, with one of the
        // two used and the shorter kind untouched.
        EXPECT_EQ(progress().*boost->row, row);
        EXPECT_EQ(data().shopData[row].owned, 1);
        EXPECT_EQ(data().shopData[shortRow].owned, 2);
        OpenTab(MenuTab::Shop);
        Skip(10 * kMinuteMs);
        EXPECT_EQ(Row(shortRow).state, RowStateReady);
    }
}

TEST_F(PanelTest, APromotionSlotOpensTheShopAtItsLockOrAsNearAsTheListGoes) {
    // A slot's lock is at row 10 + slot, and the list of 18 rows can travel 14 because four stay
    // in view. Slot 4 just reaches the top; slot 6 would need 16, and the list stops at 14.
    for (const auto& [slot, rowsScrolled] : {std::pair(0, 10), {2, 12}, {4, 14}, {6, 14}}) {
        Start([](UserData& data) { SetLateGame(data, 1, 305); });
        OpenTab(MenuTab::Hq);
        battle().InitPopup(PopupId::Promotion);
        Tap(Nth(PopupButton::PromotionSlot0, slot));
        Settle();
        ASSERT_TRUE(battle().gamePause.Shows(MenuTab::Shop));
        EXPECT_FLOAT_EQ(RowsScrolled(), rowsScrolled) << slot;
    }
}

TEST_F(PanelTest, ATankLockIsSavedAtOnceAndIsGoneWhenSwitchedOff) {
    constexpr int kSlot = 2;
    Start([](UserData& data) { data.shopData[ShopRowFirstTankLock + kSlot].owned = 1; });
    // The second turn carries on from the save of the first, so the same button now switches the
    // lock off. The count stays 0 both times: the lock is used up when it is switched on and does
    // not come back.
    for (const bool kept : {true, false}) {
        OpenTab(MenuTab::Shop);
        TapAction(kFirstLockRow + kSlot);
        EXPECT_TRUE(ShowsMessage(kept ? StringId::MessageTankLocked : StringId::MessageTankUnlocked));
        Restart();
        EXPECT_EQ(data().heroData[kSlot].kept, kept);
        EXPECT_EQ(data().shopData[ShopRowFirstTankLock + kSlot].owned, 0);
    }
}

}  // namespace
