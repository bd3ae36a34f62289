#pragma once
// A component that plays sounds for its object. One-shots overlap each other; play()
// starts the source's own clip, as the looping music stream when `loop` is set (there
// is one music stream: a newer music source replaces the sound of an older one).
//
// Mute works like a volume switch: what this source is playing goes silent and comes
// back on unmute (music keeps its place in the stream). While muted, one-shots and a
// non-looping play() start nothing and are not traced; a looping play() starts the music
// silently, and it is traced when unmuting makes it heard.
#include "platform/audio/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/registry.h"
#include <string>
#include <vector>

namespace qv {

class AudioSource : public Component {
public:
    std::string clip;          ///< the source's own clip (resource path); may be empty
    bool loop = false;         ///< play() starts the music stream, looping until stopped
    bool playOnStart = false;  ///< play() at start-up
    float volume = 1;          ///< 0 to 1; read when a sound starts (setVolume() changes playing ones)

    /// Plays `clip` once on a channel of its own, over whatever plays already. Plays
    /// nothing while muted.
    void playOneShot(const std::string& clip);
    /// Plays the source's own clip: as music when `loop` is set, otherwise once, stopping
    /// an earlier play() of this source (its one-shots go on).
    void play();
    /// Stops everything this source started.
    void stop();
    void setMute(bool muted);
    bool mute() const { return muted_; }
    /// Something this source started can still be heard (or would be, unmuted).
    bool isPlaying() const;
    /// Sets `volume` and applies it to what is playing.
    void setVolume(float volume);

    void start() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

    static void describe(TypeBuilder<AudioSource>& t);

private:
    Audio* audio() const;
    bool canPlay() const;
    float heardVolume() const { return muted_ ? 0 : volume; }
    void muteHandler(int muted) { setMute(muted != 0); }

    bool muted_ = false;
    VoiceId main_ = 0;              // what play() started
    bool mainHeard_ = false;        // whether the trace has reported it
    std::vector<VoiceId> shots_;    // one-shots still to check
};

} // namespace qv
