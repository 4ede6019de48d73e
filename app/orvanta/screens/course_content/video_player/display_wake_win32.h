#pragma once

// Windows only, and free of Qt so the Windows check compiles it on its own.
namespace orvanta::screens::course_content::video_player::win32 {

// Tells Windows that this thread needs the display on (true) or no longer does (false). False when the
// call fails.
bool requireDisplay(bool required);

} // namespace orvanta::screens::course_content::video_player::win32
