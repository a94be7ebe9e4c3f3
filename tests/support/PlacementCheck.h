#pragma once

#include "gui/widgets/Look.h"
#include "gui/widgets/Placement.h"

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

// Every control of a window's table stands in the window exactly where the
// table puts it: one control of that name, at that rectangle, or for a
// control of its own size at that corner and as large as its text asks.
inline void expectPlacedAsTable(const QWidget& window, PlacementTable table)
{
    for (const Placement& placement : table) {
        const std::string_view design = placement.name.view();
        const QString name = QString::fromLatin1(design.data(), static_cast<qsizetype>(design.size()));
        QList<const QWidget*> found;
        for (const QWidget* control : window.findChildren<QWidget*>(name)) {
            if (control->window() == &window)
                found.append(control);
        }
        ASSERT_EQ(found.size(), 1) << design << " in " << window.objectName().toStdString();
        const QWidget* control = found.front();
        const QRect expected = Look::rectFromTwips(placement.twips);
        if (placement.twips.width == OwnSize) {
            EXPECT_EQ(control->pos(), expected.topLeft()) << design;
            EXPECT_EQ(control->size(), control->sizeHint()) << design;
        } else {
            EXPECT_EQ(control->geometry(), expected) << design;
        }
    }
}
