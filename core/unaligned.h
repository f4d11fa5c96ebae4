// A multi-byte value stored at a place that is not a multiple of its size.
// The park state block is kept byte for byte as it is saved, so a few of its
// fields sit off their natural alignment; they are held as plain bytes and
// read and written through memcpy, which is always safe.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

template <typename T>
struct Unaligned {
    static_assert(std::is_trivially_copyable_v<T>);

    uint8_t bytes[sizeof(T)];

    T Load() const
    {
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    void Store(T value) { std::memcpy(bytes, &value, sizeof(T)); }

    operator T() const { return Load(); }

    Unaligned& operator=(T value)
    {
        Store(value);
        return *this;
    }
};

static_assert(sizeof(Unaligned<uint32_t>) == 4 && alignof(Unaligned<uint32_t>) == 1);
static_assert(std::is_trivially_copyable_v<Unaligned<uint32_t>> && std::is_standard_layout_v<Unaligned<uint32_t>>);
