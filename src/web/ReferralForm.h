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

    void cmdSubmit_Click();
    // The message box's text with its line breaks as CR LF.
    QString messageText() const;

    QLineEdit* txtName = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtFriendEmail = nullptr;
    QLineEdit* txtFriendName = nullptr;
    // Lies below the frame's bottom edge, so it is clipped away but still in
    // the tab order.
    QPlainTextEdit* txtMessage = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString placeholderOf(QObject* box) const;
    QString textOf(QObject* box) const;
    void setTextOf(QObject* box, const QString& text);

    platform::Platform& m_platform;
};
