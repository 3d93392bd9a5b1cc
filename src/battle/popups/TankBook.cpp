// The album of the tanks that the player has fielded: a list by nation, and a page for each tank.
#include <algorithm>
#include <iterator>

#include "battle/PlayTank.h"
#include "battle/TextFormat.h"

namespace {

// The slots number the BookButtons across all sections, so each section must start where the one
// before it ends: 0 + 10 gives 10 for the second, 10 + 5 gives 15 for the third. Together they
// must not exceed the number of buttons, because DrawSlot uses the slot as an index without a
// check.
struct TankBookSection {
    NationId nation;
    int firstSlot;
    int slots;
    float bannerY;  // In design units from the start of the list.
};

constexpr TankBookSection kSections[] = {
    {NationGermany, 0, 10, 64},   {NationUsa, 10, 5, 764},     {NationUssr, 15, 5, 1227},
    {NationBritain, 20, 5, 1690}, {NationFrance, 25, 5, 2153},
};

// A line of a tank's page for each.
enum class Fact { Name, Nation, Weight, MainGun, TopSpeed, Count };

// The ranges are chained: the five sections take slots 4 to 8, the facts 9 to 13 and their labels
// 14 to 18. The description's slot is set elsewhere and must stay clear of these.
enum class BookText {
    Description = kBookDescriptionSlot,
    ListTitle = 2,
    PageTitle,
    Section0,
    Fact0 = Section0 + std::ssize(kSections),
    FactLabel0 = Fact0 + Index(Fact::Count),
};

constexpr TextImageStyle kTitleStyle = PopupStyle(600, 40);
constexpr TextImageStyle kSectionStyle = PopupStyle(600);
constexpr TextImageStyle kDescriptionStyle{32, TextAlign::Left, 950, 0xFF000000, 8};
constexpr TextImageStyle kFactStyle{32, TextAlign::Left, 600, 0xFF316415, 4};
constexpr TextImageStyle kFactLabelStyle{32, TextAlign::Right, 340, 0xFF000000, 4};

// In design units.
constexpr float kListHeight = 2552;
// Measured upwards from a banner's centre line: the banner at 764 has its separator at 678.
constexpr float kSeparatorAboveBanner = 86;
constexpr int kBackdropHeight = 237;
constexpr float kFirstFactY = 934;

constexpr std::size_t kLongestName = 29;
constexpr int kUncollectedOpacity = 32;
constexpr float kNameScale = 0.6F;
constexpr int kNoTank = -1;

// The table row of the tank in a slot. Tanks for which their section has no slot are left out.
int TankInSlot(const UserData& data, int slot) {
    for (const TankBookSection& section : kSections) {
        const TankBookGroup& group = data.tankBookGroup[section.nation];
        const int place = slot - section.firstSlot;
        // For slot 12 the first section gives place 12, which is past its 10 slots, and the second
        // gives place 2. The smaller of the two limits also handles a nation with fewer tanks than
        // slots: with a count of 2, place 2 is left empty.
        if (place >= 0 && place < std::min(section.slots, group.count)) {
            return data.tankBook[group.start + place].tankRow;
        }
    }
    return kNoTank;
}

// Only the tanks collected by now can be tapped.
void FillSlots(PlayTank& screen) {
    UserData& data = *screen.userData;
    for (int row = 0; row < data.heroCount; ++row) {
        // The names are fetched again each time the book opens. The name line on a tank's page
        // uses this shortened text too.
        data.heroReadData[row].name =
            CutUtf8(screen.layer->getString(StringId::TankName0 + row), kLongestName);
    }
    for (int slot = 0; slot < std::ssize(screen.BookButtons); ++slot) {
        // The test for kNoTank must come first, as -1 is no valid row. Slots that fail are
        // switched off explicitly, so nothing remains from an earlier opening.
        const int row = TankInSlot(data, slot);
        screen.BookButtons[slot].SetOn(row != kNoTank && data.heroReadData[row].collected);
    }
}

// The scroll is in window pixels while x and y are in design units, so it is added after the
// conversion and must not be scaled again.
engine::Point ListPoint(const PlayTank& screen, float x, float y) {
    return screen.at.Top(x, y) + engine::Point{0, screen.book.bookScrollY};
}

void DrawTitleBar(PlayTank& screen, PopupTexture bar, PopupButton button, BookText title) {
    const engine::Point centre = screen.at.Top(0, 65);
    screen.layer->Draw(screen.PopupTextures[bar], centre);
    screen.PopupButtons[button].View(screen.layer);
    screen.DrawText(screen.PopupString[title], centre);
}

void DrawBanner(PlayTank& screen, int index) {
    const TankBookSection& section = kSections[index];
    const float y = section.bannerY;
    // The first banner has nothing above it to be separated from.
    if (index > 0) {
        screen.layer->Draw(screen.PopupTextures[PopupTexture::BookSeparator],
                           ListPoint(screen, 0, y - kSeparatorAboveBanner));
    }
    screen.layer->Draw(screen.PopupTextures[PopupTexture::BookBanner], ListPoint(screen, 0, y));
    screen.layer->Draw(screen.AttribIcons[section.nation], ListPoint(screen, -444, y));
    screen.DrawText(screen.PopupString[Nth(BookText::Section0, index)], ListPoint(screen, 0, y - 1));
}

void DrawSlot(PlayTank& screen, int slot) {
    HLayer& layer = *screen.layer;
    CButton& button = screen.BookButtons[slot];
    // A disabled button still shows its frame, drawn directly from its texture, so that the gaps
    // in the collection stay visible.
    if (button.enabled) {
        button.View(&layer);
    } else {
        layer.Draw(button.texture, button.pos);
    }
    const int row = TankInSlot(*screen.userData, slot);
    // An empty slot shows the bare frame. A tank not yet collected adds a faint icon without a
    // name, and a collected one gets a full icon and its name.
    if (row == kNoTank) return;
    layer.Alpha_Effect(screen.TankIcons[row], button.pos + screen.at.Offset(0, -15), 0,
                       button.enabled ? engine::kOpaque : kUncollectedOpacity);
    if (!button.enabled) return;
    layer.Draw(screen.TankNameImages[row].texture, button.pos + screen.at.Offset(0, 80 + screen.textOffsetY),
               kNameScale);
}

void DrawList(PlayTank& screen) {
    screen.DrawBackdrop(screen.PopupTextures[PopupTexture::BookBackdrop], kBackdropHeight);
    for (int index = 0; index < std::ssize(kSections); ++index) {
        DrawBanner(screen, index);
        for (int place = 0; place < kSections[index].slots; ++place) {
            DrawSlot(screen, kSections[index].firstSlot + place);
        }
    }
    // The title bar comes last, so that the list scrolls away beneath it.
    DrawTitleBar(screen, PopupTexture::BookTitleBar, PopupButton::BookClose, BookText::ListTitle);
}

// The description comes first, as it scrolls away under the panel.
void DrawPage(PlayTank& screen) {
    const Layout& at = screen.at;
    screen.DrawBackdrop(screen.PopupTextures[PopupTexture::BookPageBackdrop], kBackdropHeight);
    screen.DrawTextBelow(screen.PopupString[BookText::Description],
                         at.Top(0, kBookTextTop) + engine::Point{0, screen.book.bookTextScroll});
    screen.layer->Draw(screen.PopupTextures[PopupTexture::BookPagePanel], at.Top(0, 704));
    // InitTankBookInfoPage loads this picture, so it has to run before the page is drawn.
    screen.layer->Draw(screen.bookTankImage[0], at.Top(0, 430));
    // While a page is open, popupItem holds the tank's table row, not its slot in the list.
    const NationId nation = screen.userData->heroReadData[screen.popup.popupItem].nation;
    screen.layer->Draw(screen.AttribIcons[nation], at.Top(-508, kFirstFactY));
    for (int fact = 0; fact < Index(Fact::Count); ++fact) {
        const float y = kFirstFactY + 50.0F * fact;
        screen.DrawTextRightOf(screen.PopupString[Nth(BookText::Fact0, fact)], at.Top(-270, y));
        screen.DrawTextLeftOf(screen.PopupString[Nth(BookText::FactLabel0, fact)], at.Top(-300, y));
    }
    DrawTitleBar(screen, PopupTexture::BookPageTitleBar, PopupButton::BookBack, BookText::PageTitle);
}

}  // namespace

void PlayTank::InitTankBookPopup() {
    // The scroll limits are window pixels, hence the scaling. The lowest limit is the scroll that
    // brings the end of the list, at 2552 design units, to the lower edge of the window. Assigning
    // the whole struct also closes any open page and resets the scroll of its text.
    const float top = kBookListTop * at.scale;
    // In a window that is taller than the list, it rests at the top.
    book = {.bookScrollY = top,
            .bookScrollTarget = top,
            .bookScrollMin = std::min(at.Bottom(0, -kListHeight).y, top),
            .bookScrollMax = top};
    EnablePopupButtons(PopupButton::BookClose);
    // Both buttons are switched on for as long as the book is open; bookDetailOpen decides which
    // of them is drawn and can be tapped.
    EnablePopupButtons(PopupButton::BookBack);
    WritePopupText(BookText::ListTitle, StringId::TankBook, kTitleStyle);
    WritePopupText(BookText::PageTitle, StringId::TankDetailsTitle, kTitleStyle);
    for (int index = 0; index < std::ssize(kSections); ++index) {
        WritePopupText(Nth(BookText::Section0, index), UserData::getTextIndexNation(kSections[index].nation),
                       kSectionStyle);
    }
    FillSlots(*this);
    // Needs the scroll position set above, because it places the buttons from it.
    ResetBookList();
}

void PlayTank::ViewTankBookPopup() {
    if (book.bookDetailOpen) {
        DrawPage(*this);
    } else {
        DrawList(*this);
    }
}

// Returns true if the tap was used, to close the book, open a page or leave one. With false the
// caller may treat the touch as part of a drag.
bool PlayTank::TouchTankBookPopup(Point point, TouchPhase phase) {
    if (book.bookDetailOpen) {
        const bool back = Clicked(PopupButtons[PopupButton::BookBack], point, phase);
        // Goes back to the list rather than closing the book. The list's scroll position is left
        // alone, so the player returns to the same place.
        if (back) CloseTankBookInfoPage();
        return back;
    }
    if (Clicked(PopupButtons[PopupButton::BookClose], point, phase)) {
        DisposePopup();
        return true;
    }
    for (int slot = 0; slot < std::ssize(BookButtons); ++slot) {
        if (!Clicked(BookButtons[slot], point, phase)) continue;
        book.bookDetailOpen = true;
        // Relies on FillSlots having switched off the slots without a tank: kNoTank stored here
        // would be used as an index by the next call.
        popup.popupItem = TankInSlot(*userData, slot);
        InitTankBookInfoPage();
        return true;
    }
    return false;
}

void PlayTank::InitTankBookInfoPage() {
    const int row = popup.popupItem;
    const HeroReadData& tank = userData->heroReadData[row];
    // The array is used again for each tank, so the last picture is released before a new one is
    // loaded.
    layer->Dispose_Texture(bookTankImage);
    layer->Load_Texture(bookTankImage, FormatText("Texture/Tank/Monster/e_%s.qvi", {tank.file}));
    WritePopupText(BookText::Description, StringId::TankDescription0 + row, kDescriptionStyle);
    // The order must follow Fact, and the strings that start at StringId::NameLabel must follow it
    // too, since one index selects the value, its slot and its label.
    const std::string_view facts[Index(Fact::Count)] = {
        tank.name,
        layer->getString(UserData::getTextIndexNation(tank.nation)),
        layer->getString(StringId::TankWeight0 + row),
        layer->getString(StringId::TankMainGun0 + row),
        layer->getString(StringId::TankTopSpeed0 + row),
    };
    for (int fact = 0; fact < std::ssize(facts); ++fact) {
        WritePopupText(Nth(BookText::Fact0, fact), facts[fact], kFactStyle);
        WritePopupText(Nth(BookText::FactLabel0, fact), StringId::NameLabel + fact, kFactLabelStyle);
    }
    // The last tank's description may have been left scrolled down.
    book.bookTextScroll = 0;
}

void PlayTank::CloseTankBookInfoPage() {
    // DisposePopup calls this whenever the book closes, even from the list with no page open, so
    // the picture is released by either way out.
    layer->Dispose_Texture(bookTankImage);
    book.bookDetailOpen = false;
}

// Moves the slot buttons to the current scroll, and their touch areas with them, so it has to run
// whenever bookScrollY changes. Each keeps its x; the whole part of slot / kBookColumns gives its
// row.
void PlayTank::ResetBookList() {
    for (int slot = 0; slot < std::ssize(BookButtons); ++slot) {
        CButton& button = BookButtons[slot];
        button.ResetTouchRect({button.pos.x, ListPoint(*this, 0, kBookRowY[slot / kBookColumns]).y});
    }
}
