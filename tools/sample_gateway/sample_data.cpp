/*
 * Builds the fixed sample catalogue and renders it as the JSON answers of the gateway. The
 * constructor fills the packages, the courses and the teacher portrait files. Every other method
 * derives its output from those lists, turning relative paths into URLs below the base URL and day
 * offsets into timestamps relative to the `now` given at construction. pictures() lists the images
 * to draw under the same file names the JSON links to. courseContentOutput gives course 501 a
 * hand-built showcase and every other course a generated two-session layout; filesById then
 * exposes the items of such an output so they can be changed in place.
 */
#include "sample_data.h"

#include <QColor>

namespace sample_gateway {

namespace {

// Json text needs std::string, so each QString goes through its UTF-8 conversion here; every text
// field uses this helper.
Json text(const QString& value) {
    return value.toStdString();
}

// An item with every key the gateway sends, empty where the kind of item has nothing.
Json blankFile(qint64 id, qint64 sessionId, int order, const QString& title) {
    // Every item starts from this full shape, so clients see the same keys whatever the kind;
    // callers overwrite only the fields their kind uses. Items start unread with doneStatus 0
    // until setDone is called.
    return Json{{"id", id},
                {"title", text(title)},
                {"description", nullptr},
                {"file", nullptr},
                {"pdfImages", Json::array()},
                {"onlineVideo",
                 {{"large", nullptr},
                  {"medium", nullptr},
                  {"small", nullptr},
                  {"miniSmall", nullptr},
                  {"veryMiniSmall", nullptr}}},
                {"fileType", nullptr},
                {"displayType", 1},
                {"date", nullptr},
                {"expireDate", nullptr},
                {"hour", nullptr},
                {"note", nullptr},
                {"onlineVideoVeryMiniSmall", nullptr},
                {"onlineVideoLarge", nullptr},
                {"linkDescription", nullptr},
                {"isSkyRoomEnable", false},
                {"isRead", false},
                {"doneStatus", 0},
                {"isPracticeEnded", nullptr},
                {"practiceScore", nullptr},
                {"order", order},
                {"courseSessionId", sessionId},
                {"practiceDate", nullptr},
                {"practiceStatus", nullptr},
                {"practiceTeacherDescription", nullptr},
                {"practiceDelivery", nullptr}};
}

// The files are moved in as given, so their order in the array is the order sent, independent of
// each item's "order" value.
Json session(qint64 id, int order, const QString& title, const QString& description, Json files) {
    return Json{{"id", id},
                {"displayType", 1},
                {"title", text(title)},
                {"description", text(description)},
                {"order", order},
                {"sessionFiles", std::move(files)}};
}

// Only doneStatus 1 marks the item read, so setDone(file, 2) sets the status but leaves isRead
// false.
void setDone(Json& file, int doneStatus) {
    file["doneStatus"] = doneStatus;
    file["isRead"] = doneStatus == 1;
}

} // namespace

// The course list refers to these packages by id, and packageCards and invoiceOutput also branch
// on the literal ids 11, 12 and 13.
SampleData::SampleData(QString baseUrl, QDateTime now)
    : m_baseUrl(std::move(baseUrl))
    , m_now(std::move(now)) {
    const QString science = QStringLiteral("دانشکده علوم پایه");
    const QString languages = QStringLiteral("دانشکده زبان‌های خارجی");
    const QString engineering = QStringLiteral("دانشکده فنی و مهندسی");
    m_packages = {
        {11, QStringLiteral("بسته جامع کنکور تجربی"),
         QStringLiteral("ریاضی، فیزیک و شیمی پایه دهم با "
                        "کلاس‌های رفع اشکال آنلاین و "
                        "تمرین‌های هفتگی"),
         QColor(0xFF00796B)},
        {12, QStringLiteral("بسته زبان انگلیسی"),
         QStringLiteral("از مکالمه روزمره تا نگارش آیلتس، همراه با واژگان ضروری"), QColor(0xFFF57C00)},
        {13, QStringLiteral("بسته برنامه‌نویسی پایتون"),
         QStringLiteral(
             "مبانی برنامه‌نویسی و تحلیل داده با پایتون، گام به "
             "گام"),
         QColor(0xFF1976D2)},
    };
    // Course 509 has package id 0, which matches no package. Its cards and header therefore carry
    // a null packageTitle, and its picture subtitle falls back to the faculty name.
    m_courses = {
        {501, QStringLiteral("ریاضی پایه دهم"), 11, QStringLiteral("دکتر مریم احمدی"), science,
         "faculty-science.png", QColor(0xFF00897B), 0},
        {502, QStringLiteral("فیزیک پایه دهم"), 11, QStringLiteral("استاد علی رضایی"), science,
         "faculty-science.png", QColor(0xFF3949AB), 2},
        {503, QStringLiteral("شیمی پایه دهم"), 11, QStringLiteral("مهندس سارا کریمی"), science,
         "faculty-science.png", QColor(0xFFC2185B), 1, false, true},
        {504, QStringLiteral("مکالمه انگلیسی سطح یک"), 12, QStringLiteral("دکتر حسین موسوی"), languages,
         "faculty-languages.png", QColor(0xFFEF6C00), 1, false, false, true},
        {505, QStringLiteral("نگارش آیلتس"), 12, QStringLiteral("دکتر حسین موسوی"), languages,
         "faculty-languages.png", QColor(0xFF6D4C41), 3},
        {506, QStringLiteral("واژگان ضروری زبان انگلیسی"), 12, QStringLiteral("دکتر حسین موسوی"), languages,
         "faculty-languages.png", QColor(0xFF546E7A), 1, true},
        {507, QStringLiteral("مبانی برنامه‌نویسی پایتون"), 13,
         QStringLiteral("مهندس سارا کریمی"), engineering, "faculty-engineering.png", QColor(0xFF1E88E5), 2},
        {508, QStringLiteral("تحلیل داده با پایتون"), 13, QStringLiteral("مهندس سارا کریمی"), engineering,
         "faculty-engineering.png", QColor(0xFF43A047), 6},
        {509, QStringLiteral("منطق و استدلال ریاضی"), 0, QStringLiteral("دکتر مریم احمدی"), science,
         "faculty-science.png", QColor(0xFF8E24AA), 6},
        {510, QStringLiteral("زیست‌شناسی پایه دهم"), 11, QStringLiteral("استاد علی رضایی"),
         science, "faculty-science.png", QColor(0xFF2E7D32), 0},
        {511, QStringLiteral("ادبیات فارسی پایه دهم"), 11, QStringLiteral("دکتر مریم احمدی"), science,
         "faculty-science.png", QColor(0xFF6A1B9A), 0, false, false, false, true},
    };
    // courseHeader dereferences the lookup of each course's teacher here, so every teacher a
    // course names must be a key. The container's iteration order fixes each teacher's id in
    // courseHeader and colour in pictures().
    m_teacherPictures = {
        {QStringLiteral("دکتر مریم احمدی"), "teacher-ahmadi.png"},
        {QStringLiteral("استاد علی رضایی"), "teacher-rezaei.png"},
        {QStringLiteral("مهندس سارا کریمی"), "teacher-karimi.png"},
        {QStringLiteral("دکتر حسین موسوی"), "teacher-mousavi.png"},
    };
}

// For example, `img/course-501.png` becomes `<base>/media/img/course-501.png`; resolve() on the
// media side maps the part after /media/ back to a file.
QString SampleData::mediaUrl(const QString& relative) const {
    return m_baseUrl + QStringLiteral("/media/") + relative;
}

// Links to pages served below /sample/, such as the article that link items point at.
QString SampleData::pageUrl(const QString& relative) const {
    return m_baseUrl + QStringLiteral("/sample/") + relative;
}

// A non-negative minuteOfDay replaces the time of day, so 1439 gives 23:59 on the shifted date; a
// negative value keeps the clock time of now. The string has no zone suffix.
Json SampleData::date(qint64 daysFromNow, int minuteOfDay) const {
    QDateTime at = m_now.addDays(daysFromNow);
    if (minuteOfDay >= 0) {
        at = QDateTime(at.date(), QTime(minuteOfDay / 60, minuteOfDay % 60), Qt::LocalTime);
    }
    return text(at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

// The list holds the course pictures, then the package pictures, the teacher portraits and the
// five fixed icons. The file names are the same ones the JSON builds into image URLs, so each
// linked image has a picture to draw.
QList<Picture> SampleData::pictures() const {
    QList<Picture> out;
    for (const Course& c : m_courses) {
        const Package* p = packageById(c.packageId);
        out.append({Picture::Kind::Course, QStringLiteral("course-%1.png").arg(c.id), c.title,
                    p ? p->title : c.faculty, c.colour});
    }
    for (const Package& p : m_packages) {
        out.append({Picture::Kind::Package, QStringLiteral("package-%1.png").arg(p.id), p.title, QString(),
                    p.colour});
    }
    const QColor teacherColours[] = {QColor(0xFF00695C), QColor(0xFF283593), QColor(0xFFAD1457),
                                     QColor(0xFF4E342E)};
    int i = 0;
    // Colours cycle by position modulo 4, so a fifth teacher would reuse the first colour.
    for (const auto& [name, file] : m_teacherPictures) {
        // The portrait shows the first letter of the family name.
        out.append({Picture::Kind::Teacher, file, name.section(QLatin1Char(' '), -1), QString(),
                    teacherColours[i++ % 4]});
    }
    out.append(
        {Picture::Kind::Icon, "faculty-science.png", QStringLiteral("ع"), QString(), QColor(0xFF00796B)});
    out.append(
        {Picture::Kind::Icon, "faculty-languages.png", QStringLiteral("ز"), QString(), QColor(0xFFF57C00)});
    out.append(
        {Picture::Kind::Icon, "faculty-engineering.png", QStringLiteral("ف"), QString(), QColor(0xFF1976D2)});
    out.append({Picture::Kind::Icon, "coin-irt.png", QStringLiteral("ت"), QString(), QColor(0xFF004C52)});
    out.append({Picture::Kind::Icon, "coin-gift.png", QStringLiteral("ه"), QString(), QColor(0xFFC62828)});
    return out;
}

// Linear search over the course list. The pointer stays valid only while m_courses is not changed,
// and null means an unknown id.
const SampleData::Course* SampleData::course(qint64 id) const {
    for (const Course& c : m_courses) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// Same lookup for packages; ids with no package, such as 0, give null.
const SampleData::Package* SampleData::packageById(qint64 id) const {
    for (const Package& p : m_packages) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

// The teacher id is 70 plus the teacher's position in the portrait container, so the first teacher
// gets 70 and the fourth gets 73. A course has exactly one teacher here.
Json SampleData::courseHeader(const Course& c, Json onlineCourses) const {
    const Package* p = packageById(c.packageId);
    const auto teacher = m_teacherPictures.find(c.teacher);
    return Json{{"id", c.id},
                {"title", text(c.title)},
                {"packageTitle", p ? text(p->title) : Json(nullptr)},
                {"image", text(mediaUrl(QStringLiteral("img/course-%1.png").arg(c.id)))},
                {"teachers",
                 Json::array({Json{{"id", 70 + std::distance(m_teacherPictures.begin(), teacher)},
                                   {"fullName", text(c.teacher)},
                                   {"image", text(mediaUrl(QStringLiteral("img/") + teacher->second))}}})},
                {"onlineCourses", std::move(onlineCourses)},
                {"hasApprovedBefore", c.beingUpdated}};
}

// Unknown ids give nothing; only course 501 gets the showcase, and every other known course gets
// the generated layout.
std::optional<Json> SampleData::courseContentOutput(qint64 courseId) const {
    const Course* c = course(courseId);
    if (!c) {
        return std::nullopt;
    }
    return c->id == 501 ? richOutput(*c) : plainOutput(*c);
}

// The showcase course: sessions holding every kind of item, online classes before, during and after their
// time, homework in each state and a session that is coming soon. Sessions and items are sent out of
// order, as the real gateway does.
Json SampleData::richOutput(const Course& c) const {
    // The helper fills all five quality URLs and copies the large and veryMiniSmall ones into the
    // flat fields. withAttachment also adds the two-page PDF as a downloadable file.
    auto video = [this](Json& file, bool withAttachment) {
        file["fileType"] = 0;
        Json streams = Json::object();
        for (const QString& quality : MediaLibrary::qualities()) {
            streams[quality.toStdString()] = text(mediaUrl(QStringLiteral("video/%1.mp4").arg(quality)));
        }
        file["onlineVideo"] = streams;
        file["onlineVideoLarge"] = streams["large"];
        file["onlineVideoVeryMiniSmall"] = streams["veryMiniSmall"];
        if (withAttachment) {
            file["file"] = {{"url", text(mediaUrl("pdf/pages-2.pdf"))},
                            {"name", text(QStringLiteral("خلاصه-جلسه.pdf"))},
                            {"type", "application/pdf"}};
        }
    };
    // `pages` chooses which generated pdf/pages-N.pdf the item links to; pdfImages stays empty.
    auto document = [this](Json& file, int pages, const QString& name) {
        file["file"] = {{"url", text(mediaUrl(QStringLiteral("pdf/pages-%1.pdf").arg(pages)))},
                        {"name", text(name)},
                        {"type", "application/pdf"}};
        file["pdfImages"] = Json::array();
    };
    // This is the minute of the day of now; for example, 14:25 gives 865. The live class below
    // then starts at minute 855, ten minutes earlier, so it counts as already under way. qMax
    // keeps it at 0 in the first ten minutes after midnight.
    const int minuteNow = m_now.time().hour() * 60 + m_now.time().minute();

    // Session 1: sets.
    Json s1v = blankFile(50111, 5011, 1,
                         QStringLiteral("ویدیوی آموزشی: آشنایی با مجموعه‌ها"));
    video(s1v, true);
    s1v["description"] = text(QStringLiteral(
        "<p>در این ویدیو با <b>مجموعه‌ها</b> و نمادهای آن‌ها آشنا "
        "می‌شوید.</p>"));
    s1v["note"] = text(QStringLiteral("<p>پیش از تماشای ویدیو جزوه جلسه را دانلود کنید.</p>"));
    s1v["date"] = date(-30);
    setDone(s1v, 1);
    Json s1p = blankFile(50112, 5011, 2, QStringLiteral("جزوه دو صفحه‌ای مجموعه‌ها"));
    s1p["fileType"] = 1;
    document(s1p, 2, QStringLiteral("جزوه-مجموعه‌ها.pdf"));
    Json s1l = blankFile(50113, 5011, 3, QStringLiteral("مطالعه بیشتر"));
    s1l["fileType"] = 3;
    s1l["linkDescription"] =
        text(QStringLiteral("<p>برای مطالعه بیشتر <a href=\"%1\">این نوشته درباره نمودار ون</a> "
                            "را بخوانید.</p>")
                 .arg(pageUrl("article")));
    s1l["description"] = text(QStringLiteral("<p>پیوندی به یک نوشته کوتاه</p>"));

    // Session 2: functions, with the online classes.
    Json s2v = blankFile(50121, 5012, 1, QStringLiteral("ویدیوی آموزشی: تابع و نمودار آن"));
    video(s2v, false);
    s2v.erase("fileType"); // an item without a kind is a video as well
    s2v["date"] = date(-20);
    setDone(s2v, 2);
    Json s2p = blankFile(50122, 5012, 2, QStringLiteral("جزوه ده صفحه‌ای توابع"));
    s2p["fileType"] = 1;
    document(s2p, 10, QStringLiteral("جزوه-توابع.pdf"));
    Json s2d = blankFile(50123, 5012, 3, QStringLiteral("فایل تمرین‌های تکمیلی"));
    s2d["fileType"] = 2;
    document(s2d, 3, QStringLiteral("تمرین-تکمیلی-توابع.pdf"));
    s2d["description"] = text(QStringLiteral(
        "<p>فایل را دانلود کنید و تمرین‌ها را روی کاغذ حل "
        "کنید.</p>"));
    Json live = blankFile(50124, 5012, 4, QStringLiteral("کلاس زنده حل تمرین"));
    live["fileType"] = 4;
    live["description"] = text(QStringLiteral("<p>کلاس در حال برگزاری است؛ همین حالا وارد شوید.</p>"));
    // The date is today at midnight, and the start time travels separately in "hour" as minutes
    // since midnight. Upcoming is two days ahead at 18:30 (1110), and past is three days back at
    // 17:00.
    live["date"] = date(0, 0);
    live["hour"] = qMax(0, minuteNow - 10);
    live["isSkyRoomEnable"] = true;
    Json upcoming = blankFile(50125, 5012, 5, QStringLiteral("کلاس مرور فصل اول"));
    upcoming["fileType"] = 4;
    upcoming["date"] = date(2, 0);
    upcoming["hour"] = 18 * 60 + 30;
    Json past = blankFile(50126, 5012, 6, QStringLiteral("کلاس رفع اشکال جلسه اول"));
    past["fileType"] = 4;
    past["date"] = date(-3, 0);
    past["hour"] = 17 * 60;
    setDone(past, 1);

    // Session 3: homework in every state, and an exam.
    const Json assignment = {{"url", text(mediaUrl("pdf/pages-2.pdf"))},
                             {"name", text(QStringLiteral("صورت-تمرین.pdf"))},
                             {"type", "application/pdf"}};
    // The helper captures `assignment` by reference. Each homework item is open, not yet delivered
    // and due seven days ahead at 23:59, and the variants below override delivery, status, score
    // and the teacher's remark.
    auto homework = [&](qint64 id, int order, const QString& title) {
        Json file = blankFile(id, 5013, order, title);
        file["fileType"] = 5;
        file["file"] = assignment;
        file["description"] = text(QStringLiteral(
            "<p>پاسخ‌ها را در یک فایل PDF یا تصویر بارگذاری کنید.</p>"));
        file["isPracticeEnded"] = false;
        file["practiceDelivery"] = 0;
        file["practiceDate"] = date(7, 23 * 60 + 59);
        return file;
    };
    Json hwNew = homework(50131, 1, QStringLiteral("تمرین ۱: اجتماع و اشتراک"));
    Json hwSent = homework(50132, 2, QStringLiteral("تمرین ۲: متمم مجموعه"));
    // Delivered and waiting: practiceStatus 1 with doneStatus 2.
    hwSent["practiceDelivery"] = 1;
    hwSent["practiceStatus"] = 1;
    setDone(hwSent, 2);
    Json hwAgain = homework(50133, 3, QStringLiteral("تمرین ۳: دامنه و برد"));
    // Delivered but returned with score 35 and a remark: practiceStatus 2.
    hwAgain["practiceDelivery"] = 1;
    hwAgain["practiceStatus"] = 2;
    hwAgain["practiceScore"] = 35;
    hwAgain["practiceTeacherDescription"] = text(QStringLiteral(
        "راه‌حل سؤال دوم ناقص است؛ لطفاً دوباره ارسال کنید."));
    setDone(hwAgain, 2);
    Json hwAccepted = homework(50134, 4, QStringLiteral("تمرین ۴: تابع خطی"));
    // Accepted with score 92: practiceStatus 4. setDone is not called, so doneStatus stays 0.
    hwAccepted["practiceDelivery"] = 1;
    hwAccepted["practiceStatus"] = 4;
    hwAccepted["practiceScore"] = 92;
    hwAccepted["practiceTeacherDescription"] =
        text(QStringLiteral("بسیار عالی، پاسخ‌ها کامل و مرتب است."));
    Json hwClosed = homework(50135, 5, QStringLiteral("تمرین ۵: معادله درجه دوم"));
    // Closed: the deadline passed two days ago and isPracticeEnded is true, while delivery stays
    // 0.
    hwClosed["isPracticeEnded"] = true;
    hwClosed["practiceDate"] = date(-2, 23 * 60 + 59);
    Json exam = blankFile(50136, 5013, 6, QStringLiteral("آزمون پایان فصل"));
    exam["fileType"] = 6;
    exam["date"] = date(10);

    // Session 4: coming soon.
    Json soonVideo = blankFile(50141, 5014, 1, QStringLiteral("ویدیوی آموزشی: معادله درجه دوم"));
    video(soonVideo, false);
    // displayType 3 on both items of session 4 is what sets them apart from the rest, which keep 1
    // from blankFile.
    soonVideo["displayType"] = 3;
    Json soonHomework = homework(50142, 2, QStringLiteral("تمرین ۶: تمرین‌های ترکیبی"));
    // homework() always files items under session 5013, so this item is moved to session 5014
    // afterwards.
    soonHomework["courseSessionId"] = 5014;
    soonHomework["displayType"] = 3;

    Json sessions = Json::array({
        session(5013, 3, QStringLiteral("جلسه سوم: تمرین و آزمون"),
                QStringLiteral("تمرین‌های فصل اول"),
                Json::array({hwAccepted, hwNew, exam, hwAgain, hwClosed, hwSent})),
        session(5011, 1, QStringLiteral("جلسه اول: مجموعه‌ها"),
                QStringLiteral("مفهوم مجموعه و نمایش آن"), Json::array({s1p, s1v, s1l})),
        session(5014, 4, QStringLiteral("جلسه چهارم: به‌زودی"),
                QStringLiteral("این جلسه به‌زودی منتشر می‌شود"),
                Json::array({soonHomework, soonVideo})),
        session(5012, 2, QStringLiteral("جلسه دوم: توابع"), QStringLiteral("تابع، دامنه و برد"),
                Json::array({s2d, live, s2v, past, upcoming, s2p})),
    });
    Json onlineCourses = Json::array();
    // The header's onlineCourses repeats the id, title, date and hour of the three fileType 4
    // items of session 2, so both lists agree. Pointers avoid copying the items.
    for (const Json* item : {&live, &upcoming, &past}) {
        onlineCourses.push_back(Json{{"id", (*item)["id"]},
                                     {"sessionId", 5012},
                                     {"title", (*item)["title"]},
                                     {"sessionTitle", text(QStringLiteral("جلسه دوم: توابع"))},
                                     {"date", (*item)["date"]},
                                     {"hour", (*item)["hour"]}});
    }
    // c.unpaidInstalment and the header come from the course record; only the sessions differ
    // between the rich and plain layouts.
    return Json{{"notPayedInstallment", c.unpaidInstalment},
                {"course", courseHeader(c, std::move(onlineCourses))},
                {"sessions", std::move(sessions)}};
}

// Any other course: two sessions of a video, a document and a link, the first `doneFiles` items done.
Json SampleData::plainOutput(const Course& c) const {
    // Ids are derived from the course id: session id is course*10+s and item id is
    // course*100+s*10+f. For course 502, session 2, item 3, that gives session 5022 and item
    // 50223, the same scheme the showcase ids follow.
    Json sessions = Json::array();
    int seq = 0;
    for (int s = 1; s <= 2; ++s) {
        const qint64 sessionId = c.id * 10 + s;
        Json files = Json::array();
        for (int f = 1; f <= 3; ++f) {
            Json file = blankFile(c.id * 100 + s * 10 + f, sessionId, f, QString());
            // Each session holds three items: item 1 is a video, item 2 a three-page document, and
            // item 3 a link.
            if (f == 1) {
                file["title"] = text(QStringLiteral("ویدیوی جلسه %1")
                                         .arg(s == 1 ? QStringLiteral("اول") : QStringLiteral("دوم")));
                file["fileType"] = 0;
                Json streams = Json::object();
                for (const QString& quality : MediaLibrary::qualities()) {
                    streams[quality.toStdString()] =
                        text(mediaUrl(QStringLiteral("video/%1.mp4").arg(quality)));
                }
                file["onlineVideo"] = streams;
            } else if (f == 2) {
                file["title"] = text(QStringLiteral("جزوه سه صفحه‌ای"));
                file["fileType"] = 1;
                file["file"] = {{"url", text(mediaUrl("pdf/pages-3.pdf"))},
                                {"name", text(QStringLiteral("جزوه.pdf"))},
                                {"type", "application/pdf"}};
            } else {
                file["title"] = text(QStringLiteral("منابع بیشتر"));
                file["fileType"] = 3;
                file["linkDescription"] = text(
                    QStringLiteral("<p><a href=\"%1\">فهرست منابع پیشنهادی</a></p>").arg(pageUrl("article")));
            }
            // seq runs 0 to 5 across both sessions, so doneFiles 2 marks session 1's video and
            // document done, and 6 or more marks all six.
            setDone(file, seq++ < c.doneFiles ? 1 : 0);
            files.push_back(std::move(file));
        }
        sessions.push_back(
            session(sessionId, s,
                    QStringLiteral("جلسه %1").arg(s == 1 ? QStringLiteral("اول") : QStringLiteral("دوم")),
                    c.title, std::move(files)));
    }
    return Json{{"notPayedInstallment", c.unpaidInstalment},
                {"course", courseHeader(c, Json::array())},
                {"sessions", std::move(sessions)}};
}

// Cards follow the order of `ids`. Unknown ids are skipped without using a position, so inOrder
// stays 1, 2, 3… over the cards actually sent. seenPercent is called only for courses without
// noProgress; the others send null.
Json SampleData::courseCards(const QList<qint64>& ids,
                             const std::function<qint64(qint64)>& seenPercent) const {
    Json cards = Json::array();
    int position = 0;
    for (qint64 id : ids) {
        const Course* c = course(id);
        if (!c) {
            continue;
        }
        const Package* p = packageById(c->packageId);
        // The numbers are derived from the id. For 501: hour is 24+6*(501%4=1) = "30" as text,
        // completedHour is 6*(501%5=1) = 6, and createDate is 45-(501%7=4) = 41 days ago.
        cards.push_back(Json{{"id", c->id},
                             {"title", text(c->title)},
                             {"packageTitle", p ? text(p->title) : Json(nullptr)},
                             {"teacherNames", text(c->teacher)},
                             {"image", text(mediaUrl(QStringLiteral("img/course-%1.png").arg(c->id)))},
                             {"nationalCode", nullptr},
                             {"code", nullptr},
                             {"hasCode", false},
                             {"hour", text(QString::number(24 + 6 * (c->id % 4)))},
                             {"completedHour", 6 * (c->id % 5)},
                             {"courseType", 1},
                             {"courseStatus", 1},
                             {"startDate", date(-45)},
                             {"endDate", date(120)},
                             {"allStatus", 1},
                             {"facultyName", text(c->faculty)},
                             {"facultyIcon", text(mediaUrl(QStringLiteral("img/") + c->facultyIcon))},
                             {"seenPercent", c->noProgress ? Json(nullptr) : Json(seenPercent(c->id))},
                             {"inOrder", ++position},
                             {"typeOfDisableCoursePeople", c->disabled ? 1 : 0},
                             {"createDate", date(-45 + int(c->id % 7))}});
    }
    return cards;
}

// The order here is the order of the dashboard cards and of their inOrder values.
QList<qint64> SampleData::dashboardCourseIds() const {
    return {501, 502, 503, 510, 511, 504, 505, 506, 507, 508, 509};
}

QList<qint64> SampleData::completedCourseIds() const {
    return {508, 509};
}

// Teacher names are collected in course order without duplicates and joined with the Persian
// comma; a package with no courses gets an empty string.
Json SampleData::packageCards() const {
    Json cards = Json::array();
    for (const Package& p : m_packages) {
        QStringList teachers;
        for (const Course& c : m_courses) {
            if (c.packageId == p.id && !teachers.contains(c.teacher)) {
                teachers << c.teacher;
            }
        }
        cards.push_back(Json{
            {"id", p.id},
            {"userId", nullptr},
            {"image", text(mediaUrl(QStringLiteral("img/package-%1.png").arg(p.id)))},
            {"title", text(p.title)},
            {"teacherNames", text(teachers.join(QStringLiteral("، ")))},
            {"updateDate", date(-3)},
            {"startDate", date(-60)},
            {"facultyName", text(p.id == 11   ? QStringLiteral("دانشکده علوم پایه")
                                 : p.id == 12 ? QStringLiteral("دانشکده زبان‌های خارجی")
                                              : QStringLiteral("دانشکده فنی و مهندسی"))},
            {"facultyIcon", text(mediaUrl(p.id == 11   ? "img/faculty-science.png"
                                          : p.id == 12 ? "img/faculty-languages.png"
                                                       : "img/faculty-engineering.png"))},
            {"description", text(p.description)}});
    }
    return cards;
}

// Returns the package title and its course ids in course-list order; an unknown id gives nothing.
std::optional<std::pair<QString, QList<qint64>>> SampleData::package(qint64 id) const {
    const Package* p = packageById(id);
    if (!p) {
        return std::nullopt;
    }
    QList<qint64> ids;
    for (const Course& c : m_courses) {
        if (c.packageId == id) {
            ids << c.id;
        }
    }
    return std::make_pair(p->title, ids);
}

// The pending installPayment has the same id, 7105, as the first order, and invoiceOutput answers
// 7101 and 7105 with the same invoice.
Json SampleData::walletOutput() const {
    auto order = [this](qint64 id, double price, int daysAgo, const QString& description, int status,
                        bool instalment) {
        return Json{{"id", id},
                    {"price", price},
                    {"createdDate", date(-daysAgo)},
                    {"description", text(description)},
                    {"status", status},
                    {"isInstallment", instalment}};
    };
    return Json{
        {"installPayment",
         {{"id", 7105},
          {"price", 1250000.0},
          {"description", text(QStringLiteral("قسط دوم بسته جامع کنکور تجربی"))},
          {"isInstallment", true},
          {"validDate", date(6, 23 * 60 + 59)}}},
        {"orders",
         Json::array({
             order(7105, 1250000, 1, QStringLiteral("قسط دوم بسته جامع کنکور تجربی"), 0, true),
             order(7104, 650000, 5, QStringLiteral("خرید دوره منطق و استدلال ریاضی"), 3, false),
             order(7103, 950000.5, 10, QStringLiteral("خرید دوره تحلیل داده با پایتون"), 1, false),
             order(7102, 1800000, 25, QStringLiteral("خرید بسته زبان انگلیسی"), 2, false),
             order(7101, 4500000, 40, QStringLiteral("خرید بسته جامع کنکور تجربی"), 2, true),
             order(7106, 2100000, 60,
                   QStringLiteral("خرید بسته برنامه‌نویسی پایتون"), 4, false),
         })}};
}

// Ids arrive as text and are compared as strings. Any id not listed below, including the numeric
// forms of other orders, gives nothing.
std::optional<Json> SampleData::invoiceOutput(const QString& id) const {
    auto line = [this](qint64 lineId, int instalment, qint64 productId, const QString& title,
                       const QString& image, int status, int daysAgo) {
        return Json{{"id", lineId},
                    {"order", instalment},
                    {"productId", productId},
                    {"title", text(title)},
                    {"image", text(mediaUrl(image))},
                    {"status", status},
                    {"orderDateTime", date(-daysAgo)}};
    };
    auto invoice = [](double price, double discount, double gift, Json giftTitle, double paid, double status,
                      Json lines) {
        return Json{{"price", price},
                    {"discount", discount},
                    {"gift", gift},
                    {"giftTitle", std::move(giftTitle)},
                    {"payedPrice", paid},
                    {"status", status},
                    {"orderItems", std::move(lines)}};
    };
    const QString konkur = QStringLiteral("بسته جامع کنکور تجربی");
    // The invoice has three lines for instalments 1 to 3 of package 11. Only the first has status
    // 2 and a 40-day-old date, while the other two carry status 0.
    if (id == QLatin1String("7101") || id == QLatin1String("7105")) {
        // The instalments of one purchase: the first paid, the second due, the third later.
        return invoice(
            4500000, 450000, 100000, text(QStringLiteral("هدیه ثبت‌نام زودهنگام")),
            1350000, 1,
            Json::array({line(1, 1, 11, konkur + QStringLiteral(" - قسط اول"), "img/package-11.png", 2, 40),
                         line(2, 2, 11, konkur + QStringLiteral(" - قسط دوم"), "img/package-11.png", 0, 1),
                         line(3, 3, 11, konkur + QStringLiteral(" - قسط سوم"), "img/package-11.png", 0, 1)}));
    }
    // A single purchase paid in full: payedPrice equals price, and the line's "order" is 0 because
    // there are no instalments.
    if (id == QLatin1String("7102")) {
        return invoice(
            1800000, 0, 0, nullptr, 1800000, 2,
            Json::array({line(4, 0, 12, QStringLiteral("بسته زبان انگلیسی"), "img/package-12.png", 2, 25)}));
    }
    if (id == QLatin1String("7103")) {
        return invoice(950000.5, 50000, 0, nullptr, 0, 1,
                       Json::array({line(5, 0, 508, QStringLiteral("تحلیل داده با پایتون"),
                                         "img/course-508.png", 1, 10)}));
    }
    if (id == QLatin1String("7104")) {
        return invoice(650000, 0, 20000, 5, 0, 3,
                       Json::array({line(6, 0, 509, QStringLiteral("منطق و استدلال ریاضی"),
                                         "img/course-509.png", 3, 5)}));
    }
    if (id == QLatin1String("7106")) {
        return invoice(
            2100000, 300000, 0, nullptr, 0, 4,
            Json::array(
                {line(7, 0, 507, QStringLiteral("مبانی برنامه‌نویسی پایتون"),
                      "img/course-507.png", 3, 60),
                 line(8, 0, 508, QStringLiteral("تحلیل داده با پایتون"), "img/course-508.png", 3, 60)}));
    }
    return std::nullopt;
}

// Each coin's totalBalance is available plus frozen; for the gift coin that is 100000 + 50000 =
// 150000. The fixed totals match these sums: 350000 available, 50000 frozen and 400000 overall.
Json SampleData::balanceData() const {
    auto balance = [this](qint64 id, const char* coin, const char* name, const QString& faName,
                          double available, double frozen, const char* colour, const char* icon,
                          bool withdraw) {
        return Json{{"id", id},
                    {"coin", coin},
                    {"name", name},
                    {"faName", text(faName)},
                    {"availableBalance", available},
                    {"freazeBalance", frozen},
                    {"totalBalance", available + frozen},
                    {"price", 1},
                    {"priceChange", 0},
                    {"priceChangePercent", 0.0},
                    {"quoteVolume", 0},
                    {"color", colour},
                    {"iconUrl", text(mediaUrl(QString::fromLatin1(icon)))},
                    {"isLocked", false},
                    {"isHiddenAble", false},
                    {"isWithdrawAccess", withdraw}};
    };
    return Json{{"totalFreazeBalance", 50000.0},
                {"totalAvailableBalance", 350000.0},
                {"totalBalance", 400000.0},
                {"balances", Json::array({balance(1, "IRT", "Toman", QStringLiteral("اعتبار تومانی"), 250000,
                                                  0, "#004C52", "img/coin-irt.png", true),
                                          balance(2, "GIFT", "Gift", QStringLiteral("اعتبار هدیه"), 100000,
                                                  50000, "#C62828", "img/coin-gift.png", false)})}};
}

// Only the mobile number comes from the caller; every other field is a fixed profile.
Json SampleData::initialPeopleInfo(const QString& mobile) const {
    return Json{{"firstName", text(QStringLiteral("سارا"))},
                {"correlationId", nullptr},
                {"lastName", text(QStringLiteral("محمدی"))},
                {"fullName", text(QStringLiteral("سارا محمدی"))},
                {"email", "sara.mohammadi@example.com"},
                {"mobile", text(mobile)},
                {"telephone", "02188776655"},
                {"adminNote", nullptr},
                {"nationalCode", "0012345679"},
                {"fatherName", text(QStringLiteral("رضا"))},
                {"avataImageUrl", nullptr},
                {"isDeactivate", false},
                {"enFirstName", "Sara"},
                {"enLastName", "Mohammadi"},
                {"nationalCodeImage", nullptr},
                {"job", text(QStringLiteral("دانش‌آموز"))},
                {"fieldOfStudy", text(QStringLiteral("علوم تجربی"))},
                {"educationRate", nullptr},
                {"province", text(QStringLiteral("تهران"))},
                {"city", text(QStringLiteral("تهران"))},
                {"language", "fa"},
                {"countryCode", "IR"},
                {"country", text(QStringLiteral("ایران"))},
                {"telegramUsername", nullptr},
                {"birthDate", "2008-04-21T00:00:00"},
                {"address",
                 {{"cityId", 301},
                  {"cityName", text(QStringLiteral("تهران"))},
                  {"provinceId", 8},
                  {"provinceName", text(QStringLiteral("تهران"))},
                  {"addressText", text(QStringLiteral("تهران، خیابان انقلاب، کوچه فرهنگ، پلاک ۱۲"))},
                  {"postalCode", "1314567890"}}},
                {"tag", Json::array()},
                {"customerSatisfactionRate", 5}};
}

// The returned pointers point into `output`. They are valid only while its session and item arrays
// are not resized or replaced. If two items share an id, the later one overwrites the earlier in
// the map.
std::map<qint64, Json*> SampleData::filesById(Json& output) {
    std::map<qint64, Json*> files;
    for (Json& s : output["sessions"]) {
        for (Json& f : s["sessionFiles"]) {
            files[f["id"].get<qint64>()] = &f;
        }
    }
    return files;
}

} // namespace sample_gateway
