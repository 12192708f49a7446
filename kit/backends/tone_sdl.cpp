#include "tone_sdl.h"

#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <thread>
#include <vector>

namespace kit {

namespace {

constexpr int sample_rate = 48000;
constexpr int device_samples = 1024;

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// libasound writes its own lines on standard error for every card it cannot find; the user's
// terminal gets one line of ours instead.
void drop_sound_library_message(const char*, int, const char*, int, const char*, ...) {}

// libpulse writes its lines on standard error too ("Failed to create secure directory" without a
// home folder it can use) and has no call to stop it: standard error points at /dev/null while
// SDL's audio starts, a moment on the program's thread.
class StandardErrorMuted {
public:
    StandardErrorMuted() {
        std::fflush(stderr);
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;
    ~StandardErrorMuted() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = -1;
};

// Starts SDL's audio and opens a device for one tone; 0 when there is none. After the first
// failure it says so, once, and tones only take their time.
SDL_AudioDeviceID open_audio_device() {
    static bool missing = false;
    if (missing) return 0;
    snd_lib_error_set_handler(drop_sound_library_message);
    SDL_AudioDeviceID device = 0;
    if (const StandardErrorMuted muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = sample_rate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = device_samples;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (device == 0) {
        missing = true;
        std::fprintf(stderr, "%s: no sound device; tones are silent\n",
                     program_invocation_short_name);
    }
    return device;
}

// An open device's thread wakes at every buffer, paused or not, and SDL's ALSA driver polls for
// new devices while audio is started: so nothing of SDL's audio stays between tones.
void close_audio_device(SDL_AudioDeviceID device) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> sine_wave(int frequency, int ms) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sample_rate) * ms / 1000);
    const double step = 2 * std::numbers::pi * frequency / sample_rate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(step * static_cast<double>(i)));
    }
    return samples;
}

}  // namespace

void sdl_tone(int frequency, int ms) {
    if (ms <= 0) return;
    const SDL_AudioDeviceID device = frequency > 0 ? open_audio_device() : SDL_AudioDeviceID{0};
    if (device == 0) {
        sleep_ms(ms);
        return;
    }
    const std::vector<std::int16_t> samples = sine_wave(frequency, ms);
    SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof samples[0]));
    SDL_PauseAudioDevice(device, 0);
    sleep_ms(ms);
    // A device that stops taking samples must not hold the program.
    for (int waited = 0; SDL_GetQueuedAudioSize(device) > 0 && waited < 1000; waited += 2)
        sleep_ms(2);
    SDL_ClearQueuedAudio(device);
    // The device still plays its last buffer.
    sleep_ms(device_samples * 1000 / sample_rate + 1);
    close_audio_device(device);
}

}  // namespace kit
