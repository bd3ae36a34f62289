#pragma once
// Music and interface sounds with the player's two switches (kept in the store), and the
// small per-level sound player that level templates carry.
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include <string>
#include <vector>

namespace qv {

class ControlAudio : public Component {
public:
    static inline Handle<ControlAudio> mAudio;
    /// Switches: 1 on, 0 off.
    static inline int inMusic = 1;
    static inline int inSound = 1;

    Handle<AudioSource> audioMusic;
    Handle<AudioSource> audioSound;
    /// 0 button, 1 coins, 2 win.
    std::vector<std::string> mClip;

    static void describe(TypeBuilder<ControlAudio>& t);
    void awake() override;

    void mSoundButton();
    void mSoundCoins();
    void mSoundWin();
    /// Switches music on or off, stores both switches and saves.
    void btnMusic();
    /// Switches sound on or off, stores both switches and saves.
    void btnSound();

private:
    void playClip(size_t index);
    void saveSwitches();
};

/// The button sound, from anywhere; nothing when no audio owner is alive (a bare test scene).
inline void buttonSound() {
    if (ControlAudio* a = ControlAudio::mAudio.get()) a->mSoundButton();
}

class ControlAudioS : public Component {
public:
    static inline Handle<ControlAudioS> mAudio;

    Handle<AudioSource> audioSound;
    std::vector<std::string> mClip;

    static void describe(TypeBuilder<ControlAudioS>& t);
    void start() override;

    void btnSound0();
    void btnSound1();
    void btnSound2();
    void stopAudio();

private:
    void playClip(size_t index);
};

} // namespace qv
