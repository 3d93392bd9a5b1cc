/*
 * Moves a fake clock and checks countdowns, elapsed seconds and the fling of a drag. The clock
 * counts in 64 bits while ticks and stamps may be cut to 32, so many cases sit near the wrap. A
 * countdown changes only inside Run, which looks at the time since its last step; it therefore
 * goes through Init, Reset and Start before the clock moves.
 */
#include <gmock/gmock.h>

#include "framework/HTimer.h"
#include "framework/HTouch.h"
#include "framework/MultiTimer.h"
#include "support/FakePlatform.h"

namespace {

// A moment at which the 32-bit tick wraps to 0.
constexpr std::int64_t kWrapMs = std::int64_t{400} << 32;

struct TimerTest : testing::Test, FakePlatform {
    void Start(float ms) {
        timers.Init(1);
        timers.Reset(0, ms);
        timers.Start(0);
    }

    bool RunAfter(std::int64_t ms) {
        clock.Advance(ms);
        return timers.Run(0);
    }

    MultiTimer timers;
};

TEST_F(TimerTest, CountsInStepsAndEndsOnceEvenAcrossTheWrap) {
    clock.nowMs = kWrapMs - 100;
    Start(250);
    std::vector<float> remaining;
    // Three calls make 99 ms, too little for a step; the fourth makes 132 and leaves 250 - 132 =
    // 118. The eighth takes another 132 and ends the timer. The limit of 20 stops the loop if it
    // never ends.
    while (!RunAfter(33) && remaining.size() < 20) {
        remaining.push_back(timers[0].remaining);
    }
    EXPECT_THAT(remaining, testing::ElementsAre(250, 250, 250, 118, 118, 118, 118));
    EXPECT_FALSE(RunAfter(1000));
}

TEST_F(TimerTest, StandsStillWhileStoppedAndShowsWhatIsLeft) {
    Start(3'723'456);
    timers.Stop(0);
    EXPECT_FALSE(RunAfter(10'000'000));
    timers.Start(0);
    EXPECT_FALSE(RunAfter(0));
    // 3,723,456 ms are 1 h, 2 min and 3.456 s. The 10,000,000 ms spent stopped take nothing off.
    EXPECT_EQ(std::tuple(timers[0].hours, timers[0].minutes, timers[0].seconds), std::tuple(1, 2, 3));
}

TEST_F(TimerTest, AClockSetBackCostsNothing) {
    constexpr int kTwelveHours = 12 * 3'600'000;
    Start(kTwelveHours);
    EXPECT_FALSE(RunAfter(-3'600'000));
    EXPECT_FALSE(RunAfter(1000));
    // The hour backwards neither adds nor removes time; only the second that follows counts.
    EXPECT_EQ(timers[0].remaining, kTwelveHours - 1000);
    EXPECT_TRUE(RunAfter(kTwelveHours));
}

TEST_F(TimerTest, AnAbsenceOfAnyLengthCountsInFull) {
    constexpr std::int64_t kDay = 24 * 3'600'000;
    // A signed 32-bit count of milliseconds overflows after about 24.8 days and an unsigned one
    // wraps after 49.7, so 30 and 60 days lie beyond one limit each.
    for (const std::int64_t days : {2, 20, 30, 60}) {
        Start(12 * 3'600'000);
        EXPECT_TRUE(RunAfter(days * kDay)) << days;
        const std::int64_t moment = clock.nowMs;
        clock.Advance(days * kDay);
        EXPECT_EQ(MultiTimer::GetLeaveSec(moment), days * 86'400) << days;
        EXPECT_EQ(MultiTimer::GetLeaveSec(clock.nowMs + 1), 0);
    }
}

TEST_F(TimerTest, MeasuresStampsAcrossTheWrapButNotFromTheFuture) {
    const std::int64_t nowAgeAndSeconds[][3] = {
        {50'000, 1999, 1},
        {50'000, 0, 0},
        {50'000, -5000, 0},
        {50'000, 3'600'000, 3600},
        {4'000'000'000, 3'000'000'000, 3'000'000},
    };
    for (const auto& [now, age, seconds] : nowAgeAndSeconds) {
        clock.nowMs = kWrapMs + now;
        // The cast wraps a stamp from before the wrap: 50,000 - 3,600,000 becomes a number just
        // below 2^32, and the age must still come out as 3600 s.
        EXPECT_EQ(MultiTimer::GetLeaveSec(static_cast<std::uint32_t>(now - age)), seconds) << age;
    }
    // Unlike MultiTimer, this one wraps for a future stamp: (2^32 - 5000) / 1000 = 4,294,962.
    EXPECT_EQ(HTimer::GetLeaveSec(HTimer::GetTickCount() + 5000), 4'294'962U);
}

TEST_F(TimerTest, TheSingleTimerCountsWholeSeconds) {
    HTimer timer;
    timer.Reset(2);
    timer.Start();
    clock.Advance(750);
    EXPECT_FALSE(timer.Run());
    EXPECT_EQ(timer.hundredths, 75);
    clock.Advance(1300);
    EXPECT_TRUE(timer.Run());
    EXPECT_FALSE(timer.Run());
}

TEST_F(TimerTest, ADragToTheLeftFlingsAndComesToRest) {
    HTouch touch;
    for (int move = 0; move <= 20; ++move) {
        touch.MoveSet({static_cast<float>(-10 * move), 0});
    }
    touch.EndSet({});
    EXPECT_FLOAT_EQ(touch.speed, -21);
    int frames = 0;
    // Each call moves the object by one frame and returns false at rest, so a speed that never
    // faded would hang the test.
    while (touch.MoveObject()) {
        ++frames;
    }
    EXPECT_EQ(frames, 7);
}

}  // namespace
