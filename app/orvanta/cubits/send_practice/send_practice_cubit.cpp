/*
 * Runs the homework form of one course item. The setters and the file pick change the state, and
 * the send works in order: upload the picked file, submit the homework with the stored file's
 * address, wait, ask the course to fetch again, then empty the form. Every state change goes
 * through change(), which drops equal states and everything after close(). The coroutines reach
 * the holder and the course only through QPointers and their own copies, so a holder that is gone
 * after a wait is skipped. The application's collaborators come from the app services and the
 * platform's dialog.
 */
#include "orvanta/cubits/send_practice/send_practice_cubit.h"

#include "app_services/app_services.h"
#include "orvanta/cubits/course_content/course_content_cubit.h"

#include "engine/service_registry.h"
#include "engine/services/file_dialog_service.h"
#include "zentrel_network/clock.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_snakebar/snackbar.h"

#include <QFile>
#include <QFileInfo>

namespace orvanta::cubits::send_practice {

const QString SendPracticeCubit::fileRequiredMessage = QStringLiteral("بارگذاری فایل تمرین اجباری می باشد");
const QString SendPracticeCubit::sentMessage = QStringLiteral("تمرین شما با موفقیت ارسال شد");
const QString SendPracticeCubit::failureMessage = QStringLiteral("مشکلی پیش آمده است");

namespace {

// The picked file, when it can be read now.
std::optional<PickedFile> readable(const QString& path) {
    const QFileInfo info(path);
    QFile file(path);
    // An empty path, a folder or a file that cannot be opened for reading gives nothing. The size
    // is read while the file is open, and the file closes when this returns.
    if (path.isEmpty() || !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return PickedFile{info.absoluteFilePath(), file.size()};
}

// The name the upload and the submit give the file.
QString uploadName(const std::optional<QString>& fileName) {
    // An absent or empty name falls back to "file", for both the upload and the submit.
    return fileName && !fileName->isEmpty() ? *fileName : QStringLiteral("file");
}

} // namespace

SendPracticeCubit::SendPracticeCubit(course_content::CourseContentCubit* courseContent,
                                     qint64 selectedSessionFileId, Collaborators collaborators,
                                     QObject* parent)
    : QObject(parent)
    , m_courseContent(courseContent)
    , m_collaborators(std::move(collaborators)) {
    // The only field set from outside; the others keep their defaults.
    m_state.selectedSessionFileId = selectedSessionFileId;
}

SendPracticeCubit::~SendPracticeCubit() {
    // Marks the holder closed as it is destroyed.
    close();
}

void SendPracticeCubit::change(const SendPracticeState::Change& change) {
    const SendPracticeState next = m_state.copyWith(change);
    // After close() nothing changes, and an equal state emits no signal.
    if (m_closed || next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

void SendPracticeCubit::showForm() {
    change({.isShowForm = true, .isShowErrorFileSelector = false});
}

void SendPracticeCubit::closeForm() {
    // Refused while uploading, because closeAndEmpty sets the status to completed and would end
    // the busy guard in the middle of a send.
    if (m_state.isUploading()) {
        return;
    }
    closeAndEmpty();
}

void SendPracticeCubit::closeAndEmpty() {
    // Setting completed here is what ends the busy period after a successful send.
    change({.uploadStatus = Status::completed,
            .isShowForm = false,
            .description = QString(),
            .binaryFile = std::optional<PickedFile>(),
            .fileName = QString()});
}

void SendPracticeCubit::setDescription(const QString& text) {
    change({.description = text});
}

void SendPracticeCubit::pickFile() {
    if (m_closed) {
        return;
    }
    pick();
}

QCoro::Task<> SendPracticeCubit::pick() {
    // Clears the red frame before the dialog opens, whether or not a file is then chosen.
    change({.isShowErrorFileSelector = false});
    if (!m_collaborators.openFile) {
        co_return;
    }
    QPointer<SendPracticeCubit> self(this);
    const std::optional<ChosenFile> chosen = co_await m_collaborators.openFile();
    // The holder may be gone once the dialog returns, and a cancelled dialog keeps the earlier
    // pick.
    if (!self || !chosen) {
        co_return;
    }
    const std::optional<PickedFile> picked = readable(chosen->path);
    if (!picked) {
        co_return;
    }
    // Two changes, so two signals: the file first, then its name. The name falls back to the file
    // name in the path when the platform gives none.
    change({.binaryFile = picked});
    change({.fileName = chosen->name.isEmpty() ? QFileInfo(chosen->path).fileName() : chosen->name});
}

void SendPracticeCubit::uploadFileAndSendPractice() {
    // A closed holder or a running send ignores the press.
    if (m_closed || m_state.isUploading()) {
        return;
    }
    if (!m_state.binaryFile) {
        if (m_collaborators.showError) {
            m_collaborators.showError(fileRequiredMessage);
        }
        change({.isShowErrorFileSelector = true});
        return;
    }
    // The status is busy before the send starts, so a second press during any of its waits returns
    // above.
    change({.uploadStatus = Status::uploading});
    send();
}

QCoro::Task<> SendPracticeCubit::send() {
    // What the send needs after each wait is its own: this holder may be gone by then.
    const Collaborators collaborators = m_collaborators;
    // The send works from this snapshot, so edits made while it runs do not reach the request.
    const SendPracticeState sending = m_state;
    const QPointer<course_content::CourseContentCubit> courseContent = m_courseContent;
    QPointer<SendPracticeCubit> self(this);
    // Captures the local copy in the coroutine frame, not the holder's member.
    const auto showError = [&collaborators](const QString& message) {
        if (collaborators.showError) {
            collaborators.showError(message);
        }
    };
    const auto completed = [&self] {
        if (self) {
            self->change({.uploadStatus = Status::completed});
        }
    };
    const QString name = uploadName(sending.fileName);
    try {
        // The file may have gone since it was picked: that fails before anything is sent.
        if (!readable(sending.binaryFile->path)) {
            completed();
            showError(failureMessage);
            co_return;
        }
        const auto upload =
            co_await collaborators.repository.uploadPracticeFileFrom(sending.binaryFile->path, name);
        // The file service stored nothing it tells of: the submit would carry no address.
        if (!upload || upload->data.empty()) {
            completed();
            showError(failureMessage);
            co_return;
        }
        // Only the first stored file's address is submitted.
        co_await collaborators.repository.submitUserPractice(
            sending.selectedSessionFileId, sending.description, upload->data.front().downloadUrl, name);
        if (collaborators.showSuccess) {
            collaborators.showSuccess(sentMessage);
        }
    } catch (const zentrel_network::HttpExceptionAdvanced& error) {
        completed();
        showError(error.toPersianMessageOrServerMessage());
        co_return;
    } catch (...) {
        // Not a request error: the form stays as it was, usable again.
        completed();
        co_return;
    }
    // Without a clock, the course is fetched again at once.
    if (collaborators.clock) {
        co_await collaborators.clock->sleep(refetchDelay);
    }
    // Skipped if the course holder is gone by now.
    if (courseContent) {
        courseContent->updateData();
    }
    // Busy until the form has closed: a press in the wait would send the same homework again.
    if (self) {
        self->closeAndEmpty();
    }
}

SendPracticeCubit::Collaborators appSendPracticeCollaborators() {
    return {bloc_repository::BlocRepository(), &app_services::AppServices::instance().clock(),
            []() -> QCoro::Task<std::optional<SendPracticeCubit::ChosenFile>> {
                // The registry and the dialog service are looked up at each pick, and either one
                // missing reads as a cancel.
                engine::ServiceRegistry* services = app_services::AppServices::instance().platformServices();
                engine::FileDialogService* dialogs =
                    services ? services->get<engine::FileDialogService>() : nullptr;
                if (!dialogs) {
                    co_return std::nullopt;
                }
                // One filter group that takes every kind of file.
                const QStringList anyFile{QStringLiteral("* (*)")};
                const auto picked = co_await dialogs->openFile(QString(), anyFile);
                if (!picked) {
                    co_return std::nullopt;
                }
                // The platform's name may be empty; pick() then uses the file name from the path.
                co_return SendPracticeCubit::ChosenFile{picked->path, picked->name};
            },
            [](const QString& message) { zentrel_snakebar::Snackbar::showError(message); },
            [](const QString& message) {
                zentrel_snakebar::Snackbar::showSuccess(message);
            }};
}

} // namespace orvanta::cubits::send_practice
