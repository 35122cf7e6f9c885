// TesVSTPlugin: how a parameter is set, told to the host and described.
#include "framework/number_text.h"
#include "framework/plugin.h"

#include <cmath>
#include <limits>

namespace tessaron {
namespace {

/// A limit that gave way to a stale partner is free once the partner has moved: two passes settle any pair.
constexpr int kReplayPasses = 2;

// Turns an infinity into the largest finite value of its sign. NaN would pass through, since every
// comparison with it is false, so `receive` turns it away first.
float nearestFinite(float value) {
    return std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

} // namespace

// The mutex is recursive, so a Change may open inside another on the same thread; the depth is
// counted with the lock held.
TesVSTPlugin::Change::Change(TesVSTPlugin& plugin) : plugin_(plugin) {
    plugin_.controlLock_.lock();
    ++plugin_.changeDepth_;
}

// A host may answer from inside its callback, or wait there for its audio thread, so no lock is held during it.
TesVSTPlugin::Change::~Change() {
    // Decided before the unlock, because another thread may count the depth up as soon as the lock
    // is free.
    const bool outermost = --plugin_.changeDepth_ == 0;
    plugin_.controlLock_.unlock();
    if (outermost)
        plugin_.tellHost();
}

// Each mark is cleared before its call, so a change made during the callback leaves a new mark,
// and of two threads here at once only one takes it.
void TesVSTPlugin::tellHost() {
    if (ioUnannounced_.exchange(false))
        ioChanged();
    for (int32_t index = 0; isParameter(index); ++index) {
        std::atomic<bool>& unannounced = parameters_[index].unannounced;
        if (unannounced && unannounced.exchange(false))
            announce(index);
    }
}

void TesVSTPlugin::announce(int32_t index) {
    parameters_[index].beingAnnounced = true;
    callHost(vst::audioMasterAutomate, index, nullptr, getParameter(index));
    parameters_[index].beingAnnounced = false;
}

void TesVSTPlugin::setParameter(int32_t index, float value) {
    // While `announce` is in its callback, a host may hand the same value straight back. Dropped
    // here, ahead of the lock, it is neither applied again nor counted towards a replay; a
    // different value goes through.
    const bool isEcho = isParameter(index) && parameters_[index].beingAnnounced && value == getParameter(index);
    if (isEcho)
        return;
    const Change change(*this);
    receive(index, value);
}

// The host hears the value that took effect, which a limit may have moved.
void TesVSTPlugin::setParameterAutomated(int32_t index, float value) {
    const Change change(*this);
    receive(index, value);
    if (isParameter(index))
        parameters_[index].unannounced = true;
}

void TesVSTPlugin::receive(int32_t index, float value) {
    if (index < 0 || std::isnan(value))
        return;
    storeAndApply(index, nearestFinite(value));
    // Depth 1 means that only the caller's own Change is open. A value set from inside another, as
    // by `setParameterText`, neither continues nor breaks a run.
    const bool fromOutside = changeDepth_ == 1;
    if (fromOutside && replay_.noteParameter(index, nearestFinite(value)))
        completeReplay();
}

void TesVSTPlugin::storeAndApply(int32_t index, float value) {
    if (!isParameter(index))
        return runCommand(index);
    const Role role = info_.parameters[index].role;
    // An action keeps its old stored value but still reaches `applyParameter`. With a single
    // channel the channel choice is stored as 0 whatever arrives.
    if (role != Role::action)
        storeParameter(index, role == Role::channelChoice && channelCount() == 1 ? 0 : value);
    if (role == Role::resampleSwitch)
        changeRate(hostSampleRate_, true);
    else
        applyParameter(index);
}

// Suppose a low limit of 0.6 arrived while its partner was still at 0.3 and was cut to 0.3, and
// the partner then moved to 0.8: the first pass finds 0.3 in force and applies 0.6 again. Only
// settings are repeated, so no action runs twice and no second rate change starts.
void TesVSTPlugin::completeReplay() {
    for (int pass = 0; pass < kReplayPasses; ++pass) {
        for (int32_t index = 0; isParameter(index); ++index) {
            const float received = replay_.received()[index];
            if (info_.parameters[index].role == Role::setting && !isInForce(index, received)) {
                storeAndAnnounce(index, received);
                applyParameter(index);
            }
        }
    }
}

void TesVSTPlugin::applyInitialValues() {
    const Change change(*this);
    for (int32_t index = 0; isParameter(index); ++index)
        if (info_.parameters[index].role == Role::setting)
            applyParameter(index);
}

void TesVSTPlugin::storeAndAnnounce(int32_t index, float value) {
    storeParameter(index, value);
    parameters_[index].unannounced = true;
}

float TesVSTPlugin::carriedInHz(int32_t index, float oldRateHz) const {
    // Converting there and back could move a truncated frequency by one.
    if (oldRateHz == getSampleRate())
        return getParameter(index);
    const Range scale = hzScale(index);
    // Goes through Hz: on a scale that ran linearly from 0 to half the rate, 0.5 at 48000 Hz would
    // mean 12000 Hz and become 0.25 at 96000 Hz.
    return scale.atRate(getSampleRate()).normalized(scale.atRate(oldRateHz).exactValue(getParameter(index)));
}

float TesVSTPlugin::getParameter(int32_t index) const {
    return isParameter(index) ? parameters_[index].value.load() : 0;
}

void TesVSTPlugin::getParameterName(int32_t index, char* text) const {
    if (isParameter(index))
        vst::copyText(text, info_.parameters[index].name.view(), vst::kMaxParameterText);
}

void TesVSTPlugin::getParameterLabel(int32_t index, char* text) const {
    if (isParameter(index) && info_.parameters[index].label != nullptr)
        vst::copyText(text, info_.parameters[index].label, vst::kMaxParameterText);
}

void TesVSTPlugin::getParameterDisplay(int32_t index, char* text) const {
    if (const auto display = isParameter(index) ? displayText(index) : std::nullopt)
        vst::copyText(text, *display, vst::kMaxParameterText);
}

std::optional<std::string> TesVSTPlugin::displayText(int32_t index) const {
    return info_.parameters[index].display(getParameter(index), getSampleRate());
}

bool TesVSTPlugin::getParameterProperties(int32_t index, vst::VstParameterProperties* properties) const {
    const auto record = isParameter(index) ? info_.parameters[index].describe(getSampleRate()) : std::nullopt;
    if (record)
        *properties = *record;
    return record.has_value();
}

std::string TesVSTPlugin::getParameterText(int32_t index) const {
    if (!isParameter(index) || !hzScale(index).followsRate())
        return formatGeneral(getParameter(index));
    return std::to_string(std::lround(hzScale(index).atRate(getSampleRate()).exactValue(getParameter(index))));
}

void TesVSTPlugin::setParameterText(int32_t index, std::string_view text) {
    const Change change(*this);
    hzEntryPending_ = true;
    if (const std::optional<float> number = parseLeadingNumber(text)) {
        // Only a parameter with a rate-dependent scale takes the number as Hz; a command or any
        // other parameter takes it as written.
        const bool inHz = isParameter(index) && hzScale(index).followsRate();
        setParameter(index, inHz ? hzScale(index).atRate(getSampleRate()).normalized(*number) : *number);
    }
}

} // namespace tessaron
