#include "gui/windows/ProfilePage.h"

#include "gui/widgets/FittedLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/SignPictureBox.h"
#include "gui/widgets/SignPictures.h"
#include "gui/windows/ProfilePageLayout.h"

namespace {

using ReadingTables::TraitCount;

constexpr int kDesignPictureItem = 11; // Aquarius

// The texts the page shows before any reading, as designed.
constexpr std::array<const char*, 2> kDesignSentence{
    "You may not be very determined to achieve your goals.",
    "You will be motivated only if you know it is feasible.",
};

QString indexed(const char* name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

} // namespace

ProfilePage::ProfilePage(int person, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(indexed("fraCareerProfile", person));
    setFrameShape(QFrame::NoFrame);
    Look::setBackground(this, Look::Colour::DarkBrown);

    // The rows of both pages are numbered on from each other: the coworker's
    // labels are lblLabel_13 to lblLabel_25 and lblDisplay_13 to lblDisplay_25.
    // Controls are made in the order they are read: the heading, the sign's
    // name over its picture, the career paragraph, then the traits.
    const PlacementTable placements = ProfilePageLayout::Controls.at(static_cast<std::size_t>(person));
    const int first = person * ProfilePageLayout::RowsPerPerson;
    Look::place(FittedLabel::add(this, indexed("lblLabel", first), QStringLiteral("Your Career Profile"),
                                 Look::verdana(8.25, true), Look::Colour::Grey, false),
                placements);

    m_signName = FittedLabel::add(this, indexed("lblSunSign", person), QStringLiteral("Element"),
                                  Look::verdana(14.25, true), Look::Colour::Grey, false);
    m_signName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Look::place(m_signName, placements);

    m_picture = new SignPictureBox(kDesignPictureItem, this);
    m_picture->setObjectName(indexed("picSunSign", person));
    Look::place(m_picture, placements);
    describePicture();

    const QString capricorn = QString::fromUtf8(ReadingTables::CareerParagraphs[*ReadingTables::findSign("Capricorn")]);
    m_careerParagraph =
        FittedLabel::add(this, indexed("lblDisplay", first), capricorn, Look::verdana(8.25), Look::Colour::Sand, true);
    Look::place(m_careerParagraph, placements);

    // Hidden until a reading's date needs it, so that every other date shows
    // the page exactly as designed.
    m_notice = FittedLabel::add(this, indexed("lblSkyNotice", person), QString(), Look::verdana(8.25),
                                Look::Colour::Silver, true);
    m_noticeOwner = person == 0 ? QStringLiteral("Your birth date") : QStringLiteral("Your co-worker's birth date");
    Look::place(m_notice, placements);
    showNotice(std::nullopt);

    for (int trait = 0; trait < TraitCount; ++trait) {
        const int row = first + trait + 1;
        QLabel* name =
            FittedLabel::add(this, indexed("lblLabel", row), QString::fromUtf8(ReadingTables::TraitNames[trait]),
                             Look::verdana(8.25, true), Look::Colour::Grey, false);
        Look::place(name, placements);
        m_traitSentences[trait] =
            FittedLabel::add(this, indexed("lblDisplay", row), QString::fromUtf8(kDesignSentence[person]),
                             Look::verdana(8.25), Look::Colour::Sand, true);
        Look::place(m_traitSentences[trait], placements);
    }
}

ProfilePage::~ProfilePage() = default;

void ProfilePage::showProfile(const ReadingPresenter::Profile& profile)
{
    m_signName->setText(QString::fromUtf8(profile.signName));
    m_picture->setItem(profile.pictureItem);
    describePicture();
    m_careerParagraph->setText(QString::fromUtf8(profile.careerParagraph));
    for (int trait = 0; trait < TraitCount; ++trait)
        m_traitSentences[trait]->setText(QString::fromUtf8(profile.traitSentences[trait]));
}

void ProfilePage::showNotice(const std::optional<CuspNotice::Notice>& notice)
{
    if (!notice) {
        m_notice->hide();
        m_notice->setFocusPolicy(Qt::NoFocus);
        m_notice->clear();
        m_notice->setAccessibleName(QString());
        m_notice->setAccessibleDescription(QString());
        return;
    }
    const QString text = QString::fromStdString(notice->text);
    m_notice->setText(text);
    // Named after whose date it is, like the page's tab, so that the two
    // pages' notices are told apart.
    m_notice->setAccessibleName(m_noticeOwner
                                + (notice->kind == CuspNotice::Kind::OnCusp
                                       ? QStringLiteral(": on a cusp")
                                       : QStringLiteral(": off the classic dates")));
    m_notice->setAccessibleDescription(text);
    // Tab reaches it too: it is the one thing on the page the classic reading
    // does not say, and a screen-reader user hears it as the focus arrives.
    m_notice->setFocusPolicy(Qt::TabFocus);
    m_notice->show();
}

QWidget* ProfilePage::notice() const
{
    return m_notice;
}

Report::ShownProfile ProfilePage::shownProfile() const
{
    Report::ShownProfile shown;
    shown.sunSign = m_signName->text().toStdString();
    shown.careerParagraph = m_careerParagraph->text().toStdString();
    for (int trait = 0; trait < TraitCount; ++trait)
        shown.traitSentences[trait] = m_traitSentences[trait]->text().toStdString();
    return shown;
}

void ProfilePage::describePicture()
{
    m_picture->setAccessibleDescription(SignPictures::key(m_picture->item()) + QStringLiteral(" sign picture"));
}

int ProfilePage::pictureItem() const
{
    return m_picture->item();
}
