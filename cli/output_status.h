// The end of a command-line program's output: what it wrote must have reached standard
// output, or the program fails, however well the work went.
#pragma once

namespace numiko {

// Exit status of a program whose output could not be written.
inline constexpr int kOutputFailedStatus = 74;
// Exit status of a program whose input could not be read (an input or output error too).
inline constexpr int kInputFailedStatus = 74;

// Flushes standard output (both the C and the C++ streams). When anything written could not
// be written, says so on standard error and returns kOutputFailedStatus if status was 0;
// otherwise returns status.
int finishOutput(int status);

}  // namespace numiko
