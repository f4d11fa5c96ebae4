// The program's one logging function: every layer logs through it.
#pragma once

constexpr int kDebugLogBufferSize = 2048; // longer messages are cut to 2,047 characters

// Formats the message and writes it with a newline to standard output.
// A null format does nothing.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests capture the log instead of standard output. The sink receives the
// formatted message without its newline; null restores standard output.
using DebugLogSink = void (*)(const char* message, void* user);
void DebugLogSetSink(DebugLogSink sink, void* user);
