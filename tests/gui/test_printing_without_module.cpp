// A program whose modules are missing, as this test is: it is built away from
// them. Printing then fails as a refused print does, and the log says why.
#include "platform/PdfFile.h"
#include "platform/QtPlatform.h"
#include "support/LoggedLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// The PDF module sets only the author: without it the PDF is still written
// whole, and the log says why it has no author.
TEST(PdfWithoutModule, IsWrittenWithoutItsAuthorAndSaysWhy)
{
    ASSERT_FALSE(QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(
        QStringLiteral("libcorvalen_pdf.so"))))
        << "this test must be built where no PDF module is";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("team.pdf"));
    QTextDocument document;
    document.setPlainText(QStringLiteral("Team Reading"));

    const LoggedLines log;
    EXPECT_TRUE(platform::writePdfFile(document, path, {QStringLiteral("Team Reading"), QStringLiteral("Corvalen")}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_FALSE(bytes.contains("/Author"));
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines().front().startsWith(QStringLiteral("corvalen.files: the module libcorvalen_pdf.so")))
        << log.lines().front().toStdString();
}
