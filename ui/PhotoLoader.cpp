// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoLoader.h"

#include "PhotoModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QThread>

namespace {

// Runs the decoding and reading of each photo on a thread of its own and hands the result back to
// the loader's thread. readFile and readImage differ only in how they decode; both pass their work
// to start, which numbers the request and drops a result that a later request has overtaken. The
// function held here takes the place of the reader module when set. Workers use it without a lock,
// so set it while no photo is being read.
PhotoLoader::ReadFunction& readFunction()
{
    static PhotoLoader::ReadFunction read;
    return read;
}

// The reader module, loaded once and kept for the rest of the run.
photo::ModuleFunction moduleFunction(QString& error)
{
    // Overlapping requests can bring several workers here at once. A load error is kept, so a
    // failed load is not tried again and later calls report the same text.
    static QMutex mutex;
    static photo::ModuleFunction function = nullptr;
    static QString loadError;
    const QMutexLocker lock(&mutex);
    if (!function && loadError.isEmpty()) {
        static QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/dll/") +
                                QLatin1String(photo::ModuleFile));
        function = reinterpret_cast<photo::ModuleFunction>(library.resolve(photo::ModuleEntry));
        if (!function)
            loadError = library.errorString();
    }
    error = loadError;
    return function;
}

void readInto(PhotoLoader::Result& result)
{
    using Outcome = photo::DecodedPhoto::Outcome;
    if (result.decoded.outcome != Outcome::Decoded)
        return;
    const photo::Image pixels = photo::pixelsOf(result.decoded.image);
    if (const PhotoLoader::ReadFunction& read = readFunction()) {
        result.reading = read(pixels);
    } else if (photo::ModuleFunction read = moduleFunction(result.readerError)) {
        read(&pixels, &result.reading);
    }
}

} // namespace

void PhotoLoader::setReadFunction(ReadFunction read)
{
    readFunction() = std::move(read);
}

PhotoLoader::PhotoLoader(QObject* parent) : QObject(parent) {}

PhotoLoader::~PhotoLoader()
{
    // The workers use this object, so it has to outlive them. Their finished handlers are queued
    // to this thread and cannot change the list during the loop.
    for (QThread* thread : threads_) {
        thread->wait();
        delete thread;
    }
}

void PhotoLoader::readFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    start([path, name] {
        Result result{name, photo::decodeFile(path), {}, {}};
        readInto(result);
        return result;
    });
}

void PhotoLoader::readImage(const QImage& image, const QString& name)
{
    start([image, name] {
        Result result{name, photo::decodeImage(image), {}, {}};
        readInto(result);
        return result;
    });
}

void PhotoLoader::start(std::function<Result()> work)
{
    // An overtaken worker is not stopped. If requests 1 and 2 overlap, the end of 1 lowers
    // running_ from 2 to 1 but emits nothing, as generation_ is already 2.
    const int generation = ++generation_;
    ++running_;
    QThread* thread = QThread::create([this, work, generation] {
        Result result = work();
        QMetaObject::invokeMethod(
            this,
            [this, result, generation] {
                // Queued to the loader's thread, so the counters need no lock. Lowered before the
                // signal, so busy() is already false in a slot handling the last result.
                --running_;
                if (generation == generation_)
                    emit finished(result);
            },
            Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, this, [this, thread] {
        threads_.removeOne(thread);
        thread->deleteLater();
    });
    threads_ << thread;
    thread->start();
}
