#include "display_wake_win32.h"

#include <windows.h>

namespace orvanta::screens::course_content::video_player::win32 {

// ES_CONTINUOUS makes the state last until the next call, so passing false clears a requirement
// set earlier.
bool requireDisplay(bool required) {
    const EXECUTION_STATE state = ES_CONTINUOUS | (required ? ES_DISPLAY_REQUIRED : 0);
    return SetThreadExecutionState(state) != 0;
}

} // namespace orvanta::screens::course_content::video_player::win32
