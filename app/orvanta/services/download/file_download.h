#pragma once

#include "app_services/app_services.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>

namespace orvanta::services::download {

// Fetches `address` with a plain GET of its own client (none of the gateway's headers, no token, no
// cookies), then offers the body for saving under `downloadFileName(fileName)`. Only http and https
// addresses are fetched. The body goes to a private temporary file as it arrives, never held whole, and is
// copied to the chosen path after the dialog. A transport error, a stall of 30 s without a byte, or a
// status outside 200 ... 299 saves nothing, opens no dialog and shows the error toast. The stall limit, the
// clock, the save dialog and the toasts are those of `services`.
QCoro::Task<> download(QString address, QString fileName,
                       app_services::AppServices& services = app_services::AppServices::instance());

// Fetches `address` with the same plain client into the file at `path` (created or replaced, readable by
// the learner alone), writing the body as it arrives, so a large document is never held in memory. True
// when a 2xx answer came whole and was written; false (leaving whatever was written) on anything else: an
// address that is not http(s), a transport error, a stall of 30 s, another status, a failed write, an
// answer past `documentSizeLimit`. Shows nothing.
QCoro::Task<bool> fetchToFile(QString address, QString path,
                              app_services::AppServices& services = app_services::AppServices::instance());

// Asks the learner where to save `bytes` (suggesting `fileName`) and writes them there in one piece:
// a failed write leaves no half-written file and shows the error toast. Nothing when cancelled.
QCoro::Task<> saveAs(QByteArray bytes, QString fileName,
                     app_services::AppServices& services = app_services::AppServices::instance());

// The largest document fetchToFile takes.
inline constexpr qint64 documentSizeLimit = 256LL * 1024 * 1024;

// The suggested file name, as it will be written: every "/" and "\" becomes "_", and the name is made
// safe to store as it shows (engine::safeFileName).
QString downloadFileName(const QString& fileName);
// The address as the diagnostic line shows it: without its query, fragment or user information, which
// may carry signed tokens.
QString addressForLog(const QString& address);

} // namespace orvanta::services::download
