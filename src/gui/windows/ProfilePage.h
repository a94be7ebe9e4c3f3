#pragma once

#include "core/reading/ReadingPresenter.h"
#include "core/reading/ReadingTables.h"
#include "core/report/ReportDocument.h"
#include "core/sky/CuspNotice.h"

#include <QFrame>

#include <array>

class FittedLabel;
class QLabel;
class SignPictureBox;

// One person's career profile in the results window: the sign's name and
// picture, the career paragraph and one sentence for each trait, and for a
// birth date on a cusp or off the classic table a notice that says so.
class ProfilePage : public QFrame {
    Q_OBJECT
public:
    // Person 0 is the user, person 1 the coworker.
    ProfilePage(int person, QWidget* parent = nullptr);
    ~ProfilePage() override;

    void showProfile(const ReadingPresenter::Profile& profile);
    // Shows the notice, or hides it for a date that needs none.
    void showNotice(const std::optional<CuspNotice::Notice>& notice);
    // The notice's label, for the window's Tab order. It takes the focus only
    // while shown.
    QWidget* notice() const;
    // The texts the page shows now, as the report takes them.
    Report::ShownProfile shownProfile() const;
    // The sign picture shown, 1 to 12.
    int pictureItem() const;

private:
    // Says which sign the picture shows, for assistive technology.
    void describePicture();

    QLabel* m_signName = nullptr;
    SignPictureBox* m_picture = nullptr;
    QLabel* m_careerParagraph = nullptr;
    FittedLabel* m_notice = nullptr;
    QString m_noticeOwner;
    std::array<QLabel*, ReadingTables::TraitCount> m_traitSentences{};
};
