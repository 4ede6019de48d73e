#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::file_views {

// The texts of the selected session file that the views show; an absent text is the empty text.
struct SelectedFileTexts {
    Q_GADGET
    QML_VALUE_TYPE(selectedFileTexts)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString linkDescription MEMBER linkDescription CONSTANT)

public:
    QString title;
    QString description; // HTML
    QString note;        // HTML
    QString linkDescription;

    friend bool operator==(const SelectedFileTexts&, const SelectedFileTexts&) = default;
};

// A file view's hold on the course content state holder: the selected file's texts, kept up to date, and
// the file the view was made for, which is the only one it marks. Set the state holder once, when the
// view is made; setting none lets go of it for good (the view is being replaced): no state reaches the
// view after that and it sends nothing.
class SelectedFileModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* cubit READ cubit WRITE setCubit NOTIFY
                   cubitChanged)
    Q_PROPERTY(
        orvanta::screens::course_content::file_views::SelectedFileTexts file READ file NOTIFY fileChanged)

public:
    explicit SelectedFileModel(QObject* parent = nullptr);
    ~SelectedFileModel() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    // The first state holder set stays until none is set; other ones are refused with a warning.
    void setCubit(cubits::course_content::CourseContentCubit* cubit);
    [[nodiscard]] const SelectedFileTexts& file() const { return m_texts; }

    // The file the view was made for.
    [[nodiscard]] const cubits::course_content::SessionFilePtr& shownFile() const { return m_shownFile; }
    // The state holder's selected file now.
    [[nodiscard]] cubits::course_content::SessionFilePtr selected() const;
    // Whether `file` is the file the view was made for (the same id, or the same record).
    [[nodiscard]] bool isShownFile(const cubits::course_content::SessionFilePtr& file) const;
    // The file the view was made for as the state holder has it now: the selected record while it is that
    // file (a refetch brings a new one), else the record the view was made with.
    [[nodiscard]] cubits::course_content::SessionFilePtr currentShownFile() const;
    // Whether that file is done now, so no read mark goes out.
    [[nodiscard]] bool shownIsDone() const;
    // Sends the read mark for `id` unless one went out for it from this view already, or the view has let
    // go of the state holder.
    void markReadOnce(std::optional<qint64> id);
    [[nodiscard]] int marksSent() const { return int(m_marked.size()); }

    [[nodiscard]] static SelectedFileTexts textsOf(const models::SessionFile* file);

signals:
    void cubitChanged();
    void fileChanged();

protected:
    // Each new state of the state holder after the view was made, once the texts follow it.
    virtual void newState() {}
    // Once, when the state holder is set.
    virtual void started() {}
    // Once, when the view lets go of the state holder.
    virtual void released() {}

private:
    void follow();
    void release();

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    cubits::course_content::SessionFilePtr m_shownFile;
    SelectedFileTexts m_texts;
    QList<qint64> m_marked;
    bool m_released = false;
};

} // namespace orvanta::screens::course_content::file_views
