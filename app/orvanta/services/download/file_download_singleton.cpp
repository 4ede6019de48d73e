#include "orvanta/services/download/file_download_singleton.h"

#include "orvanta/services/download/file_download.h"

void FileDownloadSingleton::download(const QString& address, const QString& fileName) {
    orvanta::download(address, fileName);
}
