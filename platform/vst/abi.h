// The binary interface between a VST 2.4 host and a plug-in: as much of it as Tessaron speaks.
// Layouts and numbers are fixed by the hosts in the field.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vst {

constexpr int32_t fourCharacterCode(const char (&code)[5]) {
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

inline constexpr int32_t kEffectMagic = fourCharacterCode("VstP");
inline constexpr int32_t kInterfaceVersion = 2400;
inline constexpr int32_t kCategoryEffect = 1;

// The longest texts that a host has room for, not counting the terminator.
inline constexpr size_t kMaxParameterText = 8;
inline constexpr size_t kMaxProgramName = 24;
inline constexpr size_t kMaxEffectName = 32;
inline constexpr size_t kMaxVendorText = 64;
inline constexpr size_t kMaxProductText = 64;

/// What a host asks of a plug-in.
enum EffectOpcode : int32_t {
    effOpen = 0,
    effClose = 1,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effCanBeAutomated = 26,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetParameterProperties = 56,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effSetEditKnobMode = 61,
    effGetSpeakerArrangement = 69,
};

/// What a plug-in asks of its host.
enum HostOpcode : int32_t {
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterIOChanged = 13,
    audioMasterCanDo = 37,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
    audioMasterOpenFileSelector = 45,
    audioMasterCloseFileSelector = 46,
};

enum EffectFlag : int32_t {
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsCanDoubleReplacing = 1 << 12,
};

struct AEffect;

/// Both directions send their messages through a function of this shape.
using Dispatcher = intptr_t (*)(AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* data,
                                float option);
using audioMasterCallback = Dispatcher;

/// The descriptor: all that a host sees of a plug-in.
struct AEffect {
    int32_t magic;
    Dispatcher dispatcher;
    void (*processAccumulating)(AEffect*, float** inputs, float** outputs, int32_t frames);
    void (*setParameter)(AEffect*, int32_t index, float value);
    float (*getParameter)(AEffect*, int32_t index);
    int32_t numPrograms;
    int32_t numParams;
    int32_t numInputs;
    int32_t numOutputs;
    int32_t flags;
    intptr_t reservedForHost[2];
    int32_t initialDelay;
    int32_t unusedQualities[2];
    float unusedRatio;
    void* object;
    void* user; ///< the host's
    int32_t uniqueID;
    int32_t version;
    void (*processReplacing)(AEffect*, float** inputs, float** outputs, int32_t frames);
    void (*processDoubleReplacing)(AEffect*, double** inputs, double** outputs, int32_t frames);
    char spare[56];
};
static_assert(sizeof(AEffect) == (sizeof(void*) == 8 ? 192 : 144));

enum ParameterFlag : int32_t {
    kVstParameterIsSwitch = 1 << 0,
    kVstParameterUsesIntegerMinMax = 1 << 1,
    kVstParameterUsesIntStep = 1 << 3,
};

struct VstParameterProperties {
    float floatSteps[3];
    char label[64];
    int32_t flags;
    int32_t minInteger;
    int32_t maxInteger;
    int32_t stepInteger;
    int32_t largeStepInteger;
    char shortLabel[8];
    char unusedGrouping[48];
};
static_assert(sizeof(VstParameterProperties) == 152);

enum ArrangementType : int32_t { kSpeakerArrMono = 0, kSpeakerArrStereo = 1 };

/// A speaker's position, name and kind. The plug-ins only hand it back.
struct VstSpeakerProperties {
    int32_t words[28];
};

/// A host may allocate just as many speakers as `numChannels` says.
struct VstSpeakerArrangement {
    int32_t type;
    int32_t numChannels;
    VstSpeakerProperties speakers[8];
};

struct ERect {
    int16_t top, left, bottom, right;
};

/// A key that the host took from its own window and passes on.
struct VstKeyCode {
    int32_t character;
    uint8_t virtualKey;
    uint8_t modifiers;
};

enum VirtualKey : uint8_t {
    kKeyBackspace = 1,
    kKeyTab = 2,
    kKeyReturn = 4,
    kKeyEscape = 6,
    kKeySpace = 7,
    kKeyEnd = 9,
    kKeyHome = 10,
    kKeyLeft = 11,
    kKeyRight = 13,
    kKeyEnter = 19,
    kKeyDelete = 22,
};

struct VstFileType {
    char name[128];
    char macType[8];
    char dosType[8];
    char unixType[8];
    char mimeTypes[2][128];
};

enum FileCommand : int32_t { kVstFileLoad = 0, kVstFileSave = 1 };
inline constexpr int32_t kVstFileType = 0;

struct VstFileSelect {
    int32_t command;
    int32_t type;
    int32_t unusedCreator;
    int32_t fileTypeCount;
    VstFileType* fileTypes;
    char title[1024];
    char* initialPath;
    char* returnPath;
    int32_t returnPathSize;
    char** multiplePaths;
    int32_t returnedPathCount;
    intptr_t reservedForHost;
    char spare[116];
};

} // namespace vst
