/*
 * Plays clips through SDL_mixer, tying sources to mixer channels with two tables: voices_ maps a
 * source to its channel, and owners_ maps a channel back to its source. SDL_mixer reuses a channel
 * once it falls silent, so a voice counts only while both tables agree. play() drops the source's
 * old voice, finds or adds a free channel, starts the decoded chunk and then records the claim.
 * Pausing one source and pausing everything are tracked separately, so lifting one does not lift
 * the other. open() must succeed before any playback call.
 */
#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

class MixerAudioBackend final : public AudioBackend {
  public:
    // When open() failed it has already shut the audio subsystem down, so there is nothing to undo
    // here. Otherwise channels are halted before their chunks are freed, and chunks are freed
    // before the device closes. Null entries left by failed loads are harmless to Mix_FreeChunk.
    ~MixerAudioBackend() override {
        if (!opened_) return;
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        // Stopping comes first, so a null or undecodable clip still silences what the source was
        // playing.
        stop(source);
        if (!clip) return;
        Mix_Chunk* chunk = load(*clip);
        if (!chunk) return;
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            // Every channel busy: grow the pool rather than drop the sound.
            Mix_AllocateChannels(std::max(16, Mix_AllocateChannels(-1) * 2));
            // The pool doubles, for example from 32 to 64 channels, which makes channel 32 the
            // first free one.
            channel = Mix_GroupAvailable(-1);
        }
        if (channel < 0) {
            log("audio: cannot play " + clip->name + ": no free mixer channel");
            return;
        }
        // Under the global pause the sound starts muted and is paused at once,
        // so not even the first mixed block is heard.
        Mix_Volume(channel, allPaused_ ? 0 : toMixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            log("audio: cannot play " + clip->name + ": " + Mix_GetError());
            return;
        }
        claim(channel, source);
        // Mix_Pause acts only on a channel that is already playing, hence start, then pause, then
        // restore the real volume. The voice itself stays unpaused, so resumeAll() will let it
        // sound.
        if (allPaused_) {
            Mix_Pause(channel);
            Mix_Volume(channel, toMixVolume(volume));
        }
        Voice& v = voices_[source];
        v.channel = channel;
        v.paused = false;
    }

    void pause(AudioSourceId source) override {
        if (Voice* v = live(source)) {
            v->paused = true;
            Mix_Pause(v->channel);
        }
    }

    void resume(AudioSourceId source) override {
        if (Voice* v = live(source); v && v->paused) {
            v->paused = false;
            // Under the global pause only the flag changes; resumeAll() then restarts the channel.
            if (!allPaused_) Mix_Resume(v->channel);
        }
    }

    void stop(AudioSourceId source) override {
        if (Voice* v = live(source)) Mix_HaltChannel(v->channel);
        release(source);
    }

    bool isPlaying(AudioSourceId source) const override {
        auto it = voices_.find(source);
        if (it == voices_.end() || it->second.paused) return false;
        int ch = it->second.channel;
        // Mix_Playing also reports paused channels as playing, which is why the source's own pause
        // was tested above. A sound held by the global pause still counts as playing.
        return owners_[ch] == source && Mix_Playing(ch);
    }

    void setVolume(AudioSourceId source, float volume) override {
        if (Voice* v = live(source)) Mix_Volume(v->channel, toMixVolume(volume));
    }

    void pauseAll() override {
        allPaused_ = true;
        Mix_Pause(-1);
    }

    void resumeAll() override {
        allPaused_ = false;
        // Sources paused one by one stay paused.
        for (auto& [id, v] : voices_)
            if (!v.paused && owners_[v.channel] == id) Mix_Resume(v.channel);
    }

    bool allPaused() const override { return allPaused_; }

    bool open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no audio device: ") + SDL_GetError();
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = std::string("cannot open the audio device: ") + Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // Matches the initial size of owners_, which claim() extends when the pool grows.
        Mix_AllocateChannels(32);
        opened_ = true;
        return true;
    }

  private:
    struct Voice {
        int channel = -1;
        bool paused = false;
    };

    // Clamping matters because Mix_Volume treats a negative value as a query and changes nothing.
    // Adding 0.5 rounds to nearest: 0.7 of 128 is 89.6, which becomes 90.
    static int toMixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

    // Mixer channels are reused once they fall silent, so a source owns its
    // channel only while the channel's owner entry still names it.
    Voice* live(AudioSourceId source) {
        auto it = voices_.find(source);
        if (it == voices_.end() || owners_[it->second.channel] != source) return nullptr;
        return &it->second;
    }

    void claim(int channel, AudioSourceId source) {
        if (size_t(channel) >= owners_.size()) owners_.resize(channel + 1, 0);
        // The previous owner's sound has ended, so its voice is dropped. If source 5 finished on
        // channel 3 and source 8 takes it, a later stop(5) finds no voice and leaves 8 sounding.
        if (AudioSourceId previous = owners_[channel]; previous != 0 && previous != source)
            voices_.erase(previous);
        owners_[channel] = source;
    }

    void release(AudioSourceId source) {
        auto it = voices_.find(source);
        if (it == voices_.end()) return;
        if (owners_[it->second.channel] == source) owners_[it->second.channel] = 0;
        voices_.erase(it);
    }

    Mix_Chunk* load(const AudioClip& clip) {
        // The cache holds raw chunks by path until the destructor frees them, so replaying a clip
        // does not decode it again.
        if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
        if (!chunk) log("audio: cannot decode " + clip.path + ": " + Mix_GetError());
        chunks_[clip.path] = chunk; // a failed file is not retried every play
        return chunk;
    }

    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<AudioSourceId, Voice> voices_;
    std::vector<AudioSourceId> owners_ = std::vector<AudioSourceId>(32, 0);
    bool allPaused_ = false;
    bool opened_ = false;
};

} // namespace

std::unique_ptr<AudioBackend> openMixerAudioBackend(std::string& error) {
    auto backend = std::make_unique<MixerAudioBackend>();
    if (!backend->open(error)) return nullptr;
    return backend;
}

} // namespace engine
