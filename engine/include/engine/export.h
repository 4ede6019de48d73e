/*
 * Marks engine classes and functions visible outside the shared library.
 */
#pragma once

#define ENGINE_EXPORT __attribute__((visibility("default")))
