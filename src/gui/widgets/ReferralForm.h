#pragma once

#include <QGroupBox>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Platform;
}

// The "Refer A Friend" frame of the exit window: five boxes with placeholders
// and a button that opens the refer-a-friend page with what was typed.
class ReferralForm : public QGroupBox {
    Q_OBJECT
public:
    explicit ReferralForm(platform::Platform& platform, QWidget* parent = nullptr);
    ~ReferralForm() override;

    // Checks what was typed and opens the refer-a-friend page with it.
    void submit();
    // The message box's text with its line breaks as CR LF.
    QString messageText() const;

    // Where the window's tab order enters and leaves the form.
    QWidget* firstInTabOrder() const;
    QWidget* lastInTabOrder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString placeholderOf(QObject* box) const;
    QString textOf(QObject* box) const;
    void setTextOf(QObject* box, const QString& text);

    platform::Platform& m_platform;
    QLineEdit* m_name = nullptr;
    QPushButton* m_submit = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_friendEmail = nullptr;
    QLineEdit* m_friendName = nullptr;
    // Lies below the frame's bottom edge, so it is clipped away but still in
    // the tab order.
    QPlainTextEdit* m_message = nullptr;
};
