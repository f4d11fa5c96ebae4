// The element names of several rooms' windows' controls that have help: the
// screens name their controls with these, and the help table
// (screens/common/HudHelpTable.cpp) reads the same constants, so that a
// renamed control keeps its help.
#pragma once

#include <array>
#include <cstddef>

// A control's name made from constant parts while the program compiles.
template <size_t N> struct ControlName {
    char text[N] = {};
    constexpr operator const char*() const { return text; }
};
// The names of a row of numbered controls: prefix0, prefix1, ... (at most ten).
template <int kCount, size_t N> constexpr std::array<ControlName<N + 1>, kCount> NumberedNames(const char (&prefix)[N])
{
    static_assert(kCount >= 1 && kCount <= 10, "one digit a name");
    std::array<ControlName<N + 1>, kCount> names{};
    for (int i = 0; i < kCount; ++i) {
        for (size_t k = 0; k + 1 < N; ++k)
            names[i].text[k] = prefix[k];
        names[i].text[N - 1] = static_cast<char>('0' + i);
    }
    return names;
}
// A name and a suffix joined: the name of a row's part.
template <size_t A, size_t B> constexpr ControlName<A + B - 1> JoinName(const char (&name)[A], const char (&suffix)[B])
{
    ControlName<A + B - 1> joined{};
    for (size_t k = 0; k + 1 < A; ++k)
        joined.text[k] = name[k];
    for (size_t k = 0; k < B; ++k)
        joined.text[A - 1 + k] = suffix[k];
    return joined;
}

inline constexpr char kNameInfoLocate[] = "InfoLocate";
inline constexpr char kNameInfoMovePerson[] = "InfoMovePerson";
// The finance window's tabs; the ride selector's research button bears the
// name of the research tab it leads to.
inline constexpr auto kNamesFinanceTab = NumberedNames<6>("FinanceTab");
