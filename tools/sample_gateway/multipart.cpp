/*
 * Parses a multipart/form-data request body into FormPart records. parseMultipart reads the
 * boundary from the Content-Type parameters, then walks the body from delimiter to delimiter,
 * splitting each part into its header block and its content. headerParameters tokenizes parameters
 * for both the Content-Type and each part's Content-Disposition. A missing boundary, a delimiter
 * not followed by CRLF, or a part whose blank line is missing before the next delimiter makes the
 * whole parse return nothing rather than a partial list.
 */
#include "multipart.h"

#include <QUrl>

namespace sample_gateway {

namespace {

// The parameters of a header value such as `form-data; name="a"; filename*=UTF-8''b`, quotes honoured.
QList<std::pair<QByteArray, QByteArray>> headerParameters(const QByteArray& value) {
    QList<std::pair<QByteArray, QByteArray>> out;
    // Parameters start after the first ';', so the leading value such as `form-data` is skipped,
    // and a value without any ';' yields an empty list.
    qsizetype i = value.indexOf(';');
    while (i >= 0 && i < value.size()) {
        ++i;
        while (i < value.size() && value[i] == ' ') {
            ++i;
        }
        const qsizetype equals = value.indexOf('=', i);
        // A parameter without '=' ends parsing; the parameters read before it are still returned.
        if (equals < 0) {
            break;
        }
        const QByteArray key = value.mid(i, equals - i).trimmed().toLower();
        i = equals + 1;
        QByteArray parameter;
        // Inside quotes a backslash takes the next byte literally, so `"a\"b"` gives a"b. After
        // the closing quote, parsing resumes at the next ';', so anything between the quote and
        // that ';' is ignored.
        if (i < value.size() && value[i] == '"') {
            ++i;
            while (i < value.size() && value[i] != '"') {
                if (value[i] == '\\' && i + 1 < value.size()) {
                    ++i;
                }
                parameter += value[i++];
            }
            i = value.indexOf(';', i);
        } else {
            // When no ';' follows, end is -1, so the value runs to the end and i becomes -1, which
            // ends the loop.
            const qsizetype end = value.indexOf(';', i);
            parameter = value.mid(i, end < 0 ? -1 : end - i).trimmed();
            i = end;
        }
        out.append({key, parameter});
    }
    return out;
}

} // namespace

std::optional<QList<FormPart>> parseMultipart(const QByteArray& contentType, const QByteArray& body) {
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data")) {
        return std::nullopt;
    }
    QByteArray boundary;
    // If boundary appears more than once, the last one wins.
    for (const auto& [key, value] : headerParameters(contentType)) {
        if (key == "boundary") {
            boundary = value;
        }
    }
    if (boundary.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray delimiter = "--" + boundary;
    // Any preamble before the first delimiter is skipped.
    qsizetype at = body.indexOf(delimiter);
    if (at < 0) {
        return std::nullopt;
    }
    QList<FormPart> parts;
    for (;;) {
        at += delimiter.size();
        // `--` right after a delimiter marks the closing one; the parts collected so far are
        // returned, and any epilogue is ignored.
        if (body.mid(at, 2) == "--") {
            return parts; // the closing delimiter
        }
        if (body.mid(at, 2) != "\r\n") {
            return std::nullopt;
        }
        at += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", at);
        // The content ends at the CRLF before the next delimiter, so that CRLF belongs to the
        // delimiter, not to the content. A part whose blank line lies past that point is rejected.
        const qsizetype next = body.indexOf("\r\n" + delimiter, at);
        if (headersEnd < 0 || next < 0 || headersEnd > next) {
            return std::nullopt;
        }
        FormPart part;
        // Splitting on '\n' leaves '\r' at each line end, which trimmed() removes. Lines with
        // nothing before the colon are skipped.
        for (const QByteArray& line : body.mid(at, headersEnd - at).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) {
                continue;
            }
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type") {
                part.contentType = value;
            } else if (name == "content-disposition") {
                std::optional<QString> plain;
                std::optional<QString> extended;
                for (const auto& [key, parameter] : headerParameters(value)) {
                    if (key == "name") {
                        part.name = parameter;
                    } else if (key == "filename") {
                        plain = QString::fromUtf8(parameter);
                    } else if (key == "filename*" && parameter.toLower().startsWith("utf-8''")) {
                        extended = QUrl::fromPercentEncoding(parameter.mid(7));
                    }
                }
                // filename* wins over filename; when neither is present, fileName stays empty, as
                // for a plain field.
                part.fileName = extended ? extended : plain;
            }
        }
        // The 4 skipped bytes are the CRLF CRLF that ends the headers.
        part.content = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(std::move(part));
        // This leaves `at` on the `--` of the next delimiter, so the next loop step moves past it.
        // For example, next points at "\r\n--b" and `at` at "--b".
        at = next + 2;
    }
}

} // namespace sample_gateway
