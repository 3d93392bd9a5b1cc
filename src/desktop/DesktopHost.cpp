/*
 * Answers the game's static Java calls from a table of methods, and shows at most one card over
 * the game. CallStatic finds the method and runs its small body, which may set or read state on
 * the host, ask the services or open a card. The shell drives the rest: Tick advances the services
 * and the video's count, and touches and the back key are offered here first. CloseCard settles
 * the outcome of a video, so a card has to be closed through it and not by resetting the member.
 */
#include "desktop/DesktopHost.h"

#include <algorithm>
#include <type_traits>

#include "host/HostCall.h"

namespace desktop {
namespace {

constexpr int kVideoSeconds = 3;

// A call's argument, read as the method's signature declares it.
struct Argument {
    const engine::JavaArgument& value;

    template <typename T>
    T As() const {
        // A value of another type reads as an empty T, 0 for a number and no text for a string, so
        // a mismatch does not throw.
        const T* held = std::get_if<T>(&value);
        return held != nullptr ? *held : T{};
    }
    int Int() const { return As<std::int32_t>(); }
};

std::uint8_t ByteAt(engine::ByteView bytes, int index) {
    return index >= 0 && index < std::ssize(bytes) ? bytes[index] : 0;
}

engine::JavaResult ResultOf(engine::Bytes bytes) {
    return {.bytes = std::move(bytes)};
}

// Bools, sizes and status enums all become the one 32-bit number. Bytes go to the overload above,
// since a plain function wins over an equally good template.
engine::JavaResult ResultOf(auto number) {
    return {.number = static_cast<std::int32_t>(number)};
}

}  // namespace

// Pairs a name and signature with a plain function pointer. The constructor takes the body only
// for its type, and Call makes a new Body whenever it runs. So a body must be a lambda without
// captures, and reaches its state through the host.
struct DesktopHost::Method {
    // The body takes the host and the argument, and answers nothing, a number or bytes.
    template <typename Body>
    constexpr Method(std::string_view methodName, std::string_view methodSignature, Body /*body*/)
        : name(methodName), signature(methodSignature), call(&Call<Body>) {}

    template <typename Body>
    static engine::JavaResult Call(DesktopHost& host, Argument argument) {
        // ResultOf cannot take a void expression, so bodies that return nothing are told apart at
        // compile time.
        if constexpr (std::is_void_v<decltype(Body{}(host, argument))>) {
            Body{}(host, argument);
            return {};
        } else {
            return ResultOf(Body{}(host, argument));
        }
    }

    std::string_view name;
    std::string_view signature;
    engine::JavaResult (*call)(DesktopHost&, Argument);
};

// Banners, interstitials, analytics, push timers and matches are not listed: like any method that a host
// lacks, they do nothing and answer 0.
std::span<const DesktopHost::Method> DesktopHost::Methods() {
    using Host = DesktopHost&;
    // clang-format off
    static constexpr Method kMethods[] = {
        {"setStringSize", "(I)V", [](Host h, Argument a) { h.style.size = a.Int(); }},
        {"setStringAlignment", "(I)V", [](Host h, Argument a) { h.style.alignment = TextAlign{a.Int()}; }},
        {"setStringWidth", "(I)V", [](Host h, Argument a) { h.style.width = a.Int(); }},
        {"setStringColor", "(I)V", [](Host h, Argument a) { h.style.color = a.Int(); }},
        {"setStringLineGap", "(I)V", [](Host h, Argument a) { h.style.lineGap = a.Int(); }},
        {"setStringImage", "(Ljava/lang/String;)V",
         [](Host h, Argument a) { h.RenderText(a.As<std::string_view>()); }},
        {"getImageTextLength", "()I", [](Host h, Argument) { return h.image.file.size(); }},
        {"getImageTextString", "()[B", [](Host h, Argument) { return h.image.file; }},
        {"getImageTextData", "(I)C", [](Host h, Argument a) { return ByteAt(h.image.file, a.Int()); }},
        {"getImageTextWidth", "()I", [](Host h, Argument) { return h.image.width; }},
        {"getImageTextHeight", "()I", [](Host h, Argument) { return h.image.height; }},

        {"gameServicesSignIn", "()V", [](Host h, Argument) { h.services.SignIn(); }},
        {"signOut", "()V", [](Host h, Argument) { h.services.SignOut(); }},
        {"isSignedIn", "()Z", [](Host h, Argument) { return h.services.IsSignedIn(); }},
        {"submitScore1", "(I)V", [](Host h, Argument a) { h.services.SubmitScore(0, a.Int()); }},
        {"submitScore2", "(I)V", [](Host h, Argument a) { h.services.SubmitScore(1, a.Int()); }},
        {"submitScore3", "(I)V", [](Host h, Argument a) { h.services.SubmitScore(2, a.Int()); }},
        {"showLeaderboard1", "()V", [](Host h, Argument) { h.ShowLeaderboard(0); }},
        {"showLeaderboard2", "()V", [](Host h, Argument) { h.ShowLeaderboard(1); }},
        {"showLeaderboard3", "()V", [](Host h, Argument) { h.ShowLeaderboard(2); }},
        {"showAchievement", "()V", [](Host h, Argument) { h.ShowAchievements(); }},
        {"incrementAchievement", "(I)Z",
         [](Host h, Argument a) { return h.services.IncrementAchievement(a.Int()); }},

        {"setDataLength", "(I)V", [](Host h, Argument a) { h.services.BeginUpload(a.Int()); }},
        {"saveCloudData", "(C)V", [](Host h, Argument a) { h.services.UploadByte(a.As<char16_t>()); }},
        {"getStateSave", "()I", [](Host h, Argument) { return h.services.UploadStatus(); }},
        {"cloudLoadData", "()V", [](Host h, Argument) { h.services.BeginDownload(); }},
        {"getLoadDataLength", "()I", [](Host h, Argument) { return h.services.DownloadLength(); }},
        {"getCloudLoadData", "(I)C", [](Host h, Argument a) { return ByteAt(h.services.Download(), a.Int()); }},

        {"getAdVideoStatus", "()I", [](Host, Argument) { return AdVideoStatus::Ready; }},
        {"onVideoPlay", "()V", [](Host h, Argument) { h.PlayVideo(); }},
        {"getViewVideoStatus", "()I", [](Host h, Argument) { return h.videoOutcome; }},
        {"initAdVideoStatus", "()V", [](Host h, Argument) { h.videoOutcome = VideoViewStatus::Showing; }},

        {"gotoEmail", "()V", [](Host h, Argument) { h.ShowLink(Link::Email); }},
        {"gotoFacebook", "()V", [](Host h, Argument) { h.ShowLink(Link::SocialPage); }},
        {"gotoReview", "()V", [](Host h, Argument) { h.ShowLink(Link::Review); }},
    };
    // clang-format on
    return kMethods;
}

// Files, clock and rasteriser are kept by reference and must outlive the host.
DesktopHost::DesktopHost(engine::Files& gameFiles, const engine::Clock& wallClock,
                         TextRasteriser& textRasteriser, Settings chosen)
    : files(gameFiles), clock(wallClock), rasteriser(textRasteriser), settings(chosen), services(gameFiles) {}

engine::JavaResult DesktopHost::CallStatic(std::string_view className, std::string_view method,
                                           std::string_view signature, const engine::JavaArgument& argument) {
    const auto methods = Methods();
    const auto found = std::ranges::find(methods, method, &Method::name);
    if (className != kHostClass || found == methods.end() || found->signature != signature) return {};
    return found->call(*this, {argument});
}

void DesktopHost::Tick() {
    services.Tick();
    if (videoStartMs) RunVideo();
}

// A touch stays with whoever saw it begin, so the game never gets half of one when a card comes or goes.
bool DesktopHost::TakeTouch(engine::TouchEvent event, engine::Point point) {
    const bool onButton = card && card->ButtonContains(point);
    if (event == engine::TouchEvent::Began) {
        touchOwner = onButton ? TouchOwner::CardButton : card ? TouchOwner::Card : TouchOwner::Game;
    }
    // Worked out before the lines below close the card and clear the owner, which would change the
    // answer. An event that nobody owns, having no beginning, is taken just while a card shows.
    const bool taken = touchOwner == TouchOwner::Nobody ? ShowsCard() : touchOwner != TouchOwner::Game;
    // A press has to begin and end on the button. A touch that began on the game and lifts over a
    // button still goes to the game, and the card stays.
    if (event == engine::TouchEvent::Ended && touchOwner == TouchOwner::CardButton && onButton) CloseCard();
    if (event == engine::TouchEvent::Ended || event == engine::TouchEvent::Cancelled)
        touchOwner = TouchOwner::Nobody;
    return taken;
}

bool DesktopHost::TakeBackKey() {
    if (!card) return false;
    CloseCard();
    return true;
}

void DesktopHost::ShowFailedSave(std::string_view path) {
    ShowCard(FailedSaveCard(settings.language, path));
}

void DesktopHost::ShowSetAsideProgress(std::string_view path) {
    ShowCard(SetAsideCard(settings.language, path));
}

std::vector<engine::Sprite> DesktopHost::CardSprites(engine::Display& display) {
    if (!card) return {};
    return card->Sprites(display, touchOwner == TouchOwner::CardButton);
}

// Uses the style that the setters left, which stays in force for later texts. The image is kept
// until the next call, so that the getters can read its size and bytes.
void DesktopHost::RenderText(std::string_view text) {
    const TextLayout layout = rasteriser.Arrange(text, style);
    // Replaced before the test for lines, or a text without lines would leave the bytes of the
    // last one behind.
    image = {.file = {}, .width = layout.width, .height = layout.height};
    if (layout.lines.empty()) return;
    image.file =
        settings.paintTexts ? rasteriser.Paint(layout).EncodeBmp() : BmpHeader(layout.width, layout.height);
}

void DesktopHost::ShowCard(const CardContent& content) {
    // This replaces a card that is already up; the new one is painted when its sprites are first
    // asked for.
    card.emplace(content, rasteriser, settings.windowSize);
}

void DesktopHost::CloseCard() {
    // Comes before the resets, as it needs the start time. With 2 seconds left the outcome is
    // Closed, with 0 it is Watched; with no video running it stays as it was.
    if (videoStartMs)
        videoOutcome = videoSecondsLeft > 0 ? VideoViewStatus::Closed : VideoViewStatus::Watched;
    videoStartMs.reset();
    card.reset();
}

void DesktopHost::ShowLeaderboard(int board) {
    ShowCard(LeaderboardCard(settings.language, services.Records().bestScores.at(board)));
}

void DesktopHost::ShowAchievements() {
    ShowCard(AchievementsCard(settings.language, services.Records(), files));
}

void DesktopHost::ShowLink(Link link) {
    ShowCard(LinkCard(settings.language, link));
}

void DesktopHost::PlayVideo() {
    videoOutcome = VideoViewStatus::Showing;
    videoStartMs = clock.NowMs();
    // Matches the card shown next, so RunVideo leaves that one alone until a second has passed.
    videoSecondsLeft = kVideoSeconds;
    ShowCard(VideoCard(settings.language, videoSecondsLeft));
}

void DesktopHost::RunVideo() {
    // A clock that is set back starts the count again, and no more than that.
    const std::int64_t now = clock.NowMs();
    videoStartMs = std::min(*videoStartMs, now);
    // Whole seconds count: from a start at 10000, a clock of 11500 gives 3 - 1 = 2, and 13000
    // gives 0. A jump ahead stops at 0 while still in 64 bits, so the cast gets a value from 0 to
    // 3.
    const auto left =
        static_cast<int>(std::max<std::int64_t>(kVideoSeconds - (now - *videoStartMs) / 1000, 0));
    // Frames within the same second end here; otherwise the card would be laid out and painted
    // anew for each of them.
    if (left == videoSecondsLeft) return;

    // Stored before CloseCard, which reads it to tell Watched from Closed.
    videoSecondsLeft = left;
    if (left > 0) {
        ShowCard(VideoCard(settings.language, left));
    } else {
        CloseCard();
    }
}

}  // namespace desktop
