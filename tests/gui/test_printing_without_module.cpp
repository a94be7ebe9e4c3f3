// A program whose print module is missing, as this test is: it is built away
// from the modules. Printing then fails as a refused print does, and the log
// says why.
#include "platform/QtPlatform.h"
#include "support/LoggedLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(PrintingWithoutModule, ReportsNothingPrintedAndSaysWhy)
{
    ASSERT_FALSE(QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(
        QStringLiteral("libcorvalen_print.so"))))
        << "this test must be built where no print module is";
    platform::QtPlatform platform(QStringLiteral("Corvalen"));
    QTextDocument document;
    document.setPlainText(QStringLiteral("Name: Ann"));

    const LoggedLines log;
    EXPECT_FALSE(platform.printDocument(document));
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines().front().startsWith(QStringLiteral("corvalen.print: the module libcorvalen_print.so")))
        << log.lines().front().toStdString();
}
