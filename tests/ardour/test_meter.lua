ardour {
    ["type"] = "dsp",
    name = "Tessaron Test Meter",
    category = "Utility",
    license = "MIT",
    author = "Tessaron",
    description = "Passes its input and adds up, in shared memory, the squares on each channel, the frames and the non-finite samples",
}

function dsp_ioconfig() return { { audio_in = 2, audio_out = 2 } } end

function dsp_init(sample_rate)
    self:shmem():allocate(4)
    self:shmem():clear()
end

function dsp_run(ins, outs, n_samples)
    local totals = self:shmem():to_float(0):array()
    for channel = 1, #ins do
        local samples = ins[channel]:array()
        local squares, non_finite = 0, 0
        for i = 1, n_samples do
            local x = samples[i]
            if x ~= x or x == math.huge or x == -math.huge then
                non_finite = non_finite + 1
            else
                squares = squares + x * x
            end
        end
        if ins[channel] ~= outs[channel] then ARDOUR.DSP.copy_vector(outs[channel], ins[channel], n_samples) end
        totals[channel] = totals[channel] + squares
        totals[4] = totals[4] + non_finite
    end
    totals[3] = totals[3] + n_samples
end
