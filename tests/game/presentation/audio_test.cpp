// The music and sound switches: what they read on a fresh install, what they keep across a
// restart, what they silence, and the long-lived owner's refusal of a second copy.
#include "platform/audio/audio_source.h"
#include "platform/engine/log.h"
#include "presentation/control_audio.h"
#include "support/game_fixture.h"
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qv {
namespace {

struct AudioSwitches : ::testing::Test {
    test::GameFixture f{"audio"};
    std::vector<std::string> played;  // clips in the order the trace reported them

    void SetUp() override { listen(); }
    void listen() {
        played.clear();
        f.world().trace().listener = [this](const nlohmann::json& e) {
            if (e["event"] == "sound_played") played.push_back(e.value("clip", ""));
        };
    }
    ControlAudio* owner() {
        Object* o = f.world().instantiate("presentation/audio_probe", nullptr);
        EXPECT_NE(o, nullptr);
        f.frames(1);
        return ControlAudio::mAudio.get();
    }
    AudioSource* source(const char* path) {
        Object* o = f.world().find(path);
        return o ? o->getComponent<AudioSource>() : nullptr;
    }
    // Asks for every interface and level sound once.
    void askForEverySound(ControlAudio& a) {
        f.world().instantiate("presentation/level_sounds", nullptr);
        f.frames(1);
        ASSERT_NE(ControlAudioS::mAudio.get(), nullptr);
        played.clear();
        a.mSoundButton();
        a.mSoundCoins();
        a.mSoundWin();
        ControlAudioS::mAudio->btnSound0();
        ControlAudioS::mAudio->btnSound1();
        f.frames(1);
    }
};

const std::vector<std::string> kEverySound = {"presentation/sounds/button", "presentation/sounds/coins",
                                              "presentation/sounds/win", "presentation/sounds/level0",
                                              "presentation/sounds/level1"};

TEST_F(AudioSwitches, AFreshInstallPlaysMusicAndEverySound) {
    ControlAudio::inMusic = ControlAudio::inSound = 0;  // left over from an earlier run: must be re-read
    ControlAudio* a = owner();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ControlAudio::inMusic, 1);
    EXPECT_EQ(ControlAudio::inSound, 1);
    EXPECT_EQ(played, std::vector<std::string>{"presentation/sounds/music"});
    EXPECT_FALSE(source("AudioProbe/Music")->mute());
    EXPECT_TRUE(source("AudioProbe/Music")->isPlaying());
    askForEverySound(*a);
    EXPECT_EQ(played, kEverySound);
}

TEST_F(AudioSwitches, SoundOffIsSavedAndSilencesInterfaceAndLevelSounds) {
    ControlAudio* a = owner();
    a->btnSound();
    EXPECT_EQ(ControlAudio::inSound, 0);
    EXPECT_TRUE(source("AudioProbe/Sound")->mute());
    askForEverySound(*a);
    EXPECT_TRUE(played.empty());
    // Only the level player's own unmuted source would play without the switch being tested.
    EXPECT_FALSE(ControlAudioS::mAudio->audioSound->mute());

    f.restart();  // the file on disk, not just memory, holds both switches
    EXPECT_EQ(f.store().getInt("sound", -1), 0);
    EXPECT_EQ(f.store().getInt("music", -1), 1);
    listen();
    a = owner();
    EXPECT_TRUE(source("AudioProbe/Sound")->mute());
    a->btnSound();
    askForEverySound(*a);
    EXPECT_EQ(played, kEverySound);
    EXPECT_EQ(f.store().getInt("sound", -1), 1);
}

TEST_F(AudioSwitches, MusicOffAndRestartStartsTheMusicMuted) {
    owner()->btnMusic();
    EXPECT_TRUE(source("AudioProbe/Music")->mute());
    f.restart();
    EXPECT_EQ(f.store().getInt("music", -1), 0);
    listen();
    ControlAudio* a = owner();
    EXPECT_EQ(ControlAudio::inMusic, 0);
    EXPECT_TRUE(source("AudioProbe/Music")->mute());
    EXPECT_TRUE(played.empty()) << "the muted music is not heard";
    a->mSoundButton();  // the sound switch is independent of the music one
    f.frames(1);
    EXPECT_EQ(played, std::vector<std::string>{"presentation/sounds/button"});
    a->btnMusic();
    f.frames(1);
    EXPECT_FALSE(source("AudioProbe/Music")->mute());
    EXPECT_EQ(played.back(), "presentation/sounds/music");
}

TEST_F(AudioSwitches, ASecondOwnerRemovesItselfAndLeavesTheSwitchesAlone) {
    ControlAudio* first = owner();
    // The store disagrees with the live switches: a copy that read it would show it.
    f.store().setInt("music", 0);
    f.store().setInt("sound", 0);
    ASSERT_TRUE(f.world().loadScene("Sandbox"));
    Object* copy = f.world().instantiate("presentation/audio_probe", nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->destroyed());
    f.frames(2);
    EXPECT_EQ(ControlAudio::mAudio.get(), first) << "the first owner survived the scene load";
    EXPECT_EQ(ControlAudio::inMusic, 1);
    EXPECT_EQ(ControlAudio::inSound, 1);
    EXPECT_FALSE(first->audioMusic->mute());
    EXPECT_EQ(std::count(played.begin(), played.end(), "presentation/sounds/music"), 1)
        << "the copy's music never started";
}

TEST_F(AudioSwitches, AnUnknownClipRefusesTheTemplate) {
    test::LogCapture log;
    Object* o = f.world().instantiate("presentation/audio_misspelt", nullptr);
    const std::vector<std::string>& lines = log.lines;
    EXPECT_EQ(o, nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("/components/0/mClip/1"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("presentation/sounds/nope"), std::string::npos) << lines.back();
}

} // namespace
} // namespace qv
