// In-process figure: reading a course content answer of 200 sessions of 10 items each into its models,
// as the gateway repository does (the body taken as UTF-8, parsed, read by the strict readers, sorted by
// order), against the raw nlohmann parse of the same bytes. Prints the medians and their ratio.
#include "orvanta/models/course_content_model.h"
#include "zentrel_network/http_reply.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

namespace wire = zentrel_network::wire;
using namespace orvanta::models;
using namespace zentrel_network;

namespace {

// 200 sessions of 10 items make 2000 items in each answer.
constexpr int kSessions = 200;
constexpr int kFilesPerSession = 10;

using wire::Json;

// A short HTML description, as most items carry.
const char* const kDescription = "<p>مرور <b>مثال‌های حل‌شده</b></p>";

// The key is always written. When the value is absent it holds JSON null, so the readers meet both
// kinds of value.
Json orNull(bool present, Json value) {
    return present ? std::move(value) : Json(nullptr);
}

// An answer shaped as the gateway sends it: every key of every item, some of them null, the sessions
// and their items out of order.
QByteArray courseAnswer() {
    // The fixed seed makes the answer identical in every run, so figures from separate processes
    // compare.
    std::mt19937 random(19);
    std::vector<int> sessionOrder(kSessions);
    // Orders 1 to 200 are shuffled across the sessions. The readers must sort them back, and
    // answerReadsWhole checks that they do.
    std::iota(sessionOrder.begin(), sessionOrder.end(), 1);
    std::shuffle(sessionOrder.begin(), sessionOrder.end(), random);

    Json sessions = Json::array();
    for (int s = 0; s < kSessions; ++s) {
        std::vector<int> fileOrder(kFilesPerSession);
        std::iota(fileOrder.begin(), fileOrder.end(), 1);
        std::shuffle(fileOrder.begin(), fileOrder.end(), random);
        Json files = Json::array();
        for (int f = 0; f < kFilesPerSession; ++f) {
            // With f below 10, s * 100 + f never repeats, so every item id is unique.
            const int id = 100000 + s * 100 + f;
            const std::string base = "https://media.example/course/501/" + std::to_string(id);
            // The type cycles through 0 to 6. Type 5 fills the practice keys, type 3 the link
            // description and type 4 the boolean flag. The rest of those keys are null or false.
            const int type = f % 7;
            // odd alternates from item to item and flips from session to session, so half the
            // items carry each nullable pair.
            const bool odd = (s + f) % 2 == 1;
            Json file = Json::object();
            file["id"] = id;
            file["title"] =
                "جلسه " + std::to_string(s + 1) + " - بخش " + std::to_string(f + 1) + ": مرور مفاهیم";
            file["description"] = orNull(odd, kDescription);
            file["file"] =
                Json{{"url", base + "/file.pdf"}, {"name", "جزوه.pdf"}, {"type", "application/pdf"}};
            file["pdfImages"] = Json::array({base + "/p1.png", base + "/p2.png"});
            file["onlineVideo"] = Json{{"large", base + "/1080.mp4"},
                                       {"medium", base + "/720.mp4"},
                                       {"small", base + "/480.mp4"},
                                       {"miniSmall", base + "/360.mp4"},
                                       {"veryMiniSmall", base + "/240.mp4"}};
            file["fileType"] = type;
            file["displayType"] = odd ? 1 : 3;
            // The day runs 1 to 9, so a single digit after "0" always gives a two-digit day.
            file["date"] = "2024-05-0" + std::to_string(1 + f % 9) + "T20:30:00+03:30";
            file["expireDate"] = orNull(!odd, "2025-01-01T00:00:00");
            file["hour"] = 990 + f;
            file["note"] = orNull(odd, "پیش از جلسه ویدیو را ببینید");
            file["onlineVideoVeryMiniSmall"] = base + "/240.mp4";
            file["onlineVideoLarge"] = base + "/1080.mp4";
            file["linkDescription"] = orNull(type == 3, "پیوند کلاس");
            file["isSkyRoomEnable"] = type == 4;
            file["isRead"] = odd;
            file["doneStatus"] = f % 3;
            file["isPracticeEnded"] = orNull(type == 5, false);
            file["practiceScore"] = orNull(type == 5, 18);
            file["order"] = fileOrder[f];
            file["courseSessionId"] = 9000 + s;
            // Fractional seconds with an offset give the date reader a second form to handle.
            file["practiceDate"] = orNull(type == 5, "2024-06-01T23:59:00.250+03:30");
            file["practiceStatus"] = orNull(type == 5, 2);
            file["practiceTeacherDescription"] = orNull(type == 5, "خوب بود، بخش دوم را دوباره ببینید");
            file["practiceDelivery"] = orNull(type == 5, 1);
            files.push_back(std::move(file));
        }
        Json session = Json::object();
        session["id"] = 9000 + s;
        session["displayType"] = 1;
        session["title"] = "جلسه " + std::to_string(s + 1);
        session["description"] = "<p>سرفصل‌های جلسه</p>";
        session["order"] = sessionOrder[s];
        session["sessionFiles"] = std::move(files);
        sessions.push_back(std::move(session));
    }
    Json course = Json::object();
    course["id"] = 501;
    course["title"] = "ریاضی پایه دهم";
    course["packageTitle"] = "بسته کنکور تجربی";
    course["image"] = "https://media.example/img/course-501.png";
    course["teachers"] = Json::array({Json{{"id", 7}, {"fullName", "مریم احمدی"}, {"image", nullptr}}});
    course["onlineCourses"] = Json::array({Json{{"id", 90},
                                                {"sessionId", 9000},
                                                {"title", "رفع اشکال"},
                                                {"sessionTitle", "جلسه اول"},
                                                {"date", "2024-05-02T20:00:00+03:30"},
                                                {"hour", 990}}});
    course["hasApprovedBefore"] = false;
    Json output = Json::object();
    output["notPayedInstallment"] = false;
    output["course"] = std::move(course);
    output["sessions"] = std::move(sessions);
    // The items are wrapped in the envelope the gateway sends, as data.output with status fields
    // beside it.
    Json answer = Json::object();
    answer["data"] = Json{{"output", std::move(output)}};
    answer["httpStatusCode"] = 200;
    answer["zntStatusCode"] = 0;
    answer["requestId"] = "5f0c2a9e-1b7d-4c38-9a61-2f4e8d7c3b10";
    answer["message"] = nullptr;
    return wire::encode(answer);
}

// The answer is built on the first call only. Both benchmarks and the check read the same bytes.
// main calls the check first, so building the answer is never timed.
const QByteArray& answerBytes() {
    static const QByteArray bytes = courseAnswer();
    return bytes;
}

// The reply carries a UTF-8 JSON content type, as a real gateway reply would.
HttpReply answerReply() {
    HttpReply reply;
    reply.status = 200;
    reply.headers.append(
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")});
    reply.body = answerBytes();
    return reply;
}

// What the repository does with a course content reply.
std::shared_ptr<const CourseContentModel> readModel(const HttpReply& reply) {
    // The body is read as UTF-8 text, decoded to an object, passed through the strict readers and
    // wrapped in a shared_ptr to const. This is the whole cost that the model figure times.
    return std::make_shared<const CourseContentModel>(
        CourseContentModel::fromMap(wire::decodeObject(reply.bodyUtf8())));
}

// The baseline: nlohmann parses the raw bytes, with no UTF-8 text step and no models.
void rawParse(benchmark::State& state) {
    const QByteArray& bytes = answerBytes();
    for (auto _ : state) {
        Json parsed = Json::parse(bytes.begin(), bytes.end());
        // DoNotOptimize keeps the unused result from being optimised away.
        benchmark::DoNotOptimize(parsed);
    }
    // Recording bytes processed makes the library report throughput as well as time.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The reply is built once, outside the loop, so only reading it is timed.
void modelRead(benchmark::State& state) {
    const HttpReply reply = answerReply();
    for (auto _ : state) {
        auto model = readModel(reply);
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(state.iterations() * reply.body.size());
}

// Each benchmark runs 15 times and only the aggregates, mean, median and spread, are printed.
constexpr int kRepetitions = 15;
BENCHMARK(rawParse)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(modelRead)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Keeps the medians of the runs for the closing figure.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // OO_Tabular lays the console output out in aligned columns.
    MedianReporter()
        : ConsoleReporter(OO_Tabular) {}
    // Only the median aggregate of each benchmark is kept, in milliseconds as set by Unit. Any
    // name other than rawParse goes to modelMs. The runs are then passed on for normal printing.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                (run.run_name.function_name == "rawParse" ? rawMs : modelMs) = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // A value stays 0 until its median arrives, and main guards the ratio against that.
    double rawMs = 0;
    double modelMs = 0;
};

// The figure means something only when the answer is read whole.
bool answerReadsWhole() {
    // The answer must read into 200 sessions sorted to orders 1 to n, each holding 10 items. The
    // first item must have order 1 and a parsed date. Together these show that sorting and date
    // reading both worked.
    const auto model = readModel(answerReply());
    if (!model->data || !model->data->output || model->data->output->sessions.size() != size_t(kSessions)) {
        return false;
    }
    const auto& sessions = model->data->output->sessions;
    for (size_t i = 0; i < sessions.size(); ++i) {
        if (sessions[i].order != qint64(i + 1) ||
            sessions[i].sessionFiles.size() != size_t(kFilesPerSession) ||
            sessions[i].sessionFiles.front().order != 1 || !sessions[i].sessionFiles.front().date) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Initialize takes the library's own flags out of argc and argv before anything is timed.
    benchmark::Initialize(&argc, argv);
    // When the models do not read whole, the run stops with status 1 and no figures are printed.
    if (!answerReadsWhole()) {
        std::fputs("answer read bench: the generated answer does not read into the models\n", stderr);
        return 1;
    }
    std::printf("course answer: %d sessions x %d items, %lld bytes\n", kSessions, kFilesPerSession,
                static_cast<long long>(answerBytes().size()));
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-44s %10s %10s %8s\n", "figure (median of 15)", "models", "raw parse", "ratio");
    std::printf("%-44s %7.2f ms %7.2f ms %8.2f\n", "course answer read (200 x 10)", reporter.modelMs,
                reporter.rawMs, reporter.rawMs > 0 ? reporter.modelMs / reporter.rawMs : 0.0);
    benchmark::Shutdown();
    return 0;
}
