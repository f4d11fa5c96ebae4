// The program's one logging function: every layer logs through it.
#pragma once

constexpr int kDebugLogBufferSize = 2048; // longer messages are cut to 2,047 characters

// Formats the message and writes it with a newline to standard output.
// A null format does nothing. What a terminal would take for a command (a
// control character, a byte that is no UTF-8) is written escaped
// (TextEscapeForTerminal), a line break within the message too. These are the developer's lines ("Module: ...").
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line the player must see (a warning or an error): as DebugLog, but to
// standard error when no sink is set, and marked as such for a level sink.
void DebugLogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests capture the log instead of standard output. The sink receives the
// formatted message without its newline; null restores standard output.
using DebugLogSink = void (*)(const char* message, void* user);
void DebugLogSetSink(DebugLogSink sink, void* user);

// A sink that also learns each line's level, for a program that routes the
// developer's lines apart from warnings (to a log file, say). Setting one
// replaces the other; null restores standard output.
enum class DebugLogLevel { Developer, Warning };
using DebugLogLevelSink = void (*)(DebugLogLevel level, const char* message, void* user);
void DebugLogSetLevelSink(DebugLogLevelSink sink, void* user);
