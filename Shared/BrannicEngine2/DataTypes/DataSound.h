// A decoded sound effect held in an OpenAL buffer, for the engine's sound
// objects; the sound manager's effects and music do not use it.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/DataTypes/DataBase.h"

class DataSound : public DataBase {
public:
    DataSound();
    ~DataSound() override;

    // Copies the samples into a new buffer; the caller keeps its data.
    // `format` is an OpenAL format (AL_FORMAT_MONO8 and its kin).
    void Fill(const void* samples, int32_t format, int32_t sizeBytes, int32_t sampleRate);
    uint32_t GetBuffer() const { return m_uBuffer; }

private:
    uint32_t m_uBuffer = 0; // 0 when none was generated
};
