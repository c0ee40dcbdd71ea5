#pragma once

#include <deque>
#include <optional>

#include "platform/runtime/Component.h"

/// Answers kept on disk across starts, one file per key. Those that were used longest ago make room for new ones.
class FileCache : public Component {
public:
    FileCache(QString folder, qint64 maximumSize);

    /// An entry that is `maximumAge` seconds old or older is deleted instead.
    std::optional<QByteArray> Read(const QString& key, qint64 maximumAge);
    /// Writes in a later frame, one entry per frame. Dropped when the key is waiting already.
    void Write(const QString& key, const QByteArray& bytes);
    /// Also calls off a write that is waiting.
    void Remove(const QString& key);
    /// In Unix seconds; 0 without an entry.
    int WrittenAt(const QString& key) const;

protected:
    void Update() override;

private:
    struct Entry {
        QString key;
        QByteArray bytes;
    };

    QString PathOf(const QString& key) const;
    void Store(const Entry& entry);
    void Trim();

    QString m_Folder;
    qint64 m_MaximumSize;
    std::deque<Entry> m_Waiting;
};
