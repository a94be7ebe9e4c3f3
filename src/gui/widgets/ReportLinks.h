#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QEvent;
class QPointF;
class QTextBlock;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace platform {
class Platform;
}

// Clickable web addresses in a rich-text box: its http and https addresses
// are shown as links, kept up to date as its text changes, and a left-button
// press on one opens it in the browser. The window that owns the box owns
// this object too (as its parent), so the links go when the window goes.
class ReportLinks final : public QObject {
    Q_OBJECT
public:
    ReportLinks(platform::Platform& platform, QTextEdit* box, QWidget* owner);
    ~ReportLinks() override;

    QTextEdit* box() const;

    // Makes the document's addresses links, as a box would show them, for a
    // document that no box shows (one written to a file).
    static void linkAddresses(QTextDocument& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentsChanged(int from, int charsRemoved, int charsAdded);
    void relink(const QTextBlock& block);
    int characterAt(const QPointF& viewportPos) const;
    void openLinkAt(const QPointF& viewportPos);

    platform::Platform& m_platform;
    QPointer<QTextEdit> m_box;
    QPointer<QObject> m_viewport; // compared only, never cast
    QPointer<QTextDocument> m_document;
    QMetaObject::Connection m_connection;
    bool m_relinking = false;
};
