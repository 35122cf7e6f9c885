/*
 * Runs a plug-in's editor and its audio side by side. The calling thread owns the window and polls
 * it between idle messages, while a second thread feeds the loop through the same plug-in and
 * discards the output. Both threads share the plug-in and the loop by reference, so these must
 * outlive the call, and the audio thread is joined before the window goes.
 */
#include "host/editor_window.h"

#include "host/render.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <numbers>
#include <random>
#include <thread>

namespace host {
namespace {

constexpr std::chrono::milliseconds kIdleInterval{25};
// This must not exceed the block size that `prepareFor` announces, which is 4096.
constexpr int32_t kCallFrames = 512;

/// A top-level window of a fixed size.
class TopWindow {
public:
    TopWindow(const std::string& title, int width, int height) : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr)
            throw std::runtime_error("cannot open the display");
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, width, height, 0, 0, 0);
        // Equal minimum and maximum sizes ask the window manager to allow no resizing.
        XSizeHints size{.flags = PMinSize | PMaxSize,
                        .min_width = width,
                        .min_height = height,
                        .max_width = width,
                        .max_height = height};
        XSetWMNormalHints(display_, window_, &size);
        XStoreName(display_, window_, title.c_str());
        // Registering for this message makes the window manager ask for a close, where it could
        // otherwise cut the connection.
        closeRequest_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display_, window_, &closeRequest_, 1);
        XMapWindow(display_, window_);
        // The editor comes through a connection of its own, and must find the window there.
        XSync(display_, False);
    }
    TopWindow(const TopWindow&) = delete;
    ~TopWindow() { XCloseDisplay(display_); }

    void* handle() const { return reinterpret_cast<void*>(window_); }

    bool closeRequested() const {
        XEvent event;
        // This check does not wait, so the idle loop keeps its pace. A client message of another
        // kind is taken from the queue and ignored.
        return XCheckTypedWindowEvent(display_, window_, ClientMessage, &event) != 0 &&
               static_cast<Atom>(event.xclient.data.l[0]) == closeRequest_;
    }

private:
    Display* display_;
    Window window_ = 0;
    Atom closeRequest_ = 0;
};

void play(const std::stop_token& stop, HostedPlugin& plugin, const Loop& loop) {
    // At 16000 Hz, 512 frames last 32 ms. Since `due` advances by this fixed step, a late wake-up
    // does not add to later ones.
    const std::chrono::nanoseconds callTime{int64_t{kCallFrames} * std::nano::den / loop.format.samplerate};
    float samples[2][kCallFrames]{};
    float* channels[] = {samples[0], samples[1]};
    size_t next = 0;
    for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += callTime) {
        std::this_thread::sleep_until(due);
        // `next` counts single samples and wraps at the loop's end. The loop holds whole frames,
        // so the channels stay in step. The refill also replaces the output that the last call
        // left in these buffers.
        for (int32_t frame = 0; frame < kCallFrames; ++frame)
            for (int channel = 0; channel < loop.format.channels; ++channel, next = (next + 1) % loop.samples.size())
                samples[channel][frame] = loop.samples[next];
        plugin.process(channels, channels, kCallFrames);
    }
}

} // namespace

Loop readLoop(const std::filesystem::path& file) {
    constexpr sf_count_t kLongestSeconds = 600;
    AudioReader reader(file);
    const SF_INFO format = reader.info();
    // At least one frame is kept, so that an empty file becomes a silent frame and the modulo in
    // `play` never divides by zero.
    const sf_count_t frames = std::clamp<sf_count_t>(format.frames, 1, kLongestSeconds * format.samplerate);
    Loop loop{format, std::vector<float>(frames * format.channels)};
    reader.read(loop.samples);
    return loop;
}

Loop generateLoop() {
    constexpr int kRateHz = 16000, kFrames = 10 * kRateHz;
    Loop loop{{.frames = kFrames, .samplerate = kRateHz, .channels = 2}, {}};
    // The default seed makes the noise the same in each run. The two channels share the tones but
    // draw separate noise.
    std::minstd_rand generator;
    std::normal_distribution<float> noise(0, 0.01f);
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto tone = [&](double hz) { return std::sin(2 * std::numbers::pi * hz * frame / kRateHz); };
        const auto tones = static_cast<float>(0.1 * tone(60) + 0.05 * tone(180) + 0.05 * tone(2500));
        loop.samples.insert(loop.samples.end(), {tones + noise(generator), tones + noise(generator)});
    }
    return loop;
}

void showEditor(HostedPlugin& plugin, const Loop& loop, const std::function<bool()>& keepGoing) {
    // The plug-in stores a pointer to its own rectangle here.
    vst::ERect* rect = nullptr;
    if (!plugin.hasEditor() || plugin.send({.opcode = vst::effEditGetRect, .data = &rect}) == 0)
        throw std::runtime_error("the plug-in has no editor");
    prepareFor(plugin, loop.format);
    const TopWindow window(plugin.text(vst::effGetEffectName), rect->right - rect->left, rect->bottom - rect->top);
    if (plugin.send({.opcode = vst::effEditOpen, .data = window.handle()}) == 0)
        throw std::runtime_error("the editor did not open");

    // Declared after `window`, so it is destroyed first: it requests the stop and joins, even when
    // the loop below throws.
    const std::jthread audio(play, std::ref(plugin), std::cref(loop));
    while (keepGoing() && !window.closeRequested()) {
        plugin.send({vst::effEditIdle});
        std::this_thread::sleep_for(kIdleInterval);
    }
    plugin.send({vst::effEditClose});
}

} // namespace host
