#pragma once
// Sound over SDL2_mixer: one-shot sounds, each on a mixer channel of its own so that
// they overlap, and one looping music stream. Clips are content resources
// ("sounds/button" is content/sounds/button.ogg or .wav), loaded once and cached.
//
// Without a sound device (headless runs, CI, a machine without sound) everything works
// the same and is traced, only nothing is heard: a one-shot then counts as playing for
// its clip's length on the unscaled clock (WAV and Ogg Vorbis lengths are read from the
// file; a clip whose length can't be told counts as ended at once), and music until it
// is stopped or replaced. With a device, playing means what the mixer says.
// Each sound that starts audibly emits "sound_played" {"clip", "source"} on the trace.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace qv {

class Content;
class World;

/// How the sound device is opened. Opening one can take a tenth of a second or more (the
/// sound server's connection, the driver probing its cards): in the background it does
/// not hold up the first frame. Until it is open, sounds are traced and timed as without
/// a device; once it opens, the music that plays meanwhile is started on the mixer.
enum class DeviceOpening { None, Now, InBackground };

/// A sound started by the audio system; 0 means nothing was started.
using VoiceId = std::uint64_t;

/// The file a sound resource names (".ogg" first, then ".wav"), or nothing.
std::optional<std::string> soundFile(const Content& content, const std::string& clip);

/// What to play.
struct PlayDef {
    std::string clip;     ///< resource path, e.g. "sounds/button"
    std::string source;   ///< who plays it (an object's name), for the trace
    float volume = 1;     ///< 0 to 1
    /// Starts inaudible (volume 0) and is not traced: a muted music source keeps its place
    /// in the stream this way. reportPlayed() traces it once it is heard.
    bool silent = false;
};

class Audio {
public:
    /// Registers itself with `world`, which must outlive it. With `openDevice` it tries to
    /// open the default sound device; when that fails it logs one line and runs silently.
    Audio(World& world, bool openDevice);
    /// With DeviceOpening::InBackground the device is taken up at the start of the first
    /// world step after it opened (or by waitForDevice()).
    Audio(World& world, DeviceOpening opening);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// True when sounds are really heard.
    bool hasDevice() const { return device_; }
    /// Waits until a device opening in the background has finished, and takes it up.
    void waitForDevice();

    /// Starts `def.clip` once on a free mixer channel (more channels are made as needed, so
    /// it overlaps whatever plays). A clip that does not resolve is logged once and plays
    /// nothing (returns 0).
    VoiceId playOnce(const PlayDef& def);
    /// Starts `def.clip` as the looping music stream, replacing any music playing.
    VoiceId playMusic(const PlayDef& def);
    /// Stops a voice; voices that have ended already are ignored.
    void stop(VoiceId voice);
    void stopAll();
    bool isPlaying(VoiceId voice) const;
    /// Changes the volume (0 to 1) of a playing voice.
    void setVolume(VoiceId voice, float volume);
    /// The volume a playing voice is heard at (as the mixer has it when there is a device);
    /// negative when the voice is not playing.
    float volume(VoiceId voice) const;
    /// The voice of the music stream; 0 when no music plays.
    VoiceId music() const { return isPlaying(music_) ? music_ : 0; }
    /// How many voices are playing now.
    int playingCount() const;

    /// Loads a clip ahead of its first play so that the first play does not stall.
    void preload(const std::string& clip);
    /// Length of a clip in seconds; negative when it is unknown or the clip is missing.
    double clipSeconds(const std::string& clip);
    /// Traces that `clip` is heard from `source`.
    void reportPlayed(const std::string& clip, const std::string& source);

private:
    struct Clip {
        std::string file;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        std::optional<double> seconds;
        bool chunkFailed = false, musicFailed = false;
    };
    struct Voice {
        int channel = -1;  // the mixer channel; -1 for music
        double ends = 0;   // without a device: when it stops, on the unscaled clock
        float volume = 1;
        bool timed = false;  // started without the device: it ends at `ends`
        std::string clip;    // the music's clip, started on the mixer when the device opens
    };
    /// What the opening thread hands over; read only after it has finished.
    struct Opening {
        std::thread thread;
        std::atomic<bool> done{false};
        bool opened = false;
        std::string message;  // logged by the world's thread
    };

    Clip* clip(const std::string& path);
    Mix_Chunk* chunkOf(Clip& c, const std::string& path);
    Mix_Music* musicOf(Clip& c, const std::string& path);
    int startChannel(Mix_Chunk* chunk, float volume);
    void applyVolume(const Voice& v) const;
    void forgetEnded();
    void finishOpening(bool opened, const std::string& message);
    /// Opens the device on whichever thread runs it; logs nothing, says why in `message`.
    static bool tryOpenDevice(std::string& message);
    /// Takes up a device opened in the background once it has finished (with `wait`, waits).
    void adoptDevice(bool wait);
    double now() const;

    World& world_;
    bool device_ = false;
    std::map<std::string, Clip> clips_;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;  // the voice each mixer channel was last given to
    VoiceId music_ = 0;
    std::unique_ptr<Opening> opening_;
};

} // namespace qv
