#pragma once

// The fuzz targets: each runs one reader of outside input on one input and checks what it must hold.
// A check that fails throws fuzz::CheckFailure; any other exception is a fault of the reader as well.

#include "zentrel_barbarian/settings_store.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace fuzz {

using Run = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    Run run;
};

// Every gateway answer model through the reply's text decoding, the envelope and the reading rules.
void answerModels(const std::uint8_t* data, std::size_t size);
// The claims of an access token, and the user record read from them.
void jwtPayload(const std::uint8_t* data, std::size_t size);
// The typed key-value storage's stored values, read through the token store.
void barbarianValue(const std::uint8_t* data, std::size_t size);
// The credential store's saved head and parts.
void credentialParts(const std::uint8_t* data, std::size_t size);
// An upload's file name, as a multipart parser reads it back.
void multipartFileName(const std::uint8_t* data, std::size_t size);
// The HTML sanitiser, its output read by Qt's rich-text parser.
void htmlSanitizer(const std::uint8_t* data, std::size_t size);
// The Jalali calendar against the Gregorian one.
void jalali(const std::uint8_t* data, std::size_t size);

std::span<const Target> targets();

// What a target needs of the process: a GUI application on the offscreen platform (rich text needs
// fonts) and the typed storage opened on memory. Call once, before the first input.
void prepareProcess(int& argc, char** argv);

// The settings store under the typed storage, for writing texts into it as something else would.
std::shared_ptr<zentrel_barbarian::SettingsStore> rawStore();

} // namespace fuzz
