#pragma once

// The two kinds of the app's toasts.
enum class SnackBarStyles { error, success };
