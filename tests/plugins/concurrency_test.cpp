// Settings change from a second thread while audio runs. The thread sanitizer is the judge.
#include "tests/support/deliverables.h"

#include <atomic>
#include <thread>

namespace {

class Concurrency : public test::DeliverableTest {};

TEST_P(Concurrency, ParametersChangeFromASecondThreadWhileAudioRuns) {
    test::Plugin plugin(GetParam());
    plugin.echoAutomation();
    plugin.setSampleRate(22050);
    std::atomic<bool> sweeping = true;
    std::thread sweeper([&] {
        for (const float value : {0.9f, 0.3f, 1.0f}) {
            for (int32_t index = 0; index < plugin.parameterCount(); ++index) {
                plugin.set(index, value);
                plugin.text(vst::effGetParamDisplay, index);
            }
        }
        sweeping = false;
    });
    const test::Signal input = test::noise(1024, 1, 0.2);
    do {
        EXPECT_TRUE(std::isfinite(test::rms(plugin.stream(input))));
        // The pause between two calls of a live host.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (sweeping);
    sweeper.join();
}

FOR_EVERY_DELIVERABLE(Concurrency);

} // namespace
