// Template ids of the shell's own windows, kept so that a window can be matched with its
// description; the views use them as object names ("dialog153").
#pragma once

namespace numiko {

enum class ShellTemplate : int {
    About = 100,
    HomeForm = 101,
    HowTo = 153,
};

}  // namespace numiko
