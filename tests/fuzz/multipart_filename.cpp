/*
 * Builds an upload body around a fuzzed file name with the client's multipartFileBody, parses it
 * back with GMime, and checks that exactly one form-data part comes out with its field name, its
 * file name escaped as expectedFileName writes it, its type and its content unchanged. parse
 * flattens GMime's objects into a PartView of plain Qt values, so the checks make no GMime calls.
 * Ref holds each GMime object so that it is released on every return. GMime is initialised once,
 * before the first parse.
 */
#include "check.h"
#include "targets.h"

#include "zentrel_network/multipart_body.h"

// GLib names a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <memory>

using namespace zentrel_network;

namespace fuzz {

namespace {

// Deleter that drops one GObject reference, so a Ref owns the reference that a GMime constructor
// returns.
template <class T> struct Unref {
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T> using Ref = std::unique_ptr<T, Unref<T>>;

// The name as the client must put it between the quotes: UTF-8, with quotes, backslashes, control
// characters and the "=" of "=?" as percent escapes. Written apart from the client's own code so that
// the check does not repeat it.
QByteArray expectedFileName(const QString& fileName) {
    const QByteArray utf8 = fileName.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar c = uchar(utf8.at(i));
        // The "=" is escaped only when the next byte is "?": "a=?b" becomes "a%3D?b", while "a=b"
        // stays. At the last byte mid(i + 1, 1) is empty, so a trailing "=" stays.
        if (c == '"' || c == '\\' || c < 0x20 || c == 0x7f || (c == '=' && utf8.mid(i + 1, 1) == "?")) {
            // Two uppercase hex digits: a newline (0x0a) gives "%0A" and a quote (0x22) gives
            // "%22".
            out += QByteArray("%") + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        } else {
            out += char(c);
        }
    }
    return out;
}

// Counts start at zero, so a body that GMime cannot read as multipart fails the caller's checks on
// parts instead of leaving values unset.
struct PartView {
    int parts = 0;
    int headers = 0;
    QByteArray disposition;
    QList<std::pair<QByteArray, QByteArray>> parameters;
    QByteArray contentType;
    QByteArray content;
};

// How GMime, a MIME parser, reads the upload: its parts, the first part's headers, the parameters of
// its Content-Disposition and its content.
PartView parse(const QByteArray& boundary, const QByteArray& body) {
    // The boundary is declared in a top-level header that the body itself lacks, so GMime reads
    // the body as the content of one multipart.
    const QByteArray message =
        "Content-Type: multipart/form-data; boundary=\"" + boundary + "\"\r\n\r\n" + body;
    Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(message.constData(), gsize(message.size())));
    Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GMimeParserOptions* options = g_mime_parser_options_get_default();
    Ref<GMimeObject> object(g_mime_parser_construct_part(parser.get(), options));
    PartView view;
    // Not parsed, or not multipart: the view stays empty and the caller's checks report it.
    if (!object || !GMIME_IS_MULTIPART(object.get())) {
        return view;
    }
    GMimeMultipart* multipart = GMIME_MULTIPART(object.get());
    view.parts = g_mime_multipart_get_count(multipart);
    if (view.parts < 1) {
        return view;
    }
    // Only the first part is read; the caller requires view.parts to be 1.
    GMimeObject* part = g_mime_multipart_get_part(multipart, 0);
    view.headers = g_mime_header_list_get_count(g_mime_object_get_header_list(part));
    if (GMimeContentDisposition* disposition = g_mime_object_get_content_disposition(part)) {
        view.disposition = g_mime_content_disposition_get_disposition(disposition);
        GMimeParamList* list = g_mime_content_disposition_get_parameters(disposition);
        for (int i = 0; i < g_mime_param_list_length(list); ++i) {
            GMimeParam* parameter = g_mime_param_list_get_parameter_at(list, i);
            view.parameters.append(std::pair<QByteArray, QByteArray>(g_mime_param_get_name(parameter),
                                                                     g_mime_param_get_value(parameter)));
        }
    }
    if (GMimeContentType* type = g_mime_object_get_content_type(part)) {
        char* text = g_mime_content_type_get_mime_type(type);
        view.contentType = text;
        // The MIME type text is a new allocation that is released with g_free once it has been
        // copied into the QByteArray.
        g_free(text);
    }
    if (GMIME_IS_PART(part)) {
        if (GMimeDataWrapper* wrapper = g_mime_part_get_content(GMIME_PART(part))) {
            Ref<GMimeStream> out(g_mime_stream_mem_new());
            g_mime_data_wrapper_write_to_stream(wrapper, out.get());
            // The byte array belongs to the stream held by out, so it is copied into view.content
            // before out is released.
            GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
            view.content = QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
        }
    }
    return view;
}

} // namespace

// Input: a mode byte, then the file name as UTF-8 (even modes) or as UTF-16 code units (odd modes).
void multipartFileName(const std::uint8_t* data, std::size_t size) {
    // A function-local static, so g_mime_init runs on the first input only and later inputs reuse
    // the initialised library.
    static const bool initialised = [] {
        g_mime_init();
        return true;
    }();
    Q_UNUSED(initialised);

    Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QString fileName = mode % 2 == 0 ? QString::fromUtf8(input.rest()) : input.restAsUtf16();
    const QByteArray boundary = "lumora-boundary-0123456789abcdefghijklmnopqrstuv";
    // The content holds a line that looks like a delimiter but differs from the boundary, so a
    // parse that ends the part early fails the content check.
    const QByteArray content = "%PDF-1.4\r\n--not-the-boundary\r\n\r\nbytes";
    const QByteArray body = multipartFileBody(boundary, "ListFiles", fileName, content);

    const PartView view = parse(boundary, body);
    check(view.parts == 1, "the upload is not read as one part");
    // The two headers are the disposition and the type checked below; any further header read out
    // of the file name fails here.
    check(view.headers == 2, "the part is not read with exactly its two headers");
    check(view.disposition == "form-data", "the part's disposition is not form-data");
    check(view.parameters.size() == 2, "the disposition is not read with exactly two parameters");
    check(view.parameters.at(0) == std::pair<QByteArray, QByteArray>("name", "ListFiles"),
          "the field name is read wrong");
    check(view.parameters.at(1).first == "filename", "the second parameter is not the file name");
    // Compared with the escaping written in this file, not with the client's own code.
    check(view.parameters.at(1).second == expectedFileName(fileName), "the file name is read wrong");
    check(view.contentType == "application/octet-stream", "the part's type is read wrong");
    check(view.content == content, "the part's content is read wrong");
}

} // namespace fuzz
