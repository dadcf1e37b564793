// The application's settings: read at start, merged with what another instance wrote and
// written at the end (and at the end of the desktop session), and removed on request.

#include "app/CRecentFileList.h"
#include "app/CWinApp.h"
#include "app/ConfigHome.h"
#include "app/FileSizeLimit.h"
#include "app/KeptSettingsFile.h"
#include "app/SettingsFileCheck.h"
#include "app/SettingsWriteLock.h"
#include "object/AfxTranslate.h"
#include "object/OutsideText.h"
#include "object/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <chrono>
#include <string>

#include <cerrno>

namespace {

constexpr const char* kRecentFileSection = "Recent File List";
constexpr const char* kSettingsSection = "Settings";
constexpr std::chrono::milliseconds kSettingsLockPatience{5000};

QString Key(LPCTSTR section, LPCTSTR entry) {
    return ToQString(section) + '/' + ToQString(entry);
}

// Texts are stored as text; bytes that are not UTF-8 (a file name can hold any) are stored as
// a byte array, which the file keeps escaped and gives back exactly.
QVariant StoredValue(const std::string& value) {
    const QByteArray bytes = QByteArray::fromStdString(value);
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? QVariant(text) : QVariant(bytes);
}

CString ReadValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray)
        return CString(value.toByteArray().toStdString());
    return FromQString(value.toString());
}

} // namespace

void CWinApp::SetRegistryKey(LPCTSTR key) {
    m_pszRegistryKey = key;
    m_settings.reset();
}

// Without a registry key the settings are the application's alone.
QString CWinApp::SettingsOrganization() const {
    return ToQString(m_pszRegistryKey.IsEmpty() ? m_pszAppName : m_pszRegistryKey);
}

// Where QSettings keeps the user's settings of an application in its native format on Linux,
// once told the folder; empty without one.
QString CWinApp::SettingsFilePath() const {
    const QString folder = UserConfigHome();
    if (folder.isEmpty())
        return QString();
    return folder + '/' + SettingsOrganization() + '/' + ToQString(m_pszAppName) + ".conf";
}

// The file is read once and written when the program ends.
QSettings& CWinApp::Settings() const {
    if (!m_settings)
        m_settings = OpenSettings();
    return *m_settings;
}

// A file that is not to be read is said in one line and left alone: the run keeps its settings
// in memory and writes none.
std::unique_ptr<QSettings> CWinApp::OpenSettings() const {
    const QString file = SettingsFilePath();
    if (file.isEmpty()) {
        AfxWriteErrorLine(
            m_pszExeName.str() + ": " +
            AfxTranslate("CWinApp", QT_TRANSLATE_NOOP("CWinApp", "no home folder is known: the "
                                                                 "settings are neither read nor "
                                                                 "written, and the defaults are "
                                                                 "used"))
                .str());
        return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    }
    switch (CheckSettingsFile(file)) {
    case SettingsFileState::Readable:
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, UserConfigHome());
        return std::make_unique<QSettings>(SettingsOrganization(), ToQString(m_pszAppName));
    case SettingsFileState::NotARegularFile:
        ComplainAboutSettings(
            QT_TRANSLATE_NOOP("CWinApp", "the settings file %1 is not a regular file: it is "
                                         "neither read nor written, and the defaults are used"),
            file);
        break;
    case SettingsFileState::TooLarge:
        ComplainAboutSettings(
            QT_TRANSLATE_NOOP("CWinApp", "the settings file %1 is larger than 1 MiB: it is "
                                         "neither read nor written, and the defaults are used"),
            file);
        break;
    }
    return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
}

void CWinApp::ComplainAboutSettings(const char* text, const QString& file) const {
    ComplainAboutSettings(text, file, QString());
}

void CWinApp::ComplainAboutSettings(const char* text, const QString& file,
                                    const QString& reason) const {
    AfxWriteErrorLine(
        m_pszExeName.str() + ": " +
        AfxTranslateArguments("CWinApp", text,
                              {QFile::encodeName(file).toStdString(), reason.toStdString()}));
}

int CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const {
    bool ok = false;
    const int value = Settings().value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
    Settings().setValue(Key(section, entry), value);
    return Settings().status() == QSettings::NoError;
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) const {
    const QVariant value = Settings().value(Key(section, entry));
    return value.isValid() ? ReadValue(value) : CString(defaultValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
    return WriteProfileString(section, entry, CString(value));
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, const CString& value) {
    Settings().setValue(Key(section, entry), StoredValue(value.str()));
    return Settings().status() == QSettings::NoError;
}

void CWinApp::RemoveProfileSection(LPCTSTR section) {
    Settings().remove(ToQString(section));
}

BOOL CWinApp::FlushProfile() {
    QSettings& settings = Settings();
    KeptSettingsFile kept(settings.fileName());
    const int limitHits = FileSizeLimitHits();
    settings.sync();
    if (FileSizeLimitHits() != limitHits) {
        kept.Restore();
        ComplainAboutSettings(QT_TRANSLATE_NOOP("CWinApp", "cannot write the settings to %1: %2"),
                              settings.fileName(), SystemErrorText(EFBIG));
        return FALSE;
    }
    // A format error is about what was read; the file is written all the same.
    if (settings.status() != QSettings::AccessError)
        return TRUE;
    ComplainAboutSettings(QT_TRANSLATE_NOOP("CWinApp", "cannot write the settings to %1"),
                          settings.fileName());
    return FALSE;
}

BOOL CWinApp::UnregisterSettings() {
    const QString file = SettingsFilePath();
    m_settings.reset(); // what it holds is not to be written back
    if (file.isEmpty())
        return TRUE; // no home folder, so no settings
    const bool removed = !QFile::exists(file) || QFile::remove(file);
    QDir().rmdir(QFileInfo(file).absolutePath()); // only when nothing else is left in it
    return removed;
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
    if (maxRecentFiles > 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(kRecentFileSection, "File%d",
                                                              static_cast<int>(maxRecentFiles));
        m_pRecentFileList->ReadList(*this);
    }
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, "PreviewPages", 0);
    m_nPreviewPagesRead = m_nNumPreviewPages;
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) {
        Settings().sync(); // reads again, so that what another instance wrote since is merged
        m_pRecentFileList->MergeWith(m_pRecentFileList->ReadSavedList(*this));
        m_pRecentFileList->WriteList(*this);
    }
    // Another instance's count stays unless this run chose one.
    if (m_nNumPreviewPages != 0 && m_nNumPreviewPages != m_nPreviewPagesRead)
        WriteProfileInt(kSettingsSection, "PreviewPages", m_nNumPreviewPages);
}

// Under a lock of its own beside the file, so that instances ending together write one after
// the other and each merges what the others wrote. One held by the same instance for a few
// seconds (stopped while it writes) is not waited for, and then nothing is written. A program
// that never read nor wrote a setting keeps none, and no folder is made for it.
BOOL CWinApp::SaveSettings() {
    if (!m_bSaveSettings || !m_settings)
        return TRUE;
    const QString file = Settings().fileName();
    if (file.isEmpty())
        return FALSE; // no regular file, as was said when it was to be read
    QDir().mkpath(QFileInfo(file).absolutePath());
    SettingsWriteLock lock(file);
    switch (lock.Take(kSettingsLockPatience)) {
    case SettingsWriteLock::Result::Taken:
        SaveStdProfileSettings();
        return FlushProfile();
    case SettingsWriteLock::Result::HeldTooLong:
        ComplainAboutSettings(QT_TRANSLATE_NOOP("CWinApp", "the settings were not written to %1: "
                                                           "another instance has been writing "
                                                           "them for 5 seconds"),
                              file);
        return FALSE;
    case SettingsWriteLock::Result::Failed:
        break;
    }
    ComplainAboutSettings(QT_TRANSLATE_NOOP("CWinApp", "cannot write the settings to %1"), file);
    return FALSE;
}
