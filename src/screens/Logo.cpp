/*
 * Shows the title screen for a fixed number of frames and then names Opening as the next screen.
 * Init loads the pictures and starts the sign-in without waiting for it; Update counts the frames.
 * The order in Load_Content must match Picture, by which Draw picks its textures.
 */
#include "screens/Logo.h"

#include "data/UserData.h"
#include "framework/StringId.h"
#include "framework/Utf8.h"
#include "host/Gamecenter.h"

namespace {

// In load order.
enum class Picture { Emblem, AgeRating, Title, Subtitle };

// Update counts 35 calls and switches on the 36th.
constexpr int kFramesShown = 35;
// Ten letters of three bytes each make 30 bytes, so CutUtf8 keeps nine of them, 27 bytes.
constexpr std::size_t kCaptionBytes = 29;

struct Caption {
    StringId text;
    TextImageStyle style;
};

constexpr Caption kTitle{StringId::GameTitle, {64, TextAlign::Centre, 360, 0xFFFFFFFF}};
constexpr Caption kSubtitle{StringId::GameSubtitle, {40, TextAlign::Centre, 360, 0xFF4F87FE}};

}  // namespace

void Logo::Init(HLayer* drawOn, SoundEngine*, FadeEffect*) {
    layer = drawOn;
    nextScreen = ScreenId::Logo;
    frameCount = 0;
    Load_Content();
    Gamecenter::SignIn();
}

void Logo::Load_Content() {
    layer->Load_Texture(textures, "Texture/Logo/title_logo1.qvi");
    layer->Load_Texture(textures, "Texture/Logo/all.qvi");
    for (const Caption& caption : {kTitle, kSubtitle}) {
        const std::string_view text = CutUtf8(layer->getString(caption.text), kCaptionBytes);
        const engine::Bytes image = getImageTextData(text, caption.style);
        // The host answers for the text last sent, so this must come before the next caption is
        // rendered.
        layer->ConvertTexture(textures, image, Util::GetImageTextLength());
    }
}

engine::Bytes Logo::getImageTextData(std::string_view text, const TextImageStyle& style) {
    return RenderTextImage(text, style, LineGap::Keep);
}

ScreenId Logo::Update() {
    if (frameCount == kFramesShown) {
        nextScreen = ScreenId::Opening;
    } else {
        ++frameCount;
    }
    return nextScreen;
}

void Logo::Draw() {
    const Layout layout = layer->layout();
    layer->Draw(textures[Picture::Emblem], layout.Centre(0, -120));
    layer->Draw(textures[Picture::Title], layout.Centre(0, 24));
    layer->Draw(textures[Picture::Subtitle], layout.Centre(0, 128));
    // The rating is loaded for all languages, which keeps the later indices the same, but drawn
    // only for Korean.
    if (userData->language == LanguageCode::Korean) {
        layer->Draw(textures[Picture::AgeRating], layout.TopLeft(60, 70));
    }
}

void Logo::Dispose() {
    textures.Clear();
}
