/*
 * Checks how audio sources and the Audio system play, mute, stop and trace sounds, first without a
 * device and then on the SDL mixer with its dummy driver. AudioWorld joins a world, its Audio and
 * a list of traced "sound_played" events. Without a device, voices run out on a clock moved by
 * world steps, so tests control time through frames(). Device tests set the SDL driver variable
 * before the Audio is built, since the driver is chosen when the device opens. The background
 * tests swap the silent Audio for one that opens its device while the world is already running.
 */
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_types.h"
#include "platform/engine/world.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace qv;
using qv::test::LogCapture;
using qv::test::TempDir;
using nlohmann::json;

namespace {

/// Sets an environment variable for as long as it lives.
struct ScopedEnv {
    std::string name;
    // Empty when the variable was not set at all, which is different from being set to an empty
    // string.
    std::optional<std::string> old;
    ScopedEnv(const char* n, const char* value) : name(n) {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* o = std::getenv(n)) old = o;
        ::setenv(n, value, 1);
    }
    // Scopes on the same name may nest: they are destroyed in reverse order, so the inner one puts
    // back the outer one's value before the outer restores the original.
    ~ScopedEnv() {
        if (old) ::setenv(name.c_str(), old->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

/// A world with the test clips, the audio types and a record of "sound_played".
struct AudioWorld {
    World world;
    // Declared after world so that it is destroyed first, while the world it refers to still
    // exists.
    std::unique_ptr<Audio> audio;
    std::vector<json> played;
    explicit AudioWorld(bool device = false) {
        world.content().addFolder(QV_TEST_DATA "/audio");
        registerAudioTypes(world.registry());
        // The listener keeps `this`, so an AudioWorld must stay where it was built.
        world.trace().listener = [this](const json& e) {
            if (e["event"] == "sound_played") played.push_back(e);
        };
        audio = std::make_unique<Audio>(world, device);
    }
    // Steps the world once, so the new component has been through a frame before a test plays on
    // it. Sounds already playing move on by that 1/60 s too.
    AudioSource& source(const std::string& name) {
        auto& s = world.createObject(name).addComponent<AudioSource>();
        frames(1);
        return s;
    }
    void frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
};

} // namespace

TEST(AudioSilent, OneShotsOverlapAreTracedAndPlayForTheirClipsLength) {
    AudioWorld t;
    ASSERT_FALSE(t.audio->hasDevice());
    // The Audio makes itself known to the world when built, which is how sources can find it.
    EXPECT_EQ(t.world.system<Audio>(), t.audio.get());
    EXPECT_NEAR(t.audio->clipSeconds("sounds/beep"), 0.25, 0.01);
    EXPECT_NEAR(t.audio->clipSeconds("sounds/blip"), 0.30, 0.01);
    AudioSource& s = t.source("Button");
    s.playOneShot("sounds/beep");
    t.frames(6);  // 0.1 s later the second one starts over the first
    s.playOneShot("sounds/blip");
    ASSERT_EQ(t.played.size(), 2u);
    EXPECT_EQ(t.played[0]["clip"], "sounds/beep");
    EXPECT_EQ(t.played[0]["source"], "Button");
    EXPECT_EQ(t.played[1]["clip"], "sounds/blip");
    EXPECT_EQ(t.audio->playingCount(), 2);
    t.frames(12);  // 0.3 s: the beep has ended, the blip has not
    EXPECT_EQ(t.audio->playingCount(), 1);
    EXPECT_TRUE(s.isPlaying());
    t.world.setTimeScale(0);  // sound runs on real time, not game time
    // Another 0.2 s brings the blip to 0.4 s, past its 0.30 s length, although game time stands
    // still.
    t.frames(12);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(t.audio->playingCount(), 0);
}

TEST(AudioSilent, AMutedSourcePlaysNothingAndTracesNothing) {
    AudioWorld t;
    AudioSource& s = t.source("Quiet");
    s.clip = "sounds/beep";
    s.setMute(true);
    EXPECT_TRUE(s.mute());
    // Both ways of playing are refused while muted: no voice is made, so there is nothing to bring
    // back later. Looping music, tested below, behaves differently and keeps a silent voice.
    s.playOneShot("sounds/beep");
    s.play();
    EXPECT_TRUE(t.played.empty());
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(t.audio->playingCount(), 0);
    s.setMute(false);
    EXPECT_TRUE(t.played.empty()) << "unmuting does not replay what was refused";
    s.play();
    EXPECT_EQ(t.played.size(), 1u);
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSilent, MusicLoopsMuteSilencesItAndUnmuteBringsItBack) {
    AudioWorld t;
    AudioSource& m = t.source("Music");
    m.clip = "music/loop";
    m.loop = true;
    m.volume = 0.8f;
    m.play();
    ASSERT_EQ(t.played.size(), 1u);
    // The clip would have ended ten times over by now if it did not loop.
    t.frames(300);  // five seconds of a half-second clip
    EXPECT_TRUE(m.isPlaying());
    // A voice id of 0 means that no music is playing.
    VoiceId music = t.audio->music();
    ASSERT_NE(music, 0u);
    m.setMute(true);
    EXPECT_TRUE(m.isPlaying()) << "muted music keeps its place";
    // Muting sets the voice's volume to 0 but leaves the source's own volume at 0.8, which is what
    // unmuting puts back.
    EXPECT_FLOAT_EQ(t.audio->volume(music), 0);
    m.setMute(false);
    EXPECT_FLOAT_EQ(t.audio->volume(music), 0.8f);
    EXPECT_EQ(t.played.size(), 1u) << "it was heard already";
    m.stop();
    EXPECT_FALSE(m.isPlaying());
    EXPECT_EQ(t.audio->music(), 0u);
}

TEST(AudioSilent, ANewerMusicSourceReplacesTheOlder) {
    AudioWorld t;
    AudioSource& a = t.source("A");
    AudioSource& b = t.source("B");
    for (AudioSource* s : {&a, &b}) { s->clip = "music/loop"; s->loop = true; }
    a.play();
    b.play();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    // There is one music voice at a time and b now holds it. a's stop may only end a voice that a
    // itself still owns.
    a.stop();  // must not stop b's music
    EXPECT_TRUE(b.isPlaying());
}

TEST(AudioSilent, MusicStartedWhileMutedIsTracedWhenUnmuted) {
    AudioWorld t;
    // This template's source starts by itself and muted: after one step it is playing at volume 0
    // with nothing traced.
    Object* speaker = t.world.instantiate("Prefabs/Speaker", nullptr);
    ASSERT_NE(speaker, nullptr);
    auto* s = speaker->getComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip, "music/loop");
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    t.frames(1);  // playOnStart
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(t.played.empty());
    EXPECT_FLOAT_EQ(t.audio->volume(t.audio->music()), 0);
    s->setMute(false);
    // The trace records what can be heard, so the event comes with the unmuting and not with the
    // start.
    ASSERT_EQ(t.played.size(), 1u);
    EXPECT_EQ(t.played[0]["source"], "Speaker");
    EXPECT_FLOAT_EQ(t.audio->volume(t.audio->music()), 0.5f);
    PointerEvents::fire(speaker->find("Button")->events.click);  // the bound "play" handler
    ASSERT_EQ(t.played.size(), 2u);
    EXPECT_EQ(t.played[1]["clip"], "sounds/beep");
}

TEST(AudioSilent, AMissingClipLogsOncePlaysNothingAndDoesNotCrash) {
    AudioWorld t;
    // Created after the world, so it counts only lines logged by the plays below.
    LogCapture log;
    AudioSource& s = t.source("Lost");
    s.playOneShot("sounds/never-made");
    s.playOneShot("sounds/never-made");
    s.clip = "sounds/never-made";
    s.loop = true;
    s.play();
    // Three attempts, two as one-shots and one as looping music, share a single complaint about
    // the clip.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("sounds/never-made"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(t.played.empty());
    EXPECT_FALSE(s.isPlaying());

    World bare;  // a source in a world without an audio system says so, once
    auto& orphan = bare.createObject("Orphan").addComponent<AudioSource>();
    bare.step(1 / 60.f);
    orphan.playOneShot("sounds/beep");
    orphan.playOneShot("sounds/beep");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("no audio system"), std::string::npos) << log.lines[1];
}

TEST(AudioSilent, DestroyedOrDisabledSourcesStopAndDoNotStart) {
    AudioWorld t;
    AudioSource& m = t.source("Music");
    m.clip = "music/loop";
    m.loop = true;
    m.play();
    m.playOneShot("sounds/blip");
    AudioSource& other = t.source("Other");
    other.playOneShot("sounds/blip");
    // The music, its source's blip and the other source's blip. The frame stepped by
    // source("Other") is far shorter than the 0.30 s blip, so all three are still running.
    ASSERT_EQ(t.audio->playingCount(), 3);
    t.world.destroy(m.object());
    // Destroying the object ends both its music and its one-shot at once, without waiting for a
    // world step.
    EXPECT_EQ(t.audio->playingCount(), 1) << "only the other source's sound is left";
    EXPECT_EQ(t.audio->music(), 0u);

    LogCapture log;
    other.setEnabled(false);
    EXPECT_EQ(t.audio->playingCount(), 0);
    other.playOneShot("sounds/beep");
    EXPECT_EQ(t.audio->playingCount(), 0);
    // Still the three sounds from before: the play on the disabled source is refused with one log
    // line and no trace event.
    EXPECT_EQ(t.played.size(), 3u);
    EXPECT_EQ(log.lines.size(), 1u);
}

// One refused template. `fields` is raw JSON spliced into the component, `place` the path of the
// bad value inside the template, and `phrase` a part of the message.
struct BadSource {
    const char* fields;  // the AudioSource's fields in the template
    const char* place;
    const char* phrase;
};

class BadAudioTemplates : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadAudioTemplates, AreRefusedNamingTheFileAndThePlace) {
    const BadSource& c = GetParam();
    TempDir dir("qv-audio-");
    dir.write("Prefabs/BadSound.json",
              std::string(R"({"children": [{"name": "S", "components": [{"type": "AudioSource", )") + c.fields + "}]}]}");
    AudioWorld t;
    // Put in front of the test data folder, which stays in use, so clip names are still looked up
    // among the real test clips.
    t.world.content().prependFolder(dir.path.string());
    LogCapture log;
    // One bad field refuses the whole template: nothing is instantiated, not even the parts that
    // were valid.
    EXPECT_EQ(t.world.instantiate("Prefabs/BadSound", nullptr), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& line = log.lines[0];
    EXPECT_NE(line.find("BadSound.json"), std::string::npos) << line;
    EXPECT_NE(line.find(c.place), std::string::npos) << line;
    EXPECT_NE(line.find(c.phrase), std::string::npos) << line;
}

// The second row climbs out of the audio folder and back in, to a clip that does exist under its
// plain name. It is still refused, because a sound is known only by its path inside the content
// folders.
INSTANTIATE_TEST_SUITE_P(Table, BadAudioTemplates, ::testing::Values(
    BadSource{R"("clip": "sounds/absent")", "/children/0/components/0/clip", "unknown sound 'sounds/absent'"},
    BadSource{R"("clip": "../audio/sounds/beep")", "/children/0/components/0/clip", "unknown sound"},
    BadSource{R"("clip": 3)", "/children/0/components/0/clip", "expected a sound path"},
    BadSource{R"("volume": 1.5)", "/children/0/components/0/volume", "volume goes from 0 to 1"},
    BadSource{R"("loop": "yes")", "/children/0/components/0/loop", "expected true or false"}));

// The real mixer, on SDL's dummy driver: nothing is heard, but channels and the music
// stream really play.
TEST(AudioDevice, OverlappingChannelsMusicMuteAndStopOnTheMixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioWorld t(true);
    ASSERT_TRUE(t.audio->hasDevice());
    AudioSource& s = t.source("Button");
    // SDL_mixer starts with 8 channels, so 20 overlapping sounds only fit if more are allocated on
    // demand.
    for (int i = 0; i < 20; ++i) s.playOneShot(i % 2 ? "sounds/beep" : "sounds/blip");
    EXPECT_EQ(t.audio->playingCount(), 20) << "more sounds than the first channels still overlap";
    EXPECT_EQ(t.played.size(), 20u);
    s.stop();
    EXPECT_EQ(t.audio->playingCount(), 0);

    s.clip = "music/loop";
    s.loop = true;
    s.setVolume(0.5f);
    s.play();
    VoiceId music = t.audio->music();
    ASSERT_NE(music, 0u);
    // Compared with a tolerance because the mixer keeps volume as a whole number from 0 to 128.
    // Zero is exact, so the muted check below needs none.
    EXPECT_NEAR(t.audio->volume(music), 0.5f, 0.01f);
    s.setMute(true);
    EXPECT_EQ(t.audio->volume(music), 0);
    s.setMute(false);
    EXPECT_NEAR(t.audio->volume(music), 0.5f, 0.01f);
    t.world.destroy(s.object());
    EXPECT_EQ(t.audio->music(), 0u);
    EXPECT_EQ(t.audio->playingCount(), 0);
}

TEST(AudioDevice, ADeviceThatDoesNotOpenLogsOneLineAndRunsSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // Created before the world, because the line is logged while the Audio is being built.
    LogCapture log;
    AudioWorld t(true);
    EXPECT_FALSE(t.audio->hasDevice());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no sound device"), std::string::npos) << log.lines[0];
    t.source("Button").playOneShot("sounds/beep");
    // Without the device, sounds are still traced and counted, so game code sees no difference.
    EXPECT_EQ(t.played.size(), 1u);
    EXPECT_EQ(t.audio->playingCount(), 1);
}

// Opening the device in the background: until it is taken up, sounds are traced and timed as
// without a device; the music that plays meanwhile is started on the mixer once it opens.
TEST(AudioDeviceInBackground, MusicStartedWhileOpeningPlaysOnTheMixerOnceOpen) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioWorld t;
    // Released first, because assigning directly would build the second Audio while the first
    // still belongs to the world.
    t.audio.reset();
    t.audio = std::make_unique<Audio>(t.world, DeviceOpening::InBackground);
    EXPECT_FALSE(t.audio->hasDevice()) << "taken up by a world step, not by the constructor";
    // Played straight away, with no world step between, so both start before it is taken up.
    VoiceId music = t.audio->playMusic({"music/loop", "Music", 0.5f});
    ASSERT_NE(music, 0u);
    ASSERT_NE(t.audio->playOnce({"sounds/beep", "Button"}), 0u);
    ASSERT_EQ(t.played.size(), 2u);
    // Blocks until the opening has finished and takes up the device itself, with no world step.
    t.audio->waitForDevice();
    ASSERT_TRUE(t.audio->hasDevice());
    EXPECT_EQ(t.audio->music(), music) << "the same voice goes on, now heard";
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_NEAR(t.audio->volume(music), 0.5f, 0.01f) << "the mixer has the music's volume";
    // An argument of -1 reads the volume without changing it. Half of the maximum of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(t.audio->playingCount(), 2) << "the beep started while opening runs out on its clock";
    EXPECT_EQ(t.played.size(), 2u) << "taking up the device plays nothing twice";
    t.frames(20);  // a third of a second: the quarter-second beep has ended, the music has not
    EXPECT_EQ(t.audio->playingCount(), 1);
    // An argument of -1 counts the playing channels. Music has its own stream in the mixer and is
    // not among them, so 0 is right while the music goes on.
    EXPECT_EQ(Mix_Playing(-1), 0) << "the beep was never put on a mixer channel";
    t.audio->stop(music);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(t.audio->music(), 0u);
}

TEST(AudioDeviceInBackground, AWorldStepTakesUpTheOpenedDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioWorld t;
    t.audio.reset();
    t.audio = std::make_unique<Audio>(t.world, DeviceOpening::InBackground);
    // Each round steps the world, which is what takes up the device, and then sleeps 5 ms to give
    // the opening real time. The limit of 600 rounds, at least 3 s, turns a device that never
    // opens into a failure instead of a hang.
    for (int i = 0; i < 600 && !t.audio->hasDevice(); ++i) {
        t.frames(1);
        SDL_Delay(5);
    }
    ASSERT_TRUE(t.audio->hasDevice());
    t.source("Button").playOneShot("sounds/beep");
    EXPECT_EQ(Mix_Playing(-1), 1) << "a sound after the device opened is mixed";
}

TEST(AudioDeviceInBackground, ADeviceThatDoesNotOpenLogsOneLineAndRunsSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    AudioWorld t;
    t.audio.reset();
    t.audio = std::make_unique<Audio>(t.world, DeviceOpening::InBackground);
    // Returns when the opening has failed as well, leaving the Audio to run silently.
    t.audio->waitForDevice();
    EXPECT_FALSE(t.audio->hasDevice());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no sound device"), std::string::npos) << log.lines[0];
    t.source("Button").playOneShot("sounds/beep");
    EXPECT_EQ(t.audio->playingCount(), 1);
    // The device was given back: a later audio system may open it.
    ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
    t.audio.reset();
    t.audio = std::make_unique<Audio>(t.world, true);
    EXPECT_TRUE(t.audio->hasDevice());
}

TEST(AudioDeviceInBackground, DestroyedWhileOpeningLeavesTheDeviceFree) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    {
        AudioWorld t;
        t.audio.reset();
        t.audio = std::make_unique<Audio>(t.world, DeviceOpening::InBackground);
        // Destroyed straight after the start, when the opening may not have finished. The
        // destructor has to deal with a device that no world step has taken up.
        t.audio.reset();
        t.frames(2);  // the step hook finds no audio system and does nothing
    }
    AudioWorld again(true);
    EXPECT_TRUE(again.audio->hasDevice());
    again.audio.reset();
    // SDL counts how often a subsystem is initialised, so the audio bit clears only when each
    // opening has been matched by a close, including the abandoned one above.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device opened in the background was closed with its owner";
}
