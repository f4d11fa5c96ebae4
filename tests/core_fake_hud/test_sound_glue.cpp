// The sound glue against a recording sound bridge: effect volumes and pans by
// place, zoom and depth, the crowd's threshold, a vehicle sound's fade-in,
// rain, and the two nearest rides' music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/base/screen_mode.h"
#include "core/base/sound_glue.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/world/entity_pool.h"
#include "recording_sound_bridge.h"
#include "tests/core/map_fixture.h"

namespace {

// Hundredths of a decibel from the amplitude the bridge was handed.
int VolumeOf(float amplitude)
{
    return static_cast<int>(std::lround(2000.0 * std::log10(static_cast<double>(amplitude))));
}

constexpr int32_t kLandZ = 14 * 8;

class SoundGlueTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        EntityPoolReset();
        m_savedBits = g_ConfigRecord.soundBits;
        g_ConfigRecord.soundBits = kSoundMusic | kSoundEffects;
        g_bScreenMode = kScreenModePark;
        g_bSoundMuted = 0;
        g_bGamePaused = 0;
        g_uPlayTicks16 = 100;
        g_RecordingSound = RecordingSound();
        AudioReset();
        SetView(0, 0);
        g_RecordingSound.Clear();
    }
    void TearDown() override
    {
        AudioStopAll();
        g_ConfigRecord.soundBits = m_savedBits;
        EntityPoolReset();
        MapTest::TearDown();
    }
    // A 640 x 480 view whose centre shows the map point (1000, 1000) on the land.
    void SetView(int zoom, int fine)
    {
        ViewportView view = {};
        view.target = {nullptr, -320, 1000 - kLandZ - 240, 640, 480, 0, static_cast<uint8_t>(zoom)};
        AudioSetView(&view, zoom, fine);
    }
    Entity* Guest(int32_t sx, int32_t sy, uint8_t state)
    {
        Entity* e = EntityCreate(0);
        if (e == nullptr)
            return nullptr;
        e->type = static_cast<uint8_t>(EntityType::Person);
        e->personType = 0;
        EntityMoveToList(e, EntityList::Persons);
        e->person.state = state;
        e->screenLeft = static_cast<int16_t>(sx - 4);
        e->screenRight = static_cast<int16_t>(sx + 4);
        e->screenTop = static_cast<int16_t>(sy - 10);
        e->screenBottom = static_cast<int16_t>(sy);
        return e;
    }
    // A one-car train in the middle of the view, its running sound 1 at full volume.
    static Entity* RunningCar()
    {
        Entity* car = EntityCreate(0);
        if (car == nullptr)
            return nullptr;
        car->type = static_cast<uint8_t>(EntityType::Vehicle);
        EntityMoveToList(car, EntityList::TrainHeads);
        car->x = 1000;
        car->y = 1000;
        car->z = kLandZ + 16;
        car->screenLeft = -10;
        car->screenRight = 10;
        car->screenTop = 870;
        car->screenBottom = 890;
        car->vehicle.nextCar = kEntityIndexNull;
        car->vehicle.runningSoundId = 1;
        car->vehicle.runningSoundVolume = 255;
        car->vehicle.screamSoundId = kSoundNone;
        return car;
    }
    uint8_t m_savedBits = 0;
};

} // namespace

TEST_F(SoundGlueTest, EffectVolumeAndPanByPlaceZoomAndDepth)
{
    struct Case {
        int sound;
        int32_t x, y, z;
        int zoom;
        bool plays;
        int volume;   // hundredths of a decibel
        float pan;
    };
    const Case cases[] = {
        {0, 1000, 1000, kLandZ, 0, true, 0, 0.0f},        // the view's centre
        {0, 1160, 840, kLandZ, 0, true, 0, -1.0f},        // its left edge
        {0, 1161, 840, kLandZ, 0, false, 0, 0.0f},        // one unit further left
        {0, 1000, 1000, kLandZ, 2, true, -1200, 0.0f},    // two zoom steps out
        {13, 1000, 1000, kLandZ, 0, true, -400, 0.0f},    // a quieter sound
        {0, 1000, 1000, 0, 0, true, -511, 0.0f},          // underground, closest zoom
        {0, 1000, 1000, 0, 1, false, 0, 0.0f},            // underground one step out: silent
    };
    for (const Case& c : cases) {
        SetView(c.zoom, 0);
        g_RecordingSound.Clear();
        AudioPlayEffectAt(c.sound, c.x, c.y, c.z);
        const auto shots = g_RecordingSound.Of("OneShot");
        ASSERT_EQ(shots.size(), c.plays ? 1u : 0u) << c.x << "," << c.y << "," << c.z << " zoom " << c.zoom;
        if (!c.plays)
            continue;
        EXPECT_EQ(shots[0].id, c.sound);
        EXPECT_NEAR(VolumeOf(shots[0].volume), c.volume, 1) << c.x << "," << c.y << "," << c.z;
        EXPECT_FLOAT_EQ(shots[0].pan, c.pan);
    }
    EXPECT_EQ(g_RecordingSound.debugValues[4], 1);   // the raw zoom step of the last view
}

TEST_F(SoundGlueTest, NothingOfTheParkIsHeardWhenMutedOrInTheTitlePark)
{
    g_bSoundMuted = 1;
    AudioPlayEffectAt(0, 1000, 1000, kLandZ);
    AudioPlayEffectCentred(5);
    g_bSoundMuted = 0;
    g_bScreenMode = kScreenModeTitle;
    AudioPlayEffectAt(0, 1000, 1000, kLandZ);
    g_bScreenMode = kScreenModePark;
    g_ConfigRecord.soundBits = kSoundMusic;
    AudioPlayEffectAt(0, 1000, 1000, kLandZ);
    EXPECT_TRUE(g_RecordingSound.Of("OneShot").empty());
    g_ConfigRecord.soundBits = kSoundEffects;
    AudioPlayEffectCentred(5);
    const auto shots = g_RecordingSound.Of("OneShot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(shots[0].pan, 0.0f);
}

TEST_F(SoundGlueTest, CrowdStartsAboveElevenGuestPoints)
{
    struct Case {
        int guests;
        uint8_t state;
        bool crowd;
    };
    const Case cases[] = {
        {6, 0, true},     // a count of 12
        {5, 0, false},    // 10
        {11, 6, false},   // 11 guests leaving a ride count one each
        {130, 0, true},   // 260: as loud as a crowd gets
    };
    for (const Case& c : cases) {
        EntityPoolReset();
        AudioStopAll();
        g_RecordingSound.Clear();
        for (int i = 0; i < c.guests; i++)
            ASSERT_NE(Guest(4 * i - 300, 888, c.state), nullptr);
        AudioUpdateCrowd();
        const auto music = g_RecordingSound.Of("PlayMusic");
        ASSERT_EQ(music.size(), c.crowd ? 1u : 0u) << c.guests;
        if (c.crowd) {
            EXPECT_EQ(music[0].id, kMusicTrackCrowd);
            EXPECT_EQ(music[0].value & 1, 1);   // looping
            // h = 120 - min(count / 2, 120), volume = -((120^4 - (120^4 - h^4)) >> 16) - 150
            const long long h = 120 - std::min(c.guests * (c.state == 6 ? 1 : 2) / 2, 120);
            EXPECT_NEAR(VolumeOf(music[0].volume), -static_cast<int>((h * h * h * h) >> 16) - 150, 1) << c.guests;
        }
    }
}

// Where no one hears the sound (a run without a window, no device) the crowd
// is not counted: a crowd that would play does not start, and one playing stops.
TEST_F(SoundGlueTest, AnUnheardCrowdIsQuiet)
{
    for (int i = 0; i < 130; i++)
        ASSERT_NE(Guest(4 * i - 300, 888, 0), nullptr);
    g_RecordingSound.heard = false;
    AudioUpdateCrowd();
    EXPECT_TRUE(g_RecordingSound.Of("PlayMusic").empty());
    g_RecordingSound.heard = true;
    AudioUpdateCrowd();
    const auto music = g_RecordingSound.Of("PlayMusic");
    ASSERT_EQ(music.size(), 1u);
    g_RecordingSound.heard = false;
    g_RecordingSound.Clear();
    AudioUpdateCrowd();
    const auto stops = g_RecordingSound.Of("StopMusic");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(g_RecordingSound.calls.size(), 1u);
    g_RecordingSound.heard = true;
}

TEST_F(SoundGlueTest, NewVehicleSoundFadesInOverTwelveTicks)
{
    Entity* car = RunningCar();
    ASSERT_NE(car, nullptr);
    std::vector<int> volumes;
    for (int tick = 0; tick < 16; tick++) {
        g_RecordingSound.Clear();
        AudioUpdateVehicleSounds();
        for (const SoundCall& call : g_RecordingSound.calls)
            if (call.op == "PlayMonitored" || call.op == "SetMonitoredVolume")
                volumes.push_back(VolumeOf(call.volume));
    }
    // Started at fade 48, then one step of 4 each tick: 12 changes to full.
    ASSERT_EQ(volumes.size(), 13u);
    EXPECT_NEAR(volumes.front(), 255 * (255 - 48) / 8 - 8191, 1);
    EXPECT_NEAR(volumes.back(), 255 * 255 / 8 - 8191, 1);
    const auto started = g_RecordingSound.calls;
    EXPECT_TRUE(started.empty());   // nothing changes once faded in
}

TEST_F(SoundGlueTest, TheCarTypesFlagDoublesTheSpeedTermOfTheFrequency)
{
    std::vector<uint8_t> object(sizeof(RideObjectData), 0);
    const int slot = ObjectSlotBase(kObjectTypeRide) + 4;
    g_apObjectData[slot] = object.data();
    g_aObjectSlots[slot].length = static_cast<uint32_t>(object.size());
    struct Case {
        uint8_t carTypeFlags;
        int32_t velocity;
        int frequency;
    };
    // pitch 10 x 16 + ((|velocity| << f) >> 5) x 5512 >> 14, plus 11,025
    const Case cases[] = {
        {0, 0x40000, 160 + ((0x40000 >> 5) * 5512 >> 14) + 11025},
        {1, 0x40000, 160 + ((0x80000 >> 5) * 5512 >> 14) + 11025},
        {1, -0x40000, 160 + ((0x80000 >> 5) * 5512 >> 14) + 11025},
        {0x02, 0x40000, 160 + ((0x40000 >> 5) * 5512 >> 14) + 11025},
    };
    for (const Case& c : cases) {
        AudioStopAll();
        EntityPoolReset();
        reinterpret_cast<RideObjectData*>(object.data())->carTypeFlags = c.carTypeFlags;
        Entity* car = RunningCar();
        ASSERT_NE(car, nullptr);
        car->vehicle.rideObjectSlot = 4;
        car->vehicle.soundPitch = 10;
        car->vehicle.velocity = c.velocity;
        g_RecordingSound.Clear();
        AudioUpdateVehicleSounds();
        const std::vector<SoundCall> set = g_RecordingSound.Of("SetMonitoredFrequency");
        ASSERT_EQ(set.size(), 1u) << int(c.carTypeFlags);
        EXPECT_EQ(set[0].value, c.frequency) << "flags " << int(c.carTypeFlags) << " velocity " << c.velocity;
    }
    g_apObjectData[slot] = nullptr;
    g_aObjectSlots[slot].length = 0;
}

TEST_F(SoundGlueTest, RainFadesInAndOut)
{
    g_ParkState.park.weather.rainLevel = 1;
    AudioUpdateWeather();
    auto plays = g_RecordingSound.Of("PlayMonitored");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].id, kSoundRain);
    EXPECT_NEAR(VolumeOf(plays[0].volume), -4000, 1);
    for (int i = 0; i < 40; i++)
        AudioUpdateWeather();
    const auto volumes = g_RecordingSound.Of("SetMonitoredVolume");
    ASSERT_FALSE(volumes.empty());
    EXPECT_NEAR(VolumeOf(volumes.back().volume), -1400, 1);
    g_ParkState.park.weather.rainLevel = 0;
    g_RecordingSound.Clear();
    for (int i = 0; i < 40; i++)
        AudioUpdateWeather();
    EXPECT_EQ(g_RecordingSound.Of("StopMonitored").size(), 1u);
}

// The thunder draws on random words of its own: the sounds hang on the
// options and on state no park file keeps, and the park runs the same with
// sound effects on or off, and after a load in the middle of a storm.
TEST_F(SoundGlueTest, ThunderLeavesTheParksRandomSequenceAlone)
{
    g_ParkState.park.weather.rainLevel = 2;
    g_aRandomState[0] = 0x1234;
    g_aRandomState[1] = 0x5678;
    for (int i = 0; i < 4000; i++)
        AudioUpdateWeather();
    int thunder = 0;
    for (const auto& play : g_RecordingSound.Of("PlayMonitored"))
        thunder += play.id == kSoundThunderA || play.id == kSoundThunderB;
    EXPECT_GT(thunder, 0);
    EXPECT_EQ(g_aRandomState[0], 0x1234u);
    EXPECT_EQ(g_aRandomState[1], 0x5678u);
}

TEST_F(SoundGlueTest, OnlyTheTwoNearestRidesPlayAndNeverTheSameTrack)
{
    struct Ride {
        int index;
        int32_t x, y;
        uint8_t track;
        uint32_t position;
    };
    Ride rides[] = {
        {1, 1000, 1000, 20, 0},   // at the centre
        {2, 1040, 960, 21, 0},    // near
        {3, 1200, 800, 22, 0},    // farther right
        {4, 1000, 1000, 20, 0},   // the first one's track again
    };
    AudioRideMusicBegin();
    for (Ride& r : rides)
        AudioRideMusicUpdate(r.x, r.y, kLandZ, 22050, r.index, &r.track, &r.position);
    AudioRideMusicBegin();
    for (Ride& r : rides)
        AudioRideMusicUpdate(r.x, r.y, kLandZ, 22050, r.index, &r.track, &r.position);
    AudioRideMusicMix();
    const auto music = g_RecordingSound.Of("PlayMusic");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_NE(music[0].id, music[1].id);
    EXPECT_TRUE((music[0].id == 20 && music[1].id == 21) || (music[0].id == 21 && music[1].id == 20));
    EXPECT_FLOAT_EQ(music[0].volume, 0.0f);   // streams start silent and fade in
}

TEST_F(SoundGlueTest, TitleMusicTakesTurnsAndStopsOutsideTheTitlePark)
{
    g_bScreenMode = kScreenModeTitle;
    const uint8_t before = g_ConfigRecord.soundBits & kSoundTitleMusicNext;
    AudioUpdateTitleMusic();
    auto music = g_RecordingSound.Of("PlayMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].id, before != 0 ? kMusicTrackTitleA : kMusicTrackTitleB);
    EXPECT_NE(g_ConfigRecord.soundBits & kSoundTitleMusicNext, before);
    AudioUpdateTitleMusic();   // still playing: nothing new
    EXPECT_EQ(g_RecordingSound.Of("PlayMusic").size(), 1u);
    g_bScreenMode = kScreenModePark;
    AudioUpdateTitleMusic();
    EXPECT_EQ(g_RecordingSound.Of("StopMusic").size(), 1u);
}
