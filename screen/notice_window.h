// A framed red window over whatever the screen shows, for news the operator
// must see before going on: the lines, the alert, a key (Alt+X ends the
// program), then the screen as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace olm {

// The last line of such a window.
inline constexpr std::string_view kNoticePrompt = "Any key to continue or \"Alt+X\" to EXIT";

// A line breaks at its last blank that fits and takes two rows at most, so
// the window always fits the screen.
void ShowNoticeWindow(Platform& platform, const std::vector<std::string>& lines);

// How a reference file goes on when the working folder's copy is no file.
inline constexpr std::string_view kShippedCopyRead =
    "It is not read: the copy shipped with the program is read, where there is one.";

// When no plain file stands at `name` but a pipe, a folder or a device, the
// window says so, then how the program goes on; false when there is nothing
// to tell.
bool NoticeIfNotAFile(Platform& platform, std::string_view name, std::string_view goesOn);

}  // namespace olm
