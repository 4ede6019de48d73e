#pragma once

#include <QRgb>

namespace zentrel_widgets {

// The fixed colours of the application and its widget kit.
namespace kit_colors {

inline constexpr QRgb primary = 0xFF004C52;               // teal
inline constexpr QRgb text = 0xFF4A4A4A;                  // dark grey body text
inline constexpr QRgb fieldPrimary = 0xFF3275BB;          // the text field's own primary colour
inline constexpr QRgb fieldHint = 0xFFA4A4A4;             // hint texts
inline constexpr QRgb inputBorder = 0xFFD7D7D7;           // input borders at rest
inline constexpr QRgb errorText = 0xFFBF3030;             // error texts under some fields
inline constexpr QRgb errorBorder = 0xFFE8505B;           // input borders and texts in the error state
inline constexpr QRgb pageBackground = 0xFFF5F5F5;        // behind pages; images still loading
inline constexpr QRgb packageCardBackground = 0xFFECF8F9; // package cards
inline constexpr QRgb noAction = 0xFFB7B6B8;              // a button that has no press action
inline constexpr QRgb fieldLabel = 0xFFA7A7A7;            // a field's label at rest
inline constexpr QRgb disabledForeground = 0x61000000;    // black at 38 %: a disabled outlined label
inline constexpr QRgb progressTrack = 0xFFE8F1FF;
inline constexpr QRgb progressBar = 0xFFF5F9FF;
inline constexpr QRgb toastText = 0xDD000000; // black at 87 %
inline constexpr QRgb white = 0xFFFFFFFF;

} // namespace kit_colors

} // namespace zentrel_widgets
