#pragma once

#include "app_services/app_services.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>

namespace orvanta::services::download {

// Fetches `address` with a plain GET of its own client (none of the gateway's headers, no token, no
// cookies), then offers the body for saving under `fileName` with "/" and "\" made "_". Only http and
// https addresses are fetched. A transport error, a stall of 30 s without a byte, or a status outside
// 200 ... 299 saves nothing, opens no dialog and shows the error toast. The stall limit, the clock, the save
// dialog and the toasts are those of `services`.
QCoro::Task<> download(QString address, QString fileName,
                       app_services::AppServices& services = app_services::AppServices::instance());

// Asks the learner where to save `bytes` (suggesting `fileName`) and writes them there in one piece:
// a failed write leaves no half-written file and shows the error toast. Nothing when cancelled.
QCoro::Task<> saveAs(QByteArray bytes, QString fileName,
                     app_services::AppServices& services = app_services::AppServices::instance());

// The suggested file name: every "/" and "\" becomes "_".
QString downloadFileName(const QString& fileName);
// The address as the diagnostic line shows it: without its query, fragment or user information, which
// may carry signed tokens.
QString addressForLog(const QString& address);

} // namespace orvanta::services::download
