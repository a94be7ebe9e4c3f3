// The pieces the team window's tables are made of look exactly as Qt's own
// would: headers that remember their measures, and the level cells.
#include "support/GuiTest.h"

#include "gui/widgets/LevelDelegate.h"
#include "gui/widgets/MeasuredHeader.h"

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

namespace {

class TeamViewsTest : public GuiTest { };

// Header texts that measure differently: lengths, marks Qt handles on its own,
// other scripts, and the same text twice.
const std::vector<QString>& headerTexts()
{
    static const std::vector<QString> texts = {
        QStringLiteral("Ann"),
        QStringLiteral("Bartholomew Montgomery-Fitzwilliam"),
        QString(),
        QStringLiteral("Tom & Jerry"),
        QStringLiteral("Tab\there"),
        QStringLiteral("Two\nlines"),
        QStringLiteral("\u0641\u0627\u0637\u0645\u0629"),
        QStringLiteral("Zo\u00eb \U0001F600"),
        QStringLiteral("WWWWWWWWWW"),
        QStringLiteral("iiiiiiiiii"),
        QStringLiteral("Ann"),
    };
    return texts;
}

void fill(QStandardItemModel& model, const std::vector<QString>& texts)
{
    model.clear();
    model.setRowCount(static_cast<int>(texts.size()));
    model.setColumnCount(static_cast<int>(texts.size()));
    for (int section = 0; section < static_cast<int>(texts.size()); ++section) {
        model.setHeaderData(section, Qt::Vertical, texts[static_cast<std::size_t>(section)]);
        model.setHeaderData(section, Qt::Horizontal, texts[static_cast<std::size_t>(section)]);
    }
}

// A plain table and one with measured headers over the same model, in the
// given font.
struct TwoViews {
    TwoViews(QAbstractItemModel& model, std::shared_ptr<MeasuredHeader::Sizes> sizes, const QFont& font = QFont())
    {
        MeasuredHeader::install(&measured, sizes);
        for (QTableView* view : {&plain, &measured}) {
            view->setFont(font);
            view->setModel(&model);
            view->resize(400, 300);
        }
    }

    // Qt 6.4 may skip a header when a table with rows passes a new font on to
    // its children, so a later font goes to the headers themselves.
    void setHeaderFont(const QFont& font)
    {
        for (QTableView* view : {&plain, &measured}) {
            view->horizontalHeader()->setFont(font);
            view->verticalHeader()->setFont(font);
        }
    }

    void expectSameSizes(const std::string& when) const
    {
        SCOPED_TRACE(when);
        const auto headers = [](const QTableView& view) {
            return std::vector<QHeaderView*>{view.horizontalHeader(), view.verticalHeader()};
        };
        for (std::size_t which = 0; which < 2; ++which) {
            const QHeaderView* expected = headers(plain)[which];
            const QHeaderView* actual = headers(measured)[which];
            EXPECT_EQ(actual->sizeHint(), expected->sizeHint()) << "orientation " << actual->orientation();
            for (int section = 0; section < expected->count(); ++section)
                EXPECT_EQ(actual->sectionSizeHint(section), expected->sectionSizeHint(section)) << section;
        }
    }

    QTableView plain;
    QTableView measured;
};

TEST_F(TeamViewsTest, MeasuredHeadersAreSizedAsQtsOwn)
{
    QStandardItemModel model;
    fill(model, headerTexts());
    TwoViews views(model, std::make_shared<MeasuredHeader::Sizes>());
    views.expectSameSizes("first measure");
    // Asked again, from what they remember.
    views.expectSameSizes("remembered");

    fill(model, {QStringLiteral("Cy"), QStringLiteral("A much longer name than before")});
    views.expectSameSizes("other texts");

    // A section with a font of its own is Qt's to measure each time.
    model.setHeaderData(0, Qt::Vertical, QFont(QStringLiteral("DejaVu Serif"), 20), Qt::FontRole);
    views.expectSameSizes("a section's own font");

    views.setHeaderFont(QFont(QStringLiteral("DejaVu Sans"), 15));
    views.expectSameSizes("a larger font");

    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
    ASSERT_TRUE(windows);
    for (QTableView* view : {&views.plain, &views.measured}) {
        view->horizontalHeader()->setStyle(windows.get());
        view->verticalHeader()->setStyle(windows.get());
    }
    views.expectSameSizes("another style");
    for (QTableView* view : {&views.plain, &views.measured}) {
        view->horizontalHeader()->setStyle(nullptr);
        view->verticalHeader()->setStyle(nullptr);
    }
}

TEST_F(TeamViewsTest, HeadersSharingMeasuresInTwoFontsKeepTheirOwnSizes)
{
    QStandardItemModel model;
    fill(model, headerTexts());
    const auto sizes = std::make_shared<MeasuredHeader::Sizes>();
    TwoViews small(model, sizes);
    TwoViews large(model, sizes, QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
    for (int round = 0; round < 2; ++round) {
        small.expectSameSizes("small, round " + std::to_string(round));
        large.expectSameSizes("large, round " + std::to_string(round));
    }
}

TEST_F(TeamViewsTest, MeasuresStayRightAcrossRounds)
{
    QStandardItemModel model;
    fill(model, headerTexts());
    const auto sizes = std::make_shared<MeasuredHeader::Sizes>();
    TwoViews views(model, sizes);
    views.expectSameSizes("first measure");
    // Two rounds without asking: nothing remembered is left.
    sizes->startRound();
    sizes->startRound();
    fill(model, {QStringLiteral("Dee"), headerTexts()[1]});
    views.expectSameSizes("after two rounds");
    // One round: what was asked before it is still at hand.
    sizes->startRound();
    fill(model, {headerTexts()[1], QStringLiteral("Eve")});
    views.expectSameSizes("after one round");
}

TEST_F(TeamViewsTest, MeasuredHeadersAreSetUpAsTheViewsOwn)
{
    QTableView plain;
    QTableView measured;
    MeasuredHeader::install(&measured, std::make_shared<MeasuredHeader::Sizes>());
    for (const auto& [expected, actual] : {std::pair{plain.horizontalHeader(), measured.horizontalHeader()},
                                           std::pair{plain.verticalHeader(), measured.verticalHeader()}}) {
        EXPECT_NE(dynamic_cast<MeasuredHeader*>(actual), nullptr);
        EXPECT_EQ(actual->orientation(), expected->orientation());
        EXPECT_EQ(actual->parentWidget(), &measured);
        EXPECT_EQ(actual->sectionsClickable(), expected->sectionsClickable());
        EXPECT_EQ(actual->highlightSections(), expected->highlightSections());
        EXPECT_EQ(actual->defaultAlignment(), expected->defaultAlignment());
        EXPECT_EQ(actual->focusPolicy(), expected->focusPolicy());
        EXPECT_STREQ(actual->metaObject()->className(), expected->metaObject()->className());
    }
    // Both draw the same.
    QStandardItemModel model;
    fill(model, headerTexts());
    for (QTableView* view : {&plain, &measured}) {
        view->setModel(&model);
        view->resize(500, 300);
        view->setCurrentIndex(model.index(1, 2));
    }
    EXPECT_EQ(measured.grab().toImage(), plain.grab().toImage());
}

constexpr int kLevelRole = Qt::UserRole + 1;

// Cells of every level, and one without a level, drawn by the delegate in the
// given font.
QImage drawnLevels(LevelDelegate& delegate, const QFont& font)
{
    QStandardItemModel model(4, 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* item = new QStandardItem;
            const int level = (row + column) % 3 + 1;
            item->setData(level, Qt::DisplayRole);
            item->setData(level, kLevelRole);
            model.setItem(row, column, item);
        }
    }
    model.setItem(3, 0, new QStandardItem(QStringLiteral("12")));
    QTableView view;
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.setItemDelegate(&delegate);
    view.setFont(font);
    view.setModel(&model);
    view.setCurrentIndex(model.index(1, 1));
    view.resize(300, 200);
    return view.grab().toImage();
}

TEST_F(TeamViewsTest, LevelsInANewFontAreDrawnAsAFreshDelegateDrawsThem)
{
    const QFont small(QStringLiteral("DejaVu Sans"), 8);
    const QFont large(QStringLiteral("DejaVu Serif"), 14, QFont::Bold);
    LevelDelegate used(kLevelRole);
    const QImage inSmall = drawnLevels(used, small);
    const QImage inLarge = drawnLevels(used, large);
    LevelDelegate fresh(kLevelRole);
    EXPECT_EQ(inLarge, drawnLevels(fresh, large));
    EXPECT_NE(inLarge, inSmall);
    // And back.
    EXPECT_EQ(drawnLevels(used, small), inSmall);

    // The size a cell asks for follows the font the same way.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 3, Qt::DisplayRole);
    model.setData(model.index(0, 0), 3, kLevelRole);
    QStyleOptionViewItem option;
    option.font = large;
    EXPECT_EQ(used.sizeHint(option, model.index(0, 0)), LevelDelegate(kLevelRole).sizeHint(option, model.index(0, 0)));
}

} // namespace

struct ShadePalette {
    const char* label;
    QColor base;
    QColor highlight;
};

class LevelShades : public TeamViewsTest, public testing::WithParamInterface<ShadePalette> { };

// Three steps of one hue, each further from the cell's plain background than
// the last: lightness alone tells them apart, in light and dark palettes.
TEST_P(LevelShades, StepAwayFromTheBackgroundWithEachLevel)
{
    QPalette palette;
    palette.setColor(QPalette::Base, GetParam().base);
    palette.setColor(QPalette::Highlight, GetParam().highlight);
    const auto distance = [&](int level) {
        return std::abs(LevelDelegate::shade(palette, level).lightness() - GetParam().base.lightness());
    };
    EXPECT_GT(distance(1), 8);
    EXPECT_GT(distance(2), distance(1) + 20);
    EXPECT_GT(distance(3), distance(2) + 20);
    EXPECT_EQ(LevelDelegate::shade(palette, 3).hue(), GetParam().highlight.hue());
}

INSTANTIATE_TEST_SUITE_P(
    Team, LevelShades,
    testing::Values(ShadePalette{"Light", Qt::white, QColor(0x30, 0x8c, 0xc6)},
                    ShadePalette{"HighContrastDark", Qt::black, Qt::yellow}),
    [](const testing::TestParamInfo<ShadePalette>& info) { return std::string(info.param.label); });
