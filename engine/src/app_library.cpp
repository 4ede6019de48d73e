#include "app_library.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#else
#include <QLibrary>
#endif

namespace engine {

void* loadLibrarySymbol(const QString& absolutePath, const std::string& symbol) {
    if (!QDir::isAbsolutePath(absolutePath) || !QFileInfo(absolutePath).isFile()) {
        return nullptr;
    }
#ifdef Q_OS_UNIX
    // dlopen searches only for names without a slash; an absolute path is opened as it is.
    void* handle = dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        return nullptr;
    }
    return dlsym(handle, symbol.c_str());
#else
    QLibrary library(absolutePath);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        return nullptr;
    }
    return reinterpret_cast<void*>(library.resolve(symbol.c_str()));
#endif
}

} // namespace engine
