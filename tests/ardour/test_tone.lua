ardour {
    ["type"] = "dsp",
    name = "Tessaron Test Tone",
    category = "Utility",
    license = "MIT",
    author = "Tessaron",
    description = "Replaces its input with a sine of a set frequency and level on each channel, or at 0 Hz with white noise of that level",
}

function dsp_ioconfig() return { { audio_in = 2, audio_out = 2 } } end

function dsp_params()
    return {
        { ["type"] = "input", name = "Frequency", min = 0, max = 24000, default = 1000, unit = "Hz" },
        { ["type"] = "input", name = "Left", min = -200, max = 0, default = -20, unit = "dB" },
        { ["type"] = "input", name = "Right", min = -200, max = 0, default = -20, unit = "dB" },
    }
end

local rate = 48000
local phase = 0
local seed = 1

function dsp_init(sample_rate) rate = sample_rate end

function dsp_run(ins, outs, n_samples)
    local controls = CtrlPorts:array()
    local step = 2 * math.pi * controls[1] / rate
    for channel = 1, #outs do
        local amplitude = controls[channel + 1] <= -200 and 0 or 10 ^ (controls[channel + 1] / 20)
        local samples = outs[channel]:array()
        if step > 0 then
            for i = 1, n_samples do
                samples[i] = amplitude * math.sin(phase + i * step)
            end
        else
            -- Uniform noise from a fixed seed, with the mean square of a sine of that amplitude.
            local scale = amplitude * math.sqrt(1.5) / 2 ^ 30
            for i = 1, n_samples do
                seed = (seed * 1103515245 + 12345) % 2 ^ 31
                samples[i] = scale * (seed - 2 ^ 30)
            end
        end
    end
    phase = (phase + n_samples * step) % (2 * math.pi)
end
