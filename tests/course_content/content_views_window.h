#pragma once

// The course content screen in the test window, for its content views: a course of the test's sessions
// served by the fake gateway, file selection as the session list does it, the application's clock moved
// by the test, and the platform's browser and file dialogs as recording fakes.

#include "course_fixture.h"
#include "course_window.h"
#include "platform_fakes.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"

#include <QQuickItem>

#include <functional>
#include <memory>

namespace course_content_test {

class ContentViewsWindow {
public:
    ContentViewsWindow();

    // Opens course 501 with `answer` at that size and waits for its load to end.
    bool open(const QByteArray& answer, int width = 1400, int height = 800);
    [[nodiscard]] CourseContentCubit* cubit() const;
    // The view the content area shows now, when it is `objectName`.
    [[nodiscard]] QQuickItem* view(const char* objectName) const;
    // Selects the file at that position, as a tap on its row does.
    void select(int sessionPosition, int filePosition);
    // Moves the application's clock on in small steps until `done` holds, the gateway answering meanwhile.
    bool advanceUntil(const std::function<bool()>& done);
    // Lets every request the case made end at the client and moves the clock past every wait shorter
    // than a second that their answers started (the refetch after a read mark), until none is left.
    void settle();
    [[nodiscard]] int count(const QByteArray& target) const;
    void click(QQuickItem* item);
    void screenshot(const QString& name);

    ScopedPlatformServices platform;
    std::unique_ptr<CourseWindow> app;
};

// `n` pages of PDF, drawn here.
QByteArray pdfDocument(int pages);

} // namespace course_content_test
