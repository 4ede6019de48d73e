// The libFuzzer entry of one target, named by LUMORA_FUZZ_TARGET_NAME.

#include "check.h"
#include "targets.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

fuzz::Run g_run = nullptr;

// Diagnostics of the code under test would cost more time than the inputs; a fatal message still ends
// the run as a crash.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto targets = fuzz::targets();
    const auto found = std::find_if(targets.begin(), targets.end(), [](const fuzz::Target& target) {
        return target.name == LUMORA_FUZZ_TARGET_NAME;
    });
    if (found == targets.end()) {
        std::fprintf(stderr, "no fuzz target named %s\n", LUMORA_FUZZ_TARGET_NAME);
        std::abort();
    }
    g_run = found->run;
    qInstallMessageHandler(quiet);
    fuzz::prepareProcess(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        g_run(data, size);
    } catch (const fuzz::CheckFailure& failure) {
        std::fprintf(stderr, "check failed: %s\n", failure.what());
        std::abort();
    }
    return 0;
}
