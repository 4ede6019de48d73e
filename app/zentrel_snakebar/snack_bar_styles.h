#pragma once

namespace zentrel_snakebar {

// The two kinds of the app's toasts.
enum class SnackBarStyles { error, success };

} // namespace zentrel_snakebar
