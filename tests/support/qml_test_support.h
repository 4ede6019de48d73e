#pragma once

#include <memory>

class QQmlEngine;

namespace testing_support {

// A QML engine as the application has it: every module of the application importable, the Material
// style and the bundled font standing in for "iransans".
std::unique_ptr<QQmlEngine> createQmlEngine();

} // namespace testing_support
