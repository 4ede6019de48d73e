#pragma once

#include "orvanta/screens/course_content/file_views/selected_file_model.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

class QPdfDocument;

namespace orvanta::screens::course_content::file_views {

// The PDF view's document and read mark. The document of the file the view was made for is fetched by
// the plain client (no token, no cookies) into a temporary file, which is then opened and drawn page by
// page off the UI thread. The document is read once it loads with fewer than 3 pages, or once the learner
// reaches a page beyond 70 % of it (the end of the scroll counts as the last page); a file that is done
// sends no mark, and at most one mark goes out while the view is shown. A document that cannot be
// fetched or opened shows the failure view and sends nothing.
//
// The model owns the document, its file and the pages being drawn, and ends them in that order when the
// view lets go of the state holder or goes: pages not yet started are dropped, the one being drawn is
// waited for, then the document and its file are closed and the file removed.
class PdfViewModel : public orvanta::screens::course_content::file_views::SelectedFileModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY documentChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY documentChanged)
    // The page the learner has reached (from 1), and "page / count" for the view.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString pageLabel READ pageLabel NOTIFY currentPageChanged)

public:
    enum class Status { Loading, Ready, Failure };
    Q_ENUM(Status)

    explicit PdfViewModel(QObject* parent = nullptr);
    ~PdfViewModel() override;

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] int pageCount() const { return m_pageCount; }
    [[nodiscard]] int currentPage() const { return m_currentPage; }
    [[nodiscard]] QString pageLabel() const;
    // The address the view was made for.
    [[nodiscard]] const QString& address() const { return m_address; }

    // The size of `page` (from 0) in points; empty without a document.
    Q_INVOKABLE QSizeF pagePointSize(int page) const;
    // The viewer shows `page` (from 1) at its top; `atEnd`: it is scrolled to the end.
    Q_INVOKABLE void pageChanged(int page, bool atEnd);
    // Fetches the document again after a failure.
    Q_INVOKABLE void retry();

    // Draws `page` (from 0) at `pixels` off the UI thread; pageRendered gives it with the request's number
    // (a null image when it could not be drawn). 0, and nothing comes, without an open document.
    quint64 renderPage(int page, QSize pixels);
    // The request's page will not come; one not yet started is not drawn.
    void cancelPage(quint64 request);

signals:
    void documentChanged();
    void currentPageChanged();
    void pageRendered(quint64 request, const QImage& image);

protected:
    void started() override;
    void released() override;

private:
    void setDocument(Status status, int pageCount);
    void closeDocument();
    void delivered(quint64 request, const QImage& image);
    QCoro::Task<> fetch();

    QString m_address;
    std::optional<qint64> m_fileId;
    Status m_status = Status::Loading;
    int m_pageCount = 0;
    int m_currentPage = 0;
    int m_generation = 0;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QPdfDocument> m_document;
    std::vector<QSizeF> m_pointSizes;
    // The pages asked for and not yet given, each with the flag that tells its job to drop it.
    QHash<quint64, std::shared_ptr<std::atomic_bool>> m_pending;
    quint64 m_lastRequest = 0;
    // Last, so it is the first to go: its jobs draw from the document.
    QThreadPool m_renders;
};

} // namespace orvanta::screens::course_content::file_views
