-- Run by ardour7-lua from check.sh: plays fixed tones through every scanned library in a session on the dummy
-- backend, and saves and reopens the session with changed settings.
--
-- TESSARON_LIBRARIES holds one line per library, "<deliverable> <identifier> <name as scanned>", and
-- TESSARON_SESSION the folder for the session. Prints "FAIL: ..." for each fault and "DONE" at the end.

local kRate = 48000
local kToneDb = -20

local failures = 0
local function fail(text)
    failures = failures + 1
    print("FAIL: " .. text)
end

local libraries = {}
for line in os.getenv("TESSARON_LIBRARIES"):gmatch("[^\n]+") do
    local deliverable, identifier, name = line:match("^(%S+) (%S+) (.+)$")
    libraries[#libraries + 1] = { deliverable = deliverable, identifier = tonumber(identifier), name = name }
end

-- What each plug-in must do to a tone, beyond passing sound. A case sets parameters by index (as Ardour takes them),
-- plays a tone of `hz` (white noise at 0 Hz) on both channels or on the left alone, and bounds each channel's output
-- level against its input's, in dB. Values follow the plug-ins' documented mappings at 48000 Hz.
local kCases = {
    -- The default low-pass edge lies at (1 - 0.375) of half the rate, 15000 Hz, with resampling off.
    Tollgen = {
        { what = "the default low-pass passes 1 kHz", hz = 1000, low = -0.5, high = 0.5 },
        { what = "the default low-pass stops 18 kHz", hz = 18000, high = -70 },
    },
    -- Every band at 0 dB.
    Slidra = {
        { what = "the equaliser at 0 dB passes 1 kHz", hz = 1000, low = -0.05, high = 0.05 },
        { what = "the equaliser at 0 dB passes 7 kHz", hz = 7000, low = -0.05, high = 0.05 },
    },
    -- The automatic gain may not raise the level past its maximum gain of 0 dB.
    Levelor = {
        { what = "a maximum gain of 0 dB raises nothing", hz = 1000, low = -20, high = 0.1 },
    },
    -- Fundamental 45 + 955 (1 - v) = 100 Hz: its third harmonic goes, a tone between harmonics stays. Tracking
    -- finds hum at 60 Hz from the default fundamental.
    Tineline = {
        { what = "the comb at 100 Hz removes 300 Hz", hz = 300, values = { [0] = 1 - 55 / 955 }, high = -60 },
        { what = "the comb at 100 Hz keeps 250 Hz", hz = 250, values = { [0] = 1 - 55 / 955 }, low = -1, high = 0.5 },
        { what = "the comb with tracking removes 60 Hz hum", hz = 60, values = { [2] = 1, [5] = 1 }, high = -40 },
    },
    -- The canceller with a silent reference has nothing to take away.
    Duonull = {
        { what = "a silent reference leaves the primary", hz = 1000, right_db = -200, low = -1, high = 1 },
    },
    -- The predictor's error signal: a steady tone is predicted and goes.
    Solvaro = {
        { what = "the predictor takes a steady tone away", hz = 1000, high = -40 },
    },
}

-- Changes for the reopening check, made after the resample switch has rescaled the frequencies.
local kChangedSettings = {
    Tollgen = { [0] = 0.25, [1] = 0.6, [4] = 0.9, [7] = 0.55, [8] = 0.8, [11] = 0.9, [12] = 0.95, [15] = 0.7, [18] = 0.6 },
    Tineline = { [0] = 0.5, [1] = 0.7, [2] = 1, [3] = 0.5, [4] = 0.5 },
    Levelor = { [3] = 0.8, [8] = 0.3 },
}

local function set(plugin, index, value, deliverable)
    if not ARDOUR.LuaAPI.set_processor_param(plugin, index, value) then
        fail(string.format("%s: Ardour does not pass %g to parameter %d", deliverable, value, index))
    end
end

local function stem(deliverable) return (deliverable:gsub("Headless$", "")) end

local function parameter_index(plugin, label)
    local inner = plugin:to_insert():plugin(0)
    for index = 0, inner:parameter_count() - 1 do
        local _, descriptor = inner:get_parameter_descriptor(index, ARDOUR.ParameterDescriptor())
        if descriptor[2].label == label then return index end
    end
end

local function parameters_of(plugin)
    local values = {}
    for index = 0, plugin:to_insert():plugin(0):parameter_count() - 1 do
        values[index] = ARDOUR.LuaAPI.get_processor_param(plugin, index)
    end
    return values
end

AudioEngine:set_backend("None (Dummy)", "", "")
AudioEngine:set_sample_rate(kRate)
assert(AudioEngine:start(false) == 0, "the dummy backend does not start")
local session_folder = os.getenv("TESSARON_SESSION")
local session = assert(create_session(session_folder, "tessaron", kRate), "no session")

-- One entry per identifier, with the name that the scan found.
local offered = {}
for info in ARDOUR.LuaAPI.list_plugins():iter() do
    if info.type == ARDOUR.PluginType.LXVST and info.creator == "Tessaron" then
        local identifier = tonumber(info.unique_id)
        if offered[identifier] then fail("two entries with the identifier " .. info.unique_id) end
        offered[identifier] = info.name
    end
end
local expected = {}
for _, library in ipairs(libraries) do
    expected[library.identifier] = true
    if not offered[library.identifier] then
        fail(library.deliverable .. " (" .. library.identifier .. ") is not offered")
    end
end
for identifier, name in pairs(offered) do
    if not expected[identifier] then fail("offered but not built: " .. name .. " (" .. identifier .. ")") end
end
-- Builds of one plug-in that share an identifier are one entry, under one of their names; that one is the one run.
local runnable = {}
for _, library in ipairs(libraries) do
    if offered[library.identifier] == library.name then runnable[#runnable + 1] = library end
end
libraries = runnable

-- Ardour passes the values that it offers to the plug-in as they are, and every value here runs from 0 to 1.
for _, library in ipairs(libraries) do
    local inner = ARDOUR.LuaAPI.new_plugin(session, library.name, ARDOUR.PluginType.LXVST, ""):to_insert():plugin(0)
    for index = 0, inner:parameter_count() - 1 do
        local _, descriptor = inner:get_parameter_descriptor(index, ARDOUR.ParameterDescriptor())
        local range = descriptor[2]
        if range.lower ~= 0 or range.upper ~= 1 then
            fail(string.format("%s: Ardour offers parameter %d (%s) from %g to %g", library.deliverable, index,
                               range.label, range.lower, range.upper))
        end
    end
end

-- A bus per case: tone, plug-in, meter.
local probes = {}
local function add_probe(library, case)
    local label = "probe " .. #probes + 1
    local routes = session:new_audio_route(2, 2, nil, 1, label, ARDOUR.PresentationInfo.Flag.AudioBus,
                                           ARDOUR.PresentationInfo.max_order)
    local route = routes:front()
    local tone = ARDOUR.LuaAPI.new_luaproc(session, "Tessaron Test Tone")
    local plugin = ARDOUR.LuaAPI.new_plugin(session, library.name, ARDOUR.PluginType.LXVST, "")
    local meter = ARDOUR.LuaAPI.new_luaproc(session, "Tessaron Test Meter")
    if tone:isnil() or meter:isnil() then error("the test processors are not found") end
    if plugin:isnil() then
        fail(library.deliverable .. ": Ardour cannot create it")
        return
    end
    set(tone, 0, case.hz, "the test tone")
    set(tone, 1, kToneDb, "the test tone")
    set(tone, 2, case.right_db or kToneDb, "the test tone")
    for index, value in pairs(case.values or {}) do set(plugin, index, value, library.deliverable) end
    route:add_processor_by_index(tone, 0, nil, true)
    route:add_processor_by_index(plugin, 1, nil, true)
    route:add_processor_by_index(meter, 2, nil, true)
    -- The mean square of a sine, and of the noise, on each channel.
    local right = case.right_db or kToneDb
    local input = { 10 ^ (kToneDb / 10) / 2, right > -200 and 10 ^ (right / 10) / 2 or nil }
    probes[#probes + 1] = { library = library, case = case, input = input,
                            totals = meter:to_insert():plugin(0):to_luaproc():shmem():to_float(0):array() }
end

for _, library in ipairs(libraries) do
    local resample = parameter_index(ARDOUR.LuaAPI.new_plugin(session, library.name, ARDOUR.PluginType.LXVST, ""),
                                     "Resamp")
    add_probe(library, { what = "noise comes through", hz = 0, low = -30, high = 6 })
    if resample then
        add_probe(library, { what = "noise comes through with resampling on", hz = 0, low = -30, high = 6,
                             values = { [resample] = 1 } })
    end
    for _, case in ipairs(kCases[stem(library.deliverable)] or {}) do add_probe(library, case) end
end

-- Past the plug-ins' latency and the gain stage's attack, then a second of steady output.
local function snapshot()
    local values = {}
    for i, probe in ipairs(probes) do values[i] = { probe.totals[1], probe.totals[2], probe.totals[3], probe.totals[4] } end
    return values
end
ARDOUR.LuaAPI.usleep(1000000)
local before = snapshot()
ARDOUR.LuaAPI.usleep(1000000)
local after = snapshot()
for i, probe in ipairs(probes) do
    local frames = after[i][3] - before[i][3]
    local where = probe.library.deliverable .. ": " .. probe.case.what
    if after[i][4] > 0 then
        fail(string.format("%s: %d samples are not finite", where, after[i][4]))
    elseif frames < kRate / 2 then
        fail(string.format("%s: only %d frames were processed in a second", where, frames))
    else
        for channel, input in pairs(probe.input) do
            local squares = after[i][channel] - before[i][channel]
            local gain = squares > 0 and 10 * math.log(squares / frames / input, 10) or -math.huge
            print(string.format("%-18s %-46s %d %8.2f dB", probe.library.deliverable, probe.case.what, channel, gain))
            if (probe.case.low and gain < probe.case.low) or (probe.case.high and gain > probe.case.high) then
                fail(string.format("%s: channel %d changes by %.2f dB, not within %s to %s dB", where, channel, gain,
                                   probe.case.low or "-inf", probe.case.high or "inf"))
            end
        end
    end
end

-- Every parameter comes back from a saved session, with resampling on and changed frequencies.
local states = {}
for index, library in ipairs(libraries) do
    local routes = session:new_audio_route(2, 2, nil, 1, "state " .. index, ARDOUR.PresentationInfo.Flag.AudioBus,
                                           ARDOUR.PresentationInfo.max_order)
    local plugin = ARDOUR.LuaAPI.new_plugin(session, library.name, ARDOUR.PluginType.LXVST, "")
    if not plugin:isnil() then
        routes:front():add_processor_by_index(plugin, 0, nil, true)
        local resample = parameter_index(plugin, "Resamp")
        if resample then set(plugin, resample, 1, library.deliverable) end
        for parameter, value in pairs(kChangedSettings[stem(library.deliverable)] or {}) do
            set(plugin, parameter, value, library.deliverable)
        end
        states[index] = plugin
    end
end
-- What the plug-ins do on their own meanwhile (the comb's tracker moves the fundamental) is part of what they save.
ARDOUR.LuaAPI.usleep(500000)
local saved = {}
for index, plugin in pairs(states) do saved[index] = parameters_of(plugin) end
states = nil
session:save_state("", false, false, false, false, false)
close_session()
session = load_session(session_folder, "tessaron")
if not session then
    fail("the saved session does not open")
else
    for index, library in ipairs(libraries) do
        local route = session:route_by_name("state " .. index)
        if saved[index] and not route:isnil() then
            local plugin = route:nth_plugin(0)
            if plugin:isnil() then
                fail(library.deliverable .. ": not in the reopened session")
            else
                local values = parameters_of(plugin)
                for parameter, value in pairs(saved[index]) do
                    if math.abs(values[parameter] - value) > 1e-6 then
                        fail(string.format("%s: parameter %d comes back as %.7g, not %.7g", library.deliverable,
                                           parameter, values[parameter], value))
                    end
                end
            end
        end
    end
end
close_session()
print(failures == 0 and "DONE" or string.format("DONE with %d faults", failures))
