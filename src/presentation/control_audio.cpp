/*
 * Plays button, coin and win sounds and a level's own clips by position in a clip list, and keeps
 * the music and sound switches. ControlAudio loads the switches from the preferences store in
 * awake(), mutes its sources to match, and writes both back after each toggle. ControlAudioS reads
 * the same static sound switch, so one toggle governs both players. Both go through
 * playFromList(), which turns a missing clip or source into a logged warning.
 */
#include "presentation/control_audio.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/store/preferences.h"

namespace qv {

namespace {

// A clip list of sound paths that must all be found, so a misspelt clip refuses the template
// instead of staying silent at its first use.
template <class T>
void clipListField(TypeBuilder<T>& t) {
    t.field("mClip", [](T& c, const nlohmann::json& j, FieldContext& ctx) {
        std::vector<std::string> clips;
        if (!parseField(j, clips, ctx)) return false;
        for (size_t i = 0; i < clips.size(); ++i)
            if (!soundFile(c.world().content(), clips[i])) {
                // The index is pushed only around the failure and popped before returning, so the
                // context's path stays balanced.
                ctx.pushIndex(i);
                ctx.fail("unknown sound '" + clips[i] + "' (no .ogg or .wav in the content folders)");
                ctx.popIndex();
                return false;
            }
        // Assigned only once all the clips are found, so a refused list leaves the component's old
        // one in place.
        c.mClip = std::move(clips);
        return true;
    });
}

// With two clips, index 2 fails the 2 >= 2 test and warns instead of reading past the end.
void playFromList(const Component& owner, AudioSource* source, const std::vector<std::string>& clips, size_t index) {
    if (index >= clips.size()) {
        log::once(log::Level::Warn, "audio-clip:" + owner.object().name + ":" + std::to_string(index),
                  "'" + owner.object().name + "' has no sound clip " + std::to_string(index) + "; nothing played");
        return;
    }
    if (!source) {
        log::once(log::Level::Warn, "audio-source:" + owner.object().name,
                  "'" + owner.object().name + "' has no audio source; its sounds are not played");
        return;
    }
    source->playOneShot(clips[index]);
}

} // namespace

void ControlAudio::describe(TypeBuilder<ControlAudio>& t) {
    t.field("audioMusic", &ControlAudio::audioMusic).field("audioSound", &ControlAudio::audioSound);
    clipListField(t);
    t.handler("mSoundButton", &ControlAudio::mSoundButton)
        .handler("mSoundCoins", &ControlAudio::mSoundCoins)
        .handler("mSoundWin", &ControlAudio::mSoundWin)
        .handler("btnMusic", &ControlAudio::btnMusic)
        .handler("btnSound", &ControlAudio::btnSound);
}

void ControlAudio::awake() {
    if (!claimLongLivedSlot(mAudio, *this)) return;
    if (AudioSource* s = audioSound.get()) s->setMute(false);
    // A key not yet stored reads as 1, so both switches start on; with no store the static values
    // stay as they are.
    if (auto* store = world().system<PreferencesStore>()) {
        inMusic = store->getInt("music", 1);
        inSound = store->getInt("sound", 1);
    }
    if (AudioSource* m = audioMusic.get()) m->setMute(inMusic != 1);
    if (AudioSource* s = audioSound.get()) s->setMute(inSound != 1);
}

// The switch is tested first, so with sound off a missing clip or source isn't reported either.
void ControlAudio::playClip(size_t index) {
    if (inSound != 1) return;
    playFromList(*this, audioSound.get(), mClip, index);
}

void ControlAudio::mSoundButton() { playClip(0); }
void ControlAudio::mSoundCoins() { playClip(1); }
void ControlAudio::mSoundWin() { playClip(2); }

void ControlAudio::btnMusic() {
    // Any value other than 1 counts as off, here as in awake(), so a stored 2 starts muted and the
    // first press makes it 1.
    inMusic = inMusic == 1 ? 0 : 1;
    if (AudioSource* m = audioMusic.get()) m->setMute(inMusic == 0);
    saveSwitches();
}

void ControlAudio::btnSound() {
    // GameSetting::btnSound() plays its click before calling this, so the click follows the old
    // switch: turning sound on is silent.
    inSound = inSound == 1 ? 0 : 1;
    if (AudioSource* s = audioSound.get()) s->setMute(inSound == 0);
    saveSwitches();
}

void ControlAudio::saveSwitches() {
    auto* store = world().system<PreferencesStore>();
    if (!store) {
        log::once(log::Level::Warn, "audio-nostore", "no preferences store: the music and sound switches are not kept");
        return;
    }
    store->setInt("music", inMusic);
    store->setInt("sound", inSound);
    store->save();
}

void ControlAudioS::describe(TypeBuilder<ControlAudioS>& t) {
    t.field("audioSound", &ControlAudioS::audioSound);
    clipListField(t);
    t.handler("btnSound0", &ControlAudioS::btnSound0)
        .handler("btnSound1", &ControlAudioS::btnSound1)
        .handler("btnSound2", &ControlAudioS::btnSound2)
        .handler("stopAudio", &ControlAudioS::stopAudio);
}

void ControlAudioS::start() {
    // Taken without a claim, unlike ControlAudio's slot: the last player to start holds it.
    mAudio = this;
    if (AudioSource* s = audioSound.get()) s->setMute(false);
}

void ControlAudioS::playClip(size_t index) {
    // The level's own source is never muted; the sound switch is tested here instead.
    if (ControlAudio::inSound != 1) return;
    playFromList(*this, audioSound.get(), mClip, index);
}

void ControlAudioS::btnSound0() { playClip(0); }
void ControlAudioS::btnSound1() { playClip(1); }
void ControlAudioS::btnSound2() { playClip(2); }

void ControlAudioS::stopAudio() {
    if (AudioSource* s = audioSound.get()) s->stop();
}

} // namespace qv
