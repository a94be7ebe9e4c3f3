#include "platform/QtPlatform.h"

#include "platform/Log.h"
#include "platform/Modules.h"
#include "platform/PdfFile.h"
#include "platform/PrintModule.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include <chrono>

namespace platform {

namespace {

std::mt19937::result_type clockSeed()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32));
}

// The settings are kept under the executable's own name, as shipped "Corvalen".
QString applicationName(const QString& fallback)
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? fallback : name;
}

// Where the last folder of each kind of file is kept in the settings.
const char* const kFoldersSection = "Folders";

QString folderKey(FileKind kind)
{
    switch (kind) {
    case FileKind::None:
        break;
    case FileKind::Reading:
        return QStringLiteral("Reading");
    case FileKind::Team:
        return QStringLiteral("Team");
    case FileKind::CsvImport:
        return QStringLiteral("CsvImport");
    case FileKind::Pdf:
        return QStringLiteral("Pdf");
    }
    return {};
}

} // namespace

QtSettingsStore::QtSettingsStore(const QString& fallbackName)
    : m_fallbackName(fallbackName)
{
}

QString QtSettingsStore::filePath() const
{
    const QString name = applicationName(m_fallbackName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + name
        + QLatin1Char('/') + name + QStringLiteral(".conf");
}

namespace {

// QSettings opens its file blocking: a FIFO in its place would hang the
// program, and a device or a folder holds nobody's settings. Such a store
// reads as empty and takes nothing.
bool isUsable(const QString& path)
{
    const QFileInfo file(path);
    return !file.exists() || file.isFile();
}

} // namespace

QString QtSettingsStore::value(const QString& section, const QString& key)
{
    if (!isUsable(filePath()))
        return {};
    const QString name = applicationName(m_fallbackName);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, name, name);
    settings.beginGroup(section);
    return settings.value(key, QString()).toString();
}

bool QtSettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!isUsable(filePath()))
        return false;
    const QString name = applicationName(m_fallbackName);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, name, name);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QtPlatform::QtPlatform(const QString& title)
    : m_title(title)
    , m_settings(title)
    , m_random(clockSeed())
{
}

QtPlatform::~QtPlatform() = default;

Answer QtPlatform::runMessageBox(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                                 const std::function<void(QMessageBox&)>& setUp)
{
    QMessageBox::StandardButtons choices = QMessageBox::Ok;
    if (buttons == Buttons::YesNo)
        choices = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == Buttons::YesNoCancel)
        choices = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::Information, m_title, text, choices,
                    parent);
    if (setUp)
        setUp(box);
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (result == QMessageBox::Yes)
        return Answer::Yes;
    // Escape or the close box in a box that offers Cancel means Cancel.
    if (buttons == Buttons::YesNoCancel && result != QMessageBox::No)
        return Answer::Cancel;
    return Answer::No;
}

Answer QtPlatform::messageBox(QWidget* parent, const QString& text, Icon icon, Buttons buttons)
{
    return runMessageBox(parent, text, icon, buttons, {});
}

Answer QtPlatform::messageBoxOnTop(const QString& text, Icon icon, Buttons buttons)
{
    return runMessageBox(nullptr, text, icon, buttons,
                         [](QMessageBox& box) { box.setWindowFlag(Qt::WindowStaysOnTopHint); });
}

void QtPlatform::messageBoxWithSelectableText(QWidget* parent, const QString& text, Icon icon)
{
    runMessageBox(parent, text, icon, Buttons::Ok, [](QMessageBox& box) {
        // The text is data, an address say: shown as it is, never as markup.
        box.setTextFormat(Qt::PlainText);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    });
}

bool QtPlatform::openUrl(const QString& url)
{
    // The text is already a complete, encoded URL: take it as it stands.
    const QUrl parsed = QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    return QDesktopServices::openUrl(parsed);
}

QString QtPlatform::runFileDialog(QWidget* parent, const FileDialogSetup& setup, bool save)
{
    QFileDialog dialog(parent, setup.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(setup.nameFilters);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QString key = folderKey(setup.kind);
    const QString folder = key.isEmpty() ? QString() : m_settings.value(QString::fromLatin1(kFoldersSection), key);
    // A folder since removed, or on a drive no longer there, is forgotten.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (!setup.suggestedName.isEmpty())
        dialog.selectFile(setup.suggestedName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QString chosen = dialog.selectedFiles().value(0);
    if (!key.isEmpty() && !chosen.isEmpty())
        m_settings.setValue(QString::fromLatin1(kFoldersSection), key, QFileInfo(chosen).absolutePath());
    return chosen;
}

QString QtPlatform::getSaveFileName(QWidget* parent, const FileDialogSetup& setup)
{
    return runFileDialog(parent, setup, true);
}

QString QtPlatform::getOpenFileName(QWidget* parent, const FileDialogSetup& setup)
{
    return runFileDialog(parent, setup, false);
}

bool QtPlatform::printDocument(const QTextDocument& document, PageOrientation orientation)
{
    // Without the module nothing prints, as with no printer; loadModule has
    // logged why.
    PrintModule* module = loadModule<PrintModule>("libcorvalen_print.so", lcPrint());
    return module && module->printDocument(document, orientation, m_title);
}

PrintResult QtPlatform::printDocumentWithDialog(const QTextDocument& document, PageOrientation orientation,
                                                QWidget* parent)
{
    PrintModule* module = loadModule<PrintModule>("libcorvalen_print.so", lcPrint());
    if (!module)
        return PrintResult::NotPrinted;
    return module->printWithDialog(document, orientation, m_title, parent);
}

bool QtPlatform::writePdf(const QTextDocument& document, const QString& path, const DocumentSetup& setup)
{
    return writePdfFile(document, path, setup);
}

void QtPlatform::clearOwnClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        // Only data this program owns can carry the mark; asking another
        // program's clipboard for its formats would wait on that program.
        const bool owned = mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
        if (!owned)
            continue;
        const QMimeData* data = clipboard->mimeData(mode);
        if (data && data->hasFormat(QLatin1String(kReportMimeType)))
            clipboard->clear(mode);
    }
}

SettingsStore& QtPlatform::settings()
{
    return m_settings;
}

QString QtPlatform::runtimeFolder() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString QtPlatform::instanceLockPath() const
{
    return runtimeFolder() + QLatin1Char('/') + applicationName(m_title) + QStringLiteral(".lock");
}

QString QtPlatform::handOverAddress()
{
    return runtimeFolder() + QLatin1Char('/') + applicationName(m_title) + QStringLiteral(".socket");
}

bool QtPlatform::tryLockInstance()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(instanceLockPath());
    // Stale time 0: only a lock whose owner process is gone counts as stale, so a
    // copy that crashed never blocks the next start.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

void QtPlatform::seedRandomFromClock()
{
    m_random.seed(clockSeed());
}

float QtPlatform::nextRandom()
{
    // 24 random bits make every float in [0, 1) step equally likely and never 1.
    return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f);
}

QDate QtPlatform::today()
{
    return QDate::currentDate();
}

} // namespace platform
