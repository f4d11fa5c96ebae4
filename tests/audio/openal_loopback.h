// An OpenAL Soft context on a loopback device: no sound card needed, and a
// test can render what the sources play. Null when the library lacks it.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

class OpenALLoopback {
public:
    OpenALLoopback()
    {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        if (open == nullptr || (m_pDevice = open(nullptr)) == nullptr)
            return;
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, 44100, 0};
        m_pContext = alcCreateContext(m_pDevice, attributes);
        if (m_pContext != nullptr)
            alcMakeContextCurrent(m_pContext);
    }
    ~OpenALLoopback()
    {
        alcMakeContextCurrent(nullptr);
        if (m_pContext != nullptr)
            alcDestroyContext(m_pContext);
        if (m_pDevice != nullptr)
            alcCloseDevice(m_pDevice);
    }
    bool Ready() const { return m_pContext != nullptr; }
    ALCdevice* Device() const { return m_pDevice; }

private:
    ALCdevice* m_pDevice = nullptr;
    ALCcontext* m_pContext = nullptr;
};
