#pragma once

#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <vector>

// The answer of the multipart upload AddFiles: the stored files, "data" being a list here, then the
// envelope's status fields.

namespace orvanta::models {

namespace practice_upload_model {

// One stored file.
struct Datum : JsonText<Datum> {
    std::optional<QString> id; // a text, not a number
    std::optional<QString> url;
    std::optional<QString> downloadUrl; // the address the callers pass on

    static Datum fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace practice_upload_model

struct PracticeUploadModel : JsonText<PracticeUploadModel> {
    std::vector<practice_upload_model::Datum> data;
    std::optional<qint64> httpStatusCode;
    std::optional<qint64> zntStatusCode;
    std::optional<QString> requestId;
    std::optional<QString> message;

    static PracticeUploadModel fromMap(const zentrel_network::wire::Json& map);
    static PracticeUploadModel fromJson(const QString& text);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace orvanta::models
