/*
 * Plays one-shots and one music stream, and keeps a record per voice that answers whether it still
 * sounds. A voice lives either on the mixer or, when timed, on the world's clock, and isPlaying is
 * where the two are told apart; starting, stopping and volume changes build on it. The device may
 * open on a separate thread, which touches only its Opening record until the world's side joins it
 * and adopts the result. Clips are resolved and decoded on first use and stay cached until the
 * destructor frees them.
 */
#include "platform/audio/audio.h"
#include "platform/audio/clip_length.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;
// The mixer is one per process; a second Audio runs silently instead of sharing it.
bool deviceTaken = false;
// Ids are unique in the process, so a voice of an audio system that is gone never
// names a voice of a newer one.
VoiceId nextId = 1;

// Maps 0 to 1 onto the mixer's 0 to 128 steps, rounding to the nearest: 0.3 gives 38.
int mixerVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

} // namespace

std::optional<std::string> soundFile(const Content& content, const std::string& clip) {
    return content.resolveAny(clip, {".ogg", ".wav"});
}

Audio::Audio(World& world, bool openDevice) : Audio(world, openDevice ? DeviceOpening::Now : DeviceOpening::None) {}

Audio::Audio(World& world, DeviceOpening opening) : world_(world) {
    world.provide<Audio>(this);
    if (opening == DeviceOpening::None) return;
    if (deviceTaken) {
        log::info("audio: the sound device is in use by another audio system; this one is silent");
        return;
    }
    deviceTaken = true;  // claimed while it opens, given back if it does not
    if (opening == DeviceOpening::Now) {
        std::string message;
        const bool opened = tryOpenDevice(message);
        finishOpening(opened, message);
        return;
    }
    opening_ = std::make_unique<Opening>();
    // The thread gets the Opening record and not this object, so it shares no other member. The
    // record stays alive until the thread is joined, in adoptDevice or the destructor.
    opening_->thread = std::thread([o = opening_.get()] {
        o->opened = tryOpenDevice(o->message);
        // SDL keeps per-thread state (its error text) for any thread that calls it; a thread it
        // did not start must hand that back itself before it ends.
        SDL_TLSCleanup();
        o->done = true;
    });
    // Looked up each step rather than captured: the world may outlive this audio system.
    world.addHook(Phase::Input, [&world] {
        if (Audio* a = world.system<Audio>()) a->adoptDevice(false);
    });
}

bool Audio::tryOpenDevice(std::string& message) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        message = std::string("audio: no sound device (") + SDL_GetError() + "); sounds are traced, not heard";
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        message = std::string("audio: the sound device does not open (") + Mix_GetError() +
                  "); sounds are traced, not heard";
        // Balances the successful SDL_InitSubSystem above, as SDL counts these calls.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // WAV needs no decoder; without the Ogg one, Ogg clips fail to load one by one, logged.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        message = std::string("audio: no Ogg Vorbis decoder (") + Mix_GetError() + ")";
    return true;
}

void Audio::finishOpening(bool opened, const std::string& message) {
    // A message can come with success too, when only the Ogg decoder is absent.
    if (!message.empty()) log::info(message);
    if (!opened) {
        deviceTaken = false;
        return;
    }
    // Sized by what the mixer really allotted, since startChannel takes this vector's size as the
    // channel count. Owner 0 is no voice, as ids start at 1.
    channelOwner_.assign(size_t(Mix_AllocateChannels(kFirstChannels)), 0);
    device_ = true;
}

void Audio::waitForDevice() { adoptDevice(true); }

void Audio::adoptDevice(bool wait) {
    // Without wait, a thread still at work is left alone and asked again at the next step. Once
    // adopted, opening_ is null and further calls return here.
    if (!opening_ || (!wait && !opening_->done)) return;
    // The join comes before opened and message are read, so the thread's writes are complete and
    // visible.
    opening_->thread.join();
    const bool opened = opening_->opened;
    const std::string message = std::move(opening_->message);
    opening_.reset();
    finishOpening(opened, message);
    if (!device_ || !music_) return;
    // One-shots started meanwhile run out on their clock; the music is heard from now on.
    Voice& v = voices_.at(music_);
    Clip* c = clip(v.clip);
    Mix_Music* music = c ? musicOf(*c, v.clip) : nullptr;
    if (!music) return;
    // Cleared before applyVolume, which skips timed voices; the stream then starts at the voice's
    // latest volume, including changes made while the device was opening.
    v.timed = false;
    applyVolume(v);
    if (Mix_PlayMusic(music, -1) != 0) {
        log::warn("music '" + v.clip + "' does not start: " + Mix_GetError());
        // Back on the clock, where its infinite end keeps it counted as playing until stopped or
        // replaced.
        v.timed = true;
    }
}

Audio::~Audio() {
    // A newer audio system may have taken this place in the world; only its own registration is
    // withdrawn.
    if (world_.system<Audio>() == this) world_.provide<Audio>(nullptr);
    if (opening_) {
        opening_->thread.join();
        // A device that opened but was never adopted still has to be closed, so it is marked as
        // held and the teardown below runs.
        if (opening_->opened) device_ = true;
        else deviceTaken = false;
        opening_.reset();
    }
    if (!device_) return;
    // Playback halts before the chunks and music it reads are freed, and those are freed before
    // the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : clips_) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        if (c.music) Mix_FreeMusic(c.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

double Audio::now() const { return world_.clock().unscaledTime(); }

Audio::Clip* Audio::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it == clips_.end()) {
        // Misses are not cached: content folders can be added later.
        std::optional<std::string> file = soundFile(world_.content(), path);
        if (!file) {
            log::once(log::Level::Warn, "sound-missing:" + path,
                      "sound '" + path + "' is not in the content folders (.ogg or .wav); it plays nothing");
            return nullptr;
        }
        // Map entries keep their address when others are added, and none is erased before
        // destruction, so callers may hold the returned pointer.
        it = clips_.try_emplace(path).first;
        it->second.file = std::move(*file);
    }
    return &it->second;
}

Mix_Chunk* Audio::chunkOf(Clip& c, const std::string& path) {
    // The failed flag makes a broken file be tried and logged once, not at each play.
    if (!c.chunk && !c.chunkFailed) {
        c.chunk = Mix_LoadWAV(c.file.c_str());
        if (!c.chunk) {
            c.chunkFailed = true;
            log::warn("sound '" + path + "' (" + c.file + ") can't be decoded: " + Mix_GetError());
        }
    }
    return c.chunk;
}

Mix_Music* Audio::musicOf(Clip& c, const std::string& path) {
    if (!c.music && !c.musicFailed) {
        c.music = Mix_LoadMUS(c.file.c_str());
        if (!c.music) {
            c.musicFailed = true;
            log::warn("music '" + path + "' (" + c.file + ") can't be decoded: " + Mix_GetError());
        }
    }
    return c.music;
}

void Audio::preload(const std::string& path) {
    Clip* c = clip(path);
    // Without a device this only resolves the path, which still reports a missing clip early.
    if (c && device_) chunkOf(*c, path);
}

double Audio::clipSeconds(const std::string& path) {
    Clip* c = clip(path);
    if (!c) return -1;
    if (!c->seconds) c->seconds = soundFileSeconds(c->file);
    return *c->seconds;
}

void Audio::reportPlayed(const std::string& clip, const std::string& source) {
    world_.trace().emit("sound_played", {{"clip", clip}, {"source", source}});
}

// Takes the first idle channel, growing the mixer when all are busy: 16 channels become 32, then
// 64, up to 256. Returns -1 when the limit is reached or the mixer grants no more.
int Audio::startChannel(Mix_Chunk* chunk, float volume) {
    int count = int(channelOwner_.size());
    int channel = 0;
    while (channel < count && Mix_Playing(channel)) ++channel;
    if (channel == count) {
        if (count >= kMostChannels) return -1;
        channelOwner_.resize(size_t(Mix_AllocateChannels(std::min(count * 2, kMostChannels))), 0);
        if (int(channelOwner_.size()) <= count) return -1;
    }
    // The volume is set before the first sample of the new sound is mixed.
    Mix_Volume(channel, mixerVolume(volume));
    return Mix_PlayChannel(channel, chunk, 0);
}

VoiceId Audio::playOnce(const PlayDef& def) {
    forgetEnded();
    Clip* c = clip(def.clip);
    if (!c) return 0;
    Voice v;
    v.volume = def.silent ? 0 : std::clamp(def.volume, 0.f, 1.f);
    if (device_) {
        Mix_Chunk* chunk = chunkOf(*c, def.clip);
        if (!chunk) return 0;
        v.channel = startChannel(chunk, v.volume);
        if (v.channel < 0) {
            log::once(log::Level::Warn, "sound-channels", std::string("audio: a sound does not start (") + Mix_GetError() + ")");
            return 0;
        }
    } else {
        double seconds = clipSeconds(def.clip);
        // Only a placeholder that differs from music's -1; a timed voice owns no mixer channel.
        v.channel = 0;
        v.timed = true;
        // An unknown length of -1 becomes 0, so the voice ends at the present time and already
        // counts as over.
        v.ends = now() + std::max(seconds, 0.0);
    }
    VoiceId id = nextId++;
    // Takes the channel over from its former voice, whose id then stops counting as playing even
    // though the channel is busy.
    if (device_) channelOwner_[size_t(v.channel)] = id;
    voices_[id] = v;
    if (!def.silent) reportPlayed(def.clip, def.source);
    return id;
}

VoiceId Audio::playMusic(const PlayDef& def) {
    forgetEnded();
    Clip* c = clip(def.clip);
    if (!c) return 0;
    // Done after the lookup, so a clip that does not resolve leaves the current music running.
    if (music_) stop(music_);
    Voice v;
    v.channel = -1;
    v.volume = def.silent ? 0 : std::clamp(def.volume, 0.f, 1.f);
    // Looping music has no end on the clock; this matters only while the voice is timed.
    v.ends = std::numeric_limits<double>::infinity();
    v.timed = !device_;
    v.clip = def.clip;
    if (device_) {
        Mix_Music* music = musicOf(*c, def.clip);
        if (!music) return 0;
        // Set before the stream starts, so that silent music is not heard for a moment at the
        // previous volume.
        applyVolume(v);
        if (Mix_PlayMusic(music, -1) != 0) {
            log::warn("music '" + def.clip + "' does not start: " + Mix_GetError());
            return 0;
        }
    }
    VoiceId id = nextId++;
    voices_[id] = v;
    music_ = id;
    if (!def.silent) reportPlayed(def.clip, def.source);
    return id;
}

bool Audio::isPlaying(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    // Timed voices stay on the clock even after a device is adopted, so this test comes before any
    // mixer query.
    if (!device_ || v.timed) return now() < v.ends;
    if (v.channel < 0) return music_ == id && Mix_PlayingMusic();
    // A channel handed to a newer voice no longer plays this one.
    return channelOwner_[size_t(v.channel)] == id && Mix_Playing(v.channel);
}

void Audio::stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // The channel is halted only while this voice still owns it; otherwise a newer sound on it
    // would be cut off.
    if (device_ && !it->second.timed && isPlaying(id)) {
        if (it->second.channel < 0) Mix_HaltMusic();
        else Mix_HaltChannel(it->second.channel);
    }
    if (music_ == id) music_ = 0;
    voices_.erase(it);
}

void Audio::stopAll() {
    if (device_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Channel owners may stay as they are: isPlaying looks in this map first, and ids are not
    // reused.
    voices_.clear();
    music_ = 0;
}

void Audio::applyVolume(const Voice& v) const {
    // A timed one-shot carries channel 0, which may belong to another voice, so its volume must
    // not reach the mixer.
    if (!device_ || v.timed) return;
    if (v.channel < 0) Mix_VolumeMusic(mixerVolume(v.volume));
    else Mix_Volume(v.channel, mixerVolume(v.volume));
}

void Audio::setVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !isPlaying(id)) return;
    it->second.volume = std::clamp(volume, 0.f, 1.f);
    applyVolume(it->second);
}

float Audio::volume(VoiceId id) const {
    if (!isPlaying(id)) return -1;
    const Voice& v = voices_.at(id);
    if (!device_ || v.timed) return v.volume;
    // Passing -1 reads the volume without changing it. The result carries the mixer's rounding:
    // 0.3 set comes back as 38/128, about 0.297.
    int mixed = v.channel < 0 ? Mix_VolumeMusic(-1) : Mix_Volume(v.channel, -1);
    return float(mixed) / MIX_MAX_VOLUME;
}

int Audio::playingCount() const {
    int n = 0;
    for (auto& [id, v] : voices_) n += isPlaying(id);
    return n;
}

void Audio::forgetEnded() {
    // music_ must still be set during this pass, because isPlaying compares the music voice
    // against it. Clearing it afterwards keeps the rule that a non-zero music_ has an entry in
    // voices_, which adoptDevice relies on.
    std::erase_if(voices_, [this](const auto& entry) { return !isPlaying(entry.first); });
    if (music_ && !voices_.count(music_)) music_ = 0;
}

} // namespace qv
