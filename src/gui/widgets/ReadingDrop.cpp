/*
 * Lets a window open a reading or team file that is dropped on it. readingFileOf accepts only a
 * drag carrying exactly one local regular file whose name documentKindOf classifies as Reading or
 * Team, and returns that file's absolute path; otherwise it returns an empty string. acceptOn
 * installs one DropFilter on the window and its children. The filter accepts drags that
 * readingFileOf approves and, on a drop, passes the path to the callback.
 */
#include "gui/widgets/ReadingDrop.h"

#include "core/documents/DocumentKind.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace ReadingDrop {

QString readingFileOf(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QFileInfo file(urls.front().toLocalFile());
    if (!file.isFile())
        return {};
    // The kind is judged only from the file name, encoded in the local 8-bit form, never from the
    // file's contents.
    const DocumentKind kind = documentKindOf(QFile::encodeName(file.fileName()).toStdString());
    if (kind != DocumentKind::Reading && kind != DocumentKind::Team)
        return {};
    return file.absoluteFilePath();
}

namespace {

class DropFilter final : public QObject {
public:
    DropFilter(QWidget* window, std::function<void(const QString& path)> onDrop)
        : QObject(window)
        , m_onDrop(std::move(onDrop))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Returning false lets the watched widget handle any other drag as it normally would.
            if (readingFileOf(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = readingFileOf(drop->mimeData());
            if (file.isEmpty())
                return false;
            drop->acceptProposedAction();
            m_onDrop(file);
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(const QString& path)> m_onDrop;
};

} // namespace

void acceptOn(QWidget* window, std::function<void(const QString& path)> onDrop)
{
    window->setAcceptDrops(true);
    auto* filter = new DropFilter(window, std::move(onDrop));
    window->installEventFilter(filter);
    // Only children that exist at the time of this call get the filter. The filter is parented to
    // the window, so it is destroyed together with it.
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

} // namespace ReadingDrop
