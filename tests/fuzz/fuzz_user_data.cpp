// Feeds arbitrary bytes to the Linux user-data store's reader, and checks
// that what it keeps is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/linux/LinuxUserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const UserDataMap values = UserDataParse(std::string(reinterpret_cast<const char*>(data), size));
    if (UserDataParse(UserDataFormat(values)) != values)
        std::abort();
    return 0;
}
