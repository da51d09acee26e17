#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "capture/logic/GpoFile.h"

namespace kestrane::test {

// Paths a capture-file load must refuse before it reads a byte: a pipe with no
// writer (opening it would wait for good), a device that never ends, a folder,
// and a sparse file one byte over the bound (its size is known without reading).
class RefusedFiles {
public:
    struct Case {
        const char* name;
        QString path;
    };

    explicit RefusedFiles(const QString& folder)
        : pipe_(QDir(folder).filePath(QStringLiteral("pipe.gpo"))) {
        const QString dir = QDir(folder).filePath(QStringLiteral("folder.gpo"));
        const QString big = QDir(folder).filePath(QStringLiteral("big.gpo"));
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe_).constData(), 0600), 0);
        EXPECT_TRUE(QDir().mkpath(dir));
        QFile sparse(big);
        EXPECT_TRUE(sparse.open(QIODevice::WriteOnly));
        EXPECT_TRUE(sparse.resize(capture::kMaxGpoFileBytes + 1));
        cases_ = {{"PipeWithNoWriter", pipe_},
                  {"EndlessDevice", QStringLiteral("/dev/zero")},
                  {"Folder", dir},
                  {"SparseFileOverTheBound", big}};
    }

    const std::vector<Case>& cases() const { return cases_; }

    // Runs load(). Should it still be waiting on the pipe after a while, a
    // writer comes and goes, so that the load ends and the test fails instead
    // of hanging. Returns whether that was needed.
    template <class Load> bool hadToReleasePipe(Load&& load) {
        std::mutex m;
        std::condition_variable finished;
        bool done = false;
        bool released = false;
        std::thread watchdog([&] {
            std::unique_lock lock(m);
            if (finished.wait_for(lock, std::chrono::seconds(20), [&] { return done; }))
                return;
            const int fd = ::open(QFile::encodeName(pipe_).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released = true;
                ::close(fd);
            }
        });
        load();
        {
            std::lock_guard lock(m);
            done = true;
        }
        finished.notify_one();
        watchdog.join();
        return released;
    }

private:
    QString pipe_;
    std::vector<Case> cases_;
};

} // namespace kestrane::test
