// The OpenAL buffer of one sound effect.
#include "Shared/BrannicEngine2/DataTypes/DataSound.h"

#include <AL/al.h>

#include "Shared/BrannicEngine2/DebugLog.h"

// Wraps one OpenAL buffer: Fill generates it, copies the caller's samples in and marks the
// resource loaded, and the destructor deletes it.
DataSound::DataSound()
{
    m_iKind = kDataKindSound;
}

DataSound::~DataSound()
{
    if (m_uBuffer != 0) {
        // OpenAL keeps an error until it is read, so an old one is discarded here to let the check
        // below speak for the deletion alone.
        alGetError();
        ALuint buffer = m_uBuffer;
        alDeleteBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR)
            DebugLog("DataSound: Error deleting Buffers");
    }
}

void DataSound::Fill(const void* samples, int32_t format, int32_t sizeBytes, int32_t sampleRate)
{
    // Without samples no buffer is made and the load state stays as it was.
    if (samples == nullptr)
        return;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        DebugLog("DataSound: Error Generating Buffers");
        return;
    }
    m_uBuffer = buffer;
    if (alGetError() != AL_NO_ERROR) {
        DebugLog("DataSound: Error Loading Sound");
        return;
    }
    alBufferData(buffer, format, samples, sizeBytes, sampleRate);
    if (alGetError() != AL_NO_ERROR)
        DebugLog("DataSound: Error attaching audio to buffer");
    SetLoadState(kLoadLoaded);
}
