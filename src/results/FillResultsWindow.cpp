/*
 * Copies a ReadingPresenter presentation of two signs into the frmCoworker labels and sign
 * pictures. A person whose sign text is not found, or a pair with no reading, leaves those
 * controls untouched.
 */
#include "results/FillResultsWindow.h"

#include "results/ReadingPresenter.h"
#include "results/frmCoworker.h"

#include <QLabel>

namespace {

// Converts using the view's explicit length, because a string_view need not end in a null
// character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void FillResultsWindow(frmCoworker& window, std::string_view userSign, std::string_view coworkerSign)
{
    const ReadingPresenter::Presentation presentation = ReadingPresenter::PresentReading(userSign, coworkerSign);
    for (int person = 0; person < ReadingPresenter::PersonCount; ++person) {
        const std::optional<ReadingPresenter::Profile>& profile = presentation.profiles[person];
        if (!profile)
            continue; // that person's controls keep what they show
        // Each person's controls are indexed by person 0 or 1; the picture item is counted from 1.
        window.lblSunSign[person]->setText(Text(profile->signName));
        window.ShowSignPicture(person, profile->imageItem);
        for (const ReadingPresenter::DisplayText& row : profile->display)
            window.lblDisplay[row.index]->setText(Text(row.text));
    }
    if (presentation.pair) {
        window.lblCompatibilitySigns->setText(QString::fromStdString(presentation.pair->key));
        window.lblCompatibilityDesc->setText(Text(presentation.pair->text));
    }
}
