// DataBase: the parts every resource shares.
#include "Shared/BrannicEngine2/DataTypes/DataBase.h"

#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"

// Keeps the data shared by resources within bounds: the states that count as a load in flight,
// file names that fit their buffer, and raw data freed with the object.
const char g_aTextureFileSuffix[kTextureFileVariantCount][16] = {"", "@2x", "~ipad", "@2x~ipad", "@3x"};

DataBase::DataBase() = default;

DataBase::~DataBase()
{
    FreeRawData();
}

bool DataBase::IsLoadInFlight() const
{
    const int32_t state = GetLoadState();
    return state >= kLoadQueued && state <= kLoadReadFailed;
}

bool DataBase::SetFileName(const char* name)
{
    if (name == nullptr)
        return false;
    const size_t length = std::strlen(name);
    // At most 255 characters fit beside the terminator; a refused name leaves the old one in
    // place.
    if (length >= kDataFileNameSize) {
        DebugLog("Filename is too long to be stored for this piece of data! %s", name);
        return false;
    }
    std::memcpy(m_szFileName, name, length + 1);
    return true;
}

void DataBase::FreeRawData()
{
    std::free(m_pRawData);
    // Nulled so that the destructor cannot free the block again.
    m_pRawData = nullptr;
}
