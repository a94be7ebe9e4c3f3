#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the program logs while one of these lives, as "category: message"
// lines, in place of the terminal.
class LoggedLines {
public:
    LoggedLines()
        : m_previous(qInstallMessageHandler(&record))
    {
        s_lines = &m_lines;
    }
    ~LoggedLines()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    const QStringList& lines() const { return m_lines; }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (s_lines)
            s_lines->append(QString::fromUtf8(context.category ? context.category : "default") + QStringLiteral(": ")
                            + message);
    }

    QStringList m_lines;
    QtMessageHandler m_previous;
    inline static QStringList* s_lines = nullptr;
};
