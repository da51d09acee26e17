#pragma once

#include <QSaveFile>
#include <QString>

#include "capture/logic/FileResult.h"

namespace kestrane::capture::detail {

// Writes count lines, lineAt(i) for each, through a QSaveFile in large UTF-8
// chunks, so a million lines cost a few dozen writes.
template <class LineAt> FileResult writeLines(const QString& path, int count, LineAt lineAt) {
    constexpr qsizetype kChunk = 1 << 18;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    QString chunk;
    chunk.reserve(kChunk + 1024);
    auto flush = [&] {
        const QByteArray bytes = chunk.toUtf8();
        chunk.resize(0);
        return file.write(bytes) == bytes.size();
    };
    for (int i = 0; i < count; ++i) {
        chunk += lineAt(i);
        chunk += u'\n';
        if (chunk.size() >= kChunk && !flush())
            return {false, file.errorString()};
    }
    if (!flush() || !file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

} // namespace kestrane::capture::detail
