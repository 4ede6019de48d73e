#pragma once

#include "orvanta/screens/course_content/file_views/selected_file_model.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace orvanta::screens::course_content::file_views {

// The PDF view's document and read mark. The document of the file the view was made for is fetched by
// the plain client (no token, no cookies) into a temporary file, which is then opened; the viewer shows
// that file. The document is read once it loads with fewer than 3 pages, or once the learner reaches a
// page beyond 70 % of it (the end of the scroll counts as the last page); a file that is done sends no
// mark, and at most one mark goes out while the view is shown. A document that cannot be fetched or
// opened shows the failure view and sends nothing.
class PdfViewModel : public orvanta::screens::course_content::file_views::SelectedFileModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY documentChanged)
    // The fetched document's file, once it has opened.
    Q_PROPERTY(QUrl source READ source NOTIFY documentChanged)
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
    [[nodiscard]] QUrl source() const { return m_source; }
    [[nodiscard]] int pageCount() const { return m_pageCount; }
    [[nodiscard]] int currentPage() const { return m_currentPage; }
    [[nodiscard]] QString pageLabel() const;
    // The address the view was made for.
    [[nodiscard]] const QString& address() const { return m_address; }

    // The viewer shows `page` (from 1) at its top; `atEnd`: it is scrolled to the end.
    Q_INVOKABLE void pageChanged(int page, bool atEnd);
    // Fetches the document again after a failure.
    Q_INVOKABLE void retry();

signals:
    void documentChanged();
    void currentPageChanged();

protected:
    void started() override;

private:
    void setDocument(Status status, const QUrl& source, int pageCount);
    QCoro::Task<> fetch();

    QString m_address;
    std::optional<qint64> m_fileId;
    Status m_status = Status::Loading;
    QUrl m_source;
    int m_pageCount = 0;
    int m_currentPage = 0;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_generation = 0;
};

} // namespace orvanta::screens::course_content::file_views
