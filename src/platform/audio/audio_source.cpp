/*
 * Lets an object play one main clip and overlapping extra shots through its world's Audio, holding
 * only voice ids. Playing needs the source to be active and enabled; starting the main clip again
 * replaces its voice, while shots collect until the next one sweeps out those that ended. Mute and
 * volume changes are stored first and then pushed to the held voices, so that sounds already
 * running follow them.
 */
#include "platform/audio/audio_source.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include <algorithm>

namespace qv {

Audio* AudioSource::audio() const {
    Audio* a = world().system<Audio>();
    if (!a)
        log::once(log::Level::Warn, "audio-none",
                  "AudioSource on '" + object().name + "' plays nothing: this world has no audio system");
    return a;
}

void AudioSource::start() {
    // A one-shot is decoded ahead so its first play does not stall; looping music streams from
    // its file, so decoding it whole would only cost start-up time and memory.
    if (Audio* a = clip.empty() || loop ? nullptr : audio()) a->preload(clip);
    if (playOnStart) play();
}

bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) return true;
    log::once(log::Level::Warn, "audio-inactive:" + object().name,
              "AudioSource on '" + object().name + "' is disabled or hidden; it plays nothing");
    return false;
}

void AudioSource::playOneShot(const std::string& shot) {
    // Muted shots are dropped, not started silently, so unmuting does not bring them back.
    if (muted_ || !canPlay()) return;
    Audio* a = audio();
    if (!a) return;
    std::erase_if(shots_, [a](VoiceId v) { return !a->isPlaying(v); });
    if (VoiceId v = a->playOnce({shot, object().name, volume})) shots_.push_back(v);
}

void AudioSource::play() {
    if (!canPlay()) return;
    if (clip.empty()) {
        log::once(log::Level::Warn, "audio-noclip:" + object().name,
                  "AudioSource on '" + object().name + "' has no clip to play");
        return;
    }
    Audio* a = audio();
    if (!a) return;
    a->stop(main_);
    main_ = 0;
    // By now the old voice is stopped, even when muted. Only a loop goes on to start inaudibly, so
    // that unmuting finds it midway.
    if (muted_ && !loop) return;
    PlayDef def{clip, object().name, volume, muted_};
    main_ = loop ? a->playMusic(def) : a->playOnce(def);
    mainHeard_ = !muted_;
}

void AudioSource::stop() {
    // Asks the world directly, as audio() would log a warning when there is nothing to stop.
    Audio* a = world().system<Audio>();
    if (a) {
        a->stop(main_);
        for (VoiceId v : shots_) a->stop(v);
    }
    main_ = 0;
    shots_.clear();
}

void AudioSource::setMute(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    Audio* a = world().system<Audio>();
    if (!a) return;
    a->setVolume(main_, heardVolume());
    for (VoiceId v : shots_) a->setVolume(v, heardVolume());
    // Traces a loop that began muted when it is first heard: unmuting it reports it once, and
    // muting and unmuting again does not.
    if (!muted_ && !mainHeard_ && a->isPlaying(main_)) {
        mainHeard_ = true;
        a->reportPlayed(clip, object().name);
    }
}

bool AudioSource::isPlaying() const {
    Audio* a = world().system<Audio>();
    if (!a) return false;
    return a->isPlaying(main_) || std::any_of(shots_.begin(), shots_.end(), [a](VoiceId v) { return a->isPlaying(v); });
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.f, 1.f);
    Audio* a = world().system<Audio>();
    if (!a) return;
    a->setVolume(main_, heardVolume());
    for (VoiceId s : shots_) a->setVolume(s, heardVolume());
}

// The volume and mute fields are written straight to the members, so unlike setVolume() and
// setMute() they leave running voices as they are.
void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    // An empty path is accepted and means no clip, which play() reports; a path that names no file
    // is refused here.
    t.field("clip", [](AudioSource& s, const nlohmann::json& j, FieldContext& ctx) {
         if (!j.is_string()) return ctx.fail("expected a sound path");
         std::string path = j.get<std::string>();
         if (!path.empty() && !soundFile(s.world().content(), path))
             return ctx.fail("unknown sound '" + path + "' (no .ogg or .wav in the content folders)");
         s.clip = path;
         return true;
     })
        .field("loop", &AudioSource::loop)
        .field("playOnStart", &AudioSource::playOnStart)
        .field("volume", [](AudioSource& s, const nlohmann::json& j, FieldContext& ctx) {
            float v = 1;
            if (!parseField(j, v, ctx)) return false;
            if (v < 0 || v > 1) return ctx.fail("volume goes from 0 to 1");
            s.volume = v;
            return true;
        })
        .field("mute", &AudioSource::muted_)
        .handler("play", &AudioSource::play)
        .handler("stop", &AudioSource::stop)
        .handler("setMute", &AudioSource::muteHandler);
}

} // namespace qv
