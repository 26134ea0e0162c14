#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// The audio device, opened once for the process and shared by the backends of
// every run alive (one per location entered); closed when the last one goes.
// Mixer channels are reused once they fall silent, so a source owns its
// channel only while the channel's owner entry still names it (source ids are
// unique in the process, across runs).
class MixerDevice {
  public:
    ~MixerDevice() {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::shared_ptr<MixerDevice> shared(std::string& error) {
        static std::weak_ptr<MixerDevice> device;
        if (auto open = device.lock()) return open;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no audio device: ") + SDL_GetError();
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = std::string("cannot open the audio device: ") + Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(32);
        std::shared_ptr<MixerDevice> made(new MixerDevice());
        device = made;
        return made;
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

    /// A free channel, growing the pool rather than dropping the sound; -1 when none.
    int freeChannel() {
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            Mix_AllocateChannels(std::max(16, Mix_AllocateChannels(-1) * 2));
            channel = Mix_GroupAvailable(-1);
        }
        return channel;
    }

    AudioSourceId owner(int channel) const { return size_t(channel) < owners_.size() ? owners_[channel] : 0; }
    void claim(int channel, AudioSourceId source) {
        if (size_t(channel) >= owners_.size()) owners_.resize(channel + 1, 0);
        owners_[channel] = source;
    }
    void release(int channel, AudioSourceId source) {
        if (owner(channel) == source) owners_[channel] = 0;
    }

  private:
    MixerDevice() = default;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<AudioSourceId> owners_ = std::vector<AudioSourceId>(32, 0);
};

// One run's sounds on the shared device: the global pause and setting the run
// aside freeze only this run's channels.
class MixerAudioBackend final : public AudioBackend {
  public:
    explicit MixerAudioBackend(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}

    ~MixerAudioBackend() override {
        for (auto& [id, v] : voices_)
            if (device_->owner(v.channel) == id) {
                Mix_HaltChannel(v.channel);
                device_->release(v.channel, id);
            }
    }

    void play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        stop(source);
        if (!clip) return;
        Mix_Chunk* chunk = device_->load(*clip);
        if (!chunk) return;
        int channel = device_->freeChannel();
        if (channel < 0) {
            log("audio: cannot play " + clip->name + ": no free mixer channel");
            return;
        }
        // Under the global pause (or while the run is set aside) the sound starts
        // muted and is paused at once, so not even the first mixed block is heard.
        const bool frozen = allPaused_ || setAside_;
        Mix_Volume(channel, frozen ? 0 : toMixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            log("audio: cannot play " + clip->name + ": " + Mix_GetError());
            return;
        }
        if (AudioSourceId previous = device_->owner(channel); previous != 0 && previous != source)
            voices_.erase(previous);
        device_->claim(channel, source);
        if (frozen) {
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
            if (!allPaused_ && !setAside_) Mix_Resume(v->channel);
        }
    }

    void stop(AudioSourceId source) override {
        if (Voice* v = live(source)) {
            Mix_HaltChannel(v->channel);
            device_->release(v->channel, source);
        }
        voices_.erase(source);
    }

    bool isPlaying(AudioSourceId source) const override {
        auto it = voices_.find(source);
        if (it == voices_.end() || it->second.paused) return false;
        int ch = it->second.channel;
        return device_->owner(ch) == source && Mix_Playing(ch);
    }

    void setVolume(AudioSourceId source, float volume) override {
        if (Voice* v = live(source)) Mix_Volume(v->channel, toMixVolume(volume));
    }

    void pauseAll() override {
        allPaused_ = true;
        freezeOwnChannels();
    }

    void resumeAll() override {
        allPaused_ = false;
        if (!setAside_) thawOwnChannels();
    }

    bool allPaused() const override { return allPaused_; }

    void setAside(bool aside) override {
        if (aside == setAside_) return;
        setAside_ = aside;
        if (aside) freezeOwnChannels();
        else if (!allPaused_) thawOwnChannels();
    }

  private:
    struct Voice {
        int channel = -1;
        bool paused = false;
    };

    // Clamping matters because Mix_Volume treats a negative value as a query and changes nothing.
    // Adding 0.5 rounds to nearest: 0.7 of 128 is 89.6, which becomes 90.
    static int toMixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

    Voice* live(AudioSourceId source) {
        auto it = voices_.find(source);
        if (it == voices_.end() || device_->owner(it->second.channel) != source) return nullptr;
        return &it->second;
    }

    void freezeOwnChannels() {
        for (auto& [id, v] : voices_)
            if (device_->owner(v.channel) == id) Mix_Pause(v.channel);
    }

    // Sources paused one by one stay paused.
    void thawOwnChannels() {
        for (auto& [id, v] : voices_)
            if (!v.paused && device_->owner(v.channel) == id) Mix_Resume(v.channel);
    }

    std::shared_ptr<MixerDevice> device_;
    std::unordered_map<AudioSourceId, Voice> voices_;
    bool allPaused_ = false;
    bool setAside_ = false;
};

} // namespace

std::unique_ptr<AudioBackend> openMixerAudioBackend(std::string& error) {
    auto device = MixerDevice::shared(error);
    if (!device) return nullptr;
    return std::make_unique<MixerAudioBackend>(std::move(device));
}

} // namespace engine
