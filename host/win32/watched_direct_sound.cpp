/*
 * Puts wrappers between a module and DirectSound so that the host hears of its sounds.
 * CreateWatchedDirectSound opens the host's AudioDevice first, then the real device, and hands out
 * a WatchedDevice, whose CreateSoundBuffer wraps each new buffer in a WatchedBuffer. The first
 * Unlock of a buffer gives its samples to the host; only from then on do plays and volumes reach
 * the host as well. Each wrapper counts its own references and gives up the real object when the
 * count falls to zero.
 */
#include "host/win32/watched_direct_sound.h"

#include <new>
#include <string>
#include <vector>

namespace torvik_host::win32 {

namespace {

// Nothing may escape from a call the module makes.
template <typename Action>
void Quietly(Action action) noexcept {
    // A failed note to the host is dropped and the caller goes on to the real call. Without the
    // catch, an exception would meet noexcept and end the process.
    try {
        action();
    } catch (...) {
    }
}

// Owns one reference to the real buffer, taken over from its creator. The host's buffer stays null
// until the first Unlock, and for good if its creation fails there, so each use of it is guarded.
class WatchedBuffer final : public IDirectSoundBuffer {
public:
    WatchedBuffer(IDirectSoundBuffer* real, AudioDevice* audio, std::string label, uint16_t channels,
                  uint32_t samples_per_second)
        : real_(real), audio_(audio), label_(std::move(label)), channels_(channels),
          samples_per_second_(samples_per_second) {}

    HRESULT WINAPI QueryInterface(REFIID riid, void** object) override { return real_->QueryInterface(riid, object); }
    // Counts holders of the wrapper only; the real buffer's count is left alone until the last
    // Release.
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override {
        // The count is copied because the member is gone after "delete this", yet it must still be
        // returned.
        const ULONG left = --references_;
        if (left == 0) {
            // A buffer released before its first Unlock has nothing to give back to the host.
            if (host_buffer_ != nullptr) AudioDevice::ReleaseBuffer(host_buffer_);
            real_->Release();
            delete this;
        }
        return left;
    }

    HRESULT WINAPI GetCaps(LPDSBCAPS caps) override { return real_->GetCaps(caps); }
    HRESULT WINAPI GetCurrentPosition(LPDWORD play, LPDWORD write) override { return real_->GetCurrentPosition(play, write); }
    HRESULT WINAPI GetFormat(LPWAVEFORMATEX format, DWORD size, LPDWORD written) override {
        return real_->GetFormat(format, size, written);
    }
    HRESULT WINAPI GetVolume(LPLONG volume) override { return real_->GetVolume(volume); }
    HRESULT WINAPI GetPan(LPLONG pan) override { return real_->GetPan(pan); }
    HRESULT WINAPI GetFrequency(LPDWORD frequency) override { return real_->GetFrequency(frequency); }
    HRESULT WINAPI GetStatus(LPDWORD status) override { return real_->GetStatus(status); }
    HRESULT WINAPI Initialize(LPDIRECTSOUND device, LPCDSBUFFERDESC description) override {
        return real_->Initialize(device, description);
    }
    HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* region1, LPDWORD bytes1, LPVOID* region2, LPDWORD bytes2,
                        DWORD flags) override {
        return real_->Lock(offset, bytes, region1, bytes1, region2, bytes2, flags);
    }
    HRESULT WINAPI Play(DWORD reserved1, DWORD reserved2, DWORD flags) override {
        // The request is noted before the real call and whatever its result, so a play that the
        // real buffer refuses still counts as asked for. Of the flags, the host learns only
        // whether the sound loops.
        if (host_buffer_ != nullptr) Quietly([&] { AudioDevice::PlayBuffer(host_buffer_, (flags & DSBPLAY_LOOPING) != 0); });
        return real_->Play(reserved1, reserved2, flags);
    }
    HRESULT WINAPI SetCurrentPosition(DWORD position) override { return real_->SetCurrentPosition(position); }
    HRESULT WINAPI SetFormat(LPCWAVEFORMATEX format) override { return real_->SetFormat(format); }
    HRESULT WINAPI SetVolume(LONG volume) override {
        // The host gets the number just as the module gave it: for a volume of 80 it is told 80,
        // though the real buffer turns that value down.
        if (host_buffer_ != nullptr) Quietly([&] { AudioDevice::SetBufferVolume(host_buffer_, volume); });
        // The module's volumes are percentages; DirectSound takes attenuations and refuses positive
        // values. Its answer goes back to the module, which does not look at it.
        return real_->SetVolume(volume);
    }
    HRESULT WINAPI SetPan(LONG pan) override { return real_->SetPan(pan); }
    HRESULT WINAPI SetFrequency(DWORD frequency) override { return real_->SetFrequency(frequency); }
    HRESULT WINAPI Stop() override { return real_->Stop(); }
    HRESULT WINAPI Unlock(LPVOID region1, DWORD bytes1, LPVOID region2, DWORD bytes2) override {
        // The first unlock ends the filling: the host is shown the sound that the buffer now holds.
        if (!handed_over_) {
            // Set before the attempt, so a failure is not tried again and later unlocks never
            // create a second host buffer.
            handed_over_ = true;
            Quietly([&] {
                std::vector<uint8_t> pcm;
                // A lock that runs past the end of the buffer comes back in two regions. Locking
                // 4000 bytes at offset 1000 of a 4000-byte buffer gives 3000 and then 1000 bytes,
                // joined here in the order they were filled. This must happen before the real
                // Unlock, after which the pointers are no longer valid.
                if (region1 != nullptr) pcm.insert(pcm.end(), static_cast<uint8_t*>(region1), static_cast<uint8_t*>(region1) + bytes1);
                if (region2 != nullptr) pcm.insert(pcm.end(), static_cast<uint8_t*>(region2), static_cast<uint8_t*>(region2) + bytes2);
                host_buffer_ = audio_->CreateBuffer(label_.c_str(), channels_, samples_per_second_, pcm.data(),
                                                    static_cast<uint32_t>(pcm.size()));
            });
        }
        return real_->Unlock(region1, bytes1, region2, bytes2);
    }
    HRESULT WINAPI Restore() override { return real_->Restore(); }

private:
    // Private, so that Release is the one way to destroy the object.
    ~WatchedBuffer() = default;

    IDirectSoundBuffer* real_;
    // Not owned: the AudioDevice must outlive the wrappers that point to it.
    AudioDevice* audio_;
    std::string label_;
    uint16_t channels_;
    uint32_t samples_per_second_;
    // Starts at one for the reference that the creator hands to the caller.
    ULONG references_ = 1;
    bool handed_over_ = false;
    void* host_buffer_ = nullptr;
};

// Owns one reference to the real device and one opening of the host's device; the last Release
// ends both.
class WatchedDevice final : public IDirectSound {
public:
    WatchedDevice(IDirectSound* real, AudioDevice* audio, const char* (*opened_file)())
        : real_(real), audio_(audio), opened_file_(opened_file) {}

    HRESULT WINAPI QueryInterface(REFIID riid, void** object) override { return real_->QueryInterface(riid, object); }
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            // Matches the OpenDevice call in CreateWatchedDirectSound.
            audio_->ReleaseDevice();
            real_->Release();
            delete this;
        }
        return left;
    }

    HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC description, LPLPDIRECTSOUNDBUFFER created, IUnknown* outer) override {
        // The real buffer is received in a local, so the caller does not get it unwrapped.
        IDirectSoundBuffer* real = nullptr;
        const HRESULT result = real_->CreateSoundBuffer(description, &real, outer);
        if (created == nullptr) return result;
        *created = nullptr;
        if (FAILED(result) || real == nullptr) return result;
        // A primary buffer is described without a format; its channels and rate are then noted as
        // 0.
        const WAVEFORMATEX* format = description != nullptr ? description->lpwfxFormat : nullptr;
        // The file name is asked for now and copied into the label, so a file opened later does
        // not rename this buffer.
        auto* watched = new (std::nothrow) WatchedBuffer(real, audio_, opened_file_(), format != nullptr ? format->nChannels : 0,
                                                         format != nullptr ? format->nSamplesPerSec : 0);
        if (watched == nullptr) {
            // No wrapper took over the real buffer, so its reference must be dropped here.
            real->Release();
            return DSERR_OUTOFMEMORY;
        }
        *created = watched;
        return result;
    }
    HRESULT WINAPI GetCaps(LPDSCAPS caps) override { return real_->GetCaps(caps); }
    HRESULT WINAPI DuplicateSoundBuffer(LPDIRECTSOUNDBUFFER original, LPLPDIRECTSOUNDBUFFER duplicate) override {
        // The module never duplicates a buffer; a duplicate would not be watched.
        return real_->DuplicateSoundBuffer(original, duplicate);
    }
    HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) override {
        return real_->SetCooperativeLevel(window, level);
    }
    HRESULT WINAPI Compact() override { return real_->Compact(); }
    HRESULT WINAPI GetSpeakerConfig(LPDWORD configuration) override { return real_->GetSpeakerConfig(configuration); }
    HRESULT WINAPI SetSpeakerConfig(DWORD configuration) override { return real_->SetSpeakerConfig(configuration); }
    HRESULT WINAPI Initialize(LPCGUID device) override { return real_->Initialize(device); }

private:
    ~WatchedDevice() = default;

    IDirectSound* real_;
    AudioDevice* audio_;
    // A function rather than a string, because the name has to be current for each new buffer.
    const char* (*opened_file_)();
    ULONG references_ = 1;
};

}  // namespace

HRESULT CreateWatchedDirectSound(LPCGUID device, IDirectSound** created, IUnknown* outer, AudioDevice* audio,
                                 const char* (*opened_file)()) {
    if (created == nullptr) return DSERR_INVALIDPARAM;
    *created = nullptr;
    // Stays null when there is no AudioDevice, when it opens nothing and when opening throws; all
    // three give the same answer below.
    void* opened = nullptr;
    if (audio != nullptr) Quietly([&] { opened = audio->OpenDevice(); });
    if (opened == nullptr) return DSERR_NODRIVER;  // the run has no sound device
    IDirectSound* real = nullptr;
    const HRESULT result = DirectSoundCreate(device, &real, outer);
    if (FAILED(result) || real == nullptr) {
        // The host's device is already open here and no wrapper exists to close it. The same holds
        // for the failed allocation further down.
        audio->ReleaseDevice();
        // A success code without a device becomes an error, so the caller never sees success with
        // a null pointer.
        return FAILED(result) ? result : DSERR_GENERIC;
    }
    auto* watched = new (std::nothrow) WatchedDevice(real, audio, opened_file);
    if (watched == nullptr) {
        real->Release();
        audio->ReleaseDevice();
        return DSERR_OUTOFMEMORY;
    }
    *created = watched;
    return result;
}

}  // namespace torvik_host::win32
