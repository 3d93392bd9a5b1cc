/*
 * Counts heap allocations through HeapAllocations while a scene is drawn over and over, and caps
 * them with LimitAllocations while a text image arrives. The first test loads its assets before it
 * takes the baseline, so that only the frames themselves are measured.
 */
#include <gtest/gtest.h>

#include "framework/ParticleEffect.h"
#include "heap/Heap.h"
#include "host/Util.h"
#include "support/DrawingPlatform.h"

namespace {

struct AllocationTest : testing::Test, DrawingPlatform {};

TEST_F(AllocationTest, DrawingAFrameAllocatesNothing) {
    AddPicture(files, "Particles/dot.qvi");
    files.AddPackaged(ParticleEffect::PathOf(ParticleId::Smoke),
                      "<plist><dict><key>texture</key><string>Particles/dot.qvi</string>"
                      "<key>count</key><real>300</real><key>duration</key><real>-1</real></dict></plist>");
    engine::TexturePtr picture;
    layer.Load_Texture(picture, "Particles/dot.qvi");
    ParticleEffect effect;
    effect.Init(&layer);
    effect.loadPaticle(ParticleId::Smoke, {}, ParticleEffect::kKeepCount, 1);
    ASSERT_GT(HeapAllocations(), 0U);

    const std::size_t before = HeapAllocations();
    for (int frame = 0; frame < 100; ++frame) {
        root.RemoveAllChildren();
        fade.Fade_Set();
        fade.Fade_Out();
        // The 500 pictures go onto a root that was emptied at the start of the frame, so the final
        // count of 502 sprites covers the last frame alone.
        for (int i = 0; i < 500; ++i) {
            layer.Draw(picture, {});
        }
        // Loading the effect again halfway through has to reuse what the first load set up, or the
        // count would rise here.
        if (frame == 50) {
            effect.loadPaticle(ParticleId::Smoke, {}, ParticleEffect::kKeepCount, 1);
        }
        effect.drawPaticle(ParticleId::Smoke);
        root.AdvanceParticles(1.0F / 30);
    }
    EXPECT_EQ(HeapAllocations(), before);
    EXPECT_EQ(root.sprites().size(), 502U);
}

TEST_F(AllocationTest, ATextImageTakesTheRoomOfWhatArrivedWhateverLengthTheHostClaims) {
    java.AnswerTextImages(4, 2);
    const engine::Bytes image = java.answers["getImageTextString"].bytes;
    // The host now claims two billion bytes while the image itself stays as small as before. Room
    // reserved by the claim would break the 64 MiB limit set next.
    java.Answer("getImageTextLength", 2'000'000'000);
    LimitAllocations(64 << 20);
    EXPECT_EQ(Util::GetTextImage(Util::GetImageTextLength()), image);
    LimitAllocations(0);
}

}  // namespace
