/*
 * Forwards the QML call to the download coroutine with the application's services; the call does
 * not wait for the download to finish.
 */
#include "orvanta/services/download/file_download_singleton.h"

#include "orvanta/services/download/file_download.h"

namespace orvanta::services::download {

void FileDownloadSingleton::download(const QString& address, const QString& fileName) {
    orvanta::services::download::download(address, fileName);
}

} // namespace orvanta::services::download
