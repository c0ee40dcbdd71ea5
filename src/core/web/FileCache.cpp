/*
 * Keeps each entry in a file whose modification time gives its age and whose access time gives its
 * last use. Write only queues; Update stores one entry per frame and then deletes the files read
 * longest ago until the folder fits the limit. Read and WrittenAt look only at the disk, so they
 * do not see what is still queued.
 */
#include "core/web/FileCache.h"

#include <algorithm>

#include <QDir>
#include <QSaveFile>

#include "core/util/Clock.h"
#include "core/util/Crypto.h"

namespace {

void Warn(const QFileDevice& file) {
    qWarning().noquote() << "[Web] Could not change the cache file" << file.fileName() + ':' << file.errorString();
}

}  // namespace

FileCache::FileCache(QString folder, qint64 maximumSize) : m_Folder(std::move(folder)), m_MaximumSize(maximumSize) {}

std::optional<QByteArray> FileCache::Read(const QString& key, qint64 maximumAge) {
    QFile file(PathOf(key));
    if (!file.open(QFile::ReadOnly)) return std::nullopt;

    const QDateTime now = Time::Device();
    // A maximum age of zero or less deletes the file however new it is. The device's clock is the
    // right one here, since Store stamps the files with it.
    if (maximumAge <= 0 || file.fileTime(QFile::FileModificationTime).secsTo(now) >= maximumAge) {
        file.remove();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) return std::nullopt;
    // Few file systems note every read by themselves.
    file.setFileTime(now, QFile::FileAccessTime);
    return bytes;
}

void FileCache::Write(const QString& key, const QByteArray& bytes) {
    if (std::ranges::find(m_Waiting, key, &Entry::key) == m_Waiting.end()) m_Waiting.push_back({key, bytes});
}

void FileCache::Remove(const QString& key) {
    std::erase_if(m_Waiting, [&](const Entry& entry) { return entry.key == key; });
    QFile::remove(PathOf(key));
}

int FileCache::WrittenAt(const QString& key) const {
    const QFileInfo file(PathOf(key));
    return file.exists() ? Utils::DateTimeToTimestamp(file.lastModified().toUTC()) : 0;
}

void FileCache::Update() {
    if (m_Waiting.empty()) return;
    // An entry larger than the whole cache is skipped, as Trim could only make it fit by deleting
    // everything.
    if (m_Waiting.front().bytes.size() <= m_MaximumSize) Store(m_Waiting.front());
    m_Waiting.pop_front();
    Trim();
}

// The digest turns a key such as a web address, with its slashes, into a plain file name.
QString FileCache::PathOf(const QString& key) const {
    return QDir(m_Folder).filePath(Utils::MD5(key));
}

/// The file appears under its name only once it is whole.
void FileCache::Store(const Entry& entry) {
    QDir().mkpath(m_Folder);
    QSaveFile file(PathOf(entry.key));
    // The flush comes before the times are set, because bytes written later would move the
    // modification time again. Returning without a commit leaves an earlier file untouched.
    if (!file.open(QFile::WriteOnly) || file.write(entry.bytes) != entry.bytes.size() || !file.flush()) {
        return Warn(file);
    }
    for (const auto time : {QFile::FileModificationTime, QFile::FileAccessTime}) file.setFileTime(Time::Device(), time);
    if (!file.commit()) Warn(file);
}

void FileCache::Trim() {
    QFileInfoList entries = QDir(m_Folder).entryInfoList(QDir::Files, QDir::Unsorted);
    qint64 total = 0;
    for (const QFileInfo& entry : entries) total += entry.size();

    // With a limit of 100 and files of 60, 50 and 30, removing the 60 that was read longest ago
    // leaves 80 and ends the loop.
    while (total > m_MaximumSize) {
        const auto oldest = std::ranges::min_element(entries, {}, &QFileInfo::lastRead);
        qInfo().noquote() << "[Web] Removing " + QString::number(oldest->size()) + " bytes from cache (SIZE LIMIT).";
        // Without this return, a file that cannot be deleted would be chosen again and again.
        if (QFile file(oldest->filePath()); !file.remove()) return Warn(file);
        total -= oldest->size();
        entries.erase(oldest);
    }
}
