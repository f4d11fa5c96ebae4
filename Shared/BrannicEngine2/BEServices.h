// The platform's service objects the engine forwards to: social (game
// service), cloud documents, usage metrics, comms and news. The platform
// creates and deletes them; the engine only holds the pointers and gives
// each missing one a neutral answer.
#pragma once

#include <cstdint>

class DataSound;

#include "Shared/BrannicEngine2/CloudManager.h"
#include "Shared/BrannicEngine2/MetricsManager.h"
#include "Shared/BrannicEngine2/SocialManager.h"

class Comms {
public:
    virtual ~Comms() = default;
    virtual void* Call2(void* argument) = 0;
    virtual int Call3(void* argument) = 0;
    virtual int Call4(void* argument) = 0;
};

class NewsManager {
public:
    virtual ~NewsManager() = default;
    virtual int Call(int operation, void* argument) = 0;     // operations 2 to 8
};

// One playing sound effect of a DataSound; the platform's audio makes them.
class SoundObject {
public:
    virtual ~SoundObject() = default;
    virtual bool Init(DataSound* sound) = 0;
};
